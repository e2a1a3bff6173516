/*
 * Each class names its fields in one serialize method, which serves for writing, reading and
 * access by name alike. Between them they cover plain values, lists, nested parts, object
 * references and asset references. FakeTree translates between pointers and local ids or paths in
 * both directions, and owns none of the objects, so a test must keep them alive while it uses the
 * tree.
 */
#pragma once

// Small classes with field lists, and a resolver standing in for a scene tree.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/serial/Archive.h"
#include "engine/serial/Asset.h"

namespace serial_test {

using namespace engine;

// The gap makes the stored number tell value from position: Angry is written as 3, while its
// position would be 1.
enum class Mood { Calm = 0, Angry = 3 };

struct Part {
  // The defaults are not zero, so a part read from {} shows 50 and 10, which a cleared part would
  // not.
  int doorHealth = 50;
  float factor = 10.f;
  void serialize(Archive& ar) {
    ar("doorHealth", doorHealth);
    ar("factor", factor);
  }
};

class Node : public Object {
 public:
  std::string label;
  Ref<Node> other;
  std::vector<Ref<Node>> links;
  virtual void serialize(Archive& ar) {
    ar("label", label);
    ar("other", other);
    ar("links", links);
  }
};

// Shares only the base Object with Node, so a Ref<Node> pointing at one must be refused by class.
class OtherNode : public Object {};

class TestAsset : public Asset {
 public:
  int value = 0;
  Ref<TestAsset> next;
  void serialize(Archive& ar) override {
    ar("value", value);
    ar("next", next);
  }
};

class Everything : public Object {
 public:
  bool flag = false;
  std::int32_t small = 0;
  std::int64_t big = 0;
  std::uint8_t byte = 0;
  std::uint32_t count = 0;
  float ratio = 0.f;
  double precise = 0.0;
  std::string text;
  Mood mood = Mood::Calm;
  Vector2 v2;
  Vector3 v3;
  Quaternion rotation;
  Color color;
  std::vector<int> ints;
  std::vector<bool> bools;
  Part part;
  std::vector<Part> parts;
  Ref<Node> node;
  std::vector<Ref<Node>> nodes;
  Ref<TestAsset> asset;

  // The order here is the order of the members in the written JSON, and a test expects "flag" to
  // come first.
  void serialize(Archive& ar) {
    ar("flag", flag);
    ar("small", small);
    ar("big", big);
    ar("byte", byte);
    ar("count", count);
    ar("ratio", ratio);
    ar("precise", precise);
    ar("text", text);
    ar("mood", mood);
    ar("v2", v2);
    ar("v3", v3);
    ar("rotation", rotation);
    ar("color", color);
    ar("ints", ints);
    ar("bools", bools);
    ar("part", part);
    ar("parts", parts);
    ar("node", node);
    ar("nodes", nodes);
    ar("asset", asset);
  }
};

// Local ids and asset paths of one tree.
class FakeTree : public RefResolver {
 public:
  std::map<int, Object*> objects;
  std::map<std::string, Asset*> assets;

  // Null means the id is unknown; the reader reports that as an error of the field and does not
  // leave the reference empty.
  Object* resolveLocal(int localId) override {
    auto found = objects.find(localId);
    return found == objects.end() ? nullptr : found->second;
  }
  Object* resolveAsset(std::string_view path) override {
    auto found = assets.find(std::string(path));
    return found == assets.end() ? nullptr : found->second;
  }
  std::optional<int> localIdOf(const Object& object) const override {
    // The map is keyed by id, so the way back is a search by address; if an object is entered
    // twice, the lowest id wins.
    for (const auto& [id, held] : objects) {
      if (held == &object) return id;
    }
    return std::nullopt;
  }
  std::string assetPathOf(const Asset& asset) const override {
    for (const auto& [path, held] : assets) {
      if (held == &asset) return path;
    }
    // An empty path says that the asset is not in this tree.
    return {};
  }
};

}  // namespace serial_test

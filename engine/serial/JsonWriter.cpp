/*
 * Builds a JSON tree while a serialize call names its fields: enterMember or beginElement makes a
 * slot, and the next value call fills it. _containers holds the open records and lists. Its
 * pointers stay valid because a container gains no member while one nested in it is open.
 */
#include "engine/serial/JsonWriter.h"

#include "engine/serial/Asset.h"
#include "engine/serial/JsonValues.h"

namespace engine {

JsonWriter::JsonWriter(ContentContext context, RefResolver* resolver, RefMode refMode)
    : Archive(std::move(context), resolver, refMode) {}

bool JsonWriter::enterMember(std::string_view name) {
  _current = &(*_containers.back())[std::string(name)];
  return true;
}

void JsonWriter::boolean(bool& v) { *_current = v; }

void JsonWriter::integer(std::int64_t& v, std::int64_t, std::int64_t) { *_current = v; }

void JsonWriter::number(float& v) { *_current = json_values::shortestDouble(v); }

void JsonWriter::number(double& v) { *_current = v; }

void JsonWriter::text(std::string& v) { *_current = v; }

void JsonWriter::numbers(std::span<float> v) { *_current = json_values::floatArray(v); }

void JsonWriter::rotation(Quaternion& v) {
  // The order must match the four-number form that readRotation takes.
  float raw[] = {v.x, v.y, v.z, v.w};
  *_current = json_values::floatArray(raw);
}

void JsonWriter::reference(Object*& target, const RefTarget&) {
  if (!target) {
    *_current = nullptr;
    return;
  }
  if (const auto* asset = dynamic_cast<const Asset*>(target)) {
    std::string path = resolver() ? resolver()->assetPathOf(*asset) : asset->contentPath();
    // An asset without a path is not tried as a local id: it falls through to the live id in Clone
    // mode and is refused otherwise.
    if (!path.empty()) {
      *_current = path;
      return;
    }
  } else if (auto local = resolver() ? resolver()->localIdOf(*target) : std::nullopt) {
    *_current = {{"ref", *local}};
    return;
  }
  if (refMode() != RefMode::Clone) fail("reference to an object outside the saved tree");
  *_current = {{"id", target->id().value()}};
}

void JsonWriter::beginRecord() {
  *_current = nlohmann::ordered_json::object();
  _containers.push_back(_current);
}

void JsonWriter::endRecord() { _containers.pop_back(); }

std::size_t JsonWriter::beginList(std::size_t size) {
  *_current = nlohmann::ordered_json::array();
  _containers.push_back(_current);
  return size;
}

void JsonWriter::beginElement(std::size_t) {
  // The null is a placeholder that gives the element a slot. The index is ignored, so elements
  // must come in order.
  _containers.back()->push_back(nullptr);
  _current = &_containers.back()->back();
}

void JsonWriter::endList() { _containers.pop_back(); }

}  // namespace engine

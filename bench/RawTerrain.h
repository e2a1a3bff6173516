#pragma once

// The raw side of the benchmarks that dig: the Clipper differences a clip makes, recorded from
// our terrain before it cuts and replayed, raw Box2D bodies mirroring our world's edges, made
// again when ours change, and raw balls as our Rigidbody2D makes them.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics2d/PhysicsMaterial2D.h"
#include "game/terrain/DestructibleBlock.h"
#include "game/terrain/DestructibleTerrain.h"
#include "game/terrain/IClip.h"

namespace bench {

// The polygons of the blocks one clip overlaps, as they were before it cut them.
struct RecordedClip {
  std::vector<ClipperLib::Paths> subjects;
  ClipperLib::Path clip;
};

inline RecordedClip record(const DestructibleTerrain& terrain, IClip& clip) {
  RecordedClip recorded;
  recorded.clip = clip.GetVertices();
  const ClipBounds b = clip.GetBounds();
  for (int x = std::max(0, int(b.lowerPoint.x)); x <= std::min(terrain.resolutionX - 1, int(b.upperPoint.x)); ++x)
    for (int y = std::max(0, int(b.lowerPoint.y)); y <= std::min(terrain.resolutionY - 1, int(b.upperPoint.y)); ++y)
      if (clip.CheckBlockOverlapping({float(x) + 0.5f, float(y) + 0.5f}, 1.f))
        recorded.subjects.push_back(terrain.block(x, y)->Polygons());
  return recorded;
}

// The differences the clip made, done again by Clipper alone.
inline void replay(const RecordedClip& recorded) {
  for (const ClipperLib::Paths& subject : recorded.subjects) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPath(recorded.clip, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    benchmark::DoNotOptimize(solution);
  }
}

// One static body for each static body of ours that holds edges, holding the same edges made in
// the same order, made again when ours change.
class RawEdges {
 public:
  struct Change {
    const b2Body* ours;
    std::vector<b2EdgeShape> edges;
  };

  // Our bodies whose edges differ from what was mirrored last (all of them at first).
  std::vector<Change> changes(b2World& ours) {
    std::vector<Change> found;
    // Oldest first (Box2D lists the newest first), so the raw bodies are made in the order ours
    // were and the broad phase pairs their edges with the balls in the same order: the worlds
    // step alike.
    std::vector<const b2Body*> bodies;
    for (const b2Body* body = ours.GetBodyList(); body; body = body->GetNext()) bodies.push_back(body);
    std::reverse(bodies.begin(), bodies.end());
    for (const b2Body* body : bodies) {
      if (body->GetType() != b2_staticBody) continue;
      Change change{body, {}};
      for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (f->GetType() == b2Shape::e_edge) change.edges.push_back(*static_cast<const b2EdgeShape*>(f->GetShape()));
      std::reverse(change.edges.begin(), change.edges.end());  // Box2D lists a body's newest fixture first
      std::vector<b2EdgeShape>& mirrored = _edges[body];
      auto same = [](const b2EdgeShape& a, const b2EdgeShape& b) {
        return a.m_vertex1.x == b.m_vertex1.x && a.m_vertex1.y == b.m_vertex1.y && a.m_vertex2.x == b.m_vertex2.x &&
               a.m_vertex2.y == b.m_vertex2.y;
      };
      if (!std::equal(mirrored.begin(), mirrored.end(), change.edges.begin(), change.edges.end(), same)) {
        mirrored = change.edges;
        found.push_back(std::move(change));
      }
    }
    // Bodies of ours that are gone, with no edges.
    const std::unordered_set<const b2Body*> present(bodies.begin(), bodies.end());
    for (auto it = _edges.begin(); it != _edges.end();) {
      if (present.contains(it->first)) {
        ++it;
        continue;
      }
      found.push_back({it->first, {}});
      it = _edges.erase(it);
    }
    return found;
  }

  // Makes the changed bodies again (those left without edges not at all).
  void apply(b2World& world, const std::vector<Change>& changes) {
    for (const Change& change : changes) {
      b2Body*& body = _bodies[change.ours];
      if (body) world.DestroyBody(body);
      body = nullptr;
      if (change.edges.empty()) continue;
      b2BodyDef def;
      body = world.CreateBody(&def);
      for (const b2EdgeShape& edge : change.edges) {
        b2FixtureDef fixture;
        fixture.shape = &edge;
        fixture.friction = engine::PhysicsMaterial2D{}.friction;
        body->CreateFixture(&fixture);
      }
    }
  }

 private:
  std::unordered_map<const b2Body*, std::vector<b2EdgeShape>> _edges;
  std::unordered_map<const b2Body*, b2Body*> _bodies;
};

// A dynamic circle as our Rigidbody2D and CircleCollider2D make one by default: mass 1, angular
// drag 0.05, the default friction.
inline b2Body* addRawBall(b2World& world, b2Vec2 at, float radius) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position = at;
  def.angularDamping = 0.05f;
  b2Body* body = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = radius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = 1.f;
  fixture.friction = engine::PhysicsMaterial2D{}.friction;
  body->CreateFixture(&fixture);
  b2MassData mass;
  body->GetMassData(&mass);
  mass.I /= mass.mass;
  mass.mass = 1.f;
  body->SetMassData(&mass);
  return body;
}

}  // namespace bench

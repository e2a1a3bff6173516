/*
 * Simulates bursts of particles and turns them into camera-facing squares. The live ones fill the
 * first _alive slots of _pool: play() appends there, update() ages and moves them and closes gaps,
 * and collect() reads them for drawing. Slots from _alive on hold stale data, so stop() needs only
 * to reset the count.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::awake() {
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  int capacity = std::max(0, maxParticles);
  if (int(_pool.size()) != capacity) _pool.resize(std::size_t(capacity));
  Vector3 origin = transform().position();
  // A new burst joins the particles still alive: with 90 of 100 slots in use, a count of 20 adds
  // 10.
  int burst = std::min(count, capacity - _alive);
  for (int i = 0; i < burst; ++i) {
    float angle = Random::value() * 2.f * std::numbers::pi_v<float>;
    Vector3 direction{std::cos(angle), std::sin(angle), 0.f};
    Particle& p = _pool[std::size_t(_alive++)];
    // The square root spreads particles evenly over the disc's area; without it they would crowd
    // the centre. A random 0.25 lands at half the radius, which encloses a quarter of the area.
    p.position = origin + direction * (shapeRadius * std::sqrt(Random::value()));
    p.velocity = direction * speed;
    p.age = 0.f;
  }
}

void ParticleSystem::stop() { _alive = 0; }

void ParticleSystem::update() {
  float dt = Time::deltaTime();
  for (int i = 0; i < _alive;) {
    Particle& p = _pool[std::size_t(i)];
    p.age += dt;
    if (p.age >= lifetime) {
      // The last live particle fills the gap, and i stays put so that the moved one is still
      // updated this frame.
      p = _pool[std::size_t(--_alive)];
      continue;
    }
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
}

void ParticleSystem::collect(DrawList& list) {
  if (_alive == 0) return;
  Material* surface = material.get();
  const Texture* texture = surface ? surface->resolveTexture(list.textures()) : nullptr;
  Color tint = surface ? surface->color : Color::white();
  const Transform& view = list.camera().transform();
  // Half the size, as the corners lie on both sides of the centre.
  Vector3 right = view.right() * (size * 0.5f);
  Vector3 up = view.up() * (size * 0.5f);
  std::vector<WorldVertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(std::size_t(_alive) * 4);
  indices.reserve(std::size_t(_alive) * 6);
  for (int i = 0; i < _alive; ++i) {
    const Particle& p = _pool[std::size_t(i)];
    // A lifetime of zero would divide by zero, so the end colour is used instead.
    Color c = Color::lerp(startColor, endColor, lifetime > 0.f ? p.age / lifetime : 1.f);
    c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    // Indices count from the particle's own first corner: the third particle starts at 8.
    auto base = std::uint32_t(vertices.size());
    vertices.push_back({p.position - right - up, c, {0.f, 0.f}});
    vertices.push_back({p.position + right - up, c, {1.f, 0.f}});
    vertices.push_back({p.position + right + up, c, {1.f, 1.f}});
    vertices.push_back({p.position - right + up, c, {0.f, 1.f}});
    for (std::uint32_t corner : kQuadIndices) indices.push_back(base + corner);
  }
  list.add(vertices, indices, texture, sortingOrder);
}

void ParticleSystem::serialize(Archive& ar) {
  Drawable::serialize(ar);
  ar("count", count);
  ar("lifetime", lifetime);
  ar("speed", speed);
  ar("size", size);
  ar("startColor", startColor);
  ar("endColor", endColor);
  ar("gravity", gravity);
  ar("shapeRadius", shapeRadius);
  ar("maxParticles", maxParticles);
  ar("playOnAwake", playOnAwake);
  ar("material", material);
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

// A burst effect: play() throws `count` particles from the object's world position, outward in
// the xy plane from a disc of shapeRadius, at `speed` units a second. Each lives `lifetime`
// seconds, falls by gravity (units per second squared), fades from startColor to endColor and
// is drawn as a camera-facing square of `size` units, with the material's texture if any.
// Particles live in a pool of maxParticles allocated once; a burst past it is cut short.
class ParticleSystem : public Drawable {
 public:
  int count = 20;
  float lifetime = 1.f;
  float speed = 3.f;
  float size = 0.2f;
  Color startColor = Color::white();
  Color endColor = Color::white().withAlpha(0.f);
  float gravity = 0.f;
  float shapeRadius = 0.f;
  int maxParticles = 100;
  bool playOnAwake = false;  // pooled effects are played by whoever spawns them
  Ref<Material> material;

  void play();
  // Removes every live particle at once.
  void stop();
  // True from play() until the last particle of the burst has died or stop().
  bool isPlaying() const { return _alive > 0; }
  int particleCount() const { return _alive; }

  void collect(DrawList& list) override;
  void serialize(Archive& ar) override;

 protected:
  void awake() override;
  void update() override;
  void onDisable() override { stop(); }

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.f;
  };

  std::vector<Particle> _pool;
  int _alive = 0;
};

}  // namespace engine

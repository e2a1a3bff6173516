#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/items/ItemTypes.h"

namespace VornCore {

// A pooled dotted preview shared by every tool of one kind in a level. All pieces are made once
// (initialize), then only moved, scaled and toggled: a frame of aiming makes no objects. A path
// with more points than pieces is logged and that frame draws nothing.
class BaseDrawModule : public engine::Component {
 public:
  virtual void initialize() { onGenerateObjects(); }
  virtual void activate() {}
  virtual void deactivate() {}
  virtual void show() {}
  virtual void hide() {}
  // Hides every piece.
  virtual void stop() { hideFrom(_objects, 0); }

  ItemTypes type() const { return _type; }
  int maxCount() const { return _maxCount; }
  float scaleFactor() const { return _scaleFactor; }
  float stepDistance() const { return _stepDistance; }
  const std::vector<engine::Ref<engine::Transform>>& objects() const { return _objects; }
  // Pieces shown now.
  int shownCount() const;

  void serialize(engine::Archive& ar) override;

 protected:
  BaseDrawModule(int maxCount, float scaleFactor) : _maxCount(maxCount), _scaleFactor(scaleFactor) {}

  virtual void onGenerateObjects() { generatePool(_objectPrefab, _maxCount, _objects); }
  // The class name the overflow message starts with.
  virtual std::string_view moduleName() const = 0;

  void generatePool(const engine::Ref<engine::Template>& prefab, int count,
                    std::vector<engine::Ref<engine::Transform>>& pool);
  // Piece i at point i, its up axis along directions[i] (or directions[0] when only one is given,
  // or left as it is when none), uniform scale `scale`, shown; the rest of the pool hidden. A
  // point behind _frontDepth is brought forward to it, so a path over solid ground shows on the
  // ground's face instead of inside it. False, with the overflow logged and nothing changed, when
  // the points outnumber the pieces.
  bool place(std::vector<engine::Ref<engine::Transform>>& pool, std::span<const engine::Vector3> points,
             std::span<const engine::Vector3> directions, float scale);
  static void hideFrom(std::vector<engine::Ref<engine::Transform>>& pool, std::size_t index);

  ItemTypes _type = ItemTypes::None;
  int _maxCount;
  float _scaleFactor;
  float _stepDistance = 1.f;
  // The ground's face is at depth 0 and the camera looks along +z: pieces at this depth or nearer
  // draw over it.
  float _frontDepth = -0.14f;
  engine::Ref<engine::Template> _objectPrefab;
  std::vector<engine::Ref<engine::Transform>> _objects;
};

}  // namespace VornCore

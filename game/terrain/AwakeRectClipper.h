#pragma once

#include "game/terrain/BaseClipper.h"

namespace VornCore {

// A rectangle of _width x _height (plus 0.001), clipping once at initialise when asked to.
class AwakeRectClipper : public BaseClipper {
 public:
  void initialize(IClipArea& clipArea) override;
  bool CheckBlockOverlapping(engine::Vector2 blockPointTS, float blockSize) override;
  void setSize(float width, float height);
  float width() const { return _width + 0.001f; }
  float height() const { return _height + 0.001f; }
  float pureHeight() const { return _height; }
  void serialize(engine::Archive& ar) override;

 protected:
  void createRectangleVertices() override;
  void createRectangleVertices(engine::Vector2 begin, engine::Vector2 end) override;

 private:
  float _width = 2.f;
  float _height = 2.f;
};

}  // namespace VornCore

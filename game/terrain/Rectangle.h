#pragma once

namespace VornCore {

// Axis-aligned rectangle for the cheap overlap tests.
class Rectangle {
 public:
  Rectangle(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}
  float X, Y, Width, Height;
};

}  // namespace VornCore

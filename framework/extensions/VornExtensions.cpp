#include "framework/extensions/VornExtensions.h"

#include <algorithm>
#include <climits>
#include <charconv>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/services/Log.h"
#include "engine/ui/EventSystem.h"

namespace Vorn {

int VornExtensions::ToLayer(int layerMask) {
  if (layerMask <= 0) return INT_MIN;
  // Float log2 and ties to even, so a mask of several bits gives what the game has always seen.
  return int(std::nearbyint(std::log2(float(layerMask))));
}

// The double remainder wraps any int into 0..31: 33 becomes 1 and -1 becomes 31. Shifting an
// unsigned 1 keeps bit 31 well defined; as an int it is the smallest value.
int VornExtensions::ToLayerMask(int layer) { return int(1u << unsigned(((layer % 32) + 32) % 32)); }

// Theta is in radians, positive from +x towards +y.
engine::Vector2 VornExtensions::RotateVector(engine::Vector2 v, float theta) {
  float c = std::cos(theta);
  float s = std::sin(theta);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float VornExtensions::random(engine::Vector2 v) { return engine::Random::range(v.x, v.y); }

void VornExtensions::setScale(engine::Transform& transform, float scale) {
  transform.setLocalScale({scale, scale, scale});
}

float VornExtensions::setX(engine::Transform& transform, float value) {
  // The copy is taken before the write, so it still holds the old value to return. setY and setZ
  // work alike.
  engine::Vector3 p = transform.position();
  transform.setPosition({value, p.y, p.z});
  return p.x;
}

float VornExtensions::setY(engine::Transform& transform, float value) {
  engine::Vector3 p = transform.position();
  transform.setPosition({p.x, value, p.z});
  return p.y;
}

float VornExtensions::setZ(engine::Transform& transform, float value) {
  engine::Vector3 p = transform.position();
  transform.setPosition({p.x, p.y, value});
  return p.z;
}

engine::Color VornExtensions::RandomColor(int seed) {
  engine::Random::setSeed(std::uint32_t(seed));
  float r = engine::Random::value();
  float g = engine::Random::value();
  float b = engine::Random::value();
  return {r, g, b, 1.f};
}

engine::Color VornExtensions::ToGrayscale(engine::Color color) {
  // The weights add up to 1, so white stays white and greys keep their level.
  float l = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {l, l, l, color.a};
}

// Hue is in turns, with 1 a full circle. For (0.5, 1, 1) the sector is 3 and f is 0, so p = 0 and
// q = 1 give cyan, (0, 1, 1).
engine::Color VornExtensions::HSVtoRGB(engine::Vector3 hsv) {
  const float h = hsv.x, s = hsv.y, v = hsv.z;
  if (s == 0.f) return {v, v, v, 1.f};
  float sector = h * 6.f;
  float whole = std::floor(sector);
  float f = sector - whole;
  float p = v * (1.f - s);
  float q = v * (1.f - s * f);
  float t = v * (1.f - s * (1.f - f));
  // Wraps hues outside 0..1, negative ones included: -0.25 floors to sector -2, which becomes 4,
  // the same as 0.75.
  switch (((int(whole) % 6) + 6) % 6) {
    case 0: return {v, t, p, 1.f};
    case 1: return {q, v, p, 1.f};
    case 2: return {p, v, t, 1.f};
    case 3: return {p, q, v, 1.f};
    case 4: return {t, p, v, 1.f};
    default: return {v, p, q, 1.f};
  }
}

engine::Vector3 VornExtensions::RGBtoHSV(engine::Color color) {
  float max = std::max({color.r, color.g, color.b});
  float min = std::min({color.r, color.g, color.b});
  float delta = max - min;
  float h = 0.f;
  if (delta > 0.f) {
    // The largest channel picks the third of the colour circle and the other two give the offset
    // within it. (1, 0, 0.5) gives -0.5 / 6 = -0.083, wrapped below to 0.917. Greys skip this and
    // keep hue 0.
    if (max == color.r) {
      h = (color.g - color.b) / delta;
    } else if (max == color.g) {
      h = 2.f + (color.b - color.r) / delta;
    } else {
      h = 4.f + (color.r - color.g) / delta;
    }
    h /= 6.f;
    if (h < 0.f) h += 1.f;
  }
  return {h, max > 0.f ? delta / max : 0.f, max};
}

std::string VornExtensions::lastComponent(std::string_view str) {
  std::size_t dot = str.rfind('.');
  // Text without a dot is returned whole; text ending in a dot gives an empty string.
  return std::string(dot == std::string_view::npos ? str : str.substr(dot + 1));
}

namespace {
// A float as the shortest text that reads back as the same value ("12.5", "3").
std::string plainFloat(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}
}  // namespace

engine::Tween VornExtensions::nextFrame(engine::Component* component, std::function<void()> callback) {
  return delayCall(component, 0.f, std::move(callback));
}

engine::Tween VornExtensions::delayCall(engine::Component* component, float delay, std::function<void()> callback) {
  engine::Tween call = engine::Tween::delayedCall(delay, std::move(callback), /*ignoreTimeScale=*/true);
  // Without a component the call is tied to nothing and runs regardless of what is destroyed
  // meanwhile.
  if (component) call.setLink(*component);
  return call;
}

engine::Tween VornExtensions::DOText(engine::Text& text, int from, int to, float duration) {
  if (duration <= 0.f) {
    text.setText(std::to_string(to));
    return {};
  }
  engine::Ref<engine::Text> label(&text);
  engine::Tween counting = engine::Tween::value(0.f, 1.f, duration, [label, from, to](float t) {
    // Rounding up shows 3 at a quarter of the way from 0 to 10. The reference is tested on each
    // update because the label may be gone by then.
    if (label) label->setText(std::to_string(int(std::ceil(float(to - from) * t + float(from)))));
  });
  counting.setLink(text);
  return counting;
}

engine::Tween VornExtensions::DOTextCount(engine::Text& text, float from, float to, int total, float duration) {
  if (duration <= 0.f) {
    text.setText(plainFloat(to));
    return {};
  }
  engine::Ref<engine::Text> label(&text);
  engine::Tween counting = engine::Tween::value(0.f, 1.f, duration, [label, from, to, total](float t) {
    // From 0 to 12.5 with total 20, the halfway value 6.25 shows as "7 / 20".
    if (label) label->setText(std::to_string(int(std::ceil(from + (to - from) * t))) + " / " + std::to_string(total));
  });
  counting.setLink(text);
  return counting;
}

bool VornExtensions::IsPointerOverUIElement(engine::RaycastResult& hit) {
  return IsPointerOverUIElement(GetEventSystemRaycastResults(), hit);
}

bool VornExtensions::IsPointerOverUIElement(const std::vector<engine::RaycastResult>& results, engine::RaycastResult& hit) {
  // The first UI hit in list order wins, even when hits on other layers come before it.
  for (const engine::RaycastResult& r : results) {
    if (r.layer == Layer_UI) {
      hit = r;
      return true;
    }
  }
  // hit is overwritten in every case, so a caller's earlier value does not survive a miss.
  hit = results.empty() ? engine::RaycastResult{} : results.front();
  return false;
}

bool VornExtensions::IsPointerOverUIElement() {
  engine::RaycastResult hit;
  return IsPointerOverUIElement(hit);
}

engine::Vector2 VornExtensions::pointerPosition() { return engine::Input::current().pointerPosition(); }

std::vector<engine::RaycastResult> VornExtensions::GetEventSystemRaycastResults() {
  return engine::EventSystem::raycastAll(pointerPosition());
}

void VornExtensions::setAlpha(engine::Graphic& graphic, float alpha) { graphic.color = graphic.color.withAlpha(alpha); }

engine::Sprite VornExtensions::convertToSprite(std::shared_ptr<engine::Texture> texture) {
  engine::Sprite sprite;
  sprite.pivot = {0.f, 0.f};
  sprite.pixelsPerUnit = 100.f;
  // Pivot and scale are already set, so even the empty sprite carries them.
  if (!texture) {
    engine::Log::error("[VornExtensions.convertToSprite] no texture to make a sprite of");
    return sprite;
  }
  sprite.rect = {0.f, 0.f, float(texture->width()), float(texture->height())};
  // Moved last, since the size above is read through this pointer.
  sprite.loaded = std::move(texture);
  return sprite;
}

}  // namespace Vorn

#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "framework/events/Dispatcher.h"

namespace engine {
class Transform;
}

namespace Vorn {

// Component-side shortcuts: events (the component's scene object is the listener key and the
// sender), components, layers, vectors and colours, and the shared shuffle.
class VornExtensions {
 public:
  VornExtensions() = delete;

  // The layer number of UI elements for the pointer test.
  static constexpr int Layer_UI = 5;

  // ---- events
  template <class T, class C, class M>
    requires std::derived_from<C, M>
  static void addListener(C* component, EventKey<T> key, void (M::*method)(engine::Object*, Event<T>&)) {
    addListener<T>(component, EventName(key.name), EventHandler<T>(static_cast<M*>(component), method));
  }
  template <class T>
  static void addListener(engine::Component* component, EventName eventName, EventHandler<T> handler) {
    if (Dispatcher* d = Dispatcher::instance()) d->add<T>(eventName, &component->gameObject(), handler);
  }

  template <class T, class C, class M>
    requires std::derived_from<C, M>
  static void removeListener(C* component, EventKey<T> key, void (M::*method)(engine::Object*, Event<T>&)) {
    removeListener<T>(component, EventName(key.name), EventHandler<T>(static_cast<M*>(component), method));
  }
  template <class T>
  static void removeListener(engine::Component* component, EventName eventName, EventHandler<T> handler) {
    if (Dispatcher* d = Dispatcher::instance()) d->remove<T>(eventName, &component->gameObject(), handler);
  }

  // A destroyed raiser delivers nothing; it only purges the event's listeners that are gone.
  template <class T>
  static void dispatchEvent(engine::Component* component, Event<T>& eventData, bool localPropagation = false) {
    Dispatcher* d = Dispatcher::instance();
    if (!d) return;
    if (component->isDestroyed()) {
      d->nullcheckOperation(eventData.name());
    } else {
      d->dispatch(&component->gameObject(), eventData, localPropagation);
    }
  }
  template <class T>
  static void propagateEvent(engine::Component* component, Event<T>& eventData) {
    Dispatcher* d = Dispatcher::instance();
    if (!d) return;
    if (component->isDestroyed()) {
      d->nullcheckOperation(eventData.name());
    } else {
      d->propagate(&component->gameObject(), eventData);
    }
  }

  // ---- components
  template <class T>
  static engine::Ref<T> GetOrAddComponent(engine::Component* component) {
    if (T* found = component->getComponent<T>()) return found;
    return component->gameObject().addComponent<T>();
  }

  // ---- lists
  // In place, from the back, drawing from the engine's generator so a seeded run repeats.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
      auto k = std::size_t(engine::Random::range(0, int(n)));
      --n;
      std::swap(list[k], list[n]);
    }
  }
  // Left empty on purpose: callers may not rely on it inserting anything.
  template <class T>
  static void AddAt(std::vector<T>& /*list*/, int /*index*/, const T& /*entity*/) {}

  // ---- layers
  // The layer of a one-bit mask (rounded log2 for several bits); the smallest int for a mask of
  // 0 or below, where the logarithm has no meaning.
  static int ToLayer(int layerMask);
  static int ToLayerMask(int layer);

  // ---- vectors
  static engine::Vector2 ToVector2(engine::Vector3 v) { return {v.x, v.y}; }
  static engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0.f}; }
  static engine::Vector2 RotateVector(engine::Vector2 v, float theta);
  static float random(engine::Vector2 v);

  // ---- transforms
  static void setScale(engine::Transform& transform, float scale);
  // Each sets one axis of the world position and returns its previous value.
  static float setX(engine::Transform& transform, float value);
  static float setY(engine::Transform& transform, float value);
  static float setZ(engine::Transform& transform, float value);

  // ---- colours
  static engine::Color RandomColor(int seed);
  static engine::Color ToGrayscale(engine::Color color);
  static engine::Color HSVtoRGB(engine::Vector3 hsv);
  static engine::Vector3 RGBtoHSV(engine::Color color);

  // ---- pictures
  // A sprite of the whole texture, pivot at the bottom left, 100 texture pixels per world unit.
  // A null texture gives an empty sprite (logged).
  static engine::Sprite convertToSprite(std::shared_ptr<engine::Texture> texture);

  // ---- text
  static std::string lastComponent(std::string_view str);

  // ---- delayed calls, on unscaled time. Tied to the component: once it is destroyed the call
  // is dropped, never run.
  static engine::Tween nextFrame(engine::Component* component, std::function<void()> callback);
  static engine::Tween delayCall(engine::Component* component, float delay, std::function<void()> callback);

  // ---- counting labels; with duration <= 0 the label shows `to` at once and no tween is made
  static engine::Tween DOText(engine::Text& text, int from, int to, float duration);
  static engine::Tween DOTextCount(engine::Text& text, float from, float to, int total, float duration);

  // ---- pointer
  // Where the player points, in screen pixels: touch 0, else the mouse.
  static engine::Vector2 pointerPosition();

  // ---- UI
  // A UI ray cast at the pointer (touch 0, else the mouse): is any hit on layer 5? `hit` is that
  // hit, else the first hit, else empty.
  static bool IsPointerOverUIElement(engine::RaycastResult& hit);
  static bool IsPointerOverUIElement(const std::vector<engine::RaycastResult>& results, engine::RaycastResult& hit);
  static bool IsPointerOverUIElement();
  static std::vector<engine::RaycastResult> GetEventSystemRaycastResults();
  static void setAlpha(engine::Graphic& graphic, float alpha);
};

}  // namespace Vorn

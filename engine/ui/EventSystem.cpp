/*
 * Turns the first touch into pointer notices for UI objects. Each update casts a ray through the
 * canvases, stores the topmost hit in the shared _pointer record, and then runs press, hover and
 * drag, or release. A press fixes which objects may later receive the up, click and drag notices,
 * so those do not depend on where the finger has moved, except that a click also needs the release
 * to land on the same handler. Release sends the closing notices before it clears the record,
 * since handlers read it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Graphics of one canvas in drawing order (parents before children, siblings in order).
void collectGraphics(Transform& t, std::vector<Graphic*>& out) {
  // An inactive object hides its whole subtree, so the walk ends here.
  if (!t.gameObject().activeInHierarchy()) return;
  for (Graphic* g : t.gameObject().getComponents<Graphic>()) out.push_back(g);
  for (Transform* child : t.children()) collectGraphics(*child, out);
}

// The common ancestor of two objects, or null.
GameObject* commonRoot(GameObject* a, GameObject* b) {
  // The walk goes up from a, so the result is the nearest shared object, and it can be a or b
  // itself.
  if (!a || !b) return nullptr;
  for (Transform* t = &a->transform(); t; t = t->parent())
    if (&b->transform() == t || b->transform().isChildOf(t)) return &t->gameObject();
  return nullptr;
}

}  // namespace

// Searches the running scene on each call; null when there is no scene or no event system in it.
EventSystem* EventSystem::current() {
  return SceneRuntime::hasCurrent() ? SceneRuntime::current().findObjectOfType<EventSystem>() : nullptr;
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screenPosition) {
  std::vector<RaycastResult> hits;
  for (Canvas* canvas : Canvas::rootCanvasesInDrawOrder()) {
    // Sizes and scales must match the current screen before rectangles are tested.
    canvas->refresh();
    std::vector<Graphic*> graphics;
    collectGraphics(canvas->transform(), graphics);
    for (std::size_t i = 0; i < graphics.size(); ++i) {
      Graphic* g = graphics[i];
      RectTransform* rt = g->rectTransform();
      // The screen position serves directly as a world point, because root canvases use one world
      // unit per pixel.
      if (!g->isActiveAndEnabled() || !g->raycastTarget || !rt || !rt->containsWorldPoint(screenPosition)) continue;
      if (!CanvasGroup::blocksRaycastsAt(g->gameObject())) continue;
      // The index i is the graphic's place in the drawing order of its canvas; graphics that fail
      // the tests still use up a number.
      hits.push_back({&g->gameObject(), g->gameObject().layer(), int(i), canvas->sortingOrder, screenPosition});
    }
  }
  // Canvases came lowest first and graphics in drawing order, so the reverse is topmost first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

// Casts a fresh ray at the input's pointer position instead of using the hit stored by the last
// update.
bool EventSystem::isPointerOverGameObject() const {
  return !raycastAll(Input::current().pointerPosition()).empty();
}

void EventSystem::update() {
  const Input& input = Input::current();
  if (input.touchCount() == 0) return;
  Touch touch = input.getTouch(0);
  _pointer.pointerId = touch.fingerId;
  // A new touch has no earlier position of its own; subtracting the previous touch's would give a
  // false jump.
  _pointer.delta = touch.phase == TouchPhase::Began ? Vector2{} : touch.position - _pointer.position;
  _pointer.position = touch.position;
  auto hits = raycastAll(touch.position);
  _pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* over = _pointer.pointerCurrentRaycast.gameObject;

  if (touch.phase == TouchPhase::Began) press(over);
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    release(over);
  } else if (_down) {
    hover(over);
    drag();
  }
}

void EventSystem::press(GameObject* over) {
  _down = true;
  _pointer.eligibleForClick = true;
  _pointer.delta = {};
  _pointer.dragging = false;
  _pointer.pressPosition = _pointer.position;
  _pointer.pointerPressRaycast = _pointer.pointerCurrentRaycast;
  // Enter notices go out before the down notice.
  hover(over);

  GameObject* pressed =
      ExecuteEvents::executeHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.onPointerDown(_pointer); });
  GameObject* click = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
  // With no down handler, the click handler counts as pressed and gets the up notice if it takes
  // one.
  if (!pressed) pressed = click;
  float now = Time::unscaledTime();
  _pointer.clickCount = pressed && pressed == _pointer.pointerPress.get() && now - _pointer.clickTime < 0.3f
                            ? _pointer.clickCount + 1
                            : 1;
  _pointer.clickTime = now;
  _pointer.pointerPress = pressed;
  _pointer.rawPointerPress = over;
  _pointer.pointerClick = click;
  // The drag target is fixed now, so the drag continues after the finger leaves it.
  _pointer.pointerDrag = ExecuteEvents::getEventHandler<IDragHandler>(over);
}

void EventSystem::release(GameObject* over) {
  if (_down) {
    ExecuteEvents::execute<IPointerUpHandler>(_pointer.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(_pointer); });
    // Handlers are compared, not the hit graphics: pressing a button's label and releasing on its
    // background still clicks the button.
    GameObject* click = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
    GameObject* pressedClick = _pointer.pointerClick.get();
    if (pressedClick && pressedClick == click && _pointer.eligibleForClick)
      ExecuteEvents::execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.onPointerClick(_pointer); });
    if (_pointer.dragging)
      ExecuteEvents::execute<IEndDragHandler>(_pointer.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(_pointer); });
  }
  _down = false;
  _pointer.dragging = false;
  _pointer.eligibleForClick = false;
  _pointer.pointerPress.reset();
  _pointer.rawPointerPress.reset();
  _pointer.pointerClick.reset();
  _pointer.pointerDrag.reset();
  // A lifted finger hovers over nothing, so the objects still hovered get their exit notices.
  hover(nullptr);
}

void EventSystem::drag() {
  GameObject* target = _pointer.pointerDrag.get();
  if (!target) return;
  if (!_pointer.dragging) {
    float threshold = float(pixelDragThreshold);
    // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100, which is
    // not below 100, so the drag begins.
    if ((_pointer.position - _pointer.pressPosition).sqrMagnitude() < threshold * threshold) return;
    ExecuteEvents::execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.onBeginDrag(_pointer); });
    // Set after the begin notice, so its handlers still see dragging as false.
    _pointer.dragging = true;
  }
  // A finger held still sends no drag notices, though the drag stays open.
  if (_pointer.delta == Vector2{}) return;
  // A drag takes over from a press held by another object: that one is released without a click.
  if (_pointer.pointerPress.get() != target) {
    ExecuteEvents::execute<IPointerUpHandler>(_pointer.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(_pointer); });
    _pointer.eligibleForClick = false;
    _pointer.pointerPress.reset();
    _pointer.rawPointerPress.reset();
  }
  ExecuteEvents::execute<IDragHandler>(target, [&](IDragHandler& h) { h.onDrag(_pointer); });
}

void EventSystem::hover(GameObject* newEnter) {
  GameObject* oldEnter = _pointer.pointerEnter.get();
  // Two nulls do not return here: the hovered object may have been destroyed while its parents
  // still need an exit.
  if (oldEnter == newEnter && newEnter) return;
  auto exitChain = [&](GameObject* stopAt) {
    // Exit from the innermost hovered object out to (not including) the common root.
    auto hovered = _pointer.hovered;
    for (const auto& ref : hovered) {
      GameObject* o = ref.get();
      // Objects that also contain the new target stay hovered and get no exit.
      if (stopAt && o && (o == stopAt || stopAt->transform().isChildOf(&o->transform()))) break;
      if (o) ExecuteEvents::execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.onPointerExit(_pointer); });
      std::erase(_pointer.hovered, ref);
    }
  };
  if (!newEnter || !oldEnter) {
    exitChain(nullptr);
    _pointer.hovered.clear();
  } else {
    exitChain(commonRoot(oldEnter, newEnter));
  }
  _pointer.pointerEnter = newEnter;
  if (!newEnter) return;
  GameObject* root = oldEnter ? commonRoot(oldEnter, newEnter) : nullptr;
  std::vector<Ref<GameObject>> entered;
  // Enters from the new target up to, but not including, the common root, which was already
  // entered. Moving between two buttons of one panel leaves the panel untouched.
  for (Transform* t = &newEnter->transform(); t && &t->gameObject() != root; t = t->parent()) {
    ExecuteEvents::execute<IPointerEnterHandler>(&t->gameObject(), [&](IPointerEnterHandler& h) { h.onPointerEnter(_pointer); });
    entered.emplace_back(&t->gameObject());
  }
  // The new objects go in front to keep the list innermost first, the order in which exits walk
  // it.
  _pointer.hovered.insert(_pointer.hovered.begin(), entered.begin(), entered.end());
}

void EventSystem::onDisable() {
  // Releasing over nothing sends the up, end-drag and exit notices but cannot click, so no object
  // stays pressed or hovered.
  if (_down || _pointer.pointerEnter) release(nullptr);
  _down = false;
}

void EventSystem::serialize(Archive& ar) { ar("pixelDragThreshold", pixelDragThreshold); }

}  // namespace engine

/*
 * Builds a drop-down's list when it opens and destroys it when it closes, while keeping the chosen
 * index within the options. show() puts a catcher and then the list on the root canvas, and each
 * row carries an Item that leads back to its owner. A click on an Item closes the list first and
 * then sets the value, so change listeners run with the list already closed. Value changes go
 * through clamped() and then refresh the caption.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

RectTransform* addRect(SceneRuntime& runtime, const std::string& name, Transform& parent) {
  GameObject* object = runtime.createObject(name, &parent, std::make_unique<RectTransform>());
  // The cast holds because the object was created with a RectTransform as its transform.
  return static_cast<RectTransform*>(&object->transform());
}

// Anchors at the parent's corners with no size delta make the rectangle follow the parent's size.
void stretch(RectTransform& rect) {
  rect.setAnchors({0.f, 0.f}, {1.f, 1.f});
  rect.setSizeDelta({0.f, 0.f});
  rect.setAnchoredPosition({0.f, 0.f});
}

}  // namespace

void Dropdown::Item::onPointerClick(PointerEventData&) {
  Dropdown* dropdown = owner.get();
  if (!dropdown) return;
  // Closing destroys this row: keep nothing of it past this point.
  const int chosen = index;
  dropdown->hide();
  // The catcher has index -1, so it closes the list without choosing.
  if (chosen >= 0) dropdown->setValue(chosen);
}

void Dropdown::setOptions(std::vector<std::string> options) {
  _options = std::move(options);
  // With value 4 and three new options the value becomes 2. The change is silent: onValueChanged
  // is not emitted.
  _value = clamped(_value);
  refreshShownValue();
}

int Dropdown::clamped(int value) const {
  // Without this return, clamp would get an upper bound of -1, below its lower bound of 0, which
  // is undefined.
  if (_options.empty()) return 0;
  return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::setValue(int value) {
  // Compared after clamping, so asking for 9 when the last option, 3, is already chosen notifies
  // nobody.
  const int before = _value;
  setValueWithoutNotify(value);
  if (_value != before) _onValueChanged.emit(_value);
}

void Dropdown::setValueWithoutNotify(int value) {
  _value = clamped(value);
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  Text* caption = captionText.get();
  if (!caption) return;
  caption->setText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)]);
}

bool Dropdown::isExpanded() const { return _list.get() != nullptr; }

// Makes a clickable object for both the rows and the catcher; the caller gives it its size and
// picture.
GameObject* Dropdown::addRow(Transform& parent, const std::string& name, int index) {
  RectTransform* rect = addRect(gameObject().runtime(), name, parent);
  GameObject& row = rect->gameObject();
  Ref<Item> item = row.addComponent<Item>();
  item->owner = this;
  item->index = index;
  return &row;
}

void Dropdown::show() {
  // An open list is left alone, so a second call cannot build another one.
  if (isExpanded() || !isActiveAndEnabled() || !isInteractable()) return;
  auto* own = dynamic_cast<RectTransform*>(&transform());
  Canvas* canvas = gameObject().getComponentInParent<Canvas>();
  if (canvas) canvas = canvas->rootCanvas();
  if (!own || !canvas) return;
  Transform& top = canvas->transform();

  // The catcher covers the canvas, the list sits on it: both over every other child.
  GameObject* catcher = addRow(top, "Dropdown Catcher", -1);
  stretch(*static_cast<RectTransform*>(&catcher->transform()));
  Ref<Image> catcherImage = catcher->addComponent<Image>();
  // Fully transparent, yet it still takes clicks, since ray tests do not look at a graphic's
  // colour.
  catcherImage->color = Color{0.f, 0.f, 0.f, 0.f};
  _catcher = catcher;

  const std::array<Vector3, 4> corners = own->worldCorners();
  // The corners go from world to canvas units, so the list matches the drop-down's width under any
  // canvas scale.
  const Vector3 bottomLeft = top.inverseTransformPoint(corners[0]);
  const Vector3 bottomRight = top.inverseTransformPoint(corners[3]);
  const float rows = static_cast<float>(_options.size());
  RectTransform* list = addRect(gameObject().runtime(), "Dropdown List", top);
  list->setAnchors({0.f, 0.f}, {0.f, 0.f});
  // With the pivot at the top left, placing the list at the drop-down's bottom left corner makes
  // it hang down from there.
  list->setPivot({0.f, 1.f});
  list->setSizeDelta({bottomRight.x - bottomLeft.x, itemHeight * rows});
  list->setLocalPosition({bottomLeft.x, bottomLeft.y, 0.f});
  Ref<Image> background = list->gameObject().addComponent<Image>();
  background->color = listColor;
  _list = &list->gameObject();

  for (std::size_t i = 0; i < _options.size(); ++i) {
    GameObject* row = addRow(*list, "Item " + std::to_string(i) + ": " + _options[i], static_cast<int>(i));
    auto* rowRect = static_cast<RectTransform*>(&row->transform());
    rowRect->setAnchors({0.f, 1.f}, {1.f, 1.f});
    rowRect->setPivot({0.5f, 1.f});
    rowRect->setSizeDelta({0.f, itemHeight});
    // Rows stack down from the list's top edge: at height 60, row 2 starts at -120.
    rowRect->setAnchoredPosition({0.f, -itemHeight * static_cast<float>(i)});
    // The row's own picture takes the clicks; the chosen row stands out.
    Ref<Image> rowImage = row->addComponent<Image>();
    rowImage->color = static_cast<int>(i) == _value ? Color{1.f, 1.f, 1.f, 0.15f} : Color{0.f, 0.f, 0.f, 0.f};

    RectTransform* label = addRect(gameObject().runtime(), "Label", *rowRect);
    stretch(*label);
    Ref<Text> text = label->gameObject().addComponent<Text>();
    // Keeps the label out of ray tests, so the row's picture is what gets hit.
    text->raycastTarget = false;
    text->fontSize = itemFontSize;
    text->color = itemTextColor;
    text->alignment = TextAnchor::MiddleCenter;
    text->setText(_options[i]);
  }
}

// Also fine to call when closed, as both references are then null. Resetting them makes
// isExpanded() false at once.
void Dropdown::hide() {
  SceneRuntime& runtime = gameObject().runtime();
  if (GameObject* list = _list.get()) runtime.destroy(list);
  if (GameObject* catcher = _catcher.get()) runtime.destroy(catcher);
  _list.reset();
  _catcher.reset();
}

void Dropdown::onPointerClick(PointerEventData&) {
  if (isExpanded()) {
    hide();
    return;
  }
  show();
}

void Dropdown::onEnable() {
  Selectable::onEnable();
  refreshShownValue();
}

void Dropdown::onDisable() {
  // The list hangs under the canvas, not under this object, so it would stay on screen if it were
  // not removed here.
  hide();
  Selectable::onDisable();
}

void Dropdown::serialize(Archive& ar) {
  Selectable::serialize(ar);
  ar("options", _options);
  ar("value", _value);
  ar("captionText", captionText);
  ar("itemHeight", itemHeight);
  ar("itemFontSize", itemFontSize);
  ar("listColor", listColor);
  ar("itemTextColor", itemTextColor);
}

}  // namespace engine

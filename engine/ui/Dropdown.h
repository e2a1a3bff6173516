#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Text;

// A choice among text options. The caption label shows the chosen one. A click opens the list:
// one row per option, right below the drop-down, drawn over everything else on its root canvas,
// with a screen-wide catcher behind it. Clicking a row chooses it and closes the list; clicking
// anywhere else only closes it. The list is built when opened and removed when closed, so it
// always shows the current options.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  // A row of the open list, or (index -1) the catcher behind it.
  class Item : public Component, public IPointerClickHandler {
   public:
    Ref<Dropdown> owner;
    int index = -1;
    void onPointerClick(PointerEventData& data) override;
  };

  Ref<Text> captionText;
  float itemHeight = 60.f;
  int itemFontSize = 36;
  Color listColor{0.12f, 0.12f, 0.14f, 0.95f};
  Color itemTextColor = Color::white();

  const std::vector<std::string>& options() const { return _options; }
  // Keeps the value inside the new options.
  void setOptions(std::vector<std::string> options);

  // 0 when there are no options.
  int value() const { return _value; }
  // Clamped to the options; notifies onValueChanged when the value changes.
  void setValue(int value);
  void setValueWithoutNotify(int value);
  Signal<int>& onValueChanged() { return _onValueChanged; }
  // Writes the chosen option into the caption.
  void refreshShownValue();

  bool isExpanded() const;
  void show();
  void hide();

  void onPointerClick(PointerEventData& data) override;
  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  int clamped(int value) const;
  GameObject* addRow(Transform& parent, const std::string& name, int index);

  std::vector<std::string> _options;
  int _value = 0;
  Signal<int> _onValueChanged;
  Ref<GameObject> _catcher;
  Ref<GameObject> _list;
};

}  // namespace engine

#pragma once

namespace VornCore {

class IItem;

// The item platform's side of a tool: told when the tool is used, cancelled and when its action
// has ended.
class ItemDelegate {
 public:
  virtual ~ItemDelegate() = default;
  virtual void onUseItem(IItem& item) = 0;
  virtual void onCancelItem(IItem& item) = 0;
  virtual void onDestroyItem(IItem& item) = 0;
};

}  // namespace VornCore

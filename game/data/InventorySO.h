#pragma once

#include <string>

#include "framework/data/BaseScriptableObject.h"

namespace VornCore {

// The player's money. Every change requests a save.
class InventorySO : public Vorn::BaseScriptableObject {
 public:
  float money = 100.f;

  void increase(float value);
  // Never below zero.
  void decrease(float value);
  void initialize() {}
  void reset() override { money = 0.f; }
  void serialize(engine::Archive& ar) override;

  // Orders two values by their type's own ordering: negative, zero or positive.
  template <class T>
  struct DictionaryGenericComparer {
    int Compare(const T& x, const T& y) const {
      if (x < y) return -1;
      return y < x ? 1 : 0;
    }
  };
  using DictionaryIntComparer = DictionaryGenericComparer<int>;
  using DictionaryLongComparer = DictionaryGenericComparer<long long>;
  using DictionaryFloatComparer = DictionaryGenericComparer<float>;
  using DictionaryDoubleComparer = DictionaryGenericComparer<double>;
  using DictionaryStringComparer = DictionaryGenericComparer<std::string>;
  using DictionaryBoolComparer = DictionaryGenericComparer<bool>;
};

}  // namespace VornCore

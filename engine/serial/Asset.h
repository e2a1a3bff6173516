#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Archive;

// Base of the data assets: shared records loaded once per run from content/data/*.json.
class Asset : public Object {
 public:
  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }

  // The content path the asset was loaded from ("data/DataSO.json"); empty for one made at run time.
  const std::string& contentPath() const { return _contentPath; }

  // Designer fields, base class first.
  virtual void serialize(Archive&) {}

 private:
  friend class AssetStore;
  std::string _name;
  std::string _contentPath;
};

}  // namespace engine

#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/serial/Asset.h"
#include "framework/helpers/TypeName.h"

namespace Vorn::DB {

// One change to the save document, applied once per device; its mark in the preference store is
// Id(). Migrate may change the document in place or replace it; an exception means it failed.
class BaseDatabaseMigration : public engine::Asset {
 public:
  static constexpr std::string_view kMarkPrefix = "DB_MIG_";

  std::string Id() const { return std::string(kMarkPrefix) + _id; }
  virtual void Migrate(nlohmann::json& document) = 0;

  // The member key of T's asset in the document.
  template <class T>
  static std::string GetKey() {
    return fullTypeName<T>();
  }

  void setId(std::string id) { _id = std::move(id); }
  void serialize(engine::Archive& ar) override;

 private:
  std::string _id;
};

}  // namespace Vorn::DB

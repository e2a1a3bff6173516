#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/AssetStore.h"
#include "tests/fuzz/FuzzContent.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TempFolder.h"

namespace fuzz {

// One content file loaded by path through a fresh asset store, as the game loads it. The store
// reports a broken file and loads it as empty; nothing may throw past it.
class ContentFile {
 public:
  ContentFile(std::string_view contentPath, const std::uint8_t* data, std::size_t size)
      : _assets(folder().path(), contentTypes(), [](std::string_view) {}) {
    folder().write(std::string(contentPath), text(data, size));
    engine::addTemplateLoader(_assets);
    _asset = _assets.load(contentPath);
  }

  engine::Asset* asset() const { return _asset; }
  engine::AssetStore& assets() { return _assets; }

 private:
  static const test::TempFolder& folder() {
    static const test::TempFolder content;
    return content;
  }

  engine::AssetStore _assets;
  engine::Asset* _asset = nullptr;
};

}  // namespace fuzz

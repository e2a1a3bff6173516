#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/samples/IndexerTestClass.h"

// Tries the indexer of IndexerTestClass each time it is enabled: stores three values, reads one
// back and then reads a key that is missing, which ends in the container's error.
class IndexerSyntaxTest : public engine::Component {
 protected:
  void onEnable() override;

 private:
  IndexerTestClass<std::string, int> _data;
};

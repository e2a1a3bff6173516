/*
 * Drives the indexer's found and missing lookups, discarding the returned values.
 */
#include "framework/samples/IndexerSyntaxTest.h"

void IndexerSyntaxTest::onEnable() {
  _data.set("age", 36);
  _data.set("money", 1);
  _data.set("speed", 100);
  (void)_data["age"];
  (void)_data["strength"];
}

/*
 * Turns two components into JSON text and logs it. Each toJson hands its own object to jsonOf,
 * whose writer takes the fields from that object's serialize, so a field left out there is missing
 * from the text too.
 */
#include "framework/samples/SerializerTest.h"

#include "engine/serial/Archive.h"
#include "engine/serial/JsonWriter.h"
#include "engine/services/Log.h"

namespace VornCore {

namespace {

// Outside a content file references have no local ids, so the clone form writes their ids.
template <class T>
std::string jsonOf(T& source) {
  return engine::JsonWriter({}, nullptr, engine::RefMode::Clone).write(source).dump();
}

void logSerialized(const std::string& text) {
  engine::Log::info("[SerializerTest::serializeData] Serialized Data: \n\n" + text + "\n\n");
}

}  // namespace

std::string SerializerChildTest::toJson() { return jsonOf(*this); }

void SerializerChildTest::serialize(engine::Archive& ar) {
  ar("childInt", childInt);
  ar("childString", childString);
}

void SerializerTest::CustomDataClass::serialize(engine::Archive& ar) {
  ar("stringData", stringData);
  ar("floatData", floatData);
}

void SerializerTest::serializeData() {
  std::string text = toJson();
  logSerialized(text);
  // The child's object follows the first directly, with no separator; without a child the second
  // log repeats the first.
  if (SerializerChildTest* child = _child.get()) text += child->toJson();
  logSerialized(text);
}

std::string SerializerTest::toJson() { return jsonOf(*this); }

void SerializerTest::serialize(engine::Archive& ar) {
  ar("_customData", _customData);
  ar("_child", _child);
}

}  // namespace VornCore

/*
 * Gives a JsonReader one faulty JSON object per case and checks the text of the ContentError it
 * throws. All cases share one tree and the same place, made of file, object path and component,
 * but each reads into a fresh target. The error has to begin with that place and the path of the
 * field, and to contain the case's message after it.
 */
#include "engine/serial/JsonReader.h"

#include <gtest/gtest.h>

#include "engine/serial/SerialFixtures.h"

namespace serial_test {
namespace {

struct BadCase {
  const char* json;
  // The path as the error prints it, with list positions and nested members, such as
  // parts[2].doorHealth.
  const char* field;
  const char* message;
};

TEST(JsonReader, ErrorsNameFileObjectComponentAndField) {
  Node first;
  OtherNode wrongClass;
  FakeTree tree;
  // Gives references three outcomes: id 1 is a Node and fits, id 7 exists but has the wrong class,
  // and id 99 is not there at all.
  tree.objects = {{1, &first}, {7, &wrongClass}};
  // The limits are those of the field, not of JSON: 3000000000 is above the 32-bit maximum of
  // 2147483647, 300 does not fit a byte, and 1e39 fits a double but not a float, which ends near
  // 3.4e38.
  const BadCase cases[] = {
      {R"({"nope": 1})", "nope", "unknown field"},
      {R"({"small": "x"})", "small", "a string where a whole number belongs"},
      {R"({"small": 1.5})", "small", "the number 1.5 where a whole number belongs"},
      {R"({"small": 3000000000})", "small", "out of range"},
      {R"({"small": 1e30})", "small", "number 1e+30 is out of range"},
      {R"({"ratio": 1e39})", "ratio", "number 1e+39 is out of range"},
      {R"({"v3": [0, 1e39, 0]})", "v3", "expected a list of 3 numbers (within float range)"},
      {R"({"byte": 300})", "byte", "out of range"},
      {R"({"count": -1})", "count", "out of range"},
      {R"({"flag": 1})", "flag", "the number 1 where true or false belongs"},
      {R"({"ratio": "fast"})", "ratio", "a string where a number belongs"},
      {R"({"ratio": null})", "ratio", "null where a number belongs"},
      {R"({"text": 5})", "text", "the number 5 where a string belongs"},
      {R"({"v3": [1, 2]})", "v3", "expected a list of 3 numbers"},
      {R"({"rotation": [1, 2]})", "rotation", "expected a rotation"},
      {R"({"part": [1]})", "part", "expected an object"},
      {R"({"ints": {"a": 1}})", "ints", "expected a list"},
      {R"({"ints": [1, "two"]})", "ints[1]", "a string where a whole number belongs"},
      {R"({"node": {"ref": 99}})", "node", "no object with local id 99"},
      {R"({"node": {"ref": 7}})", "node", "reference to a 'serial_test::OtherNode' where a 'serial_test::Node'"},
      {R"({"nodes": [{"ref": 1}, {"ref": 7}]})", "nodes[1]", "where a 'serial_test::Node' is expected"},
      {R"({"node": {"id": 5}})", "node", "expected a reference"},
      {R"({"node": 3})", "node", "expected a reference"},
      {R"({"asset": "data/Missing.json"})", "asset", "asset 'data/Missing.json' could not be loaded"},
      {R"({"parts": [{}, {}, {"doorHealth": true}]})", "parts[2].doorHealth", "true where a whole number belongs"},
      {R"({"parts": [{"extra": 1}]})", "parts[0].extra", "unknown field"},
  };
  for (const BadCase& bad : cases) {
    SCOPED_TRACE(bad.json);
    Everything target;
    ContentContext where{"content/scenes/Start.json", "Root/Door", "Door"};
    try {
      JsonReader(nlohmann::json::parse(bad.json), where, &tree).read(target);
      // Reached only when the read did not throw; it records a failure without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const ContentError& error) {
      std::string text = error.what();
      // The closing quote after the field matters: an error that named just "nodes" would not
      // match the place expected for "nodes[1]".
      std::string place =
          std::string("content/scenes/Start.json: object 'Root/Door', component 'Door', field '") + bad.field + "': ";
      EXPECT_EQ(text.substr(0, place.size()), place) << text;
      EXPECT_NE(text.find(bad.message), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace serial_test

/*
 * Each test writes small JSON files into a folder of its own and loads them by content path
 * through one AssetStore. The store finds classes by the type names registered in SetUp, hands
 * problems to a callback that collects them in _errors, and returns an empty result instead of
 * throwing. Once loaded, an asset is shared: a repeated load and a reference from another file
 * both give the same object.
 */
#include "engine/serial/AssetStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/serial/SerialFixtures.h"

namespace serial_test {
namespace {

namespace fs = std::filesystem;

// Not registered and not related to TestAsset beyond the common base; it serves only as the wrong
// class to ask for.
class OtherAsset : public Asset {};

class AssetStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an interrupted run of the same test may have left before the folder is built
    // again.
    fs::remove_all(_root);
    fs::create_directories(_root / "data");
    _types.add<TestAsset>("TestAsset");
    _types.add<Node>("Test.Node");
  }
  void TearDown() override { fs::remove_all(_root); }

  void write(const std::string& path, const std::string& text) { std::ofstream(_root / path) << text; }
  std::string read(const std::string& path) {
    std::ifstream in(_root / path);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The test's name is part of the folder name, so tests running at the same time in separate
  // processes do not delete each other's files.
  fs::path _root = fs::temp_directory_path() /
                   ("digfall-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  TypeRegistry _types;
  std::vector<std::string> _errors;
  // Must stay the last member: members are built in declaration order, and the store takes _root
  // and _types, while its callback writes to _errors.
  AssetStore _store{_root, _types, [this](std::string_view e) { _errors.emplace_back(e); }};
};

TEST_F(AssetStoreTest, LoadsOnceAndResolvesAssetRefsIncludingCycles) {
  write("data/A.json", R"({"type": "TestAsset", "name": "First", "fields": {"value": 3, "next": "data/B.json"}})");
  write("data/B.json", R"({"type": "TestAsset", "fields": {"next": "data/A.json"}})");
  Ref<TestAsset> a = _store.load<TestAsset>("data/A.json");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->value, 3);
  EXPECT_EQ(a->name(), "First");
  EXPECT_EQ(a->contentPath(), "data/A.json");
  ASSERT_TRUE(a->next);
  // B.json gives no name, so the asset takes the file name without its extension.
  EXPECT_EQ(a->next->name(), "B");
  EXPECT_EQ(a->next->next.get(), a.get());

  // The change lives in memory only: a later load returns the same object with 99, while the file
  // still says 3.
  a->value = 99;
  EXPECT_EQ(_store.load("data/A.json"), a.get());
  EXPECT_EQ(_store.load<TestAsset>("data/B.json").get(), a->next.get());
  EXPECT_EQ(a->value, 99);
  EXPECT_NE(read("data/A.json").find("\"value\": 3"), std::string::npos);
  EXPECT_TRUE(_errors.empty());
}

TEST_F(AssetStoreTest, BrokenFilesAreLoggedAndLoadAsEmpty) {
  write("data/Bad.json", "{\"type\": ");
  write("data/Unknown.json", R"({"type": "Nope"})");
  write("data/NotAsset.json", R"({"type": "Test.Node"})");
  write("data/Field.json", R"({"type": "TestAsset", "fields": {"health": 1}})");
  write("data/Member.json", R"({"type": "TestAsset", "colour": 1})");
  write("data/Dangling.json", R"({"type": "TestAsset", "fields": {"next": "data/Missing.json"}})");
  struct Case {
    const char* path;
    const char* message;
  };
  // The text in Bad.json is 9 characters long, so it ends early at column 10. Test.Node is
  // registered but is no Asset, so it fails differently from an unknown type. The path
  // data/../../outside.json starts inside the folder but climbs out of it.
  const Case cases[] = {
      {"data/Missing.json", "data/Missing.json: cannot open the file"},
      {"data/Bad.json", "data/Bad.json: not valid JSON: the text ends early at line 1, column 10"},
      {"data/Unknown.json", "data/Unknown.json: field 'type': unknown type 'Nope'"},
      {"data/NotAsset.json", "'Test.Node' is not a data asset"},
      {"data/Field.json", "data/Field.json: object 'Field', component 'TestAsset', field 'health': unknown field"},
      {"data/Member.json", "field 'colour': unknown member"},
      {"data/Dangling.json", "field 'next': asset 'data/Missing.json' could not be loaded"},
      {"../outside.json", "refused content path '../outside.json'"},
      {"data/../../outside.json", "refused content path"},
      {"/etc/passwd", "refused content path"},
      {"", "refused content path"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.path);
    _errors.clear();
    EXPECT_EQ(_store.load(bad.path), nullptr);
    // One load may report several problems, so the newest is compared, and this check keeps back()
    // from being called on an empty list.
    ASSERT_FALSE(_errors.empty());
    EXPECT_NE(_errors.back().find(bad.message), std::string::npos) << _errors.back();
  }
}

TEST_F(AssetStoreTest, WrongClassLoadsAsEmpty) {
  write("data/A.json", R"({"type": "TestAsset"})");
  EXPECT_FALSE(_store.load<OtherAsset>("data/A.json"));
  ASSERT_EQ(_errors.size(), 1u);
  // The mismatch does not count against the path: asked for with the right class, the same file
  // loads.
  EXPECT_TRUE(_store.load<TestAsset>("data/A.json"));
}

}  // namespace
}  // namespace serial_test

#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    _path = std::filesystem::temp_directory_path() /
            ("digfall-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(_path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

  // Writes a file below the folder, creating its parent folders.
  std::filesystem::path write(const std::string& relative, std::string_view text) const {
    std::filesystem::path file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path _path;
};

}  // namespace test

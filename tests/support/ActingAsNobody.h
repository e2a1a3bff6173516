#pragma once

#include <sys/types.h>
#include <unistd.h>

namespace test {

// While alive, file access is checked as the user "nobody" when the tests run as root (whom file
// modes do not stop), so a test can meet an unreadable file; for anyone else it does nothing.
// Only the effective ids change, and they are restored at the end of the scope.
class ActingAsNobody {
 public:
  static constexpr uid_t kNobody = 65534;

  ActingAsNobody() : _root(::geteuid() == 0) {
    if (_root) _active = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
  }
  ~ActingAsNobody() {
    // The user first: only root may change the group back.
    if (_root && ::seteuid(0) == 0) {
      [[maybe_unused]] int restored = ::setegid(0);
    }
  }
  ActingAsNobody(const ActingAsNobody&) = delete;
  ActingAsNobody& operator=(const ActingAsNobody&) = delete;

  // False when root could not change users: the test cannot make a file unreadable.
  bool works() const { return !_root || _active; }

 private:
  bool _root;
  bool _active = false;
};

}  // namespace test

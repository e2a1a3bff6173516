#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: its name and its root objects in order. Owned by the SceneRuntime.
class Scene {
 public:
  Scene(int handle, std::string name) : _handle(handle), _name(std::move(name)) {}

  int handle() const { return _handle; }
  const std::string& name() const { return _name; }
  bool isLoaded() const { return _loaded; }
  // True when its content had errors (logged): the scene holds what could be built, maybe nothing.
  bool loadedWithErrors() const { return _loadedWithErrors; }
  // The first error line logged while it was built, for a player who sees no log; empty when
  // the log level hid it.
  const std::string& firstError() const { return _firstError; }
  const std::vector<GameObject*>& rootObjects() const { return _roots; }

 private:
  friend class SceneRuntime;
  friend class Transform;

  int _handle;
  std::string _name;
  bool _loaded = false;
  bool _loadedWithErrors = false;
  std::string _firstError;
  std::vector<GameObject*> _roots;
};

}  // namespace engine

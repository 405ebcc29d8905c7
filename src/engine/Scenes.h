#pragma once
// Scenes: named scenes made by registered builders, loaded singly or additively.
//
// A single load destroys every top-level object not kept across loads (see
// Object::DontDestroyOnLoad) and unloads the other scenes, then runs the scene's builder
// with the new scene active, so the objects it creates belong to it. Asynchronous loads and
// unloads complete at the start of a later frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "system/Delegate.h"

namespace Engine {

class SceneObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct Scene {
  int handle = 0;
  bool IsValid() const;
  bool isLoaded() const;
  std::string name() const;
  int rootCount() const;
  std::vector<SceneObject*> GetRootGameObjects() const;
  friend bool operator==(Scene, Scene) = default;
};

class SceneManager {
 public:
  using Builder = System::Action<Scene>;

  // Registers (or replaces) the builder of a scene name.
  static void RegisterScene(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Throws ArgumentException for a name without a builder.
  static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (and an error entry) for a name without a builder.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static Scene GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene GetSceneAt(int index);
  // The scene that holds the objects kept across loads.
  static Scene KeptScene();
  // The first active object carrying `tag` in the loaded scenes, then the kept one; none when
  // no active object carries it.
  static SceneObject* FindActiveWithTag(const std::string& tag);

  // Raised after a scene has been loaded (scene, mode) and after one has been unloaded.
  static void AddSceneLoaded(System::Action<Scene, LoadSceneMode> handler);
  static void RemoveSceneLoaded(const System::Action<Scene, LoadSceneMode>& handler);
  static void AddSceneUnloaded(System::Action<Scene> handler);

  // Frame loop: carries out the asynchronous requests made before this frame.
  static void ProcessPending();
};

namespace detail {
int ActiveSceneHandle();
void AddRoot(int handle, SceneObject* object);
void RemoveRoot(int handle, SceneObject* object);
}  // namespace detail

}  // namespace Engine

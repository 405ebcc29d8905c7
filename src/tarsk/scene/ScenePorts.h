#pragma once
// What the scene controller needs of other subsystems, as replaceable ports: the scene load,
// the login-notice check run before every switch, and the sound manager's release of unused
// sounds.
//
// The client's screens are scene templates shipped with the package and registered with the
// engine's scene manager at boot (SceneRegistry), none in a downloaded bundle; so the client
// keeps the default level loader, which loads the scene by name through the engine, and the
// asset facade's own scene load (Tarsk::Loader::LoadLevel, the bundle and built-in scene
// factories) serves a scene that lies in a bundle, which no shipped content has.

#include <memory>
#include <string>

#include "engine/Scenes.h"
#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"

namespace Tarsk {

// A scene load of the asset facade: done once, with an error flag; disposing it releases
// the scene's asset reference.
class ISceneLoadOperation {
 public:
  virtual ~ISceneLoadOperation() = default;
  virtual bool IsDone() const = 0;
  virtual bool IsError() const = 0;
  virtual void Dispose() {}
};

class ISceneLevelLoader {
 public:
  virtual ~ISceneLevelLoader() = default;
  // Never null: a scene that cannot be loaded gives a done operation with the error flag.
  virtual std::shared_ptr<ISceneLoadOperation> LoadLevel(const std::string& assetPath, Engine::LoadSceneMode mode) = 0;
};

// Answers true when it has itself started a push of a notice screen that takes over.
class ILoginNoticeCheck {
 public:
  virtual ~ILoginNoticeCheck() = default;
  virtual void CheckUpdate(SceneType currentScene, SceneType nextScene, System::Action<bool> onComplete) {
    onComplete.Call(false);
  }
};

class ISoundPort {
 public:
  virtual ~ISoundPort() = default;
  virtual void PlaySe(const std::string& soundKey) {}
  virtual void ReleaseUnusedAll() {}
};

class ScenePorts {
 public:
  // Defaults: the engine's scene manager by scene name, a check that never takes over, no
  // sound. Null puts the default back.
  static ISceneLevelLoader& LevelLoader();
  static void SetLevelLoader(std::shared_ptr<ISceneLevelLoader> loader);
  static ILoginNoticeCheck& LoginNotice();
  static void SetLoginNotice(std::shared_ptr<ILoginNoticeCheck> check);
  static ISoundPort& Sound();
  static void SetSound(std::shared_ptr<ISoundPort> sound);
  static bool IsLoginNoticeInstalled();
  static bool IsSoundInstalled();
};

}  // namespace Tarsk

#pragma once
// How the adventure player enters and leaves in each mode: whether the BGM stops, a wipe or a
// fade, and where the scene stack goes afterwards. The scene binds the four requests.

#include <any>
#include <memory>

#include "lumeva/adventure/AdventureDefine.h"
#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"

namespace Tarsk::Scenes::Adventure {

class AdventureStyle {
 public:
  using Done = System::Action<>;
  using Step = System::Action<Done>;
  virtual ~AdventureStyle() = default;

  static std::unique_ptr<AdventureStyle> Create(AdventureDefine::AdventureMode mode, Done onComplete);

  System::Action<Done> OnEndCommand;
  Done RequestPopScene;
  System::Action<Tarsk::SceneType, std::any> RequestPopToFirstSceneSingle;
  System::Action<Done> RequestUnloadScene;

  void Enter(Done onEnded) { DoEnter(std::move(onEnded)); }
  void Exit(Done onEnded) { DoExit(std::move(onEnded)); }
  void Dispose() {
    DoDispose();
    OnEndCommand = nullptr;
  }

 protected:
  virtual void DoDispose() {}
  virtual void DoEnter(Done onEnded) { onEnded.Call(); }
  virtual void DoExit(Done onEnded) { onEnded.Call(); }

  // Steps the modes are made of; each takes the next step.
  static void Run(std::vector<Step> steps, Done onEnded);
  Step EndCommand();
  Step PopScene();
  Step PopToFirstSceneSingle(Tarsk::SceneType type);
  Step UnloadScene();
  static Step StopBgm();
  static Step PlayWipe();
  static Step PrepareWipe();
  static Step FadeIn();
  static Step ReleaseAssets();
};

}  // namespace Tarsk::Scenes::Adventure

#pragma once
// The stage's screen behind the lanes: in a rehearsal live a still picture, otherwise the live's
// background set ("BundleObjects/Live/LiveBgSet/live_bgset_001", made under m_BgParent), whose
// background (AbstractLiveBg) plays the movie and colours the stage, under the movie-brightness
// darkening layer. It passes the live's clock, pause and resume to the background; outside the
// light live mode the stage monitor's animation pauses and resumes with the live as well.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LiveTimeController.h"
#include "lumeva/live/views/AbstractLiveBg.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva::Scenes::Live {

class LiveScreenControl : public Fenlow::FenlowBehaviour {
 public:
  // What the screen takes of the live and of the player's options.
  struct Params {
    Tarsk::LIVE_TYPE liveType = Tarsk::LIVE_TYPE::FREE;
    // The live played (its row names the background movie, its song the band) and its level.
    std::shared_ptr<const Tarsk::LiveData> liveData;
    Tarsk::LIVE_LEVEL liveLevel{};
    // The live row's rehearsal picture (a plain file name).
    std::string rehearsalImagePath;
    bool useStarAssist = false;
    // The options: movie brightness in percent, the light live mode.
    std::uint32_t movieBrightness = 80;
    bool lightMode = false;
    // The music's start position in milliseconds (the movie's seek position).
    std::int64_t musicStartMilliseconds = 0;
  };
  static constexpr const char* kRehearsalImageFormat = "BundleObjects/Bg/{0}";
  static constexpr const char* kBgSetFormat = "BundleObjects/Live/LiveBgSet/{0}.prefab";
  static constexpr const char* kBgSetName = "live_bgset_001";

  void Init(const ILiveTime* liveTime, Params params);
  void Load(System::Action<> onComplete);
  void Setup();
  void LiveStart();
  void UpdateTime(float elapsedTime);
  void Pause();
  void Resume();
  float GetMovieTime() const;
  void Release();

  bool IsRehearsal() const { return m_Params.liveType == Tarsk::LIVE_TYPE::REHEARSAL; }
  bool HasBackground() const { return static_cast<bool>(liveBg); }
  // The darkening layer's alpha for a brightness option in percent.
  static float BrightnessAlpha(std::uint32_t brightness);
  // The background of the loaded set, or none (a rehearsal, a set that could not be loaded).
  AbstractLiveBg* Background() const { return liveBg.Get(); }
  Engine::SceneObject* BackgroundSet() const { return m_BgSet.Get(); }
  const std::string& RequestedRehearsalImage() const { return m_RequestedImage; }
  void SetForTesting(Engine::Transform* bgParent, Engine::Image* brightness, Engine::Image* rehearsal,
                     std::vector<Engine::SceneObject*> rehearsalObjects, Engine::SceneObject* starAssist,
                     Tarsk::AnimatorPlayerLite* monitor);

 protected:
  void OnDestroy() override;

 private:
  // Lets go of the background and destroys its set.
  void ReleaseBackground();

  Engine::Ref<Tarsk::AnimatorPlayerLite> m_MonitorAnimPlayer;
  std::vector<Engine::Ref<Engine::SceneObject>> m_RehearsalObjects;
  Engine::Ref<Engine::Image> m_RehearsalBackGround;
  Engine::Ref<Engine::Image> m_BrightnessSprite;
  Engine::Ref<Engine::Transform> m_BgParent;
  Engine::Ref<Engine::SceneObject> m_StarAssistObj;

  const ILiveTime* m_LiveTime = nullptr;
  Params m_Params;
  Engine::Ref<AbstractLiveBg> liveBg;
  Engine::Ref<Engine::SceneObject> m_BgSet;
  std::string m_RequestedImage;
  Tarsk::SpriteLoadHandle m_ImageLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveScreenControl);
};

}  // namespace Lumeva::Scenes::Live

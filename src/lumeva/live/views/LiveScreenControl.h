#pragma once
// The stage's screen behind the lanes: in a rehearsal live a still picture, otherwise the live's
// background movie (BgMoviePlayer) under the movie-brightness darkening layer. It follows the
// live's clock, pause and resume; outside the light live mode the stage monitor's animation
// pauses and resumes with the live as well.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LiveTimeController.h"
#include "lumeva/live/views/BgMoviePlayer.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva::Scenes::Live {

class LiveScreenControl : public Fenlow::FenlowBehaviour {
 public:
  // What the screen takes of the live and of the player's options.
  struct Params {
    Tarsk::LIVE_TYPE liveType = Tarsk::LIVE_TYPE::FREE;
    // The live row's background movie and rehearsal picture (a plain file name).
    std::uint32_t bgMovieId = 0;
    std::string rehearsalImagePath;
    bool useStarAssist = false;
    // The options: movie brightness in percent, the light live mode, the live movie switch.
    std::uint32_t movieBrightness = 80;
    bool lightMode = false;
    bool playLiveMovie = true;
    // Live time at which the song starts (the movie counts from there) and the music's start
    // position in milliseconds (the movie's seek position).
    float songStartTime = 0.0f;
    std::int64_t musicStartMilliseconds = 0;
  };
  static constexpr const char* kRehearsalImageFormat = "BundleObjects/Bg/{0}";

  void Init(const ILiveTime* liveTime, Params params);
  void Load(System::Action<> onComplete);
  void Setup() {}
  void LiveStart();
  void UpdateTime(float elapsedTime);
  void Pause();
  void Resume();
  float GetMovieTime() const;
  void Release();

  bool IsRehearsal() const { return m_Params.liveType == Tarsk::LIVE_TYPE::REHEARSAL; }
  bool HasBackground() const { return !IsRehearsal() && m_BgMovie; }
  // The darkening layer's alpha for a brightness option in percent.
  static float BrightnessAlpha(std::uint32_t brightness);
  BgMoviePlayer* Background() const { return m_BgMovie.Get(); }
  const std::string& RequestedRehearsalImage() const { return m_RequestedImage; }
  void SetForTesting(BgMoviePlayer* movie, Engine::Image* brightness, Engine::Image* rehearsal,
                     std::vector<Engine::SceneObject*> rehearsalObjects, Engine::SceneObject* starAssist,
                     Tarsk::AnimatorPlayerLite* monitor);

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_MonitorAnimPlayer;
  std::vector<Engine::Ref<Engine::SceneObject>> m_RehearsalObjects;
  Engine::Ref<Engine::Image> m_RehearsalBackGround;
  Engine::Ref<Engine::Image> m_BrightnessSprite;
  Engine::Ref<Engine::SceneObject> m_StarAssistObj;
  Engine::Ref<BgMoviePlayer> m_BgMovie;

  const ILiveTime* m_LiveTime = nullptr;
  Params m_Params;
  bool m_LiveStarted = false;
  bool m_MovieStarted = false;
  std::string m_RequestedImage;
  Tarsk::SpriteLoadHandle m_ImageLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveScreenControl);
};

}  // namespace Lumeva::Scenes::Live

#pragma once
// LiveLoadingScene: the full-screen card between the pre-live screens and the start of a
// live. It shows the song's title and text, the group logo and the jacket over background
// layers coloured by the song's group category, plays the live preparation sound and holds
// the live back until the minimum display time has passed or the player taps skip.
//
// One instance at most, in its own micro scene, reached through the static operations. Each
// works without an instance (it does nothing or completes at once), so a live can start
// without the card. Load ends exactly once: when the card is filled (both pictures handed
// over), when the scene could not be loaded, or when the card is released first; the input
// lock it takes is released once on every path.
//
// The card's staging is a timeline (m_TimeLineData): once the card has come in it waits on a
// looping stretch until the player taps the card, and its scene-end clip then lets the card go
// on to the live as the skip button does. A departure from a card with its skip button alone:
// a tap anywhere on the card skips it too. The timeline plays from its start whenever the card
// is shown.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/loading/LiveLoadingSceneMusicDetail.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/decor/TimelineClips.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Tarsk {
class LiveData;
}

namespace Lumeva {

class LiveLoadingScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  // Colours of the four background layers for one group category.
  struct LoadingEffectBg {
    Tarsk::BAND_CATEGORY category = Tarsk::BAND_CATEGORY::NONE;
    Engine::Color bg1, bg2, bg3, bg4;
  };
  static constexpr float kDefaultWaitTime = 4.5f;
  static constexpr const char* kPrepareSe = "LiveScene_Se_Begin";
  static constexpr const char* kLogoPath = "BundleObjects/UnitLogo/unit_{0}";
  static constexpr const char* kJacketPath = "BundleObjects/Music/Jacket/{0}";

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LiveLoadingScene; }
  static LiveLoadingScene* Instance() { return ms_Instance.Get(); }

  // Fills the card for the live (loading its micro scene first when there is no card).
  // `liveLevel` is not shown.
  static void Load(Tarsk::LIVE_TYPE liveType, std::shared_ptr<const Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel,
                   Action onComplete);
  static void Open();
  // Starts the preparation sound and completes at once.
  static void PlayPrepare(Action onComplete);
  // Completes, checking once a frame, when the preparation sound has ended and the display
  // time has passed (or the player skipped).
  static void Wait(Action onComplete);
  static void Close();
  // Destroys the card and unloads its micro scene.
  static void Release();

  void Setup(Tarsk::LIVE_TYPE liveType, std::shared_ptr<const Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel,
             Action onCompleted) {
    SetUiAndMovie(liveType, std::move(liveData), liveLevel, std::move(onCompleted));
  }
  void Skip();

  bool IsMovieEnd() const { return m_IsMovieEnd; }
  bool IsPlayingPrepareSe() const { return m_IsPlayingPrepareSe; }
  float WaitTime() const { return m_WaitTime; }
  // The logo's group id for a music's group (a solo or other group shows its category's group).
  static std::uint32_t LogoGroupId(std::uint32_t masterGroupId);
  const std::vector<LoadingEffectBg>& BgColorSet() const { return m_BgColorSet; }
  Engine::Image* BgLayer(int index) const;
  Engine::Image* LogoImage() const { return m_LogoImage.Get(); }
  Engine::Image* JacketImage() const { return m_JacketImage.Get(); }
  Engine::Image* RehearsalBackGround() const { return m_RehearsalBackGround.Get(); }
  Tarsk::TextMeshUI* Title() const { return m_Title.Get(); }
  Scenes::LiveLoading::DataNode::LiveLoadingSceneMusicDetail* MusicDetail() const { return m_MusicDetail.Get(); }
  Tarsk::ButtonEvent* SkipButton() const { return m_SkipButton.Get(); }
  Tarsk::TimeLineData* TimeLine() const { return m_TimeLineData.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SetUiAndMovie(Tarsk::LIVE_TYPE liveType, std::shared_ptr<const Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel,
                     Action onCompleted);
  void FinishSetup();

  static inline Engine::Ref<LiveLoadingScene> ms_Instance;

  Engine::Ref<Tarsk::ButtonEvent> m_SkipButton;
  Engine::Ref<Engine::Image> m_LogoImage;
  Engine::Ref<Engine::Image> m_JacketImage;
  Engine::Ref<Tarsk::TextMeshUI> m_Title;
  // The song's detail text: the card hands the song's row to its data node.
  Engine::Ref<Scenes::LiveLoading::DataNode::LiveLoadingSceneMusicDetail> m_MusicDetail;
  Engine::Ref<Engine::ParticleSystem> m_RootParticle;
  std::vector<LoadingEffectBg> m_BgColorSet;
  Engine::Ref<Engine::Image> m_BgParticle1, m_BgParticle2, m_BgParticle3, m_BgParticle4;
  float m_WaitTime = kDefaultWaitTime;
  std::vector<Engine::Ref<Engine::SceneObject>> m_RehearsalObjects;
  std::vector<Engine::Ref<Engine::SceneObject>> m_LiveObjects;
  Engine::Ref<Engine::Image> m_RehearsalBackGround;
  Engine::Ref<Tarsk::TimeLineData> m_TimeLineData;
  bool m_IsPlayingPrepareSe = false;
  bool m_IsMovieEnd = false;
  bool m_Discarded = false;  // a second card that gave way to the instance

  // The pending fill: its completion and the two picture loads it waits for.
  Action m_SetupCompleted;
  int m_PendingPictures = 0;
  int m_FillGeneration = 0;
  Tarsk::SpriteLoadHandle m_LogoLoad, m_JacketLoad, m_RehearsalLoad;
  Fenlow::CoroutineShell m_WaitTimer;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveLoadingScene);
};

}  // namespace Lumeva

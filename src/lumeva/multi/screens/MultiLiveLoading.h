#pragma once
// MultiLiveLoading: the loading card between the matching and a multiplayer live. It shows the
// song's jacket, title, text with the artist, full-combo count and the attribute icon, plays
// the live's begin sound and holds the screen for a fixed time; the live may start once both
// are over. One card at most, in its own micro scene (MultiLiveLoadingScene), reached through
// the static operations, each of which completes at once without a card.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Tarsk {
class LiveData;
}

namespace Lumeva {

// The root of the card's micro scene.
class MultiLiveLoadingScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MultiLiveLoadingScene; }
  LUMEVA_COMPONENT_DECLARE(MultiLiveLoadingScene);
};

// The attribute icon shown for one card type.
struct MusicIconSet {
  Tarsk::CARD_TYPE cardType = Tarsk::CARD_TYPE::NONE;
  Engine::Ref<Engine::Image> icon;
  LUMEVA_STRUCT_FIELDS(MusicIconSet, cardType, icon);
};

class MultiLiveLoading : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  static constexpr float kDefaultWaitTime = 4.5f;
  static constexpr const char* kPrepareSe = "LiveScene_Se_Begin";
  static constexpr const char* kJacketPath = "BundleObjects/Music/Jacket/{0}";

  static MultiLiveLoading* Instance() { return ms_Instance.Get(); }
  // Fills the card for the live, loading its micro scene first when there is none; the card
  // stays hidden. `onComplete` once, right after the fill has started (the jacket may follow).
  static void Load(std::shared_ptr<const Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel, Action onComplete);
  static void Open();
  // Hides and destroys the card, which unloads its micro scene.
  static void Close();
  // Starts the begin sound and the hold time and completes at once.
  static void PlayPrepare(Action onComplete);
  // Completes, checking once a frame, when the begin sound has ended and the hold time is over.
  static void Wait(Action onComplete);

  // Texts, icon and jacket of the live at `level`; `onCompleted` is not called.
  void Setup(std::shared_ptr<const Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL level, Action onCompleted);

  float WaitTime() const { return m_WaitTime; }
  bool IsPlayingPrepareSe() const { return m_IsPlayingPrepareSe; }
  bool IsMovieEnd() const { return m_IsMovieEnd; }
  Tarsk::TextMeshUI* MusicTitle() const { return musicTitleTextMeshUI.Get(); }
  Tarsk::TextMeshUI* MusicInfo() const { return musicInfoTextMeshUI.Get(); }
  Tarsk::TextMeshUI* Combo() const { return comboTextMeshUI.Get(); }
  Engine::Image* Jacket() const { return jacketImage.Get(); }
  const std::vector<MusicIconSet>& Icons() const { return icons; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<MultiLiveLoading> ms_Instance;

  Engine::Ref<Tarsk::TextMeshUI> musicTitleTextMeshUI, musicInfoTextMeshUI, comboTextMeshUI;
  Engine::Ref<Engine::Image> jacketImage;
  float m_WaitTime = kDefaultWaitTime;
  std::vector<MusicIconSet> icons;
  bool m_IsPlayingPrepareSe = false;
  bool m_IsMovieEnd = false;
  bool m_Discarded = false;  // a second card that gave way to the first
  int m_PrepareGeneration = 0;
  Tarsk::SpriteLoadHandle m_JacketLoad;
  Fenlow::CoroutineShell m_WaitTimer;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiLiveLoading);
};

}  // namespace Lumeva

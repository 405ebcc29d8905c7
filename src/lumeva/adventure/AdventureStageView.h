#pragma once
// AdventureStageView: the story stage of the adventure scene. It shows the background and
// still pictures ("BundleObjects/Bg/<id>" and "BundleObjects/Adventure/Still/<id>"; ids from a
// script are taken only as plain file names), colour fades and the dark transition on a
// full-screen veil, the talk window with its name plate and next-page mark, the title and
// location captions, and the menu (auto, skip with its confirmation). A tap on the stage
// advances the talk; in auto play it advances by itself after the settings' text time.
//
// Story movies play full screen through the movie player, the menu hidden; the back key asks
// whether to skip the movie. Characters, telops, flashes, filters and shakes are not drawn by
// this stage: each
// such operation writes a log line naming what was skipped and completes at once, so the
// story goes on.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/adventure/AdventureSettings.h"
#include "lumeva/adventure/AdventureStage.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

class AdventureStageView : public Fenlow::FenlowBehaviour {
 public:
  using Done = System::Action<>;
  static constexpr const char* SKIP_DIALOG_ID = "Adventure_Skip";
  static constexpr const char* MOVIE_SKIP_DIALOG_ID = "Adventure_Movie_Skip";

  // The stage as the UI manager drives it; it lives as long as this view.
  std::shared_ptr<Tarsk::Scenes::Adventure::IAdventureStage> Stage();
  void SetSettings(std::shared_ptr<const Tarsk::AdventureSettings> settings) { m_Settings = std::move(settings); }
  // Auto play on or off (the menu's auto button).
  void SetAuto(bool isAuto);
  bool IsAuto() const { return m_IsAuto; }
  // Advances the talk on screen: a tap on the stage.
  void OnTap();

  Tarsk::TextMeshUI* NameText() const { return m_NameText.Get(); }
  Tarsk::TextMeshUI* MessageText() const { return m_MessageText.Get(); }
  Tarsk::ButtonEvent* TapArea() const { return m_TapArea.Get(); }
  Tarsk::ButtonEvent* SkipButton() const { return m_SkipButton.Get(); }
  Tarsk::ButtonEvent* AutoButton() const { return m_AutoButton.Get(); }
  Engine::Image* Background() const { return m_Background.Get(); }
  bool IsTalking() const { return static_cast<bool>(m_TalkDone); }
  bool IsPlayingMovie() const { return static_cast<bool>(m_MovieDone); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  class StageFace;
  friend class StageFace;

  void LoadPicture(bool still, const std::string& id, Done onComplete);
  void ShowPicture(bool still, const std::string& id, Done onComplete);
  void ShowTalk(const Tarsk::Scenes::Adventure::TalkArgs& args, Done onTalkEnd, Done onComplete);
  void FinishTalk();
  void SetVeil(Engine::Color color);
  void ShowCaption(const std::string& text, Done onComplete);
  void PlayMovie(std::uint32_t movieId, Done onComplete);
  void EndMovie();
  float Scaled(float seconds) const;

  Engine::Ref<Engine::Image> m_Background;
  Engine::Ref<Engine::Image> m_Still;
  Engine::Ref<Engine::Image> m_Veil;
  Engine::Ref<Engine::SceneObject> m_Letterbox;
  Engine::Ref<Engine::SceneObject> m_TextWindow;
  Engine::Ref<Engine::SceneObject> m_NamePlate;
  Engine::Ref<Tarsk::TextMeshUI> m_NameText;
  Engine::Ref<Tarsk::TextMeshUI> m_MessageText;
  Engine::Ref<Engine::SceneObject> m_NextMark;
  Engine::Ref<Engine::SceneObject> m_Caption;
  Engine::Ref<Tarsk::TextMeshUI> m_CaptionText;
  Engine::Ref<Engine::SceneObject> m_Menu;
  Engine::Ref<Tarsk::ButtonEvent> m_TapArea;
  Engine::Ref<Tarsk::ButtonEvent> m_SkipButton;
  Engine::Ref<Tarsk::ButtonEvent> m_AutoButton;
  Engine::Ref<Engine::SceneObject> m_AutoOn;
  Engine::Ref<Engine::RawImage> m_MovieImage;
  Engine::Ref<Tarsk::MoviePlayer> m_MoviePlayer;
  Done m_MovieDone;

  std::shared_ptr<StageFace> m_Stage;
  std::shared_ptr<const Tarsk::AdventureSettings> m_Settings;
  // Sprites kept after their load, by asset path.
  std::map<std::string, Engine::Ref<Engine::Sprite>> m_Sprites;
  std::vector<Tarsk::SpriteLoadHandle> m_Loads;
  Done m_TalkEnd;
  Done m_TalkDone;
  System::Action<> m_OnSkip;
  bool m_IsAuto = false;
  bool m_MenuActive = false;
  float m_TimeScale = 1.0f;
  std::uint64_t m_TalkSerial = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureStageView);
};

}  // namespace Lumeva

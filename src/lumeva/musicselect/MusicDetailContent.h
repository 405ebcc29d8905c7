/*
 * Declares a panel that keeps no copy of what it shows: setters write straight into the widgets
 * and the text and label getters read the widgets back, so a getter reflects the last setter call.
 * The state of its own is the jacket load and the live id it belongs to. The button actions are
 * handed in from outside and pass directly to the buttons.
 */
#pragma once
// MusicDetailContent: the panel of the focused song on the music select screen: name, artist,
// jacket, the player's records, the full-combo and all-perfect labels of the selected level,
// the clear rate of all players at that level, the event standing, and the ranking, goal,
// detail and event-top buttons whose actions the screen binds.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

// No setter keeps its data argument: values are turned into text or flags during the call, and the
// jacket callback takes a copy of the live id. The caller may let the data go afterwards.
class MusicDetailContent : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(const Tarsk::LiveData& data);
  void SetLabel(const Tarsk::LiveData& data, Tarsk::LIVE_LEVEL level);
  // The data may be null, which shows the no-rate text; the title and the image still follow the
  // level.
  void SetClearRate(Tarsk::LIVE_LEVEL level, const AllUserClearItemData* data);
  // Null hides the event part, the event-top button included.
  void SetEvent(const Tarsk::EventData* data);

  // An action for a button that is not set is dropped without notice, as Bind does nothing then.
  void OnRanking(System::Action<> a) { Bind(m_RankingButton, std::move(a)); }
  void OnTarget(System::Action<> a) { Bind(m_TargetButton, std::move(a)); }
  void OnDetail(System::Action<> a) { Bind(m_DetailButton, std::move(a)); }
  void OnEventTop(System::Action<> a) { Bind(m_EventTopButton, std::move(a)); }

  // These pointers are borrowed and null when the button is not set, so test them before use.
  Tarsk::ButtonEvent* RankingButton() const { return m_RankingButton.Get(); }
  Tarsk::ButtonEvent* TargetButton() const { return m_TargetButton.Get(); }
  Tarsk::ButtonEvent* DetailButton() const { return m_DetailButton.Get(); }
  Tarsk::ButtonEvent* EventTopButton() const { return m_EventTopButton.Get(); }
  // A missing label reads as an empty string, the same as a label with no text.
  std::string Text(const Engine::Ref<Tarsk::TextMeshUI>& label) const { return label ? label->GetText() : std::string(); }
  std::string LiveName() const { return Text(m_LiveName); }
  std::string HighScore() const { return Text(m_HighScore); }
  std::string ClearRate() const { return Text(m_ClearRate); }
  std::string ClearRateTitle() const { return Text(m_ClearRateTitle); }
  // Reads the label's own active flag, so it tells what SetLabel chose.
  bool IsFullComboShown() const { return m_FullComboLabel && m_FullComboLabel->activeSelf(); }
  bool IsAllPerfectShown() const { return m_AllPerfectLabel && m_AllPerfectLabel->activeSelf(); }

 protected:
  void OnDestroy() override;

 private:
  static void Bind(const Engine::Ref<Tarsk::ButtonEvent>& button, System::Action<> a) {
    if (button) button->SetOnClick(std::move(a));
  }

  Engine::Ref<Engine::Image> m_Icon;
  Engine::Ref<Tarsk::TextMeshUI> m_LiveName;
  Engine::Ref<Tarsk::TextMeshUI> m_ArtistName;
  Engine::Ref<Engine::Image> m_Jacket;
  Engine::Ref<Tarsk::TextMeshUI> m_ClearRate;
  Engine::Ref<Tarsk::TextMeshUI> m_HighScore;
  Engine::Ref<Engine::SceneObject> m_AllPerfectLabel;
  Engine::Ref<Tarsk::TextMeshUI> m_MaxCombo;
  Engine::Ref<Engine::SceneObject> m_FullComboLabel;
  Engine::Ref<Tarsk::TextMeshUI> m_ClearCount;
  Engine::Ref<Tarsk::ButtonEvent> m_RankingButton;
  Engine::Ref<Tarsk::ButtonEvent> m_TargetButton;
  Engine::Ref<Tarsk::ButtonEvent> m_DetailButton;
  Engine::Ref<Engine::Image> m_ClearRateImage;
  // Ordered by level from the lowest: entry 0 belongs to the level valued 1.
  std::vector<Engine::Ref<Engine::Sprite>> m_ClearRateImageList;
  Engine::Ref<Tarsk::TextMeshUI> m_ClearRateTitle;
  Engine::Ref<Engine::SceneObject> m_EventPtRankingObj;
  Engine::Ref<Tarsk::TextMeshUI> m_EventPtRankingText;
  Engine::Ref<Engine::SceneObject> m_EventScoreRankingObj;
  Engine::Ref<Tarsk::TextMeshUI> m_EventScoreRankingText;
  Engine::Ref<Tarsk::ButtonEvent> m_EventTopButton;
  // Holds the load in progress; replaced when the song changes and disposed in OnDestroy.
  Tarsk::SpriteLoadHandle m_JacketLoad;
  // Starts at 0, so the first live with another id loads its jacket.
  std::uint32_t m_ShownLiveId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicDetailContent);
};

}  // namespace Lumeva

#pragma once
// The top screen of a star event: the star level before and now, the event points, the term,
// the point ranking, the next star-level and point rewards, the row of target songs (their
// jackets) with the selected one's detail (jacket, sliding names, attribute icon, levels and the
// one change button), the star lights of cleared targets, the live and star-assist buttons, the
// share button and the common event buttons. The full-screen blurred jacket of the shown song is
// left out; the levels' difficulty numbers are text on their buttons, not digit sprites.
// The scene and its view share what a view controller would do: the scene runs the target
// change, the star assist and the share (the target change and the share's mission report let
// the loading indicator show while they are sent), and the view plays the shown target's
// preview.

#include <any>
#include <functional>
#include <optional>
#include <cstdint>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/tween/TweenTransforms.h"
#include "lumeva/event/EventTopViews.h"
#include "lumeva/event/StarEventBonuses.h"
#include "lumeva/musicselect/MusicSelectPlayBgmEventQueue.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/events/StarEventTables.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

// One target song (a content slot of the target row): its jacket, name, target score, cleared
// mark and the label that the player's best score already reaches the target; a tap selects it. The selected slot stands at
// selectingSize, the others at unselectingSize.
class StarEventMusicTarget : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const Tarsk::EventData::StarMission& mission, bool isSelected, System::Action<> onSelect);
  void SetSelect(bool select);
  // Not cleared and the best score over all levels above the target score.
  static bool IsSkippable(const Tarsk::EventData::StarMission& mission);
  std::uint32_t TargetLiveId() const { return m_LiveId; }
  bool ShowsSkipLabel() const { return m_SkipLabel && m_SkipLabel->activeSelf(); }
  Tarsk::ButtonEvent* SelectButton() const { return m_SelectButton.Get(); }
  Engine::Image* JacketImage() const { return m_JacketImage.Get(); }
  std::string NameText() const;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_SelectButton;
  Engine::Ref<Engine::Image> m_JacketImage;
  Engine::Ref<Tarsk::TextMeshUI> m_NameText;
  Engine::Ref<Tarsk::TextMeshUI> m_ScoreText;
  Engine::Ref<Engine::SceneObject> m_ClearMark;
  Engine::Ref<Engine::SceneObject> m_SelectedFrame;
  Engine::Ref<Engine::SceneObject> m_SkipLabel;
  Engine::Vector3 selectingSize{1, 1, 1};
  Engine::Vector3 unselectingSize{0.9f, 0.9f, 1};
  std::uint32_t m_LiveId = 0;
  std::string m_JacketName;
  Tarsk::SpriteLoadHandle m_JacketLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(StarEventMusicTarget);
};

// The view also is the selected target's detail panel (levels, marks, names, change button);
// the selected target is kept as its position in the row, shared by every view.
class StarEventTopView : public Fenlow::FenlowBehaviour {
 public:
  // One level of the selector, NORMAL to MASTER: its button, the frame of the selected level,
  // the live's difficulty number at that level (shown while the live has the level), the marker
  // shown instead when it lacks it, and the mark that the level is cleared.
  struct LevelButton {
    Engine::Ref<Tarsk::ButtonEvent> button;
    Engine::Ref<Engine::SceneObject> selected;
    Engine::Ref<Tarsk::TextMeshUI> number;
    Engine::Ref<Engine::SceneObject> none;
    Engine::Ref<Engine::SceneObject> clear;
    LUMEVA_STRUCT_FIELDS(LevelButton, button, selected, number, none, clear);
  };
  // The attribute icon of a card type.
  struct IconSet {
    Tarsk::CARD_TYPE type = Tarsk::CARD_TYPE::NONE;
    Engine::Ref<Engine::Sprite> image;
    LUMEVA_STRUCT_FIELDS(IconSet, type, image);
  };
  // Names wider than their masks start sliding after this wait.
  static constexpr float kNameScrollWaitSeconds = 2.0f;
  // The group whose logo a song shows: the music's group, or for a song of the groups named
  // "その他" or "ソロ" the group of the live's band category.
  static std::uint32_t LogoGroupId(std::uint32_t musicGroupId, Tarsk::BAND_CATEGORY liveCategory);

  // Fills the screen. The target shown is the one at the position last shown (kept while the
  // process lives, so a changed song at that position stays shown), else one of the uncleared
  // targets at random, else the first. Its level starts at the default level of its live (the
  // highest one not above the level last chosen for normal play).
  void Initialize(const std::shared_ptr<Tarsk::EventData>& eventData);
  // Shows a target at the level chosen (EXPERT when its live lacks that level).
  void Select(int index);
  // The index of the target Initialize shows; `draw` picks one index of the uncleared ones.
  static int ChooseTarget(const std::vector<Tarsk::EventData::StarMission>& missions, const std::optional<std::uint32_t>& lastPosition,
                          const std::function<int(const std::vector<int>&)>& draw);
  static const std::optional<std::uint32_t>& SelectingPosition() { return ms_SelectingPosition; }
  // Forgets the target shown last (on a reset of the application).
  static void ForgetSelection() { ms_SelectingPosition.reset(); }
  // Picks a level of the shown target's live; a level the live lacks gives EXPERT.
  void SelectLevel(Tarsk::LIVE_LEVEL level);
  const std::vector<LevelButton>& LevelButtons() const { return m_LevelButtons; }
  // The term text: the closing time in session, the tally note while tallying, else closed.
  static std::string TermText(const Tarsk::EventData& eventData);
  // The points left to the next point reward: to its amount, past it to the next repeat.
  static std::int64_t PointsLeft(const Tarsk::EventPointMst& next, std::int64_t pointScore);
  // The star-level reward row the player reaches next (the highest when all are reached).
  static const Tarsk::StarEventLevelRewardSettingMst* NextStarLevelRow(const Tarsk::EventData& eventData);
  // The banner strip shows only when some banner names a gacha whose lottery has an image row.
  static bool HasBannerWithImage(const Tarsk::EventData& eventData);
  // The star-assist tickets held: every available item of the live-ticket effect.
  static std::int64_t AssistTickets();

  int SelectedIndex() const { return m_Selected; }
  const std::vector<Engine::Ref<StarEventMusicTarget>>& Targets() const { return m_Targets; }
  Tarsk::TextMeshUI* CurrentLevelText() const { return m_CurrentLv.Get(); }
  Tarsk::TextMeshUI* Term() const { return m_TermText.Get(); }
  Tarsk::ButtonEvent* LiveButton() const { return m_LiveButton.Get(); }
  int LitStars() const;
  StarEventBonusContent* BonusContent() const { return m_BonusContent.Get(); }
  EventGachaBannerScroll* GachaBanner() const { return m_EventGachaBanner.Get(); }
  Tarsk::ButtonEvent* AssistButton() const { return m_StarAssistButton.Get(); }
  EventTopButtons* Buttons() const { return m_EventTopButtons.Get(); }
  EventBonusDetailDialog* BonusDialog() const { return m_BonusDetailDialog.Get(); }
  // The target selected and the level a live of it starts at.
  const Tarsk::EventData::StarMission* SelectingMission() const;
  Tarsk::LIVE_LEVEL SelectingLevel() const { return m_Level; }
  System::Action<std::uint32_t> OnChangeMusic;
  // The share button: its balloon goes, then the share runs.
  System::Action<> OnShare;
  Tarsk::ButtonEvent* ShareButton() const { return m_ShareButton.Get(); }
  bool ShowsShareBalloon() const { return m_ShareBalloon && m_ShareBalloon->activeSelf(); }
  // The share missions not yet achieved.
  static std::vector<std::uint32_t> OpenShareMissionIds();
  // A star live with a star assist: the target's live id and the level.
  System::Action<std::uint32_t, Tarsk::LIVE_LEVEL> OnUseStarAssist;
  // The guest selection's input of a star live.
  static std::any StarLiveInput(const Tarsk::EventData& eventData, std::uint32_t liveId, Tarsk::LIVE_LEVEL level, bool useStarAssist);

  // The preview of the target shown: another song stops the one playing and queues its own;
  // while one prepares, only the latest request waits.
  void SelectMusic(const Tarsk::LiveData& live);
  void PlayBgm(const Tarsk::LiveData& live);
  static void StopBgm();
  std::uint32_t SelectingLiveId() const { return m_SelectingLiveId; }
  const Tarsk::SoundManager::PlaybackHandle& PreviewHandle() const { return *m_PlaybackHandle; }
  const MusicSelectPlayBgmEventQueue& PreviewQueue() const { return m_PlayBgmEventQueue; }
  std::string ClearCountText() const;
  bool ShowsFirstFree() const { return m_FirstFree && m_FirstFree->activeSelf(); }
  bool ShowsSkipContent() const { return m_SkipContent && m_SkipContent->activeSelf(); }
  bool ShowsScoreClearStamp() const { return m_ScoreClearStamp && m_ScoreClearStamp->activeSelf(); }
  bool ShowsFullCombo() const { return m_FullCombo && m_FullCombo->activeSelf(); }
  bool ShowsAllPerfect() const { return m_AllPerfect && m_AllPerfect->activeSelf(); }
  std::string ArtistText() const;
  // The detail: its jacket, the live's attribute icon, the one change button of the target
  // shown (an uncleared one; greyed and inert out of session), the animator that plays
  // "SelectedMusicDetail_In" when another song is shown, and the music id shown.
  Engine::Image* DetailJacket() const { return m_DetailJacket.Get(); }
  Engine::Image* AttributeIcon() const { return m_AttributeIcon.Get(); }
  Tarsk::ButtonEvent* ChangeMusicButton() const { return m_ChangeMusicButton.Get(); }
  Engine::Animator* DetailAnimator() const { return m_SelectedMusicDetailAnimator.Get(); }
  std::uint32_t DrawingMusicId() const { return m_DrawingMusicId; }
  Engine::RectTransform* MusicNameMask() const { return m_MusicNameMask.Get(); }
  Fenlow::TweenAnchoredPosition* MusicNameTween() const { return m_MusicNameTween.Get(); }
  Fenlow::TweenAnchoredPosition* ArtistNameTween() const { return m_ArtistNameTween.Get(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<EventTopBackground> m_Background;
  Engine::Ref<Engine::Image> m_Logo;
  Engine::Ref<Tarsk::TextMeshUI> m_BeforeLv, m_CurrentLv, m_CurrentPt, m_TermText, m_RankingText, m_StarPtPoint, m_SelectedName,
      m_SelectedScore, m_AssistAmount;
  Engine::Ref<Engine::SceneObject> m_StarLvBefore, m_AggregateMedal, m_StarLvRewardGotAll, m_StarPtRewardGotAll;
  Engine::Ref<Tarsk::TextMeshUI> m_ScoreClearAmount;
  Engine::Ref<Engine::SceneObject> m_FirstFree, m_SkipContent, m_ScoreClearStamp;
  Engine::Ref<Tarsk::ButtonEvent> m_ShareButton;
  Engine::Ref<Tarsk::TextMeshUI> m_ArtistName;
  Engine::Ref<Engine::Image> m_GroupImage;
  Engine::Ref<Engine::Image> m_DetailJacket, m_AttributeIcon;
  std::vector<IconSet> m_Icons;
  Engine::Ref<Tarsk::ButtonEvent> m_ChangeMusicButton;
  Engine::Ref<Engine::Animator> m_SelectedMusicDetailAnimator;
  Engine::Ref<Engine::RectTransform> m_MusicNameMask, m_ArtistNameMask;
  Engine::Ref<Fenlow::TweenAnchoredPosition> m_MusicNameTween, m_ArtistNameTween;
  Fenlow::CoroutineShell m_MusicNameMove, m_ArtistNameMove;
  std::uint32_t m_DrawingMusicId = 0;
  std::string m_DetailJacketName;
  Tarsk::SpriteLoadHandle m_DetailJacketLoad;
  Engine::Ref<Engine::SceneObject> m_FullCombo, m_AllPerfect;
  Engine::Ref<Engine::SceneObject> m_ShareBalloon;
  Engine::Ref<Engine::Image> m_MedalImage;
  Engine::Ref<Tarsk::RewardIcon> m_StarLvRewardIcon, m_StarPtRewardIcon;
  Engine::Ref<Tarsk::ButtonEvent> m_StarLvRewardButton, m_StarPtRewardButton, m_LiveButton, m_StarAssistButton;
  Engine::Ref<EventGachaBannerScroll> m_EventGachaBanner;
  Engine::Ref<EventTopButtons> m_EventTopButtons;
  Engine::Ref<EventBonusDetailDialog> m_BonusDetailDialog;
  Engine::Ref<StarEventBonusContent> m_BonusContent;
  std::vector<Engine::Ref<StarEventMusicTarget>> m_Targets;
  std::vector<Engine::Ref<Engine::SceneObject>> m_StarLights;
  std::vector<Engine::Ref<Engine::Sprite>> m_MedalSprites;
  std::vector<LevelButton> m_LevelButtons;
  std::shared_ptr<Tarsk::EventData> m_EventData;
  int m_Selected = 0;
  Tarsk::LIVE_LEVEL m_Level = Tarsk::LIVE_LEVEL::NORMAL;
  Tarsk::SoundManager::PlayOption m_PlayOption = Tarsk::SoundManager::DefaultBgmPlayOption;
  std::unique_ptr<Tarsk::SoundManager::PlaybackHandle> m_PlaybackHandle = std::make_unique<Tarsk::SoundManager::PlaybackHandle>();
  MusicSelectPlayBgmEventQueue m_PlayBgmEventQueue;
  std::uint32_t m_SelectingLiveId = 0;
  // The position of the target shown last, shared by every star event top.
  static inline std::optional<std::uint32_t> ms_SelectingPosition;

 public:
  LUMEVA_COMPONENT_DECLARE(StarEventTopView);
};

class StarEventTopScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    std::uint32_t EventId = 0;
    explicit MyInput(std::uint32_t eventId) : EventId(eventId) {}
  };
  struct MySave {
    std::uint32_t EventId = 0;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::StarEventTopScene; }
  void SetMainHeader() override;
  std::any CreateSceneSaveData() override { return m_MySave; }
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  // The tips of the event on its first visit; onClosed once they are closed (at once without).
  static void ShowFirstTips(std::uint32_t eventId, System::Action<> onClosed);
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  StarEventTopView* View() const { return m_View.Get(); }
  Tarsk::AnimatorPlayerLite* AnimatorPlayer() const { return m_AnimatorPlayer.Get(); }
  // The target change: refused with a message when the coins do not cover the price; else the
  // confirmation with the price, whose OK sends the change, fills the view again with the new
  // targets and closes it.
  void MusicChange(std::uint32_t position);
  // The star assist: refused with a message without a ticket; else the confirmation, whose OK
  // opens the guest selection of a star live with the assist.
  void UseStarAssist(std::uint32_t liveId, Tarsk::LIVE_LEVEL level);
  // After a star-event update on a later visit from level 2: the level-up dialog, then the
  // update's rewards (one dialog for one, a list for several). `onClosed` runs once either way.
  void ShowLevelUp(System::Action<> onClosed);
  // A screenshot of the screen shared with the event's message, the header's back, menu and
  // title hidden meanwhile; whatever the outcome the header comes back and the share missions
  // not yet achieved are reported cleared. `onComplete` once that is done.
  void Share(System::Action<> onComplete);
  bool IsSharing() const { return m_Sharing; }
  bool IsChanging() const { return m_Changing; }
  StarLvUpDialog* LevelUpDialog() const { return m_StarLvUpDialog.Get(); }
  StarAssistsConfirmDialog* AssistDialog() const { return m_StarAssistsConfirmDialog.Get(); }
  StarMissionChangeConfirmDialog* ChangeDialog() const { return m_StarMissionChangeConfirmDialog.Get(); }

 private:
  void Open(Action onComplete);
  // The level last chosen becomes the one normal play starts with.
  void SaveLiveData();
  void SendMusicChange(std::uint32_t position);

  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<StarEventTopView> m_View;
  Engine::Ref<Engine::Transform> m_OpeningRootTransform;
  // The screen's animation: state 0 on entering, 1 on leaving.
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  Engine::Ref<StarLvUpDialog> m_StarLvUpDialog;
  Engine::Ref<StarAssistsConfirmDialog> m_StarAssistsConfirmDialog;
  Engine::Ref<StarMissionChangeConfirmDialog> m_StarMissionChangeConfirmDialog;
  std::uint32_t m_CurrentEventId = 0;
  bool m_Changing = false;
  bool m_Sharing = false;
  MySave m_MySave;

 public:
  LUMEVA_COMPONENT_DECLARE(StarEventTopScene);
};

}  // namespace Lumeva

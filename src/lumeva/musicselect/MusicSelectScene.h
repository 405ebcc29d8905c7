#pragma once
// The music select screen: the player picks the song and the level of a single-player live.
// It holds the song wheel, the sort bar, the footer with the level toggles and start buttons,
// and the preview of the focused song. The list is rebuilt from the stored choices of the
// live save data on every change; deciding a song (or its rehearsal) opens the guest list of
// the live, which leads on to the deck confirmation.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "lumeva/musicselect/CategoryFilterContent.h"
#include "lumeva/musicselect/MusicDetailContent.h"
#include "lumeva/musicselect/MusicDetailDialog.h"
#include "lumeva/musicselect/MusicFilterAutoSortDialog.h"
#include "lumeva/musicselect/MusicFilterDialog.h"
#include "lumeva/musicselect/MusicGoalDialog.h"
#include "lumeva/musicselect/MusicSelectFooterContent.h"
#include "lumeva/musicselect/MusicSelectPlayBgmEventQueue.h"
#include "lumeva/musicselect/MusicSelectScroll.h"
#include "lumeva/musicselect/MusicSelectUtil.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_MODE.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/menus/Dropdown.h"

namespace Lumeva {

// The sort bar: the key's dropdown of the three sort texts (the dropdown is the key's button),
// the order and the filter button.
class MusicSelectSortContent : public Fenlow::FenlowBehaviour {
 public:
  System::Action<> OnSelect;
  System::Action<bool> OnOrder;
  System::Action<int> OnSortDropDown;

  // The dropdown filled with the sort texts, showing `index` without raising the change.
  void SetSortDoropdown(int index);
  void CreateSortDropdown(int index);
  void SetOrder(bool ascending);
  void SetSortActive(bool active);
  UI::Dropdown* SortDropDown() const { return m_sortDropDown.Get(); }
  const std::vector<std::string>& SortTexts() const { return m_SortTexts; }
  Tarsk::ButtonEvent* OrderToggle() const { return m_OrderToggle.Get(); }
  Tarsk::ButtonEvent* SelectButton() const { return m_SelectButton.Get(); }
  std::string SortText();
  std::string OrderText();

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_SortText;
  Engine::Ref<UI::Dropdown> m_sortDropDown;
  std::vector<std::string> m_SortTexts;
  Engine::Ref<Engine::SceneObject> m_DisableSortObj;
  Engine::Ref<Tarsk::ButtonEvent> m_OrderToggle;
  Engine::Ref<Engine::RectTransform> m_OrderImage;
  Engine::Ref<Tarsk::TextMeshUI> m_OrderText;
  Engine::Ref<Tarsk::ButtonEvent> m_SelectButton;
  int m_Index = 0;
  bool m_Ascending = true;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicSelectSortContent);
};

class MusicSelectScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    MyInput() = default;
    MyInput(Tarsk::LIVE_TYPE liveType, std::uint32_t liveTypeValue, std::uint32_t liveId, Tarsk::LIVE_LEVEL liveLevel,
            bool isResetRefine, Tarsk::LIVE_MODE liveMode, std::uint32_t recommendId)
        : LiveType(liveType), LiveTypeValue(liveTypeValue), LiveId(liveId), LiveLevel(liveLevel), LiveMode(liveMode),
          RecommendId(recommendId), IsResetRefine(isResetRefine) {}
    Tarsk::LIVE_TYPE LiveType = Tarsk::LIVE_TYPE::FREE;
    std::uint32_t LiveTypeValue = 0;
    std::uint32_t LiveId = 0;
    Tarsk::LIVE_LEVEL LiveLevel = Tarsk::LIVE_LEVEL::NONE;
    Tarsk::LIVE_MODE LiveMode = Tarsk::LIVE_MODE::FREE;
    std::uint32_t RecommendId = 0;
    bool IsResetRefine = false;
    std::uint32_t EventId() const { return LiveTypeValue; }
  };
  struct MySave {
    Tarsk::LIVE_TYPE LiveType = Tarsk::LIVE_TYPE::FREE;
    std::uint32_t LiveTypeValue = 0;
    std::int32_t HighScoreType = 0;
    Tarsk::LIVE_MODE LiveMode = Tarsk::LIVE_MODE::FREE;
    bool IsResetRefine = false;
    std::uint32_t EventId() const { return LiveTypeValue; }
  };

  // Deciding a song, and its rehearsal, open the live's guest list.
  static constexpr Tarsk::SceneType NEXT_SCENE = Tarsk::SceneType::LiveGuestSelectScene;
  static constexpr float kShortMessageTime = 1.8f;
  static constexpr const char* kEventEndConfirmDialogId = "EventEndConfirmDialog";
  static constexpr const char* kEventNotInSessionDialogId = "Event_ErrorNotSession";

  static MyInput CreateInputData(Tarsk::LIVE_TYPE liveType, std::uint32_t liveId, Tarsk::LIVE_LEVEL liveLevel,
                                 bool isResetRefine, Tarsk::LIVE_MODE liveMode, std::uint32_t recommendId) {
    return MyInput(liveType, 0, liveId, liveLevel, isResetRefine, liveMode, recommendId);
  }
  static MyInput CreateEventLiveInputData(Tarsk::LIVE_TYPE liveType, std::uint32_t eventId, std::uint32_t liveId,
                                          Tarsk::LIVE_LEVEL liveLevel, bool isResetRefine, Tarsk::LIVE_MODE liveMode,
                                          std::uint32_t recommendId) {
    return MyInput(liveType, eventId, liveId, liveLevel, isResetRefine, liveMode, recommendId);
  }

  MusicSelectScene();
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MusicSelectScene; }
  void SetMainHeader() override;
  std::any CreateSceneSaveData() override { return std::any(m_MySave); }
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void RollbackScene(Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  // The list rebuild; `isEnterProc` only for the one at the end of loading.
  void LoadScroll(bool isEnterProc);
  void EnterAnimation();
  // The footer's start button: the guest list of the previewed song's live.
  void NextScene();
  void OpenRehearsal();
  void OnEventStart();
  void OnLevelChange(Tarsk::LIVE_LEVEL level);
  void OnRandomPick();
  void OnSort(int index);
  void OnOrder(bool ascending);
  void OnBack();
  // A category chosen on the category filter (NONE: all songs).
  void OnCategoryTab(Tarsk::BAND_CATEGORY category);
  CategoryFilterContent* CategoryFilter() const { return m_CategoryFilter.Get(); }
  void SetFocusLiveId(std::uint32_t liveId);
  void SaveLiveLevel(Tarsk::LIVE_LEVEL level);
  void ResetCurrentCategoryBanner();
  void PlayBgm(const Tarsk::LiveData& live);
  void StopBgm();
  void OpenShotMessageDialog(const std::string& text);
  // The song detail dialog of a live: asks the server for its clear rewards, then opens the
  // dialog (made on first use and kept) with them.
  void OpenMusicDetailDialog(std::uint32_t liveId);
  MusicDetailDialog* DetailDialog() const { return m_MusicDetailDialog.Get(); }
  // The goals of a live: asks the server for the players' standings, then opens the dialog
  // (made on first use and kept) with the live's cleared missions and the standings.
  void OpenMusicGoalDialog(std::uint32_t liveId);
  // The ranking of a live: pushes the music ranking screen.
  void OpenMusicRanking(std::uint32_t liveId);
  MusicGoalDialog* GoalDialog() const { return m_MusicGoalDialog.Get(); }
  MusicDetailContent* DetailContent() const { return m_DetailContent.Get(); }
  // The random-pick settings; closed by its OK button, the list is rebuilt sorted automatically.
  void OpenMusicFilterAutoSortDialog();
  MusicFilterAutoSortDialog* AutoSortDialog() const { return m_MusicFilterAutoSortDialog.Get(); }
  // The sort bar's refine button: the filter dialog (made on first use and kept) confined to
  // the current category tab. Its apply keeps the dialog open when the choice lists nothing.
  void OpenMusicFilterDialog();
  // The footer's recommended-list button (false) and the list bar's info button (true): the
  // recommended-list screen, or, in recommend mode from the footer, the end of that mode.
  void OnRecommandButton(bool isInfo);
  // Recommend mode shown or not: the list bar with the list's name and its arrows, the footer
  // button's face and badge, the sort bar's cover, the random pick and the event song button.
  void SetRecommendLayout(bool flag);
  // The list bar's arrows: the next (+1) or previous (-1) recommended list by priority.
  void MoveRecommendList(int step);
  // The footer's event song button: the wheel turns to the event's song, on every song when
  // the current list does not hold it.
  void OnEventSong();
  // The panel's event-top button: the event's top screen behind the wipe while the event is
  // available (open and before its results close), else the not-in-session dialog.
  void OnSelectEvent();
  MusicFilterDialog* FilterDialog() const { return m_MusicFilterDialog.Get(); }
  bool IsRecommend() const { return m_IsRecommend; }
  Engine::SceneObject* RecommendBar() const { return m_RecommandBar.Get(); }
  Tarsk::TextMeshUI* RecommendListName() const { return m_ListName.Get(); }
  Tarsk::ButtonEvent* RecommendLeftButton() const { return m_RecommendLeftButton.Get(); }
  Tarsk::ButtonEvent* RecommendRightButton() const { return m_RecommendRightButton.Get(); }
  Tarsk::ButtonEvent* RecommendInfoButton() const { return m_RecommendBarInfoButton.Get(); }
  Engine::SceneObject* RecommendButtonOnObj() const { return m_RecommenButtonOnObj.Get(); }
  Engine::SceneObject* RecommendButtonOffObj() const { return m_RecommenButtonOffObj.Get(); }
  Engine::SceneObject* RecommendButtonBadge() const { return m_RecommenButtonBadge.Get(); }
  // The tab of the OSKREL songs, shown only while one of them is available.
  Engine::SceneObject* OskrelTab() const { return m_OskrelTab.Get(); }
  Tarsk::MenuTween* ScreenTween() const { return m_menuTween.Get(); }
  // The list's enter (replayed with the wheel's) and the layout's enter (on a forward load).
  Tarsk::AnimatorPlayerLite* ListEnterAnimation() const { return m_MusicSelect_in.Get(); }
  Tarsk::AnimatorPlayerLite* LayoutEnterAnimation() const { return m_MusicSelectLoadLayout_in.Get(); }

  // State for the screen's tests.
  std::uint32_t FocusLiveId() const { return m_FocusLiveId; }
  std::uint32_t PlayingLiveId() const { return m_PlayingLiveId; }
  Tarsk::LIVE_LEVEL SelectLiveLevel() const { return m_SelectLiveLevel; }
  const MySave& Save() const { return m_MySave; }
  MusicSelectScroll* Scroll() const { return m_Scroll.Get(); }
  MusicSelectFooterContent* Footer() const { return m_FooterContent.Get(); }
  MusicSelectSortContent* SortContent() const { return m_SortContent.Get(); }
  const std::vector<std::string>& ShownMessages() const { return m_ShownMessages; }
  // Rebuilds of the list since the screen was created.
  int RebuildCount() const { return m_RebuildCount; }

 protected:
  void DoOnDestroy() override;

 private:
  void Reload(bool isForward, Action onComplete);
  void LoadScrollCore(bool isEnterProc, int depth);
  std::vector<LivePtr> CreateLiveData(const MusicListFilter& filter) const;
  void OnFocus(const LivePtr& live);
  void OnLevelCheckAlert(Tarsk::LIVE_LEVEL level);
  void SetLevellButtonsLayout(const Tarsk::LiveData* live);
  void ShowSwitchDifficultyMessage(Tarsk::LIVE_LEVEL savedLevel);
  void SetCurrentCategoryBanner(bool isForward);
  void ShowCategoryTab();
  void OnFilterApply();
  void PushNext(Tarsk::SceneType type, std::any input);
  // Forward, or back from the guest list: the screen comes in as on a first entry.
  bool IsEnterFromStart(bool isForward) const { return isForward || ReturnSceneType() == NEXT_SCENE; }
  void RestoreLoadingDisplay();
  bool IsEventPlay() const { return MusicSelectUtil::IsEventPlay(m_MySave.LiveType); }
  std::uint32_t GetDefaultLiveId(std::uint32_t focusLiveId) const;
  std::shared_ptr<Tarsk::LiveData> PlayingLive() const;
  System::Action<> HoldForRequest();
  template <class Dialog>
  Dialog* DialogOnce(Engine::Ref<Dialog>& slot, const Engine::Ref<Engine::SceneTemplate>& from, const char* what);
  // The focused live's clear rate of all players, asked once per live.
  void UpdateAllUserClearRateData(std::uint32_t liveId);
  // The live the panel's buttons act on: the one previewed, else the focused one.
  std::uint32_t PanelLiveId() const { return m_PlayingLiveId != 0 ? m_PlayingLiveId : m_FocusLiveId; }

  // Layout.
  Engine::Ref<Engine::Image> m_BgJacket;
  Engine::Ref<MusicSelectScroll> m_Scroll;
  Engine::Ref<MusicSelectFooterContent> m_FooterContent;
  Engine::Ref<MusicSelectSortContent> m_SortContent;
  Engine::Ref<MusicDetailContent> m_DetailContent;
  Engine::Ref<Engine::Image> m_FilterBadge;
  // NORMAL to MASTER.
  std::vector<Engine::Ref<Engine::Image>> m_GrayOutButtons;
  Engine::Color m_GrayOutButtonColor{0.55f, 0.55f, 0.6f, 1.0f};
  Engine::Ref<Tarsk::TextMeshUI> m_CategoryText;
  Engine::Ref<CategoryFilterContent> m_CategoryFilter;
  Engine::Ref<Engine::SceneTemplate> m_MusicDetailDialogTemplate;
  Engine::Ref<Engine::SceneTemplate> m_MusicFilterAutoSortDialogTemplate;
  Engine::Ref<Engine::SceneTemplate> m_MusicGoalDialogTemplate;
  Engine::Ref<Engine::SceneTemplate> m_MusicFilterDialogTemplate;
  Engine::Ref<Engine::SceneObject> m_RecommandBar;
  Engine::Ref<Tarsk::TextMeshUI> m_ListName;
  Engine::Ref<Engine::SceneObject> m_RecommenButtonOnObj;
  Engine::Ref<Engine::SceneObject> m_RecommenButtonOffObj;
  Engine::Ref<Engine::SceneObject> m_RecommenButtonBadge;
  Engine::Ref<Tarsk::ButtonEvent> m_RecommendLeftButton;
  Engine::Ref<Tarsk::ButtonEvent> m_RecommendRightButton;
  Engine::Ref<Tarsk::ButtonEvent> m_RecommendBarInfoButton;
  Engine::Ref<Tarsk::MenuTween> m_menuTween;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_MusicSelect_in;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_MusicSelectLoadLayout_in;
  Engine::Ref<Engine::SceneObject> m_OskrelTab;

  // State.
  MySave m_MySave;
  std::shared_ptr<Tarsk::EventData> m_EventData;
  Tarsk::LIVE_LEVEL m_SelectLiveLevel = Tarsk::LIVE_LEVEL::NORMAL;
  MusicSelect::MusicSort m_CurrentSort = MusicSelect::MusicSort::ReleaseTime;
  bool m_IsScrollAscending = true;
  std::uint32_t m_FocusLiveId = 0;
  std::uint32_t m_PlayingLiveId = 0;
  bool IsAutoSort = false;
  std::uint32_t m_AutoFocusLiveId = 0;
  // The live the last rebuild chose to focus (kept current by the focus handler).
  std::uint32_t m_FirstFocusLiveId = 0;
  Tarsk::BAND_CATEGORY m_currentCategoryBanner = Tarsk::BAND_CATEGORY::NONE;
  bool m_IsRecommend = false;
  std::int32_t m_FirstRecommendIndex = 0;
  std::int32_t m_LastRecommendIndex = -1;
  std::uint32_t m_InputRecommendId = 0;
  bool m_IsLoading = false;
  bool m_LoadingDisplayOff = false;
  int m_RebuildCount = 0;
  std::vector<std::string> m_ShownMessages;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  Engine::Ref<MusicDetailDialog> m_MusicDetailDialog;
  Engine::Ref<MusicFilterAutoSortDialog> m_MusicFilterAutoSortDialog;
  Engine::Ref<MusicGoalDialog> m_MusicGoalDialog;
  Engine::Ref<MusicFilterDialog> m_MusicFilterDialog;
  std::uint32_t m_AllClearRateDataLiveId = 0;
  std::optional<AllUserClearItemData> m_AllClearRateData;

  // Preview.
  Tarsk::SoundManager::PlayOption m_PlayOption;
  std::unique_ptr<Tarsk::SoundManager::PlaybackHandle> m_PlaybackHandle;
  MusicSelectPlayBgmEventQueue m_PlayBgmEventQueue;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicSelectScene);
};

}  // namespace Lumeva

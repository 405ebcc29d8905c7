/*
 * Drives the song selection: it restores the last choice, builds the song wheel from tab, filters,
 * sort order and recommended list, previews the focused song and hands the choice on to the next
 * screen. Reload binds the controls, sends its requests in a chain and ends in LoadScroll. User
 * actions change members and the live save section, then LoadScroll rebuilds the wheel from that
 * shared state. The wheel answers through OnFocus, which updates the panels and asks for the
 * preview. m_FocusLiveId holds the song in focus, m_PlayingLiveId the last one whose preview was
 * requested.
 */
#include "lumeva/musicselect/MusicSelectScene.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "fenlow/tasks/TaskSequence.h"
#include "system/EnumTraits.h"
#include "lumeva/deckconfirm/DeckConfirmScene.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/musicselect/MusicRankingScene.h"
#include "lumeva/musicselect/MusicRecommendScene.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/records/recv/RecvLiveMissionR.h"
#include "tarsk/records/recv/RecvLiveRewardR.h"
#include "tarsk/mst/music/LiveRecommendListMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva {

using Tarsk::BAND_CATEGORY;
using Tarsk::LIVE_LEVEL;
using Tarsk::LIVE_TYPE;
using Tarsk::MngLiveData;
using Tarsk::InputManager;
using MusicSelect::MusicRefine;
using MusicSelect::MusicSort;

namespace {

// The position in this array is the dropdown index, which OnSort casts straight to MusicSort. A
// new entry therefore has to sit at its enumeration value, and the clamp to 0..2 in OnSort has to
// grow with it.
constexpr std::array<const char*, 3> kSortTextIds = {"MusicSelect_SortReleaseTime", "MusicSelect_SortMusicName",
                                                     "MusicSelect_SortMusicLevel"};

Tarsk::Data::SaveData::LiveSaveData& LiveSave() { return Tarsk::MngSaveData::LiveSaveData(); }

// A failed write is logged and nothing more: the section in memory keeps its values, so the screen
// goes on and a later call can still store them.
void WriteSave() {
  if (!LiveSave().Save()) Engine::Log::Warning("music select: the live save section was not written");
}

// `format` with {0}, {1}, ... replaced by the arguments.
std::string FormatText(const std::string& format, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const std::size_t close = format[i] == '{' ? format.find('}', i) : std::string::npos;
    // Accepts one or two digits between the braces: "{0}" has its closing brace 2 places on,
    // "{12}" has it 3 on. "{}" and "{123}" stay as plain text, which also keeps the number small
    // enough for std::stoi.
    if (close != std::string::npos && close > i + 1 && close - i <= 3 &&
        std::all_of(format.begin() + static_cast<std::ptrdiff_t>(i) + 1, format.begin() + static_cast<std::ptrdiff_t>(close),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      const auto n = static_cast<std::size_t>(std::stoi(format.substr(i + 1, close - i - 1)));
      // An index without an argument falls through, so its placeholder is copied unchanged. With
      // one argument, "{0} {1}" and "A" give "A {1}".
      if (n < values.size()) {
        out += values[n];
        i = close;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

// A level as the messages name it by its enumeration name ("EXPERT").
std::string LevelName(LIVE_LEVEL level) { return std::string(Fenlow::EnumTraits<LIVE_LEVEL>::Name(level)); }

// Gives null for a level outside these four, such as NONE, so a caller has to test the result
// before it looks the text up.
const char* DifficultyTextId(LIVE_LEVEL level) {
  switch (level) {
    case LIVE_LEVEL::NORMAL: return "Common_DifficultyNormal";
    case LIVE_LEVEL::HARD: return "Common_DifficultyHard";
    case LIVE_LEVEL::EXPERT: return "Common_DifficultyExpert";
    case LIVE_LEVEL::MASTER: return "Common_DifficultyMaster";
    default: return nullptr;
  }
}

std::vector<LivePtr> AllLives() {
  std::vector<LivePtr> lives;
  for (const auto& live : MngLiveData::LiveDataList()) lives.push_back(live);
  return lives;
}

// A chart counts when the song has a row for the level and that row is available at present; a
// missing row gives false rather than an error.
bool HasAvailableChart(const Tarsk::LiveData& live, LIVE_LEVEL level) {
  const auto row = Tarsk::MusicLevelMstTable::Get(live.MusicId(), level);
  return row && Tarsk::IGameMstExtensions::IsAvailable(*row);
}

}  // namespace

// ---- sort bar ----

void MusicSelectSortContent::Awake() {
  Engine::Ref<MusicSelectSortContent> self(this);
  if (m_OrderToggle)
    m_OrderToggle->SetOnClick([self] {
      if (!self) return;
      self->SetOrder(!self->m_Ascending);
      self->OnOrder.Call(self->m_Ascending);
    });
  if (m_SelectButton)
    m_SelectButton->SetOnClick([self] {
      if (self) self->OnSelect.Call();
    });
}

void MusicSelectSortContent::SetSortDoropdown(int index) {
  m_SortTexts.clear();
  for (const char* id : kSortTextIds) m_SortTexts.push_back(Tarsk::TextMstTable::GetText(id));
  CreateSortDropdown(index);
}

void MusicSelectSortContent::CreateSortDropdown(int index) {
  // An index outside the texts is moved to the nearest end: with three texts, 7 becomes 2 and -1
  // becomes 0. The texts must be filled first, since std::clamp needs an upper bound that is not
  // below the lower one; SetSortDoropdown does that.
  m_Index = std::clamp(index, 0, static_cast<int>(m_SortTexts.size()) - 1);
  if (!m_sortDropDown) return;
  m_sortDropDown->SetupOptions(m_SortTexts);
  m_sortDropDown->SetCaption(m_Index);
  Engine::Ref<MusicSelectSortContent> self(this);
  m_sortDropDown->SetOnValueChanged([self](int chosen, const Engine::Dropdown::OptionData&) {
    if (!self) return;
    self->m_Index = chosen;
    self->OnSortDropDown.Call(chosen);
  });
}

// Updates the state and the look without raising OnOrder, so Reload can restore the saved order
// without starting a rebuild. The toggle's click handler raises the event itself after calling
// this.
void MusicSelectSortContent::SetOrder(bool ascending) {
  m_Ascending = ascending;
  if (m_OrderText) m_OrderText->SetText(Tarsk::TextMstTable::GetText(ascending ? "Common_OrderBy" : "Common_OrderByDescending"));
  // One arrow picture serves both directions: a vertical scale of -1 turns it upside down for
  // descending order.
  if (m_OrderImage) m_OrderImage->setLocalScale({1.0f, ascending ? 1.0f : -1.0f, 1.0f});
}

// The object is the cover for a disabled sort bar, hence the inverted flag.
void MusicSelectSortContent::SetSortActive(bool active) {
  if (m_DisableSortObj) m_DisableSortObj->SetActive(!active);
}

std::string MusicSelectSortContent::SortText() { return m_SortText ? m_SortText->GetText() : std::string(); }
std::string MusicSelectSortContent::OrderText() { return m_OrderText ? m_OrderText->GetText() : std::string(); }

// ---- scene ----

MusicSelectScene::MusicSelectScene()
    : m_PlayOption(Tarsk::SoundManager::DefaultBgmPlayOption),
      m_PlaybackHandle(std::make_unique<Tarsk::SoundManager::PlaybackHandle>()) {}

void MusicSelectScene::DoOnDestroy() {
  // Covers a screen destroyed without passing through PreExitScene. After a normal exit the flag
  // is already down and the call does nothing.
  RestoreLoadingDisplay();
  // A preview task that is still waiting tests this handle before it plays, so an empty handle
  // makes it finish without sound.
  m_PlaybackHandle.reset();
}

void MusicSelectScene::RestoreLoadingDisplay() {
  if (!m_LoadingDisplayOff) return;
  m_LoadingDisplayOff = false;
  LoadingProgressUI::IsEnableLoading(true);
}

void MusicSelectScene::SetMainHeader() {
  Tarsk::MainHeader::Setup(true, "", Tarsk::SceneType::MusicSelectScene, true, "MainTutorial_MusicSerect", false, false);
  Tarsk::MainHeader::SetMainNavigationActive(false);
  Tarsk::MainHeader::HideRightContents();
  Tarsk::MainHeader::SetMenuButtonActive(true);
  Tarsk::MainHeader::SetSubNavigationActive(true);
  Engine::Ref<MusicSelectScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->OnBack();
  });
}

void MusicSelectScene::OnBack() {
  auto lock = InputManager::Lock(this);
  Engine::Ref<MusicSelectScene> self(this);
  // The lock is captured by value and released before the screen is tested. If the screen has gone
  // by the time the wipe is ready, input still comes back.
  Lumeva::WipeSystem::PreparePlay(Lumeva::WipeSystem::PrevWipeId(), [self, lock] {
    InputManager::Unlock(lock);
    if (self) self->PopScene();
  });
}

// A new screen coming in from the start holds its layout's enter at the first pose until it enters.
void MusicSelectScene::LoadScene(bool isForward, Action onComplete) {
  if (IsEnterFromStart(isForward) && m_MusicSelectLoadLayout_in) {
    m_MusicSelectLoadLayout_in->Play(0);
    m_MusicSelectLoadLayout_in->Pause();
  }
  Reload(isForward, std::move(onComplete));
}
void MusicSelectScene::ReloadScene(bool isForward, Action onComplete) { Reload(isForward, std::move(onComplete)); }

// Picks the first source that names a song: the caller's id, the saved event song during event
// play, the saved song, the smallest id among unlocked and available songs, then the first master
// row. With nothing saved and playable songs 12, 7 and 30, the result is 7. It can be 0 when event
// play has no saved song or when the master table is empty.
std::uint32_t MusicSelectScene::GetDefaultLiveId(std::uint32_t focusLiveId) const {
  if (focusLiveId != 0) return focusLiveId;
  auto& save = LiveSave();
  if (IsEventPlay()) return save.SelectEventLiveId;
  if (save.SelectLiveIdOffline != 0) return save.SelectLiveIdOffline;
  std::uint32_t smallest = 0;
  for (const auto& live : MngLiveData::LiveDataList())
    if (live && live->IsUnlocked() && live->IsAvailable() && (smallest == 0 || live->LiveId() < smallest)) smallest = live->LiveId();
  if (smallest != 0) return smallest;
  const auto rows = Tarsk::LiveMstTable::Items();
  return rows.Count() > 0 && rows[0] ? rows[0]->Id() : 0;
}

// Sets the whole state of the screen before sending a request, then lets the requests run and
// builds the list in the last step. m_IsLoading stays true until that step, which comes after the
// answers, whether they succeed or fail.
void MusicSelectScene::Reload(bool isForward, Action onComplete) {
  m_IsLoading = true;
  std::uint32_t focusLive = 0;
  LIVE_LEVEL focusLevel = LIVE_LEVEL::NONE;
  MySave save;
  m_InputRecommendId = 0;
  // Input counts on a forward entry and the stored state on a return. The pointer form of
  // std::any_cast gives null for an empty or differently typed value, so such an entry goes on
  // with the defaults instead of throwing.
  if (const auto* input = std::any_cast<MyInput>(&InputData()); isForward && input) {
    focusLive = input->LiveId;
    focusLevel = input->LiveLevel;
    save.LiveType = input->LiveType;
    save.LiveTypeValue = input->LiveTypeValue;
    save.IsResetRefine = input->IsResetRefine;
    save.LiveMode = input->LiveMode;
    m_InputRecommendId = input->RecommendId;
  } else if (const auto* stored = std::any_cast<MySave>(&SaveData()); !isForward && stored) {
    save = *stored;
  }
  MngLiveData::UpdateRecommendList();
  m_FirstRecommendIndex = 0;
  m_LastRecommendIndex = static_cast<std::int32_t>(MngLiveData::RecommendMstList().size()) - 1;
  m_IsRecommend = false;
  if (m_InputRecommendId != 0) {
    MngLiveData::SetRecommendId(m_InputRecommendId);
    m_IsRecommend = true;
    // CreateLiveData applies the filters and the recommended list together, so filters left from
    // earlier use could hide songs of the list that was asked for.
    LiveSave().ResetFilter();
  } else {
    MngLiveData::ResetRecommendId();
  }
  m_MySave = save;
  m_EventData = MusicSelectUtil::IsEventPlay(save.LiveType) ? Tarsk::MngEventData::GetEventData(save.LiveTypeValue)
                                                            : Tarsk::MngEventData::FindInSessionEventData();
  // From here on LiveTypeValue is the id of the event found above, even in a free live, and 0
  // without one. The event request below and the inputs for the next screen read it in that sense.
  m_MySave.LiveTypeValue = m_EventData ? m_EventData->EventId() : 0;
  m_MySave.HighScoreType = 0;
  m_FocusLiveId = GetDefaultLiveId(focusLive);
  // Needs the focused song, so it has to follow the line that settles m_FocusLiveId.
  m_SelectLiveLevel = MusicSelectUtil::GetDefaultLevel(focusLevel, m_FocusLiveId, m_MySave.LiveType);
  if (m_menuTween) m_menuTween->PrepareEnter(isForward);
  if (m_OskrelTab) {
    const auto& lives = MngLiveData::LiveDataList();
    // The tab is offered as soon as one available song of the category exists; locked songs count
    // too, since the lock is not tested.
    m_OskrelTab->SetActive(std::any_of(lives.begin(), lives.end(), [](const auto& live) {
      return live && live->BandCategory() == BAND_CATEGORY::OSKREL && live->IsAvailable();
    }));
  }

  Engine::Ref<MusicSelectScene> self(this);
  const std::uint32_t eventId = m_MySave.LiveTypeValue;
  // The loading steps one after another: each request goes on whether it succeeds or fails.
  auto finish = [self, isForward, onComplete] {
    if (!self) return;
    // The tab has to be settled before LoadScroll below, because the list is built for
    // m_currentCategoryBanner and the focus is stored under it.
    self->SetCurrentCategoryBanner(isForward);
    self->m_IsLoading = false;
    // The list bar shows only once the rebuild has laid the screen out for recommend mode.
    if (self->m_RecommandBar) self->m_RecommandBar->SetActive(MngLiveData::RecommendId() == 0);
    self->LoadScroll(true);
    onComplete.Call();
  };
  auto clearRates = [self, isForward, finish] {
    // Coming in from the start, the list's enter and the cells wait at their first pose.
    if (self && self->IsEnterFromStart(isForward)) {
      if (self->m_MusicSelect_in) {
        self->m_MusicSelect_in->Play(0);
        self->m_MusicSelect_in->Pause();
      }
      if (self->m_Scroll) self->m_Scroll->ScrollReady();
    }
    // Both outcomes lead to finish. The failure side needs its own small wrapper because it is
    // handed a result code that finish does not take.
    MngLiveData::SendAllUserClearRate(finish, [finish](Tarsk::RESULT_CODE) { finish(); });
  };
  // Footer and sort bar are bound before the requests so a late answer finds them ready.
  if (m_FooterContent) {
    auto* f = m_FooterContent.Get();
    f->SetOnLiveStart([self] { if (self) self->NextScene(); });
    f->SetOnEventLiveStart([self] { if (self) self->OnEventStart(); });
    f->SetOnRehearsal([self] { if (self) self->OpenRehearsal(); });
    f->SetOnOmakase([self] { if (self) self->OnRandomPick(); });
    f->SetOnOption([self] { if (self) self->OpenMusicFilterAutoSortDialog(); });
    f->SetOnUnListing([self] { if (self) self->OnRecommandButton(false); });
    f->SetOnEventIcon([self] { if (self) self->OnEventSong(); });
    f->OnChangeSelect = [self](LIVE_LEVEL level) { if (self) self->OnLevelChange(level); };
    f->SetEvent(m_EventData, m_SelectLiveLevel);
    // SelectLevel can raise OnChangeSelect, which is already bound. OnLevelChange then returns at
    // once, because m_SelectLiveLevel was set to the same level earlier; without that order the
    // list would be built before the requests are done.
    f->SelectLevel(m_SelectLiveLevel);
    f->ChangeLayout(m_SelectLiveLevel);
  }
  if (m_DetailContent) {
    auto* d = m_DetailContent.Get();
    // The buttons ask for PanelLiveId when they are pressed, not when they are bound, so one
    // binding serves whichever song the panel shows by then.
    d->OnRanking([self] { if (self) self->OpenMusicRanking(self->PanelLiveId()); });
    d->OnTarget([self] { if (self) self->OpenMusicGoalDialog(self->PanelLiveId()); });
    d->OnDetail([self] { if (self) self->OpenMusicDetailDialog(self->PanelLiveId()); });
    d->OnEventTop([self] {
      if (self) self->OnSelectEvent();
    });
    d->SetEvent(m_EventData.get());
  }
  if (m_RecommendRightButton) m_RecommendRightButton->SetOnClick([self] { if (self) self->MoveRecommendList(1); });
  if (m_RecommendLeftButton) m_RecommendLeftButton->SetOnClick([self] { if (self) self->MoveRecommendList(-1); });
  if (m_RecommendBarInfoButton) m_RecommendBarInfoButton->SetOnClick([self] { if (self) self->OnRecommandButton(true); });
  if (m_CategoryFilter) {
    m_CategoryFilter->OnAllTggle = [self] { if (self) self->OnCategoryTab(BAND_CATEGORY::NONE); };
    m_CategoryFilter->OnCategoryToggle = [self](BAND_CATEGORY category) { if (self) self->OnCategoryTab(category); };
  }
  if (m_SortContent) {
    // The saved sort and order go into members as well as into the bar, since CreateLiveData reads
    // the members. The bar's callbacks are assigned after its state has been set.
    m_CurrentSort = LiveSave().MusicSortOffline;
    m_SortContent->SetSortDoropdown(static_cast<int>(m_CurrentSort));
    m_IsScrollAscending = LiveSave().IsAscendingOrder;
    m_SortContent->SetOrder(m_IsScrollAscending);
    m_SortContent->OnSortDropDown = [self](int i) { if (self) self->OnSort(i); };
    m_SortContent->OnOrder = [self](bool f) { if (self) self->OnOrder(f); };
    m_SortContent->OnSelect = [self] { if (self) self->OpenMusicFilterDialog(); };
  }
  // The event is refreshed on a forward entry and on the return from the live.
  if (eventId != 0 && (isForward || RecentSceneType() == Tarsk::SceneType::LiveScene))
    Tarsk::MngEventData::SendGetEvent(eventId, clearRates, [clearRates](Tarsk::RESULT_CODE) { clearRates(); });
  else
    clearRates();
}

void MusicSelectScene::SetCurrentCategoryBanner(bool isForward) {
  m_currentCategoryBanner = LiveSave().SelectCategoryTab;
  // Recommend mode and event play open on all songs on a return too, while the caller's reset flag
  // counts on a forward entry alone. The reset also clears the saved tab and filters.
  if ((isForward && m_MySave.IsResetRefine) || m_IsRecommend || IsEventPlay()) ResetCurrentCategoryBanner();
  ShowCategoryTab();
}

void MusicSelectScene::ShowCategoryTab() {
  if (m_CategoryText)
    m_CategoryText->SetText(m_currentCategoryBanner == BAND_CATEGORY::NONE
                                ? Tarsk::TextMstTable::GetText("Common_All")
                                : Tarsk::TextMstTable::GetText("Common_SeriesName_" +
                                                               std::to_string(static_cast<int>(m_currentCategoryBanner))));
  if (m_CategoryFilter) m_CategoryFilter->SelectCategory(m_currentCategoryBanner);
}

void MusicSelectScene::OnCategoryTab(BAND_CATEGORY category) {
  // Choosing the current tab again does nothing, which keeps the filters set under it. It also
  // ends the call if selecting the tab in ShowCategoryTab is reported back here, as the member
  // already has the new value by then.
  if (category == m_currentCategoryBanner) return;
  auto& save = LiveSave();
  m_currentCategoryBanner = category;
  save.SelectCategoryTab = category;
  // The category filter follows the tab: "all" switches each entry on, while OSKREL leaves OSKREL
  // on and the others off. The unit filters are reset next, so a unit chosen under the former tab
  // cannot narrow the new one.
  for (auto& [key, on] : save.MusicCategoryFilter()) on = category == BAND_CATEGORY::NONE || key == category;
  for (BAND_CATEGORY c : Tarsk::Data::SaveData::kFilterBandCategories) save.ResetUnitFilter(c);
  if (m_IsRecommend && category != BAND_CATEGORY::NONE) MngLiveData::ResetRecommendId();
  SetRecommendLayout(false);
  ShowCategoryTab();
  LoadScroll(false);
  EnterAnimation();
}

// Resets the tab in the member, in the save section and in the filter view together, and the
// filters with it. Callers rebuild the list themselves; the section is changed in memory and
// stored by a later WriteSave.
void MusicSelectScene::ResetCurrentCategoryBanner() {
  m_currentCategoryBanner = BAND_CATEGORY::NONE;
  LiveSave().SelectCategoryTab = BAND_CATEGORY::NONE;
  LiveSave().ResetFilter();
  if (m_CategoryFilter) m_CategoryFilter->ResetView();
}

// The shared background movie stops and the loading display stays off while the screen
// shows; leaving turns the display back on (once for each time it was turned off).
void MusicSelectScene::EnterScene(bool isForward, Action onComplete) {
  Lumeva::CommonBgMovieScene::Stop(nullptr);
  // The flag pairs this call with RestoreLoadingDisplay, so entering twice in a row turns the
  // display off a single time and one restore is enough.
  if (!m_LoadingDisplayOff) {
    m_LoadingDisplayOff = true;
    LoadingProgressUI::IsEnableLoading(false);
  }
  if (m_MusicSelectLoadLayout_in) m_MusicSelectLoadLayout_in->Resume();
  // Without a tween the phase is complete at once; returning without the call would leave the
  // transition waiting.
  if (!m_menuTween) return onComplete.Call();
  m_menuTween->Enter(isForward, std::move(onComplete));
}

void MusicSelectScene::PostEnterScene(bool isForward, Action onComplete) {
  Engine::Ref<MusicSelectScene> self(this);
  // The cells come in on a forward entry and on the return from the guest list.
  const bool animate = IsEnterFromStart(isForward);
  // The black cover lifts; the guide's highlights of the screen before go, and the header
  // with the list's enter and the wipe run side by side.
  Tarsk::Fade::FadeIn(nullptr);
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) {
    Tarsk::Navigation::Clear();
    done.Call();
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, isForward, animate](Action done) {
    // The task reports its end even when the screen has gone, as the parallel group waits for its
    // members before it goes on.
    if (!self) return done.Call();
    self->SetMainHeader();
    Tarsk::MainHeader::PlayEnter(isForward, done);
    // The list's animation is started and not waited for; the end of this task depends on the
    // header alone.
    if (animate) self->EnterAnimation();
  }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { Lumeva::WipeSystem::Play(done); }));
  tasks.Process(Action([self, onComplete] {
    // The transition is completed first and the tutorial step starts after it. The completion call
    // does not depend on the screen still being there.
    onComplete.Call();
    auto* start = self && self->m_FooterContent ? self->m_FooterContent->LiveStart() : nullptr;
    if (self) Tarsk::TutorialScreenSteps::MusicSelect(self.Get(), start ? start->rectTransform() : nullptr);
  }));
}

// Runs load, enter and post-enter again as a forward entry, one after the other. Being forward,
// the reload takes its values from the input data and not from the stored state.
void MusicSelectScene::RollbackScene(Action onComplete) {
  Engine::Ref<MusicSelectScene> self(this);
  ReloadScene(true, [self, onComplete] {
    if (!self) return onComplete.Call();
    self->EnterScene(true, [self, onComplete] {
      if (!self) return onComplete.Call();
      self->PostEnterScene(true, onComplete);
    });
  });
}

void MusicSelectScene::PreExitScene(bool isForward, Action onComplete) {
  // Removes the back action that SetMainHeader registered, so the header cannot call this screen
  // while it is leaving.
  Tarsk::MainHeader::ClearBackButtonAction();
  RestoreLoadingDisplay();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void MusicSelectScene::ExitScene(bool isForward, Action onComplete) {
  // The preview stops when the player goes back; on the way forward it is left playing.
  if (!isForward) StopBgm();
  if (!m_menuTween) return onComplete.Call();
  m_menuTween->Exit(isForward, std::move(onComplete));
}

void MusicSelectScene::EnterAnimation() {
  if (m_Scroll) m_Scroll->ScrollAnimation();
  if (m_MusicSelect_in) m_MusicSelect_in->Play(0);
}

// ---- the list ----

std::vector<LivePtr> MusicSelectScene::CreateLiveData(const MusicListFilter& filter) const {
  MusicListRequest request;
  request.Level = m_SelectLiveLevel;
  request.Tab = m_currentCategoryBanner;
  request.Sort = m_CurrentSort;
  request.IsAscending = m_IsScrollAscending;
  request.RecommendId = MngLiveData::RecommendId();
  request.FavoriteMusicIds = LiveSave().FavoMusicIdList();
  const auto lives = AllLives();
  return BuildMusicList(lives, filter, request);
}

void MusicSelectScene::LoadScroll(bool isEnterProc) { LoadScrollCore(isEnterProc, 0); }

// A rebuild may reset the filters and rebuild once (an empty tab, or a focus hidden by the
// filters); the rebuild it starts never starts another, so the list always settles.
void MusicSelectScene::LoadScrollCore(bool isEnterProc, int depth) {
  ++m_RebuildCount;
  auto& save = LiveSave();
  MngLiveData::UpdateEventMst();
  const LIVE_LEVEL level = m_SelectLiveLevel;
  const auto lives = AllLives();
  const int total = CountLivesOfLevel(lives, level);
  auto items = CreateLiveData(MusicListFilter::FromSave(save));

  std::uint32_t focus = m_FocusLiveId;
  {
    const auto& byTab = save.SelectLiveIdOfMusicCategory();
    const auto stored = byTab.find(m_currentCategoryBanner);
    const auto playing = PlayingLive();
    // Uses the tab's remembered song when the previewed one belongs to another category. If a song
    // of category 1 is playing and the tab of category 2 remembers song 40, the focus becomes 40;
    // with nothing remembered, the current focus stays.
    if (stored != byTab.end() && playing && playing->BandCategory() != m_currentCategoryBanner && stored->second != 0)
      focus = stored->second;
  }
  m_FirstFocusLiveId = focus;

  // A tab that comes out empty has its filters dropped. The first pass then narrows the category
  // filter to the tab if the badge rule still finds a filter in force, or else goes back to all
  // songs, and rebuilds.
  if (m_currentCategoryBanner != BAND_CATEGORY::NONE && items.empty()) {
    save.ResetFilter();
    if (depth == 0) {
      if (HasFilterBadge(MusicListFilter::FromSave(save), m_currentCategoryBanner)) {
        for (auto& [category, on] : save.MusicCategoryFilter()) on = category == m_currentCategoryBanner;
      } else {
        ResetCurrentCategoryBanner();
      }
      // A filter dialog made earlier forgets the tab it was confined to.
      if (m_MusicFilterDialog) m_MusicFilterDialog->Initialize(BAND_CATEGORY::NONE);
      // Passes false for the entry flag, so the inner rebuild skips the entry messages. The return
      // below matters: the inner call has already filled the wheel, and going on would fill it
      // again from the old items.
      LoadScrollCore(false, depth + 1);
      if (!isEnterProc) OpenShotMessageDialog(Tarsk::TextMstTable::GetText("MusicSelect_NoDataAndResetFilter"));
      return;
    }
    // Still nothing under the tab after the reset: the tab goes back to all songs here
    // instead of starting yet another rebuild.
    ResetCurrentCategoryBanner();
    items = CreateLiveData(MusicListFilter::FromSave(save));
  }

  const std::uint32_t recommendId = MngLiveData::RecommendId();
  if (recommendId == 0 || !m_IsRecommend) {
    SetRecommendLayout(false);
  } else if (!items.empty()) {
    std::vector<Tarsk::MstPtr<Tarsk::LiveRecommendListMst>> rows;
    for (const auto& row : Tarsk::LiveRecommendListMstTable::Items())
      if (row && row->MasterLiveRecommendId() == recommendId && Tarsk::IGameMstExtensions::IsAvailable(*row)) rows.push_back(row);
    if (!rows.empty()) {
      // The current focus is kept when the recommended list names it; otherwise the row with the
      // lowest Number wins. For rows 3, 1 and 2 and a focus outside the list, the song of row 1 is
      // taken.
      const bool named = std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r->MasterLiveId() == m_FocusLiveId; });
      const auto first = std::min_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Number() < b->Number(); });
      focus = named ? m_FocusLiveId : (*first)->MasterLiveId();
    }
    // Can be reached when the list has no available row and there was no earlier focus either.
    // Recommend mode is then left, as there is no song to show for it.
    if (focus == 0) {
      OpenShotMessageDialog(Tarsk::TextMstTable::GetText("MusicSelect_NoData"));
      SetRecommendLayout(false);
      MngLiveData::ResetRecommendId();
    } else {
      SetRecommendLayout(true);
    }
  }

  if (IsAutoSort) {
    // The pick is drawn from the filtered items, so tab, filters and level limit it as they limit
    // the wheel. Without a pick the focus worked out above stays.
    const auto picked = PickRandomLive(items, save.MusicAutoTypeFilter, save.HistoryLiveIdList(), nullptr);
    if (picked) focus = *picked;
    else OpenShotMessageDialog(Tarsk::TextMstTable::GetText("MusicSelect_NoData"));
    // OnFocus compares against both ids: reaching the picked song ends IsAutoSort, and moving to
    // another song clears m_AutoFocusLiveId. NextScene reads the latter to tell a random pick from
    // a choice by hand.
    m_AutoFocusLiveId = focus;
    m_FirstFocusLiveId = focus;
  }

  Engine::Ref<MusicSelectScene> self(this);
  if (m_Scroll)
    m_Scroll->OnFocus = [self](const LivePtr& live) {
      if (self && live) self->OnFocus(live);
    };

  // Back from the live-restart choice with refinements set, the list is taken as it is.
  const bool fromRestart = RecentSceneType() == Tarsk::SceneType::LiveRestartSelectScene &&
                           save.RefineMusicOffline != MusicRefine::None;
  if (isEnterProc && !fromRestart) {
    const bool listed = std::any_of(items.begin(), items.end(), [&](const LivePtr& l) { return l->LiveId() == m_FirstFocusLiveId; });
    if (!listed) {
      // The song exists at this level but the filters hide it, so they are dropped and the list is
      // built once more. If the level has no such song, a reset could not bring it up, and a
      // message naming the level is shown instead.
      if (depth == 0 && MngLiveData::IsExistLiveDataOfLevel(m_FirstFocusLiveId, level)) {
        save.ResetFilter();
        ResetCurrentCategoryBanner();
        LoadScrollCore(false, depth + 1);
        OpenShotMessageDialog(Tarsk::TextMstTable::GetText("MusicSelect_ResetFilterToSelectData"));
        return;
      }
      OpenShotMessageDialog(FormatText(Tarsk::TextMstTable::GetText("MusicSelect_NoAnyDifficulty"), {LevelName(level)}));
    } else {
      // Compares the level saved by the last visit with the one now selected, which may differ
      // because of the input or the song. This has to happen before SaveLiveLevel at the end
      // overwrites the saved value.
      const LIVE_LEVEL stored = IsEventPlay() ? save.SelectEventLiveLevel : save.SelectLiveLevelOffline;
      if (stored != level) ShowSwitchDifficultyMessage(stored);
    }
  }

  SetLevellButtonsLayout(nullptr);
  if (m_FilterBadge) m_FilterBadge->setEnabled(HasFilterBadge(MusicListFilter::FromSave(save), m_currentCategoryBanner));
  if (m_FooterContent) m_FooterContent->SetGrayOutLiveButton(items.empty());
  std::vector<MusicSelectScrollItemData> wheelItems;
  wheelItems.reserve(items.size());
  // The songs are moved out here, leaving the entries of items empty. Code that looks at a song in
  // items belongs above this loop.
  for (auto& live : items) wheelItems.emplace_back(level, std::move(live));
  if (m_Scroll) m_Scroll->UpdateData(std::move(wheelItems), focus, total);
  SetFocusLiveId(focus);
  SaveLiveLevel(level);
}

void MusicSelectScene::OnFocus(const LivePtr& live) {
  const std::uint32_t id = live->LiveId();
  // The flag falls when the wheel reports the song the rebuild aimed for. Until then it stays up,
  // so a rebuild in between draws again.
  if (IsAutoSort && id == m_FirstFocusLiveId) IsAutoSort = false;
  if (m_AutoFocusLiveId != id) m_AutoFocusLiveId = 0;
  if (m_FooterContent) m_FooterContent->SetData(*live);
  if (m_DetailContent) {
    m_DetailContent->Initialize(*live);
    m_DetailContent->SetLabel(*live, m_SelectLiveLevel);
  }
  UpdateAllUserClearRateData(id);
  // The song is passed in because the lookup for a null argument prefers m_PlayingLiveId, which
  // still names the previous song until PlayBgm has run.
  SetLevellButtonsLayout(live.get());
  PlayBgm(*live);
  // Set before SetFocusLiveId, whose write to the save section then stores this id as well.
  LiveSave().SelectLiveIdOffline = id;
  const std::string& jacket = live->JacketImageName();
  if (m_BgJacket && Tarsk::AssetNames::IsPlainName(jacket)) {
    Engine::Ref<MusicSelectScene> self(this);
    Tarsk::SpriteLoader::TryLoadSprite(this, "BundleObjects/Music/Jacket/" + jacket + "_blur", [self, id](Engine::Sprite* sprite) {
      // A late jacket of a song no longer focused is dropped.
      if (!self || !sprite || self->m_FocusLiveId != id || !self->m_BgJacket) return;
      self->m_BgJacket->setSprite(sprite);
      self->m_BgJacket->sceneObject()->SetActive(true);
    });
  }
  SetFocusLiveId(id);
  m_FirstFocusLiveId = id;
}

// Remembers the song under the current tab, so a change of m_currentCategoryBanner has to come
// first or the id lands under the former tab. The write happens on each call, even for an
// unchanged id.
void MusicSelectScene::SetFocusLiveId(std::uint32_t liveId) {
  LiveSave().SelectLiveIdOfMusicCategory()[m_currentCategoryBanner] = liveId;
  WriteSave();
  m_FocusLiveId = liveId;
}

// Event play and ordinary play remember their levels apart, so a level chosen for an event does
// not replace the usual one. The value is changed in memory here; a later WriteSave stores it.
void MusicSelectScene::SaveLiveLevel(LIVE_LEVEL level) {
  if (IsEventPlay()) LiveSave().SelectEventLiveLevel = level;
  else LiveSave().SelectLiveLevelOffline = level;
}

std::shared_ptr<Tarsk::LiveData> MusicSelectScene::PlayingLive() const {
  // An id of 0 means that no preview has been requested yet, and callers treat the null result as
  // "nothing to start".
  return m_PlayingLiveId != 0 ? MngLiveData::GetLiveData(m_PlayingLiveId) : nullptr;
}

void MusicSelectScene::SetLevellButtonsLayout(const Tarsk::LiveData* live) {
  std::shared_ptr<Tarsk::LiveData> held;
  if (!live) {
    // The shared pointer keeps the song alive while the raw pointer is used below. The previewed
    // song comes before the focused one, and with neither the colours stay as they are.
    held = m_PlayingLiveId != 0 ? PlayingLive() : m_FocusLiveId != 0 ? MngLiveData::GetLiveData(m_FocusLiveId) : nullptr;
    live = held.get();
  }
  if (!live) return;
  // The buttons stand in level order, one behind the level's number: button 0 is level value 1 and
  // button 3 is value 4. Further buttons are left alone, and a shorter list is fine.
  for (std::size_t i = 0; i < m_GrayOutButtons.size() && i < 4; ++i)
    if (m_GrayOutButtons[i])
      m_GrayOutButtons[i]->setColor(HasAvailableChart(*live, static_cast<LIVE_LEVEL>(i + 1)) ? Engine::Color(1, 1, 1, 1)
                                                                                             : m_GrayOutButtonColor);
}

void MusicSelectScene::ShowSwitchDifficultyMessage(LIVE_LEVEL savedLevel) {
  const char* saved = DifficultyTextId(savedLevel);
  const char* selected = DifficultyTextId(m_SelectLiveLevel);
  if (!saved || !selected) {
    Engine::Log::Error(FormatText("辞書にキーが含まれない{0} or {1}", {std::to_string(static_cast<int>(savedLevel)),
                                                                   std::to_string(static_cast<int>(m_SelectLiveLevel))}));
    return;
  }
  OpenShotMessageDialog(FormatText(Tarsk::TextMstTable::GetText("MusicSelect_ChangeDifficulty"),
                                   {Tarsk::TextMstTable::GetText(saved), Tarsk::TextMstTable::GetText(selected)}));
}

// Runs before the new level is stored, so the list it builds is still the one on screen. It stays
// silent if the song has a chart at the new level; otherwise the message depends on whether some
// other listed song has one.
void MusicSelectScene::OnLevelCheckAlert(LIVE_LEVEL level) {
  const auto live = m_PlayingLiveId != 0 ? PlayingLive() : m_FocusLiveId != 0 ? MngLiveData::GetLiveData(m_FocusLiveId) : nullptr;
  if (!live || HasAvailableChart(*live, level)) return;
  const auto list = CreateLiveData(MusicListFilter::FromSave(LiveSave()));
  const bool any = std::any_of(list.begin(), list.end(), [level](const LivePtr& l) { return HasAvailableChart(*l, level); });
  if (any)
    OpenShotMessageDialog(FormatText(Tarsk::TextMstTable::GetText("MusicSelect_NoAnyDifficulty"), {LevelName(level)}));
  else
    OpenShotMessageDialog(Tarsk::TextMstTable::GetText("MusicSelect_NoData"));
}

void MusicSelectScene::OnLevelChange(LIVE_LEVEL level) {
  // Besides saving work, this stops the echo of a level that the screen itself has set on the
  // toggles.
  if (level == m_SelectLiveLevel) return;
  OnLevelCheckAlert(level);
  m_SelectLiveLevel = level;
  SaveLiveLevel(level);
  if (m_FooterContent) {
    m_FooterContent->ChangeLayout(level);
    m_FooterContent->SetEvent(m_EventData, level);
  }
  if (m_DetailContent) {
    // The clear rates held for the song cover the levels, so a level change shows another part of
    // them without a new lookup.
    m_DetailContent->SetClearRate(level, m_AllClearRateData ? &*m_AllClearRateData : nullptr);
    if (const auto live = m_FocusLiveId != 0 ? MngLiveData::GetLiveData(m_FocusLiveId) : nullptr) m_DetailContent->SetLabel(*live, level);
  }
  LoadScroll(false);
  if (m_Scroll) m_Scroll->ScrollAnimationSkip();
}

void MusicSelectScene::OnRandomPick() {
  // LoadScroll does the drawing; this flag asks for it and OnFocus takes it back once the picked
  // song has come into focus.
  IsAutoSort = true;
  LoadScroll(false);
  EnterAnimation();
}

void MusicSelectScene::OnSort(int index) {
  // Keeps the cast inside the three known sort kinds: an index of 5 ends up as 2.
  m_CurrentSort = static_cast<MusicSort>(std::clamp(index, 0, 2));
  LiveSave().MusicSortOffline = m_CurrentSort;
  LoadScroll(false);
  EnterAnimation();
}

void MusicSelectScene::OnOrder(bool ascending) {
  m_IsScrollAscending = ascending;
  LiveSave().IsAscendingOrder = ascending;
  LoadScroll(false);
  EnterAnimation();
}

// ---- leaving ----

void MusicSelectScene::PushNext(Tarsk::SceneType type, std::any input) {
  auto& save = LiveSave();
  // The tab and its song are stored before the screen is left, so that a return, or the next
  // start, can find the same place again.
  save.SelectCategoryTab = m_currentCategoryBanner;
  save.SelectLiveIdOfMusicCategory()[m_currentCategoryBanner] = m_FocusLiveId;
  WriteSave();
  auto lock = InputManager::Lock(this);
  Engine::Ref<MusicSelectScene> self(this);
  // The input is owned by the callback because the wipe may finish after this method has returned.
  // As in OnBack, the lock is released before the screen is tested.
  Lumeva::WipeSystem::PreparePlay([self, lock, type, input = std::move(input)] {
    InputManager::Unlock(lock);
    if (self) self->PushSceneAdditive(type, input);
  });
}

void MusicSelectScene::NextScene() {
  // Nothing to start before a song has been previewed.
  const auto live = PlayingLive();
  if (!live) return;
  LIVE_TYPE type = LIVE_TYPE::FREE;
  std::uint32_t eventId = 0;
  // Until the tutorial is done, the live goes out as a free one with event id 0. Afterwards one
  // matching row in an event in session is enough to make it an event live.
  if (Tarsk::TutorialController::IsTutorialDone()) {
    eventId = m_MySave.LiveTypeValue;
    for (const auto& event : Tarsk::MngEventData::FindInSessionEventDataCollection()) {
      if (!event) continue;
      for (const auto& row : event->EventLiveMstList())
        if (row && row->MasterLiveId() == m_PlayingLiveId) type = LIVE_TYPE::EVENT;
    }
  }
  // A live goes on to the choice of its guest, which hands this input to the deck confirmation.
  PushNext(NEXT_SCENE,
           std::any(DeckConfirmScene::CreateInput(type, m_PlayingLiveId, m_SelectLiveLevel, eventId, nullptr,
                                                  MngLiveData::RecommendId(), m_AutoFocusLiveId != 0, false)));
}

void MusicSelectScene::OpenRehearsal() {
  if (!PlayingLive()) return;
  // The two flags at the end are fixed to false, so a rehearsal of a randomly picked song does not
  // count as a random pick, unlike in NextScene.
  PushNext(NEXT_SCENE, std::any(DeckConfirmScene::CreateInput(LIVE_TYPE::REHEARSAL, m_PlayingLiveId, m_SelectLiveLevel,
                                                              m_MySave.LiveTypeValue, nullptr, MngLiveData::RecommendId(),
                                                              false, false)));
}

void MusicSelectScene::OnSelectEvent() {
  if (!m_EventData || !m_EventData->IsAvailable()) {
    Tarsk::TextDialog::Create(nullptr, kEventNotInSessionDialogId, {});
    Tarsk::TextDialog::Open();
    return;
  }
  // Touches wait for the wipe; the event's top takes over behind it.
  auto lock = InputManager::Lock(this);
  // The id is copied now because the callback does not hold the screen, and m_EventData may have
  // been cleared by the time the wipe is ready.
  const std::uint32_t eventId = m_EventData->EventId();
  Lumeva::WipeSystem::PreparePlay([lock, eventId] {
    InputManager::Unlock(lock);
    if (Tarsk::ShellPorts::IsServicesInstalled()) Tarsk::ShellPorts::Services().ChangeEventScene(eventId);
  });
}

void MusicSelectScene::OnEventStart() {
  if (m_EventData && m_EventData->IsInSession()) {
    // The stamina is compared with the cheapest boost: with 5 in hand and 10 needed, the message
    // appears and nothing starts, while exactly 10 goes on. If there are no boost rows the need is
    // 0, so an amount of 0 passes.
    if (m_EventData->IsUseEventStamina() &&
        m_EventData->EventStaminaAmount() < MusicSelectFooterContent::NeededEventStamina()) {
      OpenShotMessageDialog(Tarsk::TextMstTable::GetText("Common_ContinueSpiritShortageShortMessage"));
      return;
    }
    NextScene();
    return;
  }
  Engine::Ref<MusicSelectScene> self(this);
  Tarsk::TextDialog::Create(nullptr, kEventEndConfirmDialogId, {});
  // The event is dropped when the dialog closes and not before. The footer goes back to its
  // ordinary start button then, and later level changes hand it a null event.
  Tarsk::TextDialog::SetOnClosedOnce([self](Tarsk::DialogResultCode) {
    if (!self) return;
    if (self->m_FooterContent) self->m_FooterContent->SetLiveButton(false);
    self->m_EventData = nullptr;
  });
  Tarsk::TextDialog::Open();
}

// ---- preview ----

void MusicSelectScene::PlayBgm(const Tarsk::LiveData& live) {
  // Rebuilds often bring the same song into focus again; this keeps its preview running instead of
  // starting it over.
  if (live.LiveId() == m_PlayingLiveId) return;
  Tarsk::SoundManager::RemoveUnused(Tarsk::SOUND_TYPE::BGM);
  // A locked song is not previewed: what is playing stops, and no task is queued.
  if (!live.IsUnlocked()) {
    if (m_PlaybackHandle) m_PlaybackHandle->Stop(Tarsk::SoundManager::DefaultBgmStopOption, nullptr);
    return;
  }
  // Set when the preview is requested, before its sound is ready, so the song can be started while
  // its task still waits in the queue.
  m_PlayingLiveId = live.LiveId();
  Engine::Ref<MusicSelectScene> self(this);
  const std::uint32_t bgm = live.PreviewBgmId();
  // When the player scrolls quickly, the songs passed on the way are replaced in the queue before
  // their sound is prepared. The task carries the sound id and not the song, so it does not depend
  // on the song data living on.
  m_PlayBgmEventQueue.Add([self, bgm](MusicSelectPlayBgmEventQueue::Done done) {
    // A screen gone before its turn ends the task at once.
    if (!self || !self->m_PlaybackHandle) return done.Call();
    auto& handle = *self->m_PlaybackHandle;
    if (handle.IsPlayingByCueName()) handle.Pause();
    // The former sound is stopped before Setup points the same handle at the new one, as one
    // handle serves the previews in turn.
    handle.Stop(Tarsk::SoundManager::DefaultBgmStopOption, nullptr);
    handle.Setup(Tarsk::SOUND_TYPE::BGM, Tarsk::Sound::SoundId::Create(bgm));
    self->m_PlayOption.loopOption = Tarsk::SoundManager::LoopOption::ForceLoop;
    // Done is passed on through the callback, whatever its flag says. A failed start has to
    // release the queue too, or later previews would wait for good.
    handle.Play(self->m_PlayOption.Clone(), nullptr, [done](bool) { done.Call(); }, nullptr);
  });
}

void MusicSelectScene::StopBgm() {
  Tarsk::SoundManager::RemoveUnused(Tarsk::SOUND_TYPE::BGM);
  Tarsk::SoundManager::StopBgm();
}

void MusicSelectScene::OpenShotMessageDialog(const std::string& text) {
  m_ShownMessages.push_back(text);
  Tarsk::ShellPorts::ShowShortMessage(m_ShortMessageDialog, text);
  if (m_ShortMessageDialog) m_ShortMessageDialog->transform()->SetAsLastSibling();
}

// Locks input and shows the loading indicator for a request; the action gives both back (both
// ends of the request call it).
System::Action<> MusicSelectScene::HoldForRequest() {
  auto lock = InputManager::Lock(this);
  Tarsk::LoadingManager::On();
  // The returned action holds the lock but not the screen, so it works after the screen has gone.
  // Both callbacks of a request share it, and one of them has to call it, since input stays locked
  // until then.
  return System::Action<>([lock] {
    InputManager::Unlock(lock);
    Tarsk::LoadingManager::Off();
  });
}

// The screen's dialog of this type, made from its template on first use and kept.
template <class Dialog>
Dialog* MusicSelectScene::DialogOnce(Engine::Ref<Dialog>& slot, const Engine::Ref<Engine::SceneTemplate>& from, const char* what) {
  // The slot also tests empty once its dialog has been destroyed, and the next call then makes a
  // new one from the template.
  if (!slot && from) {
    auto* root = from->Instantiate(transform());
    // A template without the wanted component leaves the slot null. This ends in the log line
    // below and a null result, which callers test before they open anything.
    slot = root ? root->GetComponent<Dialog>() : nullptr;
  }
  if (!slot) Engine::Log::Error(std::string("music select: no ") + what + " to open");
  return slot.Get();
}

void MusicSelectScene::OpenMusicDetailDialog(std::uint32_t liveId) {
  if (!Tarsk::LiveMstTable::Get(liveId)) return;
  auto release = HoldForRequest();
  Engine::Ref<MusicSelectScene> self(this);
  MngLiveData::SendLiveClearReward(
      liveId,
      System::Action<const Tarsk::RecvLiveRewardRData&>([self, liveId, release](const Tarsk::RecvLiveRewardRData& data) {
        // Released ahead of the early returns below, so neither a closed screen nor a missing
        // dialog can leave the input locked and the indicator on.
        release.Call();
        if (!self) return;
        std::vector<LiveClearRewardData> ensured, random;
        // A list missing from the answer is treated as empty, so the dialog opens without those
        // rewards.
        for (const auto& line : data.ensured_list.value_or(std::vector<Tarsk::ProtocolData::LiveReward>{})) ensured.emplace_back(line);
        for (const auto& line : data.random_list.value_or(std::vector<Tarsk::ProtocolData::LiveReward>{})) random.emplace_back(line);
        auto* dialog = self->DialogOnce(self->m_MusicDetailDialog, self->m_MusicDetailDialogTemplate, "song detail dialog");
        if (!dialog) return;
        dialog->Open();
        dialog->Initialize(liveId, ensured, random);
      }),
      System::Action<Tarsk::RESULT_CODE>([release](Tarsk::RESULT_CODE) { release.Call(); }));
}

void MusicSelectScene::OpenMusicRanking(std::uint32_t liveId) {
  const auto live = liveId != 0 ? MngLiveData::GetLiveData(liveId) : nullptr;
  if (!live) return;
  PushNext(Tarsk::SceneType::MusicRankingScene,
           std::any(MusicRankingScene::CreateInput(live->MusicName(), live->CardType(), LIVE_TYPE::FREE, liveId, m_SelectLiveLevel, 0)));
}

void MusicSelectScene::UpdateAllUserClearRateData(std::uint32_t liveId) {
  // The lookup runs when the song changes; for the same song the rates already found are kept.
  if (liveId == 0 || liveId == m_AllClearRateDataLiveId) return;
  m_AllClearRateDataLiveId = liveId;
  // Cleared before the search, so a song without a row shows no rates instead of those of the song
  // before it.
  m_AllClearRateData.reset();
  for (const auto& rate : MngLiveData::AllUserClearRateDataListList())
    if (rate.liveId() == liveId) {
      m_AllClearRateData = rate;
      break;
    }
  if (m_DetailContent) m_DetailContent->SetClearRate(m_SelectLiveLevel, m_AllClearRateData ? &*m_AllClearRateData : nullptr);
}

void MusicSelectScene::OpenMusicGoalDialog(std::uint32_t liveId) {
  const auto live = liveId != 0 ? MngLiveData::GetLiveData(liveId) : nullptr;
  if (!live) return;
  // A failed request opens nothing (the transport shows its error).
  auto release = HoldForRequest();
  Engine::Ref<MusicSelectScene> self(this);
  MngLiveData::SendLiveMission(
      liveId,
      System::Action<const Tarsk::RecvLiveMissionRData&>([self, liveId, release](const Tarsk::RecvLiveMissionRData& data) {
        release.Call();
        if (!self) return;
        // Looked up again when the answer arrives, so the dialog shows the song data as it is
        // then, and nothing opens if the song is no longer there.
        const auto shown = MngLiveData::GetLiveData(liveId);
        if (!shown) return;
        auto* dialog = self->DialogOnce(self->m_MusicGoalDialog, self->m_MusicGoalDialogTemplate, "goal dialog");
        if (!dialog) return;
        const auto& cleared = shown->ClearLiveMissionIdList();
        dialog->OpenDialog(*shown, std::vector<std::uint32_t>(cleared.begin(), cleared.end()));
        dialog->SetRanking(data.score_ranking.value_or(""), data.combo_ranking.value_or(""), data.clear_count_ranking.value_or(""));
      }),
      System::Action<Tarsk::RESULT_CODE>([release](Tarsk::RESULT_CODE) { release.Call(); }));
}

void MusicSelectScene::OpenMusicFilterAutoSortDialog() {
  if (!DialogOnce(m_MusicFilterAutoSortDialog, m_MusicFilterAutoSortDialogTemplate, "random-pick settings dialog")) return;
  Engine::Ref<MusicSelectScene> self(this);
  m_MusicFilterAutoSortDialog->OnClosedOnce = [self](Tarsk::DialogResultCode code) {
    // One of the closing codes asks for a new random pick; closing the dialog another way leaves
    // the list as it is.
    if (!self || code != Tarsk::DialogResultCode::Append_1) return;
    self->IsAutoSort = true;
    self->LoadScroll(false);
    self->EnterAnimation();
  };
  m_MusicFilterAutoSortDialog->OpenDialog();
}

void MusicSelectScene::OpenMusicFilterDialog() {
  // True when the dialog was there already, so it has to be read before DialogOnce fills the slot.
  // Setup and the apply callback belong to the first use; the tab below is handed over at each
  // opening.
  const bool created = static_cast<bool>(m_MusicFilterDialog);
  if (!DialogOnce(m_MusicFilterDialog, m_MusicFilterDialogTemplate, "music filter dialog")) return;
  if (!created) {
    m_MusicFilterDialog->Setup();
    Engine::Ref<MusicSelectScene> self(this);
    m_MusicFilterDialog->OnApplyData = [self] { if (self) self->OnFilterApply(); };
  }
  m_MusicFilterDialog->Initialize(m_currentCategoryBanner);
  m_MusicFilterDialog->OpenFilterDialog();
}

void MusicSelectScene::OnRecommandButton(bool isInfo) {
  // The info button opens the recommended lists in either mode. The footer button does so outside
  // recommend mode; within it, it drops the current list and brings the ordinary one back.
  if (isInfo || !m_IsRecommend) {
    const auto live = PlayingLive() ? PlayingLive() : (m_FocusLiveId != 0 ? MngLiveData::GetLiveData(m_FocusLiveId) : nullptr);
    if (!live) return;
    PushNext(Tarsk::SceneType::MusicRecommendScene,
             std::any(MusicRecommendScene::CreateInput(live->MusicName(), live->CardType(), LIVE_TYPE::FREE, live->LiveId(),
                                                       m_SelectLiveLevel, 0, MngLiveData::RecommendId())));
    return;
  }
  // The id has to go before LoadScroll, because CreateLiveData reads it and would otherwise build
  // the recommended list again.
  MngLiveData::ResetRecommendId();
  SetRecommendLayout(false);
  LoadScroll(false);
  EnterAnimation();
}

// Switches between the ordinary and the recommended layout: sort bar, list bar, badge, random-pick
// button and event song button change together with m_IsRecommend. It does not touch the recommend
// id or the wheel, which remain the caller's task.
void MusicSelectScene::SetRecommendLayout(bool flag) {
  if (m_SortContent) m_SortContent->SetSortActive(!flag);
  if (m_RecommandBar) m_RecommandBar->SetActive(flag);
  if (m_RecommenButtonBadge) m_RecommenButtonBadge->SetActive(flag);
  m_IsRecommend = flag;
  if (m_FooterContent) {
    m_FooterContent->SetOmakaseButton(!flag);
    // Out of recommend mode the event song button is back as the footer decides it (in session,
    // with a chart at the level); forcing it on would show it for a song it cannot reach.
    if (Tarsk::TutorialController::IsTutorialDone() && m_EventData &&
        m_EventData->EventType() == Tarsk::EVENT_TYPE::ICON_COLLECTION) {
      if (flag)
        m_FooterContent->SetEventSongButton(false);
      else
        m_FooterContent->SetEvent(m_EventData, m_SelectLiveLevel);
    }
  }
  if (m_RecommenButtonOnObj) m_RecommenButtonOnObj->SetActive(!flag);
  if (m_RecommenButtonOffObj) m_RecommenButtonOffObj->SetActive(flag);
  // The rest concerns the list bar, which is hidden outside recommend mode; its arrows and name
  // are left as they were.
  if (!flag) return;
  const std::int32_t index = MngLiveData::RecommendIndex();
  auto arrow = [](Tarsk::ButtonEvent* button, bool shown) {
    if (!button) return;
    button->SetEnable(shown);
    button->sceneObject()->SetActive(shown);
  };
  // An arrow shows when there is a list on its side. With three lists the bounds are 0 and 2:
  // index 0 shows the right arrow, 1 shows both and 2 shows the left one. A single list shows
  // neither.
  arrow(m_RecommendRightButton.Get(), index < m_LastRecommendIndex);
  arrow(m_RecommendLeftButton.Get(), m_FirstRecommendIndex < index);
  std::string name;
  for (const auto& row : MngLiveData::RecommendMstList())
    if (row && row->Id() == MngLiveData::RecommendId()) {
      name = row->Name();
      break;
    }
  if (m_ListName) m_ListName->SetText(name);
}

void MusicSelectScene::OnEventSong() {
  if (!m_EventData || m_EventData->EventLiveMstList().empty() || !m_EventData->EventLiveMstList().front()) return;
  const std::uint32_t target = m_EventData->EventLiveMstList().front()->MasterLiveId();
  constexpr float kFocusSeconds = 0.1f;
  if (!m_Scroll || m_Scroll->FocusLiveId(target, kFocusSeconds)) return;
  // Not in the wheel: the list opens on every song and is searched again.
  MngLiveData::ResetRecommendId();
  ResetCurrentCategoryBanner();
  LoadScroll(false);
  EnterAnimation();
  // The second search needs the wheel that LoadScroll has just rebuilt. Its result is not used: a
  // song that is still absent leaves the focus where the rebuild put it.
  m_Scroll->FocusLiveId(target, kFocusSeconds);
}

void MusicSelectScene::MoveRecommendList(int step) {
  // The lists are refreshed first because they may have changed since the screen opened. If the
  // current one is no longer among them, the search below finds nothing and the press has no
  // effect.
  MngLiveData::UpdateRecommendList();
  m_FirstRecommendIndex = 0;
  const auto& lists = MngLiveData::RecommendMstList();
  m_LastRecommendIndex = static_cast<std::int32_t>(lists.size()) - 1;
  const auto at = std::find_if(lists.begin(), lists.end(),
                               [](const auto& row) { return row && row->Id() == MngLiveData::RecommendId(); });
  if (at == lists.end()) return;
  const auto index = (at - lists.begin()) + step;
  // The ends do not wrap around: with three lists, a step of 1 from index 2 gives 3 and is
  // refused, as is -1 from index 0. The index is signed, so the step below 0 can be recognised.
  if (index < 0 || index >= static_cast<std::ptrdiff_t>(lists.size()) || !lists[index]) return;
  MngLiveData::SetRecommendId(lists[index]->Id());
  LoadScroll(false);
  EnterAnimation();
}

void MusicSelectScene::OnFilterApply() {
  auto* dialog = m_MusicFilterDialog.Get();
  if (!dialog) return;
  MusicListFilter filter;
  filter.Category = dialog->CategoryFilter();
  filter.Group = dialog->GroupFilter();
  filter.Type = dialog->TypeFilter();
  filter.Refine = dialog->Refine();
  // The dialog's choice is tried on the list before it is saved. If no song is left, the dialog
  // stays open with its choices and the current list and filters remain in force.
  if (CreateLiveData(filter).empty()) {
    OpenShotMessageDialog(Tarsk::TextMstTable::GetText("MusicSelect_NoData"));
    return;
  }
  // Has to come before LoadScroll, which reads the filters back from the save section and not from
  // the dialog.
  dialog->ApplyFilterData();
  dialog->Close();
  LoadScroll(false);
  EnterAnimation();
}

LUMEVA_COMPONENT_DEFINE(MusicSelectSortContent, "Lumeva.MusicSelectSortContent", m_SortText, m_sortDropDown, m_DisableSortObj,
                        m_OrderToggle, m_OrderImage, m_OrderText, m_SelectButton);
LUMEVA_COMPONENT_DEFINE(MusicSelectScene, "Lumeva.MusicSelectScene", m_BgJacket, m_Scroll, m_FooterContent, m_SortContent,
                        m_FilterBadge, m_GrayOutButtons, m_GrayOutButtonColor, m_CategoryText, m_CategoryFilter, m_MusicDetailDialogTemplate,
                        m_MusicFilterAutoSortDialogTemplate, m_DetailContent, m_MusicGoalDialogTemplate,
                        m_MusicFilterDialogTemplate, m_RecommandBar, m_ListName, m_RecommenButtonOnObj, m_RecommenButtonOffObj,
                        m_RecommenButtonBadge, m_RecommendLeftButton, m_RecommendRightButton, m_RecommendBarInfoButton,
                        m_menuTween, m_MusicSelect_in, m_MusicSelectLoadLayout_in, m_OskrelTab);

}  // namespace Lumeva

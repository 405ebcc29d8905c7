/*
 * Plays a chat chapter as a growing list of message frames, and runs the header, chapter list and
 * background around it. UpdateView starts a chapter: the server's answer and then the script
 * arrive through callbacks. A chapter already read is rebuilt whole; any other is rebuilt up to
 * its saved key and played on from there by a coroutine, which saves progress after each group and
 * sends the end. A skip stops the coroutine and rebuilds the rest in one go. All of this shares
 * m_TalkMstDict, m_CurrentTalkKey and a generation counter, which is raised to make late callbacks
 * of an earlier setup drop out.
 */
#include "lumeva/chat/ChatTalkList.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/layout/LayoutRebuilder.h"
#include "fenlow/runtime/Waits.h"
#include "lumeva/chat/data/ChatLoader.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/tutorial/TutorialController.h"
#include "system/Statics.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/mst/story/ChatTables.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::Chat::Select {

void TalkFilteringMenuSort::Awake() {
  UpdateLabel();
  Engine::Ref<TalkFilteringMenuSort> self(this);
  if (m_SortEvent) m_SortEvent->SetOnClick(System::Action<>([self] {
      if (self) self->Click();
    }));
}

// Steps through the enum by number. _MAX only marks the end and is turned into ARRIVAL at once, so
// m_Action never runs with it as the current type.
void TalkFilteringMenuSort::Click() {
  m_CurrentSortType = static_cast<SortType>(static_cast<int>(m_CurrentSortType) + 1);
  if (m_CurrentSortType == SortType::_MAX) m_CurrentSortType = SortType::ARRIVAL;
  UpdateLabel();
  m_Action.Call();
}

void TalkFilteringMenuSort::UpdateLabel() {
  if (m_Text)
    m_Text->SetText(Tarsk::TextMstTable::GetText(m_CurrentSortType == SortType::PRECEDENCE ? "Chat_OrderOfPrecedence" : "Chat_OrderOfArrival"));
}

void TalkFilteringMenuOrder::Awake() {
  UpdateLook();
  Engine::Ref<TalkFilteringMenuOrder> self(this);
  if (m_OrderEvent) m_OrderEvent->SetOnClick(System::Action<>([self] {
      if (self) self->Click();
    }));
}

// The look changes before the call, and m_Action carries no value: a listener learns that the
// order was switched, not which way it now runs.
void TalkFilteringMenuOrder::Click() {
  m_IsAsc = !m_IsAsc;
  UpdateLook();
  m_Action.Call();
}

void TalkFilteringMenuOrder::UpdateLook() {
  if (m_AscParent) m_AscParent->SetActive(m_IsAsc);
  if (m_DescParent) m_DescParent->SetActive(!m_IsAsc);
}

LUMEVA_COMPONENT_DEFINE(TalkFilteringMenuSort, "Lumeva.Chat.Select.TalkFilteringMenuSort", m_SortEvent, m_Text);
LUMEVA_COMPONENT_DEFINE(TalkFilteringMenuOrder, "Lumeva.Chat.Select.TalkFilteringMenuOrder", m_OrderEvent, m_AscParent, m_DescParent);

}  // namespace Lumeva::Chat::Select

namespace Lumeva::Scripts::Chat::Filtering {

void TalkFilteringMenu::Filter(System::Action<> action) {
  if (m_FilterEvent) m_FilterEvent->SetOnClick(std::move(action));
}
void TalkFilteringMenu::Sort(System::Action<> action) {
  if (m_Sort) m_Sort->Action(std::move(action));
}
void TalkFilteringMenu::Order(System::Action<> action) {
  if (m_Order) m_Order->Action(std::move(action));
}

LUMEVA_COMPONENT_DEFINE(TalkFilteringMenu, "Lumeva.Scripts.Chat.Filtering.TalkFilteringMenu", m_FilterEvent, m_Sort, m_Order);

}  // namespace Lumeva::Scripts::Chat::Filtering

namespace Lumeva::Chat::Talk {

namespace {

using Action = System::Action<>;
constexpr float kTalkListMessageSeconds = 1.8f;

// One notice dialog for all talk lists. It is opened at the first message, used again for later
// ones and let go by MainTalkListUtil::Reset.
Engine::Ref<Tarsk::ShortMessageDialog> s_TalkListMessageDialog;
System::StaticReset s_chatTalkListReset([] {
  s_TalkListMessageDialog = nullptr;
  MainTalkListUtil::Config = {};
});

template <class T>
void TalkListShow(const Engine::Ref<T>& c, bool v) {
  if (c) c->sceneObject()->SetActive(v);
}

// Cuts at each single space and returns at least one piece. "a b" gives "a" and "b", two spaces in
// a row give an empty piece between them, and an empty title gives one empty piece.
std::vector<std::string> TalkListSplitSpaces(const std::string& title) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = title.find(' ', start);
    pieces.push_back(title.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return pieces;
}

}  // namespace

Scripts::Chat::ChatConfig MainTalkListUtil::Config;

}  // namespace Lumeva::Chat::Talk

// ---- the chapter list's scroll ----

namespace Lumeva::Scripts::Chat::Talk::Main {

// Two mirrored halves that meet at 0.5. For t = 0.25 the first gives 16 * 0.25^5 = 0.015625; for t
// = 0.75, u is 0.5 and the second gives 1 - 0.03125 / 2 = 0.984375. Times outside 0 to 1 are
// clamped, so the curve does not run past its ends.
float TalkAreaHeaderSummaryScroll::EaseInOutQuint(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t < 0.5f) return 16.0f * t * t * t * t * t;
  const float u = -2.0f * t + 2.0f;
  return 1.0f - u * u * u * u * u / 2.0f;
}

float TalkAreaHeaderSummaryScroll::GetAlignment(Lumeva::Alignment alignment) {
  switch (alignment) {
    case Lumeva::Alignment::Middle: return 0.5f;
    case Lumeva::Alignment::Lower: return 1.0f;
    default: return 0.0f;
  }
}

float TalkAreaHeaderSummaryScroll::TargetOffset(int index, int count, float itemSize, float viewSize, float alignment) {
  const float range = std::max(0.0f, itemSize * static_cast<float>(std::max(0, count)) - viewSize);
  const float offset = itemSize * static_cast<float>(index) - alignment * (viewSize - itemSize);
  return std::clamp(offset, 0.0f, range);
}

// The content moves against the offset: at offset 850 its position along the list is -850.
float TalkAreaHeaderSummaryScroll::Offset() { return m_scrollContent ? -m_scrollContent->AnchoredDirPosition() : 0.0f; }

void TalkAreaHeaderSummaryScroll::SetOffset(float offset) {
  if (!m_scrollContent) return;
  // Back to zero first, so the offset counts from the head of the list and not from wherever the
  // content stood.
  m_scrollContent->setAnchoredPosition({0, 0});
  ScrollAsPixel(offset);
}

// The index is stored before the call, so a listener that asks for SelectedIndex gets the new one.
// A repeat is silent until ClearSelection has been called.
void TalkAreaHeaderSummaryScroll::UpdateSelection(int index) {
  if (index == m_SelectedIndex) return;
  m_SelectedIndex = index;
  OnSelectionChanged.Call(index);
}

// The choice is told at the start of the glide, not on arrival. A call during a glide replaces it
// and starts from the offset reached so far.
void TalkAreaHeaderSummaryScroll::ScrollTo(int index, float duration, Easing easing, Lumeva::Alignment alignment) {
  UpdateSelection(index);
  m_To = TargetOffset(index, DataCount(), ItemSize(), GetViewSize(), GetAlignment(alignment));
  StopMovement();
  // Written as a negation so that zero, negative and NaN durations all jump. It also keeps the
  // division by m_Duration in LateUpdate away from zero.
  if (!(duration > 0)) {
    m_Gliding = false;
    return SetOffset(m_To);
  }
  m_From = Offset();
  m_Duration = duration;
  m_Elapsed = 0;
  m_Easing = easing;
  m_Gliding = true;
}

void TalkAreaHeaderSummaryScroll::JumpTo(int index, Lumeva::Alignment alignment) { ScrollTo(index, 0, nullptr, alignment); }

void TalkAreaHeaderSummaryScroll::LateUpdate() {
  if (m_Gliding) {
    // A finger on the list takes it over.
    if (m_scrollRect && m_scrollRect->IsDrag()) {
      // The glide is dropped, not paused: the list stays with the finger and does not go on to
      // m_To afterwards.
      m_Gliding = false;
    } else {
      m_Elapsed += Engine::Time::deltaTime();
      // Capped at 1, so a long last frame does not overshoot. In a glide of 0.3 s from 0 to 850,
      // 0.075 s gives t = 0.25, which the quint curve turns into an offset of about 13.3.
      const float t = std::min(1.0f, m_Elapsed / m_Duration);
      const float eased = m_Easing ? m_Easing(t) : t;
      SetOffset(m_From + (m_To - m_From) * eased);
      if (t >= 1.0f) m_Gliding = false;
    }
  }
  // Runs in every frame, gliding or not, and after the offset is set, so the base works with this
  // frame's position.
  SimpleScroll::LateUpdate();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(TalkAreaHeaderSummaryScroll, Tarsk::SimpleScroll, "Lumeva.Scripts.Chat.Talk.Main.TalkAreaHeaderSummaryScroll");

}  // namespace Lumeva::Scripts::Chat::Talk::Main

namespace Lumeva::Chat::Talk {

// ---- summary ----

void TalkAreaHeaderSummaryCell::UpdateContent(ChapterPtr chapter, System::Action<ChapterPtr> onClick) {
  // A null chapter is recorded but leaves the cell looking as it did.
  m_Chapter = chapter;
  if (!chapter) return;
  if (m_SampleMsg) m_SampleMsg->SetText(chapter->FirstLineValue());
  const auto pieces = TalkListSplitSpaces(chapter->Title());
  // Pieces and tags are paired up to the shorter of the two. With three tags, a title of two
  // pieces hides the third tag, and a title of five pieces shows its first three.
  const std::size_t n = std::min(pieces.size(), m_HashTagList.size());
  for (std::size_t i = 0; i < m_HashTagList.size(); ++i) {
    if (!m_HashTagList[i]) continue;
    m_HashTagList[i]->sceneObject()->SetActive(i < n);
    if (i < n) m_HashTagList[i]->SetText(pieces[i]);
  }
  if (m_VoiceObject) m_VoiceObject->SetActive(false);
  if (m_UnreadObject) m_UnreadObject->SetActive(!MngChatData::IsOpenChapter(*chapter));
  if (m_Button) m_Button->SetOnClick(Action([chapter, onClick] { onClick.Call(chapter); }));
}

void TalkAreaHeaderSummaryCell::Selected(bool value) {
  if (m_SelectFrame) m_SelectFrame->sceneObject()->SetActive(value);
}

bool TalkAreaHeaderSummaryCell::IsUnreadShown() const { return m_UnreadObject && m_UnreadObject->activeSelf(); }

// Reads the tags back from what the cell shows; those hidden by UpdateContent are left out.
std::vector<std::string> TalkAreaHeaderSummaryCell::Tags() const {
  std::vector<std::string> tags;
  for (const auto& tag : m_HashTagList)
    if (tag && tag->sceneObject()->activeSelf())
      if (const auto* text = tag->GetComponent<Engine::Text>()) tags.push_back(text->text());
  return tags;
}

void TalkAreaHeaderSummary::Initialize(OnTalkStart onTalkStart) {
  m_OnTalkStart = std::move(onTalkStart);
  Engine::Ref<TalkAreaHeaderSummary> self(this);
  if (m_Menu) {
    // The menu's action carries no value, so the summary flips its own flag at each click and
    // builds the list again for the same chat and room. The same goes for Sort below.
    m_Menu->Order(Action([self] {
      if (!self) return;
      self->m_IsOrder = !self->m_IsOrder;
      self->UpdateList(self->m_CurrentChatId, self->m_CurrentRoomId);
    }));
    m_Menu->Sort(Action([self] {
      if (!self) return;
      self->m_IsSort = !self->m_IsSort;
      self->UpdateList(self->m_CurrentChatId, self->m_CurrentRoomId);
    }));
  }
  if (m_CloseButton) m_CloseButton->SetOnClick(Action([self] {
      if (self) self->PlayClose(nullptr);
    }));
}

// The object has to be active before its animation plays. m_IsOpen is set only when the animation
// has ended, and after onComplete, so until then a PlayClose just calls its own callback.
void TalkAreaHeaderSummary::PlayOpen(Action onComplete) {
  if (m_IsOpen) return onComplete.Call();
  sceneObject()->SetActive(true);
  Engine::Ref<TalkAreaHeaderSummary> self(this);
  ChatPlayState(m_Controller.Get(), "SummaryOpen", Action([self, onComplete] {
                  onComplete.Call();
                  if (self) self->m_IsOpen = true;
                }));
}

void TalkAreaHeaderSummary::PlayClose(Action onComplete) {
  if (!m_IsOpen) return onComplete.Call();
  Engine::Ref<TalkAreaHeaderSummary> self(this);
  ChatPlayState(m_Controller.Get(), "SummaryClose", Action([self, onComplete] {
                  // The callback runs while the summary is still active and counted as open. It
                  // may do away with the summary, hence the test of `self` only after it.
                  onComplete.Call();
                  if (!self) return;
                  self->sceneObject()->SetActive(false);
                  self->m_IsOpen = false;
                }));
}

void TalkAreaHeaderSummary::UpdateList(ChapterPtr chapter) {
  if (chapter) UpdateList(chapter->MasterChatId(), chapter->RoomId());
  else UpdateList(0, 0);
}

// The sort by chapter id comes second and so decides the order; being stable, it keeps the order
// by time among rows with equal ids. With both flags true, chapter 2 made at 10 and chapter 1 made
// at 30 and at 20 come out as 1 at 20, 1 at 30, 2 at 10. A record without a row in the chapter
// table is left out.
std::vector<ChapterPtr> TalkAreaHeaderSummary::BuildList(std::uint32_t chatId, std::uint32_t roomId, bool isSort, bool isOrder) {
  std::vector<MngChatData::ChatProgress> records;
  for (const auto& p : MngChatData::ProgressList())
    if (p.chat_id == chatId && p.room_id == roomId) records.push_back(p);
  std::stable_sort(records.begin(), records.end(), [isSort](const auto& a, const auto& b) {
    return isSort ? a.created_at < b.created_at : a.created_at > b.created_at;
  });
  std::vector<ChapterPtr> rows;
  for (const auto& p : records)
    if (const auto row = Tarsk::ChatChapterMstTable::Get(p)) rows.push_back(row.get());
  std::stable_sort(rows.begin(), rows.end(), [isOrder](ChapterPtr a, ChapterPtr b) {
    return isOrder ? a->ChapterId() < b->ChapterId() : a->ChapterId() > b->ChapterId();
  });
  return rows;
}

// The ids are kept so that a click on the menu can build the same room's list again without being
// handed a chapter.
void TalkAreaHeaderSummary::UpdateList(std::uint32_t chatId, std::uint32_t roomId) {
  m_CurrentChatId = chatId;
  m_CurrentRoomId = roomId;
  m_CurrentSummaryList = BuildList(chatId, roomId, m_IsSort, m_IsOrder);
  m_HasList = true;
  UpdateCurrentList();
}

// Fills the scroll again from the list already built, and does nothing before the first
// UpdateList. TalkEnd comes here too, which sets the unread marks of the rows anew.
void TalkAreaHeaderSummary::UpdateCurrentList() {
  if (!m_HasList) return;
  if (m_Scroll) {
    Engine::Ref<TalkAreaHeaderSummary> self(this);
    // Without this, row 0 chosen in the previous list would make SelectCell's choice a repeat, and
    // no cell would be told. The handlers are set before Create so that they are in place for the
    // rows it makes.
    m_Scroll->ClearSelection();
    m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
      if (self) self->BindCell(dynamic_cast<TalkAreaHeaderSummaryCell*>(item));
    });
    m_Scroll->OnSelectionChanged = System::Action<int>([self](int selected) {
      if (!self || !self->m_Scroll) return;
      // Each row compares its own index, so one pass lights the chosen row and turns off the one
      // before.
      self->m_Scroll->ForEachScrollItem([selected](Tarsk::ScrollItemBase* item) {
        if (auto* cell = dynamic_cast<TalkAreaHeaderSummaryCell*>(item)) cell->Selected(cell->Index() == selected);
      });
    });
    m_Scroll->Create(static_cast<int>(m_CurrentSummaryList.size()), 0, nullptr, false);
  }
  SelectCell();
}

void TalkAreaHeaderSummary::BindCell(TalkAreaHeaderSummaryCell* cell) {
  if (!cell) return;
  const int i = cell->Index();
  // An index outside the current list leaves the cell as it is.
  if (i < 0 || static_cast<std::size_t>(i) >= m_CurrentSummaryList.size()) return;
  Engine::Ref<TalkAreaHeaderSummary> self(this);
  cell->UpdateContent(m_CurrentSummaryList[static_cast<std::size_t>(i)], System::Action<ChapterPtr>([self](ChapterPtr chapter) {
                        if (!self) return;
                        // The chapter starts only after the summary has finished closing; if the
                        // summary is gone by then, it does not start.
                        self->PlayClose(Action([self, chapter] {
                          if (self) self->m_OnTalkStart.Call(chapter, Action([] {}), Action([] {}));
                        }));
                      }));
  // A cell bound after the choice was made has not heard OnSelectionChanged, so it asks for the
  // index itself.
  cell->Selected(m_Scroll && i == m_Scroll->SelectedIndex());
}

// Picks the top row, whichever chapter the sorting put there. For a row smaller than the view,
// TargetOffset clamps the middle position to 0, so the list glides to its head.
void TalkAreaHeaderSummary::SelectCell() {
  if (!m_Scroll || m_CurrentSummaryList.empty()) return;
  m_Scroll->ScrollTo(0, 0.3f, &Scripts::Chat::Talk::Main::TalkAreaHeaderSummaryScroll::EaseInOutQuint, Alignment::Middle);
}

TalkAreaHeaderSummaryCell* TalkAreaHeaderSummary::Cell(int i) const {
  return m_Scroll ? dynamic_cast<TalkAreaHeaderSummaryCell*>(m_Scroll->FetchItem(i)) : nullptr;
}

// ---- header ----

void TalkAreaHeader::Initialize(OnTalkStart onTalkStart, Action onTalkSkip) {
  if (m_Summary) m_Summary->Initialize(std::move(onTalkStart));
  Engine::Ref<TalkAreaHeader> self(this);
  if (m_ListButton) m_ListButton->SetOnClick(Action([self] {
      if (!self || !self->m_Summary) return;
      self->m_Summary->PlayOpen(Action([] {}));
    }));
  ShowSpeed(Tarsk::MngSaveData::ChatSaveData().IsTalkSpeedUp());
  // The setting lives in the save data, and WaitSeconds reads it at each call. A change therefore
  // counts from the next wait, not for one already running.
  if (m_TalkSpeedBtn) m_TalkSpeedBtn->SetOnClick(Action([self] {
      auto& save = Tarsk::MngSaveData::ChatSaveData();
      save.ChangeTalkSpeed();
      if (self) self->ShowSpeed(save.IsTalkSpeedUp());
    }));
  if (m_SkipBtn) m_SkipBtn->SetOnClick(Action([self, onTalkSkip] {
      onTalkSkip.Call();
      // Turned off after the first click, so one talk is not skipped twice; AddTargetChapterTalk
      // turns it on again when a chapter starts to play.
      if (self) self->SkipEnable(false);
    }));
  SkipEnable(false);
}

void TalkAreaHeader::ShowSpeed(bool on) {
  if (m_EnableTalkSpeedObj) m_EnableTalkSpeedObj->SetActive(on);
  if (m_DisableTalkSpeedObj) m_DisableTalkSpeedObj->SetActive(!on);
}

void TalkAreaHeader::OnClickTalkEnd(Action action) {
  if (m_TalkEndButton) m_TalkEndButton->SetOnClick(std::move(action));
}

// Keeps the button's input and its grey look in step, so a button that takes no clicks also shows
// it.
static void TalkHeaderEnable(Tarsk::ButtonEvent* button, bool v) {
  if (!button) return;
  button->SetEnable(v);
  button->SetGrayout(!v);
}

void TalkAreaHeader::TalkEndEventEnable(bool v) { TalkHeaderEnable(m_TalkEndButton.Get(), v); }
void TalkAreaHeader::ListEnable(bool v) { TalkHeaderEnable(m_ListButton.Get(), v); }
void TalkAreaHeader::SkipEnable(bool v) { TalkHeaderEnable(m_SkipBtn.Get(), v); }

void TalkAreaHeader::TutorialLock(bool flag) {
  TalkEndEventEnable(!flag);
  ListEnable(!flag);
}

// Chat 0 gets plain grey. An id without a row leaves the colour of the chat shown before.
void TalkAreaHeader::SetTitleHeaderColor(std::uint32_t chatId) {
  if (!m_TitleBg) return;
  if (chatId == 0) return m_TitleBg->setColor(Engine::Color(0.5f, 0.5f, 0.5f, 1));
  for (const auto& row : Tarsk::ChatMstTable::Items())
    if (row->Id() == chatId) return m_TitleBg->setColor(row->HeaderColor());
}

void TalkAreaHeader::SetTitle(const std::string& title) {
  if (m_TitleText) m_TitleText->SetText(title);
}

void TalkAreaHeader::UpdateList(ChapterPtr chapter) {
  if (m_Summary) m_Summary->UpdateList(chapter);
}
void TalkAreaHeader::UpdateCurrentList() {
  if (m_Summary) m_Summary->UpdateCurrentList();
}
void TalkAreaHeader::CloseSummary(Action onComplete) {
  // With no summary there is nothing to wait for, and the caller's next step must still run.
  if (!m_Summary) return onComplete.Call();
  m_Summary->PlayClose(std::move(onComplete));
}
bool TalkAreaHeader::IsOpenTalkSummary() const { return m_Summary && m_Summary->IsOpen(); }

// ---- util ----

std::vector<TalkGroup> MainTalkListUtil::CreatePastTalkList(TalkScriptDict& baseDict, const std::string& startKey,
                                                            const std::string& endKey, const std::vector<std::string>& prevKeyList) {
  // Follows next_talk_key from group to group, starting at the script's first group when the start
  // key is empty or unknown. For A, B, C with end key C the result is A and B: the group at the
  // end key is left for the caller to play. B is taken out of the dictionary on the way, while A,
  // the start, is not.
  std::vector<TalkGroup> result;
  const TalkGroup* found = !startKey.empty() ? baseDict.Find(startKey) : nullptr;
  if (!found) found = baseDict.First();
  if (!found) return result;
  // A copy, because Remove below changes the dictionary that `found` points into. The following
  // group is copied before its removal for the same reason.
  TalkGroup current = *found;
  // Keys taken are removed, so a walk ends; the guard bounds a script that returns to its start.
  std::size_t guard = baseDict.size() + 1;
  while (!current.empty()) {
    TalkElementPtr taken = current.front();
    // In a player's group each option can lead elsewhere, so the walk follows the one that was
    // chosen earlier.
    if (taken->speaker == SPEAKER::PLAYER) taken = GetPrevElement(current, prevKeyList);
    result.push_back(current);
    const std::string next = taken->next_talk_key;
    if (next == endKey || guard-- == 0) break;
    const TalkGroup* following = baseDict.Find(next);
    if (!following) break;
    current = *following;
    baseDict.Remove(next);
  }
  return result;
}

// Finds the option that leads to one of the recorded keys. The keys are tried in their order, so
// an earlier key wins over an earlier option. With no match the first option stands in; an empty
// group gives null.
TalkElementPtr MainTalkListUtil::GetPrevElement(const TalkGroup& list, const std::vector<std::string>& prevKeyList) {
  for (const auto& key : prevKeyList)
    for (const auto& e : list)
      if (e && e->next_talk_key == key) return e;
  return list.empty() ? nullptr : list.front();
}

// A speed of 2 turns 1.2 s into 0.6 s. Speed 0 leaves the time as it is and avoids a division by
// zero.
float MainTalkListUtil::WaitSeconds(float sec) {
  const auto speed = Config.GetTalkSpeed(Tarsk::MngSaveData::ChatSaveData().IsTalkSpeedUp());
  return speed == 0 ? sec : sec / static_cast<float>(speed);
}

void MainTalkListUtil::OpenMessageDialog(const std::string& message) {
  if (!s_TalkListMessageDialog)
    s_TalkListMessageDialog = Engine::Ref<Tarsk::ShortMessageDialog>(Tarsk::UIController::OpenUI<Tarsk::ShortMessageDialog>("", true));
  if (!s_TalkListMessageDialog) return;
  s_TalkListMessageDialog->Initialize(message, kTalkListMessageSeconds);
  s_TalkListMessageDialog->Open();
}

void MainTalkListUtil::Reset() { s_TalkListMessageDialog = nullptr; }

// ---- talk list ----

void MainTalkList::Initialize(Chat::OnTalkStart onTalkStart) {
  Reset();
  MainTalkListUtil::Config.m_Speed.Normal = m_SpeedNormal;
  MainTalkListUtil::Config.m_Speed.HighSpeed = m_SpeedHigh;
  Engine::Ref<MainTalkList> self(this);
  if (m_Header) m_Header->Initialize(std::move(onTalkStart), Action([self] {
      if (self) self->TalkSkip();
    }));
}

void MainTalkList::Reset() {
  m_TalkMstDict.clear();
  if (m_Choice) {
    m_Choice->Reset();
    m_Choice->sceneObject()->SetActive(false);
  }
  MainTalkListUtil::Reset();
}

bool MainTalkList::Switch(TALK_VIEW view) {
  const bool main = view == TALK_VIEW::MAIN;
  Activate(main);
  return main;
}

void MainTalkList::Activate(bool flag) { sceneObject()->SetActive(flag); }

// The callbacks hold the counter itself, so raising it here makes answers that arrive later fail
// their comparison.
void MainTalkList::OnDestroy() { ++*m_Generation; }

// A chapter shown to its end is not started again by choosing it again. The same chapter not yet
// ended is set up anew.
void MainTalkList::UpdateView(ChapterPtr chapter, Action onTalkExit) {
  if (!chapter || (chapter == m_ChapterMst && m_IsTalkEnd)) return;
  if (m_Header) m_Header->UpdateList(chapter);
  m_OnTalkExit = std::move(onTalkExit);
  m_ChapterMst = chapter;
  if (m_Header) m_Header->SetTitle(chapter->Title());
  TalkSetup(chapter, false);
}

void MainTalkList::TalkSetup(ChapterPtr chapter, bool lookBack) {
  m_CurrentTalkKey.clear();
  // Raised and remembered: if this setup has number 5 and another makes it 6, the answer for 5
  // finds a different number and returns. The test is made twice below, because the server's
  // answer and the script each arrive on their own time.
  const int generation = ++*m_Generation;
  auto alive = m_Generation;
  Engine::Ref<MainTalkList> self(this);
  MngChatData::SendTalkStart(
      *chapter, System::Action<const Tarsk::RecvChatTalkStartR&>([self, alive, generation, chapter, lookBack](const Tarsk::RecvChatTalkStartR& r) {
        if (!self || *alive != generation) return;
        self->m_TalkStartResponseData = r.data.value_or(Tarsk::RecvChatTalkStartRData{});
        auto& save = Tarsk::MngSaveData::ChatSaveData();
        // The choices known to the server go into the save first, since AddConvList looks there
        // before it turns to the response.
        if (self->m_TalkStartResponseData.select_talk_id_list)
          for (const auto& key : *self->m_TalkStartResponseData.select_talk_id_list) save.SaveTalkOptions(*chapter, key);
        self->m_ScriptLoad = ChatTalkMstTable::GetScript(
            self.Get(), chapter, System::Action<std::shared_ptr<TalkScriptDict>>([self, alive, generation, chapter, lookBack](std::shared_ptr<TalkScriptDict> dict) {
              if (!self || *alive != generation || !dict) return;
              // The list works on its own copy, because the rebuild removes groups from it as it
              // goes.
              self->m_TalkMstDict = *dict;
              self->AddTargetChapterTalk(chapter, self->m_TalkStartResponseData.is_read.value_or(0) != 0, lookBack);
            }));
      }),
      MngChatData::OnError([](Tarsk::RESULT_CODE) {}));
}

// A read chapter is rebuilt whole and ends through TalkEnd, with nothing sent. In any other case,
// a look back included, the talk is played from the progress key.
void MainTalkList::AddTargetChapterTalk(ChapterPtr chapter, bool isRead, bool isLookBack) {
  OnTalkStart.Call();
  Engine::Ref<MainTalkList> self(this);
  if (isRead && !isLookBack) {
    LookbackTalk(m_TalkStartResponseData, "", Action([self, chapter] {
                   if (!self) return;
                   self->BackEventEnable(true);
                   self->CreateLookBackButton(chapter);
                   self->MoveScroll();
                   if (self->m_Header) self->m_Header->SkipEnable(false);
                   self->TalkEnd();
                 }));
    return;
  }
  // A look back ignores saved progress. With an empty key that is not in the script, AddConvList
  // rebuilds nothing and StartTalkEvent begins at the first group.
  const std::string progressKey = isLookBack ? std::string() : Tarsk::MngSaveData::ChatSaveData().LoadProgress(*chapter);
  AddConvList(chapter, progressKey, Action([self, chapter, progressKey] {
                if (!self) return;
                self->BackEventEnable(true);
                self->m_Playing = true;
                self->m_CurrentTalk = self->StartCoroutine(self->StartTalkEvent(chapter, progressKey));
                self->m_HasCurrentTalk = true;
                if (self->m_Header) self->m_Header->SkipEnable(true);
              }));
}

// Rebuilds what was already played, up to but not including progressKey. A key that is not in the
// script means there is nothing to rebuild, and the talk goes straight on.
void MainTalkList::AddConvList(ChapterPtr chapter, const std::string& progressKey, Action onComplete) {
  if (!m_TalkMstDict.Find(progressKey)) return onComplete.Call();
  Tarsk::RecvChatTalkStartRData record;
  const auto saved = Tarsk::MngSaveData::ChatSaveData().LoadTalkOptions(*chapter);
  // Choices in the save take precedence; the server's list serves when the save has none or an
  // empty one.
  record.select_talk_id_list = saved && !saved->empty() ? *saved : m_TalkStartResponseData.select_talk_id_list;
  record.get_item_list = m_TalkStartResponseData.get_item_list;
  record.is_read = m_TalkStartResponseData.is_read;
  Engine::Ref<MainTalkList> self(this);
  LookbackTalk(record, progressKey, Action([self, onComplete] {
                 if (self) self->MoveScroll();
                 onComplete.Call();
               }));
}

// Works through the past groups one at a time: the completion of each frame calls `step` for the
// next. The messages keep their order this way even if one picture loads faster than another. An
// empty end key normally takes the walk to the end of the script.
void MainTalkList::LookbackTalk(const Tarsk::RecvChatTalkStartRData& data, const std::string& endKey, Action onComplete) {
  if (m_TalkMstDict.empty()) return onComplete.Call();
  const auto prev = data.select_talk_id_list.value_or(std::vector<std::string>{});
  auto groups = std::make_shared<std::vector<TalkGroup>>(MainTalkListUtil::CreatePastTalkList(m_TalkMstDict, m_CurrentTalkKey, endKey, prev));
  // AddPastTalk reads the front element, so empty groups must not reach it.
  std::erase_if(*groups, [](const TalkGroup& g) { return g.empty(); });
  auto collected = std::make_shared<std::vector<Engine::Ref<Engine::Component>>>();
  auto record = std::make_shared<Tarsk::RecvChatTalkStartRData>(data);
  auto index = std::make_shared<std::size_t>(0);
  Engine::Ref<MainTalkList> self(this);
  // A window cleared (or a chapter set up again) while pictures are on their way drops the rest.
  const int generation = *m_Generation;
  auto alive = m_Generation;
  auto step = std::make_shared<System::Action<>>();
  *step = Action([self, groups, collected, record, index, step, onComplete, alive, generation] {
    if (!self) return onComplete.Call();
    if (*alive != generation) {
      const auto running = *step;  // keeps this call's captures while the cycle is broken
      *step = nullptr;
      return;
    }
    if (*index >= groups->size()) {
      for (auto& object : *collected)
        if (object) self->AddTalkElementList(object.Get());
      // Breaks the cycle of the step holding itself; `running` keeps this call's captures.
      const auto running = *step;
      *step = nullptr;
      return onComplete.Call();
    }
    // The index moves on before the frame is made, since AddPastTalk may complete at once and
    // enter `step` again from within this call.
    const TalkGroup& group = (*groups)[(*index)++];
    std::string key;
    self->AddPastTalk(group, *record, System::Action<MainTalkFrame*>([collected](MainTalkFrame* frame) {
                        collected->emplace_back(frame);
                      }),
                      Action([step] { step->Call(); }), key);
    // The group is now shown and leaves the script, so a later rebuild from the first remaining
    // group does not add it again. The walk itself leaves its starting group in place.
    self->m_TalkMstDict.Remove(key);
  });
  step->Call();
}

void MainTalkList::AddPastTalk(const TalkGroup& group, const Tarsk::RecvChatTalkStartRData& data, System::Action<MainTalkFrame*> onCreated,
                               Action onComplete, std::string& key) {
  // Needs a non-empty group. `key` is written before each onComplete, because completion can run
  // the next step before this call returns. Groups whose message is a STILL get no frame but still
  // complete.
  const TalkElementPtr t = group.front();
  if (t->speaker == SPEAKER::PLAYER) {
    const auto c = MainTalkListUtil::GetPrevElement(group, data.select_talk_id_list.value_or(std::vector<std::string>{}));
    key = c->talk_key;
    if (t->message_type == MESSAGE::STILL) return onComplete.Call();
    // While the chapter is not read, the choice is written to the save again, so the next start
    // finds it there.
    if (data.is_read.value_or(0) == 0) Tarsk::MngSaveData::ChatSaveData().SaveTalkOptions(*m_ChapterMst, c->next_talk_key);
    // Entry 1 of the prefab list is the player's frame and entry 2 the character's. A missing
    // frame skips the message instead of stopping the rebuild.
    auto* frame = CreateSpeaker(1, m_ChapterMst, c, false);
    if (!frame) return onComplete.Call();
    Engine::Ref<MainTalkFrame> f(frame);
    frame->Initialize(c, Action([f, onCreated, onComplete] {
      if (f) onCreated.Call(f.Get());
      onComplete.Call();
    }));
    return;
  }
  key = t->talk_key;
  if (t->message_type == MESSAGE::STILL) return onComplete.Call();
  auto* frame = CreateSpeaker(2, m_ChapterMst, t, false);
  if (!frame) return onComplete.Call();
  Engine::Ref<MainTalkFrame> f(frame);
  const auto items = data.get_item_list;
  // Collected first: the view switch can finish, and the whole rebuild with it, at once.
  onCreated.Call(frame);
  frame->SwitchView(t, Action([f, t, items, onComplete] {
    if (!f) return onComplete.Call();
    f->Initialize(t, Action([f, items, onComplete] {
      if (f) f->UpdateReceiveButton(items);
      onComplete.Call();
    }));
  }));
}

// Plays group after group until a next key is not in the script. The current group is held as a
// copy, so no pointer into m_TalkMstDict has to last through the waits.
Engine::Coroutine MainTalkList::StartTalkEvent(ChapterPtr chapter, std::string progressKey) {
  if (m_TalkMstDict.empty()) co_return;
  const TalkGroup* found = m_TalkMstDict.Find(progressKey);
  if (!found) found = m_TalkMstDict.First();
  std::optional<TalkGroup> group;
  if (found) group = *found;
  // Bounds the number of groups, so a script whose keys lead in a circle still comes to an end.
  std::size_t guard = ChatTalkMst::TALK_MAX + 1;
  while (group && guard-- > 0) {
    // Shared with the frames' callbacks, which may set them after the inner coroutine has
    // returned. That is why its end is not enough and the loop also waits for *complete.
    auto nextKey = std::make_shared<std::string>();
    auto complete = std::make_shared<bool>(false);
    {
      Engine::Coroutine inner = ProgressionTalkEvent(chapter, *group, nextKey, complete);
      co_yield inner;
    }
    while (!*complete) co_yield nullptr;
    // Saved only when the group is done, and as the key of the next one. With A finished and B
    // next, a start after a break rebuilds up to B and plays B.
    Tarsk::MngSaveData::ChatSaveData().SaveProgress(*chapter, *nextKey);
    const TalkGroup* next = m_TalkMstDict.Find(*nextKey);
    if (next) group = *next;
    else group.reset();
  }
  CreateLookBackButton(chapter);
  MoveScroll();
  if (m_Header) m_Header->SkipEnable(false);
  // Cleared before the end is sent, so StopTalk does not try to stop a coroutine that has run out.
  m_HasCurrentTalk = false;
  m_Playing = false;
  SendTalkEnd(chapter);
}

Engine::Coroutine MainTalkList::ProgressionTalkEvent(ChapterPtr chapter, TalkGroup group, std::shared_ptr<std::string> nextKey,
                                                     std::shared_ptr<bool> complete) {
  Engine::Ref<MainTalkList> self(this);
  const auto onComplete = Action([complete] { *complete = true; });
  // Writes the key twice: nextKey steers the loop in StartTalkEvent, and m_CurrentTalkKey tells
  // TalkSkip where its rebuild has to begin.
  const auto onUpdateKey = [self, nextKey](const std::string& key) {
    *nextKey = key;
    if (self) self->m_CurrentTalkKey = key;
  };
  if (group.empty()) {
    onComplete.Call();
    co_return;
  }
  const TalkElementPtr t = group.front();
  if (t->message_type == MESSAGE::STILL) {
    onUpdateKey(t->next_talk_key);
    {
      Fenlow::WaitForSeconds wait(MainTalkListUtil::WaitSeconds(t->input_wait_sec));
      co_yield wait;
    }
    // No frame is made. The viewer gets onComplete, and the talk stands still until it calls it.
    ChatImageView::SetStill(t->message_value, onComplete);
    co_return;
  }
  switch (t->speaker) {
    case SPEAKER::CHARACTER: {
      {
        Fenlow::WaitForSeconds wait(MainTalkListUtil::WaitSeconds(t->view_wait_sec));
        co_yield wait;
      }
      auto* frame = CreateSpeaker(2, chapter, t, true);
      if (!frame) {
        onUpdateKey(t->next_talk_key);
        onComplete.Call();
        co_return;
      }
      Engine::Ref<MainTalkFrame> f(frame);
      // The frame first stands as a typing message. Initialize fills in the text only after the
      // wait, and MoveScroll keeps the end of the list in view at each step.
      frame->SwitchView(t, Action([self, f] {
        if (self && f) self->AddTalkElementList(f.Get());
      }));
      frame->StartInputAnim(Action([self] {
        if (self) self->MoveScroll();
      }));
      {
        Fenlow::WaitForSeconds wait(MainTalkListUtil::WaitSeconds(t->input_wait_sec));
        co_yield wait;
      }
      const auto items = m_TalkStartResponseData.get_item_list;
      frame->Initialize(t, Action([self, f, t, items, onUpdateKey, onComplete] {
        // The key moves on only when the message is ready. A skip before that starts its rebuild
        // at this very group, and DestroyInputWaitObject removes the typing frame. The key and the
        // completion are set even if the frame is gone, or the loop would wait forever.
        onUpdateKey(t->next_talk_key);
        if (!f) return onComplete.Call();
        f->UpdateReceiveButton(items);
        if (self) self->MoveScroll();
        f->StartAnim(t, onComplete);
      }));
      co_return;
    }
    case SPEAKER::PLAYER: {
      {
        Fenlow::WaitForSeconds wait(MainTalkListUtil::WaitSeconds(t->view_wait_sec));
        co_yield wait;
      }
      if (m_Choice) {
        m_Choice->sceneObject()->SetActive(true);
        m_Choice->Initialize(group);
        {
          Engine::Coroutine open = m_Choice->Open();
          co_yield open;
        }
        {
          Engine::Coroutine wait = m_Choice->InputWait();
          co_yield wait;
        }
      }
      TalkElementPtr c = m_Choice ? m_Choice->SelectedElement : nullptr;
      if (m_Choice) {
        Engine::Coroutine close = m_Choice->Close();
        co_yield close;
      }
      // Without a choice window, or with nothing selected, the first selectable option is taken so
      // that the talk can go on.
      if (!c) c = MainTalkChoices::FirstSelectable(group);
      onUpdateKey(c->next_talk_key);
      // Saved before the frame is made, so the reply is kept even when no frame can be shown.
      Tarsk::MngSaveData::ChatSaveData().SaveTalkOptions(*chapter, c->next_talk_key);
      auto* frame = CreateSpeaker(1, chapter, c, true);
      if (!frame) {
        onComplete.Call();
        co_return;
      }
      Engine::Ref<MainTalkFrame> f(frame);
      frame->SwitchView(c, Action([self, f] {
        if (self && f) self->AddTalkElementList(f.Get());
      }));
      frame->Initialize(c, Action([self, f, c, onComplete] {
        if (self) self->MoveScroll();
        if (!f) return onComplete.Call();
        f->StartAnim(c, onComplete);
      }));
      co_return;
    }
    // Any other speaker uses the same prefab entry as the player, with no wait and no typing
    // phase, and is listed at once.
    default: {
      onUpdateKey(t->next_talk_key);
      auto* frame = CreateSpeaker(1, chapter, t, true);
      if (!frame) {
        onComplete.Call();
        co_return;
      }
      AddTalkElementList(frame);
      Engine::Ref<MainTalkFrame> f(frame);
      frame->Initialize(t, Action([self, f, t, onComplete] {
        if (self) self->MoveScroll();
        if (!f) return onComplete.Call();
        f->StartAnim(t, onComplete);
      }));
      co_return;
    }
  }
}

// Makes the frame under m_Content but does not list it; that is left to AddTalkElementList. Null
// means that an entry, the content or the component is missing, and the callers pass over the
// message.
MainTalkFrame* MainTalkList::CreateSpeaker(int entry, ChapterPtr chapter, const TalkElementPtr& talk, bool isPlaySe) {
  if (entry < 0 || static_cast<std::size_t>(entry) >= m_PrefabList.size() || !m_PrefabList[static_cast<std::size_t>(entry)] || !m_Content)
    return nullptr;
  auto* object = m_PrefabList[static_cast<std::size_t>(entry)]->Instantiate(m_Content.Get());
  auto* frame = object ? object->GetComponent<MainTalkFrame>() : nullptr;
  if (!frame) return nullptr;
  object->SetActive(true);
  frame->CurrentElement = talk;
  frame->IsPlaySe = isPlaySe;
  Engine::Ref<MainTalkFrame> f(frame);
  if (talk->message_type == MESSAGE::ITEM) {
    frame->OnClickReceive(System::Action<std::uint32_t>([f, chapter](std::uint32_t rewardId) {
      Tarsk::ChatRewardMstTable::RowPtr row;
      for (const auto& r : Tarsk::ChatRewardMstTable::Items())
        if (r->Id() == rewardId) {
          row = r;
          break;
        }
      const std::string name = row ? Tarsk::RewardData(*row).RewardName() : std::string();
      MngChatData::GetItem(*chapter, rewardId, Action([f, name] {
                             // Marked as received only in the success callback, so a failed
                             // request leaves the item as it was. A reward without a row is
                             // announced with an empty name.
                             if (f) f->SetReceived(true);
                             MainTalkListUtil::OpenMessageDialog(Tarsk::TextMstTable::GetText("Chat_TalkItemGet", name));
                           }),
                           MngChatData::OnError([](Tarsk::RESULT_CODE) {}));
    }));
  } else if (talk->message_type == MESSAGE::ATTACHMENT) {
    const std::string value = talk->message_value;
    frame->OnClick(Action([value] {
      // Tied to the viewer: a viewer gone before its picture arrived takes the lock with it.
      auto lock = Tarsk::InputManager::Lock(ChatImageView::Object());
      Tarsk::MainHeader::SetBackButtonActive(false);
      ChatImageView::SetAttachment(value, Action([lock] { Tarsk::InputManager::Unlock(lock); }));
    }));
  }
  return frame;
}

void MainTalkList::AddTalkElementList(Engine::Component* obj) {
  if (!obj || !m_Content) return;
  obj->transform()->SetParent(m_Content.Get(), false);
  // Moved to the end even if it was already under m_Content, so the order on screen follows the
  // order of listing and not that of creation.
  obj->transform()->SetAsLastSibling();
  m_TalkElementList.emplace_back(obj);
}

std::vector<IMainTalkObject*> MainTalkList::TalkObjects() const {
  std::vector<IMainTalkObject*> list;
  for (const auto& c : m_TalkElementList)
    if (auto* o = dynamic_cast<IMainTalkObject*>(c.Get())) list.push_back(o);
  return list;
}

// Clears away messages still in the typing state, so the rebuild after a skip does not leave them
// beside the finished ones.
void MainTalkList::DestroyInputWaitObject() {
  for (auto it = m_TalkElementList.rbegin(); it != m_TalkElementList.rend();) {
    auto* o = dynamic_cast<IMainTalkObject*>(it->Get());
    if (o && o->ViewMode() == VIEWMODE::WAIT) {
      (*it)->transform()->SetParent(nullptr, false);
      Engine::Object::Destroy((*it)->sceneObject());
      // std::next(it).base() is the forward iterator to this same element. In [a, w, b] with `it`
      // at w, erase returns the position of b, and the reverse iterator made from that stands at
      // a, the next one to look at.
      it = decltype(it)(m_TalkElementList.erase(std::next(it).base()));
    } else {
      ++it;
    }
  }
  // Frames made but not yet listed (a typing message whose icon is loading) go too.
  if (m_Content)
    for (int i = static_cast<int>(m_Content->childCount()) - 1; i >= 0; --i) {
      auto* child = m_Content->GetChild(i);
      auto* frame = child->sceneObject()->GetComponent<MainTalkFrame>();
      const bool listed = std::any_of(m_TalkElementList.begin(), m_TalkElementList.end(),
                                      [&](const auto& c) { return c && c->sceneObject() == child->sceneObject(); });
      // Children that are not talk frames are left alone.
      if (frame && !listed) {
        // Detached first, so that child counts and the next layout no longer include it, whenever
        // the object itself is destroyed.
        child->SetParent(nullptr, false);
        Engine::Object::Destroy(child->sceneObject());
      }
    }
}

// Unlike DestroyInputWaitObject, this empties m_Content whatever the children are, listed or not.
void MainTalkList::DestroyAllElement() {
  for (auto& c : m_TalkElementList)
    if (c) {
      c->transform()->SetParent(nullptr, false);
      Engine::Object::Destroy(c->sceneObject());
    }
  m_TalkElementList.clear();
  if (m_Content)
    for (int i = static_cast<int>(m_Content->childCount()) - 1; i >= 0; --i) {
      auto* child = m_Content->GetChild(i);
      child->SetParent(nullptr, false);
      Engine::Object::Destroy(child->sceneObject());
    }
}

void MainTalkList::CreateLookBackButton(ChapterPtr chapter) {
  if (!m_PrefabLookBack || !m_Content) return;
  auto* object = m_PrefabLookBack->Instantiate(m_Content.Get());
  auto* button = object ? object->GetComponent<MainTalkLookBack>() : nullptr;
  if (!button) return;
  object->SetActive(true);
  button->Text(Tarsk::TextMstTable::GetText("Chat_TalkLookback"));
  Engine::Ref<MainTalkList> self(this);
  button->OnClick(Action([self, chapter] {
    if (!self) return;
    // Held through both animations, so no second tap falls in between. It is released when the
    // second one ends, or after the first if the list is gone.
    auto lock = Tarsk::InputManager::Lock(self.Get());
    ChatPlayState(self->m_PutAwayAnim.Get(), "TalkPutAwayOut", Action([self, chapter, lock] {
                    // The old messages go between the two animations, before the list comes back
                    // in.
                    if (self) self->DestroyAllElement();
                    if (!self) return Tarsk::InputManager::Unlock(lock);
                    ChatPlayState(self->m_PutAwayAnim.Get(), "TalkPutAwayIn", Action([self, chapter, lock] {
                                    Tarsk::InputManager::Unlock(lock);
                                    if (self) self->TalkSetup(chapter, true);
                                  }));
                  }));
  }));
  AddTalkElementList(button);
}

void MainTalkList::SendTalkEnd(ChapterPtr chapter) {
  // Stops a second send while one is under way or after one has succeeded. A failure clears only
  // m_SendingEnd, so the end can be sent again; ClearingStep clears both flags for the next
  // chapter.
  if (m_IsTalkEnd || m_SendingEnd || !chapter) return;
  m_SendingEnd = true;
  Engine::Ref<MainTalkList> self(this);
  const int generation = *m_Generation;
  auto alive = m_Generation;
  MngChatData::SendTalkEnd(*chapter, Action([self, alive, generation] {
                             if (!self) return;
                             self->m_SendingEnd = false;
                             // An answer that comes after a clear or a new setup must not mark the
                             // current chapter as ended.
                             if (*alive != generation) return;
                             self->m_IsTalkEnd = true;
                             self->TalkEnd();
                           }),
                           MngChatData::OnError([self](Tarsk::RESULT_CODE) {
                             if (self) self->m_SendingEnd = false;
                           }));
}

void MainTalkList::TalkEnd() {
  // The summary is filled again before the listeners of OnTalkEnd run.
  if (m_Header) m_Header->UpdateCurrentList();
  OnTalkEnd.Call();
}

// Ends the coroutine only. Frames and callbacks already under way remain, and the callers deal
// with them.
void MainTalkList::StopTalk() {
  if (m_HasCurrentTalk) StopCoroutine(m_CurrentTalk);
  m_HasCurrentTalk = false;
  m_Playing = false;
}

void MainTalkList::MoveScroll() {
  if (!m_ScrollRect) return;
  // The layout is forced now because a frame just added has not yet changed the content's height,
  // and the position set below is a share of that height.
  if (auto* rt = dynamic_cast<Engine::RectTransform*>(m_Content ? m_Content.Get() : nullptr))
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  m_ScrollRect->setVerticalNormalizedPosition(0);
}

// Stops the played talk and adds the rest as past messages, from m_CurrentTalkKey to the script's
// end. An open choice has to be settled first, since the path from there depends on the answer.
void MainTalkList::TalkSkip() {
  StopTalk();
  Engine::Ref<MainTalkList> self(this);
  const int generation = *m_Generation;
  auto alive = m_Generation;
  const auto rest = Action([self, alive, generation] {
    if (!self || *alive != generation) return;
    self->DestroyInputWaitObject();
    self->LookbackTalk(self->m_TalkStartResponseData, "", Action([self] {
                         if (!self) return;
                         self->CreateLookBackButton(self->m_ChapterMst);
                         self->MoveScroll();
                         self->SendTalkEnd(self->m_ChapterMst);
                       }));
  });
  if (m_Choice && m_Choice->IsActiveChoise()) {
    // Copied before Skip, as the options to fall back on if the window returns no selection.
    const TalkGroup candidates = [&] {
      TalkGroup g;
      if (const auto* group = m_TalkMstDict.Find(m_CurrentTalkKey)) g = *group;
      return g;
    }();
    m_Choice->Skip();
    TalkElementPtr c = m_Choice->SelectedElement;
    if (!c) c = MainTalkChoices::FirstSelectable(candidates);
    if (c) {
      Tarsk::MngSaveData::ChatSaveData().SaveTalkOptions(*m_ChapterMst, c->next_talk_key);
      // The reply is shown and listed here, because the rebuild starts only after this group.
      if (auto* frame = CreateSpeaker(1, m_ChapterMst, c, true)) {
        frame->SwitchView(c, nullptr);
        frame->Initialize(c, nullptr);
        AddTalkElementList(frame);
      }
    }
    m_Choice->Close(Action([self, c, rest] {
      if (self && self->m_Choice) self->m_Choice->sceneObject()->SetActive(false);
      // Has to come before rest: with the old key the rebuild would begin at the choice itself and
      // show the reply a second time.
      if (self && c) self->m_CurrentTalkKey = c->next_talk_key;
      rest.Call();
    }));
    return;
  }
  rest.Call();
}

void MainTalkList::ClearingStep() {
  // First: work still under way for the shown chapter (a rebuild waiting for pictures, a choice
  // window closing as it is reset below) ends without touching the window.
  ++*m_Generation;
  StopTalk();
  DestroyAllElement();
  Reset();
  // The exit callback runs with messages and script already gone, but while m_ChapterMst still
  // names the chapter being left.
  m_OnTalkExit.Call();
  if (m_Header) m_Header->SkipEnable(false);
  BackEventEnable(false);
  if (!Tarsk::MngSaveData::ChatSaveData().Save()) Engine::Log::Warning("chat: the chat save section was not written");
  m_IsTalkEnd = false;
  m_SendingEnd = false;
  // With the chapter forgotten and m_IsTalkEnd false, UpdateView accepts the same chapter again.
  m_ChapterMst = nullptr;
}

// With the animation, the clearing falls between its two halves, and onComplete follows the
// second. If the list is gone after the first half, onComplete still runs, so the caller does not
// hang.
void MainTalkList::Clear(bool isAnim, Action onComplete) {
  if (!isAnim) {
    ClearingStep();
    return onComplete.Call();
  }
  Engine::Ref<MainTalkList> self(this);
  ChatPlayState(m_PutAwayAnim.Get(), "TalkPutAwayOut", Action([self, onComplete] {
                  if (!self) return onComplete.Call();
                  self->ClearingStep();
                  ChatPlayState(self->m_PutAwayAnim.Get(), "TalkPutAwayIn", onComplete);
                }));
}

// A tap on the background mask does the same as the end button, so both have to be given the
// action and locked together.
void MainTalkList::OnClickTalkEnd(Action action) {
  if (m_Header) m_Header->OnClickTalkEnd(action);
  if (m_TalkBgMaskEvent) m_TalkBgMaskEvent->SetOnClick(action);
}

bool MainTalkList::IsOpenTalkSummary() const { return m_Header && m_Header->IsOpenTalkSummary(); }
void MainTalkList::CloseTalkSummary(Action onComplete) {
  if (!m_Header) return onComplete.Call();
  m_Header->CloseSummary(std::move(onComplete));
}
void MainTalkList::SetTitleColor(std::uint32_t chatId) {
  if (m_Header) m_Header->SetTitleHeaderColor(chatId);
}

void MainTalkList::TutorialHeaderLock(bool flag) {
  if (m_Header) m_Header->TutorialLock(flag);
  if (m_TalkBgMaskEvent) m_TalkBgMaskEvent->SetEnable(!flag);
}

void MainTalkList::BackEventEnable(bool flag) {
  // The first-run guide holds the talk's way out under its own lock (TutorialHeaderLock): the
  // talk it opened is not left half way.
  if (Tarsk::TutorialController::IsTutorialDoing()) return;
  if (m_Header) m_Header->TalkEndEventEnable(flag);
  if (m_TalkBgMaskEvent) m_TalkBgMaskEvent->SetEnable(flag);
}

// ---- area ----

std::string TalkArea::BgPath(std::uint32_t chatId) {
  // A group chat uses its unit's logo, for example unit_3 for group 3, and the "other" group has
  // none, which gives an empty path. Any other chat uses the character's icon with the id padded
  // to five digits: 42 becomes icon_00042, and a missing character 00000.
  Tarsk::ChatMstTable::RowPtr row;
  for (const auto& r : Tarsk::ChatMstTable::Items())
    if (r->Id() == chatId) {
      row = r;
      break;
    }
  if (!row) return {};
  if (row->Type() == static_cast<std::uint32_t>(CHAT_TYPE::GROUP)) {
    const auto id = Tarsk::GroupUtils::GetGroupId(row->Category());
    return id == Tarsk::GroupUtils::OtherGroupId ? std::string() : "BundleObjects/UnitLogo/unit_" + std::to_string(id);
  }
  const auto chara = Tarsk::ChatCharacterMstTable::Get(row->ChatCharaId());
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%05u", chara ? chara->Id() : 0u);
  return std::string("BundleObjects/Character2/Icon/icon_") + buffer;
}

void TalkArea::UpdateTalkBg(std::uint32_t chatId) {
  Tarsk::ChatMstTable::RowPtr row;
  for (const auto& r : Tarsk::ChatMstTable::Items())
    if (r->Id() == chatId) {
      row = r;
      break;
    }
  if (!row) return;
  // Hidden before the load, so the previous chat's pattern does not stand on the new colour. The
  // patterns stay hidden if the path is empty or no sprite arrives. An unknown chat returns
  // earlier and changes nothing.
  for (auto& image : m_BgPatternList) TalkListShow(image, false);
  if (m_Bg) m_Bg->setColor(row->BgColor());
  const std::string path = BgPath(chatId);
  if (path.empty()) return;
  Engine::Ref<TalkArea> self(this);
  Tarsk::SpriteLoader::TryLoadSprite(this, path, System::Action<Engine::Sprite*>([self](Engine::Sprite* sprite) {
                                       if (!self || !sprite) return;
                                       for (auto& image : self->m_BgPatternList)
                                         if (image) {
                                           image->setSprite(sprite);
                                           image->sceneObject()->SetActive(true);
                                         }
                                     }));
}

LUMEVA_COMPONENT_DEFINE(TalkAreaHeaderSummaryCell, "Lumeva.Scripts.Chat.Talk.TalkAreaHeaderSummaryCell", m_Button, m_SampleMsg,
                        m_HashTagList, m_VoiceObject, m_UnreadObject, m_SelectFrame);
LUMEVA_COMPONENT_DEFINE(TalkAreaHeaderSummary, "Lumeva.Chat.Talk.TalkAreaHeaderSummary", m_Menu, m_Scroll, m_CloseButton,
                        m_Controller);
LUMEVA_COMPONENT_DEFINE(TalkAreaHeader, "Lumeva.Chat.Talk.TalkAreaHeader", m_TitleBg, m_TitleText, m_TalkEndButton, m_ListButton, m_Summary,
                        m_TalkSpeedBtn, m_EnableTalkSpeedObj, m_DisableTalkSpeedObj, m_SkipBtn);
LUMEVA_COMPONENT_DEFINE(MainTalkList, "Lumeva.Chat.Talk.MainTalkList", m_Header, m_Content, m_ScrollRect, m_Choice, m_PrefabList,
                        m_PrefabLookBack, m_TalkBgMaskEvent, m_PutAwayAnim, m_SpeedNormal, m_SpeedHigh);
LUMEVA_COMPONENT_DEFINE(TalkArea, "Lumeva.Chat.Talk.TalkArea", m_Talk, m_Bg, m_BgPatternList);

}  // namespace Lumeva::Chat::Talk

#pragma once
// The talk window: the filtering menu strip, the talk header with its chapter summary, the
// talk list that plays a chapter (talk start, rebuilt past talk, timed groups, choices,
// stills, rewards, skip, look-back and talk end), and the talk area around it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "engine/controls/ScrollRect.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/chat/ChatViews.h"
#include "lumeva/chat/data/ChatDefine.h"
#include "lumeva/chat/data/ChatTalkData.h"
#include "lumeva/chat/data/ChatUtil.h"
#include "tarsk/records/recv/RecvChatTalkStartR.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/charalist/CharaScrollViewBase.h"

namespace Tarsk {
class ShortMessageDialog;
}

namespace Lumeva::Chat::Select {

class TalkFilteringMenuSort : public Fenlow::FenlowBehaviour {
 public:
  enum class SortType : std::int32_t { ARRIVAL = 0, PRECEDENCE = 1, _MAX = 2 };
  void Action(System::Action<> action) { m_Action = std::move(action); }
  void Click();
  SortType CurrentSortType() const { return m_CurrentSortType; }
  Tarsk::ButtonEvent* Button() const { return m_SortEvent.Get(); }

 protected:
  void Awake() override;

 private:
  void UpdateLabel();
  Engine::Ref<Tarsk::ButtonEvent> m_SortEvent;
  Engine::Ref<Tarsk::TextMeshUI> m_Text;
  SortType m_CurrentSortType = SortType::ARRIVAL;
  System::Action<> m_Action;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkFilteringMenuSort);
};

class TalkFilteringMenuOrder : public Fenlow::FenlowBehaviour {
 public:
  void Action(System::Action<> action) { m_Action = std::move(action); }
  void Click();
  bool IsAsc() const { return m_IsAsc; }
  Tarsk::ButtonEvent* Button() const { return m_OrderEvent.Get(); }

 protected:
  void Awake() override;

 private:
  void UpdateLook();
  Engine::Ref<Tarsk::ButtonEvent> m_OrderEvent;
  Engine::Ref<Engine::SceneObject> m_AscParent;
  Engine::Ref<Engine::SceneObject> m_DescParent;
  bool m_IsAsc = true;
  System::Action<> m_Action;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkFilteringMenuOrder);
};

}  // namespace Lumeva::Chat::Select

namespace Lumeva::Scripts::Chat::Filtering {

class TalkFilteringMenu : public Fenlow::FenlowBehaviour {
 public:
  void Filter(System::Action<> action);
  void Sort(System::Action<> action);
  void Order(System::Action<> action);
  Lumeva::Chat::Select::TalkFilteringMenuSort* SortButton() const { return m_Sort.Get(); }
  Lumeva::Chat::Select::TalkFilteringMenuOrder* OrderButton() const { return m_Order.Get(); }
  Tarsk::ButtonEvent* FilterButton() const { return m_FilterEvent.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_FilterEvent;
  Engine::Ref<Lumeva::Chat::Select::TalkFilteringMenuSort> m_Sort;
  Engine::Ref<Lumeva::Chat::Select::TalkFilteringMenuOrder> m_Order;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkFilteringMenu);
};

}  // namespace Lumeva::Scripts::Chat::Filtering

namespace Lumeva::Scripts::Chat::Talk::Main {

// The chapter list: a virtualised list that glides to a chapter (or jumps there) and keeps the
// chosen chapter's index, refreshing the cells in view when it changes.
class TalkAreaHeaderSummaryScroll : public Tarsk::SimpleScroll {
 public:
  using Easing = float (*)(float);
  // The in-out quint curve over 0..1.
  static float EaseInOutQuint(float t);
  // Upper, Middle and Lower as the list's alignment values 0, 0.5 and 1.
  static float GetAlignment(Lumeva::Alignment alignment);
  // How far the list is scrolled (in pixels from its head) with item `index` at `alignment` of
  // the view, kept within the list's ends.
  static float TargetOffset(int index, int count, float itemSize, float viewSize, float alignment);

  void ScrollTo(int index, float duration, Easing easing, Lumeva::Alignment alignment);
  void JumpTo(int index, Lumeva::Alignment alignment);
  void UpdateSelection(int index);
  // Forgets the chosen chapter (a new list has none yet).
  void ClearSelection() { m_SelectedIndex = -1; }
  int SelectedIndex() const { return m_SelectedIndex; }
  bool IsGliding() const { return m_Gliding; }
  float Offset();
  // Called with the new index when the chosen chapter changes.
  System::Action<int> OnSelectionChanged;

 protected:
  void LateUpdate() override;

 private:
  void SetOffset(float offset);

  int m_SelectedIndex = -1;
  bool m_Gliding = false;
  float m_From = 0, m_To = 0, m_Duration = 0, m_Elapsed = 0;
  Easing m_Easing = nullptr;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkAreaHeaderSummaryScroll);
};

}  // namespace Lumeva::Scripts::Chat::Talk::Main

namespace Lumeva::Chat::Talk {

// One cell of the chapter list: rows are made for what the view shows and bound again to
// other chapters as the list scrolls.
class TalkAreaHeaderSummaryCell : public Tarsk::ScrollItemBase {
 public:
  void UpdateContent(ChapterPtr chapter, System::Action<ChapterPtr> onClick);
  void Selected(bool value);
  ChapterPtr Chapter() const { return m_Chapter; }
  bool IsUnreadShown() const;
  std::vector<std::string> Tags() const;
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Tarsk::TextMeshUI> m_SampleMsg;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_HashTagList;
  Engine::Ref<Engine::SceneObject> m_VoiceObject;
  Engine::Ref<Engine::SceneObject> m_UnreadObject;
  Engine::Ref<Engine::Image> m_SelectFrame;
  ChapterPtr m_Chapter = nullptr;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkAreaHeaderSummaryCell);
};

class TalkAreaHeaderSummary : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(OnTalkStart onTalkStart);
  void PlayOpen(System::Action<> onComplete);
  void PlayClose(System::Action<> onComplete);
  void UpdateList(ChapterPtr chapter);
  void UpdateList(std::uint32_t chatId, std::uint32_t roomId);
  void UpdateCurrentList();
  void SelectCell();
  bool IsOpen() const { return m_IsOpen; }
  // The chapters of a room's progress: records by time (ascending when `isSort`), then rows by
  // chapter id (ascending when `isOrder`), equal ids in record order.
  static std::vector<ChapterPtr> BuildList(std::uint32_t chatId, std::uint32_t roomId, bool isSort, bool isOrder);
  const std::vector<ChapterPtr>& CurrentList() const { return m_CurrentSummaryList; }
  int SelectedIndex() const { return m_Scroll ? m_Scroll->SelectedIndex() : -1; }
  // The cell showing chapter i of the list, when it is in view.
  TalkAreaHeaderSummaryCell* Cell(int i) const;
  Lumeva::Scripts::Chat::Talk::Main::TalkAreaHeaderSummaryScroll* Scroll() const { return m_Scroll.Get(); }
  Lumeva::Scripts::Chat::Filtering::TalkFilteringMenu* Menu() const { return m_Menu.Get(); }
  Tarsk::ButtonEvent* CloseButton() const { return m_CloseButton.Get(); }

 private:
  Engine::Ref<Lumeva::Scripts::Chat::Filtering::TalkFilteringMenu> m_Menu;
  void BindCell(TalkAreaHeaderSummaryCell* cell);

  Engine::Ref<Lumeva::Scripts::Chat::Talk::Main::TalkAreaHeaderSummaryScroll> m_Scroll;
  Engine::Ref<Tarsk::ButtonEvent> m_CloseButton;
  Engine::Ref<ChatTween> m_Controller;
  std::uint32_t m_CurrentChatId = 0, m_CurrentRoomId = 0;
  std::vector<ChapterPtr> m_CurrentSummaryList;
  bool m_HasList = false;
  bool m_IsOrder = true, m_IsSort = true, m_IsOpen = false;
  OnTalkStart m_OnTalkStart;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkAreaHeaderSummary);
};

class TalkAreaHeader : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(OnTalkStart onTalkStart, System::Action<> onTalkSkip);
  void OnClickTalkEnd(System::Action<> action);
  void TalkEndEventEnable(bool v);
  void ListEnable(bool v);
  void SkipEnable(bool v);
  void TutorialLock(bool flag);
  void SetTitleHeaderColor(std::uint32_t chatId);
  void UpdateList(ChapterPtr chapter);
  void UpdateCurrentList();
  void CloseSummary(System::Action<> onComplete);
  bool IsOpenTalkSummary() const;
  TalkAreaHeaderSummary* Summary() const { return m_Summary.Get(); }
  Tarsk::ButtonEvent* SkipButton() const { return m_SkipBtn.Get(); }
  Tarsk::ButtonEvent* SpeedButton() const { return m_TalkSpeedBtn.Get(); }
  Tarsk::ButtonEvent* ListButton() const { return m_ListButton.Get(); }
  Tarsk::ButtonEvent* TalkEndButton() const { return m_TalkEndButton.Get(); }
  Engine::Image* TitleBg() const { return m_TitleBg.Get(); }
  void SetTitle(const std::string& title);

 private:
  void ShowSpeed(bool on);
  Engine::Ref<Engine::Image> m_TitleBg;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::ButtonEvent> m_TalkEndButton;
  Engine::Ref<Tarsk::ButtonEvent> m_ListButton;
  Engine::Ref<TalkAreaHeaderSummary> m_Summary;
  Engine::Ref<Tarsk::ButtonEvent> m_TalkSpeedBtn;
  Engine::Ref<Engine::SceneObject> m_EnableTalkSpeedObj;
  Engine::Ref<Engine::SceneObject> m_DisableTalkSpeedObj;
  Engine::Ref<Tarsk::ButtonEvent> m_SkipBtn;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkAreaHeader);
};

class MainTalkList;

// Plays one talk group and rebuilds past talk for the talk list.
class MainTalkListUtil {
 public:
  // Groups to show from `startKey` (the first group when empty or absent) up to, not
  // including, `endKey`; every following key taken is removed from the map.
  static std::vector<TalkGroup> CreatePastTalkList(TalkScriptDict& baseDict, const std::string& startKey, const std::string& endKey,
                                                   const std::vector<std::string>& prevKeyList);
  // The first element whose next key is the first matching key of the list; else the first.
  static TalkElementPtr GetPrevElement(const TalkGroup& list, const std::vector<std::string>& prevKeyList);
  // The wait of `sec` script seconds at the current talk speed.
  static float WaitSeconds(float sec);
  static Scripts::Chat::ChatConfig Config;
  static void OpenMessageDialog(const std::string& message);
  static void Reset();
};

class MainTalkList : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(OnTalkStart onTalkStart);
  void Reset();
  bool Switch(TALK_VIEW view);
  void Activate(bool flag);
  void UpdateView(ChapterPtr chapter, System::Action<> onTalkExit);
  void Clear(bool isAnim, System::Action<> onComplete);
  void OnClickTalkEnd(System::Action<> action);
  bool IsOpenTalkSummary() const;
  void CloseTalkSummary(System::Action<> onComplete);
  void SetTitleColor(std::uint32_t chatId);
  void TutorialHeaderLock(bool flag);
  void BackEventEnable(bool flag);
  void StopTalk();
  void MoveScroll();
  void TalkSkip();

  System::Action<> OnTalkStart, OnTalkEnd;
  bool IsTalkEnd() const { return m_IsTalkEnd; }
  bool IsPlaying() const { return m_Playing; }
  ChapterPtr Chapter() const { return m_ChapterMst; }
  const std::string& CurrentTalkKey() const { return m_CurrentTalkKey; }
  std::vector<IMainTalkObject*> TalkObjects() const;
  MainTalkChoices* Choice() const { return m_Choice.Get(); }
  TalkAreaHeader* Header() const { return m_Header.Get(); }
  Tarsk::ButtonEvent* TalkBgMask() const { return m_TalkBgMaskEvent.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void TalkSetup(ChapterPtr chapter, bool lookBack);
  void AddTargetChapterTalk(ChapterPtr chapter, bool isRead, bool isLookBack);
  void AddConvList(ChapterPtr chapter, const std::string& progressKey, System::Action<> onComplete);
  void LookbackTalk(const Tarsk::RecvChatTalkStartRData& data, const std::string& endKey, System::Action<> onComplete);
  void AddPastTalk(const TalkGroup& group, const Tarsk::RecvChatTalkStartRData& data, System::Action<MainTalkFrame*> onCreated,
                   System::Action<> onComplete, std::string& key);
  Engine::Coroutine StartTalkEvent(ChapterPtr chapter, std::string progressKey);
  Engine::Coroutine ProgressionTalkEvent(ChapterPtr chapter, TalkGroup group, std::shared_ptr<std::string> nextKey,
                                         std::shared_ptr<bool> complete);
  MainTalkFrame* CreateSpeaker(int entry, ChapterPtr chapter, const TalkElementPtr& talk, bool isPlaySe);
  void AddTalkElementList(Engine::Component* obj);
  void DestroyInputWaitObject();
  void DestroyAllElement();
  void CreateLookBackButton(ChapterPtr chapter);
  void SendTalkEnd(ChapterPtr chapter);
  void TalkEnd();
  void ClearingStep();

  Engine::Ref<TalkAreaHeader> m_Header;
  Engine::Ref<Engine::RectTransform> m_Content;
  Engine::Ref<Engine::ScrollRect> m_ScrollRect;
  Engine::Ref<MainTalkChoices> m_Choice;
  std::vector<Engine::Ref<Engine::SceneTemplate>> m_PrefabList;
  Engine::Ref<Engine::SceneTemplate> m_PrefabLookBack;
  Engine::Ref<Tarsk::ButtonEvent> m_TalkBgMaskEvent;
  Engine::Ref<ChatTween> m_PutAwayAnim;
  std::uint32_t m_SpeedNormal = 1;
  std::uint32_t m_SpeedHigh = 5;

  bool m_IsTalkEnd = false;
  bool m_Playing = false;
  bool m_SendingEnd = false;
  std::vector<Engine::Ref<Engine::Component>> m_TalkElementList;
  ChapterPtr m_ChapterMst = nullptr;
  Engine::EngineCoroutine m_CurrentTalk;
  bool m_HasCurrentTalk = false;
  std::string m_CurrentTalkKey;
  TalkScriptDict m_TalkMstDict;
  Tarsk::RecvChatTalkStartRData m_TalkStartResponseData;
  System::Action<> m_OnTalkExit;
  std::shared_ptr<int> m_Generation = std::make_shared<int>(0);
  Tarsk::LoadAssetHandle m_ScriptLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(MainTalkList);
};

class TalkArea : public Fenlow::FenlowBehaviour {
 public:
  MainTalkList* Talk() const { return m_Talk.Get(); }
  void UpdateTalkBg(std::uint32_t chatId);
  // The background picture of a chat: the group logo of a group chat, the partner's icon of a
  // personal chat; empty for the other characters' group or an unknown chat.
  static std::string BgPath(std::uint32_t chatId);
  Engine::Image* Bg() const { return m_Bg.Get(); }
  const std::vector<Engine::Ref<Engine::Image>>& BgPatterns() const { return m_BgPatternList; }

 private:
  Engine::Ref<MainTalkList> m_Talk;
  Engine::Ref<Engine::Image> m_Bg;
  std::vector<Engine::Ref<Engine::Image>> m_BgPatternList;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkArea);
};

}  // namespace Lumeva::Chat::Talk

#pragma once
// The ranking list of the event ranking screen: one page of at most 100 ranks held at a time
// in a virtualised list, paged further when the player scrolls past either end of the page,
// with a tab bar of ranking types (icon-collection events only) and a selector of rank bands
// (the player's own position and start ranks). A tap on a row opens that player's profile.
// The rows appear one after another (or all at once after a paging fetch) by their animator.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/event/EventWidgets.h"
#include "system/Delegate.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/enums/FRIEND_STATUS.h"
#include "tarsk/enums/RANKING_TYPE.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/ui/menus/Dropdown.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/tabs/TabBase.h"

namespace Lumeva::Event::Ranking {

using RankingRows = std::vector<Tarsk::ProtocolData::RankingDetail>;

class EventRankingListItem : public Tarsk::ScrollItemBase {
 public:
  void Setup(Tarsk::RANKING_TYPE rankingType, const Tarsk::ProtocolData::UserDetail& userDetail, std::int32_t score,
             std::uint32_t ranking, std::int32_t starLevel, bool isSelf, System::Action<> onDetailButton);
  void UpdateRanking(std::uint32_t ranking);
  void UpdateScore(std::int32_t score);
  void UpdateStarScore(std::int32_t starLevel, std::int32_t score);

  // Drops the row's pending appear animation, then plays the animator's first state after
  // waitTime x n seconds (at once for 0), holding its first frame meanwhile.
  void ScrollAnimation(int n);

  std::string NameText() const;
  std::string RankText() const;
  std::string ScoreText() const;
  bool IsSelfFrameShown() const { return m_selfFrame && m_selfFrame->activeSelf(); }
  Tarsk::ButtonEvent* PlayerInfoButton() const { return m_playerInfoButton.Get(); }
  Tarsk::TitleDataNode* MainTitleNode() const { return m_mainTitleDataNode.Get(); }
  Tarsk::AnimatorPlayerLite* ScrollAnimator() const { return m_ScrollAnimator.Get(); }
  float WaitTime() const { return waitTime; }

 protected:
  void OnDestroy() override { m_AnimationTask.Dispose(); }

 private:
  Engine::Ref<UI::CharaImageIcon> m_cardIcon;
  Engine::Ref<Tarsk::ButtonEvent> m_playerInfoButton;
  Engine::Ref<Tarsk::TitleDataNode> m_mainTitleDataNode;
  Engine::Ref<Tarsk::TextMeshUI> m_nameText, m_playerRankText, m_rankingCategoryText;
  Engine::Ref<Engine::SceneObject> m_scoreObj;
  Engine::Ref<Tarsk::TextMeshUI> m_scoreText;
  Engine::Ref<Engine::SceneObject> m_starScoreObj;
  Engine::Ref<Tarsk::TextMeshUI> m_starLevelText, m_starScoreText;
  Engine::Ref<Engine::Image> m_rankImage;
  Engine::Ref<Tarsk::TextMeshUI> m_rankText;
  Engine::Ref<Engine::Image> m_background, m_scoreBg;
  Engine::Ref<Engine::SceneObject> m_selfFrame;
  std::vector<Engine::Ref<Engine::SceneObject>> m_topRankerObjects;
  Engine::Ref<Settings::EventRankingSettings> m_settings;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_ScrollAnimator;
  Tarsk::RANKING_TYPE m_RankingType = Tarsk::RANKING_TYPE::NONE;
  float waitTime = 0.05f;
  Fenlow::CoroutineShell m_AnimationTask;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRankingListItem);
};

// One tab of the ranking types: its left-end, middle or right-end shape (one shown) and the
// labels that carry its text.
class EventRankingTabButton : public Tarsk::TabButtonBase {
 public:
  void SetText(const std::string& text);
  void ActiveLeft() { Shape(true, false, false); }
  void ActiveMiddle() { Shape(false, true, false); }
  void ActiveRight() { Shape(false, false, true); }
  // 0 left, 1 middle, 2 right; -1 when none or more than one is shown.
  int ShownShape() const;

 private:
  void Shape(bool left, bool middle, bool right);

  Engine::Ref<Engine::SceneObject> m_Left, m_Middle, m_Right;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_TextList;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRankingTabButton);
};

// The tab bar of ranking types, its tabs made from a template one per option.
class EventRankingTab : public Tarsk::TabBase<EventRankingTabButton> {
 public:
  // Destroys every tab.
  void ClearAll();
  // A copy of the template at the bar's origin, shown, with the text on all its labels.
  void Add(const std::string& text);
  // A single tab takes its middle shape; else the first its left, the last its right and the
  // ones between their middle shape.
  void Apply();

 protected:
  void DoTeardown() override {
    ClearAll();
    TabBase::DoTeardown();
  }

 private:
  Engine::Ref<EventRankingTabButton> m_Prefab;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRankingTab);
};

class EventRankingListController : public Fenlow::FenlowBehaviour {
 public:
  static constexpr int LoadScrollItemCount = 100;
  static constexpr int HalfLoadScrollItemCount = LoadScrollItemCount / 2;

  System::Action<const Tarsk::ProtocolData::UserDetail&, Tarsk::FRIEND_STATUS, int> RequestFriendProfile;
  System::Action<Tarsk::RANKING_TYPE> RequestRewardScene;

  void Create(std::uint32_t eventId, Tarsk::RANKING_TYPE rankingType, bool isMyRanking, int scrollIndex, int selectRankViewIndex,
              std::optional<RankingRows> loadedList, System::Action<> onComplete);
  // Plays every row's appear animation, one row after another when isOrder, else all at once.
  void SetAnimation(bool isOrder);

  // The ranking types the tabs offer for the event, in tab order.
  static std::vector<Tarsk::RANKING_TYPE> RankingTypeOptions(const Tarsk::EventData& eventData);
  // The preset bands followed by the event's master low ranks above the preset floor.
  static std::vector<Settings::RankBandInfo> CreateEventRankBandInfos(const Tarsk::EventData& eventData, Tarsk::RANKING_TYPE type,
                                                                      const std::vector<Settings::RankBandInfo>& presets);
  // The start rank of a paging request from the boundary row towards the head or the tail;
  // none when nothing lies beyond it.
  static std::optional<std::uint32_t> PagingStartRank(const RankingRows& page, int index, bool isUnder);

  Tarsk::RANKING_TYPE RankingType() const { return m_RankingType; }
  bool IsMyRanking() const { return m_IsMyRanking; }
  const std::optional<RankingRows>& LoadedList() const { return m_LoadedList; }
  int SelectedRankingTypeIndex() const { return m_RankingTypeTab ? m_RankingTypeTab->SelectedIndex() : 0; }
  int SelectedRankViewIndex() const { return m_RankViewIndex; }
  const std::vector<Settings::RankBandInfo>& Bands() const { return m_Bands; }
  Tarsk::SimpleScroll* Scroll() const { return m_Scroll.Get(); }
  EventRankingTab* RankingTypeTab() const { return m_RankingTypeTab.Get(); }
  UI::Dropdown* RankViewDropdown() const { return m_RankViewDropdown.Get(); }
  Tarsk::TextMeshUI* UnagreegatedText() const { return m_UnagreegatedText.Get(); }
  Tarsk::TextMeshUI* NotViewableText() const { return m_NotViewableText.Get(); }
  bool IsPaging() const { return m_IsScrollAddLoad || m_IsScrollChangeWait; }
  EventRankingListItem* ItemOf(int dataIndex) const;

  void SelectRankingType(int optionIndex);
  void SelectBand(int bandIndex);

 protected:
  void OnDestroy() override;

 private:
  void BuildSelectors(int selectRankViewIndex);
  void BuildBands(int shownIndex);
  void ApplyBackground();
  void CreateScroll(int scrollIndex, std::uint32_t startRank, System::Action<> onComplete);
  void CreateScrollView(int scrollIndex, System::Action<> onComplete);
  void SendList(std::uint64_t userId, std::uint32_t startRank, System::Action<const RankingRows&> onComplete);
  void OnUpdateItem(Tarsk::ScrollItemBase* item);
  void OnUpdateItemParent(int index, bool isUnder, System::Action<> next);
  void OpenDetail(std::uint64_t userId, int itemIndex);
  void StopList();

  Engine::Ref<Tarsk::SimpleScroll> m_Scroll;
  Engine::Ref<Tarsk::TextMeshUI> m_UnagreegatedText;
  Engine::Ref<Tarsk::TextMeshUI> m_NotViewableText;
  Engine::Ref<EventRankingTab> m_RankingTypeTab;
  Engine::Ref<UI::Dropdown> m_RankViewDropdown;
  Engine::Ref<Engine::Image> m_Background;
  Engine::Ref<Settings::EventRankingSettings> m_Settings;

  std::shared_ptr<Tarsk::EventData> m_EventData;
  Tarsk::RANKING_TYPE m_RankingType = Tarsk::RANKING_TYPE::NONE;
  bool m_IsMyRanking = false;
  std::optional<RankingRows> m_LoadedList;
  std::vector<Tarsk::RANKING_TYPE> m_TypeOptions;
  std::vector<Settings::RankBandInfo> m_Bands;
  int m_RankViewIndex = 0;
  bool m_IsScrollAddLoad = false;
  bool m_IsScrollChangeWait = false;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRankingListController);
};

}  // namespace Lumeva::Event::Ranking

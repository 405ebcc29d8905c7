#pragma once
// LiveRestartDialog: the single-player choices after a live's result. The replay content
// shows the song just played with its level, the live boost (the boost dialog changes the boost
// the replay pays) and the skip; the recommendation content a recommended song (lives without
// an event); the event contents the event standing with its buttons. Each server request it
// makes (song detail, skip) holds an input lock and the loading indicator that both ends of the
// request give back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/deckconfirm/widgets/DeckConfirmWidgets.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/deckconfirm/LiveSkipDialog.h"
#include "system/Delegate.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

class LPBoostDialog;
class MusicDetailDialog;

// One song of the restart dialog: its status, jacket, skip, boost, play and detail.
class LiveRestartMusicContent : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const Tarsk::MusicMst& music, Tarsk::LIVE_LEVEL level, std::int32_t levelNumber);
  Engine::SceneObject* Root() const { return root ? root.Get() : sceneObject(); }
  DeckConfirm::LiveSkipButton* Skip() const { return skip.Get(); }
  DeckConfirm::LpBoostButton* Lp() const { return lp.Get(); }
  Tarsk::ButtonEvent* Play() const { return play.Get(); }
  Tarsk::ButtonEvent* Detail() const { return detail.Get(); }
  std::string MusicName() const { return musicNameTextScroll ? musicNameTextScroll->GetText() : std::string(); }
  std::string LevelNumberText() const { return levelNumberText ? levelNumberText->GetText() : std::string(); }

 private:
  Engine::Ref<Engine::SceneObject> root;
  Engine::Ref<DeckConfirm::DeckConfirmMusicStatus> musicStatus;
  Engine::Ref<Engine::Image> jacket;
  Engine::Ref<DeckConfirm::LiveSkipButton> skip;
  Engine::Ref<DeckConfirm::LpBoostButton> lp;
  Engine::Ref<Tarsk::ButtonEvent> play;
  Engine::Ref<Tarsk::ButtonEvent> detail;
  Engine::Ref<Tarsk::TextMeshUI> musicNameTextScroll;
  Engine::Ref<Tarsk::TextMeshUI> artistNameTextScroll;
  Engine::Ref<Tarsk::TextMeshUI> levelNumberText;
  std::uint32_t m_JacketFor = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveRestartMusicContent);
};

// The event standing: the ranks and their next rewards (events on event stamina), or the
// player's points (other events); the next point reward; the event buttons.
class LiveRestartEventContent : public Fenlow::FenlowBehaviour {
 public:
  // The texts shown for a rank and for a next-reward rank: "---" for 0.
  static std::string RankText(std::uint32_t rank);
  static std::string NextRankText(std::uint32_t value);
  // How far each of two rankings stands from the middle.
  static constexpr float kRankingOffset = 160.0f;

  void Setup(const Tarsk::EventData& event, const Tarsk::MngLiveData::LiveResultData& result);
  Engine::SceneObject* Root() const { return root ? root.Get() : sceneObject(); }
  Tarsk::ButtonEvent* EventTopButton() const { return eventTopButton.Get(); }
  Tarsk::ButtonEvent* EventRewardButton() const { return eventRewardButton.Get(); }
  Tarsk::ButtonEvent* RankingButton() const { return rankingButton.Get(); }
  std::string Text(const Engine::Ref<Tarsk::TextMeshUI>& t) const { return t ? t->GetText() : std::string(); }
  std::string ScoreRank() const { return Text(scoreRankingText); }
  std::string PointRank() const { return Text(totalPointRankingText); }
  std::string NextScoreRank() const { return Text(scoreRankingNextRewardPointText); }
  std::string NextPointRank() const { return Text(totalPointRankingNextRewardPointText); }
  std::string NextRewardPoint() const { return Text(nextRewardPointText); }
  std::string TotalPoint() const { return Text(totalPointText); }
  bool IsNoRewardShown() const { return pointRewardDisableObj && pointRewardDisableObj->activeSelf(); }
  Engine::Image* EventLogo() const { return eventLogo.Get(); }
  Tarsk::RewardIcon* RewardIcon() const { return rewardIcon.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> root;
  Engine::Ref<Engine::Image> eventLogo;
  Engine::Ref<Engine::SceneObject> rankingRoot, totalPointRankingRoot, scoreRankingRoot;
  Engine::Ref<Tarsk::TextMeshUI> totalPointRankingText, totalPointRankingNextRewardPointText;
  Engine::Ref<Tarsk::TextMeshUI> scoreRankingText, scoreRankingNextRewardPointText;
  Engine::Ref<Tarsk::ButtonEvent> rankingButton, eventRewardButton, eventTopButton;
  Engine::Ref<Tarsk::TextMeshUI> nextRewardText, nextRewardPointText, totalPointText, eventStamina;
  Engine::Ref<Tarsk::RewardIcon> rewardIcon;
  Engine::Ref<Engine::SceneObject> pointRewardDisableObj;
  // The logo load of the event shown (a newer Setup drops it).
  Tarsk::SpriteLoadHandle m_LogoLoad;

 protected:
  void OnDestroy() override { m_LogoLoad.Dispose(); }

 public:
  LUMEVA_COMPONENT_DECLARE(LiveRestartEventContent);
};

class LiveRestartDialog : public Fenlow::FenlowBehaviour {
 public:
  static constexpr float kShortMessageSeconds = 1.8f;
  static constexpr const char* kPlaySound = "MusicSelectScene_Se_MusicSelect";

  void Initialize(const LiveResults& result, std::shared_ptr<const Tarsk::MusicData> recommendData,
                  Tarsk::LIVE_LEVEL recommendLevel);

  // The click handlers the screen binds.
  System::Action<> OnReplay;
  System::Action<> OnRecommendPlay;
  System::Action<> OnMusicSelect;
  System::Action<> OnSkip;
  System::Action<> OnSkiped;
  // A refused skip: the screen shows its choices again.
  System::Action<> OnSkipFailed;
  // The event top, rewards and ranking of the event content.
  System::Action<const Tarsk::EventData&> OnEventTop;
  System::Action<std::uint32_t> OnEventRanking;

  // The boost the replay pays (event boost for an event live) and its stamina text.
  static bool UsesEventBoost(const LiveResults& result);
  // Whether the live is one of the event's event lives.
  static bool IsEventLiveOf(const Tarsk::EventData& event, std::uint32_t liveId);
  std::int32_t CurrentBoost() const;
  void SetStaminaText();
  void OpenBoostDialog();
  // The skip: set-up, click, and OK with a ticket count.
  void InitializeSkipContent();
  void OnClickSkip();
  void OnSkipOk(std::int32_t tickets);
  void OpenMusicDetailDialog(std::uint32_t liveId);
  void OpenShortMessage(const std::string& text);

  LiveRestartMusicContent* ReplayContent() const { return replayContent.Get(); }
  LiveRestartMusicContent* RecommendContent() const { return recommendContent.Get(); }
  LiveRestartEventContent* EventContent() const { return eventContent.Get(); }
  LiveRestartEventContent* SimpleEventContent() const { return simpleEventContent.Get(); }
  Tarsk::ButtonEvent* MusicSelectButton() const { return onMusicSelect.Get(); }
  LPBoostDialog* BoostDialog() const { return m_UseBoostDialog.Get(); }
  LiveSkipDialog* SkipDialog() const { return m_SkipDialog.Get(); }
  MusicDetailDialog* DetailDialog() const { return m_MusicDetailDialog.Get(); }
  const std::vector<std::string>& ShownMessages() const { return m_ShownMessages; }
  const LiveResults& Result() const { return m_Result; }

 protected:
  void OnDestroy() override;

 private:
  template <class D>
  D* DialogOnce(Engine::Ref<D>& slot, const char* templateName);
  void Skip(std::int32_t tickets);
  void ReleaseRequest();

  Engine::Ref<LiveRestartMusicContent> replayContent, recommendContent;
  Engine::Ref<LiveRestartEventContent> eventContent, simpleEventContent;
  Engine::Ref<Tarsk::ButtonEvent> onMusicSelect;
  Engine::Ref<LPBoostDialog> m_UseBoostDialog;
  Engine::Ref<LiveSkipDialog> m_SkipDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> m_MessageDialog;
  Engine::Ref<MusicDetailDialog> m_MusicDetailDialog;

  LiveResults m_Result;
  std::shared_ptr<const Tarsk::MusicData> m_RecommendData;
  Tarsk::LIVE_LEVEL m_RecommendLevel = Tarsk::LIVE_LEVEL::NORMAL;
  std::int32_t m_SkipTicketAmount = 0;
  Tarsk::MstPtr<Tarsk::ItemMst> m_ConsumedTicket;
  // The hold of the request in flight on input and the indicator (released once).
  Tarsk::InputManager::LockPtr m_RequestLock;
  bool m_RequestLoading = false;
  std::vector<std::string> m_ShownMessages;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

 public:
  LUMEVA_COMPONENT_DECLARE(LiveRestartDialog);
};

}  // namespace Lumeva

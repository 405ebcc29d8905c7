#pragma once
// LiveResultView: the panels of the live result screen and their animations. The play-result
// panel counts the score, high score and combo up with the score gauge, then the judgement
// counts with their shares of the level's notes; the experience panel turns the user rank's
// circular gauge from the rank rate before the live to the rate after it (the rank text steps
// up at each top the gauge reaches) while the gold counts up, then lists the rewards; the song-goals panel lists the live missions cleared by this live with the live's
// rankings. The panels come and go through their animators' "In" and "Out" states (a panel
// without an animator or the state changes at once). Every animation runs as a segment; a tap finishes the running segment at once
// with its final values (CancelAnimation), the segments after it then play normally.
// After the counts the score rank and the combo rank show as their icons. A star live of a
// star event adds its target block: a tap, the star bonuses counted onto the score, and the
// score-clear production when the live reached a target not cleared before (a segment that
// only the production's close ends). Two buttons stand on the screen at every step: the song
// goals and the bond points; the controller binds what they open (OnMusicGoal, OnKizunaPoint).

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/liveresult/LiveImageGauge.h"
#include "lumeva/event/StarEventBonuses.h"
#include "lumeva/liveresult/LiveRewardIcon.h"
#include "tarsk/enums/SCORE_RANK.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/UnionValue.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/Gauges.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva {

class LiveRewardIcon;
class MultiEventLiveResult;
class TextScroll;
class StarEventScoreClearDialog;
namespace DeckConfirm {
class DeckConfirmMusicStatus;
}

class LiveResultView : public Fenlow::FenlowBehaviour {
 public:
  static constexpr float kScoreCountSeconds = 2.5f;
  static constexpr float kJudgeCountSeconds = 2.5f;
  static constexpr float kExpSeconds = 1.5f;
  // The reward icons come one after another, this far apart; a tap brings the rest at once.
  static constexpr float kRewardIconSeconds = 0.2f;
  static constexpr const char* kLiveRewardIconTemplate = "liveresult/LiveRewardIcon";
  static constexpr std::size_t kJudgements = 5;  // perfect, great, good, bad, miss

  // A judgement's share of the level's notes in hundredths of a percent, rounded to the nearest
  // (5 of 8 notes: 6250; 2 of 3: 6667); 0 for a level without notes.
  static std::int64_t ShareBasisPoints(std::int32_t count, std::int32_t fullCombo);
  // "62.50" from 6250.
  static std::string FormatShare(std::int64_t basisPoints);
  // The experience texts of a rank rate: points into the rank and the rank's width, and the
  // points still missing. False (texts unchanged) below rank 1, without the rank's row or for
  // a rank without width (the highest rank).
  struct ExpTexts {
    std::int32_t got = 0, width = 0, remaining = 0;
  };
  static bool ExpToNextRank(Tarsk::UnionValue rankRate, ExpTexts& out);
  // The combo rank: how many of the ascending thresholds (C, B, A, S) the combo reaches before
  // the first it misses; D when none.
  static Tarsk::SCORE_RANK ComboRank(std::int32_t maxCombo, const std::vector<std::uint32_t>& thresholds);
  // The template of the star live's score-clear production.
  static constexpr const char* kStarClearDialogTemplate = "liveresult/StarEventScoreClearDialog";

  // The event points panel: the full one (multi-ranking and icon-collection events) and the
  // simple one (every other event) have the same parts.
  struct EventResult {
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Image> eventLogo;
    Engine::Ref<Engine::Image> eventBack;
    Engine::Ref<Tarsk::TextMeshUI> gotEventPoint;
    Engine::Ref<Tarsk::TextMeshUI> gotEventPointMinus;
    Engine::Ref<Tarsk::TextMeshUI> totalEventPoint;
    Engine::Ref<Tarsk::RewardIcon> rewardIcon;
    Engine::Ref<Engine::SceneObject> nextRewardText;
    Engine::Ref<Tarsk::TextMeshUI> nextRewardPoint;
    Engine::Ref<Engine::SceneObject> pointRewardDisableObj;
    std::vector<Engine::Ref<Engine::SceneObject>> achievementRewardObjects;
    Engine::Ref<Engine::SceneObject> grid;
    Engine::Ref<Engine::SceneObject> gotEventPointBonusObj;
    Engine::Ref<Tarsk::TextMeshUI> gotEventPointBonus;
    Engine::Ref<Engine::SceneObject> gotEventPointBonusMinusObj;
    // A star event's bonus strip (optional): shown while the event runs.
    Engine::Ref<StarEventBonusContent> starEventBonusContent;
    LUMEVA_STRUCT_FIELDS(EventResult, root, animator, eventLogo, eventBack, gotEventPoint, gotEventPointMinus, totalEventPoint, rewardIcon,
                         nextRewardText, nextRewardPoint, pointRewardDisableObj, achievementRewardObjects, grid,
                         gotEventPointBonusObj, gotEventPointBonus, gotEventPointBonusMinusObj, starEventBonusContent);
  };
  // The full panel's stamina (icon collection) and room total (multi-ranking) lines.
  struct EventScore {
    Engine::Ref<Engine::SceneObject> staminaObj;
    Engine::Ref<Tarsk::TextMeshUI> staminaBefore;
    Engine::Ref<Tarsk::TextMeshUI> staminaAfter;
    Engine::Ref<Engine::SceneObject> totalScoreObj;
    Engine::Ref<Tarsk::TextMeshUI> totalScore;
    LUMEVA_STRUCT_FIELDS(EventScore, staminaObj, staminaBefore, staminaAfter, totalScoreObj, totalScore);
  };
  static constexpr float kEventPointSeconds = 1.0f;
  static constexpr float kNextRewardSeconds = 0.8f;
  // The points still to go from `point` to the row's next threshold (a repeating row's next
  // step once its first amount is passed); never below 0.
  static std::int32_t PointsToNextThreshold(const Tarsk::EventPointMst& row, std::int32_t point);

  // One icon per rank: the sprite shown for its rank only.
  struct RankIcon {
    Tarsk::SCORE_RANK rank = Tarsk::SCORE_RANK::D;
    Engine::Ref<Engine::SceneObject> sprite;
    LUMEVA_STRUCT_FIELDS(RankIcon, rank, sprite);
  };

  void Initialize(const LiveResults& result);
  // A multiplayer live: the room's shared result over the screen (filled from the room).
  void ShowMultiResult();
  // The shared result goes once the player moves on to the own result.
  void HideMultiResult();
  MultiEventLiveResult* MultiResult() const { return m_MultiResult.Get(); }
  void ShowPlayResult();
  // The screen's result animation (state 0 after a live, 1 after a rehearsal) and the room
  // panel's (state 0 as it comes, 1 as it goes); nothing without the player or the state.
  void PlayResultAnimation(int state);
  void PlayMultiResultAnimation(int state);
  // The seconds left in the room, on its panel.
  void ShowMultiRemainCount(std::int32_t remainTime);
  // Drops the segments still queued (the running one plays on).
  void ClearAnimationTask() { m_Segments.clear(); }
  void ShowGoalResult(const std::vector<std::string>& missionNames);
  void SetRanking(const std::string& score, const std::string& combo, const std::string& clearCount);
  // The experience panel from the rank rate before the live to the one after it, on a gauge of
  // ranks 0 … `maxRank` (at least the rank after the live).
  void ShowExpResult(Tarsk::UnionValue before, Tarsk::UnionValue after, std::int32_t maxRank);
  // The event points the live gained, the total, the rewards crossed and the next one. The
  // room's total score of a multi-ranking room comes from the room.
  void ShowEventResult(std::int64_t roomTotalScore = 0);
  // The panel shown for the result's event: the full one for multi-ranking and icon-collection
  // events, the simple one otherwise.
  const EventResult& ShownEventPanel() const;
  const EventResult& FullEventPanel() const { return m_EventResult; }
  const EventResult& SimpleEventPanel() const { return m_SimpleEventResult; }
  const EventScore& EventScorePanel() const { return m_EventScore; }
  const std::vector<Engine::Ref<LiveRewardIcon>>& EventRewardIcons() const { return m_EventRewardIcons; }

  // The card at the leader position of the deck in `deckSlot`; none without one.
  static const Tarsk::CardData* DeckLeader(std::uint32_t deckSlot);
  // What the song-goals and bond-point buttons open.
  void OnMusicGoal(System::Action<> onClick);
  void OnKizunaPoint(System::Action<> onClick);
  Tarsk::ButtonEvent* MusicGoalButton() const { return m_MusicGoalButton.Get(); }
  Tarsk::ButtonEvent* KizunaPointButton() const { return m_KizunaPointButton.Get(); }

  // A segment is running (a tap finishes it instead of moving on).
  bool IsAnimating() const { return m_Running; }
  void CancelAnimation();
  // Runs every queued segment to its end at once.
  void FinishAll();

  // The shown score and high score of the result (a skipped live shows the live's best).
  std::int32_t ShownScore() const { return m_Score; }
  std::int32_t ShownHighScore() const { return m_HighScore; }
  DeckConfirm::DeckConfirmMusicStatus* MusicStatus() const { return m_MusicStatus.Get(); }
  Tarsk::TextMeshUI* ScoreText() const { return m_ScoreText.Get(); }
  Tarsk::TextMeshUI* HighScoreText() const { return m_HighScoreText.Get(); }
  Tarsk::TextMeshUI* ComboText() const { return m_ComboText.Get(); }
  Tarsk::TextMeshUI* JudgeCount(std::size_t i) const { return i < m_JudgeCounts.size() ? m_JudgeCounts[i].Get() : nullptr; }
  Tarsk::TextMeshUI* JudgeShare(std::size_t i) const { return i < m_JudgeShares.size() ? m_JudgeShares[i].Get() : nullptr; }
  Tarsk::TextMeshUI* RankText() const { return m_RankText.Get(); }
  Tarsk::TextMeshUI* ExpText() const { return m_ExpText.Get(); }
  Tarsk::TextMeshUI* ExpRemainText() const { return m_ExpRemainText.Get(); }
  Tarsk::TextMeshUI* GoldText() const { return m_GoldText.Get(); }
  // The rank whose icon is shown; none while every icon is hidden.
  std::optional<Tarsk::SCORE_RANK> ShownScoreRank() const { return ShownRank(m_ScoreRankIcons); }
  std::optional<Tarsk::SCORE_RANK> ShownComboRank() const { return ShownRank(m_ComboRankIcons); }
  Engine::SceneObject* MultiHighScoreBalloon() const { return m_MultiHighScoreBalloon.Get(); }
  Engine::SceneObject* StarAssistHighScoreBalloon() const { return m_StarAssistHighScoreBalloon.Get(); }
  Engine::SceneObject* ComboNotSaveObj() const { return m_ComboNotSaveObj.Get(); }
  Engine::SceneObject* EvBonusRoot() const { return m_EvBonusRoot.Get(); }
  Tarsk::TextMeshUI* EvBonusText() const { return m_EvBonus.Get(); }
  Engine::Image* Jacket() const { return m_Jacket.Get(); }
  Engine::Image* LeaderIllust() const { return m_Renderer.Get(); }
  Engine::SceneObject* StarRoot() const { return m_StarRoot.Get(); }
  Engine::SceneObject* StarClearObj() const { return m_StarClearObj.Get(); }
  Engine::SceneObject* StarNonClearObj() const { return m_StarNonClearObj.Get(); }
  Tarsk::TextMeshUI* StarTargetScore() const { return m_StarTargetScore.Get(); }
  Engine::SceneObject* StarScoreRoot() const { return m_StarScoreRoot.Get(); }
  Tarsk::TextMeshUI* StarBonusText(std::size_t i) const { return i < m_StarBonusTexts.size() ? m_StarBonusTexts[i].Get() : nullptr; }
  Engine::SceneObject* StarMusicIcon(std::size_t i) const { return i < m_StarMusicIcons.size() ? m_StarMusicIcons[i].Get() : nullptr; }
  StarEventScoreClearDialog* StarClearDialog() const { return m_StarClearDialog.Get(); }
  // The experience panel's reward icons, the live-mission rewards first; the bond points.
  const std::vector<Engine::Ref<LiveRewardIcon>>& RewardIcons() const { return m_RewardIcons; }
  Tarsk::TextMeshUI* KizunaPointText() const { return m_KizunaPoint.Get(); }
  // The bond points a live gives with the boost it used: the base constant times the boost's
  // experience multiplier; 1 without a boost row.
  static std::int32_t KizunaPoint(std::int32_t useLiveBoostValue);
  LiveImageGauge* Gauge() const { return m_Gauge.Get(); }
  Tarsk::CircularGauge* ExpSlider() const { return m_ExpSlider.Get(); }
  Engine::Animator* PlayResultAnimator() const { return m_PlayResultAnimator.Get(); }
  Engine::Animator* ExpResultAnimator() const { return m_ExpResultAnimator.Get(); }
  Engine::SceneObject* PlayResultRoot() const { return m_PlayResultRoot.Get(); }
  Engine::SceneObject* ExpResultRoot() const { return m_ExpResultRoot.Get(); }
  Engine::SceneObject* GoalRoot() const { return m_GoalRoot.Get(); }
  Engine::SceneObject* NewRecord() const { return m_NewRecord.Get(); }
  Engine::SceneObject* FullCombo() const { return m_FullCombo.Get(); }
  Engine::SceneObject* AllPerfect() const { return m_AllPerfect.Get(); }
  Engine::SceneObject* TapObject() const { return m_TapObject.Get(); }
  Engine::SceneObject* EffectObject() const { return m_EffectObject.Get(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Segment {
    float duration = 0.0f;              // infinite: runs until a tap
    std::function<void(float)> update;  // progress 0..1
    std::function<void()> end;          // the final values, run once
    // Set: the segment is started by it and ends only when it calls its argument (a tap does
    // not end it).
    std::function<void(std::function<void()>)> waitFor;
    // A waiting segment a tap ends as well (its `end` then brings the final values).
    bool tapEnds = false;
  };
  // Plays `state` of `animator` after `first`, ending when the state has played (at once
  // without the animator or the state); a tap puts the state at its end.
  Segment StateSegment(const Engine::Ref<Engine::Animator>& animator, const char* state, std::function<void()> first);
  static std::optional<Tarsk::SCORE_RANK> ShownRank(const std::vector<RankIcon>& icons);
  static void ShowRank(const std::vector<RankIcon>& icons, std::optional<Tarsk::SCORE_RANK> rank);
  void SetupStarBlock();
  void QueueStarSegments();
  void OpenStarClearDialog(std::function<void()> done);
  void SetStarScore(float progress);
  const Tarsk::EventData::StarMission* StarMission() const;
  bool IsStarBlock() const;
  void Queue(Segment segment);
  bool TapEndsRunning() const;
  void StartNext();
  void EndRunning();
  void SetScores(float progress);
  void SetJudgements(float progress);
  void EndScores();
  void EndJudgements();
  // The experience texts of a rank rate (unchanged when it has none) and the rank text.
  void SetExpToNextRank(Tarsk::UnionValue rankRate);
  void SetRank(Tarsk::UnionValue rankRate);
  Segment ExpSegment(std::int32_t maxRank);
  // The rewards the experience panel shows, each with whether it is a live mission's.
  std::vector<std::pair<Tarsk::ProtocolData::Reward, bool>> ExpRewards() const;
  void QueueRewardIcons(Engine::SceneObject* parent, std::vector<std::pair<Tarsk::ProtocolData::Reward, bool>> rewards,
                        std::vector<Engine::Ref<LiveRewardIcon>>& icons);
  Engine::Ref<LiveRewardIcon> MakeRewardIcon(Engine::SceneObject* parent, const Tarsk::ProtocolData::Reward& reward, bool isMusicMission);
  bool IsFullEventPanel() const;
  EventResult& EventPanel();
  // The next point reward after `point`: the row's reward loaded into the panel's icon and
  // the points still to go; the disabled mark when none is left. False when none is left.
  bool ShowNextReward(EventResult& panel, std::int32_t point, std::int32_t shownPoints);
  void QueueCrossedRewards(std::int32_t before, std::int32_t after);
  void ShowPanel(Engine::SceneObject* panel);
  static void SetShown(const Engine::Ref<Engine::SceneObject>& o, bool shown);

  Engine::Ref<DeckConfirm::DeckConfirmMusicStatus> m_MusicStatus;
  Engine::Ref<Engine::Image> m_Jacket;
  Engine::Ref<Engine::Image> m_Renderer;
  Engine::Ref<Engine::SceneObject> m_EffectObject;
  std::vector<RankIcon> m_ScoreRankIcons;
  std::vector<RankIcon> m_ComboRankIcons;
  Engine::Ref<Engine::SceneObject> m_EvBonusRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_EvBonus;
  Engine::Ref<Engine::SceneObject> m_MultiHighScoreBalloon;
  Engine::Ref<Engine::SceneObject> m_StarAssistHighScoreBalloon;
  Engine::Ref<Engine::SceneObject> m_ComboNotSaveObj;
  // The star target block and the star bonuses.
  Engine::Ref<Engine::SceneObject> m_StarRoot;
  Engine::Ref<Engine::Image> m_StarJacket;
  Engine::Ref<TextScroll> m_StarMusicName;
  Engine::Ref<TextScroll> m_StarArtistName;
  Engine::Ref<Tarsk::TextMeshUI> m_StarTargetScore;
  Engine::Ref<Engine::SceneObject> m_StarClearObj;
  Engine::Ref<Engine::SceneObject> m_StarNonClearObj;
  // SMILE, PURE, COOL.
  std::vector<Engine::Ref<Engine::SceneObject>> m_StarMusicIcons;
  Engine::Ref<Engine::SceneObject> m_StarScoreRoot;
  // Member, play-count, keep and assist bonus: score then rate of each.
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_StarBonusTexts;
  Engine::Ref<Engine::SceneObject> m_PlayResultRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_ScoreText;
  Engine::Ref<Tarsk::TextMeshUI> m_HighScoreText;
  Engine::Ref<Tarsk::TextMeshUI> m_ComboText;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_JudgeCounts;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_JudgeShares;
  Engine::Ref<Tarsk::TextMeshUI> m_SlowText;
  Engine::Ref<Tarsk::TextMeshUI> m_FastText;
  Engine::Ref<LiveImageGauge> m_Gauge;
  Engine::Ref<Engine::SceneObject> m_NewRecord;
  Engine::Ref<Engine::SceneObject> m_FullCombo;
  Engine::Ref<Engine::SceneObject> m_AllPerfect;
  Engine::Ref<Engine::SceneObject> m_ExpResultRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_RankText;
  Engine::Ref<Tarsk::TextMeshUI> m_ExpText;
  Engine::Ref<Tarsk::TextMeshUI> m_ExpRemainText;
  Engine::Ref<Tarsk::CircularGauge> m_ExpSlider;
  Engine::Ref<Engine::Animator> m_PlayResultAnimator;
  Engine::Ref<Engine::Animator> m_ExpResultAnimator;
  // The star block's animator ("change" once the star target is settled), the screen's
  // result animation and the room panel's (the panel's own when the screen binds none).
  Engine::Ref<Engine::Animator> m_StarAnimator;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_ResultAnimation;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_MultiResultAnimation;
  Fenlow::CoroutineShell m_MultiResultWait;
  bool m_Initialized = false;
  bool m_ExpSliderBound = false;
  Fenlow::CoroutineShell m_StateWait;
  Engine::Ref<Tarsk::TextMeshUI> m_GoldText;
  Engine::Ref<Engine::SceneObject> m_RewardGrid;
  Engine::Ref<Tarsk::TextMeshUI> m_KizunaPoint;
  std::vector<Engine::Ref<LiveRewardIcon>> m_RewardIcons;
  EventResult m_EventResult;
  EventResult m_SimpleEventResult;
  EventScore m_EventScore;
  std::vector<Engine::Ref<LiveRewardIcon>> m_EventRewardIcons;
  std::int32_t m_EventGained = 0;
  std::int32_t m_EventTotalBefore = 0;
  Engine::Ref<Engine::SceneObject> m_GoalRoot;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_GoalTexts;
  Engine::Ref<Tarsk::TextMeshUI> m_ScoreRankingText;
  Engine::Ref<Tarsk::TextMeshUI> m_ComboRankingText;
  Engine::Ref<Tarsk::TextMeshUI> m_ClearRankingText;
  Engine::Ref<Engine::SceneObject> m_TapObject;
  Engine::Ref<Tarsk::ButtonEvent> m_MusicGoalButton;
  Engine::Ref<Tarsk::ButtonEvent> m_KizunaPointButton;
  Engine::Ref<MultiEventLiveResult> m_MultiResult;
  Engine::Ref<StarEventScoreClearDialog> m_StarClearDialog;
  Engine::Ref<Engine::SceneObject> m_StarClearDialogRoot;

  LiveResults m_Result;
  std::int32_t m_Score = 0;
  std::int32_t m_HighScore = 0;
  std::int32_t m_FullComboCount = 0;
  Tarsk::UnionValue m_ExpBefore, m_ExpAfter;
  std::int32_t m_Gold = 0;
  std::deque<Segment> m_Segments;
  Segment m_Current;
  bool m_Running = false;
  bool m_Waiting = false;  // the running segment waits for its callback
  std::shared_ptr<int> m_WaitGeneration = std::make_shared<int>(0);
  float m_Elapsed = 0.0f;
  bool m_DrumrollPlaying = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveResultView);
};

}  // namespace Lumeva

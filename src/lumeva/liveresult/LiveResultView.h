#pragma once
// LiveResultView: the panels of the live result screen and their animations. The play-result
// panel counts the score, high score and combo up with the score gauge, then the judgement
// counts with their shares of the level's notes; the experience panel moves the user rank
// gauge from the rank before the live to the rank after it, counts the gold up and lists the
// rewards; the song-goals panel lists the live missions cleared by this live with the live's
// rankings. Every animation runs as a segment; a tap finishes the running segment at once
// with its final values (CancelAnimation), the segments after it then play normally.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/liveresult/LiveImageGauge.h"
#include "tarsk/data/model/UnionValue.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva {

class MultiEventLiveResult;

class LiveResultView : public Fenlow::FenlowBehaviour {
 public:
  static constexpr float kScoreCountSeconds = 2.5f;
  static constexpr float kJudgeCountSeconds = 2.5f;
  static constexpr float kExpSeconds = 1.5f;
  static constexpr std::size_t kJudgements = 5;  // perfect, great, good, bad, miss

  // A judgement's share of the level's notes in hundredths of a percent (5 of 8 notes: 6250);
  // 0 for a level without notes.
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

  void Initialize(const LiveResults& result);
  // A multiplayer live: the room's shared result over the screen (filled from the room).
  void ShowMultiResult();
  // The shared result goes once the player moves on to the own result.
  void HideMultiResult();
  MultiEventLiveResult* MultiResult() const { return m_MultiResult.Get(); }
  void ShowPlayResult();
  void ShowGoalResult(const std::vector<std::string>& missionNames);
  void SetRanking(const std::string& score, const std::string& combo, const std::string& clearCount);
  void ShowExpResult(Tarsk::UnionValue before, Tarsk::UnionValue after);

  // A segment is running (a tap finishes it instead of moving on).
  bool IsAnimating() const { return m_Running; }
  void CancelAnimation();
  // Runs every queued segment to its end at once.
  void FinishAll();

  // The shown score and high score of the result (a skipped live shows the live's best).
  std::int32_t ShownScore() const { return m_Score; }
  std::int32_t ShownHighScore() const { return m_HighScore; }
  Tarsk::TextMeshUI* ScoreText() const { return m_ScoreText.Get(); }
  Tarsk::TextMeshUI* HighScoreText() const { return m_HighScoreText.Get(); }
  Tarsk::TextMeshUI* ComboText() const { return m_ComboText.Get(); }
  Tarsk::TextMeshUI* JudgeCount(std::size_t i) const { return i < m_JudgeCounts.size() ? m_JudgeCounts[i].Get() : nullptr; }
  Tarsk::TextMeshUI* JudgeShare(std::size_t i) const { return i < m_JudgeShares.size() ? m_JudgeShares[i].Get() : nullptr; }
  Tarsk::TextMeshUI* RankText() const { return m_RankText.Get(); }
  Tarsk::TextMeshUI* ExpText() const { return m_ExpText.Get(); }
  Tarsk::TextMeshUI* ExpRemainText() const { return m_ExpRemainText.Get(); }
  Tarsk::TextMeshUI* GoldText() const { return m_GoldText.Get(); }
  Tarsk::TextMeshUI* ScoreRankText() const { return m_ScoreRankText.Get(); }
  const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& RewardTexts() const { return m_RewardTexts; }
  LiveImageGauge* Gauge() const { return m_Gauge.Get(); }
  Engine::SceneObject* PlayResultRoot() const { return m_PlayResultRoot.Get(); }
  Engine::SceneObject* ExpResultRoot() const { return m_ExpResultRoot.Get(); }
  Engine::SceneObject* GoalRoot() const { return m_GoalRoot.Get(); }
  Engine::SceneObject* NewRecord() const { return m_NewRecord.Get(); }
  Engine::SceneObject* FullCombo() const { return m_FullCombo.Get(); }
  Engine::SceneObject* AllPerfect() const { return m_AllPerfect.Get(); }
  Engine::SceneObject* TapObject() const { return m_TapObject.Get(); }

 protected:
  void Update() override;

 private:
  struct Segment {
    float duration = 0.0f;
    std::function<void(float)> update;  // progress 0..1
    std::function<void()> end;          // the final values, run once
  };
  void Queue(Segment segment);
  void StartNext();
  void EndRunning();
  void SetScores(float progress);
  void SetJudgements(float progress);
  void EndScores();
  void EndJudgements();
  void SetExp(double rankValue);
  void ShowPanel(Engine::SceneObject* panel);
  static void SetShown(const Engine::Ref<Engine::SceneObject>& o, bool shown);

  Engine::Ref<Tarsk::TextMeshUI> m_MusicName;
  Engine::Ref<Tarsk::TextMeshUI> m_LevelText;
  Engine::Ref<Engine::SceneObject> m_PlayResultRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_ScoreText;
  Engine::Ref<Tarsk::TextMeshUI> m_HighScoreText;
  Engine::Ref<Tarsk::TextMeshUI> m_ComboText;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_JudgeCounts;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_JudgeShares;
  Engine::Ref<Tarsk::TextMeshUI> m_SlowText;
  Engine::Ref<Tarsk::TextMeshUI> m_FastText;
  Engine::Ref<Tarsk::TextMeshUI> m_ScoreRankText;
  Engine::Ref<LiveImageGauge> m_Gauge;
  Engine::Ref<Engine::SceneObject> m_NewRecord;
  Engine::Ref<Engine::SceneObject> m_FullCombo;
  Engine::Ref<Engine::SceneObject> m_AllPerfect;
  Engine::Ref<Engine::SceneObject> m_ExpResultRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_RankText;
  Engine::Ref<Tarsk::TextMeshUI> m_ExpText;
  Engine::Ref<Tarsk::TextMeshUI> m_ExpRemainText;
  Engine::Ref<Engine::Image> m_ExpGauge;
  Engine::Ref<Tarsk::TextMeshUI> m_GoldText;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_RewardTexts;
  Engine::Ref<Engine::SceneObject> m_GoalRoot;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_GoalTexts;
  Engine::Ref<Tarsk::TextMeshUI> m_ScoreRankingText;
  Engine::Ref<Tarsk::TextMeshUI> m_ComboRankingText;
  Engine::Ref<Tarsk::TextMeshUI> m_ClearRankingText;
  Engine::Ref<Engine::SceneObject> m_TapObject;
  Engine::Ref<MultiEventLiveResult> m_MultiResult;

  LiveResults m_Result;
  std::int32_t m_Score = 0;
  std::int32_t m_HighScore = 0;
  std::int32_t m_FullComboCount = 0;
  Tarsk::UnionValue m_ExpBefore, m_ExpAfter;
  std::int32_t m_Gold = 0;
  std::deque<Segment> m_Segments;
  Segment m_Current;
  bool m_Running = false;
  float m_Elapsed = 0.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveResultView);
};

}  // namespace Lumeva

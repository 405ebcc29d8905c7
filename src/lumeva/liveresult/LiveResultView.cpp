#include "lumeva/liveresult/LiveResultView.h"

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/multi/screens/MultiResultPanels.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "system/EnumTraits.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/enums/SCORE_RANK.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace Lumeva {

namespace {

// The whole part of value × progress. Single-precision inputs (a float fraction, a float
// progress) land just below a whole product that is whole on paper ((1 - 0.3f) × 100 is
// 69.9999988); within a millionth of it the product counts as that whole number.
std::int64_t PartOf(double value, double progress) {
  const double p = value * progress;
  const double nearest = std::round(p);
  if (std::abs(p - nearest) <= std::max(1e-6, std::abs(p) * 1e-6)) return static_cast<std::int64_t>(nearest);
  return static_cast<std::int64_t>(p >= 0.0 ? std::floor(p) : std::ceil(p));
}

void SetNumber(const Engine::Ref<Tarsk::TextMeshUI>& text, std::int64_t value) {
  if (text) text->SetText(static_cast<long long>(value));
}

const std::array<std::int32_t Tarsk::ProtocolData::LiveScore::*, LiveResultView::kJudgements> kJudgeFields = {
    &Tarsk::ProtocolData::LiveScore::perfect, &Tarsk::ProtocolData::LiveScore::great, &Tarsk::ProtocolData::LiveScore::good,
    &Tarsk::ProtocolData::LiveScore::bad, &Tarsk::ProtocolData::LiveScore::miss};

}  // namespace

std::int64_t LiveResultView::ShareBasisPoints(std::int32_t count, std::int32_t fullCombo) {
  if (fullCombo <= 0 || count <= 0) return 0;
  return static_cast<std::int64_t>(count) * 10000 / fullCombo;
}

std::string LiveResultView::FormatShare(std::int64_t basisPoints) {
  const std::int64_t whole = basisPoints / 100, part = basisPoints % 100;
  return std::to_string(whole) + (part < 10 ? ".0" : ".") + std::to_string(part);
}

bool LiveResultView::ExpToNextRank(Tarsk::UnionValue rankRate, ExpTexts& out) {
  const std::int32_t r = rankRate.integer;
  if (r < 1) return false;
  const auto row = Tarsk::UserRankMstTable::Get(r);
  if (!row) return false;
  auto next = Tarsk::UserRankMstTable::Get(r + 1);
  if (!next) next = row;
  const std::int32_t width = next->Exp() - row->Exp();
  if (width < 1) return false;
  const double missing = (1.0 - static_cast<double>(std::clamp(rankRate.fraction, 0.0f, 1.0f))) * width;
  out.width = width;
  out.remaining = static_cast<std::int32_t>(PartOf(missing, 1.0));
  out.got = width - out.remaining;
  return true;
}

void LiveResultView::SetShown(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void LiveResultView::Initialize(const LiveResults& result) {
  m_Segments.clear();
  m_Running = false;
  m_Result = result;
  const auto& score = m_Result.result.Score;
  m_FullComboCount = 0;
  if (m_Result.live) {
    if (m_MusicName) m_MusicName->SetText(m_Result.live->MusicMst().Name());
    if (const auto level = m_Result.live->GetMusicLevelMst(m_Result.level)) m_FullComboCount = level->FullCombo();
    if (m_Gauge) m_Gauge->Initialize(m_Result.liveType, *m_Result.live);
  }
  if (m_LevelText) m_LevelText->SetText(std::string(Fenlow::EnumTraits<Tarsk::LIVE_LEVEL>::Name(m_Result.level)));
  // The shown score; a skipped live shows the live's best as score and high score.
  m_Score = score.score;
  m_HighScore = std::max(m_Result.result.HighScoreBeforeLive, m_Score);
  if (m_Result.isSkip && m_Result.live) m_Score = m_HighScore = m_Result.live->HighestScore();
  for (auto* o : {&m_PlayResultRoot, &m_ExpResultRoot, &m_GoalRoot, &m_TapObject}) SetShown(*o, false);
}

void LiveResultView::ShowPanel(Engine::SceneObject* panel) {
  for (auto* o : {&m_PlayResultRoot, &m_ExpResultRoot, &m_GoalRoot}) SetShown(*o, o->Get() == panel);
  SetShown(m_TapObject, false);
}

// --- the shared result of a multiplayer live ------------------------------------------------

void LiveResultView::ShowMultiResult() {
  if (!m_MultiResult) {
    const auto panelTemplate = Engine::SceneTemplate::Load("multi/MultiEventLiveResult");
    if (!panelTemplate) {
      Engine::Log::Error("LiveResultView: the shared result panel multi/MultiEventLiveResult is missing");
      return;
    }
    // A panel that cannot be built is told; the steps of the screen go on without it.
    try {
      if (auto* o = panelTemplate->Instantiate(sceneObject()->transform())) m_MultiResult = o->GetComponent<MultiEventLiveResult>();
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("LiveResultView: the shared result panel: ") + e.what());
    }
  }
  ShowPanel(nullptr);
  if (!m_MultiResult) return;
  m_MultiResult->sceneObject()->SetActive(true);
  m_MultiResult->SetMainActive(true);
  m_MultiResult->SetHeaderActive(true);
  m_MultiResult->Initialize();
  // The tap area stays above the panel: a tap moves on to the own result.
  if (m_TapObject) m_TapObject->transform()->SetAsLastSibling();
  SetShown(m_TapObject, true);
}

void LiveResultView::HideMultiResult() {
  if (!m_MultiResult) return;
  m_MultiResult->SetMainActive(false);
  m_MultiResult->SetHeaderActive(false);
}

// --- play result -----------------------------------------------------------------------------

void LiveResultView::ShowPlayResult() {
  ShowPanel(m_PlayResultRoot.Get());
  for (auto* o : {&m_NewRecord, &m_FullCombo, &m_AllPerfect}) SetShown(*o, false);
  if (m_ScoreRankText) m_ScoreRankText->SetEmptyText();
  SetScores(0.0f);
  SetJudgements(0.0f);
  Queue({kScoreCountSeconds, [this](float p) { SetScores(p); }, [this] { EndScores(); }});
  Queue({kJudgeCountSeconds, [this](float p) { SetJudgements(p); }, [this] { EndJudgements(); }});
  Queue({0.0f, nullptr, [this] { SetShown(m_TapObject, true); }});
}

void LiveResultView::SetScores(float progress) {
  SetNumber(m_ScoreText, PartOf(m_Score, progress));
  SetNumber(m_HighScoreText, PartOf(m_HighScore, progress));
  SetNumber(m_ComboText, PartOf(m_Result.result.Score.max_combo, progress));
  if (m_Gauge) m_Gauge->SetGauge(static_cast<std::int32_t>(PartOf(m_Score, progress)));
}

void LiveResultView::EndScores() {
  SetScores(1.0f);
  if (m_Result.live && m_ScoreRankText)
    m_ScoreRankText->SetText(std::string(Fenlow::EnumTraits<Tarsk::SCORE_RANK>::Name(m_Result.live->GetScoreRank(m_Score))));
  const bool coop = m_Result.liveType == Tarsk::LIVE_TYPE::COOP;
  SetShown(m_NewRecord, !coop && !m_Result.isSkip && m_Result.result.HighScoreBeforeLive < m_Result.result.Score.score);
}

void LiveResultView::SetJudgements(float progress) {
  const auto& score = m_Result.result.Score;
  for (std::size_t i = 0; i < kJudgements; ++i) {
    const std::int32_t count = score.*kJudgeFields[i];
    if (i < m_JudgeCounts.size()) SetNumber(m_JudgeCounts[i], PartOf(count, progress));
    // While counting, whole percents; at the end the exact share.
    const std::int64_t share = ShareBasisPoints(count, m_FullComboCount);
    const std::int64_t shown = progress >= 1.0f ? share : PartOf(static_cast<double>(share) / 100.0, progress) * 100;
    if (i < m_JudgeShares.size() && m_JudgeShares[i]) m_JudgeShares[i]->SetText(FormatShare(shown));
  }
  SetNumber(m_SlowText, PartOf(m_Result.slowCount, progress));
  SetNumber(m_FastText, PartOf(m_Result.fastCount, progress));
}

void LiveResultView::EndJudgements() {
  SetJudgements(1.0f);
  const auto& score = m_Result.result.Score;
  // A level without notes has no full combo to show.
  SetShown(m_FullCombo, m_FullComboCount > 0 && score.max_combo >= m_FullComboCount);
  SetShown(m_AllPerfect, m_FullComboCount > 0 && score.perfect >= m_FullComboCount);
}

// --- song goals ------------------------------------------------------------------------------

void LiveResultView::ShowGoalResult(const std::vector<std::string>& missionNames) {
  ShowPanel(m_GoalRoot.Get());
  for (std::size_t i = 0; i < m_GoalTexts.size(); ++i) {
    if (!m_GoalTexts[i]) continue;
    m_GoalTexts[i]->SetText(i < missionNames.size() ? missionNames[i] : std::string());
    m_GoalTexts[i]->sceneObject()->SetActive(i < missionNames.size());
  }
  SetRanking("-", "-", "-");
  SetShown(m_TapObject, true);
}

void LiveResultView::SetRanking(const std::string& score, const std::string& combo, const std::string& clearCount) {
  if (m_ScoreRankingText) m_ScoreRankingText->SetText(score);
  if (m_ComboRankingText) m_ComboRankingText->SetText(combo);
  if (m_ClearRankingText) m_ClearRankingText->SetText(clearCount);
}

// --- experience ------------------------------------------------------------------------------

void LiveResultView::ShowExpResult(Tarsk::UnionValue before, Tarsk::UnionValue after) {
  ShowPanel(m_ExpResultRoot.Get());
  m_ExpBefore = before;
  m_ExpAfter = after < before ? before : after;
  m_Gold = 0;
  for (const auto& point : m_Result.result.RewardPointList)
    if (point.Type() == Tarsk::POINT_TYPE::COIN) {
      m_Gold = point.amount;
      break;
    }
  SetNumber(m_GoldText, 0);
  SetExp(before.integer + static_cast<double>(before.fraction));
  // The rewards as lines of text.
  const auto& rewards = m_Result.result.RewardList;
  for (std::size_t i = 0; i < m_RewardTexts.size(); ++i) {
    if (!m_RewardTexts[i]) continue;
    const bool shown = i < rewards.size();
    m_RewardTexts[i]->sceneObject()->SetActive(shown);
    if (!shown) continue;
    const auto& r = rewards[i];
    m_RewardTexts[i]->SetText(std::string(Fenlow::EnumTraits<Tarsk::REWARD_TYPE>::Name(r.Type())) + " " +
                              std::to_string(r.value) + " x" + std::to_string(r.amount));
  }
  const double from = before.integer + static_cast<double>(before.fraction);
  const double to = m_ExpAfter.integer + static_cast<double>(m_ExpAfter.fraction);
  Queue({kExpSeconds,
         [this, from, to](float p) {
           SetExp(from + (to - from) * p);
           SetNumber(m_GoldText, PartOf(m_Gold, p));
         },
         [this, to] {
           SetExp(to);
           SetNumber(m_GoldText, m_Gold);
         }});
  Queue({0.0f, nullptr, [this] { SetShown(m_TapObject, true); }});
}

void LiveResultView::SetExp(double rankValue) {
  // The gauge's value as rank and fraction; at the final value the record itself.
  Tarsk::UnionValue v{static_cast<std::int32_t>(std::floor(rankValue + 1e-6)), 0.0f};
  v.fraction = static_cast<float>(std::clamp(rankValue - v.integer, 0.0, 1.0));
  if (std::abs(rankValue - (m_ExpAfter.integer + static_cast<double>(m_ExpAfter.fraction))) < 1e-9) v = m_ExpAfter;
  SetNumber(m_RankText, v.integer);
  if (m_ExpGauge) m_ExpGauge->setFillAmount(v.fraction);
  ExpTexts texts;
  if (ExpToNextRank(v, texts)) {
    if (m_ExpText) m_ExpText->SetText(std::to_string(texts.got) + "/" + std::to_string(texts.width));
    SetNumber(m_ExpRemainText, texts.remaining);
  }
}

// --- segments --------------------------------------------------------------------------------

void LiveResultView::Queue(Segment segment) {
  m_Segments.push_back(std::move(segment));
  if (!m_Running) StartNext();
}

void LiveResultView::StartNext() {
  while (!m_Segments.empty()) {
    m_Current = std::move(m_Segments.front());
    m_Segments.pop_front();
    m_Elapsed = 0.0f;
    if (m_Current.duration > 0.0f) {
      m_Running = true;
      if (m_Current.update) m_Current.update(0.0f);
      return;
    }
    if (m_Current.end) m_Current.end();
  }
  m_Running = false;
}

void LiveResultView::EndRunning() {
  m_Running = false;
  auto end = std::move(m_Current.end);
  m_Current = {};
  if (end) end();
  StartNext();
}

void LiveResultView::CancelAnimation() {
  if (m_Running) EndRunning();
}

void LiveResultView::FinishAll() {
  while (m_Running) EndRunning();
}

void LiveResultView::Update() {
  if (!m_Running) return;
  m_Elapsed += Engine::Time::deltaTime();
  if (m_Elapsed >= m_Current.duration) return EndRunning();
  if (m_Current.update) m_Current.update(m_Elapsed / m_Current.duration);
}

LUMEVA_COMPONENT_DEFINE(LiveResultView, "Lumeva.LiveResultView", m_MusicName, m_LevelText, m_PlayResultRoot, m_ScoreText,
                        m_HighScoreText, m_ComboText, m_JudgeCounts, m_JudgeShares, m_SlowText, m_FastText, m_ScoreRankText,
                        m_Gauge, m_NewRecord, m_FullCombo, m_AllPerfect, m_ExpResultRoot, m_RankText, m_ExpText,
                        m_ExpRemainText, m_ExpGauge, m_GoldText, m_RewardTexts, m_GoalRoot, m_GoalTexts, m_ScoreRankingText,
                        m_ComboRankingText, m_ClearRankingText, m_TapObject);

}  // namespace Lumeva

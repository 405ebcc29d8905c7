/*
 * Fills the result panels from one LiveResults and plays their counts and animations as a queue of
 * segments that run strictly one after another. Initialize stores the result, works out the score
 * to show and drops what was queued before; it has to run before the Show methods, which set a
 * panel's starting values and queue its steps. StartNext, EndRunning and Update drive the queue,
 * and a tap arrives through CancelAnimation or FinishAll. A segment's end function writes the
 * final values, so a count that is cut short shows the same numbers as one that ran through.
 * Callbacks that arrive late are told apart by a generation number shared through
 * m_WaitGeneration.
 */
#include "lumeva/liveresult/LiveResultView.h"

#include "tarsk/data/managers/MngMusicData.h"

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/multi/screens/MultiResultPanels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "lumeva/deckconfirm/widgets/DeckConfirmWidgets.h"
#include "lumeva/liveresult/StarEventScoreClearDialog.h"
#include "lumeva/multi/screens/MultiRoomAccess.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckEventBonus.h"
#include "tarsk/enums/MULTI_LIVE_END_STATUS.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/enums/Constants.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/music/LiveMissionComboMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/widgets/TextScroll.h"
#include "system/EnumTraits.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/enums/SCORE_RANK.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMissionMstTable.h"
#include "tarsk/mst/music/LiveMissionRewardMstTable.h"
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
  // The tolerance grows with the product, because single-precision error does too: at 5,000,000 it
  // is 5, while for products up to 1 it stays at a millionth.
  if (std::abs(p - nearest) <= std::max(1e-6, std::abs(p) * 1e-6)) return static_cast<std::int64_t>(nearest);
  // Cuts towards zero on both sides: 456.7 gives 456 and -2.5 gives -2.
  return static_cast<std::int64_t>(p >= 0.0 ? std::floor(p) : std::ceil(p));
}

void SetNumber(const Engine::Ref<Tarsk::TextMeshUI>& text, std::int64_t value) {
  if (text) text->SetText(static_cast<long long>(value));
}

// The order is the index order of m_JudgeCounts and m_JudgeShares as well: SetJudgements uses one
// index for the field, its count text and its share text.
const std::array<std::int32_t Tarsk::ProtocolData::LiveScore::*, LiveResultView::kJudgements> kJudgeFields = {
    &Tarsk::ProtocolData::LiveScore::perfect, &Tarsk::ProtocolData::LiveScore::great, &Tarsk::ProtocolData::LiveScore::good,
    &Tarsk::ProtocolData::LiveScore::bad, &Tarsk::ProtocolData::LiveScore::miss};

// The key both starts and stops the loop, so PlaySe and StopSe must be given the same one.
constexpr const char* kSeDrumroll = "LiveResultScene_Se_Drumroll";
constexpr const char* kSeScoreRank = "LiveResultScene_Se_ScoreRank";
constexpr const char* kSeScoreRankS = "LiveResultScene_Se_ScoreRank02";

// Loads a song's jacket into an image. The name becomes part of an asset path, so one that is not
// a plain name is refused and the image keeps what it had. The picture can come after the image is
// gone, hence the Ref tested in the callback.
void LoadJacket(const Engine::Component* owner, const Engine::Ref<Engine::Image>& image, const std::string& jacketName) {
  if (!image || !Tarsk::AssetNames::IsPlainName(jacketName)) return;
  Engine::Ref<Engine::Image> target(image.Get());
  Tarsk::SpriteLoader::TryLoadSprite(owner, "BundleObjects/Music/Jacket/" + jacketName, [target](Engine::Sprite* sprite) {
    if (target && sprite) target->setSprite(sprite);
  });
}

// A multi-ranking event played together: the room's total is the score, and the event bonus
// is the local player's card bonus in the room.
bool IsMultiRankingCoop(const LiveResults& r) {
  return r.liveType == Tarsk::LIVE_TYPE::COOP && r.eventData && r.eventData->EventType() == Tarsk::EVENT_TYPE::MULTI_RANKING;
}

}  // namespace

// Counts the thresholds reached, up to S, and uses the count as the rank's value. It stops at the
// first threshold not reached, so the list has to be in rising order: with 100, 200, 300 a combo
// of 250 gives rank value 2, and an empty list gives 0.
Tarsk::SCORE_RANK LiveResultView::ComboRank(std::int32_t maxCombo, const std::vector<std::uint32_t>& thresholds) {
  std::int32_t rank = 0;
  for (std::uint32_t t : thresholds) {
    // The sign is tested before the cast: -1 as an unsigned number would be 4294967295 and pass
    // every threshold.
    if (maxCombo < 0 || static_cast<std::uint32_t>(maxCombo) < t || rank >= static_cast<std::int32_t>(Tarsk::SCORE_RANK::S)) break;
    ++rank;
  }
  return static_cast<Tarsk::SCORE_RANK>(rank);
}

// Reads the rank back from the icons themselves: the first one whose own object is switched on, or
// nothing when all are hidden.
std::optional<Tarsk::SCORE_RANK> LiveResultView::ShownRank(const std::vector<RankIcon>& icons) {
  for (const auto& icon : icons)
    if (icon.sprite && icon.sprite->activeSelf()) return icon.rank;
  return std::nullopt;
}

// Switches on the icons of the given rank and switches off the others; without a rank all of them
// go dark, which is how a panel is cleared before its count.
void LiveResultView::ShowRank(const std::vector<RankIcon>& icons, std::optional<Tarsk::SCORE_RANK> rank) {
  for (const auto& icon : icons)
    if (icon.sprite) icon.sprite->SetActive(rank && icon.rank == *rank);
}

// The share of the full combo in hundredths of a percent. Doubling both sides adds the half needed
// for rounding without leaving integers: 2 of 3 is (40000 + 3) / 6 = 6667, shown as 66.67. The
// 64-bit cast matters, since count * 20000 leaves 32 bits from a count of 107375 on. No full combo
// count or no hits gives 0, which also avoids a division by zero.
std::int64_t LiveResultView::ShareBasisPoints(std::int32_t count, std::int32_t fullCombo) {
  if (fullCombo <= 0 || count <= 0) return 0;
  // Rounded to the nearest hundredth, as a two-decimal format of the percentage shows it.
  return (static_cast<std::int64_t>(count) * 20000 + fullCombo) / (2 * static_cast<std::int64_t>(fullCombo));
}

// Expects a value of 0 or more. The remainder is padded to two digits: 6605 becomes 66.05, and
// 10000 becomes 100.00.
std::string LiveResultView::FormatShare(std::int64_t basisPoints) {
  const std::int64_t whole = basisPoints / 100, part = basisPoints % 100;
  return std::to_string(whole) + (part < 10 ? ".0" : ".") + std::to_string(part);
}

// Splits a rank rate, whose integer part is the rank and whose fraction is the way to the next
// one, into experience gained and missing. With rows at 1000 and 1400 and a fraction of 0.25 the
// width is 400, 300 remain and 100 are got. Returns false and leaves out untouched for a rank
// below 1, a rank without a row or a width below 1.
bool LiveResultView::ExpToNextRank(Tarsk::UnionValue rankRate, ExpTexts& out) {
  const std::int32_t r = rankRate.integer;
  if (r < 1) return false;
  const auto row = Tarsk::UserRankMstTable::Get(r);
  if (!row) return false;
  auto next = Tarsk::UserRankMstTable::Get(r + 1);
  // The highest rank has no following row. Using its own row makes the width 0, so the check below
  // returns false and the caller keeps the texts it has.
  if (!next) next = row;
  const std::int32_t width = next->Exp() - row->Exp();
  if (width < 1) return false;
  const double missing = (1.0 - static_cast<double>(std::clamp(rankRate.fraction, 0.0f, 1.0f))) * width;
  out.width = width;
  out.remaining = static_cast<std::int32_t>(PartOf(missing, 1.0));
  // Taken from the rounded remainder rather than reckoned from the fraction, so the two numbers
  // always add up to the width.
  out.got = width - out.remaining;
  return true;
}

void LiveResultView::SetShown(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// The card in the leader's position of the deck in that slot. Null when there are no held amounts,
// no such deck, a deck too short to have the position, or an empty position (id 0), so callers
// must test it.
const Tarsk::CardData* LiveResultView::DeckLeader(std::uint32_t deckSlot) {
  const Tarsk::IHeldAmounts* held = Tarsk::HeldAmounts::Get();
  const Tarsk::DeckData* deck = held ? held->GetDeckDataBySlot(deckSlot) : nullptr;
  constexpr auto kLeader = static_cast<std::size_t>(Tarsk::INIT_VALUE::DECK_MAIN_CARD_LEADER_POS);
  if (!deck || deck->MainCardIds().size() <= kLeader || deck->MainCardIds()[kLeader] == 0) return nullptr;
  return held->GetCardDataByUniqueId(deck->MainCardIds()[kLeader]);
}

void LiveResultView::OnMusicGoal(System::Action<> onClick) {
  if (m_MusicGoalButton) m_MusicGoalButton->SetOnClick(std::move(onClick));
}

void LiveResultView::OnKizunaPoint(System::Action<> onClick) {
  if (m_KizunaPointButton) m_KizunaPointButton->SetOnClick(std::move(onClick));
}

void LiveResultView::Start() {
  // The song widget's optional parts stay hidden until a result fills it (a view filled
  // before it starts keeps what it shows).
  if (!m_Initialized && m_MusicStatus) m_MusicStatus->HideObjects();
}

// Takes over a result and puts the view back to its hidden starting state. It can be called again
// for another result: the queue is emptied and nothing of the old run counts as running.
void LiveResultView::Initialize(const LiveResults& result) {
  m_Initialized = true;
  m_Segments.clear();
  m_Running = m_Waiting = false;
  // Makes the callback of a segment that was still waiting stale, so it cannot end a segment of
  // the new result.
  ++*m_WaitGeneration;
  m_Result = result;
  const auto& score = m_Result.result.Score;
  // Stays 0 when the live or its level row is missing; the shares then read 0.00 and neither the
  // full combo nor the all-perfect mark appears.
  m_FullComboCount = 0;
  if (m_Result.live) {
    const auto& music = m_Result.live->MusicMst();
    if (m_MusicStatus) {
      const auto levelRow = m_Result.live->GetMusicLevelMst(m_Result.level);
      // The player's record of the song, or one made from its row where the player has none.
      std::shared_ptr<const Tarsk::MusicData> song = Tarsk::MngMusicData::GetMusicData(music.Id());
      if (!song)
        if (auto row = Tarsk::MusicMstTable::Get(music.Id())) song = std::make_shared<const Tarsk::MusicData>(std::move(row));
      m_MusicStatus->Setup(std::move(song), m_Result.level, levelRow ? levelRow->LevelNumber() : 0);
      m_MusicStatus->sceneObject()->SetActive(true);
    }
    LoadJacket(this, m_Jacket, music.JacketImageName());
    if (const auto level = m_Result.live->GetMusicLevelMst(m_Result.level)) m_FullComboCount = level->FullCombo();
    if (m_Gauge) m_Gauge->Initialize(m_Result.liveType, *m_Result.live);
  }
  ShowRank(m_ScoreRankIcons, std::nullopt);
  ShowRank(m_ComboRankIcons, std::nullopt);
  SetShown(m_EffectObject, false);
  // The deck's leader card, in its evolved picture when evolved.
  if (m_Renderer) {
    const Tarsk::CardData* leader = DeckLeader(m_Result.deck_slot);
    // Shown once its picture has come: a picture that does not come leaves no blank frame.
    m_Renderer->sceneObject()->SetActive(false);
    if (leader) {
      Engine::Ref<Engine::Image> image(m_Renderer.Get());
      const auto& card = leader->CardMst();
      Tarsk::MemoriaLoader::LoadSprite(this, leader->IsEvolved() ? card.EvolveIllustId() : card.IllustId(), [image](Engine::Sprite* sprite) {
        if (!image || !sprite) return;
        image->setSprite(sprite);
        image->sceneObject()->SetActive(true);
      });
    }
  }
  // The shown score: the room's total in a multi-ranking event played together; a skipped
  // live shows the live's best as score and high score.
  m_Score = IsMultiRankingCoop(m_Result) ? score.multi_total_score : score.score;
  // The live's own score takes part in the maximum, so a new best shows at once: 900000 before and
  // 950000 now counts both texts up to 950000.
  m_HighScore = std::max(m_Result.result.HighScoreBeforeLive, m_Score);
  if (m_Result.isSkip && m_Result.live) m_Score = m_HighScore = m_Result.live->HighestScore();
  for (auto* o : {&m_PlayResultRoot, &m_ExpResultRoot, &m_GoalRoot, &m_TapObject, &m_StarRoot, &m_StarScoreRoot, &m_EventResult.root,
                  &m_SimpleEventResult.root})
    SetShown(*o, false);
}

// Shows one of the three panels and hides the other two; null hides all three. The tap object goes
// off as well, and a later segment switches it on again once the panel's counts are through.
void LiveResultView::ShowPanel(Engine::SceneObject* panel) {
  for (auto* o : {&m_PlayResultRoot, &m_ExpResultRoot, &m_GoalRoot}) SetShown(*o, o->Get() == panel);
  SetShown(m_TapObject, false);
}

// --- the shared result of a multiplayer live ------------------------------------------------

void LiveResultView::ShowMultiResult() {
  // The panel is built on the first visit and kept; a later visit only activates and initializes
  // it again.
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
  // Runs even when the panel could not be built, so the other panels are hidden either way.
  ShowPanel(nullptr);
  SetShown(m_EffectObject, false);
  if (!m_MultiResult) return;
  m_MultiResult->sceneObject()->SetActive(true);
  m_MultiResult->SetMainActive(true);
  m_MultiResult->SetHeaderActive(true);
  m_MultiResult->Initialize();
  // The tap area stays above the panel: a tap moves on to the own result.
  if (m_TapObject) m_TapObject->transform()->SetAsLastSibling();
  SetShown(m_TapObject, true);
  // An animation assigned to the view beforehand is kept; the panel's own component is looked up
  // only without one. State 0 brings the panel in and state 1, in HideMultiResult, takes it out.
  if (!m_MultiResultAnimation) m_MultiResultAnimation = m_MultiResult->GetComponent<Tarsk::AnimatorPlayerLite>();
  PlayMultiResultAnimation(0);
}

void LiveResultView::HideMultiResult() {
  // Nothing to do when the shared result was never shown, as in a live played alone.
  if (!m_MultiResult) return;
  // The hiding may run many frames later, so it holds its own reference and tests it instead of
  // going through the view's member.
  Engine::Ref<MultiEventLiveResult> panel(m_MultiResult.Get());
  auto hide = [panel] {
    if (!panel) return;
    panel->SetMainActive(false);
    panel->SetHeaderActive(false);
  };
  // The panel goes once its leaving state has played (at once without one).
  const auto* state = m_MultiResultAnimation ? m_MultiResultAnimation->StateAt(1) : nullptr;
  Engine::Animator* animator = m_MultiResultAnimation ? m_MultiResultAnimation->animator() : nullptr;
  // Waiting makes sense only for a state that can really play: without the entry, a usable
  // animator or the named state the panel is hidden right away.
  if (!state || !animator || !animator->isActiveAndEnabled() || !animator->HasState(std::max(state->m_Layer, 0), state->m_StateName))
    return hide();
  PlayMultiResultAnimation(1);
  Engine::Ref<Engine::Animator> played(animator);
  const std::string name = state->m_StateName;
  // The wait is over when the animator is gone, when it has moved to another state, or when the
  // state has played through once (a normalized time of 1). Testing for the other state keeps the
  // panel from staying up if something else takes over the animator.
  CallWaitForCondition(&m_MultiResultWait,
                       [played, name] {
                         if (!played) return true;
                         const auto info = played->GetCurrentAnimatorStateInfo(0);
                         return !info.IsName(name) || info.normalizedTime >= 1.0f;
                       },
                       System::Action<>(hide));
}

void LiveResultView::PlayResultAnimation(int state) {
  // The controller passes 1 for a rehearsal and 0 for other lives.
  if (m_ResultAnimation) m_ResultAnimation->Play(state);
}

void LiveResultView::PlayMultiResultAnimation(int state) {
  if (m_MultiResultAnimation) m_MultiResultAnimation->Play(state);
}

void LiveResultView::ShowMultiRemainCount(std::int32_t remainTime) {
  if (m_MultiResult) m_MultiResult->ShowCount(remainTime);
}

// --- play result -----------------------------------------------------------------------------

void LiveResultView::ShowPlayResult() {
  // Everything is first put to zero or hidden, then the steps are queued: the panel comes in, the
  // drumroll starts, the scores count, the judgements count, the star block follows if there is
  // one, and the tap object appears last. Marks such as the ranks and the new record are set only
  // by the end functions, so they do not give the outcome away during the count.
  ShowPanel(m_PlayResultRoot.Get());
  SetShown(m_EffectObject, true);
  for (auto* o : {&m_NewRecord, &m_FullCombo, &m_AllPerfect, &m_MultiHighScoreBalloon, &m_StarAssistHighScoreBalloon, &m_ComboNotSaveObj})
    SetShown(*o, false);
  ShowRank(m_ScoreRankIcons, std::nullopt);
  ShowRank(m_ComboRankIcons, std::nullopt);
  // The event bonus badge: the local player's card bonus in a multi-ranking room.
  std::int32_t bonus = 0;
  // Only the member marked as local counts. Without a room, or outside a multi-ranking room, the
  // bonus stays 0 and the badge is hidden.
  if (IsMultiRankingCoop(m_Result))
    if (auto* room = Multi::MultiRoomAccess::Current())
      for (const auto& member : room->Players())
        if (member.isLocal) bonus = member.cardBonus;
  SetShown(m_EvBonusRoot, bonus != 0);
  if (bonus != 0 && m_EvBonus) m_EvBonus->SetText(Tarsk::TextMstTable::GetText("EventBonus_Point_Value", bonus / 100));
  SetScores(0.0f);
  SetJudgements(0.0f);
  SetupStarBlock();
  // The panel comes in, then the counts start with the drumroll under the score's.
  Queue(StateSegment(m_PlayResultAnimator, "In", nullptr));
  // A segment is its duration, its update, its end and its waitFor, in that order. With a duration
  // of 0 and no waitFor, StartNext just calls the end and goes on, which makes it a plain action
  // placed between two timed steps.
  Queue({0.0f, nullptr,
         [this] {
           Tarsk::SoundManager::PlayOption loop;
           loop.isLoop = true;
           loop.loopOption = Tarsk::SoundManager::LoopOption::ForceLoop;
           loop.channelIdx = Tarsk::SoundOptions::SeChannel::General;
           Tarsk::SoundManager::PlaySe(std::string(kSeDrumroll), loop);
           // The loop does not stop by itself. The flag tells EndScores and OnDestroy that there
           // is a sound to stop, so neither stops one that was never started.
           m_DrumrollPlaying = true;
         },
         nullptr});
  // The end function runs after a tap as well as after the full time, so the drumroll stops and
  // the ranks appear on both ways out.
  Queue({kScoreCountSeconds, [this](float p) { SetScores(p); }, [this] { EndScores(); }, nullptr});
  Queue({kJudgeCountSeconds, [this](float p) { SetJudgements(p); }, [this] { EndJudgements(); }, nullptr});
  if (IsStarBlock()) QueueStarSegments();
  Queue({0.0f, nullptr, [this] { SetShown(m_TapObject, true); }, nullptr});
}

// Sets all score numbers for a progress from 0 to 1. Each runs to its own target in the same time:
// at 0.5 a score of 123457 shows 61728. The gauge is given the same whole number as the score
// text, so the two stay in step.
void LiveResultView::SetScores(float progress) {
  SetNumber(m_ScoreText, PartOf(m_Score, progress));
  SetNumber(m_HighScoreText, PartOf(m_HighScore, progress));
  SetNumber(m_ComboText, PartOf(m_Result.result.Score.max_combo, progress));
  if (m_Gauge) m_Gauge->SetGauge(static_cast<std::int32_t>(PartOf(m_Score, progress)));
}

void LiveResultView::EndScores() {
  if (m_DrumrollPlaying) Tarsk::SoundManager::StopSe(std::string(kSeDrumroll));
  m_DrumrollPlaying = false;
  // The timed update never gets a progress of 1 for this segment, so the exact values are written
  // here.
  SetScores(1.0f);
  if (m_Result.live) {
    const auto rank = m_Result.live->GetScoreRank(m_Score);
    // The S rank has a sound of its own; the other ranks share one.
    Tarsk::SoundManager::PlaySe(std::string(rank == Tarsk::SCORE_RANK::S ? kSeScoreRankS : kSeScoreRank));
    ShowRank(m_ScoreRankIcons, rank);
    // A song without combo thresholds gets the D icon, so the combo rank is not left empty.
    if (const auto combo = Tarsk::LiveMissionComboMstTable::Get(m_Result.live->MusicMst().Id()))
      ShowRank(m_ComboRankIcons, ComboRank(m_Result.result.Score.max_combo, combo->ValueList()));
    else
      ShowRank(m_ComboRankIcons, Tarsk::SCORE_RANK::D);
  }
  const bool coop = m_Result.liveType == Tarsk::LIVE_TYPE::COOP;
  // A multiplayer live shows this balloon in place of the new-record mark, which is ruled out for
  // it below. The record needs a score strictly above the old one; equalling it is not enough.
  SetShown(m_MultiHighScoreBalloon, coop);
  // The record follows the result's own score, a skipped live's too.
  SetShown(m_NewRecord, !coop && m_Result.result.HighScoreBeforeLive < m_Result.result.Score.score);
  SetShown(m_ComboNotSaveObj, m_Result.liveType == Tarsk::LIVE_TYPE::STAR && m_Result.useStarAssist);
}

// --- the star target block -------------------------------------------------------------------

bool LiveResultView::IsStarBlock() const {
  // All three must hold: a star live, a star event, and an entry for this very live among the
  // event's missions. QueueStarSegments uses the mission without a null test and relies on this
  // check having been made.
  return m_Result.liveType == Tarsk::LIVE_TYPE::STAR && m_Result.eventData && m_Result.eventData->EventType() == Tarsk::EVENT_TYPE::STAR &&
         StarMission() != nullptr;
}

// The pointer leads into the event data's own list, so it is looked up anew at each use instead of
// being kept.
const Tarsk::EventData::StarMission* LiveResultView::StarMission() const {
  if (!m_Result.eventData || !m_Result.live || !m_Result.eventData->StarMissions()) return nullptr;
  for (const auto& mission : *m_Result.eventData->StarMissions())
    if (mission.liveId == m_Result.live->LiveId()) return &mission;
  return nullptr;
}

void LiveResultView::SetupStarBlock() {
  const bool shown = IsStarBlock();
  SetShown(m_StarRoot, shown);
  SetShown(m_StarScoreRoot, false);
  if (!shown) return;
  const auto* mission = StarMission();
  // Compared in 64 bits and against the star event score, bonuses included, not against the plain
  // score the panel counts first.
  const bool cleared = static_cast<std::int64_t>(m_Result.result.StarEventLiveScore) >= mission->targetScore;
  SetShown(m_StarClearObj, cleared);
  SetShown(m_StarNonClearObj, !cleared);
  SetNumber(m_StarTargetScore, mission->targetScore);
  const auto type = m_Result.live->CardType();
  // The icons start at index 0 and the card types at 1: type value 3 lights icon 2. A value with
  // no icon lights none.
  for (std::size_t i = 0; i < m_StarMusicIcons.size(); ++i)
    SetShown(m_StarMusicIcons[i], static_cast<std::int32_t>(type) == static_cast<std::int32_t>(i) + 1);
  const auto& music = m_Result.live->MusicMst();
  LoadJacket(this, m_StarJacket, music.JacketImageName());
  // One line each, sliding inside its mask when wider.
  if (m_StarMusicName) m_StarMusicName->SetTextAndUI(music.Name(), TextScroll::NewLineReplaceOption::ToSpace);
  if (m_StarArtistName) m_StarArtistName->SetTextAndUI(music.Artist(), TextScroll::NewLineReplaceOption::ToSpace);
}

void LiveResultView::QueueStarSegments() {
  // A tap first; the tap object invites it.
  Queue({0.0f, nullptr, [this] { SetShown(m_TapObject, true); }, nullptr});
  // An endless duration never runs out in Update, so this step ends only through CancelAnimation
  // or FinishAll. That makes it the place where the player decides when the bonus count begins.
  Queue({std::numeric_limits<float>::infinity(), nullptr, [this] { SetShown(m_TapObject, false); }, nullptr});
  if (const auto& bonus = m_Result.result.StarEventBonus) {
    // Copied into the segment, since it runs later and must not depend on a reference into
    // m_Result.
    const auto b = *bonus;
    Queue({0.0f, nullptr,
           [this, b] {
             SetShown(m_StarScoreRoot, true);
             // Scores and rates share one order, and the texts lie in pairs: bonus i has its score
             // at 2 * i and its rate at 2 * i + 1. The play-times rate is in thousandths, the
             // others in hundredths: 1500 gives 1.5 for the former and 15 for the latter.
             const std::uint32_t scores[] = {b.card_bonus_score, b.star_play_times_bonus_score, b.star_event_bonus_score,
                                             b.star_assist_bonus_score};
             const float rates[] = {b.card_bonus / 100.0f, b.star_play_times_bonus / 1000.0f, b.star_event_bonus / 100.0f,
                                    b.star_assist_bonus / 100.0f};
             for (std::size_t i = 0; i < 4; ++i) {
               if (auto* t = StarBonusText(2 * i)) t->SetText(Tarsk::TextMstTable::GetText("EventBonus_Item_Value", scores[i]));
               if (auto* t = StarBonusText(2 * i + 1)) t->SetText(Tarsk::TextMstTable::GetText("EventBonus_Point_Value", rates[i]));
             }
           },
           nullptr});
    Queue({kScoreCountSeconds, [this](float p) { SetStarScore(p); },
           [this] {
             SetStarScore(1.0f);
             SetShown(m_StarAssistHighScoreBalloon, m_Result.useStarAssist);
           },
           nullptr});
  }
  const auto* mission = StarMission();
  // The production plays only for a target reached now and not cleared before. As a waitFor
  // segment that does not set tapEnds it cannot be tapped away; the queue goes on when the dialog
  // calls done.
  if (static_cast<std::int64_t>(m_Result.result.StarEventLiveScore) >= mission->targetScore && !mission->isClear)
    Queue({0.0f, nullptr, nullptr, [this](std::function<void()> done) { OpenStarClearDialog(std::move(done)); }});
  // The block turns to its settled look.
  Queue(StateSegment(m_StarAnimator, "change", nullptr));
}

// Carries the score text and gauge on from the plain score to the star event score: from 1000 to
// 1600 the middle of the count shows 1300. The same text is reused, so this count has to come
// after EndScores.
void LiveResultView::SetStarScore(float progress) {
  const double from = m_Score, to = m_Result.result.StarEventLiveScore;
  const auto value = static_cast<std::int32_t>(PartOf(from + (to - from) * progress, 1.0));
  SetNumber(m_ScoreText, value);
  if (m_Gauge) m_Gauge->SetGauge(value);
}

// Opens the score-clear production and calls done when it has closed. Each way out has to call
// done, including the one where the dialog cannot be made; otherwise the queue would wait for good
// and the tap object would not come back.
void LiveResultView::OpenStarClearDialog(std::function<void()> done) {
  auto* controller = Tarsk::UIController::Instance();
  Engine::SceneTemplate* t = nullptr;
  try {
    t = Engine::SceneTemplate::Load(kStarClearDialogTemplate);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("LiveResultView: the score-clear production: ") + e.what());
  }
  // The dialog belongs on the main canvas; without a controller or canvas it is put under the view
  // itself.
  Engine::SceneObject* parent = controller && controller->MainCanvas() ? controller->MainCanvas()->sceneObject() : sceneObject();
  auto* o = t ? t->Instantiate(parent->transform()) : nullptr;
  // Kept so that OnDestroy can remove the dialog if the screen goes while it is still open, as it
  // may lie outside the view's own objects.
  m_StarClearDialogRoot = o;
  m_StarClearDialog = o ? o->GetComponentInChildren<StarEventScoreClearDialog>(true) : nullptr;
  if (!m_StarClearDialog) {
    // Without the production the result goes on.
    if (o) Engine::Object::Destroy(o);
    return done();
  }
  // Set before Open, so that even a dialog that closes at once finds it.
  m_StarClearDialog->OnClosedOnce = [done, o = Engine::Ref<Engine::SceneObject>(o)](Tarsk::DialogResultCode) {
    if (o) Engine::Object::Destroy(o.Get());
    done();
  };
  m_StarClearDialog->Open();
}

void LiveResultView::SetJudgements(float progress) {
  const auto& score = m_Result.result.Score;
  for (std::size_t i = 0; i < kJudgements; ++i) {
    const std::int32_t count = score.*kJudgeFields[i];
    if (i < m_JudgeCounts.size()) SetNumber(m_JudgeCounts[i], PartOf(count, progress));
    // While counting, whole percents; at the end the exact share.
    const std::int64_t share = ShareBasisPoints(count, m_FullComboCount);
    // With 37 hits of 150 the share is 2467. Halfway through the count 24.67 * 0.5 is cut to 12
    // and shown as 12.00; at the end the text turns to 24.67.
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
  // Texts without a name are emptied and switched off; names beyond the last text are not shown.
  for (std::size_t i = 0; i < m_GoalTexts.size(); ++i) {
    if (!m_GoalTexts[i]) continue;
    m_GoalTexts[i]->SetText(i < missionNames.size() ? missionNames[i] : std::string());
    m_GoalTexts[i]->sceneObject()->SetActive(i < missionNames.size());
  }
  // Dashes stand in until the server's rankings come. The controller asks for them right after
  // this call, and they stay if the request fails.
  SetRanking("-", "-", "-");
  SetShown(m_TapObject, true);
}

void LiveResultView::SetRanking(const std::string& score, const std::string& combo, const std::string& clearCount) {
  if (m_ScoreRankingText) m_ScoreRankingText->SetText(score);
  if (m_ComboRankingText) m_ComboRankingText->SetText(combo);
  if (m_ClearRankingText) m_ClearRankingText->SetText(clearCount);
}

// --- experience ------------------------------------------------------------------------------

void LiveResultView::ShowExpResult(Tarsk::UnionValue before, Tarsk::UnionValue after, std::int32_t maxRank) {
  // The play result is still on screen here. The texts get their values from before the live, then
  // the old panel leaves, the new one comes in, gauge and gold run together, the reward icons
  // follow and the tap object ends the row.
  SetShown(m_TapObject, false);
  m_ExpBefore = before;
  // The gauge must not run backwards, so a rate after the live that is lower than the one before
  // is replaced by it.
  m_ExpAfter = after < before ? before : after;
  // Keeps the gauge's upper limit from lying below the rank it has to reach.
  maxRank = std::max(maxRank, m_ExpAfter.integer);
  m_Gold = 0;
  // Only the first coin entry counts; without one the gold stays 0.
  for (const auto& point : m_Result.result.RewardPointList)
    if (point.Type() == Tarsk::POINT_TYPE::COIN) {
      m_Gold = point.amount;
      break;
    }
  SetNumber(m_GoldText, 0);
  SetNumber(m_KizunaPoint, KizunaPoint(m_Result.result.UseLiveBoostValue));
  // The player's rank and experience before the live, as the user data tells them (also at
  // the highest rank, which has no width to reckon from); from the rank rate without them.
  if (const auto& user = m_Result.beforeUserData) {
    SetNumber(m_RankText, static_cast<std::int32_t>(user->Rank()));
    if (m_ExpText) m_ExpText->SetText(std::to_string(user->LocalExp()) + "/" + std::to_string(user->MaxLocalExp()));
    SetNumber(m_ExpRemainText, user->ExpToNextRank());
  } else {
    SetRank(before);
    SetExpToNextRank(before);
  }
  if (m_ExpSlider) m_ExpSlider->Prepare(before, 0, maxRank);
  // The icons of an earlier showing go first. QueueRewardIcons goes by the size of this list, so
  // leftovers would be taken for icons already made.
  for (auto& icon : m_RewardIcons)
    if (icon) Engine::Object::Destroy(icon->sceneObject());
  m_RewardIcons.clear();
  Queue(StateSegment(m_PlayResultAnimator, "Out", nullptr));
  // The switch of panels happens as this segment starts, after the old panel's leaving state,
  // which needs its objects to be still active.
  Queue(StateSegment(m_ExpResultAnimator, "In", [this] { ShowPanel(m_ExpResultRoot.Get()); }));
  Queue(ExpSegment(maxRank));
  QueueRewardIcons(m_RewardGrid.Get(), ExpRewards(), m_RewardIcons);
  Queue({0.0f, nullptr, [this] { SetShown(m_TapObject, true); }, nullptr});
}

// The gauge and the gold count together; the segment ends when both have. The gauge's ticks
// set the experience texts from its value, and each top it reaches (a rank up) the rank. A tap
// jumps the gauge to the rate after the live and the gold to its amount.
LiveResultView::Segment LiveResultView::ExpSegment(std::int32_t maxRank) {
  // The handlers read the gauge's current value and do not depend on a particular run, so they are
  // bound once and serve each later showing.
  if (m_ExpSlider && !m_ExpSliderBound) {
    m_ExpSliderBound = true;
    Engine::Ref<LiveResultView> self(this);
    m_ExpSlider->OnPlaying = Tarsk::CircularGauge::Action([self] {
      if (self && self->m_ExpSlider) self->SetExpToNextRank(self->m_ExpSlider->Value());
    });
    m_ExpSlider->OnReachTop = Tarsk::CircularGauge::Action([self] {
      if (self && self->m_ExpSlider) self->SetRank(self->m_ExpSlider->Value());
    });
  }
  // The number of parts still running. Gauge and gold each report through finished; the count goes
  // from 2 to 1 to 0, and only the step to 0 calls done. A report that comes when it is already 0
  // is ignored.
  auto left = std::make_shared<int>(0);
  auto finished = std::make_shared<std::function<void()>>();
  Segment exp;
  exp.duration = kExpSeconds;
  exp.tapEnds = true;
  exp.waitFor = [this, maxRank, left, finished](std::function<void()> done) {
    *left = 2;
    *finished = [left, done] {
      if (*left > 0 && --*left == 0) done();
    };
    // Without a gauge its part is reported at once, and the gold's count alone decides the end.
    if (m_ExpSlider) m_ExpSlider->Play(m_ExpBefore, m_ExpAfter, 0, maxRank, Tarsk::CircularGauge::Action([finished] { (*finished)(); }));
    else (*finished)();
  };
  // The gold's count, on the segment's own clock; its end is the gold's part done.
  exp.update = [this, finished](float p) {
    SetNumber(m_GoldText, PartOf(m_Gold, p));
    // Update caps the time at the duration and stops calling afterwards, so a progress of 1 comes
    // once and the gold is reported once. The function inside finished is filled by waitFor, which
    // StartNext runs before the first update.
    if (p >= 1.0f && *finished) (*finished)();
  };
  exp.end = [this, left, finished] {
    *left = 0;
    // The counter is set to 0 beforehand so that a callback set off by Skip cannot call done again
    // for a segment already ending.
    if (m_ExpSlider) m_ExpSlider->Skip();
    SetExpToNextRank(m_ExpAfter);
    SetRank(m_ExpAfter);
    SetNumber(m_GoldText, m_Gold);
  };
  return exp;
}

// A segment that plays one animator state and ends when it has played through. A tap may end it
// early.
LiveResultView::Segment LiveResultView::StateSegment(const Engine::Ref<Engine::Animator>& animator, const char* state,
                                                     std::function<void()> first) {
  const std::string name = state;
  Segment segment;
  segment.tapEnds = true;
  segment.waitFor = [this, animator, name, first](std::function<void()> done) {
    // Runs before the animator is tested, because it may switch on the panel the animator sits on;
    // tested the other way round, a panel still hidden would be passed over without its animation.
    if (first) first();
    // A missing or inactive animator or an unknown state ends the segment on the spot, so a screen
    // without the animation still goes through its steps.
    if (!animator || !animator->isActiveAndEnabled() || !animator->HasState(0, name)) return done();
    animator->Play(name, 0, 0.0f);
    Engine::Ref<Engine::Animator> played(animator.Get());
    CallWaitForCondition(&m_StateWait,
                         [played, name] {
                           if (!played) return true;
                           const auto info = played->GetCurrentAnimatorStateInfo(0);
                           return !info.IsName(name) || info.normalizedTime >= 1.0f;
                         },
                         System::Action<>([done] { done(); }));
  };
  segment.end = [this, animator, name] {
    // After a tap the wait is still pending and has to be dropped. The state is then set to its
    // last frame, so the panel stands where the animation would have left it; one that has played
    // through is left alone.
    m_StateWait.Dispose();
    if (animator && animator->isActiveAndEnabled() && animator->GetCurrentAnimatorStateInfo(0).IsName(name) &&
        animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
      animator->Play(name, 0, 1.0f);
  };
  return segment;
}

// The base amount times the ratio of the boost used: a base of 10 and a ratio of 3 give 30.
// Without a row for the boost value the result is 1.
std::int32_t LiveResultView::KizunaPoint(std::int32_t useLiveBoostValue) {
  const auto row = Tarsk::LiveBoostMstTable::Get(useLiveBoostValue);
  if (!row) return 1;
  return Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::CHARACTER_FRIENDSHIP_REWARD_BASE, 0) * row->GetExpRatio(false);
}

// The rewards of the live missions cleared come first, marked true, then the live's own rewards,
// marked false; the icons appear in this order. A mission's reward id can match several rows and
// gives one reward for each. A mission without a row is passed over.
std::vector<std::pair<Tarsk::ProtocolData::Reward, bool>> LiveResultView::ExpRewards() const {
  std::vector<std::pair<Tarsk::ProtocolData::Reward, bool>> rewards;
  for (std::uint32_t id : m_Result.result.ClearLiveMissionIdList) {
    const auto mission = Tarsk::LiveMissionMstTable::Get(id);
    if (!mission) continue;
    for (const auto& row : Tarsk::LiveMissionRewardMstTable::Items()) {
      if (row->Id() != mission->MasterLiveMissionRewardId()) continue;
      Tarsk::ProtocolData::Reward reward;
      reward.SetType(row->Type());
      reward.value = row->Value();
      reward.level = row->Level();
      reward.amount = row->Amount();
      rewards.emplace_back(reward, true);
    }
  }
  for (const auto& reward : m_Result.result.RewardList) rewards.emplace_back(reward, false);
  return rewards;
}

// The icons one after another; a tap brings the rest at once. A slot per reward even without
// its template, so the count stays true.
void LiveResultView::QueueRewardIcons(Engine::SceneObject* parent, std::vector<std::pair<Tarsk::ProtocolData::Reward, bool>> rewards,
                                      std::vector<Engine::Ref<LiveRewardIcon>>& icons) {
  // No rewards, no segment: its duration would be 0 and there would be nothing to show.
  if (rewards.empty()) return;
  auto list = std::make_shared<decltype(rewards)>(std::move(rewards));
  Engine::Ref<Engine::SceneObject> grid(parent);
  // Starts from the icons already made, so repeated calls never make one twice, and the smaller of
  // the two counts keeps it inside the list. icons is held by reference and used in later frames,
  // so callers must pass a vector that lives as long as the view, as the two members do.
  const auto showUpTo = [this, list, grid, &icons](std::size_t count) {
    for (std::size_t i = icons.size(); i < std::min(count, list->size()); ++i)
      icons.push_back(MakeRewardIcon(grid.Get(), (*list)[i].first, (*list)[i].second));
  };
  // The first icon comes at progress 0, because 1 is added: with 4 rewards a progress of 0.5 asks
  // for 2 + 1 = 3 icons. The time grows with the number of rewards, which keeps the pace even.
  Queue({kRewardIconSeconds * static_cast<float>(list->size()),
         [showUpTo, list](float p) { showUpTo(static_cast<std::size_t>(p * static_cast<float>(list->size())) + 1); },
         [showUpTo, list] { showUpTo(list->size()); }, nullptr});
}

// Returns an empty reference when the template or its component is missing; the caller still
// stores it as a slot.
Engine::Ref<LiveRewardIcon> LiveResultView::MakeRewardIcon(Engine::SceneObject* parent, const Tarsk::ProtocolData::Reward& reward,
                                                           bool isMusicMission) {
  Engine::SceneTemplate* t = nullptr;
  try {
    t = Engine::SceneTemplate::Load(kLiveRewardIconTemplate);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("LiveResultView: the reward icon: ") + e.what());
  }
  if (parent == nullptr) parent = sceneObject();
  if (t == nullptr) Engine::Log::Error(std::string("LiveResultView: the reward icon template ") + kLiveRewardIconTemplate + " is missing");
  auto* o = t ? t->Instantiate(parent->transform()) : nullptr;
  auto* icon = o ? o->GetComponent<LiveRewardIcon>() : nullptr;
  if (icon) icon->Initialize(reward, isMusicMission);
  return Engine::Ref<LiveRewardIcon>(icon);
}

// --- event points ------------------------------------------------------------------------------

namespace {
// The row's threshold after `point`: its amount for a row granted once, else the next step of a
// repeating row (integer steps from its amount).
std::int64_t ThresholdAfter(const Tarsk::EventPointMst& row, std::int64_t point) {
  const std::int64_t amount = row.Amount();
  // A missing repeat count or interval marks a single grant; it also keeps the interval below from
  // being a divisor of 0.
  if (row.RepeatCount() == 0 || row.RepeatInterval() == 0) return amount;
  const std::int64_t interval = row.RepeatInterval();
  // Always a step beyond the point, even when it lies exactly on one: with an amount of 1000 and
  // an interval of 500, 1000 gives 1500 and 1700 gives 2000.
  return amount + interval * ((point - amount) / interval + 1);
}
}  // namespace

std::int32_t LiveResultView::PointsToNextThreshold(const Tarsk::EventPointMst& row, std::int32_t point) {
  // Up to the row's amount the amount itself is the goal: 800 of 1000 leaves 200. Beyond it a
  // repeating row gives its next step, so 1700 with an interval of 500 leaves 300, while a row
  // granted once is already passed and the lower limit turns the negative difference into 0.
  const std::int64_t threshold = point <= row.Amount() ? row.Amount() : ThresholdAfter(row, point);
  return static_cast<std::int32_t>(std::max<std::int64_t>(0, threshold - point));
}

// Multi-ranking and icon-collection events use the full panel; other types, and a result without
// event data, use the simple one.
bool LiveResultView::IsFullEventPanel() const {
  const auto type = m_Result.eventData ? m_Result.eventData->EventType() : Tarsk::EVENT_TYPE::NONE;
  return type == Tarsk::EVENT_TYPE::MULTI_RANKING || type == Tarsk::EVENT_TYPE::ICON_COLLECTION;
}

LiveResultView::EventResult& LiveResultView::EventPanel() { return IsFullEventPanel() ? m_EventResult : m_SimpleEventResult; }

const LiveResultView::EventResult& LiveResultView::ShownEventPanel() const {
  return IsFullEventPanel() ? m_EventResult : m_SimpleEventResult;
}

namespace {
// The first reward row of a point reward set.
const Tarsk::EventPointRewardMst* PointReward(std::uint32_t rewardId) {
  for (const auto& row : Tarsk::EventPointRewardMstTable::Items())
    if (row->Id() == rewardId) return row.get();
  return nullptr;
}

void LoadPointReward(const Engine::Ref<Tarsk::RewardIcon>& icon, const Tarsk::EventPointMst& row) {
  if (!icon) return;
  const auto* reward = PointReward(row.MasterEventPointRewardId());
  if (!reward) return;  // no reward row: the icon stays as it was
  Engine::Ref<Tarsk::RewardIcon> target(icon.Get());
  icon->Load(*reward, Tarsk::RewardIcon::Visibility::All, [target] {
    // The icon is hidden until its picture is there, so the one who calls for a first reward does
    // not see an empty frame.
    if (target) target->sceneObject()->SetActive(true);
  });
}

void SetPoints(const Engine::Ref<Tarsk::TextMeshUI>& text, std::int64_t value) {
  if (text) text->SetText(static_cast<long long>(value));
}
}  // namespace

// Sets the panel to the next reward still ahead of point and tells whether there is one. point
// picks the row and shownPoints is merely the number written, because a countdown may begin higher
// than what is really missing. With no reward left the icon and texts give way to the panel's
// disabled object.
bool LiveResultView::ShowNextReward(EventResult& panel, std::int32_t point, std::int32_t shownPoints) {
  const auto row = m_Result.eventData ? m_Result.eventData->GetNextPointReward(point) : nullptr;
  SetShown(panel.pointRewardDisableObj, row == nullptr);
  SetShown(panel.nextRewardText, row != nullptr);
  if (panel.nextRewardPoint) panel.nextRewardPoint->sceneObject()->SetActive(row != nullptr);
  if (!row) {
    if (panel.rewardIcon) panel.rewardIcon->sceneObject()->SetActive(false);
    return false;
  }
  SetPoints(panel.nextRewardPoint, shownPoints);
  LoadPointReward(panel.rewardIcon, *row);
  return true;
}

void LiveResultView::ShowEventResult(std::int64_t roomTotalScore) {
  if (!m_Result.eventData) return;
  const auto& event = *m_Result.eventData;
  if (m_MusicStatus) m_MusicStatus->sceneObject()->SetActive(false);
  SetShown(m_TapObject, false);
  // Both panels are cleared, not just the one about to be used, so nothing of an earlier event
  // type stays visible.
  for (EventResult* p : {&m_EventResult, &m_SimpleEventResult}) {
    SetShown(p->root, false);
    if (p->grid)
      for (auto* child : p->grid->transform()->children()) Engine::Object::Destroy(child->sceneObject());
  }
  // The icons were children of the grids just emptied. The list is cleared with them, as its size
  // decides how many icons are still to be made.
  m_EventRewardIcons.clear();
  EventResult& panel = EventPanel();
  // Without event data from before the live the count starts at 0 and the whole amount appears as
  // gained.
  const std::int32_t before = m_Result.beforeEventData ? m_Result.beforeEventData->EventPointAmount() : 0;
  const std::int32_t after = event.EventPointAmount();
  m_EventTotalBefore = before;
  m_EventGained = after - before;
  const auto rewards = m_Result.result.EventPointRewardList;
  for (EventResult* p : {&m_EventResult, &m_SimpleEventResult})
    for (const auto& o : p->achievementRewardObjects) SetShown(o, !rewards.empty());

  const bool coop = m_Result.liveType == Tarsk::LIVE_TYPE::COOP;
  bool minus = false;
  if (event.EventType() == Tarsk::EVENT_TYPE::MULTI_RANKING) {
    SetShown(m_EventScore.staminaObj, false);
    SetShown(m_EventScore.totalScoreObj, true);
    SetPoints(m_EventScore.totalScore, roomTotalScore);
    // The reduced display is for a multiplayer live that ended with the low-ratio status or with
    // no hp left. It only chooses which of the two gained-point texts is used; the amount is the
    // same difference either way.
    minus = coop && (m_Result.result.MultiLiveEndStatus == Tarsk::MULTI_LIVE_END_STATUS::GREAT_PERFECT_LOW_RATIO_STATUS ||
                     m_Result.result.Score.hp == 0);
  } else if (event.EventType() == Tarsk::EVENT_TYPE::ICON_COLLECTION) {
    SetShown(m_EventScore.staminaObj, true);
    SetShown(m_EventScore.totalScoreObj, false);
    SetPoints(m_EventScore.staminaBefore, m_Result.beforeEventData ? m_Result.beforeEventData->EventStaminaAmount() : 0);
    SetPoints(m_EventScore.staminaAfter, event.EventStaminaAmount());
  }
  SetShown(panel.gotEventPointBonusMinusObj, minus);
  if (panel.gotEventPointMinus) panel.gotEventPointMinus->sceneObject()->SetActive(minus);
  if (panel.gotEventPoint) panel.gotEventPoint->sceneObject()->SetActive(!minus);
  const Engine::Ref<Tarsk::TextMeshUI> gained = minus ? panel.gotEventPointMinus : panel.gotEventPoint;
  SetPoints(gained, 0);
  SetPoints(panel.totalEventPoint, before);

  // The deck's event point bonus; none in a multi-ranking room.
  const bool roomBonus = coop && event.EventType() == Tarsk::EVENT_TYPE::MULTI_RANKING;
  std::int32_t rate = 0;
  if (!roomBonus) {
    std::vector<const Tarsk::CardData*> cards;
    if (const Tarsk::IHeldAmounts* held = Tarsk::HeldAmounts::Get())
      if (const Tarsk::DeckData* deck = held->GetDeckDataBySlot(m_Result.deck_slot))
        for (std::uint64_t id : deck->MainCardIds()) cards.push_back(id != 0 ? held->GetCardDataByUniqueId(id) : nullptr);
    rate = Tarsk::DeckUtils::CalcEventPointBonusRate(&event, cards);
  }
  SetShown(panel.gotEventPointBonusObj, rate > 0);
  if (panel.gotEventPointBonus) {
    panel.gotEventPointBonus->sceneObject()->SetActive(rate > 0);
    if (rate > 0) panel.gotEventPointBonus->SetText(Tarsk::TextMstTable::GetText("EventBonus_Point_Value", rate / 100));
  }
  Engine::Ref<Engine::Image> logo(panel.eventLogo.Get()), back(panel.eventBack.Get());
  Tarsk::EventLoader::LoadLogo(this, event.EventId(), [logo](Engine::Sprite* s) {
    if (logo && s) logo->setSprite(s);
  });
  Tarsk::EventLoader::LoadTopBackground(this, event.EventId(), [back](Engine::Sprite* s) {
    if (back && s) back->setSprite(s);
  });
  if (panel.rewardIcon) panel.rewardIcon->sceneObject()->SetActive(false);
  if (panel.starEventBonusContent) {
    panel.starEventBonusContent->sceneObject()->SetActive(false);
    if (event.EventType() == Tarsk::EVENT_TYPE::STAR) panel.starEventBonusContent->Initialize(event);
  }
  const auto next = event.GetNextPointReward(before);
  // Done before anything is queued, so the panel comes in already showing the reward that was
  // ahead before the live.
  const bool hadNext = ShowNextReward(panel, before, next ? PointsToNextThreshold(*next, before) : 0);

  Queue(StateSegment(m_ExpResultAnimator, "Out", nullptr));
  Engine::Ref<Engine::SceneObject> root(panel.root.Get());
  // The experience panel is hidden only here, after its leaving state has played.
  Queue(StateSegment(panel.animator, "In", [this, root] {
    SetShown(m_ExpResultRoot, false);
    SetShown(root, true);
  }));
  const std::int32_t gain = m_EventGained;
  Queue({kEventPointSeconds, [gained, gain](float p) { SetPoints(gained, PartOf(gain, p)); }, [gained, gain] { SetPoints(gained, gain); },
         nullptr});
  Engine::Ref<Tarsk::TextMeshUI> total(panel.totalEventPoint.Get());
  Queue({kEventPointSeconds, [total, before, gain](float p) { SetPoints(total, before + PartOf(gain, p)); },
         [total, after] { SetPoints(total, after); }, nullptr});
  // With no reward ahead before the live there is none it could have crossed, and the countdown
  // steps are left out.
  if (hadNext) QueueCrossedRewards(before, after);
  // The point rewards the live gave.
  std::vector<std::pair<Tarsk::ProtocolData::Reward, bool>> gotRewards;
  for (const auto& reward : rewards) gotRewards.emplace_back(reward, false);
  QueueRewardIcons(panel.grid.Get(), std::move(gotRewards), m_EventRewardIcons);
  Queue({0.0f, nullptr, [this] { SetShown(m_TapObject, true); }, nullptr});
}

// Each point reward the live crossed: its icon, and the points to it counted down to 0; then
// the next one still ahead, counted down to the points still missing.
void LiveResultView::QueueCrossedRewards(std::int32_t before, std::int32_t after) {
  // With rows at 1000 and 1500 crossed between 800 and 1700 and the next at 2000, the text counts
  // 200 to 0, then 500 to 0, and finally 500 down to 300, the points still missing.
  EventResult& panel = EventPanel();
  Engine::Ref<Tarsk::TextMeshUI> text(panel.nextRewardPoint.Get());
  Engine::Ref<Tarsk::RewardIcon> icon(panel.rewardIcon.Get());
  // Shared by all the steps: each begins where the one before it ended, which holds because the
  // queue runs them in order.
  auto running = std::make_shared<std::int64_t>(before);
  for (const auto& row : m_Result.eventData->GetGotPointRewardList(before, after)) {
    // Worked out when the step starts (a tap may end it before its first frame).
    auto shown = std::make_shared<std::optional<std::int64_t>>();
    const auto start = [row, running, shown, text, icon] {
      // Both update and end call start, as either may come first; the filled value keeps running
      // from being moved on twice.
      if (*shown) return;
      const std::int64_t threshold = ThresholdAfter(*row, *running);
      *shown = std::max<std::int64_t>(0, threshold - *running);
      *running = threshold;
      SetPoints(text, **shown);
      LoadPointReward(icon, *row);
    };
    Queue({kNextRewardSeconds,
           [start, shown, text](float p) {
             start();
             SetPoints(text, **shown - PartOf(static_cast<double>(**shown), p));
           },
           [start, text] {
             start();
             SetPoints(text, 0);
           },
           nullptr});
  }
  // The next reward after the live's total.
  struct Last {
    std::int64_t from = 0, step = 0, end = 0;
  };
  auto state = std::make_shared<std::optional<Last>>();
  Engine::Ref<LiveResultView> self(this);
  const auto begin = [self, running, after, state] {
    if (*state || !self) return;
    EventResult& p = self->EventPanel();
    const auto row = self->m_Result.eventData->GetNextPointReward(after);
    Last last;
    if (row) {
      // The countdown starts from the last threshold crossed, not from the total after the live,
      // so from is the whole distance and end what is left of it: 2000 - 1500 = 500 and 2000 -
      // 1700 = 300.
      const std::int64_t target = ThresholdAfter(*row, *running);
      last.from = std::max<std::int64_t>(0, target - *running);
      last.end = std::max<std::int64_t>(0, target - after);
    }
    last.step = static_cast<std::int64_t>(after) - *running;
    self->ShowNextReward(p, after, static_cast<std::int32_t>(last.from));
    *state = last;
    *running = after;
  };
  Queue({kNextRewardSeconds,
         [begin, state, text](float p) {
           begin();
           SetPoints(text, (*state)->from - PartOf(static_cast<double>((*state)->step), p));
         },
         [begin, state, text] {
           begin();
           if (*state) SetPoints(text, (*state)->end);
         },
         nullptr});
}

void LiveResultView::SetExpToNextRank(Tarsk::UnionValue rankRate) {
  ExpTexts texts;
  // At the highest rank there is no width to show, and the texts keep their last values.
  if (!ExpToNextRank(rankRate, texts)) return;
  if (m_ExpText) m_ExpText->SetText(std::to_string(texts.got) + "/" + std::to_string(texts.width));
  SetNumber(m_ExpRemainText, texts.remaining);
}

void LiveResultView::SetRank(Tarsk::UnionValue rankRate) { SetNumber(m_RankText, rankRate.integer); }

// --- segments --------------------------------------------------------------------------------

void LiveResultView::Queue(Segment segment) {
  // On an idle view the segment starts within this call, and one without a duration or wait is
  // already over when it returns. Starting values therefore have to be set before the first Queue.
  m_Segments.push_back(std::move(segment));
  if (!m_Running) StartNext();
}

void LiveResultView::StartNext() {
  // Actions without a duration are worked off in the loop; it stops at the first segment that
  // takes time or waits, and the queue is idle once it runs empty.
  while (!m_Segments.empty()) {
    m_Current = std::move(m_Segments.front());
    m_Segments.pop_front();
    m_Elapsed = 0.0f;
    if (m_Current.waitFor) {
      // Ends when its callback runs (once, and only for this segment).
      m_Running = m_Waiting = true;
      std::weak_ptr<int> generation = m_WaitGeneration;
      // Each waiting segment gets a number of its own; the callback below compares it and acts
      // only while it is still the latest.
      const int mine = ++*m_WaitGeneration;
      Engine::Ref<LiveResultView> self(this);
      // Moved to a local, because the function may call its callback at once. That leads through
      // EndRunning, which replaces m_Current while this function is still running.
      auto start = std::move(m_Current.waitFor);
      start([self, generation, mine] {
        const auto g = generation.lock();
        // Passed over when the view or its counter is gone, when a newer segment or result has
        // raised the number, or when a tap has already ended this wait.
        if (!self || !g || *g != mine || !self->m_Waiting) return;
        self->m_Waiting = false;
        self->EndRunning();
      });
      return;
    }
    if (m_Current.duration > 0.0f) {
      m_Running = true;
      // The first frame shows the count's start instead of what the texts held before.
      if (m_Current.update) m_Current.update(0.0f);
      return;
    }
    if (m_Current.end) m_Current.end();
  }
  m_Running = false;
}

void LiveResultView::EndRunning() {
  m_Running = false;
  // Taken out and m_Current cleared before it is called, so the segment is no longer the running
  // one while its end does its work.
  auto end = std::move(m_Current.end);
  m_Current = {};
  if (end) end();
  StartNext();
}

// Timed segments can always be ended by a tap; waiting ones only if they set tapEnds, as the
// animator states and the experience count do.
bool LiveResultView::TapEndsRunning() const { return m_Running && (!m_Waiting || m_Current.tapEnds); }

void LiveResultView::CancelAnimation() {
  // A segment waiting for its callback is not ended by a tap, unless it says so.
  if (!TapEndsRunning()) return;
  // Cleared first, so a callback of this segment that still comes finds nothing waiting and is
  // ignored.
  m_Waiting = false;
  EndRunning();
}

void LiveResultView::FinishAll() {
  // Each end starts the following segment, so the loop goes on until the queue is empty or a
  // waiting segment that refuses taps, such as the score-clear dialog, is reached. It also passes
  // the star block's wait for a tap.
  while (TapEndsRunning()) {
    m_Waiting = false;
    EndRunning();
  }
}

void LiveResultView::Update() {
  if (!m_Running) return;
  if (m_Waiting) {
    // A waiting segment with a count runs it alongside, up to its end.
    if (!m_Current.update || m_Current.duration <= 0.0f || m_Elapsed >= m_Current.duration) return;
    // Capped at the duration so that the last call gets a progress of exactly 1, which ExpSegment
    // uses as the sign that the gold is done.
    m_Elapsed = std::min(m_Elapsed + Engine::Time::deltaTime(), m_Current.duration);
    return m_Current.update(m_Elapsed / m_Current.duration);
  }
  m_Elapsed += Engine::Time::deltaTime();
  // The time is up and update is not called with 1; the segment's end function is responsible for
  // the final values.
  if (m_Elapsed >= m_Current.duration) return EndRunning();
  if (m_Current.update) m_Current.update(m_Elapsed / m_Current.duration);
}

void LiveResultView::OnDestroy() {
  // The production lies on the dialog canvas: it goes with the screen.
  if (m_StarClearDialogRoot) Engine::Object::Destroy(m_StarClearDialogRoot.Get());
  // The drumroll loops and would play on after the screen has gone.
  if (m_DrumrollPlaying) Tarsk::SoundManager::StopSe(std::string(kSeDrumroll));
  m_DrumrollPlaying = false;
  // Makes callbacks still pending from a waiting segment stale, so they do not go on with the
  // queue of a destroyed view.
  ++*m_WaitGeneration;
}

LUMEVA_COMPONENT_DEFINE(LiveResultView, "Lumeva.LiveResultView", m_MusicStatus, m_Jacket, m_Renderer, m_EffectObject,
                        m_ScoreRankIcons, m_ComboRankIcons, m_EvBonusRoot, m_EvBonus, m_MultiHighScoreBalloon,
                        m_StarAssistHighScoreBalloon, m_ComboNotSaveObj, m_StarRoot, m_StarJacket, m_StarMusicName,
                        m_StarArtistName, m_StarTargetScore, m_StarClearObj, m_StarNonClearObj, m_StarMusicIcons, m_StarScoreRoot,
                        m_StarBonusTexts, m_PlayResultRoot, m_ScoreText, m_HighScoreText, m_ComboText, m_JudgeCounts,
                        m_JudgeShares, m_SlowText, m_FastText, m_Gauge, m_NewRecord, m_FullCombo, m_AllPerfect, m_ExpResultRoot, m_RankText, m_ExpText,
                        m_ExpRemainText, m_ExpSlider, m_PlayResultAnimator, m_ExpResultAnimator, m_StarAnimator, m_ResultAnimation,
                        m_MultiResultAnimation, m_GoldText, m_KizunaPoint, m_RewardGrid, m_GoalRoot, m_GoalTexts, m_ScoreRankingText,
                        m_ComboRankingText, m_ClearRankingText, m_TapObject, m_EventResult, m_SimpleEventResult, m_EventScore,
                        m_MusicGoalButton, m_KizunaPointButton);

}  // namespace Lumeva

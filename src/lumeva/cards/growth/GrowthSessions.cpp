/*
 * Runs the two ways a card grows: practice, which spends items on level or skill exp, and
 * training, which evolves it. Both start with SetCard, let the caller shape a choice of items and
 * then Send it, holding the input lock until the answer. Practice goes on after a success: Tick
 * plays the gauge, and Finish rebuilds the list and reports. Training reports as soon as it is
 * answered. Answers that arrive after a session is gone are dropped by way of m_Alive.
 */
#include "lumeva/cards/growth/GrowthSessions.h"

#include <algorithm>

#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"

namespace Lumeva::Growth {

namespace {

// One entry per item (the manager's summaries, not its stacks), so that two stacks of one item
// make one row and one material of the request. An item whose row is not released yet is left
// out, and the amount is the usable one: a stack past its expiry is not offered for spending.
std::vector<std::shared_ptr<const Tarsk::ItemData>> GrowthSessionsHeldItems() {
  std::vector<std::shared_ptr<const Tarsk::ItemData>> held;
  for (const auto& summary : Tarsk::MngItemData::ItemDataList()) {
    if (!summary || !summary->ItemMst() || !Tarsk::IGameMstExtensions::IsAvailable(*summary->ItemMst())) continue;
    Tarsk::ProtocolData::Item record = summary->Item();
    record.amount = Tarsk::MngItemData::GetItemAmount(summary->ItemId());
    // The amount is changed in a copy, because the summary belongs to the manager and others read
    // it too.
    auto usable = std::make_shared<Tarsk::ItemData>(*summary);
    usable->SetItem(record);
    held.push_back(std::move(usable));
  }
  return held;
}

}  // namespace

void PracticeSession::SetCard(std::shared_ptr<const Tarsk::CardData> card) {
  m_Card = std::move(card);
  Rebuild();
}

// m_Counts runs parallel to m_Items, so both are replaced together; an old count would otherwise
// land on a different item.
void PracticeSession::Rebuild() {
  m_Items = ListPracticeItems(m_Kind, m_Card.get(), GrowthSessionsHeldItems());
  m_Counts.assign(m_Items.size(), 0);
}

ExpPanelState PracticeSession::Panel() const {
  if (!m_Card) return {};
  return m_Kind == PracticeKind::Level ? LevelPanel(*m_Card, Exp()) : SkillPanel(*m_Card, Exp());
}

// A total, not what is still missing: callers set it against OwnExp(). For skills the last entry
// of the curve is the end, so a curve ending at 900 exp gives 900.
std::int64_t PracticeSession::Target() const {
  if (!m_Card) return 0;
  if (m_Kind == PracticeKind::Level) return ExpOfLevel(LevelCurve(m_Card->LevelId()), m_Card->MaxLevel()).value_or(0);
  const Curve curve = SkillCurve(m_Card->SkillLevelId());
  return curve.empty() ? 0 : curve.back().second;
}

std::int64_t PracticeSession::OwnExp() const {
  if (!m_Card) return 0;
  return m_Kind == PracticeKind::Level ? m_Card->TotalExp() : m_Card->SkillTotalExp();
}

// Having no card counts as being at the maximum, as there is nothing to raise.
bool PracticeSession::IsAtMax() const {
  if (!m_Card) return true;
  return m_Kind == PracticeKind::Level ? m_Card->IsMaxLevel() : m_Card->SkillIsMaxLevel();
}

// Panel() already includes the exp of the current choice, so adding stops once the chosen items
// reach the maximum level, even if more are held. With 3 held, a count of 3 is refused as well.
bool PracticeSession::CanPlus(std::size_t i) const {
  return !m_IsAnimation && i < m_Items.size() && m_Counts[i] < m_Items[i].held && !Panel().isMaxLevel;
}

void PracticeSession::Plus(std::size_t i) {
  if (CanPlus(i)) ++m_Counts[i];
}

void PracticeSession::Minus(std::size_t i) {
  if (CanMinus(i)) --m_Counts[i];
}

void PracticeSession::MinUse(std::size_t i) {
  if (CanMinus(i)) m_Counts[i] = 0;
}

void PracticeSession::MaxUse(std::size_t i) {
  if (m_IsAnimation || i >= m_Items.size()) return;
  // The result replaces the item's count and is not added to it; the other counts go in because
  // their exp uses up part of the way to the target.
  m_Counts[i] = MaxUseCount(m_Items, m_Counts, i, Target(), OwnExp());
}

void PracticeSession::Reset() {
  if (!m_IsAnimation) std::fill(m_Counts.begin(), m_Counts.end(), 0);
}

// Replaces the whole choice with one for the missing exp: a target of 900 with 300 owned asks for
// 600. False with a card set and no animation running means nothing was gained, yet the counts
// have been replaced all the same.
bool PracticeSession::Recommend(std::int64_t coins) {
  if (m_IsAnimation || !m_Card) return false;
  auto [counts, gained] = RecommendCounts(m_Kind, m_Items, Target() - OwnExp(), coins);
  m_Counts = std::move(counts);
  return gained != 0;
}

bool PracticeSession::CanDecide(std::int64_t coins) const {
  return m_Card && !m_IsAnimation && !IsLocked() && Exp() > 0 && Coins() <= coins;
}

// Returns false without calling onEnded when nothing is sent. Coins are not compared here; that is
// CanDecide's part, so ask it first.
bool PracticeSession::Send(std::function<void(bool, Tarsk::RESULT_CODE)> onEnded) {
  if (!m_Card || m_IsAnimation || IsLocked() || Exp() <= 0) return false;
  const auto materials = MaterialsOf(m_Items, m_Counts);
  // Noted before sending, since the answer changes the card itself: with 100 exp and 50 gained,
  // OwnExp() would afterwards read 150 and the gauge would start from its end.
  const std::int32_t beforeLevel = m_Kind == PracticeKind::Level ? m_Card->Level() : m_Card->SkillLevel();
  const std::int64_t beforeExp = OwnExp();
  const std::int64_t getExp = Exp();
  m_OnEnded = std::move(onEnded);
  m_IsAnimation = true;
  m_Sending = true;
  m_Lock.Take();
  // The callbacks capture this, which is valid only while the session exists; the weak pointer
  // tells them whether it still does.
  std::weak_ptr<bool> alive = m_Alive;
  auto success = [this, alive, beforeLevel, beforeExp, getExp] {
    if (alive.expired()) return;
    // Input is free again once the answer is in, while m_IsAnimation stays set and keeps the
    // choice frozen until the gauge ends.
    m_Sending = false;
    m_Lock.Release();
    // The card object is the manager's; the answer has updated it in place.
    if (auto fresh = Tarsk::MngCardData::GetCardDataByUniqueId(m_Card->UniqueId())) m_Card = fresh;
    const Curve curve = m_Kind == PracticeKind::Level ? LevelCurve(m_Card->LevelId()) : SkillCurve(m_Card->SkillLevelId());
    // The skill curve has one entry per level, so its size is the maximum level: 10 entries mean
    // level 10.
    const std::int32_t maxLevel = m_Kind == PracticeKind::Level ? m_Card->MaxLevel() : static_cast<std::int32_t>(curve.size());
    m_Gauge.Init(curve, maxLevel, beforeLevel, beforeExp, getExp, m_FullTime);
    // A gauge with nothing to count ends at once, without waiting for a Tick.
    if (m_Gauge.IsEnded()) Finish(true, Tarsk::RESULT_CODE::SUCCESS);
  };
  auto failure = [this, alive](Tarsk::RESULT_CODE code) {
    if (!alive.expired()) Finish(false, code);
  };
  if (m_Kind == PracticeKind::Level)
    Tarsk::MngCardData::SendCardReinforce(m_Card->UniqueId(), materials, System::Action<>(success), System::Action<Tarsk::RESULT_CODE>(failure));
  else
    Tarsk::MngCardData::SendCardSkillReinforce(m_Card->UniqueId(), materials, System::Action<>(success),
                                               System::Action<Tarsk::RESULT_CODE>(failure));
  return true;
}

std::int32_t PracticeSession::Tick(float dt) {
  // Until the answer is in, the gauge has not been set up for this practice and must not be
  // stepped.
  if (!m_IsAnimation || m_Sending) return 0;
  const std::int32_t ups = m_Gauge.Step(dt);
  if (m_Gauge.IsEnded()) Finish(true, Tarsk::RESULT_CODE::SUCCESS);
  return ups;
}

// The common end of success and failure. After a success the lock has already been released by the
// answer; after a failure it is released here.
void PracticeSession::Finish(bool ok, Tarsk::RESULT_CODE code) {
  m_Sending = false;
  m_Lock.Release();
  m_IsAnimation = false;
  if (m_Card)
    if (auto fresh = Tarsk::MngCardData::GetCardDataByUniqueId(m_Card->UniqueId())) m_Card = fresh;
  Rebuild();
  // Called last and taken out of the member first, so the callback sees a settled session, can
  // start another Send and is not called twice.
  if (auto done = std::exchange(m_OnEnded, nullptr)) done(ok, code);
}

void TrainingSession::SetCard(std::shared_ptr<const Tarsk::CardData> card) {
  m_Card = std::move(card);
  m_Selected.clear();
  m_Requirements.clear();
  m_Pair = m_Card ? Scenes::Training::TrainingCardData::CreateFrom(*m_Card) : nullptr;
  // A fully evolved card keeps its pair for display but has no requirements.
  if (!m_Pair || m_Pair->CardDataFrom->IsMaxEvolved()) return;
  m_Requirements = Training::BuildRequirements(*m_Pair->CardDataFrom);
  for (const auto& req : m_Requirements)
    if (req.IsFixed()) Training::SaveSelectItem(m_Selected, req.Items);
}

// Fixed requirements are turned away, because SetCard has already selected their items.
void TrainingSession::ApplySetting(std::size_t index, const std::vector<Training::TrainingItemData>& items) {
  if (index >= m_Requirements.size() || m_Requirements[index].IsFixed()) return;
  m_Requirements[index].Items = items;
  Training::SaveSelectItem(m_Selected, items);
}

Training::EvolveButtonState TrainingSession::Button(std::int64_t coins) const {
  if (!m_Pair) return {false, {}};
  return Training::EvolveButton(*m_Pair->CardDataFrom, m_Requirements, coins);
}

// Checks neither level, materials nor coins; Button tells the caller about those, and the server
// has the last word.
bool TrainingSession::Send(std::function<void(bool, std::shared_ptr<const Tarsk::CardData>)> onEnded) {
  if (!m_Pair || !m_Card || IsLocked()) return false;
  const std::uint64_t uniqueId = m_Pair->CardUniqueId;
  m_Increase = m_Pair->CardDataTo->MaxLevel() - m_Pair->CardDataFrom->MaxLevel();
  m_Sending = true;
  m_Lock.Take();
  std::weak_ptr<bool> alive = m_Alive;
  // Both callbacks share this one function, so whichever runs first empties it for the other.
  auto done = std::make_shared<std::function<void(bool, std::shared_ptr<const Tarsk::CardData>)>>(std::move(onEnded));
  auto end = [this, alive, done, uniqueId](bool ok) {
    if (alive.expired()) return;
    m_Sending = false;
    m_Lock.Release();
    std::shared_ptr<const Tarsk::CardData> card = Tarsk::MngCardData::GetCardDataByUniqueId(uniqueId);
    // After a success the old pair and selection stay readable for the result screen; the caller
    // sets the evolved card itself.
    if (!ok) SetCard(card ? card : m_Card);  // the choice again, from the items held now
    if (auto call = std::exchange(*done, nullptr)) call(ok, card);
  };
  Tarsk::MngCardData::SendCardEvolve(uniqueId, m_Selected, System::Action<>([end] { end(true); }),
                                     System::Action<Tarsk::RESULT_CODE>([end](Tarsk::RESULT_CODE) { end(false); }));
  return true;
}

}  // namespace Lumeva::Growth

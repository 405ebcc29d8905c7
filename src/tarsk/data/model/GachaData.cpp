/*
 * Models a gacha on the client: its sale period, logo and date texts, and the play state of its
 * sets. GachaData::Create picks the class from the row's type. Server records enter through
 * DoSetData, which stores play counts in the sets. For a step-up gacha they also move m_StepNo,
 * the number by which CurrentSet finds the active set. DoRun applies a play locally in the same
 * way, so the step moves on without new server records.
 */
#include "tarsk/data/model/GachaData.h"

#include <algorithm>

#include "fenlow/text/Format.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/text/LumevaTimeUtil.h"

namespace Tarsk {

namespace {

// A static object, because LogoMst returns a reference that must outlive the call.
const LotteryImageMst& BlankImage() {
  static const LotteryImageMst blank;
  return blank;
}

}  // namespace

// ---- GachaInfoData ----

GachaInfoData::GachaInfoData(const MstPtr<LotteryMst>& mst)
    : m_infoMst(LotteryInfoMstTable::Get(mst->MasterLotteryInfoId())),
      m_cautionMst(LotteryCautionMstTable::Get(mst->MasterCautionId())),
      m_logoMsts(LotteryMstExtensions::ToImageMsts(*mst)),
      m_Name(mst->Name()),
      m_StartdashTime(mst->StartdashTime()),
      m_StartdashExpireTime(mst->StartdashTime() + mst->StartdashExpireTime()) {
  // Without a release label both times keep their defaults. An end time below unix time 1 is read
  // as no end by the checks below.
  if (const auto label = IGameMstExtensions::GetReleaseLabelMst(*mst)) {
    m_StartTime = label->OpenedAt();
    m_EndTime = label->ClosedAt();
  }
}

// Keeps the last logo while it is available and otherwise searches the list again from the front,
// so this const method can change m_logoMst. With no available row it returns the blank image.
const LotteryImageMst& GachaInfoData::LogoMst() const {
  if (m_logoMst && IGameMstExtensions::IsAvailable(*m_logoMst)) return *m_logoMst;
  m_logoMst = nullptr;
  for (const auto& row : m_logoMsts)
    if (IGameMstExtensions::IsAvailable(*row)) {
      m_logoMst = row;
      return *row;
    }
  return BlankImage();
}

bool GachaInfoData::IsGachaExpired() const {
  // The startdash end is start plus duration, measured in time since the player's start and not as
  // a date. With start 0 and duration 86400 the gacha expires once 86400 has elapsed; an end of 0
  // means there is no such limit.
  if (m_StartdashExpireTime != 0 && OfferStatePort::ElapsedSinceStart() >= m_StartdashExpireTime) return true;
  if (m_EndTime.UnixTime() < 1) return false;
  // The closing second itself still counts as open, matching IsPeriodWithIn.
  return Fenlow::GameTime::NowUnixTime() > m_EndTime.UnixTime();
}

bool GachaInfoData::IsPeriodWithIn(const Fenlow::GameTime& targetTime) const {
  if (m_EndTime.UnixTime() < 1) return true;
  return m_StartTime <= targetTime && targetTime <= m_EndTime;
}

// Both bounds are exclusive, unlike the dated period: with start 0 and end 100, the values 1 to 99
// are inside.
bool GachaInfoData::IsStartdashPeriodWithIn(std::uint32_t expiredTime) const {
  if (m_StartdashExpireTime == 0) return true;
  return m_StartdashTime < expiredTime && expiredTime < m_StartdashExpireTime;
}

namespace GachaInfoDataExtensions {

namespace {
std::string FullDate(const Fenlow::GameTime& t) {
  return TextMstTable::GetText("Common_Year", t.Year()) + TextMstTable::GetText("Common_Month", t.Month()) +
         TextMstTable::GetText("Common_Day", t.Day()) + " " + t.ToPattern(Fenlow::DateTimePattern::__HM);
}
}  // namespace

std::string ToStartTimeText(const GachaInfoData* info) { return info ? FullDate(info->StartTime()) : std::string(); }
std::string ToEndTimeText(const GachaInfoData* info) { return info ? FullDate(info->EndTime()) : std::string(); }

std::string ToEndShortTimeText(const GachaInfoData* info) {
  if (!info) return {};
  const auto& t = info->EndTime();
  return TextMstTable::GetText("Common_Month", t.Month()) + TextMstTable::GetText("Common_Day", t.Day()) + " " +
         t.ToPattern(Fenlow::DateTimePattern::__HM);
}

std::string ToPeriodTimeText(const GachaInfoData* info) {
  return info ? LotteryMstExtensions::StartdashLeftText(info->StartdashExpireTime()) : std::string();
}

std::string ToRemainingTimeText(const GachaInfoData* info) {
  if (!info) return {};
  return TextMstTable::GetText("GachaTop_BannerRemainTimeFormat", Lumeva::LumevaTimeUtil::RemainTimeText(info->EndTime(), ""));
}

}  // namespace GachaInfoDataExtensions

// ---- GachaData ----

std::unique_ptr<IGachaData> GachaData::Create(const MstPtr<Tarsk::LotteryMst>& mst) {
  // A missing row or an unhandled type gives an empty gacha, so callers get an object and not
  // null.
  if (!mst) return Empty();
  switch (mst->Type()) {
    case LOTTERY_TYPE::PREMIUM: return std::make_unique<PremiumGachaData>(mst);
    case LOTTERY_TYPE::STEP_UP: return std::make_unique<StepupGachaData>(mst);
    default: return Empty();
  }
}

std::unique_ptr<IGachaData> GachaData::Empty() { return std::make_unique<EmptyGachaData>(); }

std::unique_ptr<IGachaData> GachaData::Random(std::mt19937& random) {
  const auto rows = LotteryMstTable::Items();
  const int count = rows.Count();
  // The distribution below needs a range that isn't reversed, and an empty table would ask for 0
  // to -1.
  if (count <= 0) return Empty();
  std::uniform_int_distribution<int> index(0, count - 1);
  return Create(rows[static_cast<std::size_t>(index(random))]);
}

bool GachaData::IsAvailable() const { return IGameMstExtensions::IsAvailable(*m_mst); }

// Looks through the sets of all steps, not just the current one.
bool GachaData::HasEnsure() const {
  for (IGachaSetData* set : GachaSetDataList())
    for (const auto& price : set->PriceList())
      if (set->GetHasEnsure(price->Number())) return true;
  return false;
}

PremiumGachaData::PremiumGachaData(MstPtr<Tarsk::LotteryMst> mst) : GachaData(std::move(mst)) {
  // Uses m_mst because the parameter was already moved into the base class.
  m_SetDataList.push_back(std::make_unique<PremiumGachaSetData>(m_mst, CountNum));
}

void PremiumGachaData::DoSetData(std::span<const ProtocolData::Lottery> lotteryDataList) {
  // Records are applied as they come, under this gacha's own id; there is no check here that they
  // belong to it.
  for (const auto& record : lotteryDataList)
    CurrentSet()->SetPlayCount(MasterLotteryId(), CountNum, record.master_lottery_price_number, record.count,
                               record.daily_count);
}

// ---- StepupGachaData ----

StepupGachaData::StepupGachaData(MstPtr<Tarsk::LotteryMst> mst) : GachaData(std::move(mst)) {
  m_StepupMstList = LotteryStepupRows(MasterLotteryId());
  // The order matters: the first and last sets give the lowest and highest step below. Rows with
  // equal counts keep their table order, and lookups by count return the first of them.
  std::stable_sort(m_StepupMstList.begin(), m_StepupMstList.end(),
                   [](const auto& a, const auto& b) { return a->Count() < b->Count(); });
  for (const auto& step : m_StepupMstList) m_SetDataList.push_back(std::make_unique<StepupGachaSetData>(m_mst, step));
  if (!m_SetDataList.empty()) {
    m_StepMinNo = m_SetDataList.front()->CountNum();
    m_StepMaxNo = m_SetDataList.back()->CountNum();
  }
  // The lowest step is current until server records or a play move it.
  m_StepNo = m_StepMinNo;
}

// Searches by step number, not by position, so a number without a set gives null. IsFinish and
// IsDisplayable both handle that.
IGachaSetData* StepupGachaData::CurrentSet() const {
  for (const auto& set : m_SetDataList)
    if (set->CountNum() == m_StepNo) return set.get();
  return nullptr;
}

std::vector<IGachaSetData*> StepupGachaData::GachaSetDataList() const {
  std::vector<IGachaSetData*> sets;
  for (const auto& set : m_SetDataList) sets.push_back(set.get());
  return sets;
}

bool StepupGachaData::IsFinish() const {
  const IGachaSetData* set = CurrentSet();
  // Having no current set counts as finished. Otherwise the set must be finished and the single
  // price must have reached its limit too.
  return set == nullptr || (set->IsFinish() && m_IsSingleFinish);
}

bool StepupGachaData::IsDisplayable() const {
  const IGachaSetData* set = CurrentSet();
  return set != nullptr && set->IsDisplayable();
}

MstPtr<LotteryStepupMst> StepupGachaData::FindStep(std::int32_t count) const {
  for (const auto& step : m_StepupMstList)
    if (step->Count() == count) return step;
  return nullptr;
}

// Takes the step or total count just played and sets m_StepNo to the step that follows. With three
// steps and no next counts, 2 leads to 3, 3 leads back to 1, and a total of 4 is step 1 of the
// second round and leads to 2.
void StepupGachaData::UpdateStepup(std::int32_t nowStep) {
  const std::int32_t max = m_StepMaxNo;
  if (max <= 0) return;  // no steps (or no positive step count): nothing to advance
  if (nowStep > max) {
    const auto last = FindStep(max);
    // A last step that names itself as next repeats for good: with three steps, a total of 5 stays
    // on 3 instead of wrapping round to step 2.
    if ((last ? last->NextCount() : 0) == max) {
      m_StepNo = max;
      return;
    }
  }
  // Maps a count from 0 up into 1 to max, with multiples of max giving max itself. Thus 0 is
  // treated as the end of a round, and a gacha not yet played starts at step 1 unless the last
  // step names another. The 64-bit parameter keeps k + 1 from overflowing.
  const auto wrap = [max](std::int64_t k) { return static_cast<std::int32_t>(k % max == 0 ? max : k % max); };
  const std::int32_t k = wrap(nowStep);
  const auto step = FindStep(k);
  // A next count in the table wins over plain counting; 0 means none is given.
  m_StepNo = step && step->NextCount() != 0 ? step->NextCount() : wrap(static_cast<std::int64_t>(k) + 1);
}

void StepupGachaData::DoSetData(std::span<const ProtocolData::Lottery> lotteryDataList) {
  for (const auto& record : lotteryDataList) {
    // The count under the step-up price number tells how far the player has come; records with
    // other price numbers leave the step alone.
    if (record.master_lottery_price_number == STEPUP_PRICE_NUMBER) {
      UpdateStepup(record.count);
    } else {
      for (const auto& set : m_SetDataList)
        for (const auto& price : set->PriceList())
          if (price->Number() != STEPUP_PRICE_NUMBER) {
            m_IsSingleFinish = price->CountLimit().IsOver();
            break;
          }
    }
    // The counts go to the sets of all steps, so they are already in place when another step
    // becomes current.
    for (const auto& set : m_SetDataList)
      set->SetPlayCount(set->Id(), set->CountNum(), record.master_lottery_price_number, record.count,
                        record.daily_count);
  }
}

void StepupGachaData::DoRun(std::uint32_t priceNumber) {
  for (const auto& set : m_SetDataList) set->Run(priceNumber);
  // The step just played is the current one, so it is passed as the played count. Plays with
  // another price don't advance the steps.
  if (priceNumber == STEPUP_PRICE_NUMBER) UpdateStepup(m_StepNo);
}

}  // namespace Tarsk

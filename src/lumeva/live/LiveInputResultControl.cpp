/*
 * Turns an elapsed time into a judgement by measuring its distance from the marker's base time
 * against sorted windows, then mapping that raw result through a remap table. Init builds the
 * windows, miss cutoffs and rule table, so it must run before judging; SetupMarkerData registers
 * the keys under which results can be kept. CheckInputResult computes a result and hands it to
 * InputResult, which records it before notifying the listener. A caller that already knows the
 * outcome goes straight to InputResult.
 */
#include "lumeva/live/LiveInputResultControl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tarsk/mst/music/LiveInputResultMstTable.h"
#include "tarsk/mst/music/LiveRuleMstTable.h"

namespace Lumeva::Scenes::Live::MarkerSystem {

using Tarsk::INPUT_RESULT_TYPE;

namespace {

constexpr int kCount = LiveConst::InputResultTypeCount;

void Identity(LiveInputResultControl::ResultTable& t) {
  for (int i = 0; i < kCount; ++i) t[static_cast<std::size_t>(i)] = static_cast<INPUT_RESULT_TYPE>(i);
}

int Index(INPUT_RESULT_TYPE t) { return static_cast<int>(t); }

bool ValidIndex(INPUT_RESULT_TYPE t) { return Index(t) >= 0 && Index(t) < kCount; }

}  // namespace

// Also switches the skill remap off, so SetSkillResultUp must come after this call.
void LiveInputResultControl::Init(const std::vector<Window>& rows, const std::vector<Rule>& rules, bool starAssist) {
  useStarAssist = starAssist;
  m_OffsetTimeTableNormal.clear();
  m_OffsetTimeTableSlider.clear();
  const Window* bad = nullptr;
  for (const Window& w : rows) {
    if (w.type == INPUT_RESULT_TYPE::BAD) bad = &w;
    // MISS needs no window because the lookup falls back to it. Dropping NONE and out-of-range
    // types keeps the later table index valid.
    if (w.type == INPUT_RESULT_TYPE::MISS || !ValidIndex(w.type) || w.type == INPUT_RESULT_TYPE::NONE) continue;
    m_OffsetTimeTableNormal.push_back(w);
    m_OffsetTimeTableSlider.push_back(w);
  }
  if (!bad) throw std::invalid_argument("judgement table has no BAD row");
  // Ascending widths let the lookup stop at the first window that is wide enough, which is then
  // the tightest one.
  std::stable_sort(m_OffsetTimeTableNormal.begin(), m_OffsetTimeTableNormal.end(),
                   [](const Window& a, const Window& b) { return a.offsetTimeSec < b.offsetTimeSec; });
  // Sorted on its own because slider widths may rank the rows differently.
  std::stable_sort(m_OffsetTimeTableSlider.begin(), m_OffsetTimeTableSlider.end(),
                   [](const Window& a, const Window& b) { return a.offsetTimeSecSlider < b.offsetTimeSecSlider; });
  m_MissOffsetTimeNormal = bad->offsetTimeSec;
  m_MissOffsetTimeSlider = bad->offsetTimeSecSlider;

  Identity(m_LiveRuleResultTable);
  Identity(m_SkillResultTable);
  m_IsSkillResultUp = false;
  // Rules only write MISS and never restore an entry, so with several rules a result must pass
  // each of them.
  for (const Rule& r : rules) {
    if (r.type != 1) continue;
    // Results not listed become MISS: values {1, 2} keep PERFECT and GREAT. An empty list turns
    // the whole table to MISS.
    if (r.compareType == 1) {
      for (int i = 0; i < kCount; ++i)
        if (std::find(r.values.begin(), r.values.end(), i) == r.values.end())
          m_LiveRuleResultTable[static_cast<std::size_t>(i)] = INPUT_RESULT_TYPE::MISS;
    } else if (r.compareType == 2) {
      // Results above c become MISS: c = 2 changes entries 3 to 5. The 64-bit type keeps c + 1
      // from overflowing at the largest 32-bit value.
      const std::int64_t c = r.values.empty() ? 0 : r.values.front();
      for (std::int64_t i = std::max<std::int64_t>(c + 1, 0); i < kCount; ++i)
        m_LiveRuleResultTable[static_cast<std::size_t>(i)] = INPUT_RESULT_TYPE::MISS;
    }
  }
}

void LiveInputResultControl::Init(const std::vector<const Tarsk::LiveInputResultMst*>& rows,
                                  const std::vector<const Tarsk::LiveRuleMst*>& rules, bool starAssist) {
  std::vector<Window> windows;
  for (const auto* r : rows)
    if (r) windows.push_back({r->Type(), r->OffsetTimeSec(), r->OffsetTimeSecSlider()});
  std::vector<Rule> plain;
  for (const auto* r : rules) {
    if (!r) continue;
    Rule p{static_cast<std::int32_t>(r->Type()), {}, static_cast<std::int32_t>(r->CompareType())};
    // Clamped so that a huge unsigned value stays large; 0xFFFFFFFF cast directly would become -1
    // and turn a lenient limit into one that misses everything.
    for (std::uint32_t v : r->Values()) p.values.push_back(static_cast<std::int32_t>(std::min<std::uint32_t>(v, 0x7FFFFFFF)));
    plain.push_back(std::move(p));
  }
  Init(windows, plain, starAssist);
}

// A straight hold's head and a slider long marker record under their child's id, so both ends of
// the hold share one entry.
std::int32_t LiveInputResultControl::RecordKey(const MarkerData& m) {
  if ((m.IsRootLongMarker() && !m.IsSliderMarker()) || m.IsSliderLongMarker()) return m.ChildUniqueId;
  return m.UniqueId;
}

void LiveInputResultControl::SetupMarkerData(const std::vector<MarkerData*>& markers) {
  m_ResultCountTable = {};
  m_TimingCountTable = {};
  for (const MarkerData* m : markers) {
    if (!m || (m->IsRootLongMarker() && !m->IsSliderMarker())) continue;
    m_ResultCountTable[m->UniqueId] = INPUT_RESULT_TYPE::NONE;
    m_TimingCountTable[m->UniqueId] = 0;
  }
}

void LiveInputResultControl::SetLaneTapOffset(int lane, float seconds) {
  if (lane < 0 || lane >= LiveConst::LaneCount) throw std::out_of_range("lane out of range");
  // NaN or infinity would spoil the time comparisons, so it counts as no offset.
  m_LaneTapOffset[static_cast<std::size_t>(lane)] = std::isfinite(seconds) ? seconds : 0.0f;
}

std::pair<INPUT_RESULT_TYPE, bool> LiveInputResultControl::GetInputResultType(const MarkerData& marker,
                                                                               float elapsedTime) const {
  const float t = LaneTouchTime(marker.LaneNumber, elapsedTime);
  const float d = t - marker.BaseTime;
  const bool isFast = d < 0.0f;
  // Must precede the miss checks, since auto play may judge a marker well after its base time.
  if (AutoConditionChecker && AutoConditionChecker.Invoke()) return {INPUT_RESULT_TYPE::PERFECT, isFast};
  const bool slider = marker.IsSliderMarker();
  const float ad = std::fabs(d);
  // MissTime is an absolute time and the cutoff a distance; exceeding either one is a miss.
  if (t > marker.MissTime || ad > (slider ? m_MissOffsetTimeSlider : m_MissOffsetTimeNormal))
    return {INPUT_RESULT_TYPE::MISS, isFast};
  INPUT_RESULT_TYPE raw = INPUT_RESULT_TYPE::MISS;
  for (const Window& w : slider ? m_OffsetTimeTableSlider : m_OffsetTimeTableNormal) {
    // Edges are inclusive. A distance of 0.1 with widths 0.04, 0.08 and 0.12 passes over the first
    // two and takes the third.
    if ((slider ? w.offsetTimeSecSlider : w.offsetTimeSec) >= ad) {
      raw = w.type;
      break;
    }
  }
  // An active skill table replaces the rule table instead of stacking on it, so rule misses do not
  // apply meanwhile.
  const auto& table = m_IsSkillResultUp ? m_SkillResultTable : m_LiveRuleResultTable;
  INPUT_RESULT_TYPE result = table[static_cast<std::size_t>(Index(raw))];
  // Runs after the remap so that a MISS set by a rule survives star assist.
  if (useStarAssist && result != INPUT_RESULT_TYPE::MISS) result = INPUT_RESULT_TYPE::PERFECT;
  return {result, isFast};
}

void LiveInputResultControl::CheckInputResult(MarkerData& marker, float elapsedTime) {
  auto [result, isFast] = GetInputResultType(marker, elapsedTime);
  InputResult(marker, result, isFast);
}

void LiveInputResultControl::InputResult(MarkerData& marker, INPUT_RESULT_TYPE result, bool isFast) {
  const std::int32_t key = RecordKey(marker);
  // A PERFECT writes no mark but also leaves an earlier one standing, so a fast head followed by a
  // perfect tail still counts as fast.
  if (result != INPUT_RESULT_TYPE::PERFECT) m_TimingCountTable[key] = isFast ? 1 : 2;
  // Larger enum values are worse, so max keeps the worst result. Unregistered keys are not added
  // here.
  if (auto it = m_ResultCountTable.find(key); it != m_ResultCountTable.end())
    it->second = std::max(it->second, result);
  m_LastIsFast = isFast;
  // Called last, so a listener that records further results does so after this one is stored. It
  // receives this call's result, not the merged one.
  NotifyInputResult.Call(&marker, result);
}

void LiveInputResultControl::SetSkillResultUp(const std::vector<INPUT_RESULT_TYPE>& list) {
  m_IsSkillResultUp = false;
  for (int i = 0; i < kCount; ++i) {
    auto& entry = m_SkillResultTable[static_cast<std::size_t>(i)];
    entry = static_cast<INPUT_RESULT_TYPE>(i);
    // Out-of-range entries stay at identity, and only a real change turns the remap on.
    if (static_cast<std::size_t>(i) < list.size() && Index(list[static_cast<std::size_t>(i)]) != i &&
        ValidIndex(list[static_cast<std::size_t>(i)])) {
      entry = list[static_cast<std::size_t>(i)];
      m_IsSkillResultUp = true;
    }
  }
}

int LiveInputResultControl::GetInputResultCount(INPUT_RESULT_TYPE result) const {
  int n = 0;
  for (const auto& [key, r] : m_ResultCountTable)
    if (r == result) ++n;
  return n;
}

int LiveInputResultControl::GetFastSlowCount(bool isFast) const {
  const std::int32_t want = isFast ? 1 : 2;
  int n = 0;
  for (const auto& [key, mark] : m_TimingCountTable)
    if (mark == want) ++n;
  return n;
}

}  // namespace Lumeva::Scenes::Live::MarkerSystem

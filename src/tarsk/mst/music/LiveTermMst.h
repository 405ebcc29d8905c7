#pragma once
// The columns shared by the rows of live conditions and live rules (the extra terms of a
// live), for LUMEVA_MST_ROW; `KindType` is the enumeration of the row's kind:
//   LUMEVA_MST_ROW(LiveRuleMst, "Tarsk.LiveRuleMst", TARSK_LIVE_TERM_MST_MEMBERS(LIVE_RULE_TYPE));

#include <cstdint>
#include <string>
#include <vector>

#define TARSK_LIVE_TERM_MST_MEMBERS(KindType)                                                              \
  (std::uint32_t, MasterLiveId, _masterLiveId), (std::uint32_t, Number, _number),                          \
      (std::string, Detail, _detail), (KindType, Type, _type), (std::vector<std::uint32_t>, Values, _values), \
      (std::int32_t, Amount, _amount), (std::uint32_t, CompareType, _compareType),                         \
      (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId)

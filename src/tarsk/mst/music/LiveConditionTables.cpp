/*
 * Defines the live condition and live rule tables and builds the generated description of their
 * rows. A condition's type picks a text template, which is filled with the names of its values,
 * its amount and a word for the comparison. Names of characters, groups, cards, titles and items
 * come from static sources that other code sets and the static reset clears, while card types and
 * judgements are named through their enums. A type without a template gives an empty string.
 */
#include "tarsk/mst/music/LiveConditionMstTable.h"

#include <string_view>

#include "system/Statics.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/Constants.h"
#include "tarsk/enums/INPUT_RESULT_TYPE.h"
#include "tarsk/masterdata/enumtexts/EnumNames.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveConditionNames.h"
#include "tarsk/mst/music/LiveRuleMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveConditionMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveRuleMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveConditionMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveRuleMst);

namespace Tarsk {

// The sources start out empty, and while they are, descriptions are still built, just without
// names.
LiveConditionNames::NameOf LiveConditionNames::CharacterName;
LiveConditionNames::NameOf LiveConditionNames::GroupName;
LiveConditionNames::NameOf LiveConditionNames::CardName;
LiveConditionNames::NameOf LiveConditionNames::TitleName;
LiveConditionNames::NameOf LiveConditionNames::ItemName;

namespace {

// Without this, sources set before a static reset would go on answering after it.
System::StaticReset s_liveConditionTablesReset([] {
  LiveConditionNames::CharacterName = nullptr;
  LiveConditionNames::GroupName = nullptr;
  LiveConditionNames::CardName = nullptr;
  LiveConditionNames::TitleName = nullptr;
  LiveConditionNames::ItemName = nullptr;
});

// An unknown comparison gives an empty word, not an error, so the sentence is still built: type
// code 7 in a card type condition ends as "4 " with nothing after the space.
std::string CompareWord(std::uint32_t compareType) {
  switch (static_cast<std::int32_t>(compareType)) {
    case COMPARE_TYPE::EQ: return TextMstTable::GetText(TextId::LiveCondition_CompareType_EQ);
    case COMPARE_TYPE::GE: return TextMstTable::GetText(TextId::LiveCondition_CompareType_GE);
    case COMPARE_TYPE::LE: return TextMstTable::GetText(TextId::LiveCondition_CompareType_LE);
    default: return {};
  }
}

// The names of `ids` that have one (`nameOf` gives nullopt for the others), in order, joined
// with the UI comma.
template <class NameOf>
std::string JoinNames(const std::vector<std::uint32_t>& ids, const NameOf& nameOf) {
  const std::string separator = TextMstTable::GetText(TextId::Common_Comma);
  std::string joined;
  // A flag is needed because `joined` can still be empty after a name was added: an empty first
  // name followed by "Heart" must give the separator and then "Heart".
  bool first = true;
  for (std::uint32_t id : ids) {
    std::optional<std::string> name = nameOf(id);
    // An unknown id leaves no separator behind: with 99 unknown, ids 1, 99, 2 give two names and
    // one comma.
    if (!name) continue;
    if (!first) joined += separator;
    joined += *name;
    first = false;
  }
  return joined;
}

// Being no template, this overload wins for a name source; the lambda it passes on matches the
// template better, so the call does not come back here.
std::string JoinNames(const std::vector<std::uint32_t>& ids, const LiveConditionNames::NameOf& nameOf) {
  return JoinNames(ids, [&nameOf](std::uint32_t id) { return nameOf.Call(id); });
}

// The card types' names; a value that is no card type keeps its place with an empty name.
std::string CardTypeNames(const std::vector<std::uint32_t>& values) {
  // The name is always wrapped in a filled optional, so no value is skipped: 1, 9, 3 gives
  // "Heart", an empty name and "Spade", with two commas in a row.
  return JoinNames(values, [](std::uint32_t value) {
    return std::optional<std::string>(CardTypeExtensions::GetName(static_cast<CARD_TYPE>(static_cast<std::int32_t>(value))));
  });
}

std::uint32_t FirstOrZero(const std::vector<std::uint32_t>& values) { return values.empty() ? 0u : values.front(); }

// Titles and items need a single name, so an unknown id becomes empty text inside the sentence and
// does not drop the sentence.
std::string NameOrEmpty(const LiveConditionNames::NameOf& nameOf, std::uint32_t id) {
  return nameOf.Call(id).value_or(std::string());
}

}  // namespace

std::string LiveConditionMst::CreateDetailText() const {
  const std::string compare = CompareWord(_compareType);
  switch (_type) {
    case LIVE_CONDITION_TYPE::CHARACTER:
      return TextMstTable::GetText(TextId::LiveCondition_Detail_Character,
                                   JoinNames(_values, LiveConditionNames::CharacterName), _amount, compare);
    case LIVE_CONDITION_TYPE::GROUP:
      return TextMstTable::GetText(TextId::LiveCondition_Detail_Group,
                                   JoinNames(_values, LiveConditionNames::GroupName), _amount, compare);
    case LIVE_CONDITION_TYPE::CARD_TYPE:
      return TextMstTable::GetText(TextId::LiveCondition_Detail_CardType, CardTypeNames(_values), _amount, compare);
    case LIVE_CONDITION_TYPE::CARD:
      // The card template takes no amount, so the comparison is its second argument, not its
      // third.
      return TextMstTable::GetText(TextId::LiveCondition_Detail_Card, JoinNames(_values, LiveConditionNames::CardName),
                                   compare);
    case LIVE_CONDITION_TYPE::USER_RANK:
      return TextMstTable::GetText(TextId::LiveCondition_Detail_UserRank, _amount, compare);
    case LIVE_CONDITION_TYPE::TITLE:
      // Only the first value is named and later ones are ignored. An empty list looks up id 0.
      return TextMstTable::GetText(TextId::LiveCondition_Detail_Title,
                                   NameOrEmpty(LiveConditionNames::TitleName, FirstOrZero(_values)));
    case LIVE_CONDITION_TYPE::ITEM:
      return TextMstTable::GetText(TextId::LiveCondition_Detail_Item,
                                   NameOrEmpty(LiveConditionNames::ItemName, FirstOrZero(_values)));
    default: return {};
  }
}

// Only judgement rules compared by EQ or GE have a text; LE, which conditions do support, gives an
// empty string here.
std::string LiveRuleMst::CreateDetailText() const {
  if (_type != LIVE_RULE_TYPE::NOTES_JUDGEMENT) return {};
  std::string_view textId;
  switch (static_cast<std::int32_t>(_compareType)) {
    case COMPARE_TYPE::EQ: textId = TextId::LiveRule_Notes_Judgement_EQ; break;
    case COMPARE_TYPE::GE: textId = TextId::LiveRule_Notes_Judgement_GE; break;
    default: return {};
  }
  // An empty list counts as judgement 0, whose name is NONE.
  const std::int32_t value = static_cast<std::int32_t>(FirstOrZero(_values));
  const std::string_view name = Fenlow::EnumTraits<INPUT_RESULT_TYPE>::Name(static_cast<INPUT_RESULT_TYPE>(value));
  // A number that is no judgement is shown as digits, so 9 gives "9 or better" with the English
  // test text.
  return TextMstTable::GetText(textId, name.empty() ? std::to_string(value) : std::string(name));
}

}  // namespace Tarsk

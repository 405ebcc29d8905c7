/*
 * Sorts the commands of a script into lists of the names and ids it uses, in one pass made by the
 * constructor. AddOnce keeps the lists free of repeats and in order of first use. CopyForLog works
 * apart from this and strips the continuation markers from a copy of a log entry.
 */
#include "lumeva/adventure/AdvData.h"

#include <algorithm>

#include "lumeva/adventure/CommandArgs.h"

namespace Tarsk::Scenes::Adventure {

namespace {

using AdventureDefine::RESET;
using AdventureDefine::SCREEN_FILTER_TYPE;

void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

AdvData::AdvData(const CommandList& list) {
  bool hasFilter = false;
  for (const auto& c : list) {
    const NormalCommandData& d = *c;
    const std::string* first = d.GetStrParam(0);
    // False for a missing first column and for RESET; the cases that test it then add no name.
    const bool named = d.GetParam(0) != nullptr && !d.IsParam(0, RESET);
    auto name = [&] { return first != nullptr ? *first : std::string(); };
    switch (d.CommandType()) {
      case CommandType::ShowBackground:
        if (named) AddOnce(BGIdList, name());
        break;
      case CommandType::ShowStill:
        if (named) AddOnce(StillIdList, name());
        break;
      case CommandType::PlayTelop:
        if (named) AddOnce(TelopNameList, name());
        break;
      case CommandType::PlayFlash:
        if (named) AddOnce(FlashNameList, name());
        break;
      case CommandType::PlayBgm:
        // The slot counts as open while it is 0, so a first column that gives no number leaves it
        // to the next PlayBgm.
        if (named && FirstBgmId == 0) FirstBgmId = d.GetUintParam(0).value_or(0);
        break;
      case CommandType::ShowCharacter: {
        const ShowCharacterArgs args = ShowCharacterArgs::Read(d);
        if (args.CharaId == 0) break;
        auto it = std::find_if(CharaImageIdList.begin(), CharaImageIdList.end(),
                               [&](const auto& entry) { return entry.first == args.CharaId; });
        if (it == CharaImageIdList.end()) it = CharaImageIdList.insert(CharaImageIdList.end(), {args.CharaId, {}});
        AddOnce(it->second, args.ImageName);
        break;
      }
      case CommandType::ShowFilter:
        if (!hasFilter) {
          hasFilter = true;
          // Indexing creates the three keys with empty lists, even when this command is a RESET; a
          // script without filter commands leaves the map empty.
          for (auto type : {SCREEN_FILTER_TYPE::ALL, SCREEN_FILTER_TYPE::FRONT, SCREEN_FILTER_TYPE::BACK}) ScreenFilterList[type];
        }
        if (named && !name().empty()) {
          const auto type = d.GetEnumParam(1, SCREEN_FILTER_TYPE::NONE);
          auto it = ScreenFilterList.find(type);
          if (type != SCREEN_FILTER_TYPE::NONE && it != ScreenFilterList.end()) AddOnce(it->second, name());
        }
        break;
      default:
        break;
    }
  }
}

AdventureLogData AdventureLogData::CopyForLog(const AdventureLogData& other) {
  AdventureLogData copy = other;
  const std::string_view mark = AdventureDefine::CONTINUE_MARK;
  // The search resumes at the erased spot, so adjacent markers go too: in "(+)(+)Hi" both are
  // found at 0 and "Hi" remains.
  for (std::size_t at = copy.Text.find(mark); at != std::string::npos; at = copy.Text.find(mark, at))
    copy.Text.erase(at, mark.size());
  return copy;
}

}  // namespace Tarsk::Scenes::Adventure

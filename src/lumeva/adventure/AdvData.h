#pragma once
// What a whole script will show, gathered before it plays so that everything is loaded at
// once: background, still, telop and flash names, the first BGM, each character's costumes
// and each filter layer's filters. Also the record of one entry of the adventure log.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lumeva/adventure/CommandData.h"

namespace Tarsk::Scenes::Adventure {

class AdvData {
 public:
  explicit AdvData(const CommandList& list);
  void Dispose() {}

  std::vector<std::string> StillIdList;
  std::vector<std::string> BGIdList;
  std::vector<std::string> TelopNameList;
  std::vector<std::string> FlashNameList;
  std::uint32_t FirstBgmId = 0;
  // In order of the characters' first appearance.
  std::vector<std::pair<std::uint32_t, std::vector<std::string>>> CharaImageIdList;
  std::map<AdventureDefine::SCREEN_FILTER_TYPE, std::vector<std::string>> ScreenFilterList;
};

struct AdventureLogData {
  std::uint32_t CharacterId = 0;
  std::string Speaker;
  std::uint32_t VoiceId = 0;
  std::string Text;
  AdventureDefine::TALK_VOLUME TalkVolume = AdventureDefine::TALK_VOLUME::NORMAL;

  AdventureLogData() = default;
  // The entry as the log keeps it: the continuation markers taken out of the text.
  static AdventureLogData CopyForLog(const AdventureLogData& other);
  void Clear() { *this = AdventureLogData(); }
};

}  // namespace Tarsk::Scenes::Adventure

#pragma once
// Small shared pieces of the character chat: the line breaking of talk texts, the group tab a
// band category belongs to, the talk speeds and the names of the header and collection tabs.

#include <cstdint>
#include <string>
#include <vector>

#include "lumeva/chat/data/ChatDefine.h"
#include "tarsk/enums/BAND_CATEGORY.h"

namespace Lumeva::Scripts::Chat {

class ChatUtil {
 public:
  static constexpr int AUTO_NEWLINE_SIZE = 24;
  // A text of at most 24 UTF-16 units unchanged; a longer one cut at every line feed and then
  // into pieces of 24 units, the pieces joined with line feeds (empty pieces drop out).
  static std::string CreateMessage(const std::string& message);
  // Consecutive pieces of `count` UTF-16 units (the last shorter); none for an empty text. A
  // surrogate pair is never split: a piece that would end inside one takes the pair whole.
  static std::vector<std::string> SubstringAtCount(const std::string& message, int count);
  // A main group stays itself; every other value shares the OTHER tab.
  static Tarsk::BAND_CATEGORY GetMatchingGroup(Tarsk::BAND_CATEGORY group);
  static Tarsk::BAND_CATEGORY GetMatchingGroup(std::int32_t group) { return GetMatchingGroup(static_cast<Tarsk::BAND_CATEGORY>(group)); }
};

// The divisors of every talk wait, without and with the speed-up.
class ChatConfig {
 public:
  struct TalkSpeed {
    std::uint32_t Normal = 1;
    std::uint32_t HighSpeed = 5;
  };
  TalkSpeed m_Speed;
  std::uint32_t GetTalkSpeed(bool isHighSpeed) const { return isHighSpeed ? m_Speed.HighSpeed : m_Speed.Normal; }
};

}  // namespace Lumeva::Scripts::Chat

namespace Lumeva::Chat {

struct HeaderExt {
  static std::string GetName(HEADER header);
};
struct CollectionExt {
  static std::string GetName(COLLECTION collection);
};

}  // namespace Lumeva::Chat

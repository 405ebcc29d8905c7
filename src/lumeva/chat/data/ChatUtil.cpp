/*
 * Measures chat texts in UTF-16 units while walking their UTF-8 bytes, so the line width does not
 * depend on how many bytes a character takes. CreateMessage breaks a long text line by line
 * through SubstringAtCount, and both step by the same sequence lengths. The tab helpers turn enum
 * values into texts from the text table, with an empty string for a value that has no tab.
 */
#include "lumeva/chat/data/ChatUtil.h"

#include "tarsk/enums/BandCategoryExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scripts::Chat {

namespace {

// The length in bytes of the UTF-8 sequence starting with `lead` (1 for a stray byte).
std::size_t ChatUtilSequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  // Leads from 0xF5 up end here as one stray byte, since the line above has already taken 0xF0 to
  // 0xF4.
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// UTF-16 units of the text: two for a four-byte sequence, one for every other.
std::size_t ChatUtilUnits(const std::string& text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    // The cap at the bytes left keeps a sequence cut off at the end from running past the text;
    // such a remainder counts as one unit.
    const std::size_t n = std::min(ChatUtilSequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    units += n == 4 ? 2 : 1;
    i += n;
  }
  return units;
}

}  // namespace

std::vector<std::string> ChatUtil::SubstringAtCount(const std::string& message, int count) {
  std::vector<std::string> pieces;
  if (message.empty() || count <= 0) return pieces;
  std::string piece;
  std::size_t units = 0;
  for (std::size_t i = 0; i < message.size();) {
    const std::size_t n = std::min(ChatUtilSequenceLength(static_cast<unsigned char>(message[i])), message.size() - i);
    piece.append(message, i, n);
    units += n == 4 ? 2 : 1;
    i += n;
    // At least, not equal: a pair can carry the count from 23 to 25, and an equality test would
    // miss the limit.
    if (units >= static_cast<std::size_t>(count)) {
      pieces.push_back(std::move(piece));
      piece.clear();
      units = 0;
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

std::string ChatUtil::CreateMessage(const std::string& message) {
  if (ChatUtilUnits(message) <= static_cast<std::size_t>(AUTO_NEWLINE_SIZE)) return message;
  std::string result;
  bool first = true;
  std::size_t start = 0;
  // A 30-unit line followed by a 10-unit line gives pieces of 24, 6 and 10 units, because the
  // count starts anew after a line feed.
  while (true) {
    const std::size_t end = message.find('\n', start);
    const std::string line = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (auto& piece : SubstringAtCount(line, AUTO_NEWLINE_SIZE)) {
      if (!first) result += '\n';
      result += piece;
      first = false;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return result;
}

Tarsk::BAND_CATEGORY ChatUtil::GetMatchingGroup(Tarsk::BAND_CATEGORY group) {
  return Tarsk::BandCategoryExtensions::IsMainGroup(group) ? group : Tarsk::BAND_CATEGORY::OTHER;
}

}  // namespace Lumeva::Scripts::Chat

namespace Lumeva::Chat {

std::string HeaderExt::GetName(HEADER header) {
  switch (header) {
    case HEADER::CHARACTER: return Tarsk::TextMstTable::GetText("Chat_TabChatSolo");
    case HEADER::TEAM: return Tarsk::TextMstTable::GetText("Chat_TabChatGroup");
    default: return {};
  }
}

std::string CollectionExt::GetName(COLLECTION collection) {
  switch (collection) {
    case COLLECTION::STAMP: return Tarsk::TextMstTable::GetText("Chat_TabCollectionStamp");
    case COLLECTION::ATTACHMENT: return Tarsk::TextMstTable::GetText("Chat_TabCollectionAttachment");
    default: return {};
  }
}

}  // namespace Lumeva::Chat

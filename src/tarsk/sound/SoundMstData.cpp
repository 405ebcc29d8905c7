/*
 * Keeps sound records in a table keyed by sound id and builds voice records from key tables or
 * comma-separated text. The table pairs a map for lookup with a separate order list, so listing
 * follows first insertion; adding and clearing must keep the two in step. The builders only return
 * lists, and storing a record takes a separate Add.
 */
#include "tarsk/sound/SoundMstData.h"

#include <algorithm>
#include <charconv>

#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/VoiceKeys.h"

namespace Tarsk::Sound {
namespace {

// The whole string must be a decimal number that fits 32 bits. Empty text, "12a" or an overflow
// gives 0, which callers can't tell from a real "0".
std::uint32_t ParseU32(const std::string& s) {
  std::uint32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}

// An unknown character yields an empty list; otherwise there is one record per table row, in table
// order.
template <class Table, class Key>
std::vector<SoundMstData> KeyList(std::uint32_t charaId) {
  std::vector<SoundMstData> list;
  if (!CharacterMstTable::Get(charaId)) return list;
  for (const auto& row : Table::Items()) {
    const auto id = Key::ToVoiceId(charaId, row->Num());
    list.push_back(VoiceMstData::Create(id, Key::ToCueSheetName(charaId, row->Group()), Key::ToCueName(id), false));
  }
  return list;
}

}  // namespace

// A repeated id replaces the record but keeps its place: adding 5, 7, 5 lists 5, 7. Pointers
// handed out earlier still hold the old record.
void SoundMstDataTable::Add(const ISoundMst& mst) {
  const auto id = mst.SoundId();
  if (!m_DataTable.count(id)) m_Order.push_back(id);
  m_DataTable[id] = std::make_shared<SoundMstData>(mst);
}

SoundMstPtr SoundMstDataTable::Get(SoundId id) const {
  auto it = m_DataTable.find(id);
  return it == m_DataTable.end() ? nullptr : it->second;
}

std::vector<SoundMstPtr> SoundMstDataTable::GetDataList() const {
  std::vector<SoundMstPtr> list;
  list.reserve(m_DataTable.size());
  for (const auto& id : m_Order)
    if (auto it = m_DataTable.find(id); it != m_DataTable.end()) list.push_back(it->second);
  return list;
}

void SoundMstDataTable::Clear(bool isAppendOnly) {
  if (!isAppendOnly) {
    m_DataTable.clear();
    m_Order.clear();
    return;
  }
  std::erase_if(m_DataTable, [](const auto& e) { return e.second->IsAppend(); });
  // Must run after the map is pruned, since it drops the ids no longer found there.
  std::erase_if(m_Order, [this](const SoundId& id) { return !m_DataTable.count(id); });
}

SoundMstData VoiceMstData::Create(const std::string& baseId, const std::string& num, const std::string& cueSheet,
                                  const std::string& cueName) {
  return Create(SoundId{ParseU32(baseId), ParseU32(num)}, cueSheet, cueName, true);
}

SoundMstData VoiceMstData::Create(const std::vector<std::string>& columns) {
  // Short rows are padded with empty strings, so a missing id column parses as 0.
  auto at = [&](std::size_t i) { return i < columns.size() ? columns[i] : std::string(); };
  return Create(at(0), at(1), at(2), at(3));
}

std::vector<SoundMstData> VoiceMstData::CreateSysVoiceList(std::uint32_t charaId) {
  return KeyList<SysVoiceKeyMstTable, SysVoiceKey>(charaId);
}

std::vector<SoundMstData> VoiceMstData::CreatePartVoiceList(std::uint32_t charaId) {
  return KeyList<PartVoiceKeyMstTable, PartVoiceKey>(charaId);
}

std::vector<SoundMstData> VoiceMstData::CreateScenarioVoiceList(const std::string* text) {
  std::vector<SoundMstData> list;
  if (!text) return list;
  std::size_t start = 0;
  while (start <= text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) {
      std::vector<std::string> cols;
      std::size_t p = 0;
      // Empty fields are kept, so "1,,x" gives three columns. Quotes have no special meaning.
      for (;;) {
        std::size_t c = line.find(',', p);
        cols.push_back(line.substr(p, c == std::string::npos ? std::string::npos : c - p));
        if (c == std::string::npos) break;
        p = c + 1;
      }
      list.push_back(Create(cols));
    }
    // Without a final newline, this moves start past size and ends the loop.
    start = end + 1;
  }
  return list;
}

}  // namespace Tarsk::Sound

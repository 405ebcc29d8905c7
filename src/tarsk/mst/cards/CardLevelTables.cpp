#include <unordered_map>

#include "system/Statics.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/CardLevelMstTable.h"
#include "tarsk/mst/cards/CardSkillLevelMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::CardLevelMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::CardSkillLevelMstTable);

namespace Tarsk {
namespace {

template <class Row>
using CurveMap = std::unordered_map<std::uint32_t, std::vector<MstPtr<Row>>>;

// The rows of each curve of the last load.
CurveMap<CardLevelMst> m_CardLevelTable;
CurveMap<CardSkillLevelMst> m_CardSkillLevelTable;
System::StaticReset s_reset([] {
  m_CardLevelTable.clear();
  m_CardSkillLevelTable.clear();
});

// The indexed rows (first row of each key) grouped by curve id, each curve in file order.
template <class Row, class Rows>
void Group(CurveMap<Row>& map, const Rows& items) {
  map.clear();
  for (const MstPtr<Row>& row : items) map[row->Id()].push_back(row);
  for (auto& entry : map) entry.second.shrink_to_fit();
}

template <class Row>
std::vector<MstPtr<Row>> Curve(const CurveMap<Row>& map, std::uint32_t id) {
  auto found = map.find(id);
  return found != map.end() ? found->second : std::vector<MstPtr<Row>>();
}

}  // namespace

void CardLevelMstTable::LoadPostProcess() { Group(m_CardLevelTable, Items()); }

void CardLevelMstTable::ClearHashTable() {
  GameMstTableBase::ClearHashTable();
  m_CardLevelTable.clear();
}

std::vector<CardLevelMstTable::RowPtr> CardLevelMstTable::GetCardLevelList(std::uint32_t cardLevelId) {
  return Curve(m_CardLevelTable, cardLevelId);
}

void CardSkillLevelMstTable::LoadPostProcess() { Group(m_CardSkillLevelTable, Items()); }

void CardSkillLevelMstTable::ClearHashTable() {
  GameMstTableBase::ClearHashTable();
  m_CardSkillLevelTable.clear();
}

std::vector<CardSkillLevelMstTable::RowPtr> CardSkillLevelMstTable::GetCardSkillLevelList(std::uint32_t cardSkillLevelId) {
  return Curve(m_CardSkillLevelTable, cardSkillLevelId);
}

}  // namespace Tarsk

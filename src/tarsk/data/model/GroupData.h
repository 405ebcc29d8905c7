#pragma once
// The player's idol groups with their group exp, gem and point balances, and group lookups
// by band category.

#include <cstdint>
#include <string>

#include "tarsk/data/model/UnionValue.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Tarsk {

class GroupData {
 public:
  explicit GroupData(const ProtocolData::Group& group)
      : m_GroupMst(GroupMstTable::Get(group.master_group_id)), m_Group(group) {}

  // Keeps the row found at construction.
  void SetGroupProtocolData(const ProtocolData::Group& group) { m_Group = group; }

  // None when the group id has no row.
  const MstPtr<Tarsk::GroupMst>& GroupMst() const { return m_GroupMst; }
  std::uint32_t GroupId() const { return m_GroupMst ? m_GroupMst->Id() : 0; }
  std::string GroupName() const { return m_GroupMst ? m_GroupMst->Name() : std::string(); }
  std::int32_t TotalExp() const { return m_Group.exp; }
  const ProtocolData::Group& Group() const { return m_Group; }

  // Progress values set by their owner.
  bool IsMaxLevel = false;
  std::int32_t LocalExp = 0;
  std::int32_t MaxLocalExp = 0;
  float LocalExpRate = 0.0f;
  UnionValue LevelRate = UnionValue::Zero();
  std::int32_t ExpToNextLevel = 0;

 private:
  MstPtr<Tarsk::GroupMst> m_GroupMst;
  ProtocolData::Group m_Group;
};

class GemData {
 public:
  // Starts from an empty record (all 0).
  GemData() : m_data{0, 0, 0} {}
  void SetData(const ProtocolData::Gem& gem) { m_data = gem; }
  std::int64_t Amount() const { return m_data.total; }
  std::int64_t FreeAmount() const { return m_data.free; }
  std::int64_t ChargeAmount() const { return m_data.charge; }

 private:
  ProtocolData::Gem m_data;
};

class PointData {
 public:
  explicit PointData(const ProtocolData::Point& point) : m_data(point) {}
  void SetData(const ProtocolData::Point& point) { m_data = point; }
  std::int32_t Amount() const { return m_data.amount; }
  POINT_TYPE PointType() const { return m_data.Type(); }

 private:
  ProtocolData::Point m_data;
};

namespace GroupUtils {

constexpr std::uint32_t OtherGroupId = 9999;

// Among the available group rows of the category: for OTHER the row OtherGroupId, for any
// other category the smallest id; none when there is no such row.
MstPtr<GroupMst> GetGroupMst(BAND_CATEGORY category);
std::uint32_t GetGroupId(BAND_CATEGORY category);
// The category of the first row (available or not) with that id; NONE without one.
BAND_CATEGORY GetBandCategory(std::uint32_t groupId);
// The UI text "Common_SeriesName_{category number}".
std::string GetSeriesName(BAND_CATEGORY category);

}  // namespace GroupUtils
}  // namespace Tarsk

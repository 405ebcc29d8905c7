#pragma once
// One point balance (coins, seals, live stamps): a copy of the server's point record.

#include <cstdint>

#include "tarsk/data/enums/POINT_TYPE.h"
#include "tarsk/data/records/ProtocolData.h"

namespace Tarsk {

class PointData {
 public:
  explicit PointData(const ProtocolData::Point& point) : m_Point(point) {}

  void SetData(const ProtocolData::Point& point) { m_Point = point; }

  POINT_TYPE PointType() const { return m_Point.Type(); }
  std::int32_t Amount() const { return m_Point.amount; }
  const ProtocolData::Point& Point() const { return m_Point; }

 private:
  ProtocolData::Point m_Point;
};

}  // namespace Tarsk

#pragma once
// Anything the player pays with: a shop offer, a gacha price.

#include <cstdint>
#include <string>

#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/POINT_TYPE.h"

namespace Tarsk {

class IConsumeData {
 public:
  virtual ~IConsumeData() = default;
  virtual std::string Name() const = 0;
  virtual std::int64_t Price() const = 0;
  virtual CONSUME_TYPE ConsumeType() const = 0;
  virtual POINT_TYPE PointType() const = 0;
  virtual std::uint32_t DetailId() const = 0;
  virtual std::int32_t Value() const = 0;
};

}  // namespace Tarsk

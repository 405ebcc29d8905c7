#pragma once
// The player's gem balance: a copy of the server's gem record (total, paid and free parts as
// the server sends them; -1 each until a record arrives).

#include <cstdint>

#include "tarsk/data/records/ProtocolData.h"

namespace Tarsk {

class GemData {
 public:
  GemData() = default;
  explicit GemData(const ProtocolData::Gem& gem) : m_Gem(gem) {}

  void SetData(const ProtocolData::Gem& gem) { m_Gem = gem; }

  std::int64_t Amount() const { return m_Gem.total; }
  std::int64_t ChargeAmount() const { return m_Gem.charge; }
  std::int64_t FreeAmount() const { return m_Gem.free; }
  const ProtocolData::Gem& Gem() const { return m_Gem; }

 private:
  ProtocolData::Gem m_Gem;
};

}  // namespace Tarsk

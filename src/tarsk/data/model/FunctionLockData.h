#pragma once
// One function lock the server announced: a window in which the gacha, the shop or the
// exchange is closed. Keeps a copy of the record; its UTC dates read in the display time.

#include <cstdint>
#include <string>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/enums/FUNCTION_ID.h"
#include "tarsk/data/records/ProtocolData.h"

namespace Tarsk {

class FunctionLockData {
 public:
  explicit FunctionLockData(const ProtocolData::FunctionLock& functionLock) : m_FunctionLock(functionLock) {}

  std::uint32_t Id() const { return m_FunctionLock.id; }
  std::uint8_t Platforms() const { return m_FunctionLock.platforms; }
  FUNCTION_ID FunctionId() const { return m_FunctionLock.FunctionId(); }
  std::uint32_t Value() const { return m_FunctionLock.value; }
  // "yyyy-MM-dd HH:mm:ss" in the display time; an unreadable text reads as unix 0.
  std::string StartDate() const { return ToLocalText(m_FunctionLock.start_date); }
  std::string EndDate() const { return ToLocalText(m_FunctionLock.end_date); }
  const ProtocolData::FunctionLock& FunctionLock() const { return m_FunctionLock; }

 private:
  static std::string ToLocalText(const std::string& utcText) {
    return Fenlow::GameTime::TryParseUtcToLocal(utcText).ToString("yyyy-MM-dd HH:mm:ss");
  }

  ProtocolData::FunctionLock m_FunctionLock;
};

}  // namespace Tarsk

#pragma once
// LoadingManager: how many parts of the client currently want the loading indicator on
// screen, and separately a progress indicator. Whoever starts a wait raises a count and
// lowers it when done; a count never goes below zero, so a stray Off cannot hide a later On.
// The automatic indicator shows itself while a count is above zero. Every application reset
// clears both counts (Init). Main thread only.

#include <cstdint>

namespace Tarsk {

class LoadingManager {
 public:
  static bool IsLoadingOn() { return Instance().m_loadingCount > 0; }
  static bool IsProgressOn() { return Instance().m_progressCount > 0; }
  static void On() { Instance().Add(); }
  static void Off() { Instance().Sub(); }
  static void ProgressOn() { Instance().AddProgress(); }
  static void ProgressOff() { Instance().SubProgress(); }
  static void Init() { Instance().Clear(); }

  static LoadingManager& Instance();

  void Add() { ++m_loadingCount; }
  void Sub() {
    if (m_loadingCount > 0) --m_loadingCount;
  }
  void AddProgress() { ++m_progressCount; }
  void SubProgress() {
    if (m_progressCount > 0) --m_progressCount;
  }
  void Clear() { m_loadingCount = m_progressCount = 0; }
  std::int32_t LoadingCount() const { return m_loadingCount; }
  std::int32_t ProgressCount() const { return m_progressCount; }

 private:
  std::int32_t m_loadingCount = 0;
  std::int32_t m_progressCount = 0;
};

}  // namespace Tarsk

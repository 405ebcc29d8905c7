#pragma once
// Test support: within its scope a control pressed from the test's code is pressed without
// first asking whether a finger could press it. Only for a test that cannot yet press the
// control as a player would; `why` names what stands in the way, for whoever mends it.

#include "system/TestChecks.h"

namespace Testing {

class PressesFromCode {
 public:
  explicit PressesFromCode(const char* why) : m_Why(why), m_Before(System::TestChecks::SetReporter(nullptr)) {}
  ~PressesFromCode() { System::TestChecks::SetReporter(m_Before); }
  PressesFromCode(const PressesFromCode&) = delete;
  PressesFromCode& operator=(const PressesFromCode&) = delete;
  const char* why() const { return m_Why; }

 private:
  const char* m_Why;
  System::TestChecks::Reporter m_Before;
};

}  // namespace Testing

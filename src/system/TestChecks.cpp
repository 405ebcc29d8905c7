/*
 * Holds one shared reporter pointer, null at start; SetReporter returns the previous one so that a
 * caller can restore it.
 */
#include "system/TestChecks.h"

namespace System::TestChecks {

namespace {
Reporter s_Reporter = nullptr;
}

Reporter SetReporter(Reporter reporter) {
  const Reporter before = s_Reporter;
  s_Reporter = reporter;
  return before;
}
bool On() { return s_Reporter != nullptr; }
void Report(const std::string& message) {
  if (s_Reporter != nullptr) s_Reporter(message);
}

}  // namespace System::TestChecks

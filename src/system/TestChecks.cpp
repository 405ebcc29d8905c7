#include "system/TestChecks.h"

namespace System::TestChecks {

namespace {
Reporter s_Reporter = nullptr;
}

void SetReporter(Reporter reporter) { s_Reporter = reporter; }
bool On() { return s_Reporter != nullptr; }
void Report(const std::string& message) {
  if (s_Reporter != nullptr) s_Reporter(message);
}

}  // namespace System::TestChecks

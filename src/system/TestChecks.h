#pragma once
// Checks that only a test program turns on: its main installs a reporter, and code that a test
// drives in a way no player can (a control pressed from code) asks, through it, whether a
// player could have done the same, and reports when not. In the client nothing installs a
// reporter and every check is off.

#include <string>

namespace System::TestChecks {

using Reporter = void (*)(const std::string& message);

// Installs the reporter (null turns the checks off) and answers the one it replaces.
Reporter SetReporter(Reporter reporter);
bool On();
// Reports a failed check (nothing without a reporter).
void Report(const std::string& message);

}  // namespace System::TestChecks

#pragma once
// A test's own scratch folder under the temporary directory, named by a prefix, the process and the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace Testing {

// "<tmp>/<prefix>-<pid>-<test name>". A parameterised test's name holds a '/' ("Case/3"); as a path that
// would make a folder inside a folder, and removing the inner one leaves the outer behind, so the name is
// made flat.
inline std::filesystem::path ScratchFolder(const std::string& prefix) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace Testing

#pragma once
// A test's own scratch folder under the temporary directory, named by a prefix, the process and the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace Testing {

// "<tmp>/<prefix>-<pid>-<test name>". A parameterised test's name holds a '/' ("Case/3"); as a path that
// would make a folder inside a folder, and removing the inner one leaves the outer behind, so the name is
// made flat.
inline std::filesystem::path ScratchFolder(const std::string& prefix) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
}

// Removes every scratch folder ("lumeva-…-<pid>-…") a process left behind: one that crashed or ran past its
// limit before its test ended, or one whose last writes (a storage table saved as the program exits) came
// after its folder had gone.
inline void RemoveScratchFoldersOf(pid_t pid) {
  std::error_code ec;
  const std::string mark = "-" + std::to_string(pid) + "-";
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("lumeva-", 0) == 0 && name.find(mark) != std::string::npos) std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace Testing

#pragma once
// Test fixture for the command-line tools: a scratch folder per test and a runner of the
// built tool that captures its exit status, stdout and stderr.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchFolder.h"

namespace Testing {

struct ToolResult {
  int status = -1;
  std::string out;
  std::string err;
};

class ToolTest : public ::testing::Test {
 protected:
  // `exe` is the tool's path; `prefix` names the scratch folder.
  ToolTest(std::string exe, std::string prefix) : m_Exe(std::move(exe)), m_Prefix(std::move(prefix)) {}

  void SetUp() override {
    dir = ScratchFolder(m_Prefix);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Runs the tool with `args` (shell words) after the environment assignments `env`.
  ToolResult Run(const std::string& args, const std::string& env = "") {
    const std::filesystem::path out = dir / "stdout";
    const std::filesystem::path err = dir / "stderr";
    const std::string command = env + " " + m_Exe + " " + args + " > '" + out.string() + "' 2> '" + err.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(out), Read(err)};
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir;

 private:
  std::string m_Exe;
  std::string m_Prefix;
};

}  // namespace Testing

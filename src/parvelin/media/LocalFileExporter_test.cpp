/*
 * Exercises the exporters against real files under the fixture's root folder, with file URLs
 * standing in for the package. The fixture's Run plays the engine's part: it steps a coroutine and
 * the sequences nested in it, and lets frames pass while a request is busy. The tests cover a
 * first copy, a file already present, a missing source, refused paths and the empty exporter.
 */
#include "parvelin/media/LocalFileExporter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "EngineFixture.h"
#include "engine/net/WebRequest.h"
#include "system/Exceptions.h"

namespace {

using namespace Parvelin::Downloads;
using namespace Parvelin::Downloads::Media;
namespace fs = std::filesystem;

class ExporterTest : public ::Testing::EngineTest {
 protected:
  // Runs a step sequence with its nested sequences, one frame per yield; rethrows.
  bool Run(Engine::IEnumerator& top) {
    // The back of the stack is the sequence being stepped; a parent is not resumed until its
    // nested sequence has been popped.
    std::vector<Engine::IEnumerator*> stack{&top};
    // The limit keeps a request that never ends from hanging the test. Each MoveNext counts as one
    // step, also those that only enter or leave a nested sequence.
    for (int i = 0; i < 3000 && !stack.empty(); ++i) {
      auto* current = stack.back();
      if (!current->MoveNext()) {
        stack.pop_back();
        continue;
      }
      if (auto* nested = current->Current().AsEnumerator()) {
        stack.push_back(nested);
        continue;
      }
      // Reached for a plain yield only: the request gets real time to progress before the next
      // frame.
      Engine::WebRequest::WaitForActivity(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      Frames();
    }
    // False means the step limit ran out, which the tests assert against.
    return stack.empty();
  }
  std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ExporterTest, PackageFilesAreCopiedOnceAndMissingOnesLeaveNothing) {
  const auto source = root / "package";
  fs::create_directories(source / "sub");
  std::ofstream(source / "sub" / "a.bin") << "package bytes";
  AndroidExporter exporter(std::make_shared<FileSystemAccessPoint>((root / "export").string()),
                           std::make_shared<NetworkAccessPoint>("file://" + source.string() + "/"));
  auto copy = exporter.Run("sub/a.bin");
  ASSERT_TRUE(Run(copy));
  EXPECT_EQ(Read(root / "export" / "sub" / "a.bin"), "package bytes");
  // Present already: left as it is.
  std::ofstream(root / "export" / "sub" / "a.bin") << "local";
  auto again = exporter.Run("sub/a.bin");
  ASSERT_TRUE(Run(again));
  EXPECT_EQ(Read(root / "export" / "sub" / "a.bin"), "local");
  // A file the package lacks fails with the request's error and writes nothing.
  auto missing = exporter.Run("sub/none.bin");
  EXPECT_THROW(Run(missing), System::IOException);
  EXPECT_FALSE(fs::exists(root / "export" / "sub" / "none.bin"));
  // Paths that would leave the folders are refused.
  for (const char* bad : {"../x", "/etc/passwd", "a\\b"}) {
    auto refused = exporter.Run(bad);
    EXPECT_THROW(Run(refused), System::ArgumentException) << bad;
  }
}

TEST_F(ExporterTest, TheCreatedExporterDoesNothing) {
  auto exporter = LocalFileExporter::Create("anything");
  auto run = exporter->Run("a.bin");
  ASSERT_TRUE(Run(run));
  // An empty root shows that not even an export folder was created.
  EXPECT_TRUE(fs::is_empty(root));
}

}  // namespace

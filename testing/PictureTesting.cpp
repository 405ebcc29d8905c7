/*
 * Decides whether two pictures are alike by counting the pixels that stray past a channel limit
 * and holding that count against a share of the whole. ExpectPictureMatches loads its reference
 * from disk and sends a failed comparison through Fail, which saves the drawn picture; in update
 * mode it writes the reference and compares nothing. PicturesMatch takes both pictures from memory
 * and touches no files. Both check sizes before they call Compare, which walks the two pixel
 * arrays with one index.
 */
#include "PictureTesting.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Texture.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

bool UpdateRequested() {
  // Read on each call, so a test can switch the mode while the program runs. Only the exact value
  // 1 turns it on; 0 or an empty value leaves the comparison in force.
  const char* update = std::getenv("LUMEVA_UPDATE_PICTURES");
  return update != nullptr && std::string_view(update) == "1";
}

// Writes the picture's PNG; returns an empty string or what went wrong.
std::string WritePicture(const Engine::Texture2D& picture, const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) return "cannot create " + path.parent_path().string() + ": " + ec.message();
  const std::vector<std::uint8_t> bytes = picture.EncodeToPNG();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the check below also catches an error that shows up
  // only then, as well as a failed open or write.
  out.close();
  if (!out) return "cannot write " + path.string();
  return {};
}

// The drawn picture is kept for a person to look at; the failure says where it went.
::testing::AssertionResult Fail(const Engine::Texture2D& drawn, const fs::path& written, const std::string& why) {
  const std::string error = WritePicture(drawn, written);
  auto failure = ::testing::AssertionFailure() << why;
  if (error.empty()) return failure << "; drawn picture written to " << written.string();
  // A failed write adds its reason after the first cause and does not replace it.
  return failure << "; " << error;
}

struct Difference {
  std::size_t differing = 0;
  int largest = 0;
};

// Takes the largest channel difference of each pixel, so a pixel counts once however many channels
// are off. With a limit of 3, offsets of 3, 0, 4 and 0 give 4, one differing pixel. The loop runs
// to the size of expected, so drawn must have at least as many pixels.
Difference Compare(const Engine::Texture& drawn, const Engine::Texture& expected, int maxChannelDifference) {
  Difference result;
  const auto& a = drawn.pixels();
  const auto& e = expected.pixels();
  for (std::size_t i = 0; i < e.size(); ++i) {
    const int d = std::max({std::abs(a[i].r - e[i].r), std::abs(a[i].g - e[i].g), std::abs(a[i].b - e[i].b),
                            std::abs(a[i].a - e[i].a)});
    result.largest = std::max(result.largest, d);
    result.differing += d > maxChannelDifference ? 1 : 0;
  }
  return result;
}

}  // namespace

::testing::AssertionResult ExpectPictureMatches(const Engine::Texture2D& drawn, const PictureFolders& folders,
                                                std::string_view name, const PictureTolerance& tolerance) {
  const std::string file = std::string(name) + ".png";
  const fs::path stored = folders.stored / file;
  const fs::path written = folders.actual / file;
  if (UpdateRequested()) {
    // An update returns before the stored picture is looked for, so it can also create one that
    // does not exist yet.
    if (const std::string error = WritePicture(drawn, stored); !error.empty()) {
      return ::testing::AssertionFailure() << name << ": " << error;
    }
    return ::testing::AssertionSuccess();
  }
  if (!fs::exists(stored)) return Fail(drawn, written, "no stored picture " + stored.string());

  Engine::Texture2D* expected = nullptr;
  try {
    expected = Engine::Texture2D::Load(stored);
  } catch (const std::exception& e) {
    return Fail(drawn, written, std::string(name) + ": stored picture unreadable (" + e.what() + ")");
  }
  // Destroys the loaded texture on each return below, after the failure message has read its size.
  struct Release {
    Engine::Texture2D* texture;
    ~Release() { Engine::Object::DestroyImmediate(texture); }
  } release{expected};

  if (expected->width() != drawn.width() || expected->height() != drawn.height()) {
    return Fail(drawn, written,
                std::string(name) + ": size " + std::to_string(drawn.width()) + "x" + std::to_string(drawn.height()) +
                    ", stored " + std::to_string(expected->width()) + "x" + std::to_string(expected->height()));
  }
  const Difference diff = Compare(drawn, *expected, tolerance.maxChannelDifference);
  // Multiplying keeps the test in whole numbers. Of 1000 pixels at 1 per mille, one differing
  // pixel gives 1000 > 1000 and passes, while two give 2000 > 1000 and fail.
  if (diff.differing * 1000 > expected->pixels().size() * tolerance.differingPerMille) {
    return Fail(drawn, written,
                std::string(name) + ": " + std::to_string(diff.differing) + " of " +
                    std::to_string(expected->pixels().size()) + " pixels differ by more than " +
                    std::to_string(tolerance.maxChannelDifference) + " (largest " + std::to_string(diff.largest) +
                    "), at most " + std::to_string(tolerance.differingPerMille) + " per mille allowed");
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PicturesMatch(const Engine::Texture& drawn, const Engine::Texture& expected,
                                         const PictureTolerance& tolerance) {
  if (expected.width() != drawn.width() || expected.height() != drawn.height() || drawn.pixels().size() != expected.pixels().size())
    return ::testing::AssertionFailure() << "size " << drawn.width() << "x" << drawn.height() << ", expected " << expected.width() << "x"
                                         << expected.height();
  const Difference diff = Compare(drawn, expected, tolerance.maxChannelDifference);
  if (diff.differing * 1000 > expected.pixels().size() * tolerance.differingPerMille)
    return ::testing::AssertionFailure() << diff.differing << " of " << expected.pixels().size() << " pixels differ by more than "
                                         << tolerance.maxChannelDifference << " (largest " << diff.largest << "), at most "
                                         << tolerance.differingPerMille << " per mille allowed";
  // A pass carries its counts too, so a caller can print how close the pictures were.
  return ::testing::AssertionSuccess() << diff.differing << " pixels differ (largest " << diff.largest << ")";
}

}  // namespace Testing

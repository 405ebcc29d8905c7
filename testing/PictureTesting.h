#pragma once
// Picture comparison for tests: a drawn texture against a stored PNG, within a tolerance.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Engine {
class Texture;
class Texture2D;
}

namespace Testing {

// A pixel differs when any of its channels is off by more than `maxChannelDifference`; the
// pictures match when at most `differingPerMille` thousandths of the pixels differ.
struct PictureTolerance {
  int maxChannelDifference = 3;
  std::size_t differingPerMille = 1;
};

// Where a test's pictures live: `stored` holds the reference NAME.png files (in the source
// tree), `actual` receives the drawn picture of a failed comparison (in the build tree).
struct PictureFolders {
  std::filesystem::path stored;
  std::filesystem::path actual;
};

// Compares `drawn` with folders.stored/NAME.png. A missing, unreadable or different stored
// picture fails and writes the drawn picture to folders.actual/NAME.png. With the environment
// variable LUMEVA_UPDATE_PICTURES=1 the drawn picture is stored instead and the result passes.
::testing::AssertionResult ExpectPictureMatches(const Engine::Texture2D& drawn, const PictureFolders& folders,
                                                std::string_view name, const PictureTolerance& tolerance = {});

// Compares two drawn pictures of the same size within `tolerance` (no stored picture).
::testing::AssertionResult PicturesMatch(const Engine::Texture& drawn, const Engine::Texture& expected,
                                         const PictureTolerance& tolerance = {});

}  // namespace Testing

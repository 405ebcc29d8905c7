/*
 * Exercises the stored-picture comparison with real files in a scratch folder: a test stores a
 * reference PNG, compares a picture with it, and checks both the verdict and whether a file
 * appeared in the actual folder. The tolerance cases alter a known number of pixels in a copy of
 * one gradient. The update variable belongs to the whole process, so the fixture clears it before
 * and after each test.
 */
#include "PictureTesting.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "engine/render/Texture.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

// 40 x 25 = 1000 pixels, so one per mille is one pixel.
constexpr int kWidth = 40;
constexpr int kHeight = 25;

class PictureTestingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    unsetenv("LUMEVA_UPDATE_PICTURES");
    // root is set by the base SetUp. Neither folder is created here, so a test can tell from the
    // actual folder whether a comparison wrote anything.
    folders = {root / "stored", root / "actual"};
  }
  void TearDown() override {
    unsetenv("LUMEVA_UPDATE_PICTURES");
    EngineTest::TearDown();
  }

  // The largest values are 39 * 6 = 234 and 24 * 10 = 240, so the casts to a byte lose nothing.
  static Engine::Texture2D* Gradient() {
    Engine::Texture2D* t = Engine::Texture2D::Create(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        t->SetPixel32(x, y, {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 10), 128, 200});
      }
    }
    return t;
  }
  void Store(const Engine::Texture2D& picture, const std::string& name) {
    fs::create_directories(folders.stored);
    const auto bytes = picture.EncodeToPNG();
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // comparison reads it.
    std::ofstream(folders.stored / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  fs::path Actual(const std::string& name) const { return folders.actual / (name + ".png"); }

  PictureFolders folders;
};

// The altered pixels lie side by side in one row, so changedPixels may not exceed kWidth.
struct ToleranceCase {
  const char* name;
  int changedPixels;
  int channelOffset;
  int channel;  // 0 r, 1 g, 2 b, 3 a
  PictureTolerance tolerance;
  bool matches;
};

class PictureToleranceTest : public PictureTestingTest, public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(PictureToleranceTest, CountsPixelsOverTheChannelLimitAgainstTheShare) {
  const ToleranceCase& c = GetParam();
  Engine::Texture2D* stored = Gradient();
  Store(*stored, "p");
  Engine::Texture2D* drawn = Gradient();
  for (int i = 0; i < c.changedPixels; ++i) {
    Engine::Color32 p = drawn->GetPixel32(i, 3);
    // The offsets in the cases do not wrap a byte: alpha reaches 200 + 50 = 250, and red at most
    // 29 * 6 + 24 = 198.
    std::uint8_t* channels[] = {&p.r, &p.g, &p.b, &p.a};
    *channels[c.channel] = static_cast<std::uint8_t>(*channels[c.channel] + c.channelOffset);
    drawn->SetPixel32(i, 3, p);
  }
  EXPECT_EQ(static_cast<bool>(ExpectPictureMatches(*drawn, folders, "p", c.tolerance)), c.matches);
  EXPECT_EQ(fs::exists(Actual("p")), !c.matches);
}

// Empty braces mean the default limit of 3 and share of 1 per mille. With {24, 2}, two pixels off
// by 25 give 2000 > 2000 and pass; a third gives 3000 > 2000 and fails.
INSTANTIATE_TEST_SUITE_P(Cases, PictureToleranceTest,
                         ::testing::Values(ToleranceCase{"Identical", 0, 0, 0, {}, true},
                                           ToleranceCase{"ManyWithinChannelLimit", 30, 3, 0, {}, true},
                                           ToleranceCase{"OnePixelOverIsTheShare", 1, 4, 1, {}, true},
                                           ToleranceCase{"TwoPixelsOverTheShare", 2, 4, 2, {}, false},
                                           ToleranceCase{"AlphaCounts", 2, 50, 3, {}, false},
                                           ToleranceCase{"WiderChannelLimit", 30, 24, 0, {24, 2}, true},
                                           ToleranceCase{"WiderShareAtItsEdge", 2, 25, 0, {24, 2}, true},
                                           ToleranceCase{"WiderShareExceeded", 3, 25, 0, {24, 2}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureTestingTest, MismatchWritesTheDrawnPicture) {
  Store(*Gradient(), "p");
  Engine::Texture2D* drawn = Engine::Texture2D::Create(kWidth, kHeight);
  const auto result = ExpectPictureMatches(*drawn, folders, "p");
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find(Actual("p").string()), std::string::npos) << result.message();
  ASSERT_TRUE(fs::exists(Actual("p")));
  // The written file must decode to the drawn pixels, not to those of the stored gradient.
  EXPECT_EQ(Engine::Texture2D::Load(Actual("p"))->pixels(), drawn->pixels());
}

TEST_F(PictureTestingTest, FailuresOfTheStoredPictureDoNotThrow) {
  Engine::Texture2D* drawn = Gradient();
  EXPECT_FALSE(ExpectPictureMatches(*drawn, folders, "missing"));
  EXPECT_TRUE(fs::exists(Actual("missing")));

  // One extra row, 40 x 26 against 40 x 25, fails on size before any pixel is compared.
  Store(*Engine::Texture2D::Create(kWidth, kHeight + 1), "size");
  EXPECT_FALSE(ExpectPictureMatches(*drawn, folders, "size"));
  EXPECT_TRUE(fs::exists(Actual("size")));

  // The stored folder exists by now because Store created it above; the stream would not create
  // it.
  std::ofstream(folders.stored / "broken.png", std::ios::binary) << "not a picture";
  EXPECT_FALSE(ExpectPictureMatches(*drawn, folders, "broken"));
  EXPECT_TRUE(fs::exists(Actual("broken")));
}

TEST_F(PictureTestingTest, UpdateStoresTheDrawnPictureOverTheOldOne) {
  Store(*Engine::Texture2D::Create(kWidth, kHeight), "p");
  Engine::Texture2D* drawn = Gradient();
  setenv("LUMEVA_UPDATE_PICTURES", "1", 1);
  EXPECT_TRUE(ExpectPictureMatches(*drawn, folders, "p"));
  EXPECT_TRUE(ExpectPictureMatches(*drawn, folders, "new"));
  unsetenv("LUMEVA_UPDATE_PICTURES");
  // With the variable cleared these calls compare again, so they pass only if the two updates
  // really wrote the gradient.
  EXPECT_TRUE(ExpectPictureMatches(*drawn, folders, "p"));
  EXPECT_TRUE(ExpectPictureMatches(*drawn, folders, "new"));
  // Only a failed comparison creates this folder, and none has failed so far.
  EXPECT_FALSE(fs::exists(folders.actual));

  // The variable is set but is not 1, so the call must compare, and the blank picture must fail
  // against the stored gradient.
  setenv("LUMEVA_UPDATE_PICTURES", "0", 1);
  EXPECT_FALSE(ExpectPictureMatches(*Engine::Texture2D::Create(kWidth, kHeight), folders, "p"));
}

}  // namespace
}  // namespace Testing

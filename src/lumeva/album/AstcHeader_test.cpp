// The ASTC reader: header fields, the formats read, the data length the header implies, size
// caps, decoding against the encoded picture, and the queue served one file per frame.
#include "lumeva/album/AstcHeader.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "lumeva/album/files/AstcEncoder.h"
#include "system/Exceptions.h"

namespace {

using Lumeva::Scripts::Album::AstcEncoder;
using Lumeva::Scripts::Album::AstcFile;
using Lumeva::Scripts::Album::AstcHeader;

// A picture of four quadrants (top left red, top right green, bottom left blue, bottom right
// white), rows top first.
std::vector<Engine::Color32> AstcQuadrants(int w, int h) {
  std::vector<Engine::Color32> px(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool right = x >= w / 2, bottom = y >= h / 2;
      px[static_cast<std::size_t>(y * w + x)] = !bottom ? (right ? Engine::Color32{0, 255, 0, 255} : Engine::Color32{255, 0, 0, 255})
                                                        : (right ? Engine::Color32{255, 255, 255, 255} : Engine::Color32{0, 0, 255, 255});
    }
  return px;
}

std::vector<std::uint8_t> AstcHeaderOnly(int bw, int bh, int w, int h) {
  return {0x13, 0xAB, 0xA1, 0x5C, static_cast<std::uint8_t>(bw), static_cast<std::uint8_t>(bh), 1,
          static_cast<std::uint8_t>(w & 0xFF), static_cast<std::uint8_t>(w >> 8 & 0xFF), static_cast<std::uint8_t>(w >> 16 & 0xFF),
          static_cast<std::uint8_t>(h & 0xFF), static_cast<std::uint8_t>(h >> 8 & 0xFF), static_cast<std::uint8_t>(h >> 16 & 0xFF), 1, 0, 0};
}

TEST(AstcHeaderFields, SizesBlocksFormatsAndData) {
  const auto file = AstcEncoder::Encode(AstcQuadrants(2048, 8), 2048, 8, 8, 8, 0.0f);
  EXPECT_EQ(file[7], 0x00);
  EXPECT_EQ(file[8], 0x08);
  EXPECT_EQ(file[9], 0x00);
  EXPECT_EQ(AstcFile::GetTexSize(file), (Engine::Vector2Int{2048, 8}));
  EXPECT_EQ(AstcFile::GetBlockSize(file), (Engine::Vector2Int{8, 8}));
  EXPECT_EQ(AstcFile::GetFormat(file), AstcFile::Format::ASTC_8x8);
  EXPECT_EQ(AstcFile::GetImageData(file).size(), file.size() - 16);
  EXPECT_EQ(AstcFile::GetTexSize({}), (Engine::Vector2Int{0, 0}));
  EXPECT_EQ(AstcFile::GetBlockSize(std::vector<std::uint8_t>(5)), (Engine::Vector2Int{0, 0}));
  EXPECT_TRUE(AstcFile::GetImageData({}).empty());
  EXPECT_EQ(AstcFile::GetFormat(AstcHeaderOnly(4, 4, 8, 8)), AstcFile::Format::None);
  EXPECT_EQ(AstcFile::GetFormat(AstcHeaderOnly(5, 5, 8, 8)), AstcFile::Format::ASTC_5x5);
  EXPECT_EQ(AstcFile::GetFormat(AstcHeaderOnly(6, 6, 8, 8)), AstcFile::Format::ASTC_6x6);
}

TEST(AstcHeaderDecode, TheDecodedPictureKeepsItsQuadrantsBottomRowFirst) {
  for (int block : {5, 6, 8}) {
    SCOPED_TRACE(block);
    const auto file = AstcEncoder::Encode(AstcQuadrants(64, 48), 64, 48, block, block, 60.0f);
    Engine::Vector2Int size;
    const auto pixels = AstcFile::Decode(file, size);
    ASSERT_TRUE(pixels.has_value());
    ASSERT_EQ(size, (Engine::Vector2Int{64, 48}));
    const auto at = [&](int x, int y) { return (*pixels)[static_cast<std::size_t>(y * 64 + x)]; };
    // Texture rows: row 0 is the bottom (blue left, white right); the top row is red and green.
    EXPECT_GT(at(8, 4).b, 200);
    EXPECT_LT(at(8, 4).r, 60);
    EXPECT_GT(at(56, 4).r, 200);
    EXPECT_GT(at(56, 4).b, 200);
    EXPECT_GT(at(8, 44).r, 200);
    EXPECT_LT(at(8, 44).g, 60);
    EXPECT_GT(at(56, 44).g, 200);
    EXPECT_LT(at(56, 44).r, 60);
  }
}

TEST(AstcHeaderDecode, FilesThatDoNotHoldWhatTheirHeaderSaysGiveNoPicture) {
  const auto good = AstcEncoder::Encode(AstcQuadrants(30, 30), 30, 30, 6, 6);
  Engine::Vector2Int goodSize;
  ASSERT_NE(AstcFile::Decode(good, goodSize), std::nullopt);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  };
  auto shorter = good;
  shorter.resize(good.size() - 16);
  auto longer = good;
  longer.resize(good.size() + 16);
  auto fourByFour = good;
  fourByFour[4] = fourByFour[5] = 4;
  const Case cases[] = {
      {"no bytes", {}},
      {"only a header", AstcHeaderOnly(6, 6, 30, 30)},
      {"shorter than a header", std::vector<std::uint8_t>(good.begin(), good.begin() + 10)},
      {"empty size", AstcHeaderOnly(6, 6, 0, 0)},
      {"one side 0", [] { auto f = AstcHeaderOnly(6, 6, 0, 30); f.resize(16 + 16 * 5); return f; }()},
      {"a block short", shorter},
      {"a block too many", longer},
      {"4x4 blocks", fourByFour},
      {"a side above the cap", [] { auto f = AstcHeaderOnly(8, 8, AstcFile::kMaxSide + 8, 8); f.resize(16 + 16 * (AstcFile::kMaxSide / 8 + 1)); return f; }()},
      {"a huge side with no data", AstcHeaderOnly(8, 8, 0xFFFFFF, 0xFFFFFF)},
  };
  for (const auto& c : cases) {
    Engine::Vector2Int size{7, 7};
    EXPECT_EQ(AstcFile::Decode(c.file, size), std::nullopt) << c.what;
    EXPECT_EQ(size, (Engine::Vector2Int{0, 0})) << c.what;
    EXPECT_EQ(AstcHeader::GetTexture(c.file), nullptr) << c.what;
  }
}

class AstcReaderTest : public Testing::EngineTest {};

TEST_F(AstcReaderTest, ReadsAreServedOnePerFrameInCallOrder) {
  EXPECT_THROW(AstcHeader::Read({}, nullptr), System::InvalidOperationException);
  auto* object = Engine::SceneObject::Create("Reader");
  auto* reader = object->AddComponent<AstcHeader>();
  ASSERT_EQ(AstcHeader::Instance(), reader);
  std::vector<std::string> order;
  const auto good = AstcEncoder::Encode(AstcQuadrants(12, 12), 12, 12, 6, 6);
  AstcHeader::Read(good, [&](Engine::Texture2D* t) { order.push_back(t ? "a" : "a-null"); });
  AstcHeader::Read(AstcHeaderOnly(4, 4, 8, 8), [&](Engine::Texture2D* t) { order.push_back(t ? "b" : "b-null"); });
  AstcHeader::Read(good, [&](Engine::Texture2D* t) {
    order.push_back(t && t->width() == 12 && t->height() == 12 ? "c" : "c-bad");
  });
  EXPECT_TRUE(order.empty());  // never inside Read
  EXPECT_EQ(reader->Progress().totalCount, 3);
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a"}));
  EXPECT_EQ(reader->Progress().processedCount, 1);
  Frames(1);
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b-null", "c"}));
  EXPECT_EQ(reader->Progress().processedCount, 3);
  EXPECT_TRUE(reader->Progress().IsRuntime());
  Frames(1);
  EXPECT_EQ(reader->Progress().totalCount, 0);
  EXPECT_EQ(reader->Progress().processedCount, 0);
  // A reader that goes away still ends what was queued.
  AstcHeader::Read(good, [&](Engine::Texture2D* t) { order.push_back(t ? "d" : "d-null"); });
  Engine::Object::DestroyImmediate(object);
  EXPECT_EQ(order.back(), "d-null");
  EXPECT_EQ(AstcHeader::Instance(), nullptr);
}

}  // namespace

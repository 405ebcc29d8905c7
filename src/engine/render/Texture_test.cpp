/*
 * Checks textures, render targets, sprites, the sprite atlas and materials through their public
 * calls, with small pictures whose expected values can be worked out by hand. Bad PNG data is made
 * by cutting or patching bytes that EncodeToPNG wrote, so the rest of the data stays well formed.
 * The active render target is static state, so the test that sets it also clears it.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "system/Exceptions.h"

namespace Engine {
namespace {

using TextureTest = Testing::EngineTest;

// The sides differ, so swapped width and height would show, and the marked corners would change
// places if rows were turned over only once. The pixel with alpha 0 checks that colour survives
// under full transparency.
TEST_F(TextureTest, PngRoundTripKeepsPixelsAndRowOrder) {
  Texture2D* t = Texture2D::Create(3, 2);
  t->SetPixel32(0, 0, {255, 0, 0, 255});    // lower left
  t->SetPixel32(2, 1, {0, 0, 255, 128});    // upper right
  t->SetPixel32(1, 1, {10, 20, 30, 0});
  const auto png = t->EncodeToPNG();
  Texture2D* back = Texture2D::FromPng(png, "round");
  ASSERT_EQ(back->width(), 3);
  ASSERT_EQ(back->height(), 2);
  EXPECT_EQ(back->pixels(), t->pixels());
  EXPECT_EQ(back->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
}

TEST_F(TextureTest, Rgb24WritesOpaquePixels) {
  Texture2D* t = Texture2D::Create(2, 2, TextureFormat::RGB24);
  t->SetPixel32(1, 0, {1, 2, 3, 4});
  // The alpha of 4 is replaced on writing, before any encoding.
  EXPECT_EQ(t->GetPixel32(1, 0), (Color32{1, 2, 3, 255}));
  Texture2D* back = Texture2D::FromPng(t->EncodeToPNG());
  EXPECT_EQ(back->GetPixel32(1, 0), (Color32{1, 2, 3, 255}));
  // A pixel never written is opaque as well, since Create fills the alpha of RGB24 textures.
  EXPECT_EQ(back->GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
}

TEST_F(TextureTest, BadInputIsAClearError) {
  EXPECT_THROW(Texture2D::FromPng({1, 2, 3}, "junk.png"), System::ArgumentException);
  auto png = Texture2D::Create(4, 4)->EncodeToPNG();
  png.resize(png.size() / 2);  // cut short
  EXPECT_THROW(Texture2D::FromPng(png, "cut.png"), System::ArgumentException);
  EXPECT_THROW(Texture2D::Create(0, 4), System::ArgumentException);
  // 20000 is over the limit of 16384 a side.
  EXPECT_THROW(Texture2D::Create(20000, 4), System::ArgumentException);
  EXPECT_THROW(Texture2D::Load(root / "missing.png"), System::IOException);
  try {
    Texture2D::FromPng({1, 2, 3, 4, 5, 6, 7, 8, 9}, "named.png");
  } catch (const System::ArgumentException& e) {
    // The name given to FromPng must reach the message, so that a bad file can be told from
    // others.
    EXPECT_NE(std::string(e.what()).find("named.png"), std::string::npos);
  }
}

// A header that claims a huge picture is refused before its pixels are read.
TEST_F(TextureTest, HugePngHeaderIsRefused) {
  auto png = Texture2D::Create(1, 1)->EncodeToPNG();
  // IHDR data starts at byte 16: width and height, big-endian; its CRC follows the 13 bytes.
  const std::uint8_t size[8] = {0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x30, 0x00};  // 12288 x 12288
  // Both sides are under the 16384 limit of Texture.cpp, and LoadImage does no size check of its
  // own, so the refusal has to come from the decoder.
  std::copy(std::begin(size), std::end(size), png.begin() + 16);
  // The CRC covers the four type bytes at 12 and the 13 data bytes, 17 in all, and is stored at
  // 29. It is renewed so that a checksum mismatch cannot be the reason for the refusal.
  const std::uint32_t crc = static_cast<std::uint32_t>(::crc32(0, png.data() + 12, 17));
  // Big-endian: the shifts are 24, 16, 8 and 0.
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  try {
    Texture2D::FromPng(png, "huge.png");
    FAIL() << "accepted";
  } catch (const System::ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find("size out of range"), std::string::npos) << e.what();
  }
}

TEST_F(TextureTest, PixelAccessClampsReadsAndIgnoresWritesOutside) {
  Texture2D* t = Texture2D::Create(2, 2);
  t->SetPixel32(1, 1, {9, 9, 9, 9});
  t->SetPixel32(5, 5, {1, 1, 1, 1});
  t->SetPixel32(-1, 0, {1, 1, 1, 1});
  // (7, 7) clamps to (1, 1), the one pixel written.
  EXPECT_EQ(t->GetPixel32(7, 7), (Color32{9, 9, 9, 9}));
  // Had the write to (-1, 0) been clamped like a read, it would have landed here.
  EXPECT_EQ(t->GetPixel32(0, 0), Color32{});
  // Three pixels for a texture of four.
  EXPECT_THROW(t->SetPixels32(std::vector<Color32>(3)), System::ArgumentException);
}

TEST_F(TextureTest, ReadPixelsCopiesFromTheActiveTarget) {
  RenderTexture* rt = RenderTexture::Create(4, 4);
  rt->EnsureCreated();
  // Index 6 is x 2, y 1. The rectangle read below starts at x 1, so this pixel arrives at (1, 1).
  rt->mutablePixels()[1 * 4 + 2] = {7, 8, 9, 255};
  Texture2D* t = Texture2D::Create(2, 2);
  // Must come before setActive: it checks the case without a target.
  EXPECT_THROW(t->ReadPixels({0, 0, 2, 2}, 0, 0), System::InvalidOperationException);
  RenderTexture::setActive(rt);
  t->ReadPixels({1, 0, 2, 2}, 0, 0);
  EXPECT_EQ(t->GetPixel32(1, 1), (Color32{7, 8, 9, 255}));
  RenderTexture::setActive(nullptr);
}

TEST_F(TextureTest, TemporaryTargetsAreReusedOnceReleased) {
  RenderTexture* a = RenderTexture::GetTemporary(8, 8);
  RenderTexture* b = RenderTexture::GetTemporary(8, 8);
  // Both are still in use, so the second request cannot get the first target.
  EXPECT_NE(a, b);
  RenderTexture::ReleaseTemporary(a);
  EXPECT_EQ(RenderTexture::GetTemporary(8, 8), a);
  // The width differs, so a new target is made.
  EXPECT_NE(RenderTexture::GetTemporary(4, 8), a);
}

TEST_F(TextureTest, SpriteCoordinatesAndChecks) {
  Texture2D* t = Texture2D::Create(64, 32);
  Sprite* s = Sprite::Create(t, {16, 8, 32, 16}, {0.25f, 0.5f}, 100, {4, 2, 4, 2});
  // In texels the rectangle spans x 16 to 48 and y 8 to 24; divided by 64 and 32 that gives 0.25
  // and 0.75 both ways.
  EXPECT_EQ(s->uv(), (Vector4{0.25f, 0.25f, 0.75f, 0.75f}));
  // The border moves each edge inwards, by 4 in x and 2 in y: 20 to 44 and 10 to 22.
  EXPECT_EQ(s->innerUV(), (Vector4{20.0f / 64, 10.0f / 32, 44.0f / 64, 22.0f / 32}));
  // The pivot is given as a fraction of the rectangle and returned in pixels: 0.25 * 32 and 0.5 *
  // 16.
  EXPECT_EQ(s->pivot(), (Vector2{8, 8}));
  // 40 + 32 is 72, past the width of 64.
  EXPECT_THROW(Sprite::Create(t, {40, 0, 32, 16}), System::ArgumentException);
  EXPECT_THROW(Sprite::Create(t, {0, 0, 8, 8}, {}, 0), System::ArgumentException);
  EXPECT_THROW(Sprite::Create(nullptr, {0, 0, 8, 8}), System::ArgumentNullException);
}

TEST_F(TextureTest, AtlasHandsOutSpritesByName) {
  Texture2D* t = Texture2D::Create(8, 8);
  Sprite* a = Sprite::Create(t, {0, 0, 4, 4});
  a->setName("a");
  Sprite* a2 = Sprite::Create(t, {4, 4, 4, 4});
  a2->setName("a");
  Sprite* b = Sprite::Create(t, {0, 4, 4, 4});
  b->setName("b");
  SpriteAtlas* atlas = SpriteAtlas::Create("icons");
  atlas->Add(a);
  atlas->Add(b);
  atlas->Add(a2);
  // The later sprite of the same name replaces the earlier one, which is why three additions count
  // as two.
  EXPECT_EQ(atlas->GetSprite("a"), a2);
  EXPECT_EQ(atlas->GetSprite("none"), nullptr);
  EXPECT_EQ(atlas->spriteCount(), 2);
  Object::DestroyImmediate(b);
  // The atlas does not keep a destroyed sprite alive; lookup and listing both leave it out.
  EXPECT_EQ(atlas->GetSprite("b"), nullptr);
  EXPECT_EQ(atlas->GetSprites(), (std::vector<Sprite*>{a2}));
}

TEST_F(TextureTest, MaterialPropertiesAndCopies) {
  Material* m = Material::CreateWithShader("UI/Tint");
  m->SetFloat("_Amount", 0.5f);
  m->SetColor("_Color", {1, 0, 0, 1});
  m->SetVector("_EffectFactor", {0, 0, 2, 1});
  Texture2D* t = Texture2D::Create(1, 1);
  m->SetTexture("_MainTex", t);
  Material* copy = Material::Copy(m);
  // Changed after copying, to show that the copy has values of its own.
  m->SetFloat("_Amount", 1.0f);
  EXPECT_EQ(copy->shader(), "UI/Tint");
  EXPECT_EQ(copy->GetFloat("_Amount"), 0.5f);
  EXPECT_EQ(copy->color(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(copy->GetVector("_EffectFactor"), (Vector4{0, 0, 2, 1}));
  // The texture itself is shared: the copy returns the same pointer.
  EXPECT_EQ(copy->GetTexture("_MainTex"), t);
  EXPECT_FALSE(copy->HasProperty("_Other"));
  EXPECT_EQ(copy->GetFloat("_Other"), 0.0f);
  EXPECT_EQ(Material::Create("plain")->shader(), "UI/Default");
  Object::DestroyImmediate(t);
  // A destroyed texture reads as null, not as a dangling pointer.
  EXPECT_EQ(copy->GetTexture("_MainTex"), nullptr);
  EXPECT_THROW(Material::Copy(nullptr), System::ArgumentNullException);
}

// A texture's tiling: unset it leaves coordinates as they are; set, copies keep it and only
// the named texture is moved.
TEST_F(TextureTest, MaterialTextureScaleAndOffset) {
  Material* m = Material::Create("tiled");
  EXPECT_EQ(m->mainTextureScale(), (Vector2{1, 1}));
  EXPECT_EQ(m->mainTextureOffset(), (Vector2{0, 0}));
  EXPECT_EQ(m->TransformTextureCoord("_MainTex", {0.25f, 0.5f}), (Vector2{0.25f, 0.5f}));
  m->setMainTextureScale({2, 0.5f});
  m->setMainTextureOffset({0.25f, -1});
  Material* copy = Material::Copy(m);
  m->setMainTextureOffset({0, 0});
  // Scale first, then offset: 0.5 * 2 + 0.25 = 1.25 and 1 * 0.5 - 1 = -0.5. The offset set on the
  // original after copying does not count.
  EXPECT_EQ(copy->TransformTextureCoord("_MainTex", {0.5f, 1}), (Vector2{1.25f, -0.5f}));
  EXPECT_EQ(copy->GetTextureScale("_Mask"), (Vector2{1, 1}));
  EXPECT_EQ(m->mainTextureScale(), (Vector2{2, 0.5f}));
  EXPECT_EQ(m->mainTextureOffset(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace Engine

/*
 * Exercises bundle files end to end: the writer puts small bundles under the fixture's root
 * directory, and the tests open them, load from them, unload them or damage them first.
 * WriteSample is the usual start; it leaves the checksum of what it wrote in a fixture member,
 * which tests pass to the loader or alter to provoke a mismatch. A refused synchronous open shows
 * as a null result plus a logged error, while an asynchronous one carries its error text itself.
 * Asynchronous tests pump frames through RunUntil until their condition holds. The parameterised
 * suite runs files broken in different ways through one test body.
 */
#include "parvelin/bundles/AssetBundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <iterator>

#include "EngineFixture.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "parvelin/base/Background.h"
#include "parvelin/bundles/AssetBundleWriter.h"

namespace {

using namespace Parvelin::Bundles;
namespace fs = std::filesystem;

// Stream buffer iterators copy raw bytes without skipping whitespace. A file that cannot be opened
// gives an empty vector, not an error.
std::vector<std::uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// Replaces any previous content. The stream is a temporary, so it is flushed and closed before the
// function returns and the file can be opened at once.
void WriteAll(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class AssetBundleTest : public ::Testing::EngineTest {
 protected:
  // Gives real PNG data of a known size, so a test can check the decoded width and height. The
  // texture is destroyed once its pixels are encoded, so it does not outlive the call.
  static std::vector<std::uint8_t> Png(int w, int h) {
    auto* texture = Engine::Texture2D::Create(w, h);
    auto bytes = texture->EncodeToPNG();
    Engine::Object::DestroyImmediate(texture);
    return bytes;
  }
  // Writes five assets covering text, binary, texture and sprite, plus a texture entry whose bytes
  // are no PNG. The order of the Add calls matters: the first test expects the asset names back in
  // this order.
  fs::path WriteSample(const std::string& name = "ui/common") {
    // The file is named after the part behind the first slash: "ui/common" gives common.bundle.
    // Without a slash, find returns npos, npos + 1 wraps to 0 and the whole name is used.
    const auto file = root / (name.substr(name.find('/') + 1) + ".bundle");
    // Each call overwrites crc, so a test that compares two writes must copy the first value.
    crc = AssetBundleWriter(name)
              .Add("Assets/UI/title.txt", AssetType::TextAsset, "title text")
              .Add("Assets/UI/data.bytes", AssetType::Binary, std::vector<std::uint8_t>{0, 1, 2, 255})
              .Add("Assets/UI/icon.png", AssetType::Texture2D, Png(3, 2))
              .Add("Assets/UI/button.png", AssetType::Sprite, Png(4, 5))
              .Add("Assets/UI/broken.png", AssetType::Texture2D, "not a png")
              .Write(file);
    return file;
  }
  // Alternates between waiting for background work and running frames, because a result made on a
  // worker is handed over in a later frame. It gives up after 2000 rounds, so a lost completion
  // fails the test instead of hanging it.
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      Parvelin::Background::WaitForActivity(5);
      Frames();
    }
    // A failed ASSERT returns from this helper only; the calling test is marked failed but runs
    // on.
    ASSERT_TRUE(done());
  }
  // CRC-32 of the whole file last written by WriteSample.
  std::uint32_t crc = 0;
};

TEST_F(AssetBundleTest, OpensAndLoadsAssetsByPathAndType) {
  const auto file = WriteSample();
  EXPECT_EQ(crc, AssetBundle::FileCrc(file));
  Engine::Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(file, crc);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->name(), "ui/common");
  EXPECT_FALSE(bundle->isStreamedSceneAssetBundle());
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Assets/UI/title.txt", "Assets/UI/data.bytes", "Assets/UI/icon.png",
                                                                  "Assets/UI/button.png", "Assets/UI/broken.png"}));
  EXPECT_TRUE(bundle->Contains("Assets/UI/icon.png"));
  EXPECT_FALSE(bundle->Contains("Assets/UI/other.png"));

  auto* text = bundle->LoadAsset<Engine::TextAsset>("Assets/UI/title.txt", AssetType::TextAsset);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "title text");
  EXPECT_EQ(text->name(), "title");
  // A second load of the same path and type must give the same object, not another copy.
  EXPECT_EQ(bundle->LoadAsset("Assets/UI/title.txt", AssetType::TextAsset), text);
  // The path exists but was stored as TextAsset, so asking for another type gives null.
  EXPECT_EQ(bundle->LoadAsset("Assets/UI/title.txt", AssetType::Binary), nullptr);
  EXPECT_EQ(bundle->LoadAsset("Assets/UI/none.txt", AssetType::TextAsset), nullptr);
  auto* data = bundle->LoadAsset<Engine::TextAsset>("Assets/UI/data.bytes", AssetType::Binary);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->bytes(), (std::vector<std::uint8_t>{0, 1, 2, 255}));
  auto* icon = bundle->LoadAsset<Engine::Texture2D>("Assets/UI/icon.png", AssetType::Texture2D);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width(), 3);
  EXPECT_EQ(icon->height(), 2);
  EXPECT_EQ(icon->name(), "icon");
  auto* button = bundle->LoadAsset<Engine::Sprite>("Assets/UI/button.png", AssetType::Sprite);
  ASSERT_NE(button, nullptr);
  // The sprite covers the whole 4 by 5 image, starting at the origin.
  EXPECT_EQ(button->rect(), Engine::Rect(0, 0, 4, 5));
  // The entry reads back intact; it is the decoding of "not a png" that fails.
  EXPECT_EQ(bundle->LoadAsset("Assets/UI/broken.png", AssetType::Texture2D), nullptr);
  // Three loads above gave null, yet one error is allowed in total: a wrong type or an unknown
  // path is an ordinary null, not a logged fault.
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
}

TEST_F(AssetBundleTest, UnloadWithOrWithoutTheLoadedObjects) {
  const auto file = WriteSample();
  // Both rounds open the same file, so the second also shows that the first Unload gave the
  // bundle's name free, even with its objects still alive.
  for (bool all : {false, true}) {
    Engine::Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(bundle);
    Engine::Ref<Engine::TextAsset> text = bundle->LoadAsset<Engine::TextAsset>("Assets/UI/title.txt", AssetType::TextAsset);
    Engine::Ref<Engine::Sprite> sprite = bundle->LoadAsset<Engine::Sprite>("Assets/UI/button.png", AssetType::Sprite);
    // The texture behind the sprite was never loaded by the test itself, but it has to share the
    // sprite's fate.
    Engine::Ref<Engine::Texture2D> texture = sprite->texture();
    bundle->Unload(all);
    // The bundle object itself goes in both modes; the flag decides only about the loaded objects.
    EXPECT_FALSE(bundle);
    EXPECT_EQ(static_cast<bool>(text), !all);
    EXPECT_EQ(static_cast<bool>(sprite), !all);
    EXPECT_EQ(static_cast<bool>(texture), !all);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  }
}

TEST_F(AssetBundleTest, ChecksTheCrcAndRefusesASecondCopy) {
  const auto file = WriteSample();
  // Flipping the lowest bit gives a checksum that is sure to differ from the file's.
  EXPECT_EQ(AssetBundle::LoadFromFile(file, crc ^ 1u), nullptr);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
  EXPECT_NE(logs.back().message.find("CRC mismatch"), std::string::npos);
  // Zero means no expected checksum, so the comparison is skipped.
  Engine::Ref<AssetBundle> first = AssetBundle::LoadFromFile(file, 0);
  ASSERT_TRUE(first);
  const auto copy = root / "copy.bundle";
  fs::copy_file(file, copy);
  // The copy has another path but the same name in its index, and that is enough to refuse it
  // while the first is loaded.
  EXPECT_EQ(AssetBundle::LoadFromFile(copy), nullptr);
  first->Unload(true);
  EXPECT_NE(AssetBundle::LoadFromFile(copy), nullptr);
}

TEST_F(AssetBundleTest, TheSameAssetsWriteTheSameFileAtAnyTime) {
  const auto first = ReadAll(WriteSample());
  // Saved now because the second WriteSample below overwrites crc.
  const auto firstCrc = crc;
  int code = 0;
  zip_t* zip = zip_open((root / "common.bundle").c_str(), ZIP_RDONLY, &code);
  ASSERT_NE(zip, nullptr);
  // Entries do not carry the moment of writing, which would change the bytes every second.
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat), 0);
    EXPECT_EQ(stat.mtime, AssetBundleWriter::kEntryTime) << stat.name;
  }
  zip_close(zip);
  // Removing the file makes the second write start from nothing, so equal bytes cannot be left
  // over from the first.
  fs::remove(root / "common.bundle");
  EXPECT_EQ(ReadAll(WriteSample()), first);
  EXPECT_EQ(crc, firstCrc);
}

// Each case damages a good bundle file or writes a hostile one.
struct BadFile {
  // Also becomes the suffix of the test's name, so it may hold only letters, digits and
  // underscores and must be unique.
  const char* name;
  // Receives an intact sample and the path to fill. Writing nothing to `out` is allowed and is how
  // the missing file case works.
  std::function<void(const fs::path& good, const fs::path& out)> make;
  // A part of the expected message; it is searched for, not compared whole.
  const char* error;
};

// Builds an archive entry by entry without the bundle writer, so that it can hold contents the
// writer would not produce.
void WriteZip(const fs::path& out, const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  zip_t* zip = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  for (const auto& [name, data] : entries) {
    auto* copy = new std::string(data);
    // The final 0 leaves the buffer's ownership here. libzip reads it only when the archive is
    // closed, so the string must live until after zip_close.
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, copy->data(), copy->size(), 0), ZIP_FL_OVERWRITE);
    zip_close(zip);
    // Reopened without ZIP_TRUNCATE, so the entries already written are kept.
    zip = zip_open(out.c_str(), 0, &code);
    delete copy;
  }
  zip_close(zip);
}

class AssetBundleBadFileTest : public AssetBundleTest, public ::testing::WithParamInterface<BadFile> {};

// Exactly one error is expected, so writing the good sample and damaging it must log none
// themselves.
TEST_P(AssetBundleBadFileTest, IsRefusedWithAnError) {
  const auto good = WriteSample();
  const auto bad = root / "bad.bundle";
  GetParam().make(good, bad);
  EXPECT_EQ(AssetBundle::LoadFromFile(bad), nullptr);
  ASSERT_EQ(CountLogs(Engine::LogType::Error), 1u);
  EXPECT_NE(logs.back().message.find(GetParam().error), std::string::npos) << logs.back().message;
}

// The object is left open on purpose: a case appends its "assets" member and the closing brace.
// Format, version and name are valid, so such a case gets past the header checks.
const std::string kHead = R"({"format":"lumeva-bundle","version":1,"name":"x",)";

// The cases follow the order of checks in BundleArchive::Open, and each is valid up to the check
// it aims at. Note that "not a bundle" is also contained in "not a bundle index", so the longer
// text is the stricter test.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetBundleBadFileTest,
    ::testing::Values(
        BadFile{"Missing", [](const fs::path&, const fs::path&) {}, "no such bundle file"},
        BadFile{"NotZip", [](const fs::path&, const fs::path& out) { WriteAll(out, {'n', 'o', 't', ' ', 'z', 'i', 'p'}); },
                "not a bundle"},
        BadFile{"Truncated",
                [](const fs::path& good, const fs::path& out) {
                  auto bytes = ReadAll(good);
                  // A zip keeps its central directory at the end, so the first half alone cannot
                  // be opened as an archive.
                  bytes.resize(bytes.size() / 2);
                  WriteAll(out, bytes);
                },
                "not a bundle"},
        BadFile{"NoIndex", [](const fs::path&, const fs::path& out) { WriteZip(out, {{"a/0", "x"}}); }, "missing entry"},
        BadFile{"IndexNotJson", [](const fs::path&, const fs::path& out) { WriteZip(out, {{"index.json", "{"}}); },
                "not a bundle index"},
        BadFile{"WrongVersion",
                [](const fs::path&, const fs::path& out) {
                  WriteZip(out, {{"index.json", R"({"format":"lumeva-bundle","version":9,"name":"x"})"}});
                },
                "unsupported version"},
        BadFile{"UnknownType",
                [](const fs::path&, const fs::path& out) {
                  // The data entry a/0 is present, so the type is the only thing wrong.
                  WriteZip(out, {{"index.json", kHead + R"("assets":[{"path":"p","type":"Shader"}]})"}, {"a/0", "x"}});
                },
                "unknown type"},
        BadFile{"PathTwice",
                [](const fs::path&, const fs::path& out) {
                  // Both data entries exist, so the repeated path is what must be noticed, not
                  // absent data.
                  WriteZip(out, {{"index.json", kHead + R"("assets":[{"path":"p","type":"Binary"},{"path":"p","type":"Binary"}]})"},
                                 {"a/0", "x"},
                                 {"a/1", "y"}});
                },
                "asset path twice"},
        BadFile{"NoData",
                [](const fs::path&, const fs::path& out) {
                  WriteZip(out, {{"index.json", kHead + R"("assets":[{"path":"p","type":"Binary"}]})"}});
                },
                "no data for p"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetBundleTest, DamagedAssetDataFailsItsLoadOnly) {
  const auto file = root / "big.bundle";
  // Incompressible bytes: they appear as they are in the file, even inside deflate.
  std::string payload(4096, '\0');
  std::uint32_t x = 12345;
  // A linear congruential generator with a fixed seed: the bytes look random but are the same in
  // each run. The top 8 bits are taken because the low bits of such a generator repeat quickly.
  for (auto& c : payload) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  AssetBundleWriter("big").Add("p", AssetType::Binary, payload).Write(file);
  auto bytes = ReadAll(file);
  // The first 32 bytes are enough to find where the payload starts in the file.
  auto it = std::search(bytes.begin(), bytes.end(), payload.begin(), payload.begin() + 32,
                        [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
  ASSERT_NE(it, bytes.end());
  // Offset 100 lies well inside the 4096 payload bytes, so the zip's own structures stay intact.
  // The bundle therefore still opens without a checksum, and the damage appears when the asset is
  // read.
  it[100] ^= 0x01;
  WriteAll(file, bytes);
  auto* bundle = AssetBundle::LoadFromFile(file);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->LoadAsset("p", AssetType::Binary), nullptr);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
}

TEST_F(AssetBundleTest, AsynchronousOpenAndLoadCompleteInALaterFrameOnce) {
  const auto file = WriteSample();
  int completions = 0;
  auto open = AssetBundle::LoadFromFileAsync(file, crc);
  open->AddCompleted([&](Engine::AsyncOperation*) { ++completions; });
  // Even a small file must not complete inside the call, so that callers have time to attach their
  // handlers.
  EXPECT_FALSE(open->isDone());
  RunUntil([&] { return open->isDone(); });
  EXPECT_EQ(completions, 1);
  ASSERT_NE(open->assetBundle(), nullptr);

  auto load = open->assetBundle()->LoadAssetAsync("Assets/UI/icon.png", AssetType::Texture2D);
  // A wrong type still completes, with a null asset, so waiting code does not hang.
  auto wrongType = open->assetBundle()->LoadAssetAsync("Assets/UI/icon.png", AssetType::Sprite);
  EXPECT_FALSE(load->isDone());
  RunUntil([&] { return load->isDone() && wrongType->isDone(); });
  ASSERT_NE(load->GetAsset<Engine::Texture2D>(), nullptr);
  EXPECT_EQ(load->GetAsset<Engine::Texture2D>()->width(), 3);
  EXPECT_EQ(wrongType->asset(), nullptr);

  auto late = open->assetBundle()->LoadAssetAsync("Assets/UI/title.txt", AssetType::TextAsset);
  // Unloads while the load is under way. The request must still finish, with null, rather than
  // wait for a bundle that is gone.
  open->assetBundle()->Unload(true);
  RunUntil([&] { return late->isDone(); });
  EXPECT_EQ(late->asset(), nullptr);

  // The failure arrives through the request's own error text.
  auto failed = AssetBundle::LoadFromFileAsync(file, crc + 1);
  RunUntil([&] { return failed->isDone(); });
  EXPECT_EQ(failed->assetBundle(), nullptr);
  EXPECT_NE(failed->error().find("CRC mismatch"), std::string::npos);
}

// A return to the title unloads every bundle while one may still be opening: the bundle that
// arrives after belongs to nobody, and the next session's load of the same name must not be
// refused because of it.
TEST_F(AssetBundleTest, AnOpenThatOutlivesUnloadingEveryBundleGivesWayToTheNextLoad) {
  const auto file = WriteSample();
  auto stale = AssetBundle::LoadFromFileAsync(file, crc);
  // The open has not finished yet, so its bundle is not among those unloaded here and still
  // arrives below.
  AssetBundle::UnloadAllAssetBundles(true);
  RunUntil([&] { return stale->isDone(); });
  ASSERT_NE(stale->assetBundle(), nullptr);

  Engine::Ref<AssetBundle> next = AssetBundle::LoadFromFile(file, crc);
  ASSERT_TRUE(next);
  // The new load replaced the stale bundle, which the emptied reference shows, and it did so
  // without logging an error.
  EXPECT_FALSE(stale->assetBundle());
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
  ASSERT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

  // A bundle of the live session still refuses a second copy.
  const auto copy = root / "copy.bundle";
  fs::copy_file(file, copy);
  EXPECT_EQ(AssetBundle::LoadFromFile(copy), nullptr);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
}

TEST_F(AssetBundleTest, SceneBundlesListTheirScenes) {
  const auto file = root / "scenes.bundle";
  // Only a scene is added: the reader refuses a bundle that lists both scenes and assets.
  AssetBundleWriter("scenes/title").AddScene("Assets/Scenes/Title.scene").Write(file);
  auto* bundle = AssetBundle::LoadFromFile(file);
  ASSERT_NE(bundle, nullptr);
  EXPECT_TRUE(bundle->isStreamedSceneAssetBundle());
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Assets/Scenes/Title.scene"});
  EXPECT_TRUE(bundle->GetAllAssetNames().empty());
}

}  // namespace

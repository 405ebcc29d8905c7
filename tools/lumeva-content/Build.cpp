#include <algorithm>

#include "ContentTool.h"
#include "parvelin/base/SafePath.h"
#include "parvelin/media/SplitFile.h"
#include "tarsk/loader/content/ContentPackage.h"

namespace LumevaContent {

namespace fs = std::filesystem;
using Parvelin::Bundles::AssetType;
using Tarsk::Content::AssetSource;
using Tarsk::Content::BundleSource;
using Tarsk::Content::ContentPackage;
using Tarsk::Content::MediaSource;

namespace {

constexpr std::int64_t kSplitFrom = 64 * 1024;
constexpr const char* kFadeSettings = "BgmSoundFadeSceneSettings.json";

// Regular files below `folder` with the extension, sorted, as paths relative to it.
std::vector<fs::path> Files(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(fs::relative(entry.path(), folder));
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> Read(const fs::path& path) {
  try {
    return Tarsk::Content::ReadFileBytes(path);
  } catch (const std::exception&) {
    throw ContentError(path.string(), "cannot be read");
  }
}

void AddFolder(BundleSource& bundle, const fs::path& folder, const std::string& extension, const std::string& prefix,
               AssetType type) {
  for (const auto& file : Files(folder, extension))
    bundle.Assets.push_back(AssetSource{prefix + file.generic_string(), type, Read(folder / file)});
}

// A movie is named by the key its row asks for: the folder path joined with the file name,
// which is the file's path below the movie folder without its extension.
std::string MovieKey(const fs::path& movies, const fs::path& file) {
  std::string key = file.parent_path().generic_string();
  if (!key.empty()) key += '/';
  key += file.stem().string();
  if (!Parvelin::SafePath::IsSafeRelativePath(key)) throw ContentError((movies / file).string(), "not a usable movie name");
  return key;
}

bool Splittable(std::size_t size) {
  return static_cast<std::int64_t>(size) >= kSplitFrom && size % (Parvelin::Downloads::SplitFile::BlockSize + 1) != 1;
}

// One bundle per top-level folder of the built content (its files at their paths there, as
// text and binary assets, pictures as sprites, atlas and material descriptions as theirs), and the charts and settings of the sources.
ContentPackage Collect(const BuildOptions& options) {
  ContentPackage package;
  std::error_code ec;
  if (!fs::is_directory(options.Built / "Mst", ec)) throw ContentError((options.Built / "Mst").string(), "no master files");
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(options.Built))
    if (entry.is_directory() && entry.path().filename() != "CMakeFiles") folders.push_back(entry.path().filename());
  std::sort(folders.begin(), folders.end());
  for (const auto& folder : folders) {
    std::string id = folder.string();
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    BundleSource bundle{id, {}, {}, {id}};
    for (const char* extension : {".bytes", ".json", ".asset", ".txt", ".csv"})
      AddFolder(bundle, options.Built / folder, extension, folder.generic_string() + "/", AssetType::TextAsset);
    // Pictures are asked for as sprites, and a bundle hands an asset out only as its stored type.
    AddFolder(bundle, options.Built / folder, ".png", folder.generic_string() + "/", AssetType::Sprite);
    // Atlas and material descriptions, which the loader builds from the pictures they name.
    AddFolder(bundle, options.Built / folder, ".spriteatlas", folder.generic_string() + "/", AssetType::SpriteAtlas);
    AddFolder(bundle, options.Built / folder, ".mat", folder.generic_string() + "/", AssetType::Material);
    std::sort(bundle.Assets.begin(), bundle.Assets.end(), [](const AssetSource& a, const AssetSource& b) { return a.Path < b.Path; });
    if (!bundle.Assets.empty()) package.AddBundle(std::move(bundle));
  }
  BundleSource charts{"charts", {}, {}, {"live"}};
  AddFolder(charts, options.Source / "charts", ".json", "Charts/", AssetType::TextAsset);
  if (!charts.Assets.empty()) package.AddBundle(std::move(charts));
  // Settings assets the game loads by their own path ("TutorialSettings.asset", ...): the
  // files below settings/ at their paths there.
  BundleSource settings{"settings", {}, {}, {"settings"}};
  AddFolder(settings, options.Source / "settings", ".asset", "", AssetType::TextAsset);
  if (!settings.Assets.empty()) package.AddBundle(std::move(settings));
  BundleSource resources{"resources", {}, {}, {"settings"}};
  AddFolder(resources, options.Source / "resources", ".json", "Resources/", AssetType::TextAsset);
  if (!resources.Assets.empty()) package.AddBundle(std::move(resources));

  const fs::path banks = options.Source / "sound" / "banks";
  for (const auto& cue : Files(banks, ".cue")) {
    MediaSource sound{cue.stem().string(), Read(banks / cue), {}, false, {"sound"}};
    const fs::path waves = banks / cue.parent_path() / (cue.stem().string() + ".waves");
    std::error_code ec;
    if (fs::is_regular_file(waves, ec)) sound.Stream = Read(waves);
    sound.Split = Splittable(sound.Main.size()) && (sound.Stream.empty() || Splittable(sound.Stream.size()));
    package.AddSound(std::move(sound));
  }
  const fs::path movies = options.Source / "movie";
  for (const auto& file : Files(movies, ".webm")) {
    MediaSource movie{MovieKey(movies, file), Read(movies / file), {}, false, {"movie"}};
    movie.Split = Splittable(movie.Main.size());
    package.AddMovie(std::move(movie));
  }
  return package;
}

}  // namespace

std::string Build(const BuildOptions& options) {
  const ContentPackage package = Collect(options);
  Tarsk::Content::WrittenContent written;
  for (const auto& target : {options.Server, options.Package}) {
    try {
      // A folder this tool wrote before loses its old versions first.
      std::error_code ec;
      if (fs::is_regular_file(target / "versions.csv", ec)) fs::remove_all(target / ContentPackage::kPlatformFolder);
      written = package.Write(target, options.Environment);
    } catch (const std::exception& e) {
      throw ContentError(target.string(), e.what());
    }
  }
  // The package boots from itself: both groups read the shipped folder.
  const std::string config = "{\n \"download\": {\"root\": \".\", \"environment\": \"" + options.Environment +
                             "\"},\n \"builtIn\": {\"root\": \".\", \"environment\": \"" + options.Environment + "\"}\n}\n";
  Tarsk::Content::WriteFileAtomic(options.Package / "Config" / "TarskManifestConfig.json",
                                  std::vector<std::uint8_t>(config.begin(), config.end()));
  // The sound manager's scene BGM fades ship with the client, beside its loader configuration.
  const fs::path fades = options.Source / "sound" / kFadeSettings;
  const fs::path shipped = options.Package / "Config" / kFadeSettings;
  std::error_code ec;
  if (fs::is_regular_file(fades, ec)) Tarsk::Content::WriteFileAtomic(shipped, Read(fades));
  else fs::remove(shipped, ec);
  return "version " + written.VersionHash + ": " + std::to_string(written.Bundles.m_manifestCollection.size()) + " bundles, " +
         std::to_string(written.Sounds.m_manifestCollection.size()) + " sound banks, " +
         std::to_string(written.Movies.m_manifestCollection.size()) + " movies";
}

}  // namespace LumevaContent

#include <algorithm>

#include "ContentTool.h"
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

bool Splittable(std::size_t size) {
  return static_cast<std::int64_t>(size) >= kSplitFrom && size % (Parvelin::Downloads::SplitFile::BlockSize + 1) != 1;
}

ContentPackage Collect(const BuildOptions& options) {
  ContentPackage package;
  BundleSource mst{"mst", {}, {}, {"master"}};
  AddFolder(mst, options.Built / "Mst", ".bytes", "Mst/", AssetType::TextAsset);
  if (mst.Assets.empty()) throw ContentError((options.Built / "Mst").string(), "no master files");
  package.AddBundle(std::move(mst));
  BundleSource ui{"ui", {}, {}, {"ui"}};
  AddFolder(ui, options.Source / "ui", ".json", "UI/", AssetType::TextAsset);
  AddFolder(ui, options.Built / "UI", ".png", "UI/", AssetType::Texture2D);
  package.AddBundle(std::move(ui));
  BundleSource charts{"charts", {}, {}, {"live"}};
  AddFolder(charts, options.Source / "charts", ".json", "Charts/", AssetType::TextAsset);
  package.AddBundle(std::move(charts));
  BundleSource resources{"resources", {}, {}, {"settings"}};
  AddFolder(resources, options.Source / "resources", ".json", "Resources/", AssetType::TextAsset);
  package.AddBundle(std::move(resources));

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
    MediaSource movie{file.stem().string(), Read(movies / file), {}, false, {"movie"}};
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
  return "version " + written.VersionHash + ": " + std::to_string(written.Bundles.m_manifestCollection.size()) + " bundles, " +
         std::to_string(written.Sounds.m_manifestCollection.size()) + " sound banks, " +
         std::to_string(written.Movies.m_manifestCollection.size()) + " movies";
}

}  // namespace LumevaContent

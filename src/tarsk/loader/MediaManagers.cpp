/*
 * Builds the sound and movie configurations of a group and keeps the two callbacks that delete
 * unused merged files. Both configurations share one path layout and differ in folder, manifest
 * name, file extensions and builders. The callbacks are static state, empty until they are set and
 * again after a static reset.
 */
#include "tarsk/loader/MediaManagers.h"

#include "system/Statics.h"
#include "tarsk/assets/ManifestParsers.h"
#include "tarsk/assets/TarskMediaLoadDatabase.h"
#include "tarsk/loader/LoaderConst.h"
#include "tarsk/loader/TarskManifestConfig.h"

namespace Tarsk::Downloads {

using namespace Parvelin;
using namespace Parvelin::Downloads::Media;

namespace {

struct SplitCacheCleaners {
  std::function<void()> sounds, movies;
};
// Created on first use, so it is ready whichever static object asks first.
SplitCacheCleaners& Cleaners() {
  static SplitCacheCleaners cleaners;
  return cleaners;
}
// Drops the callbacks with the other statics, so nothing they captured is called after a reset.
System::StaticReset s_mediaManagersReset([] { Cleaners() = {}; });

GroupConfig Group(const std::string& identifier, const char* folder, const char* manifest, ServerPathPtr server,
                  ServerPathPtr remote, ServerPathPtr storage) {
  const auto names = LoaderConst::PlatformNames();
  // Files lie under platform, folder and hash, as in "Android/Sound/<hash>/<name>"; the order of
  // the placeholders is not the order of the path.
  return GroupConfig(identifier, manifest, std::move(server), std::move(remote),
                     FilePathFormat(std::string("{0}/") + folder + "/{2}/{1}", names),
                     SaveDataConfig("version.json", std::move(storage), FilePathFormat("{1}_{2}", names)));
}

}  // namespace

void SetUnusedSplitCacheCleaners(std::function<void()> sounds, std::function<void()> movies) {
  // Replaces both at once; an empty function switches that cleaning off.
  Cleaners() = {std::move(sounds), std::move(movies)};
}

void CleanUnusedSplitCache(bool sounds) {
  const auto& cleaner = sounds ? Cleaners().sounds : Cleaners().movies;
  // Calling an empty std::function would throw, so without a cleaner this does nothing.
  if (cleaner) cleaner();
}

std::shared_ptr<const SoundConfig> MakeSoundConfig(const std::string& identifier, ServerPathPtr server, ServerPathPtr remote,
                                                   ServerPathPtr storage) {
  return std::make_shared<SoundConfig>(
      Group(identifier, "Sound", TarskManifestNames::SoundManifest, std::move(server), std::move(remote), std::move(storage)),
      SoundExtensions{"_awb", "_acb", "PrimaryPart", "SecondaryPart"}, std::make_shared<TarskSoundManagerBuilder>(),
      std::make_shared<TarskSoundLoadDatabaseBuilder>(std::make_shared<TarskBinaryParserBuilder<TarskSoundManifest>>()));
}

std::shared_ptr<const MovieConfig> MakeMovieConfig(const std::string& identifier, ServerPathPtr server, ServerPathPtr remote,
                                                   ServerPathPtr storage) {
  return std::make_shared<MovieConfig>(
      Group(identifier, "Movie", TarskManifestNames::MovieManifest, std::move(server), std::move(remote), std::move(storage)),
      MovieExtensions{"_usm", "PrimaryPart", "SecondaryPart"}, std::make_shared<TarskMovieManagerBuilder>(),
      std::make_shared<TarskMovieLoadDatabaseBuilder>(std::make_shared<TarskBinaryParserBuilder<TarskMovieManifest>>()));
}

}  // namespace Tarsk::Downloads

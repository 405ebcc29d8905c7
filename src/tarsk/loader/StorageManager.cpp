// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/loader/StorageManager.h"

#include "fenlow/runtime/CoroutineManager.h"
#include "parvelin/bundles/Caching.h"
#include "parvelin/media/MovieFileManager.h"
#include "parvelin/media/SoundFileManager.h"
#include "system/Exceptions.h"
#include "system/Statics.h"
#include "tarsk/loader/TarskLoader.h"

namespace Tarsk {

using namespace Parvelin::Downloads;

namespace {

// Holds the loader that the queries read. It returns a reference to the pointer, so that
// Construct, Dispose and the reset can assign through it, and as a function-local static it is
// created on first use, whatever order other globals are initialised in.
Downloads::TarskLoader*& Current() {
  static Downloads::TarskLoader* loader = nullptr;
  return loader;
}

// The two halves of the sound player's hand-over; a clearing needs both.
struct SoundRelease {
  std::function<void(const std::string&)> remove;
  std::function<void()> releaseUnused;
};

SoundRelease& Release() {
  static SoundRelease release;
  return release;
}

// Puts both slots back to empty, so neither a loader nor a sound release carries over a reset.
System::StaticReset s_storageManagerReset([] {
  Current() = nullptr;
  Release() = {};
});

// A missing loader is an error and throws, while a loader without a sound or movie manager is a
// normal state that the queries answer with an empty list, null or false.
Downloads::TarskLoader& Need() {
  if (Current() == nullptr) throw System::InvalidOperationException("StorageManager has no loader");
  return *Current();
}

// The records of a media manager that carry at least one of the labels; none without it.
template <class Manager>
auto Labelled(Manager* manager, const std::vector<std::string>& labels) {
  // decltype does not evaluate its operand, so naming the list type through a null manager is
  // fine; the null test follows before any real call.
  decltype(manager->GetList()) list;
  if (manager == nullptr) return list;
  for (auto* record : manager->GetList())
    if (StorageManager::HasAnyLabel(*record, labels)) list.push_back(record);
  return list;
}

}  // namespace

// Keeps only the pointer and takes no ownership: the loader has to stay alive until Dispose or
// another Construct replaces it.
void StorageManager::Construct(Downloads::TarskLoader* loader) { Current() = loader; }
// Forgets the loader without destroying it. An installed sound release stays, as it is kept apart.
void StorageManager::Dispose() { Current() = nullptr; }
Downloads::TarskLoader* StorageManager::GameLoader() { return Current(); }

std::vector<RuntimeBundleData*> StorageManager::GetUncachedAssetBundleList(const std::vector<std::string>& labels) {
  auto& loader = Need();
  std::vector<RuntimeBundleData*> list;
  for (auto* record : loader.GetBundleList())
    if (!record->IsCached() && HasAnyLabel(*record, labels)) list.push_back(record);
  return list;
}

// The download test goes by cue sheet name, so one record stands for the whole sheet. The label
// test runs only for records that still need a download.
std::vector<Media::ISoundFileData*> StorageManager::GetUncachedSoundList(const std::vector<std::string>& labels) {
  std::vector<Media::ISoundFileData*> list;
  auto* sounds = Need().SoundFiles();
  if (sounds == nullptr) return list;
  for (auto* record : sounds->GetList())
    if (sounds->NeedsCacheDownload(record->CueSheet()) && HasAnyLabel(*record, labels)) list.push_back(record);
  return list;
}

std::vector<Media::ISoundFileData*> StorageManager::GetSoundList(const std::vector<std::string>& labels) {
  return Labelled(Need().SoundFiles(), labels);
}

std::vector<Media::IMovieFileData*> StorageManager::GetMovieList(const std::vector<std::string>& labels) {
  return Labelled(Need().MovieFiles(), labels);
}

bool StorageManager::ExistsMovieStaleFileCache(const std::string& identifier) {
  auto* movies = Need().MovieFiles();
  return movies != nullptr && movies->ExistsStaleFileCache(identifier);
}

std::vector<Media::IMovieFileData*> StorageManager::GetUncachedMovieList(const std::vector<std::string>& labels) {
  std::vector<Media::IMovieFileData*> list;
  auto* movies = Need().MovieFiles();
  if (movies == nullptr) return list;
  for (auto* record : movies->GetList())
    if (movies->NeedsCacheDownload(record->Identifier()) && HasAnyLabel(*record, labels)) list.push_back(record);
  return list;
}

AccessLocationPtr StorageManager::GetLocation(const RuntimeBundleData& data) { return Need().GetBundleLocation(data); }

AccessLocationPtr StorageManager::GetLocation(const Media::IMovieFileData& data) {
  auto* movies = Need().MovieFiles();
  return movies != nullptr ? movies->GetFileLocation(data.Identifier()) : nullptr;
}

// A sound has two locations; without a sound manager both halves of the pair are null.
std::pair<AccessLocationPtr, AccessLocationPtr> StorageManager::GetLocation(const Media::ISoundFileData& data) {
  auto* sounds = Need().SoundFiles();
  return sounds != nullptr ? sounds->GetFileLocation(data.CueSheet()) : std::pair<AccessLocationPtr, AccessLocationPtr>{};
}

Media::ISoundFileData* StorageManager::FindSoundData(const std::string& cueSheetName) {
  auto* sounds = Need().SoundFiles();
  return sounds != nullptr ? sounds->Find(cueSheetName) : nullptr;
}

Media::IMovieFileData* StorageManager::FindMovieData(const std::string& movieKey) {
  auto* movies = Need().MovieFiles();
  return movies != nullptr ? movies->Find(movieKey) : nullptr;
}

bool StorageManager::HasPlayableSoundFile(const std::string& cueSheetName) {
  auto* sounds = Need().SoundFiles();
  return sounds != nullptr && sounds->HasPlayableFile(cueSheetName);
}

bool StorageManager::HasPlayableMovieFile(const std::string& movieKey) {
  auto* movies = Need().MovieFiles();
  return movies != nullptr && movies->HasPlayableFile(movieKey);
}

// False can mean that the file needs no download or that there is no sound manager at all, so it
// does not prove that the sound is present.
bool StorageManager::NeedsSoundCacheDownload(const std::string& cueSheetName) {
  auto* sounds = Need().SoundFiles();
  return sounds != nullptr && sounds->NeedsCacheDownload(cueSheetName);
}

bool StorageManager::NeedsMovieCacheDownload(const std::string& movieKey) {
  auto* movies = Need().MovieFiles();
  return movies != nullptr && movies->NeedsCacheDownload(movieKey);
}

std::vector<Media::ISoundFileData*> StorageManager::GetSoundList() {
  auto* sounds = Need().SoundFiles();
  return sounds != nullptr ? sounds->GetList() : std::vector<Media::ISoundFileData*>{};
}

std::vector<Media::IMovieFileData*> StorageManager::GetMovieList() {
  auto* movies = Need().MovieFiles();
  return movies != nullptr ? movies->GetList() : std::vector<Media::IMovieFileData*>{};
}

// An empty std::function counts as false, so installing only one of the two still reads as not
// installed.
bool StorageManager::IsSoundReleaseInstalled() { return Release().remove && Release().releaseUnused; }

// Replaces both functions together; passing empty ones uninstalls the release and makes
// ClearDLFiles throw again.
void StorageManager::SetSoundRelease(std::function<void(const std::string&)> remove, std::function<void()> releaseUnused) {
  Release() = {std::move(remove), std::move(releaseUnused)};
}

bool StorageManager::HasABFile(const std::string& identifier) { return Need().HasBundle(identifier); }

// An asset path is resolved in two steps, path to record and record to bundle identifier. An
// unknown path or a record without a bundle gives false.
bool StorageManager::HasCachedAsset(const std::string& assetPath) {
  auto& loader = Need();
  auto* asset = loader.GetBundleAsset(assetPath);
  return asset != nullptr && asset->BundleData != nullptr && loader.HasBundle(asset->BundleData->Identifier());
}

// Only the check and the engine cache clearing happen during this call. The rest runs as a
// coroutine over later frames, so the caller must wait for onCompleted before treating the storage
// as empty.
void StorageManager::ClearDLFiles(System::Action<> onCompleted) {
  // The sound player must let go of the banks before their files go.
  const auto release = Release();
  // Tested before the first deletion, so a refused call leaves the storage as it was. The copy
  // taken above serves the whole run, even if the installed functions are replaced while frames
  // pass.
  if (!IsSoundReleaseInstalled())
    throw System::InvalidOperationException("StorageManager has no sound release; the storage is not cleared");
  Parvelin::Bundles::Caching::ClearCache();
  Fenlow::CoroutineManager::Construct();
  // The lambda captures nothing and takes its values as parameters on purpose. A coroutine keeps
  // its parameters in its own frame, whereas captures would live in the closure object, which is
  // gone when this statement ends.
  Fenlow::CoroutineManager::Process(Engine::MakeEnumerator([](SoundRelease release, System::Action<> onCompleted) -> Engine::Coroutine {
    if (Current() != nullptr) {
      // Cue sheet names are copied first: a record may go while the frames pass.
      std::vector<std::string> cueSheets;
      if (auto* sounds = Current()->SoundFiles())
        for (auto* record : sounds->GetList()) cueSheets.push_back(record->CueSheet());
      for (const auto& cueSheet : cueSheets) {
        release.remove(cueSheet);
        // One sheet a frame spreads the work: three cue sheets take three yields before the unused
        // sounds are released.
        co_yield nullptr;
      }
      // Runs once, after the last sheet is out, so that sounds used by several sheets are judged
      // when all have been removed.
      release.releaseUnused();
    }
    // The loader is read again because Dispose may have run during the yields; a pointer kept from
    // before them could be stale. Without a loader this step is skipped, and onCompleted is still
    // called.
    if (auto* loader = Current()) co_yield loader->CacheClear();
    onCompleted.Call();
  }(release, std::move(onCompleted))));
}

}  // namespace Tarsk

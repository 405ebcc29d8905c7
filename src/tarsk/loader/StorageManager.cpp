#include "tarsk/loader/StorageManager.h"

#include "fenlow/runtime/CoroutineManager.h"
#include "parvelin/bundles/Caching.h"
#include "system/Exceptions.h"
#include "system/Statics.h"
#include "tarsk/loader/TarskLoader.h"

namespace Tarsk {

using namespace Parvelin::Downloads;

namespace {

Downloads::TarskLoader*& Current() {
  static Downloads::TarskLoader* loader = nullptr;
  return loader;
}

System::StaticReset s_reset([] { Current() = nullptr; });

Downloads::TarskLoader& Need() {
  if (Current() == nullptr) throw System::InvalidOperationException("StorageManager has no loader");
  return *Current();
}

// The records of a media manager that carry at least one of the labels; none without it.
template <class Manager>
auto Labelled(Manager* manager, const std::vector<std::string>& labels) {
  decltype(manager->GetList()) list;
  if (manager == nullptr) return list;
  for (auto* record : manager->GetList())
    if (StorageManager::HasAnyLabel(*record, labels)) list.push_back(record);
  return list;
}

}  // namespace

void StorageManager::Construct(Downloads::TarskLoader* loader) { Current() = loader; }
void StorageManager::Dispose() { Current() = nullptr; }
Downloads::TarskLoader* StorageManager::GameLoader() { return Current(); }

std::vector<RuntimeBundleData*> StorageManager::GetUncachedAssetBundleList(const std::vector<std::string>& labels) {
  auto& loader = Need();
  std::vector<RuntimeBundleData*> list;
  for (auto* record : loader.GetBundleList())
    if (!loader.HasBundle(record->Identifier()) && HasAnyLabel(*record, labels)) list.push_back(record);
  return list;
}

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

bool StorageManager::HasABFile(const std::string& identifier) { return Need().HasBundle(identifier); }

bool StorageManager::HasCachedAsset(const std::string& assetPath) {
  auto& loader = Need();
  auto* asset = loader.GetBundleAsset(assetPath);
  return asset != nullptr && asset->BundleData != nullptr && loader.HasBundle(asset->BundleData->Identifier());
}

void StorageManager::ClearDLFiles(System::Action<> onCompleted) {
  Parvelin::Bundles::Caching::ClearCache();
  Fenlow::CoroutineManager::Construct();
  Fenlow::CoroutineManager::Process(Engine::MakeEnumerator([](System::Action<> onCompleted) -> Engine::Coroutine {
    if (auto* loader = Current()) co_yield loader->CacheClear();
    onCompleted.Call();
  }(std::move(onCompleted))));
}

}  // namespace Tarsk

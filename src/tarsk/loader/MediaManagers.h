#pragma once
// The sound-bank and movie file managers of a group behind the loader's media port, and the
// group configurations they are built from: files under "<Platform>/Sound/<hash>/" and
// "<Platform>/Movie/<hash>/" of the group's roots, named "<name>_acb", "<name>_awb" and
// "<name>_usm" with "PrimaryPart" and "SecondaryPart" after them for split files, read from
// the manifest bundle's "soundManifest" and "movieManifest" (binary form).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/media/MediaConfig.h"
#include "parvelin/media/MovieFileManager.h"
#include "parvelin/media/SoundFileManager.h"
#include "tarsk/loader/TarskMediaPort.h"

namespace Tarsk::Downloads {

std::shared_ptr<const Parvelin::Downloads::Media::SoundConfig> MakeSoundConfig(const std::string& identifier,
                                                                               Parvelin::ServerPathPtr server,
                                                                               Parvelin::ServerPathPtr remote,
                                                                               Parvelin::ServerPathPtr storage);
std::shared_ptr<const Parvelin::Downloads::Media::MovieConfig> MakeMovieConfig(const std::string& identifier,
                                                                               Parvelin::ServerPathPtr server,
                                                                               Parvelin::ServerPathPtr remote,
                                                                               Parvelin::ServerPathPtr storage);

// What the loader's split-cache steps run for sound banks and for movies: the game's sound and
// movie managers delete the merged caches nothing of theirs uses (empty: nothing is deleted).
void SetUnusedSplitCacheCleaners(std::function<void()> sounds, std::function<void()> movies);
void CleanUnusedSplitCache(bool sounds);

// The port over a sound or movie file manager (the manager's own interface stays reachable).
template <class Manager, class Config>
class MediaManagerPort final : public IMediaFileManager {
 public:
  MediaManagerPort(std::shared_ptr<const Config> config, const Parvelin::Platform& platform)
      : m_config(std::move(config)), m_manager(m_config->BuildManager(platform)) {}
  ~MediaManagerPort() override {
    if (m_manager) m_manager->Dispose();
  }
  void SetOnError(System::Action<const std::vector<Parvelin::Downloads::ResultCode>&> onError) override {
    m_manager->SetOnError(std::move(onError));
  }
  Engine::Coroutine Setup(Parvelin::Platform platform, Parvelin::Downloads::IManifestLoader& manifest) override {
    return m_manager->Setup(std::move(platform), manifest, *m_config);
  }
  Engine::Coroutine Login(Parvelin::Platform platform, Parvelin::Downloads::IManifestLoader& manifest) override {
    return m_manager->Login(std::move(platform), manifest, *m_config);
  }
  void Logout() override { m_manager->Logout(); }
  void DoUpdate() override { m_manager->DoUpdate(); }
  void Stop() override { m_manager->Stop(); }
  Engine::Coroutine ClearStorage() override { return m_manager->ClearStorage(); }
  void DeleteUnusedSplitCache() override {
    CleanUnusedSplitCache(std::is_same_v<Manager, Parvelin::Downloads::Media::ISoundFileManager>);
  }
  Manager& Get() { return *m_manager; }

 private:
  std::shared_ptr<const Config> m_config;
  std::unique_ptr<Manager> m_manager;
};

using SoundManagerPort = MediaManagerPort<Parvelin::Downloads::Media::ISoundFileManager, Parvelin::Downloads::Media::SoundConfig>;
using MovieManagerPort = MediaManagerPort<Parvelin::Downloads::Media::IMovieFileManager, Parvelin::Downloads::Media::MovieConfig>;

}  // namespace Tarsk::Downloads

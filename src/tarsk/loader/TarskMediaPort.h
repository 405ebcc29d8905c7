#pragma once
// What the game's loader needs of a sound-bank or movie file manager: set-up from the
// built-in manifest, login into the current one, logout, per-frame work, stop and storage
// clearing, with its failures reported as lists of result codes.

#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/downloads/DownloadsFwd.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/ResultCode.h"
#include "system/Delegate.h"

namespace Tarsk::Downloads {

class IMediaFileManager {
 public:
  virtual ~IMediaFileManager() = default;
  virtual void SetOnError(System::Action<const std::vector<Parvelin::Downloads::ResultCode>&> onError) = 0;
  virtual Engine::Coroutine Setup(Parvelin::Platform platform, Parvelin::Downloads::IManifestLoader& manifest) = 0;
  virtual Engine::Coroutine Login(Parvelin::Platform platform, Parvelin::Downloads::IManifestLoader& manifest) = 0;
  virtual void Logout() = 0;
  virtual void DoUpdate() = 0;
  virtual void Stop() = 0;
  virtual Engine::Coroutine ClearStorage() = 0;
  // Deletes the merged split-file caches that nothing uses (the login's clean-up step).
  virtual void DeleteUnusedSplitCache() = 0;
};

}  // namespace Tarsk::Downloads

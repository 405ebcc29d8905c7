/*
 * Walks the player through agreeing to a download, from measuring to a single accept or decline
 * answer. Play takes the input lock and runs two steps: PlayCore's dialog, then the unlock, which
 * waits until the caller's callback has returned. Accepting leads to the free space check, and a
 * shortfall loops through the notice back into PlayCore without answering the caller. Subclasses
 * supply the raw size and the categories, while Measured keeps the size for the object's life. The
 * free space source is shared by all confirmations.
 */
#include "tarsk/download/DownloadConfirm.h"

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <memory>

#include "engine/Application.h"
#include "fenlow/tasks/TaskSequence.h"
#include "parvelin/media/MovieFileManager.h"
#include "parvelin/media/SoundFileManager.h"
#include "system/Statics.h"
#include "tarsk/loader/StorageManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace Tarsk {

namespace {

// A function-local static is built on first use, so the source can be reached during static
// initialisation of other files too.
std::function<std::int64_t()>& FreeSpaceSource() {
  static std::function<std::int64_t()> source;
  return source;
}

System::StaticReset s_downloadConfirmReset([] { FreeSpaceSource() = nullptr; });

}  // namespace

// The product is rounded to float before the ceiling. 1,048,576 gives 1,258,291.25 and so
// 1,258,292, while 1,000,000 rounds to exactly 1,200,000; in double the tiny excess of 1.2f would
// push it to 1,200,001.
std::int64_t DownloadConfirm::PaddedSize(std::int64_t size) {
  const float padded = static_cast<float>(size) * FudgeDLSizeRate;
  return static_cast<std::int64_t>(std::ceil(padded));
}

void DownloadConfirm::SetFreeSpaceSource(std::function<std::int64_t()> source) { FreeSpaceSource() = std::move(source); }

bool DownloadConfirm::IsFreeSpaceSourceInstalled() { return static_cast<bool>(FreeSpaceSource()); }

std::int64_t DownloadConfirm::GetStorageFreeSpace() {
  // The source is asked on every call and nothing is cached, so a retry sees space freed in the
  // meantime.
  if (FreeSpaceSource()) return FreeSpaceSource()();
  std::error_code error;
  const auto space = std::filesystem::space(Engine::Application::persistentDataPath(), error);
  // An unreadable file system counts as full, so the player is told rather than the write failing.
  return error ? 0 : static_cast<std::int64_t>(space.available);
}

std::int64_t DownloadConfirm::Measured() {
  // A separate flag marks the measurement as done because 0 is a valid size and must not trigger
  // another one.
  if (!m_isInit) {
    m_size = GetDLSize();
    m_isInit = true;
  }
  return m_size;
}

// Tests the raw size, not the padded one. The first call here, to DLSize or to PlayCore fixes the
// size for later calls.
bool DownloadConfirm::IsNeed() { return Measured() > 0; }

std::int64_t DownloadConfirm::DLSize() { return Measured(); }

void DownloadConfirm::Play(Engine::Object* lifeCycle, std::vector<std::string> msgParams, System::Action<Result> onClosed) {
  auto lock = InputManager::Lock();
  Fenlow::StepTask steps;
  // The confirmation object lives until the chain has run.
  auto self = shared_from_this();
  steps.Push(Fenlow::TaskSequence::Task([self, lifeCycle, msgParams, onClosed](System::Action<> next) {
    // An override of PlayCore has to call this callback once: it answers the caller and then
    // starts the unlock step, so without it input stays locked.
    self->PlayCore(lifeCycle, self->Id(), msgParams, System::Action<bool>([self, onClosed, next](bool accepted) {
               onClosed.Call(self->GetResult(accepted));
               next.Call();
             }));
  }));
  steps.Push(System::Action<>([lock] { InputManager::Unlock(lock); }));
  steps.Process();
}

void DownloadConfirm::PlayCore(Engine::Object* lifeCycle, const std::string& dialogId, std::vector<std::string> msgParams,
                               System::Action<bool> onClosed) {
  const std::int64_t padded = PaddedSize(Measured());
  char mb[32];
  std::snprintf(mb, sizeof mb, "%.1f", static_cast<double>(TarskUtils::ByteToMB(padded)));
  // The size takes parameter 0, which shifts the caller's own parameters to 1 and up.
  std::vector<std::string> params{mb};
  params.insert(params.end(), msgParams.begin(), msgParams.end());
  SystemDialog::Create(dialogId, {});
  SystemDialog::SetMessageParameters(params);
  auto self = shared_from_this();
  // Captures are copies because the handler outlives this call; the padded size checked is
  // therefore the one the player saw.
  SystemDialog::SetOnClosedOnce([self, lifeCycle, dialogId, msgParams, onClosed, padded](DialogResultCode result) {
    // Every result other than Append_0 counts as a decline, and no space check is made.
    if (result != DialogResultCode::Append_0) return onClosed.Call(false);
    // Exactly enough is still too little: 1,200,000 free against 1,200,000 padded leaves 0 and is
    // refused, one byte more passes.
    if (GetStorageFreeSpace() - padded <= 0) {
      // Passes the original msgParams, not params, or the size would be put in front a second
      // time.
      PlayNotEnoughFreeSpace([self, lifeCycle, dialogId, msgParams, onClosed] { self->PlayCore(lifeCycle, dialogId, msgParams, onClosed); });
      return;
    }
    onClosed.Call(true);
  });
  SystemDialog::Open();
}

void DownloadConfirm::PlayNotEnoughFreeSpace(System::Action<> onClosed) {
  SystemDialog::Create("DownloadNotEnoughFreeSpace", {});
  SystemDialog::SetOnClosedOnce([onClosed](DialogResultCode) { onClosed.Call(); });
  SystemDialog::Open();
}

std::int64_t MeasureUncached(const std::vector<std::string>& bundleLabels, const std::vector<std::string>& soundLabels,
                             const std::vector<std::string>& movieLabels) {
  std::int64_t total = 0;
  // Bundles count with their preview size, sounds and movies with their cache size. With nothing
  // uncached the total stays 0 and IsNeed answers false.
  for (const auto* bundle : StorageManager::GetUncachedAssetBundleList(bundleLabels)) total += bundle->Cachable().PreviewSize;
  for (const auto* sound : StorageManager::GetUncachedSoundList(soundLabels))
    total += Parvelin::Downloads::Media::SoundFileDataExtension::GetCacheSize(*sound);
  for (const auto* movie : StorageManager::GetUncachedMovieList(movieLabels))
    total += Parvelin::Downloads::Media::MovieFileDataExtension::GetCacheSize(*movie);
  return total;
}

std::int64_t AdditionalDLConfirm::GetDLSize() {
  return MeasureUncached({"Core", "Area", "Adv", "Scene", "Root", "Tutorial"}, {"Core", "Scene", "Live", "Tutorial"},
                         {"Core", "Scene", "Live", "Tutorial"});
}

// The categories are the union of the three label lists in GetDLSize, with Live coming from sounds
// and movies only, so a label added there belongs here too. They are filled in on a decline as
// well.
DownloadConfirm::Result AdditionalDLConfirm::GetResult(bool isAccept) {
  return {isAccept, {"Core", "Area", "Adv", "Scene", "Root", "Live", "Tutorial"}};
}

std::int64_t TutorialDLConfirm::GetDLSize() {
  return MeasureUncached({"Core", "Scene", "Tutorial", "Root", "Photo"}, {"Core", "Scene", "Tutorial"},
                         {"Core", "Scene", "Tutorial"});
}

// Same labels as the bundle list above, which already contains those of sounds and movies.
DownloadConfirm::Result TutorialDLConfirm::GetResult(bool isAccept) {
  return {isAccept, {"Core", "Scene", "Tutorial", "Photo", "Root"}};
}

}  // namespace Tarsk

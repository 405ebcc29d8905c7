/*
 * Chains the boot steps on a StepTask: a Task step receives a callback that carries the chain on,
 * a plain Action step just runs, and onComplete goes to Process for the end. Both sequences load
 * their tables before the sound and movie managers take rows from them.
 */
#include "lumeva/boot/CoreLoadFlow.h"

#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/boot/CoreSystemScene.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/mstloader/GameMstTableLoader.h"
#include "tarsk/platform/notification/LocalNotificationManager.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva {

using Task = Fenlow::TaskSequence::Task;

void CoreLoadFlow::SetupSystemCore(System::Action<> onComplete) {
  Fenlow::StepTask steps;
  // First in the chain because it calls back only when the sound, movie and asset services report
  // ready, so both managers are up when the rows are added below.
  steps.Push(Task([](System::Action<> next) { CoreSystemScene::Startup(next); }));
  steps.Push(Task([](System::Action<> next) { Tarsk::GameMstTableLoader::LoadLocal(next); }));
  steps.Push(System::Action<>([] {
    Tarsk::SoundManager::AddLocalMstData();
    Tarsk::MovieManager::AddLocalMstData();
    if (LumevaGameUtil::IsGameClosed()) ApplyServiceEnd();
  }));
  steps.Process(std::move(onComplete));
}

void CoreLoadFlow::ApplyServiceEndOptions() {
  // References into the saved data: the setters change it in place, and Save comes last so that it
  // covers all four values.
  auto& option = Tarsk::MngSaveData::OptionSaveData();
  auto& settings = option.OptionData();
  settings.ForceBgmOffFlag(false);
  settings.BgmVolume(0.7f);
  settings.SeVolume(0.7f);
  settings.VoiceVolume(0.7f);
  option.Save();
}

void CoreLoadFlow::ApplyServiceEnd() {
  ApplyServiceEndOptions();
  // No reminder is left waiting: every pause and return cancels them.
  Tarsk::LocalNotificationManager::SetLocalNotification(System::Action<bool>([](bool) { Tarsk::LocalNotificationManager::Cancel(); }));
}

void CoreLoadFlow::SetupAssetDB(System::Action<> onComplete) {
  Fenlow::StepTask steps;
  steps.Push(Task([](System::Action<> next) { Tarsk::Loader::LoginCurrent(next); }));
  steps.Push(Task([](System::Action<> next) { Tarsk::GameMstTableLoader::Load(next); }));
  steps.Push(System::Action<>([] {
    Tarsk::SoundManager::AddRemoteMstData();
    Tarsk::MovieManager::AddRemoteMstData();
  }));
  steps.Process(std::move(onComplete));
}

}  // namespace Lumeva

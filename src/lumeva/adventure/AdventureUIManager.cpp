/*
 * Turns script commands into actions that run later, in step with the script lines. A command
 * method packs its arguments and its completion into a closure and parks it in a queue;
 * UpdateSequence first runs the parked image loads one after another and then empties the queues.
 * Two queues can also be emptied from stage callbacks: the background one by a dark transition,
 * the text-end one by a talk. A command that can't run, for example without a stage, calls its
 * completion at once, so a script waiting on it goes on. The menu's handlers and the character
 * commands skip the queues and reach the stage directly.
 */
#include "lumeva/adventure/AdventureUIManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk::Scenes::Adventure {

namespace {
using namespace AdventureDefine;
using Sound::SoundId;
}  // namespace

// Writes an error entry at each call without a stage. Paths where a missing stage is acceptable
// test m_Stage directly instead and stay quiet.
bool AdventureUIManager::HasStage() const {
  if (m_Stage) return true;
  Engine::Log::Error("adventure: no stage is installed on the UI manager");
  return false;
}

// The handlers are moved out before the first one runs, because a handler may push to the same
// queue. Such an addition waits for the next firing and can't disturb the loop.
void AdventureUIManager::Fire(Queue& queue) {
  Queue handlers = std::move(queue);
  queue.clear();
  for (auto& handler : handlers) handler.Call();
}

// Dropped actions are destroyed without running, so the completions they hold are not called from
// here.
void AdventureUIManager::DropQueues() {
  for (Queue* q : {&m_BgPlayEvent, &m_TextPlayEvent, &m_TextEndEvent, &m_SoundEvent, &m_DarkEvent, &m_ProductEvent}) q->clear();
  m_PreLoadTask.clear();
}

void AdventureUIManager::OnDestroy() {
  DropQueues();
  FenlowBehaviour::OnDestroy();
}

// ---- lifecycle ----

void AdventureUIManager::Init() {
  m_TimeScale = DEFAULT_SPEED;
  m_IsQuick = false;
  m_IsOpenLogWindow = false;
  m_LogList.clear();
  m_TempLogData.Clear();
  // Without a stage the log and speed are already reset, but the menu is not wired and the sound
  // slots keep their contents.
  if (!HasStage()) return;
  m_Stage->Init();
  m_Stage->SetLetterbox(false);
  if (auto* menu = m_MenuController.Get()) {
    menu->Init();
    // The handlers hold a reference they test before use, not a bare this, since the menu may call
    // them after the manager is gone.
    Engine::Ref<AdventureUIManager> self(this);
    // Hands out the address of the live list, so entries filed later show up without asking again.
    menu->RequestLogList = AdventureLogProvider([self]() -> const AdventureLogList* { return self ? &self->m_LogList : nullptr; });
    menu->OnActive = System::Action<bool>([self](bool v) { if (self) self->OnActive(v); });
    menu->OnAuto = System::Action<bool>([self](bool v) { if (self) self->OnAuto(v); });
    menu->OnQuick = System::Action<bool>([self](bool v) { if (self) self->OnQuick(v); });
    menu->OnLog = System::Action<bool>([self](bool v) { if (self) self->OnLog(v); });
    menu->ModifyStatus();
    menu->ChangeMenuActive(false);
  }
  for (auto& slot : m_SeIdArray) slot = SeData();
}

void AdventureUIManager::PreLoad(const AdvData& data, Done onComplete) {
  // The count starts at 1 for this function itself, which is given back by the last call of one().
  // Otherwise a stage load finishing immediately would bring it to 0 before the music was counted.
  // With both loads finishing at once it runs 1, 2, 1, 2, 1, 0; with neither, 1, 0.
  auto remaining = std::make_shared<int>(1);
  auto done = std::make_shared<Done>(std::move(onComplete));
  auto one = [remaining, done] {
    if (--*remaining == 0) done->Call();
  };
  if (m_Stage) {
    ++*remaining;
    m_Stage->PreLoad(data, Done(one));
  }
  if (data.FirstBgmId != 0 && SoundManager::IsInitialize()) {
    ++*remaining;
    SoundManager::PrepareSound(SOUND_TYPE::BGM, SoundId::Create(data.FirstBgmId), nullptr, Done(one));
  }
  one();
}

void AdventureUIManager::StartManager() { ChangeMenuActive(true); }


// The mode is stored even without a stage, because later commands test it. Going to Talk completes
// when the panel has faded in; other modes complete at once.
void AdventureUIManager::ChangeAdventureMode(AdventureMode mode, Done onEnded) {
  m_Mode = mode;
  if (!m_Stage) return onEnded.Call();
  if (mode == AdventureMode::Talk) {
    m_Stage->SetLetterbox(false);
    m_Stage->FadeTalkPanel(true, std::move(onEnded));
    return;
  }
  m_Stage->SetLetterbox(true);
  onEnded.Call();
}

void AdventureUIManager::EndAdventureMode(Done onEnded) {
  if (m_Mode != AdventureMode::Talk || !m_Stage) return onEnded.Call();
  // The reset gets no completion of its own; onEnded hangs on the panel fade alone.
  m_Stage->ResetCharacterAll(nullptr);
  m_Stage->FadeTalkPanel(false, std::move(onEnded));
}

// Starts one load and passes it a callback that starts the next, so loads never overlap and a load
// that doesn't call back holds up the whole line. The shared list stays alive through the
// captures. If the manager is gone when a load ends, the chain stops and onComplete is not called.
void AdventureUIManager::RunLoads(std::shared_ptr<std::vector<LoadTask>> loads, std::size_t index, Done onComplete) {
  if (index >= loads->size()) return onComplete.Call();
  (*loads)[index].Call(Done([this, loads, index, onComplete, self = Engine::Ref<AdventureUIManager>(this)] {
    if (!self) return;
    RunLoads(loads, index + 1, onComplete);
  }));
}

void AdventureUIManager::UpdateSequence(bool isNext, Done onCompleteSequence) {
  if (!isNext) return;
  // Clearing after filing keeps a line from being logged twice. A talk with empty text leaves no
  // entry, and of several talks before one sequence only the last is filed.
  if (!m_TempLogData.Text.empty()) {
    m_LogList.push_back(AdventureLogData::CopyForLog(m_TempLogData));
    m_TempLogData.Clear();
  }
  // The tasks are taken out first, so loads queued while these run belong to the next sequence.
  auto loads = std::make_shared<std::vector<LoadTask>>(std::move(m_PreLoadTask));
  m_PreLoadTask.clear();
  // The productions go before the background step because ScreenReset, a production, pushes to the
  // background queue and counts on it being fired afterwards.
  RunLoads(loads, 0, Done([this, onCompleteSequence] {
    Fire(m_SoundEvent);
    Fire(m_ProductEvent);
    FireBackgroundStep();
    Fire(m_TextPlayEvent);
    onCompleteSequence.Call();
  }));
}

// With a dark transition queued the background queue is left full here; the callback that PlayDark
// gives the stage fires it. If two transitions are queued, the first callback takes all the
// changes and the second finds the queue empty.
void AdventureUIManager::FireBackgroundStep() {
  if (!m_DarkEvent.empty()) Fire(m_DarkEvent);
  else Fire(m_BgPlayEvent);
}

void AdventureUIManager::SetSkip(System::Action<> onSkip) {
  if (m_MenuController) m_MenuController->OnSkipEnd = std::move(onSkip);
}

void AdventureUIManager::OpenSkipDialog() {
  // IsMenuActive is also the null check for the menu. While the menu is hidden, as during a movie,
  // the stage's movie dialog is opened instead.
  if (IsMenuActive()) m_MenuController->OpenSkip();
  else if (m_Stage) m_Stage->OpenMovieSkipDialog();
}

// The automatic run-through: auto and quick both on.
void AdventureUIManager::ProcessAging() {
  if (!m_MenuController) return;
  m_MenuController->SetAuto(true);
  m_MenuController->SetQuick(true);
}

void AdventureUIManager::ChangeMenuActive(bool active) {
  if (m_MenuController) m_MenuController->ChangeMenuActive(active);
}
bool AdventureUIManager::IsMenuActive() const { return m_MenuController && m_MenuController->IsMenuActive(); }

void AdventureUIManager::End() {
  DropQueues();
  if (m_Stage) m_Stage->End();
  if (m_MenuController) m_MenuController->End();
  for (auto& slot : m_SeIdArray) {
    slot.m_id = 0;
    slot.m_isLoop = false;
  }
  m_LogList.clear();
  m_TempLogData.Clear();
}

void AdventureUIManager::OnActive(bool active) {
  if (m_Stage) m_Stage->SetTextView(active, nullptr);
}

void AdventureUIManager::OnAuto(bool isAuto) {
  if (m_Stage) m_Stage->SetAuto(isAuto);
}

void AdventureUIManager::OnQuick(bool isQuick) {
  m_IsQuick = isQuick;
  float speed = DEFAULT_SPEED;
  if (isQuick) {
    // The speed from the settings wins; QUIQ_SPEED serves when none are set. Leaving quick mode
    // returns to DEFAULT_SPEED.
    speed = m_Settings ? m_Settings->quickSpeed : QUIQ_SPEED;
    if (m_Stage) m_Stage->StopVoice();
  }
  if (m_Stage) m_Stage->SetQuick(isQuick);
  SetTimeScale(speed);
}

void AdventureUIManager::OnLog(bool isOpen) {
  m_IsOpenLogWindow = isOpen;
  if (isOpen && m_Stage) m_Stage->StopVoice();
}

void AdventureUIManager::SetTimeScale(float speed) {
  m_TimeScale = speed;
  if (m_Stage) m_Stage->SetTimeScale(speed);
}

// ---- background queue ----

void AdventureUIManager::ShowBackground(const ShowBackgroundArgs& args, Done onEnded) {
  // The mode is tested first, so Talk mode writes no error entry. It is the mode at the time of
  // the command that counts, not the one when the queue fires.
  if (m_Mode == AdventureMode::Talk || !HasStage()) return onEnded.Call();
  m_BgPlayEvent.push_back([this, args, onEnded] { m_Stage->ShowBackground(args.BgId.value_or(""), args.IsReset, onEnded); });
}

void AdventureUIManager::ResetBackground() {
  if (!HasStage()) return;
  m_BgPlayEvent.push_back([this] { m_Stage->ResetBackground(); });
}

void AdventureUIManager::ScaleBackground(const ScaleBackgroundArgs& args, Done onEnded) {
  if (!HasStage()) return onEnded.Call();
  m_BgPlayEvent.push_back([this, args, onEnded] { m_Stage->ScaleBackground(args.Scale, args.Duration, onEnded); });
}

void AdventureUIManager::MoveBackground(const MoveBackgroundArgs& args, Done onEnded) {
  if (!HasStage()) return onEnded.Call();
  m_BgPlayEvent.push_back([this, args, onEnded] { m_Stage->MoveBackground(args, onEnded); });
}

void AdventureUIManager::ShowStill(const ShowStillArgs& args, Done onEnded) {
  if (m_Mode == AdventureMode::Talk || !HasStage()) return onEnded.Call();
  m_BgPlayEvent.push_back([this, args, onEnded] { m_Stage->ShowStill(args.StillId.value_or(""), args.IsReset, onEnded); });
}

void AdventureUIManager::ResetStill() {
  if (!HasStage()) return;
  m_BgPlayEvent.push_back([this] { m_Stage->ResetStill(); });
}

void AdventureUIManager::ResetBgLayer() {
  // The two resets go to the background queue's next firing.
  m_BgPlayEvent.push_back([this] {
    ResetBackground();
    ResetStill();
  });
}

void AdventureUIManager::ShowMovie(const ShowMovieArgs& args, Done onComplete) {
  if (!HasStage()) return onComplete.Call();
  m_BgPlayEvent.push_back([this, args, onComplete] {
    // Read when the movie starts, not when the command is queued, so a menu that was hidden just
    // before stays hidden afterwards.
    const bool menuWasActive = IsMenuActive();
    ChangeMenuActive(false);
    m_Stage->PlayMovie(args.MovieId, Done([this, menuWasActive, onComplete] {
      ChangeMenuActive(menuWasActive);
      onComplete.Call();
    }));
  });
}

void AdventureUIManager::PreLoadBgImage(const ShowBackgroundArgs& args) {
  if (m_Mode == AdventureMode::Talk || !m_Stage) return;
  const std::string id = args.BgId.value_or("");
  // The task must pass next on to the load, since RunLoads goes on only when it is called.
  m_PreLoadTask.push_back([this, id](Done next) { m_Stage->LoadBg(id, std::move(next)); });
}

void AdventureUIManager::PreLoadStillImage(const ShowStillArgs& args) {
  if (!m_Stage) return;
  const std::string id = args.StillId.value_or("");
  m_PreLoadTask.push_back([this, id](Done next) { m_Stage->LoadStill(id, std::move(next)); });
}

// ---- dark and product queues ----

void AdventureUIManager::PlayDark(const PlayDarkArgs& args, Done onEnded) {
  if (!HasStage()) return onEnded.Call();
  // Stands in when no settings are set. It has to live as long as settingsDark, which may refer
  // into it.
  const AdventureSettings defaults;
  const auto& settingsDark = (m_Settings ? *m_Settings : defaults).GetDarkTime();
  DarkRecord dark;
  dark.Color = args.FadeColor.value_or(settingsDark.Color());
  // Script and settings times are in milliseconds and the stage gets seconds: 500 becomes 0.5.
  // They are fixed here, at the command, while PlayFade looks its defaults up when its queue
  // fires.
  dark.StartTime = args.StartTime.value_or(settingsDark.StartTime()) / 1000.0f;
  dark.WaitTime = args.WaitTime.value_or(settingsDark.WaitTime()) / 1000.0f;
  dark.EndTime = args.EndTime.value_or(settingsDark.EndTime()) / 1000.0f;
  m_DarkEvent.push_back([this, dark, onEnded] {
    // The first callback releases the background changes in the middle of the transition; the
    // second ends the command.
    m_Stage->Dark(dark, Done([this] { Fire(m_BgPlayEvent); }), onEnded);
  });
}

// A fade whose arguments are not valid ends when its line's product queue fires, as the command
// table has it, so that it keeps its place among the line's productions.
void AdventureUIManager::PlayFade(const PlayColorFadeArgs& args, Done onEnded) {
  if (!HasStage()) return onEnded.Call();
  m_ProductEvent.push_back([this, args, onEnded] {
    if (!args.IsValid()) return onEnded.Call();
    const AdventureSettings defaults;
    const AdventureSettings& s = m_Settings ? *m_Settings : defaults;
    m_Stage->Fade(args.FadeType, args.ProdType, args.FadeColor.value_or(s.screenFadeColor),
                  args.FadeTime.value_or(s.screenFadeTime) / 1000.0f, args.FadeAlpha, onEnded);
  });
}

void AdventureUIManager::PlayTelop(const PlayTelopArgs& args, Done onComplete) {
  if (!HasStage()) return onComplete.Call();
  m_ProductEvent.push_back([this, args, onComplete] { m_Stage->PlayTelop(args.PrefabName, args.Text, onComplete); });
}

void AdventureUIManager::PlayFlash(const PlayFlashArgs& args, Done onComplete) {
  if (!HasStage()) return onComplete.Call();
  m_ProductEvent.push_back([this, args, onComplete] { m_Stage->PlayFlash(args.PrefabName, onComplete); });
}

// Needs no stage, as the manager does the waiting itself. The length is worked out at the command
// with the speed of that moment: 2000 ms gives 2 seconds at speed 1 and 0.4 at speed 5, and a
// later speed change doesn't alter it. A speed of 0 or less is replaced to avoid dividing by it,
// and a negative time becomes 0.
void AdventureUIManager::Wait(const WaitArgs& args, Done onComplete) {
  const AdventureSettings defaults;
  const float ms = args.WaitTime.value_or((m_Settings ? *m_Settings : defaults).screenWaitTime);
  const float scale = m_TimeScale > 0 ? m_TimeScale : DEFAULT_SPEED;
  const float seconds = std::max(0.0f, ms / 1000.0f / scale);
  m_ProductEvent.push_back([this, seconds, onComplete] { CallWaitForSeconds(seconds, onComplete); });
}

void AdventureUIManager::ScreenReset(Done onComplete) {
  if (!HasStage()) return onComplete.Call();
  m_ProductEvent.push_back([this, onComplete] {
    // Queues one action that itself queues the two resets, so they run one background firing later
    // than that action, while the characters are reset right away.
    ResetBgLayer();
    m_Stage->ResetCharacterAll(onComplete);
  });
}

void AdventureUIManager::ShowTitle(const ShowTitleArgs& args, Done onComplete) {
  if (!HasStage()) return onComplete.Call();
  m_ProductEvent.push_back([this, args, onComplete] {
    ChangeMenuActive(false);
    m_Stage->PlayTitle(args.TitleName, args.TitleNumber, Done([this, onComplete] {
      // Turns the menu on whatever its state was before, unlike ShowMovie, which restores it.
      ChangeMenuActive(true);
      onComplete.Call();
    }));
  });
}

void AdventureUIManager::ShowLocation(const ShowLocationArgs& args, Done onComplete) {
  if (!HasStage()) return onComplete.Call();
  m_ProductEvent.push_back([this, args, onComplete] { m_Stage->PlayLocation(args.LocationName, onComplete); });
}

void AdventureUIManager::ShakeScreen(const ShakeScreenArgs& args, Done onComplete) {
  if (!HasStage()) return onComplete.Call();
  m_ProductEvent.push_back(
      [this, args, onComplete] { m_Stage->ShakeScreen(args.ShakeDirection, args.Strength, args.Duration, onComplete); });
}

void AdventureUIManager::ShowScreenFilter(const ShowFilterArgs& args, Done onComplete) {
  if (!HasStage()) return onComplete.Call();
  m_ProductEvent.push_back([this, args, onComplete] { m_Stage->ShowFilter(args.Type, args.PrefabName, onComplete); });
}

void AdventureUIManager::ResetScreenFilter(const ShowFilterArgs& args, Done onComplete) {
  if (!HasStage()) return onComplete.Call();
  m_ProductEvent.push_back([this, args, onComplete] { m_Stage->HideFilter(args.Type, args.PrefabName, onComplete); });
}

void AdventureUIManager::ResetAllScreenFilter(const ShowFilterArgs& args, Done onComplete) {
  if (!HasStage()) return onComplete.Call();
  m_ProductEvent.push_back([this, args, onComplete] { m_Stage->HideAllFilters(args.Type, onComplete); });
}

// ---- sound ----

void AdventureUIManager::PlayBgm(const PlayBgmArgs& args) {
  // Comes before the stop branch, so in Talk mode a stop request is ignored too.
  if (m_Mode == AdventureMode::Talk) return;
  // A stop acts at once, while a start waits for the sound queue.
  if (args.IsStop) {
    if (SoundManager::IsInitialize()) SoundManager::StopBgm();
    return;
  }
  const std::int32_t fade = m_Settings ? m_Settings->GetBgmFade() : 0;
  SoundManager::PlayOption option = SoundManager::CreateBGMOption(true, true, fade, fade);
  option.loopOption = SoundOptions::LoopOption::ForceLoop;
  const std::uint32_t id = args.BgmId;
  // Captures only values and not this, so the action doesn't depend on the manager.
  m_SoundEvent.push_back([id, option] {
    if (SoundManager::IsInitialize()) SoundManager::PlayBgm(SoundId::Create(id), option);
  });
}

void AdventureUIManager::PlaySe(const PlaySeArgs& args, Done onCompleted) {
  if (args.SeNum > 4) return onCompleted.Call();
  // Script numbers 1 to 4 become slots 0 to 3: 3 gives slot 2. Numbers of 0 or less fall to slot
  // 0, and those above 4 have already returned.
  const auto index = static_cast<std::size_t>(std::clamp(args.SeNum - 1, 0, 3));
  SeData& slot = m_SeIdArray[index];
  if (args.IsStop) {
    // Must be read before the id is cleared, since an id of 0 means a free slot.
    const bool playing = slot.m_id != 0 && slot.PlaybackHandle.IsPlaying();
    slot.m_id = 0;
    slot.m_isLoop = false;
    if (playing) slot.PlaybackHandle.Stop(std::move(onCompleted));
    else onCompleted.Call();
    return;
  }
  if (slot.m_id != 0 && !slot.PlaybackHandle.IsPlaying()) slot.PlaybackHandle.Stop(nullptr);
  if (args.SeId == 0 || !SoundManager::IsInitialize() || !SoundManager::Has(SOUND_TYPE::SE, SoundId::Create(args.SeId)))
    return onCompleted.Call();
  slot.m_id = args.SeId;
  slot.m_isLoop = args.SeType == SE_TYPE::LOOP;
  const std::int32_t fade = m_Settings ? m_Settings->GetSeFade() : 0;
  const SoundManager::PlayOption option = SoundManager::CreateOption(slot.m_isLoop, false, true, fade, fade);
  const std::uint32_t id = args.SeId;
  // The checks for quick mode and for a living manager wait until the action runs. In quick mode
  // the effect is skipped, and if the manager goes while the sound is being prepared nothing
  // plays; onCompleted is called in both cases.
  auto play = [this, index, id, option, onCompleted, self = Engine::Ref<AdventureUIManager>(this)] {
    if (m_IsQuick) return onCompleted.Call();
    SoundManager::PrepareSound(SOUND_TYPE::SE, SoundId::Create(id), nullptr, Done([this, index, id, option, onCompleted, self] {
      if (self) {
        SeData& s = m_SeIdArray[index];
        s.PlaybackHandle.Setup(SOUND_TYPE::SE, SoundId::Create(id));
        s.PlaybackHandle.PlayWithoutPrepare(option, nullptr);
      }
      onCompleted.Call();
    }));
  };
  // BEFORE shares the text queue, so it precedes the text only if its command came ahead of the
  // talk. AFTER waits for a talk to report its text end, as nothing else fires that queue. Other
  // timings go with the sound queue, the first to fire.
  switch (args.PlayTiming) {
    case SE_TIMING::BEFORE: m_TextPlayEvent.push_back(play); break;
    case SE_TIMING::AFTER: m_TextEndEvent.push_back(play); break;
    default: m_SoundEvent.push_back(play); break;
  }
}

// ---- text queue ----

void AdventureUIManager::Talk(const TalkArgs& args, Done onEnded) {
  // The log entry is filled in before the stage check, so the line is logged even when it can't be
  // shown.
  m_TempLogData.CharacterId = args.CharaId;
  m_TempLogData.Speaker = args.DispName;
  if (args.ViewType == TEXT_VIEW_TYPE::TELOP) m_TempLogData.Speaker += TextMstTable::GetText("Adv_Log_NameSuffix_Telop");
  m_TempLogData.Text = args.Text;
  m_TempLogData.VoiceId = args.VoiceId;
  m_TempLogData.TalkVolume = args.TalkVolume;
  if (!HasStage()) return onEnded.Call();
  // The first callback starts the effects waiting for the text's end; the second ends the command.
  m_TextPlayEvent.push_back([this, args, onEnded] { m_Stage->Talk(args, Done([this] { Fire(m_TextEndEvent); }), onEnded); });
}

void AdventureUIManager::SetNextTalk(const TalkArgs& args) {
  // Quietly does nothing without a stage: there is no completion to call, and the log entry is
  // left alone.
  if (!m_Stage) return;
  m_TextPlayEvent.push_back([this, args] { m_Stage->SetNextTalk(args); });
}

void AdventureUIManager::TalkHide(Done onEnded) {
  if (!HasStage()) return onEnded.Call();
  m_TextPlayEvent.push_back([this, onEnded] { m_Stage->SetTextView(false, onEnded); });
}

void AdventureUIManager::ShakeTalkWindow(const ShakeTalkWindowArgs& args, Done onEnded) {
  if (!HasStage()) return onEnded.Call();
  m_TextPlayEvent.push_back([this, args, onEnded] { m_Stage->ShakeTalkWindow(args, onEnded); });
}

// ---- characters: at once ----

#define ADV_DIRECT(Name, Args)                                                  \
  void AdventureUIManager::Name(const Args& args, Done onEnded) {               \
    if (!HasStage()) return onEnded.Call();                                     \
    m_Stage->Name(args, std::move(onEnded));                                    \
  }
// Each line makes a method that hands its arguments and completion straight to the stage method of
// the same name. These run at the call, so they can come ahead of changes queued earlier for the
// same line.
ADV_DIRECT(ShowCharacter, ShowCharacterArgs)
ADV_DIRECT(ResetCharacter, ShowCharacterArgs)
ADV_DIRECT(MoveCharacter, MoveCharacterArgs)
ADV_DIRECT(PlayCharacterMotion, PlayCharacterMotionArgs)
ADV_DIRECT(PlayCharacterFacial, PlayCharacterFacialArgs)
ADV_DIRECT(ShakeCharacter, ShakeCharacterArgs)
ADV_DIRECT(MorphingCharacter, MorphingCharacterArgs)
#undef ADV_DIRECT

void AdventureUIManager::ResetCharacterAll(Done onEnded) {
  if (!HasStage()) return onEnded.Call();
  m_Stage->ResetCharacterAll(std::move(onEnded));
}

// Only the menu reference is named here; the stage and the settings must be supplied through their
// setters.
LUMEVA_COMPONENT_DEFINE(AdventureUIManager, "Tarsk.Scenes.Adventure.AdventureUIManager", m_MenuController);

}  // namespace Tarsk::Scenes::Adventure

/*
 * Measures how far a player's taps fall from a metronome's beats and hands the result to the
 * caller as a tap timing. TapToAdjustTapTimingScene::Open loads or reuses the one scene instance,
 * wires its dialogs together and opens the confirmation; from there control passes to the
 * measurement and then to the result, where the player can adopt the value, measure again or try
 * it in a practice live. The dialogs report from DoOnClosed, and the scene's handlers choose the
 * next step. Sound callbacks may arrive late, so they check a reference, a flag or a run number
 * first.
 */
#include "lumeva/options/TapTiming.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "lumeva/live/views/LiveProductions.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/system/InputManager.h"

namespace Tarsk {

namespace {
// Although its key sits under Bgm, the metronome is played as a sound effect, so it has to be
// ended with StopSe.
const std::string kMetronome(SoundKey::TapToAdjustTapTiming::Bgm::Adjusting);
// The sample the start confirmation plays.
constexpr std::string_view kSample = SoundKey::TapToAdjustTapTiming::Se::Adjusting;
}  // namespace

// --- confirm start ---

namespace {
// An appended button that closes its dialog with the button's result.
void CloseOn(DialogBase* dialog, int index) {
  const Engine::Ref<DialogBase> self(dialog);
  dialog->SetAppendButtonAction(index, DialogBase::Action([self] {
    if (self) self->Close();
  }));
}
}  // namespace

void ConfirmStartAdjustmentDialog::Initialize(float, TapTimingSoundSettings* settings, Action onComplete) {
  CloseOn(this, 0);
  // The demonstration taps fall on the measured beats: the first after the first checked beat's
  // time, then one every checked interval.
  m_BeatTimeSec = settings ? settings->BeatSeconds() : 0.5f;
  const int interval = settings ? settings->m_CheckIntervalBeat : 0;
  m_PlayTapEffectTimeSec = m_BeatTimeSec * static_cast<float>(interval);
  // The lead before the first interval starts to count. With a beat of 0.5 s, start beat 8 and
  // interval 4, a step is 2 s and the lead 4 - 2 = 2 s; PlaySample starts the clock at -2, so the
  // first tap shows at 4 s, which is beat 8.
  m_StartMeasureSec = m_BeatTimeSec * static_cast<float>(settings ? settings->m_CheckStartBeat : 0) - m_PlayTapEffectTimeSec;
  m_PlayCount = settings ? std::max(settings->m_CheckCount, 0) : 0;
  if (m_TapEffect) m_TapEffect->SetActive(false);
  if (m_DemoText) m_DemoText->SetActive(false);
  SoundManager::PrepareSound(std::string(kSample), nullptr, std::move(onComplete));
}

// Loops through its own completion callback: when the sample ends during the demonstration, this
// runs again and resets clock and tap count, so the shown taps start over together with the sound.
void ConfirmStartAdjustmentDialog::PlaySample() {
  if (m_DemoText) m_DemoText->SetActive(true);
  m_ElapseTime = -m_StartMeasureSec;
  m_PlayCountRemine = m_PlayCount;
  std::weak_ptr<bool> alive = m_Alive;
  const Engine::Ref<ConfirmStartAdjustmentDialog> self(this);
  // A sample that ends at once (no sound to play) is not started again.
  m_StartingSample = true;
  SoundManager::PlaySe(std::string(kSample), SoundManager::Done([alive, self] {
                         if (!alive.expired() && self && self->m_Demonstrating && !self->m_StartingSample) self->PlaySample();
                       }));
  m_StartingSample = false;
}

void ConfirmStartAdjustmentDialog::DoOnOpened() {
  m_DemoTaps = 0;
  m_Demonstrating = true;
  SoundManager::StopBgm();
  PlaySample();
}

void ConfirmStartAdjustmentDialog::Update() {
  if (!m_Demonstrating) return;
  const float dt = Engine::Time::deltaTime();
  // Runs before the return below so that the effect of the last tap is still hidden once no taps
  // remain.
  if (m_TapEffectLeft > 0.0f && (m_TapEffectLeft -= dt) <= 0.0f && m_TapEffect) m_TapEffect->SetActive(false);
  // A step of 0, as without settings, shows no taps; otherwise each frame would count as one.
  if (m_PlayCountRemine < 1 || m_PlayTapEffectTimeSec <= 0.0f) return;
  m_ElapseTime += dt;
  if (m_ElapseTime < m_PlayTapEffectTimeSec) return;
  m_ElapseTime = 0.0f;
  --m_PlayCountRemine;
  ++m_DemoTaps;
  m_TapEffectLeft = kTapEffectSeconds;
  if (m_TapEffect) m_TapEffect->SetActive(true);
}

void ConfirmStartAdjustmentDialog::DoOnClose() {
  // Cleared before the sound stops, so a completion callback arriving from here on does not start
  // the sample again.
  m_Demonstrating = false;
  SoundManager::StopSe(std::string(kSample));
  if (m_TapEffect) m_TapEffect->SetActive(false);
  if (m_DemoText) m_DemoText->SetActive(false);
}

void ConfirmStartAdjustmentDialog::DoOnClosed() {
  if (ResultCode() == DialogResultCode::Append_0) OnStartAdjust.Call();
  else OnCancel.Call();
}

// --- measurement ---

int AdjustingTapTimingDialog::Mean(const std::vector<std::optional<int>>& values) {
  long long sum = 0;
  int count = 0;
  for (const auto& v : values)
    if (v) {
      sum += *v;
      ++count;
    }
  return count == 0 ? 0 : static_cast<int>(sum / count);
}

void AdjustingTapTimingDialog::DoOnOpened() {
  const int checks = m_Settings ? std::max(m_Settings->m_CheckCount, 0) : 0;
  // One empty slot for each check; an empty slot means no accepted tap yet, which both Tap and
  // Mean rely on.
  m_Values.assign(static_cast<std::size_t>(checks), std::nullopt);
  for (int i = 0; i < static_cast<int>(m_SlotTexts.size()); ++i) ShowSlot(i, "");
  if (m_TapEffect) m_TapEffect->Init(0);
  // For the measurement the live channel takes the general sound-effect volume; DoOnClose gives it
  // the live one again.
  SoundManager::SetVolumeSe(SoundManager::SeChannel::Live, MngSaveData::OptionSaveData().OptionData().SeVolume());
  m_Position = 0.0f;
  m_Check = 0;
  m_Stopped = false;
  m_Running = false;
  // Numbers this opening. The callbacks below and in StartMetronome keep the number and do nothing
  // once the dialog has been opened again.
  const int run = ++m_Run;
  if (!m_AnimatorPlayerLite) return StartMetronome();
  // The count-in's sounds are the live's count-down sound.
  m_InIntro = true;
  m_AnimatorPlayerLite->RequestPlaySoundKey = [](const std::string&) {
    SoundManager::PlaySe(std::string(Lumeva::TapTimingAdjustLiveDialog::kCountDownSeKey));
  };
  const Engine::Ref<AdjustingTapTimingDialog> self(this);
  m_AnimatorPlayerLite->NotifyEndOnce = Action([self, run] {
    if (!self || self->m_Run != run || !self->m_InIntro) return;
    self->HideIntro();
    self->StartMetronome();
  });
  m_AnimatorPlayerLite->sceneObject()->SetActive(true);
  Lumeva::Scenes::Live::LiveProductionPlayer::Play(m_AnimatorPlayerLite.Get(), 0);
}

// Ends the count-in from its own callback, from Stop or from DoOnClose. Dropping the callback
// keeps an abandoned count-in from starting the metronome later.
void AdjustingTapTimingDialog::HideIntro() {
  m_InIntro = false;
  if (!m_AnimatorPlayerLite) return;
  m_AnimatorPlayerLite->NotifyEndOnce = nullptr;
  m_AnimatorPlayerLite->sceneObject()->SetActive(false);
}

void AdjustingTapTimingDialog::StartMetronome() {
  auto option = SoundManager::DefaultSePlayOption;
  option.channelIdx = SoundManager::SeChannel::Live;
  m_Position = 0.0f;
  // The end of this run's track; a track of an earlier run that ends late changes nothing.
  const int run = m_Run;
  const Engine::Ref<AdjustingTapTimingDialog> track(this);
  // Set before PlaySe, since the completion callback may run inside that call when there is no
  // sound to play. The flag then stays false and the measurement runs on the frame clock alone.
  m_TrackPlaying = true;
  SoundManager::PlaySe(kMetronome, option, SoundManager::Done([track, run] {
                         if (track && track->m_Run == run) track->m_TrackPlaying = false;
                       }));
  m_Beat = m_Settings ? m_Settings->m_CheckStartBeat : 0;
  m_Check = 0;
  m_Running = true;
  const Engine::Ref<AdjustingTapTimingDialog> self(this);
  if (m_TapArea) m_TapArea->SetOnPressDown([self] {
    if (self) self->Tap(self->PlaybackPosition(self->m_Position));
  });
}

// Prefers the track's own position, so taps are compared with the sound and not with summed frame
// times. The given frame clock takes over when the track has ended or reports a negative position,
// which lets the remaining checks run out.
float AdjustingTapTimingDialog::PlaybackPosition(float frameClock) const {
  if (!m_TrackPlaying) return frameClock;
  const float seek = SoundManager::GetSeekTimeSecondsSE(static_cast<int>(SoundManager::SeChannel::Live));
  return seek >= 0.0f ? seek : frameClock;
}

// While the measurement runs, each tap gets its effect and sound, but only the first one inside a
// check's window is stored; later taps cannot replace it.
void AdjustingTapTimingDialog::Tap(float position) {
  if (!m_Running || !m_Settings) return;
  if (m_TapEffect) m_TapEffect->Play(INPUT_RESULT_TYPE::PERFECT, m_Position);
  SoundManager::PlaySe(std::string(SoundKey::LiveScene::Se::InputTapPerfect));
  const float t = m_Settings->BeatSeconds();
  const auto slot = static_cast<std::size_t>(m_Check);
  if (m_Check >= static_cast<int>(m_Values.size()) || m_Values[slot]) return;
  // The window opens one beat before the checked beat. For m_Beat 8, a tap at 6.9 beats gives 6 +
  // 1 = 7 and is ignored, while one at 7.0 gives 8 and counts.
  if (static_cast<int>(std::floor(position / t)) + 1 < m_Beat) return;
  // The distance from the beat in thirtieths of a beat, negative when early and truncated towards
  // zero. At m_Bpm 120, a tap 0.06 s late gives 0.06 * 120 / 60 * 30 = 3.6, stored as 3.
  const int value = static_cast<int>((position - t * static_cast<float>(m_Beat)) * static_cast<float>(m_Settings->m_Bpm) / 60.0f * 30.0f);
  m_Values[slot] = value;
  ShowSlot(m_Check, std::to_string(value));
}

void AdjustingTapTimingDialog::Update() {
  if (m_InIntro && m_AnimatorPlayerLite)
    Lumeva::Scenes::Live::LiveProductionPlayer::Step(m_AnimatorPlayerLite.Get(), Engine::Time::unscaledDeltaTime());
  if (!m_Running || !m_Settings) return;
  m_Position = PlaybackPosition(m_Position + Engine::Time::unscaledDeltaTime());
  if (m_TapEffect) m_TapEffect->Step(m_Position);
  const float t = m_Settings->BeatSeconds();
  // The check of the current beat ends one beat after it.
  while (m_Running && m_Position > t * static_cast<float>(m_Beat + 1)) {
    if (m_Check < static_cast<int>(m_Values.size()) && !m_Values[static_cast<std::size_t>(m_Check)]) ShowSlot(m_Check, "-");
    ++m_Check;
    // Moves on by the check interval: with m_Beat 8 and interval 4, the window closes just after
    // beat 9, and 9 + 1 + 4 - 2 = 12 is the next checked beat.
    m_Beat = static_cast<int>(std::floor(m_Position / t)) + 1 + m_Settings->m_CheckIntervalBeat - 2;
  }
  // The measurement ends with the track, and never before every check has had its window.
  if (!m_TrackPlaying && m_Check >= static_cast<int>(m_Values.size())) {
    m_Running = false;
    Close();
  }
  if (m_CountText) m_CountText->SetText("{0}/{1}", std::min(m_Check + 1, static_cast<int>(m_Values.size())),
                                        static_cast<int>(m_Values.size()));
}

void AdjustingTapTimingDialog::ShowSlot(int check, const std::string& text) {
  if (check >= 0 && check < static_cast<int>(m_SlotTexts.size()))
    if (auto* slot = m_SlotTexts[static_cast<std::size_t>(check)].Get()) slot->SetText(text);
}

std::string AdjustingTapTimingDialog::SlotText(int check) const {
  if (check < 0 || check >= static_cast<int>(m_SlotTexts.size())) return {};
  auto* slot = m_SlotTexts[static_cast<std::size_t>(check)].Get();
  return slot ? slot->GetText() : std::string();
}

// Has to come before Close when a measurement is thrown away: m_Stopped makes DoOnClosed skip
// OnComplete, so no result is reported. The next opening clears it.
void AdjustingTapTimingDialog::Stop() {
  m_Running = false;
  HideIntro();
  m_Stopped = true;
  SoundManager::StopAll();
}

void AdjustingTapTimingDialog::DoOnClose() {
  m_Running = false;
  HideIntro();
  if (m_TapEffect) m_TapEffect->Stop();
  SoundManager::StopSe(kMetronome);
  // A stopped measurement leaves the live channel's volume as it is.
  if (!m_Stopped) SoundManager::SetVolumeSe(SoundManager::SeChannel::Live, MngSaveData::OptionSaveData().OptionData().LiveSEVolume());
}

void AdjustingTapTimingDialog::DoOnClosed() {
  if (m_Stopped) return;
  OnComplete.Call(Mean(m_Values));
}

// --- result ---

void AdjustmentResultDialog::Initialize(const Lumeva::OptionSettingValueUI::Settings& settings) {
  const Engine::Ref<AdjustmentResultDialog> self(this);
  if (m_Row) {
    m_Row->OnValueChanged = System::Action<int>([self](int value) {
      if (self) self->OnChangeTimingValue.Call(value);
    });
    m_Row->Initialize(settings, 0);
  }
  if (m_DefaultButton) m_DefaultButton->SetOnClick([self] {
    if (self && self->m_Row) self->m_Row->SetDefaultValue();
  });
  // The three buttons become Append_0 to Append_2, which DoOnClosed maps to measuring again,
  // adopting and the practice live; another way of closing counts as cancel.
  for (int i = 0; i < 3; ++i) CloseOn(this, i);
}

void AdjustmentResultDialog::OpenDialog(int value) {
  // The row is set before opening because Value() is what adopting or practising later reports.
  if (m_Row) m_Row->SetValue(value);
  Open();
}

void AdjustmentResultDialog::DoOnClosed() {
  switch (ResultCode()) {
    case DialogResultCode::Append_0: return OnReadjustment.Call();
    case DialogResultCode::Append_1: return OnReflection.Call(Value());
    case DialogResultCode::Append_2: return OnAdjustLive.Call(Value());
    default: return OnCancel.Call();
  }
}

LUMEVA_COMPONENT_DEFINE(TapTimingSoundSettings, "Tarsk.TapTimingSoundSettings", m_Bpm, m_CheckCount, m_CheckStartBeat,
                        m_CheckIntervalBeat);
LUMEVA_DERIVED_COMPONENT_DEFINE(ConfirmStartAdjustmentDialog, DialogBase, "Tarsk.ConfirmStartAdjustmentDialog", m_TapEffect,
                                m_DemoText);
LUMEVA_DERIVED_COMPONENT_DEFINE(AdjustingTapTimingDialog, DialogBase, "Tarsk.AdjustingTapTimingDialog", m_Settings, m_TapEffect, m_AnimatorPlayerLite,
                                m_TapArea, m_SlotTexts, m_CountText);
LUMEVA_DERIVED_COMPONENT_DEFINE(AdjustmentResultDialog, DialogBase, "Tarsk.AdjustmentResultDialog", m_Row, m_DefaultButton);

}  // namespace Tarsk

namespace Lumeva {

void TapToAdjustTapTimingScene::Open(Adopt onSettingComplete, Action onCancel) {
  Open(Tarsk::MngSaveData::OptionSaveData().OptionData(), std::move(onSettingComplete), std::move(onCancel));
}

// With an instance present the dialogs start directly; otherwise the scene is loaded and the same
// steps run in the load callback. That callback holds copies of the record and both actions, since
// it can run after this function has returned.
void TapToAdjustTapTimingScene::Open(const OptionRecord& saveData, Adopt onSettingComplete, Action onCancel) {
  if (ms_Instance) {
    ms_Instance->Initialize();
    ms_Instance->m_IsLoadScene = true;
    return ms_Instance->OpenDialog(saveData, std::move(onSettingComplete), std::move(onCancel));
  }
  // Input stays locked until the load callback, which unlocks it before looking at whether an
  // instance was found.
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<TapToAdjustTapTimingScene>(
      Tarsk::SceneType::TapToAdjustTapTimingScene,
      System::Action<TapToAdjustTapTimingScene*>([lock, saveData, onSettingComplete, onCancel](TapToAdjustTapTimingScene* loaded) {
        // Awake may already have registered the instance; the loaded root is taken only if it has
        // not.
        if (!ms_Instance) ms_Instance = loaded;
        Tarsk::InputManager::Unlock(lock);
        if (!ms_Instance) {
          // Nothing to measure with: the caller is told the measurement ended without a value.
          Engine::Log::Error("TapToAdjustTapTimingScene: the scene has no adjustment root");
          return onCancel.Call();
        }
        ms_Instance->Initialize();
        ms_Instance->m_IsLoadScene = true;
        ms_Instance->OpenDialog(saveData, onSettingComplete, onCancel);
      }));
}

void TapToAdjustTapTimingScene::Close() {
  Tarsk::SoundManager::StopSe(std::string(Tarsk::SoundKey::TapToAdjustTapTiming::Bgm::Adjusting));
  if (!ms_Instance) return;
  // Open sets this flag, so an opened scene is unloaded; an instance without it is only hidden and
  // stays available.
  if (!ms_Instance->m_IsLoadScene) {
    ms_Instance->sceneObject()->SetActive(false);
    return;
  }
  // Cleared before unloading so that a following Open loads the scene anew instead of using the
  // one on its way out.
  ms_Instance = nullptr;
  Tarsk::SceneController::UnloadScene(Tarsk::SceneType::TapToAdjustTapTimingScene);
}

void TapToAdjustTapTimingScene::Awake() {
  // The first instance wins; a second one destroys its own object and leaves ms_Instance alone.
  if (ms_Instance && ms_Instance.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
}

void TapToAdjustTapTimingScene::OnDestroy() {
  m_OnSettingComplete = nullptr;
  m_OnCancel = nullptr;
  // The comparison keeps a destroyed duplicate from clearing the reference to the instance in use.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

// Runs on each Open and sets the handlers that link the dialogs. They hold a reference to the
// scene and test it, as a dialog may report after the scene is gone.
void TapToAdjustTapTimingScene::Initialize() {
  m_IsAdjustingTapTiming = false;
  auto* settings = m_TapTimingSoundSettings.Get();
  const Engine::Ref<TapToAdjustTapTimingScene> self(this);
  if (auto* confirm = ConfirmDialog()) {
    confirm->Initialize(0.0f, settings, nullptr);
    confirm->OnStartAdjust = Action([self] {
      if (self) self->StartAdjust();
    });
    confirm->OnCancel = Action([self] {
      if (!self) return;
      // OpenDialog stopped the music, so cancelling here must bring it back. The result dialog's
      // handlers need no replay, because OnComplete has already done it.
      self->ReplayBgm();
      self->Finish(false, 0);
    });
  }
  if (auto* adjusting = AdjustingDialog()) {
    adjusting->SetSoundSettings(settings);
    adjusting->OnComplete = System::Action<int>([self](int result) {
      if (!self) return;
      self->m_IsAdjustingTapTiming = false;
      self->m_ResultTapTiming = result;
      self->ReplayBgm();
      if (auto* r = self->ResultDialog()) r->OpenDialog(result);
    });
  }
  if (auto* result = ResultDialog()) {
    result->Initialize(m_OptionUiSettings ? m_OptionUiSettings->m_TapTiming_Center : OptionSettingValueUI::Settings{});
    result->OnReadjustment = Action([self] {
      if (self) self->StartAdjust();
    });
    result->OnReflection = System::Action<int>([self](int value) {
      if (self) self->Finish(true, value);
    });
    result->OnCancel = Action([self] {
      if (self) self->Finish(false, 0);
    });
    result->OnChangeTimingValue = System::Action<int>([self](int value) {
      if (!self) return;
      // The result has a single row, so its value goes to all three timings of the working copy,
      // which the practice live receives.
      self->m_OptionData.TapTimingLeft(static_cast<float>(value));
      self->m_OptionData.TapTimingRight(static_cast<float>(value));
      self->m_OptionData.TapTimingCenter(static_cast<float>(value));
    });
    // The practice live with the value being tried; back on the result with it afterwards.
    result->OnAdjustLive = System::Action<int>([self](int value) {
      if (!self) return;
      // Kept so that the result dialog reopens with the tried value instead of the measured one.
      self->m_ResultTapTiming = value;
      self->OpenPracticeLive(value);
    });
  }
}

void TapToAdjustTapTimingScene::OpenPracticeLive(int value) {
  // Created on first use and kept for later rounds. If creation fails, the result opens again at
  // once, since it has already closed and nothing else would be on screen.
  if (!m_PracticeLive) m_PracticeLive = TapTimingAdjustLiveDialog::Create(sceneObject()->transform());
  if (!m_PracticeLive) {
    if (auto* r = ResultDialog()) r->OpenDialog(value);
    return;
  }
  m_PracticeLive->Initialize(m_TapTimingSoundSettings.Get());
  const Engine::Ref<TapToAdjustTapTimingScene> self(this);
  m_PracticeLive->Practise(m_OptionData, value, Action([self] {
    if (self && self->ResultDialog()) self->ResultDialog()->OpenDialog(self->m_ResultTapTiming);
  }));
}

void TapToAdjustTapTimingScene::OpenDialog(const OptionRecord& saveData, Adopt onSettingComplete, Action onCancel) {
  // The list must be read before StopBgm; ReplayBgm restarts exactly these entries with their
  // options.
  m_PlayedBgmList = Tarsk::SoundManager::GetPlayingBgmList();
  Tarsk::SoundManager::StopBgm();
  m_OptionData = saveData;
  m_OnSettingComplete = std::move(onSettingComplete);
  m_OnCancel = std::move(onCancel);
  if (auto* confirm = ConfirmDialog()) confirm->Open();
}

void TapToAdjustTapTimingScene::StartAdjust() {
  Tarsk::SoundManager::StopBgm();
  if (auto* adjusting = AdjustingDialog()) adjusting->Open();
  m_IsAdjustingTapTiming = true;
}

void TapToAdjustTapTimingScene::ReplayBgm() {
  for (const auto& bgm : m_PlayedBgmList) Tarsk::SoundManager::PlayBgm(bgm.SoundId, bgm.Option);
}

// Each way out calls the caller once, then the scene goes.
void TapToAdjustTapTimingScene::Finish(bool adopted, int value) {
  // Both actions leave the members before either is called, so a nested Finish cannot call the
  // same one twice.
  const Adopt adopt = std::move(m_OnSettingComplete);
  const Action cancel = std::move(m_OnCancel);
  m_OnSettingComplete = nullptr;
  m_OnCancel = nullptr;
  if (adopted) adopt.Call(value);
  else cancel.Call();
  Close();
}

// Leaving the app while measuring throws the measurement away and starts over.
void TapToAdjustTapTimingScene::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || !m_IsAdjustingTapTiming) return;
  m_IsAdjustingTapTiming = false;
  if (auto* adjusting = AdjustingDialog()) {
    // Stop comes first so that closing reports no result and the result dialog does not open over
    // the confirmation.
    adjusting->Stop();
    adjusting->Close();
  }
  if (auto* confirm = ConfirmDialog()) confirm->Open();
}

LUMEVA_COMPONENT_DEFINE(TapToAdjustTapTimingScene, "Lumeva.TapToAdjustTapTimingScene", m_ConfirmStartAdjustmentDialog,
                        m_AdjustingTapTimingDialog, m_AdjustmentResultDialog, m_TapTimingSoundSettings,
                        m_OptionUiSettings);

}  // namespace Lumeva

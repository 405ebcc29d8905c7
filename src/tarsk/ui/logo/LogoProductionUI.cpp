/*
 * Plays the logos as a chain of callbacks: Play queues one step per list entry, and a step goes on
 * to the next only after its fade-in, watch and fade-out have each called their continuation. The
 * phases share m_SkipAction, which holds what a press would do now; each phase sets it and clears
 * it when it ends by itself. Waiting callbacks hold the component through a reference that turns
 * false on destruction, so a destroyed component stops the chain and the completion is not
 * reported.
 */
#include "tarsk/ui/logo/LogoProductionUI.h"

#include <memory>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "fenlow/linq/IReadOnlyListExtensions.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/enums/SYSTEM_VOICE_TYPE.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/sound/SysVoice.h"

namespace Lumeva::Scenes::Logo {

namespace {
// Callbacks that do nothing once the component is gone.
template <class F>
System::Action<> Guarded(LogoProductionUI* ui, F f) {
  Engine::Ref<LogoProductionUI> ref(ui);
  return [ref, f] {
    if (ref) f(ref.Get());
  };
}
template <class F>
Fenlow::TaskSequence::Task GuardedTask(LogoProductionUI* ui, F f) {
  // When the component is gone, next is not called either, so the sequence stops at this step.
  Engine::Ref<LogoProductionUI> ref(ui);
  return [ref, f](System::Action<> next) {
    if (ref) f(ref.Get(), std::move(next));
  };
}
}  // namespace

void LogoProductionUI::LogoSetting::SetActive(bool active) const {
  if (m_LogoImage) m_LogoImage->sceneObject()->SetActive(active);
}

void LogoProductionUI::LogoSetting::StartVoice() const {
  if (!m_IsVoicePlay) return;
  std::vector<Tarsk::MstPtr<Tarsk::CharacterSysVoiceMst>> lines;
  // Lines without a voice id are left out, so the random pick below cannot land on a silent one.
  for (const auto& row : Tarsk::CharacterSysVoiceMstTable::Items())
    if (row->SystemVoiceType() == Tarsk::SYSTEM_VOICE_TYPE::LOGO && row->MasterVoiceId() != 0) lines.push_back(row);
  const auto line = Fenlow::IReadOnlyListExtensions::ElementAtRandom(lines, Tarsk::MstPtr<Tarsk::CharacterSysVoiceMst>());
  // With no fitting line the pick is the null default, and the save section stays untouched.
  if (!line) return;
  Tarsk::SysVoice::PlayCharacterSysVoice(line->MasterCharacterId(), Tarsk::SYSTEM_VOICE_TYPE::LOGO, false, nullptr);
  // The title plays this character's title voice next.
  auto& saved = Tarsk::MngSaveData::TitleScreenSaveData();
  saved.VoicePlayCharaID(line->MasterCharacterId());
  // A failed write only costs the title its matching voice; the logos go on.
  if (!saved.Save()) Engine::Log::Warning("logo: the title screen's save section could not be written");
}

void LogoProductionUI::Setup() {
  // Both Start and Play call this, in either order. Without the check, a Start that came after
  // Play would hide the running logo and drop its skip action.
  if (m_Starts) return;
  m_Starts = true;
  for (const auto& logo : m_LogoSettingList) logo.SetActive(false);
  if (m_LogoLayer) {
    m_TweenAlpha = m_LogoLayer->sceneObject()->GetComponent<Fenlow::TweenCanvasGroupAlpha>();
    if (!m_TweenAlpha) m_TweenAlpha = m_LogoLayer->sceneObject()->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
    m_TweenAlpha->setDurationBase(m_FadeDuration);
    // Factor 0 applied at once makes the layer transparent before the first fade begins.
    m_TweenAlpha->setFactor(0);
    m_TweenAlpha->Sample();
  }
  m_SkipAction = nullptr;
  SetSkipButtonActive(false);
  if (m_SkipButton)
    m_SkipButton->SetOnPressDown(Guarded(this, [](LogoProductionUI* self) {
      // Taken out and cleared before the call, because the action may set the next one: skipping
      // the watch starts the fade-out, which stores its own skip. Clearing afterwards would erase
      // that.
      auto action = std::move(self->m_SkipAction);
      self->m_SkipAction = nullptr;
      action.Call();
    }));
}

void LogoProductionUI::SetSkipButtonActive(bool active) {
  if (m_SkipButton) m_SkipButton->sceneObject()->SetActive(active);
}

void LogoProductionUI::Play(System::Action<> onComplete) {
  Setup();
  Fenlow::StepTask steps;
  steps.Push(Guarded(this, [](LogoProductionUI* self) { self->SetSkipButtonActive(true); }));
  // The step keeps an index and checks it again when it runs, so a list that has become shorter
  // only skips the step. An empty list leaves just showing and hiding the button, and Play
  // completes before it returns.
  for (std::size_t i = 0; i < m_LogoSettingList.size(); ++i)
    steps.Push(GuardedTask(this, [i](LogoProductionUI* self, System::Action<> next) {
      if (i < self->m_LogoSettingList.size()) self->ShowLogoImage(self->m_LogoSettingList[i], std::move(next));
      else next.Call();
    }));
  steps.Push(Guarded(this, [](LogoProductionUI* self) { self->SetSkipButtonActive(false); }));
  steps.Process(std::move(onComplete));
}

void LogoProductionUI::ShowLogoImage(const LogoSetting& logo, System::Action<> next) {
  logo.SetActive(true);
  // The callbacks run frames later, so they hold the setting by value and do not depend on the
  // list entry.
  const LogoSetting copy = logo;
  FadeInImage(copy, Guarded(this, [copy, next](LogoProductionUI* self) {
    self->WatchImage(Guarded(self, [copy, next](LogoProductionUI* me) {
      me->FadeOutImage([copy, next] {
        copy.SetActive(false);
        next.Call();
      });
    }));
  }));
}

void LogoProductionUI::FadeInImage(const LogoSetting& logo, System::Action<> next) {
  // Uses the plain this pointer, so it is run either directly or through Guarded. The skip action
  // is cleared before next, since the watch sets its own.
  auto done = [this, logo, next] {
    m_SkipAction = nullptr;
    logo.StartVoice();
    next.Call();
  };
  // Without a logo layer there is no tween: the voice starts at once and the logo shows for the
  // watch time alone.
  if (!m_TweenAlpha) {
    done();
    return;
  }
  // A press only finishes the tween; the chain goes on from the tween's own completion, so done is
  // not called a second time here.
  m_SkipAction = Guarded(this, [](LogoProductionUI* self) {
    if (self->m_TweenAlpha) self->m_TweenAlpha->Skip();
  });
  m_TweenAlpha->setFactor(0);
  m_TweenAlpha->BeginForward(Guarded(this, [done](LogoProductionUI*) { done(); }));
}

void LogoProductionUI::WatchImage(System::Action<> next) {
  m_Watch.Dispose();
  m_Watch = CallWaitForSeconds(m_WatchTime, Guarded(this, [next](LogoProductionUI* self) {
    self->m_SkipAction = nullptr;
    next.Call();
  }));
  m_SkipAction = Guarded(this, [next](LogoProductionUI* self) {
    // The wait is cancelled first; otherwise it would fire later and call next again in the middle
    // of another phase.
    self->m_Watch.Dispose();
    next.Call();
  });
}

void LogoProductionUI::FadeOutImage(System::Action<> next) {
  if (!m_TweenAlpha) {
    next.Call();
    return;
  }
  m_SkipAction = Guarded(this, [](LogoProductionUI* self) {
    if (self->m_TweenAlpha) self->m_TweenAlpha->Skip();
  });
  // Starts from full alpha and runs back to 0, which leaves the layer transparent for the next
  // logo.
  m_TweenAlpha->setFactor(1);
  m_TweenAlpha->BeginReverse(Guarded(this, [next](LogoProductionUI* self) {
    self->m_SkipAction = nullptr;
    next.Call();
  }));
}

// The fields listed here are the ones a template can fill by name; the rest is running state.
LUMEVA_COMPONENT_DEFINE(LogoProductionUI, "Lumeva.Scenes.Logo.LogoProductionUI", m_SkipButton, m_LogoLayer,
                        m_FadeDuration, m_WatchTime, m_LogoSettingList);

}  // namespace Lumeva::Scenes::Logo

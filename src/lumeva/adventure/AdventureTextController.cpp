/*
 * Carries a line of story text from the opening of its window to its close, and pairs it with
 * voice and mouth movement. The service's Execute starts the voice and calls the controller's
 * Play; Update then watches the text, reports it whole and advances the line in auto or quick
 * play, while taps reach OnNext through the view. Both classes face callbacks that arrive late, so
 * the controller compares generation counters and the service compares the current Line object
 * before touching state. Init must run before Play, since it fills the window map and creates the
 * timer.
 */
#include "lumeva/adventure/AdventureTextController.h"

#include "engine/Time.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Tarsk::Scenes::Adventure {

using Lumeva::Adventure::Text::AdventureTextTalk;
using Lumeva::Adventure::Text::AdventureTextTelop;

AdventureTextObjectBase* AdventureTextController::TextObject(TEXT_VIEW_TYPE type) const {
  // The map is filled by Init, so before that every type gives null, as an unregistered type does
  // afterwards.
  auto it = m_TextObjects.find(type);
  return it == m_TextObjects.end() ? nullptr : it->second.Get();
}

AdventureTextTalk* AdventureTextController::TalkWindow() const { return dynamic_cast<AdventureTextTalk*>(m_TextObjectTalk.Get()); }
AdventureTextTelop* AdventureTextController::TelopWindow() const { return dynamic_cast<AdventureTextTelop*>(m_TextObjectTelop.Get()); }

void AdventureTextController::Init() {
  // Read only here, so settings given after Init do not change the message delay; the auto and
  // quick waits are read again by ApplyAutoTimer.
  m_WaitTime = m_Settings ? m_Settings->messageDelayTime : DEFAULT_WAIT_TIME;
  const float autoWait = m_Settings ? m_Settings->autoTextViewTime : DEFAULT_AUTO_VIEW_TIME;
  m_TextObjects.clear();
  m_TextObjects[TEXT_VIEW_TYPE::TALK] = m_TextObjectTalk;
  m_TextObjects[TEXT_VIEW_TYPE::TELOP] = m_TextObjectTelop;
  Engine::Ref<AdventureTextController> self(this);
  if (m_TapArea) {
    m_TapArea->SetConditions({ButtonEvent::Condition([self] { return self && self->m_IsPlay; })});
    m_TapArea->SetOnClick(System::Action<>([self] {
      if (!self) return;
      // The view sees the tap first and gets OnNext as a completion, so it decides when the line
      // advances. With no view the tap advances directly.
      if (auto* view = self->m_currentTextView.Get()) view->OnClick(Done([self] {
        if (self) self->OnNext();
      }));
      else self->OnNext();
    }));
    SetTapActive(false);
  }
  m_AutoTimer = AdventurTimer::Create();
  m_AutoTimer->AddCondition(AdventurTimer::Condition([self] { return self && self->IsAuto(); }));
  m_AutoTimer->SetDuraion(autoWait);
  for (auto* view : {m_TextObjectTalk.Get(), m_TextObjectTelop.Get()})
    if (view != nullptr) view->Init();
}

void AdventureTextController::SetTapActive(bool active) {
  if (m_TapArea) m_TapArea->sceneObject()->SetActive(active);
}

void AdventureTextController::Play(TEXT_VIEW_TYPE viewType, const PlayArgs& args, Done onViewEnd, Done onCompleted) {
  // The view is set before the window opens because the opened callback, SetTextView and OnOpen
  // all reach the window through this member.
  m_currentTextView = TextObject(viewType);
  AdventureTextObjectBase* view = m_currentTextView.Get();
  if (view != nullptr) view->InitText();
  StopMonitor();
  // The area is on while the window opens, but its condition still asks for m_IsPlay, which is set
  // once the window is open. Auto and quick play then switch the area off.
  SetTapActive(true);
  if (view != nullptr) view->OnActiveView(args, true);
  const int generation = ++m_PlayGeneration;
  Engine::Ref<AdventureTextController> self(this);
  Done opened([self, generation, args, onViewEnd, onCompleted] {
    // If this line has generation 5 and End or a newer Play makes it 6, the late opening stops
    // here. Its callbacks were not stored yet, so they are never told.
    if (!self || self->m_PlayGeneration != generation) return;
    self->m_IsPlay = true;
    AdventureTextObjectBase* shown = self->m_currentTextView.Get();
    if (shown != nullptr) {
      self->SetTapActive(!self->m_IsAuto && !self->m_IsQuick);
      shown->BeginText();
    }
    self->m_OnEnded = onCompleted;
    self->m_OnViewEnd = onViewEnd;
    // Monitoring waits until the view reports that play has started, so the state of the text
    // before that is not taken for a finished line.
    Done started([self, generation] {
      if (!self || self->m_PlayGeneration != generation) return;
      self->m_Monitoring = true;
      self->m_MonitorShown = false;
      self->m_MonitorWait = 0;
    });
    if (shown != nullptr) shown->OnPlay(args, started);
    else started.Call();
  });
  if (view != nullptr) view->OnTextView(true, opened);
  else opened.Call();
}

void AdventureTextController::OnNext() {
  if (!m_IsPlay || m_IsShakeWindow) return;
  // Empty if Update has already told it; otherwise the line was advanced early and the view's end
  // is told now, before the line's end.
  std::exchange(m_OnViewEnd, nullptr).Call();
  StopMonitor();
  Engine::Ref<AdventureTextObjectBase> view = m_currentTextView;
  // Cleared before EndText, because the line's completion may call Play at once; clearing
  // afterwards would wipe out the new line's view. m_OnEnded is taken out first for the same
  // reason.
  m_currentTextView = nullptr;
  EndText(view.Get(), std::exchange(m_OnEnded, nullptr));
}

void AdventureTextController::EndText(AdventureTextObjectBase* view, Done onEnded) {
  m_IsPlay = false;
  if (view == nullptr) {
    SetTapActive(false);
    return onEnded.Call();
  }
  SetTapActive(false);
  view->HideText();
  // The answer is read straight after the call, so the view has to report it before its EndText
  // returns.
  bool continued = false;
  view->EndText(System::Action<bool>([&continued](bool c) { continued = c; }));
  // A window kept open ends the line at once, with no closing to wait for. Quick play stands in
  // for the same speaker, but not for the same window type.
  if (continued || (m_IsContinueWindow && (m_IsContinueCharacter || m_IsQuick))) return onEnded.Call();
  Engine::Ref<AdventureTextObjectBase> closing(view);
  // The line's end waits for the closing and is told even if the view is gone by then.
  view->OnTextView(false, Done([closing, onEnded] {
    if (closing) closing->OnActiveView(PlayArgs("", "", AdventureDefine::TALK_VOLUME::NORMAL), false);
    onEnded.Call();
  }));
}

void AdventureTextController::SetTextView(bool isActive, Done onComplete) {
  if (auto* view = m_currentTextView.Get()) return view->OnTextView(isActive, std::move(onComplete));
  onComplete.Call();
}

void AdventureTextController::OnOpen() {
  if (auto* view = m_currentTextView.Get()) view->ShowText();
}

void AdventureTextController::ChangeAutoMode(bool isAuto) {
  m_IsAuto = isAuto;
  for (auto* view : {m_TextObjectTalk.Get(), m_TextObjectTelop.Get()})
    if (view != nullptr) view->ChangeAuto(isAuto);
  ApplyAutoTimer();
  SetTapActive(!m_IsAuto && !m_IsQuick && m_IsPlay);
}

void AdventureTextController::ChangeQuickMode(bool isQuick) {
  m_IsQuick = isQuick;
  for (auto* view : {m_TextObjectTalk.Get(), m_TextObjectTelop.Get()})
    if (view != nullptr) view->ChangeQuick(isQuick);
  ApplyAutoTimer();
  SetTapActive(!m_IsAuto && !m_IsQuick && m_IsPlay);
}

void AdventureTextController::ApplyAutoTimer() {
  if (!m_AutoTimer) return;
  // Quick wins when both modes are on. Without settings both waits fall back to the same 2
  // seconds.
  const float wait = m_IsQuick ? (m_Settings ? m_Settings->quickTextViewTime : DEFAULT_AUTO_VIEW_TIME)
                               : (m_Settings ? m_Settings->autoTextViewTime : DEFAULT_AUTO_VIEW_TIME);
  m_AutoTimer->ReleaseEnded();
  m_AutoTimer->Init();
  m_AutoTimer->SetDuraion(wait);
}

void AdventureTextController::ShakeWindow(AdventureDefine::SHAKE_DIRECTION shakeDirection, float strength, float duration,
                                          Done onComplete) {
  m_IsShakeWindow = true;
  const int generation = ++m_ShakeGeneration;
  // The count starts at 1 to cover the loop itself. If both windows finish at once it goes 1, 2,
  // 1, 2, 1, and the last call brings it to 0. Starting at 0, the first window would complete the
  // shake before the second began. With no windows the shake ends immediately.
  auto remaining = std::make_shared<int>(1);
  Engine::Ref<AdventureTextController> self(this);
  Done one([self, generation, remaining, onComplete] {
    if (--*remaining != 0) return;
    // An older shake that ends during a newer one leaves the flag set, though its own completion
    // is still told.
    if (self && self->m_ShakeGeneration == generation) self->m_IsShakeWindow = false;
    onComplete.Call();
  });
  for (auto* view : {m_TextObjectTalk.Get(), m_TextObjectTelop.Get()})
    if (view != nullptr) {
      ++*remaining;
      view->OnShake(shakeDirection, strength, duration, one);
    }
  one.Call();
}

void AdventureTextController::SetTimeScale(float timeScale) {
  m_TimeScale = timeScale;
  for (auto* view : {m_TextObjectTalk.Get(), m_TextObjectTelop.Get()})
    if (view != nullptr) view->SetTimeScale(timeScale);
}

void AdventureTextController::Update() {
  AdventureTextObjectBase* view = m_currentTextView.Get();
  if (m_OnViewEnd && view != nullptr && view->IsPlay() && view->CheckEndedTextView()) std::exchange(m_OnViewEnd, nullptr).Call();
  // Read again because the callback just called may have ended the line or started another.
  view = m_currentTextView.Get();
  // Timer time passes only while the text is whole and no voice plays. It also passes during a
  // shake, but the line is not ended until the shake is over.
  if (m_AutoTimer && view != nullptr && view->IsAuto() && view->IsPlay() && !IsPlayingVoice && view->CheckEndedTextView()) {
    m_AutoTimer->Update(m_TimeScale * Engine::Time::deltaTime());
    if (!m_IsShakeWindow && m_AutoTimer->IsEnd()) {
      OnNext();
      m_AutoTimer->Init();
    }
  }
  if (!m_Monitoring) return;
  view = m_currentTextView.Get();
  // Once the text has been found whole it is not checked again, and the delay runs through.
  if (!m_MonitorShown && view != nullptr && !view->CheckEndedTextView()) return;
  // The wait counts from the frame that found the text whole.
  m_MonitorShown = true;
  // Not multiplied by m_TimeScale, unlike the auto timer. With a 0.25 delay and frames of 0.1 the
  // sum goes 0.1, 0.2, 0.3, so the mark appears on the third frame.
  m_MonitorWait += Engine::Time::deltaTime();
  if (m_MonitorWait < m_WaitTime) return;
  m_Monitoring = false;
  if (view != nullptr) view->OnNextView();
}

void AdventureTextController::End() {
  m_IsPlay = false;
  m_IsAuto = false;
  m_IsQuick = false;
  // Makes an opening still under way stale, so it cannot set m_IsPlay again after the end.
  ++m_PlayGeneration;
  if (m_AutoTimer) {
    if (!m_AutoTimer->IsEnd()) m_AutoTimer->End();
    m_AutoTimer->ReleaseEnded();
  }
  // Must come before m_currentTextView is cleared, since it closes the window through that member.
  SetTextView(false, nullptr);
  for (auto* view : {m_TextObjectTalk.Get(), m_TextObjectTelop.Get()})
    if (view != nullptr) view->End();
  m_currentTextView = nullptr;
  StopMonitor();
  // The story is over: the line's callbacks are not told.
  m_OnEnded = nullptr;
  m_OnViewEnd = nullptr;
  SetTapActive(false);
}

void AdventureTextController::OnDestroy() {
  StopMonitor();
  if (m_AutoTimer) m_AutoTimer->Dispose();
  m_OnEnded = nullptr;
  m_OnViewEnd = nullptr;
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(AdventureTextController, "Tarsk.Scenes.Adventure.AdventureTextController", m_TapArea, m_TextObjectTalk,
                        m_TextObjectTelop);

// ---- the talk service ----

struct AdventureTalkService::Line {
  // The line keeps its own speaker id, because PlayCharacterId may already belong to the next line
  // when this mouth is stopped.
  std::uint32_t CharaId = 0;
  // True only if PlayLipSync reported a mouth that moves, so StopLipSync is called just for a
  // mouth that was started.
  bool MouthStarted = false;
  bool ViewEnded = false;
  Done OnTalkEnd;
};

// Also run by Init, so both controller functions have to be bound after Init. Dropping m_Line
// makes callbacks of the old line fail their comparison.
void AdventureTalkService::Clear() {
  TextController = nullptr;
  CharacterController = nullptr;
  PlayCharacterId = 0;
  PlayVoiceId = 0;
  PlayViewType = TEXT_VIEW_TYPE::TALK;
  m_Line = nullptr;
}

void AdventureTalkService::End() {
  // The voice is stopped before Clear, which sets the id needed here to 0.
  if (IsPlayVoice() && SoundManager::IsInitialize())
    SoundManager::StopVoice(Sound::SoundId::Create(PlayVoiceId), SoundManager::DefaultVoiceStopOption);
  Clear();
}

void AdventureTalkService::StopMouth(Line& line) {
  if (!std::exchange(line.MouthStarted, false)) return;
  if (IAdventureTalkCharacters* characters = CharacterController.Call()) characters->StopLipSync(line.CharaId);
}

// Voice end, view end, line end and StopVoice can all arrive here; the callback is emptied before
// the call, so only the first one tells it.
void AdventureTalkService::TalkEnd(Line& line) { std::exchange(line.OnTalkEnd, nullptr).Call(); }

void AdventureTalkService::Execute(const TalkArgs& args, Done onTalkEnd, Done onEnded) {
  PlayVoiceId = args.VoiceId;
  PlayCharacterId = args.CharaId;
  PlayViewType = args.ViewType;
  AdventureTextController* text = TextController.Call();
  // Quick play plays no voices; nor does a client without sound.
  if ((text != nullptr && text->IsQuick()) || !SoundManager::IsInitialize()) PlayVoiceId = 0;
  auto line = std::make_shared<Line>();
  line->CharaId = args.CharaId;
  line->OnTalkEnd = std::move(onTalkEnd);
  m_Line = line;
  if (IsPlayCharacter())
    if (IAdventureTalkCharacters* characters = CharacterController.Call()) line->MouthStarted = characters->PlayLipSync(args.CharaId);
  // Voice and text callbacks do not keep the service alive. This needs a service owned by a
  // shared_ptr; otherwise the pointer is empty and the callbacks treat the service as gone.
  std::weak_ptr<AdventureTalkService> weak = weak_from_this();
  if (IsPlayVoice()) {
    SoundManager::PlayVoice(Sound::SoundId::Create(PlayVoiceId), Done([weak, line] {
                              auto self = weak.lock();
                              // A voice that ends after the next line has begun must not stop that
                              // line's mouth or clear its voice id.
                              if (!self || self->m_Line != line) return;
                              self->StopMouth(*line);
                              TalkEnd(*line);
                              self->PlayVoiceId = 0;
                              if (auto* t = self->TextController.Call()) t->IsPlayingVoice = false;
                            }),
                            false);
  }
  // With no text to wait for, the talk's end and the line's end are both told at once.
  if (text == nullptr) {
    StopMouth(*line);
    TalkEnd(*line);
    m_Line = nullptr;
    PlayCharacterId = 0;
    return onEnded.Call();
  }
  // Resets what the previous line left, so SetNextTalk has to come after Execute and before this
  // line ends.
  text->ChangeWindowContinue(false, false);
  text->OnOpen();
  text->IsPlayingVoice = IsPlayVoice();
  Done viewEnd([weak, line] {
    line->ViewEnded = true;
    auto self = weak.lock();
    // While the voice plays, the whole text is only noted in ViewEnded; the voice's end then tells
    // the talk's end.
    if (!self || self->m_Line != line || self->IsPlayVoice()) return;
    self->StopMouth(*line);
    TalkEnd(*line);
  });
  Done lineEnd([weak, line, onEnded] {
    // Called first, and it may execute the next line at once. m_Line then differs, and only this
    // line's talk end is told, leaving the new line's ids and voice alone.
    onEnded.Call();
    auto self = weak.lock();
    if (!self || self->m_Line != line) {
      TalkEnd(*line);
      return;
    }
    self->StopMouth(*line);
    if (self->IsPlayVoice() && SoundManager::IsInitialize())
      SoundManager::StopVoice(Sound::SoundId::Create(self->PlayVoiceId), SoundManager::DefaultVoiceStopOption);
    self->PlayVoiceId = 0;
    // Also when the voice was stopped before its end (quick play, the log): the talk's end is
    // told with the line's end at the latest.
    TalkEnd(*line);
    self->PlayCharacterId = 0;
    self->PlayViewType = TEXT_VIEW_TYPE::TALK;
    if (auto* t = self->TextController.Call()) t->IsPlayingVoice = false;
    self->m_Line = nullptr;
  });
  text->Play(args.ViewType, PlayArgs(args.DispName, args.Text, args.TalkVolume), viewEnd, lineEnd);
}

// The flags for the end of the line on screen: whether the next line goes on in its window.
// A next line that continues the text (its talk holds the marker) keeps the window open as the
// same speaker would.
void AdventureTalkService::SetNextTalk(const TalkArgs& args) {
  AdventureTextController* text = TextController.Call();
  if (text == nullptr) return;
  const bool sameWindow = args.ViewType == PlayViewType;
  const bool continues = args.Text.find(AdventureDefine::CONTINUE_MARK) != std::string::npos;
  // While speaker 7 talks in TALK, a TALK line by 8 gives true and false, so the window closes in
  // normal play; with the mark it gives true and true and stays open. A TELOP line by 7 gives
  // false and true and closes it.
  text->ChangeWindowContinue(sameWindow, args.CharaId == PlayCharacterId || continues);
}

void AdventureTalkService::StopVoice() {
  if (SoundManager::IsInitialize()) SoundManager::StopAllVoice();
  // With the id at 0, a text still typing tells the talk's end itself once it is whole, as for a
  // line without a voice.
  PlayVoiceId = 0;
  if (auto* text = TextController.Call()) text->IsPlayingVoice = false;
  if (!m_Line) return;
  if (IsPlayCharacter()) StopMouth(*m_Line);
  // A voice stopped over the whole text ends the talk now, as its end would have.
  if (m_Line->ViewEnded) TalkEnd(*m_Line);
}

}  // namespace Tarsk::Scenes::Adventure

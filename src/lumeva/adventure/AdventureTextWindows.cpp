/*
 * Puts a story line on screen in one of two windows: a talk window that types its message and a
 * telop window that shows it whole. Both share a base that holds the auto, quick and play flags,
 * the time scale, the shake and the open or closed state. Opening and closing run through one
 * method that holds a single pending completion, while a generation count makes callbacks of a
 * superseded animation do nothing. A line's text, name and plates are set apart from that
 * animation, and completions tell the caller when it may take the next step.
 */
#include "lumeva/adventure/AdventureTextWindows.h"

#include "engine/Time.h"
#include "engine/text/Text.h"
#include "fenlow/text/Utf16.h"
#include "lumeva/adventure/AdventureUtils.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/widgets/SelfMessageUI.h"

namespace Lumeva::Adventure::Text {

namespace {
// Takes null so that a window may be laid out without some of its parts.
void Show(Engine::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
}  // namespace

PlayArgs::PlayArgs(std::string name, std::string text, TALK_VOLUME talkVolume)
    : Name(std::move(name)), Text(std::move(text)), TalkVolume(talkVolume),
      FontSize(Tarsk::Scenes::Adventure::AdventureUtils::GetTalkFontSize(talkVolume)) {}

// ---- the base ----

void AdventureTextObjectBase::ClearFlags() {
  m_isAuto = false;
  m_isQuick = false;
  m_isPlay = false;
}

void AdventureTextObjectBase::Init() {
  ClearFlags();
  ++m_WindowGeneration;
  m_WindowPending = nullptr;
  m_WindowState = WindowAnimState::CLOSE;
  Tarsk::AnimatorPlayerLite* player = WindowAnimator();
  // The state enum doubles as the index into the player's state list, so a player whose list is
  // too short for CLOSE is treated as having no animation.
  if (player == nullptr || player->StateCount() <= static_cast<int>(WindowAnimState::CLOSE)) return SetRootShown(false);
  SetRootShown(true);
  // Cleared before the skip, so that jumping to the end of Close cannot run a callback left by an
  // earlier open or close.
  player->NotifyEndOnce = nullptr;
  player->Play(static_cast<int>(WindowAnimState::CLOSE));
  player->Skip();
  SetRootShown(false);
}

// Drops a pending completion without calling it, unlike PlayWindow, which calls it. The new
// generation silences an animation callback that is still registered.
void AdventureTextObjectBase::End() {
  ClearFlags();
  ++m_WindowGeneration;
  m_WindowPending = nullptr;
  m_Shake.Stop();
}

void AdventureTextObjectBase::EndText(System::Action<bool> onContinued) {
  m_isPlay = false;
  onContinued.Call(false);
}

void AdventureTextObjectBase::SetTimeScale(float scale) {
  // Zero or a negative scale becomes 1, so the window never stands still or runs backwards.
  m_TimeScale = scale > 0 ? scale : 1.0f;
  if (Tarsk::AnimatorPlayerLite* player = WindowAnimator()) player->SetSpeed(m_TimeScale);
}

void AdventureTextObjectBase::SetRootShown(bool shown) {
  if (Engine::RectTransform* root = WindowRoot()) root->sceneObject()->SetActive(shown);
}

// Completes once the window has reached the asked state: at once if nothing has to be animated,
// otherwise from the player's end callback.
void AdventureTextObjectBase::PlayWindow(bool open, Done onComplete) {
  Tarsk::AnimatorPlayerLite* player = WindowAnimator();
  // A running open or close ends first: its caller is told now.
  ++m_WindowGeneration;
  if (player != nullptr) player->NotifyEndOnce = nullptr;
  // Taken out of the field before it is called, so a completion that calls PlayWindow again does
  // not find itself still pending.
  std::exchange(m_WindowPending, nullptr).Call();
  const WindowAnimState target = open ? WindowAnimState::OPEN : WindowAnimState::CLOSE;
  // The state is set when an animation starts, so it names where the window is heading. A second
  // line in an open window completes here without a new animation.
  if (m_WindowState == target) return onComplete.Call();
  m_WindowState = target;
  if (player == nullptr || player->StateCount() <= static_cast<int>(WindowAnimState::CLOSE)) {
    SetRootShown(open);
    return onComplete.Call();
  }
  // Needed for closing too: the root stays on until Close has played, and the callback turns it
  // off.
  SetRootShown(true);
  const int generation = m_WindowGeneration;
  m_WindowPending = std::move(onComplete);
  Engine::Ref<AdventureTextObjectBase> self(this);
  player->NotifyEndOnce = Done([self, generation, open] {
    // Example: an opening starts at generation 5 and a close raises it to 6; if the opening's
    // callback still runs, it compares 5 with 6 and leaves the closing window alone.
    if (!self || self->m_WindowGeneration != generation) return;
    // A closed window is off the screen.
    if (!open) self->SetRootShown(false);
    std::exchange(self->m_WindowPending, nullptr).Call();
  });
  player->Play(static_cast<int>(target));
}

void AdventureTextObjectBase::OnShake(SHAKE_DIRECTION direction, float strength, float duration, Done onComplete) {
  Engine::RectTransform* root = WindowRoot();
  // A window that is not on screen has nothing to shake (and would never advance a shake).
  if (root == nullptr || !isActiveAndEnabled() || !root->sceneObject()->activeInHierarchy()) return onComplete.Call();
  m_Shake.Start({root}, direction, strength, duration, std::move(onComplete));
}

// The shake follows the window's time scale: a 0.1 s frame at scale 2 advances it by 0.2 s.
void AdventureTextObjectBase::Update() { m_Shake.Advance(Engine::Time::deltaTime() * m_TimeScale); }

void AdventureTextObjectBase::OnDestroy() {
  ++m_WindowGeneration;
  m_WindowPending = nullptr;
  m_Shake.Stop();
  FenlowBehaviour::OnDestroy();
}

// ---- the talk window ----

Tarsk::TextMeshUI* AdventureTextTalk::MessageText() const { return m_MessageUI ? m_MessageUI->Label() : nullptr; }

bool AdventureTextTalk::IsTyping() const { return m_MessageUI && m_MessageUI->IsPlaying(); }

void AdventureTextTalk::ShowMessage(bool shown) {
  if (m_MessageUI) Show(m_MessageUI->sceneObject(), shown);
}

// The next indicator: only without auto and quick, on a line whose text is whole.
void AdventureTextTalk::UpdateNext() {
  if (!m_Next) return;
  // This can hide the indicator but not show it; OnNextView does that, so leaving auto play does
  // not bring it back by itself.
  if (IsAuto() || !m_isPlay) Show(m_Next.Get(), false);
}

void AdventureTextTalk::ChangeAuto(bool isAuto) {
  AdventureTextObjectBase::ChangeAuto(isAuto);
  UpdateNext();
}

void AdventureTextTalk::ChangeQuick(bool isQuick) {
  AdventureTextObjectBase::ChangeQuick(isQuick);
  if (m_MessageUI) {
    if (isQuick) {
      m_MessageUI->SetInterval(0.0f);
      // An interval of zero is for the typing to come; a text already being typed is completed
      // now.
      if (m_MessageUI->IsPlaying()) m_MessageUI->Skip();
    } else {
      m_MessageUI->ResetInterval();
    }
  }
  UpdateNext();
}

// Without a message widget nothing is typing, so the text counts as whole and the line can still
// go on.
bool AdventureTextTalk::CheckEndedTextView() const { return !IsTyping(); }

void AdventureTextTalk::Init() {
  AdventureTextObjectBase::Init();
  Show(m_Next.Get(), false);
  OnActiveView(PlayArgs(), false);
}

void AdventureTextTalk::End() {
  AdventureTextObjectBase::End();
  // The base has just cleared the quick flag without going through ChangeQuick, so the zero
  // interval of quick play is undone here.
  if (m_MessageUI) m_MessageUI->ResetInterval();
  Show(m_Next.Get(), false);
  ShowMessage(false);
}

// The message is hidden but its text stays in the label, because OnPlay reads it when the next
// line continues it.
void AdventureTextTalk::InitText() {
  if (m_CharacterNameUI) m_CharacterNameUI->SetText(std::string_view());
  ShowMessage(false);
}

void AdventureTextTalk::EndText(System::Action<bool> onContinued) {
  m_isPlay = false;
  Show(m_Next.Get(), false);
  onContinued.Call(m_MessageUI && m_MessageUI->IsContinue());
}

void AdventureTextTalk::ShowText() { ShowMessage(true); }
void AdventureTextTalk::HideText() { ShowMessage(false); }

void AdventureTextTalk::SetTimeScale(float scale) {
  AdventureTextObjectBase::SetTimeScale(scale);
  // Passes on the value the base has corrected, not the raw argument.
  if (m_MessageUI) m_MessageUI->SetTimeScale(m_TimeScale);
}

// A text holding the marker is typed on after the text already in the window, from where that
// ended; any other text starts an empty window.
void AdventureTextTalk::OnPlay(const PlayArgs& args, Done onComplete) {
  std::string text = args.Text;
  const bool goesOn = text.find(KEY_CONTINUE) != std::string::npos;
  for (std::size_t at = text.find(KEY_CONTINUE); at != std::string::npos; at = text.find(KEY_CONTINUE, at))
    text.erase(at, KEY_CONTINUE.size());
  int shown = 0;
  Tarsk::TextMeshUI* label = MessageText();
  if (goesOn && label != nullptr && label->TextMesh() != nullptr) {
    const std::string before = label->TextMesh()->text();
    // Counted in UTF-16 units, not bytes: "é" takes two bytes in UTF-8 but is one unit. With
    // "First." in the window and "and on." to add, the text becomes "First.and on." and typing
    // starts at 6.
    shown = static_cast<int>(Fenlow::Utf16::Length(before));
    text = before + text;
  }
  if (m_CharacterNameUI) m_CharacterNameUI->SetText(args.Name);
  Show(m_Next.Get(), false);
  if (m_MessageUI) {
    ShowMessage(true);
    m_MessageUI->SetFontSize(args.FontSize);
    m_MessageUI->SetTimeScale(m_TimeScale);
    // Covers a line that starts during quick play; ChangeQuick covers a switch in the middle of
    // one.
    if (m_isQuick) m_MessageUI->SetInterval(0.0f);
    else m_MessageUI->ResetInterval();
    if (text.empty()) m_MessageUI->SetText(text);
    m_MessageUI->PlayFrom(text, shown);
  }
  // Reports that the line has been started, not that it is typed out; CheckEndedTextView answers
  // that.
  onComplete.Call();
}

// A click on a hidden message does nothing, one during typing completes the text, and one on the
// whole text asks for the next step.
void AdventureTextTalk::OnClick(Done onNext) {
  if (!m_MessageUI || !m_MessageUI->sceneObject()->activeInHierarchy()) return;
  if (m_MessageUI->IsPlaying()) return m_MessageUI->Skip();
  onNext.Call();
}

void AdventureTextTalk::OnNextView() {
  if (!IsAuto()) Show(m_Next.Get(), true);
}

void AdventureTextTalk::OnTextView(bool isActive, Done onComplete) {
  Engine::Ref<AdventureTextTalk> self(this);
  // The message is switched after the animation: it appears when the window has opened and stays
  // visible while the window closes.
  PlayWindow(isActive, Done([self, isActive, onComplete] {
    if (self) self->ShowMessage(isActive);
    onComplete.Call();
  }));
}

// A line without a name is narration and gets the other plate; an inactive view turns both off.
void AdventureTextTalk::OnActiveView(const PlayArgs& args, bool isActive) {
  const bool named = !args.Name.empty();
  Show(m_CharacterTextWindow.Get(), isActive && named);
  Show(m_NarrationTextWindow.Get(), isActive && !named);
}

// Scene data refers to the component by this string and to its fields by these names, so renaming
// one means changing the scenes as well.
LUMEVA_COMPONENT_DEFINE(AdventureTextTalk, "Lumeva.Adventure.Text.AdventureTextTalk", m_MessageUI, m_CharacterNameUI, m_Next,
                        m_CharacterTextWindow, m_NarrationTextWindow, m_WindowRoot, m_WindowAnimPlayer);

// ---- the telop window ----

void AdventureTextTelop::Init() {
  AdventureTextObjectBase::Init();
  if (m_windowRoot) Show(m_windowRoot->sceneObject(), false);
}

void AdventureTextTelop::End() {
  AdventureTextObjectBase::End();
  if (m_windowRoot) Show(m_windowRoot->sceneObject(), false);
}

// Unlike the talk window, this one never continues a text, so the old texts can be emptied.
void AdventureTextTelop::InitText() {
  for (auto* text : {m_name.Get(), m_textStandard.Get(), m_textHyperOrange.Get(), m_textHyperPink.Get()})
    if (text != nullptr) text->SetText(std::string_view());
}

void AdventureTextTelop::EndText(System::Action<bool> onContinued) {
  m_isPlay = false;
  onContinued.Call(false);
}

void AdventureTextTelop::SetTimeScale(float scale) { AdventureTextObjectBase::SetTimeScale(scale); }

Tarsk::TextMeshUI* AdventureTextTelop::GetTextMeshUI(TALK_VOLUME volume) const {
  switch (volume) {
    case TALK_VOLUME::TELOP_HYPER_ORANGE: return m_textHyperOrange.Get();
    case TALK_VOLUME::TELOP_HYPER_PINK: return m_textHyperPink.Get();
    default: return m_textStandard.Get();
  }
}

// Under the text root only `shown` is on (none when it is none).
void AdventureTextTelop::ShowOnlyStyle(const Tarsk::TextMeshUI* shown) {
  if (!m_textRoot) return;
  for (int i = 0; i < m_textRoot->childCount(); ++i) {
    Engine::SceneObject* child = m_textRoot->GetChild(i)->sceneObject();
    // Direct children without a text component are left as they are.
    if (child->GetComponent<Tarsk::TextMeshUI>() != nullptr) child->SetActive(shown != nullptr && child == shown->sceneObject());
  }
}

void AdventureTextTelop::SetCurrentText(TALK_VOLUME volume, const std::string& text) {
  Tarsk::TextMeshUI* style = GetTextMeshUI(volume);
  ShowOnlyStyle(style);
  if (style == nullptr) return;
  // ShowOnlyStyle reaches just the direct children of the text root, so this also turns on a style
  // placed elsewhere or used without a text root.
  Show(style->sceneObject(), true);
  // The size comes from the volume, not from the FontSize in the arguments; TELOP_HYPER_PINK gives
  // 58.
  style->SetFontSize(static_cast<float>(Tarsk::Scenes::Adventure::AdventureUtils::GetTalkFontSize(volume)));
  style->SetText(text);
}

void AdventureTextTelop::OnPlay(const PlayArgs& args, Done onComplete) {
  if (m_name) m_name->SetText(args.Name);
  SetCurrentText(args.TalkVolume, args.Text);
  onComplete.Call();
}

void AdventureTextTelop::OnActiveView(const PlayArgs& args, bool isActive) {
  if (m_name) Show(m_name->sceneObject(), isActive && !args.Name.empty());
  // Picks the style by the same volume as OnPlay, so both calls leave the same text visible.
  ShowOnlyStyle(isActive ? GetTextMeshUI(args.TalkVolume) : nullptr);
  if (m_windowRoot) Show(m_windowRoot->sceneObject(), isActive);
}

LUMEVA_COMPONENT_DEFINE(AdventureTextTelop, "Lumeva.Adventure.Text.AdventureTextTelop", m_windowRoot, m_textRoot, m_name, m_textStandard,
                        m_textHyperOrange, m_textHyperPink, m_windowAnimator);

}  // namespace Lumeva::Adventure::Text

/*
 * Measures how far a text overflows its mask and slides the label by that distance in a loop.
 * StartTextMove keeps the loop going: the end of the tween starts a wait, and the end of the wait
 * calls StartTextMove again. The running state lives in the caller's tween and CoroutineShell, and
 * StopTextMove ends both. TextScroll supplies its own parts to these routines and adjusts the
 * label's pivot afterwards.
 */
#include "tarsk/ui/widgets/TextScroll.h"

#include <cmath>

#include "fenlow/runtime/CoroutineManager.h"

namespace Tarsk {

void TextScrollUtils::Setup(Engine::Behaviour* mono, std::string_view name, TextMeshUI* nameText,
                            Engine::RectTransform* textMaskRectTransform, Fenlow::TweenAnchoredPosition* nameTween,
                            Fenlow::CoroutineShell* moveShell, float waitTime) {
  // The end points and duration must be in place before the move starts, as the first pass uses
  // them.
  SetupTextTweenWidth(name, nameText, textMaskRectTransform, nameTween);
  StartTextMove(mono, nameTween, moveShell, waitTime);
}

void TextScrollUtils::SetupTextTweenWidth(std::string_view name, TextMeshUI* nameText,
                                          Engine::RectTransform* textMaskRectTransform, Fenlow::TweenAnchoredPosition* nameTween) {
  if (nameTween == nullptr) return;
  const float w = nameText != nullptr ? nameText->GetTextWidth(name) : 0.0f;
  const float m = textMaskRectTransform != nullptr ? textMaskRectTransform->rect().width : 0.0f;
  // A mask without width shows nothing to slide through.
  const float d = m > 0 ? m - w : 0.0f;
  // A negative d implies m > 0, so the division is defined. A text of 250 in a mask of 100 gives d
  // = -150 and floor(2.5) * 5 = 10 seconds. A text that fits keeps its duration and gets two equal
  // points, so its loop runs without moving.
  if (d < 0) {
    nameTween->setDurationBase(std::floor(w / m) * kSecondsPerMaskWidth);
    nameTween->setDurationOffset(0);
  }
  nameTween->setFrom({0, 0});
  nameTween->setTo({d < 0 ? d : 0.0f, 0});
}

void TextScrollUtils::StartTextMove(Engine::Behaviour* mono, Fenlow::TweenAnchoredPosition* tween,
                                    Fenlow::CoroutineShell* moveShell, float waitTime) {
  if (tween == nullptr) return;
  // Ends a wait still pending on the same shell, which would otherwise start a second loop, and
  // rewinds the label for the new pass.
  StopTextMove(tween, moveShell);
  const Engine::Ref<Engine::Behaviour> owner(mono);
  const Engine::Ref<Fenlow::TweenAnchoredPosition> ref(tween);
  tween->setStyle(Fenlow::Tween::Style::Once);
  // The owner or the tween may be gone when a callback runs, so both are checked first. moveShell
  // is captured as a plain pointer and must outlive the loop.
  tween->BeginForward([owner, ref, moveShell, waitTime] {
    if (!owner || !ref) return;
    auto next = [owner, ref, moveShell, waitTime] {
      if (owner && ref) StartTextMove(owner.Get(), ref.Get(), moveShell, waitTime);
    };
    if (moveShell != nullptr)
      Fenlow::CoroutineManager::CallWaitForSeconds(moveShell, owner.Get(), waitTime, std::move(next));
    else
      Fenlow::CoroutineManager::CallWaitForSeconds(owner.Get(), waitTime, std::move(next));
  });
}

void TextScrollUtils::StopTextMove(Fenlow::TweenAnchoredPosition* tween, Fenlow::CoroutineShell* moveShell) {
  if (tween != nullptr) {
    tween->Stop();
    tween->setFactor(0);
    // Writes the start position to the label; setting the factor alone comes before this step and
    // Sample applies it.
    tween->Sample();
  }
  if (moveShell != nullptr) moveShell->Dispose();
}

void TextScrollUtils::Restart(Engine::Behaviour* mono, const std::string& name, TextMeshUI* nameText, Engine::RectTransform* mask,
                              Engine::Ref<Fenlow::TweenAnchoredPosition>& tween, Fenlow::CoroutineShell* moveShell, float waitTime) {
  if (nameText == nullptr) return;
  nameText->SetText(name);
  // `tween` is a reference to the caller's own field, so the tween added here is found again on
  // the next call.
  if (!tween && mask != nullptr) tween = nameText->sceneObject()->AddComponent<Fenlow::TweenAnchoredPosition>();
  StopTextMove(tween.Get(), moveShell);
  Setup(mono, name, nameText, mask, tween.Get(), moveShell, waitTime);
  if (tween) tween->Resume();
}

}  // namespace Tarsk

namespace Lumeva {

void TextScroll::Awake() {
  if (!m_TextMesh) m_TextMesh = GetComponentInChildren<Tarsk::TextMeshUI>(true);
  if (!m_Mask) m_Mask = dynamic_cast<Engine::RectTransform*>(transform());
  if (!m_Tween) m_Tween = GetComponentInChildren<Fenlow::TweenAnchoredPosition>(true);
  // Templates carry no tweens: the label gets one of its own.
  if (!m_Tween && m_TextMesh) m_Tween = m_TextMesh->sceneObject()->AddComponent<Fenlow::TweenAnchoredPosition>();
  // Taken before SetText can change the pivot, so a later text that fits gets the original value
  // back.
  if (m_TextMesh) m_DefaultPivot = static_cast<Engine::RectTransform*>(m_TextMesh->transform())->pivot();
}

void TextScroll::Start() {
  if (m_IsStartAndMove && m_TextMesh) SetText(m_TextMesh->GetText());
}

// The pending wait holds a pointer to m_CoroutineShell, a member that goes away with this object.
void TextScroll::OnDestroy() { Tarsk::TextScrollUtils::StopTextMove(m_Tween.Get(), &m_CoroutineShell); }

// Only the slide is set up here. The label's text is left alone, so it should already match
// `text`; SetTextAndUI sets both.
void TextScroll::SetText(const std::string& text) {
  Fenlow::TweenAnchoredPosition* tween = m_Tween.Get();
  Tarsk::TextScrollUtils::StopTextMove(tween, &m_CoroutineShell);
  Tarsk::TextScrollUtils::Setup(this, text, m_TextMesh.Get(), m_Mask.Get(), tween, &m_CoroutineShell, m_WaitTime);
  if (tween != nullptr) tween->Resume();
  if (!m_TextMesh || tween == nullptr) return;
  // An overflow of 4 still counts as fitting and keeps the default pivot. From 5 on the pivot
  // moves to the left edge, so the slide begins at the front of the text.
  const bool fits = (tween->To() - tween->From()).magnitude() < kFitDistance;
  static_cast<Engine::RectTransform*>(m_TextMesh->transform())->setPivot({fits ? m_DefaultPivot.x : 0.0f, m_DefaultPivot.y});
}

std::string TextScroll::ReplaceNewLines(std::string text, NewLineReplaceOption option) {
  if (option == NewLineReplaceOption::None) return text;
  const auto replaceAll = [&text](std::string_view from, std::string_view to) {
    // The search resumes behind the inserted marker, so it does not scan its own replacement.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  };
  replaceAll("<br>", NewLineReplaceString);
  // Must come before the lone "\n", or the "\r" of each pair would stay in the text.
  replaceAll("\r\n", NewLineReplaceString);
  replaceAll("\n", NewLineReplaceString);
  const std::string_view with = option == NewLineReplaceOption::ToSpace       ? " "
                                : option == NewLineReplaceOption::ToSpaceFull ? "\u3000"
                                                                              : "";
  std::string out;
  // Copies plain characters and turns a run of markers into one replacement: "A<br>\n\nB" becomes
  // three markers, then "A B" with ToSpace. The inner loop may end with i at text.size(), where
  // compare is still valid and sees an empty rest.
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, NewLineReplaceString.size(), NewLineReplaceString) != 0) {
      out += text[i++];
      continue;
    }
    while (text.compare(i, NewLineReplaceString.size(), NewLineReplaceString) == 0) i += NewLineReplaceString.size();
    out += with;
  }
  return out;
}

void TextScroll::SetTextAndUI(std::string text, NewLineReplaceOption option) {
  text = ReplaceNewLines(std::move(text), option);
  if (m_TextMesh) m_TextMesh->SetText(text);
  SetText(text);
}

LUMEVA_COMPONENT_DEFINE(TextScroll, "Lumeva.TextScroll", m_TextMesh, m_Mask, m_Tween, m_WaitTime, m_IsStartAndMove);

}  // namespace Lumeva

#pragma once
// One-line texts wider than their box slide sideways inside the mask until their end is in
// view, pause, jump back and slide again for as long as the owner lives. TextScrollUtils is
// the routine list cells call with their own label, mask and tween; TextScroll holds those
// parts itself and also cleans line breaks out of the text.

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/templates/ComponentFields.h"
#include "system/EnumTraits.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenTransforms.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {

struct TextScrollUtils {
  // A pass slides for 5 seconds per whole mask width the text spans.
  static constexpr float kSecondsPerMaskWidth = 5.0f;

  static void Setup(Engine::Behaviour* mono, std::string_view name, TextMeshUI* nameText,
                    Engine::RectTransform* textMaskRectTransform, Fenlow::TweenAnchoredPosition* nameTween,
                    Fenlow::CoroutineShell* moveShell, float waitTime);
  static void SetupTextTweenWidth(std::string_view name, TextMeshUI* nameText, Engine::RectTransform* textMaskRectTransform,
                                  Fenlow::TweenAnchoredPosition* nameTween);
  // Slides, waits waitTime at the end on moveShell, and starts over.
  static void StartTextMove(Engine::Behaviour* mono, Fenlow::TweenAnchoredPosition* tween, Fenlow::CoroutineShell* moveShell,
                            float waitTime);
  // The tween back at its start and stopped; the pending wait, if any, ends with the handle.
  static void StopTextMove(Fenlow::TweenAnchoredPosition* tween, Fenlow::CoroutineShell* moveShell);
  // A list cell's label shows `name` and slides again from its front: the label gets a tween of
  // its own on first use (templates carry none; none without a mask), the slide is stopped,
  // rewound, set up to start after waitTime and resumed.
  static void Restart(Engine::Behaviour* mono, const std::string& name, TextMeshUI* nameText, Engine::RectTransform* mask,
                      Engine::Ref<Fenlow::TweenAnchoredPosition>& tween, Fenlow::CoroutineShell* moveShell, float waitTime);
};

}  // namespace Tarsk

namespace Lumeva {

class TextScroll : public Fenlow::FenlowBehaviour {
 public:
  FENLOW_NESTED_ENUM(NewLineReplaceOption, int, None = 0, ToEmpty = 1, ToSpace = 2, ToSpaceFull = 3);
  static constexpr std::string_view NewLineReplaceString = "<REPLACE>";
  // Below this distance between the tween's points the text counts as fitting.
  static constexpr float kFitDistance = 5.0f;

  void SetText(const std::string& text);
  void SetTextAndUI(std::string text, NewLineReplaceOption option);
  // The line breaks ("<br>", "\r\n", "\n") of `text`, each run of them replaced as the option says.
  static std::string ReplaceNewLines(std::string text, NewLineReplaceOption option);

  Tarsk::TextMeshUI* TextMesh() const { return m_TextMesh.Get(); }
  Fenlow::TweenAnchoredPosition* Tween() const { return m_Tween.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_TextMesh;
  Engine::Ref<Engine::RectTransform> m_Mask;
  Engine::Ref<Fenlow::TweenAnchoredPosition> m_Tween;
  float m_WaitTime = 2.0f;
  bool m_IsStartAndMove = false;
  Fenlow::CoroutineShell m_CoroutineShell;
  Engine::Vector2 m_DefaultPivot{0.5f, 0.5f};

 public:
  LUMEVA_COMPONENT_DECLARE(TextScroll);
};

}  // namespace Lumeva

#pragma once
// TextMeshUIPerspective bends a label's glyphs into a perspective shape just before the
// canvases are drawn: the bottom corners of each glyph are drawn towards the centre line, the
// more the farther they are from it, down to m_minRange of their distance; the bent title
// template content/ui/controls/PerspectiveTitle.json carries it, and no screen shows that
// title yet. TextExtensions fits a plain text's rectangle to its preferred size; nothing calls
// it, since our labels are sized by their templates and layout groups.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Renderers.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "system/Delegate.h"

namespace Tarsk {

class TextMeshUIPerspective : public Engine::Behaviour {
 public:
  // Subscribes the bending to the canvases' will-render event once; the second call does nothing.
  void RegisterWillRenderCanvases();
  void RemoveWillRenderCanvases();
  bool IsReady() const { return m_isReady; }

  void SetSourceText(Engine::Text* text) { m_sourceText = text; }
  void SetMinRange(float minRange) { m_minRange = minRange; }
  void SetPlayOnStart(bool play) { m_playOnStart = play; }

  // The bending of one mesh for a label `width` wide (what each render does).
  static void Bend(std::vector<Engine::UIVertex>& vertices, float width, float minRange);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnWillRender();
  Engine::Text* Source() const;

  Engine::Ref<Engine::Text> m_sourceText;
  Engine::Ref<Engine::CanvasRenderer> m_canvasRenderer;
  float m_minRange = 0.9f;
  bool m_playOnStart = false;
  bool m_isReady = false;
  System::Action<> m_Handler;
  // The positions last written, to tell a mesh built anew from one already bent.
  std::vector<Engine::Vector3> m_Bent;

 public:
  LUMEVA_COMPONENT_DECLARE(TextMeshUIPerspective);
};

namespace TextExtensions {
// The text's rectangle takes its preferred width and height (or only one); nothing without a text.
void FitSize(Engine::Text* text);
void FitSizeWidth(Engine::Text* text);
void FitSizeHight(Engine::Text* text);
}  // namespace TextExtensions

}  // namespace Tarsk

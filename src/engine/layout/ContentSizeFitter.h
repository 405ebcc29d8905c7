#pragma once
// Sizes its own rectangle to the minimum or preferred size of its content (the layout
// elements of its object, e.g. a layout group or a text), per axis; unconstrained axes keep
// their size.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/layout/ILayoutElement.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class RectTransform;

class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
 public:
  FENLOW_NESTED_ENUM(FitMode, int, Unconstrained = 0, MinSize = 1, PreferredSize = 2);

  FitMode horizontalFit() const { return m_HorizontalFit; }
  void setHorizontalFit(FitMode v) { Set(m_HorizontalFit, v); }
  FitMode verticalFit() const { return m_VerticalFit; }
  void setVerticalFit(FitMode v) { Set(m_VerticalFit, v); }

  void SetLayoutHorizontal() override { FitAlongAxis(0); }
  void SetLayoutVertical() override { FitAlongAxis(1); }

  std::uint64_t LayoutSignature() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(FitMode& field, FitMode value);
  void SetDirty();
  void FitAlongAxis(int axis);

  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;

 public:
  LUMEVA_COMPONENT_DECLARE(ContentSizeFitter);
};

}  // namespace Engine

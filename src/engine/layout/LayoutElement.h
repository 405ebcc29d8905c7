/*
 * Stores sizes for the layout pass to read and computes none itself. The setters share one
 * comparison that writes a new value and marks the layout, and the pass later reads the values
 * back through the getters.
 */
#pragma once
// Layout sizes set by hand for one element: minimum, preferred and flexible width and
// height (negative: not set, another element of the object decides), priority 1, and
// whether a parent layout group ignores the element.

#include "engine/Behaviour.h"
#include "engine/layout/ILayoutElement.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class RectTransform;

class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return m_IgnoreLayout; }
  void setIgnoreLayout(bool v) { Set(m_IgnoreLayout, v); }
  float minWidth() const override { return m_MinWidth; }
  void setMinWidth(float v) { Set(m_MinWidth, v); }
  float minHeight() const override { return m_MinHeight; }
  void setMinHeight(float v) { Set(m_MinHeight, v); }
  float preferredWidth() const override { return m_PreferredWidth; }
  void setPreferredWidth(float v) { Set(m_PreferredWidth, v); }
  float preferredHeight() const override { return m_PreferredHeight; }
  void setPreferredHeight(float v) { Set(m_PreferredHeight, v); }
  float flexibleWidth() const override { return m_FlexibleWidth; }
  void setFlexibleWidth(float v) { Set(m_FlexibleWidth, v); }
  float flexibleHeight() const override { return m_FlexibleHeight; }
  void setFlexibleHeight(float v) { Set(m_FlexibleHeight, v); }
  int layoutPriority() const override { return m_LayoutPriority; }
  void setLayoutPriority(int v) { Set(m_LayoutPriority, v); }

 protected:
  void OnEnable() override { SetDirty(); }
  // A disabled element no longer counts, so the sizes it gave up change the layout just as those
  // of a newly enabled one do.
  void OnDisable() override { SetDirty(); }

 private:
  template <class T>
  void Set(T& field, T value) {
    // Setting an equal value queues no rebuild.
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  bool m_IgnoreLayout = false;
  // Any negative value means not set, while 0 is a real size that can win.
  float m_MinWidth = -1;
  float m_MinHeight = -1;
  float m_PreferredWidth = -1;
  float m_PreferredHeight = -1;
  float m_FlexibleWidth = -1;
  float m_FlexibleHeight = -1;
  // One above the 0 that LayoutGroup reports, so a size set here beats that of a group on the same
  // object.
  int m_LayoutPriority = 1;

 public:
  LUMEVA_COMPONENT_DECLARE(LayoutElement);
};

}  // namespace Engine

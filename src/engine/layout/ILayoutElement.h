#pragma once
// Interfaces of the layout system. Components that have a size of their own (text, images,
// layout groups, LayoutElement) implement ILayoutElement; components that place or size
// rectangles implement ILayoutController. Layout runs per axis: every element of a layout
// tree computes its horizontal input (children first), then the controllers set widths
// (parents first); then the same for heights.

namespace Engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  // Negative values mean "no opinion": the next element (by priority) decides.
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  // Among the elements of one object, the highest priority with a value wins.
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Places and sizes its children.
class ILayoutGroup : public ILayoutController {};

// Sizes its own rectangle (runs before the groups of the same object).
class ILayoutSelfController : public ILayoutController {};

// An element that its parent's layout group leaves alone.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine

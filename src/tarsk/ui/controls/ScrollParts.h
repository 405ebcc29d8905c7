#pragma once
// The pieces of the virtualised scroll list: an item (the data index it shows), a row of
// items, and the content rectangle that reports when a row must be recycled.

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Tarsk {

namespace UI {
enum class ScrollDirection : int { RIGHT = 1, LEFT = -1, UP = 1, DOWN = -1, NONE = 0 };
}

class ScrollItemBase : public Fenlow::RectTransformBehaviour {
 public:
  int Index() const { return m_Index; }
  void SetIndex(int index) { m_Index = index; }

 private:
  int m_Index = -1;

 public:
  LUMEVA_COMPONENT_DECLARE(ScrollItemBase);
};

class ScrollItemParent : public Fenlow::RectTransformBehaviour {
 public:
  // A hidden row object under `parent`: anchors and size of the content, the item pivot,
  // no length along the axis.
  static ScrollItemParent* Create(Engine::Transform* parent, Engine::RectTransform* content, Vector2 pivot,
                                  bool isHorizontal);
  void Init(bool isHorizontal) { m_isHorizontal = isHorizontal; }
  // Places the row's items across the axis once: equal spacing, half a space of padding.
  void ApplyLayoutGroup(int gridCount, int totalPrefabSize);
  int Index() const { return m_Index; }
  void SetIndex(int index) { m_Index = index; }
  std::int64_t InstanceId() const { return sceneObject()->GetInstanceID(); }

 private:
  bool m_isHorizontal = false;
  int m_Index = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ScrollItemParent);
};

class ScrollContent : public Fenlow::RectTransformBehaviour {
 public:
  // (isUnder, scroll index): a row leaves the view; isUnder when the list went backwards.
  System::Action<bool, std::int64_t> OnUpdateScrollIndex;

  void Init(bool isHorizontal, float interval, float contentOffset);
  void Clear();
  // Reports the recycling steps the content's position calls for, row by row.
  void DoUpdate();
  void AddAnchoredPosition(float pos);
  void SetSize(float size);
  bool IsHorizontal() const { return m_IsHorizontal; }
  bool IsVertical() const { return !m_IsHorizontal; }
  bool IsInit() const { return m_IsInit; }
  // Falls as the player advances: x of a horizontal content, minus y of a vertical one.
  float AnchoredDirPosition();
  float DefaultSize();
  std::int64_t ScrollIndex() const { return m_ScrollIndex; }

 protected:
  void OnDestroy() override { OnUpdateScrollIndex = nullptr; }

 private:
  bool m_IsInit = false;
  float m_Interval = 0;
  float m_TopInterval = 0;
  float m_OffsetPos = 0;
  std::int64_t m_ScrollIndex = 0;
  float m_ContentOffsetPos = 0;
  bool m_IsHorizontal = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ScrollContent);
};

}  // namespace Tarsk

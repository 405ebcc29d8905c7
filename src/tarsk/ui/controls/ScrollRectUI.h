#pragma once
// ScrollRectUI: the scroll rectangle every scroll list drives; reports a drag and an elastic
// return in progress. The return's 30 frames are counted in the rectangle's own late updates,
// so they wait while the list is switched off, when nothing moves it either.
// ScrollRectDragControll remembers whether it is touched; no template carries it (every list
// of the client scrolls on a ScrollRectUI). ScrollDragArea passes drags on its own area to a
// scroll rectangle: every button inside a list has one (content/ui/place_scroll_drag_areas.py).
// PageMarkerBase: a row of markers of which one is highlighted.

#include <memory>
#include <optional>
#include <vector>

#include "engine/controls/ScrollRect.h"
#include "engine/events/EventData.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk {

class ScrollRectUI : public Engine::ScrollRect {
 public:
  static constexpr int ElasticMoveTimeFrame = 30;

  System::Action<> BeginDrag;

  bool IsDrag() const { return m_IsDrag; }
  bool IsElasticMove() const { return m_IsElasticMove; }
  bool IsHorizontal() const { return horizontal(); }
  bool IsVertical() const { return vertical(); }
  bool IsElastic() const { return movementType() == MovementType::Elastic; }
  float Velocity() const;
  float NormalizedPosition() const { return vertical() ? verticalNormalizedPosition() : horizontalNormalizedPosition(); }

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

  void CancelDrag() { m_IsDrag = false; }
  // Ends a drag in progress as if the finger had lifted.
  void ForceDragEnd();
  void SetActiveScrollBar(bool active);
  void SetEnabled(bool enabled);

 protected:
  void LateUpdate() override;

 private:
  void Remember(const Engine::PointerEventData& eventData);

  std::optional<Engine::PointerEventData> m_CurrentPointerEventData;
  bool m_IsDrag = false;
  bool m_IsElasticMove = false;
  int m_ElasticFramesLeft = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ScrollRectUI);
};

class ScrollRectDragControll : public Engine::ScrollRect {
 public:
  bool IsHit() const { return m_isHit; }
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;
  void ForceDragEnd() { m_isDrag = false; }

  // Its own rectangle.
  Engine::RectTransform* RectTranfsform() { return static_cast<Engine::RectTransform*>(transform()); }
  Engine::Vector2 AnchoredPosition() { return RectTranfsform()->anchoredPosition(); }
  void SetAnchoredPosition(Engine::Vector2 position) { RectTranfsform()->setAnchoredPosition(position); }
  Engine::Vector2 SizeDelta() { return RectTranfsform()->sizeDelta(); }
  void SetSizeDelta(float x, float y) { RectTranfsform()->setSizeDelta({x, y}); }

 private:
  bool m_isHit = false;
  bool m_isDrag = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ScrollRectDragControll);
};

class ScrollDragArea : public Fenlow::FenlowBehaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
 public:
  void SetScrollRect(Engine::ScrollRect* scrollRect) { m_scrollRect = scrollRect; }
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  Engine::ScrollRect* Target() const;
  Engine::Ref<Engine::ScrollRect> m_scrollRect;

 public:
  LUMEVA_COMPONENT_DECLARE(ScrollDragArea);
};

class PageMarkerItemBase : public Fenlow::FenlowBehaviour {
 public:
  virtual void SetImageActive(bool isActive);

 private:
  Engine::Ref<Engine::SceneObject> m_OnObject;

 public:
  LUMEVA_COMPONENT_DECLARE(PageMarkerItemBase);
};

class ScrollPageMarkerItem : public PageMarkerItemBase {
 public:
  LUMEVA_COMPONENT_DECLARE(ScrollPageMarkerItem);
};

template <class T>
class PageMarkerBase : public Fenlow::FenlowBehaviour {
 public:
  virtual void CreatePageMarker(int index, int dataCount) {
    DestroyPageMarker();
    if (m_PageMarkerItemPrefab && m_PageMarkerItemRoot) {
      for (int i = 0; i < dataCount; ++i) {
        auto* copy = Engine::SceneObject::Instantiate(m_PageMarkerItemPrefab.Get(), m_PageMarkerItemRoot->transform());
        copy->transform()->setLocalPosition({0, 0, 0});
        copy->transform()->setLocalScale({1, 1, 1});
        T* item = copy->GetComponent<T>();
        if (item != nullptr) {
          copy->SetActive(true);
          m_PageMarkerList.emplace_back(item);
        }
      }
      m_PageMarkerItemPrefab->SetActive(false);
    }
    sceneObject()->SetActive(dataCount > 0);
    SetMarker(index);
  }
  void SetMarker(int index) {
    for (std::size_t i = 0; i < m_PageMarkerList.size(); ++i) {
      if (m_PageMarkerList[i]) m_PageMarkerList[i]->SetImageActive(static_cast<int>(i) == index);
    }
  }
  void DestroyPageMarker() {
    for (auto& m : m_PageMarkerList) {
      if (m) Engine::Object::Destroy(m->sceneObject());
    }
    m_PageMarkerList.clear();
  }
  const std::vector<Engine::Ref<T>>& PageMarkerList() const { return m_PageMarkerList; }

 protected:
  void OnDestroy() override { DestroyPageMarker(); }

 private:
  Engine::Ref<Engine::SceneObject> m_PageMarkerItemPrefab;
  Engine::Ref<Engine::SceneObject> m_PageMarkerItemRoot;
  std::vector<Engine::Ref<T>> m_PageMarkerList;

 public:
  LUMEVA_TEMPLATE_COMPONENT_FIELDS(PageMarkerBase, m_PageMarkerItemPrefab, m_PageMarkerItemRoot);
};

class ScrollPageMarker : public PageMarkerBase<ScrollPageMarkerItem> {
 public:
  LUMEVA_COMPONENT_DECLARE(ScrollPageMarker);
};

}  // namespace Tarsk

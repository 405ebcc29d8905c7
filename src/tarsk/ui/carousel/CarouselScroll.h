#pragma once
// The scroll of a carousel over a Scroller: one cell per item made from a cell template, each
// cell posed by its position across the view (0.5 in the middle) and the one nearest the
// middle drawn last; arrows, flicks and taps on a cell scroll to a cell, one move at a time
// (a request during a move is ignored), each with the swipe sound. Cell needs
// Bind(index, context), UpdateContent(item), UpdatePosition(position) and CurrentPosition();
// Context holds SelectedIndex (-1 until the scroller first reports a selection) and
// OnCellClicked.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/carousel/Scroller.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Lumeva {

template <class Item, class Cell, class Context>
class CarouselScroll : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr const char* kSwipeSound = "Download_Se_Swipe";

  void UpdateData(const std::vector<Item>& items) {
    Initialize();
    m_Items = items;
    if (m_Prefab) {
      Engine::Transform* parent = m_Prefab->transform()->parent();
      while (m_Cells.size() < m_Items.size()) {
        auto* copy = Engine::SceneObject::Instantiate(m_Prefab.Get(), parent);
        copy->SetActive(true);
        auto* cell = copy->template GetComponent<Cell>();
        if (!cell) break;
        cell->Bind(static_cast<int>(m_Cells.size()), m_Context);
        m_Cells.emplace_back(cell);
      }
      for (std::size_t i = 0; i < m_Cells.size(); ++i)
        if (m_Cells[i]) m_Cells[i]->sceneObject()->SetActive(i < m_Items.size());
    }
    if (m_Scroller) m_Scroller->SetTotalCount(static_cast<int>(m_Items.size()));
    Refresh();
    UpdatePositions(m_Scroller ? m_Scroller->Position() : 0.0f);
  }
  // Places the scroll at a cell at once (the scroller reports the selection).
  void JumpTo(int index) {
    Initialize();
    if (m_Scroller) m_Scroller->JumpTo(index);
  }
  // Nothing while a move runs; else the sound and a move of m_ScrollSpeed seconds. Cell taps
  // and the arrows come here.
  virtual void SelectCell(int index) {
    if (m_IsScroll || !m_Scroller) return;
    Tarsk::UiSound::PlaySe(kSwipeSound);
    m_IsScroll = true;
    Engine::Ref<CarouselScroll> self(this);
    m_Scroller->ScrollTo(index, m_ScrollSpeed, [self] {
      if (self) self->m_IsScroll = false;
    });
  }
  // The scroller reports the item nearest the middle here.
  virtual void UpdateSelection(int index) {
    if (index == m_Context->SelectedIndex) return;
    m_Context->SelectedIndex = index;
    OnUpdate.Call(index);
    Refresh();
  }
  // Only with two cells or more and a flick at least as horizontal as vertical; a flick to the
  // left moves forward.
  void OnFlick(float dx, float dy) {
    if (m_Items.size() < 2 || std::fabs(dx) < std::fabs(dy)) return;
    SelectCell(dx < 0 ? m_Context->SelectedIndex + 1 : m_Context->SelectedIndex - 1);
  }
  int CurrentIndex() const { return m_Context->SelectedIndex; }
  const std::vector<Item>& Items() const { return m_Items; }
  bool IsScroll() const { return m_IsScroll; }
  void setOnUpdate(System::Action<int> handler) { OnUpdate = std::move(handler); }
  const std::vector<Engine::Ref<Cell>>& Cells() const { return m_Cells; }
  Tarsk::ButtonEvent* LeftArrow() const { return m_LeftArrow.Get(); }
  Tarsk::ButtonEvent* RightArrow() const { return m_RightArrow.Get(); }

 protected:
  void Awake() override {
    Engine::Ref<CarouselScroll> self(this);
    for (auto& flick : m_FlickList)
      if (flick)
        flick->FlickAction = [self](Engine::Vector2 v) {
          if (self) self->OnFlick(v.x, v.y);
        };
  }
  void Start() override { Initialize(); }

  Engine::Ref<Scroller> m_Scroller;
  Engine::Ref<Engine::SceneObject> m_Prefab;
  Engine::Ref<Tarsk::ButtonEvent> m_LeftArrow;
  Engine::Ref<Tarsk::ButtonEvent> m_RightArrow;
  float m_ScrollSpeed = 1.0f;
  // The step between neighbouring cells in view positions (0..1 across the view).
  float m_CellSpacing = 0.3f;
  std::vector<Engine::Ref<Tarsk::InputGestureRect>> m_FlickList;

 private:
  void Initialize() {
    if (m_Initialized) return;
    m_Initialized = true;
    if (m_Prefab) m_Prefab->SetActive(false);
    Engine::Ref<CarouselScroll> self(this);
    m_Context->OnCellClicked = [self](int index) {
      if (self) self->SelectCell(index);
    };
    if (m_Scroller) {
      m_Scroller->setOnValueChanged([self](float position) {
        if (self) self->UpdatePositions(position);
      });
      m_Scroller->setOnSelectionChanged([self](int index) {
        if (self) self->UpdateSelection(index);
      });
    }
    if (m_LeftArrow)
      m_LeftArrow->SetOnClick([self] {
        if (self) self->SelectCell(self->m_Context->SelectedIndex - 1);
      });
    if (m_RightArrow)
      m_RightArrow->SetOnClick([self] {
        if (self) self->SelectCell(self->m_Context->SelectedIndex + 1);
      });
  }
  void Refresh() {
    for (std::size_t i = 0; i < m_Cells.size() && i < m_Items.size(); ++i)
      if (m_Cells[i] && m_Cells[i]->isActiveAndEnabled()) m_Cells[i]->UpdateContent(m_Items[i]);
  }
  // Runs on every scroller move: the order list is kept between calls.
  void UpdatePositions(float scrollPosition) {
    auto& byDistance = m_ByDistance;
    byDistance.clear();
    for (std::size_t i = 0; i < m_Cells.size() && i < m_Items.size(); ++i)
      if (m_Cells[i]) {
        m_Cells[i]->UpdatePosition(0.5f + (static_cast<float>(i) - scrollPosition) * m_CellSpacing);
        byDistance.push_back(m_Cells[i].Get());
      }
    // The cell nearest the middle is drawn last, over its neighbours.
    std::stable_sort(byDistance.begin(), byDistance.end(), [](auto* a, auto* b) {
      return std::fabs(a->CurrentPosition() - 0.5f) > std::fabs(b->CurrentPosition() - 0.5f);
    });
    for (auto* cell : byDistance) cell->transform()->SetAsLastSibling();
  }

  System::Action<int> OnUpdate;
  bool m_IsScroll = false;
  bool m_Initialized = false;
  std::shared_ptr<Context> m_Context = std::make_shared<Context>();
  std::vector<Item> m_Items;
  std::vector<Engine::Ref<Cell>> m_Cells;
  std::vector<Cell*> m_ByDistance;

 public:
  LUMEVA_TEMPLATE_COMPONENT_FIELDS(CarouselScroll, m_Scroller, m_Prefab, m_LeftArrow, m_RightArrow, m_ScrollSpeed,
                                   m_CellSpacing, m_FlickList);
};

}  // namespace Lumeva

#pragma once
// What the story screens' scroll lists share: cells made from a cell template for the items,
// each posed by its distance from the scroll position (in items), over a Scroller whose
// position changes pose the cells and whose nearest item is the selection. The lists decide
// what a tap and a selection do.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/carousel/Scroller.h"

namespace Lumeva::Story {

// The operations the chapter list scene drives on each of its two lists.
class IStoryListController {
 public:
  using Action = System::Action<>;
  virtual ~IStoryListController() = default;
  virtual void Initialize() = 0;
  virtual void Load(Action onComplete) = 0;
  virtual void Open(Action onComplete) = 0;
  virtual void Close(Action onComplete) = 0;
  virtual void ReOpen(Action onComplete) = 0;
  virtual void Resign(Action onComplete) = 0;
};

struct StoryScrollContext {
  int SelectedIndex = -1;
  System::Action<int> OnCellClicked;
};

// One cell: its index, the shared context and its pose. A cell `offset` items from the scroll
// position sits `offset` cell steps away along the list (down, or right for a row).
class StoryScrollCell : public Fenlow::RectTransformBehaviour {
 public:
  void Bind(int index, std::shared_ptr<StoryScrollContext> context) {
    m_Index = index;
    m_Context = std::move(context);
  }
  int Index() const { return m_Index; }
  float CurrentPosition() const { return m_CurrentPosition; }
  virtual void UpdatePosition(float offset) {
    m_CurrentPosition = offset;
    if (m_Horizontal) SetAnchoredPositionX(offset * m_Step);
    else SetAnchoredPositionY(-offset * m_Step);
  }

 protected:
  void OnEnable() override { UpdatePosition(m_CurrentPosition); }
  void Click() {
    if (m_Context) m_Context->OnCellClicked.Call(m_Index);
  }
  bool IsSelected() const { return m_Context && m_Context->SelectedIndex == m_Index; }

  int m_Index = 0;
  std::shared_ptr<StoryScrollContext> m_Context;
  float m_CurrentPosition = 0.0f;
  float m_Step = 120.0f;
  bool m_Horizontal = false;
};

template <class Item, class Cell>
class StoryScrollView : public Fenlow::RectTransformBehaviour {
 public:
  const std::vector<Item>& Items() const { return m_Items; }
  int Count() const { return static_cast<int>(m_Items.size()); }
  int SelectedIndex() const { return m_Context->SelectedIndex; }
  Lumeva::Scroller* scroller() const { return m_Scroller.Get(); }
  const std::vector<Engine::Ref<Cell>>& Cells() const { return m_Cells; }
  // The scroll's position in items (0 without a scroller).
  float Position() const { return m_Scroller ? m_Scroller->Position() : 0.0f; }
  // Fills the cells of the items (made from the template as needed) and the scroller's count.
  void SetItems(std::vector<Item> items) {
    SetUpView();
    m_Items = std::move(items);
    if (m_EmptyObj) m_EmptyObj->SetActive(m_Items.empty());
    if (m_CellPrefab) {
      Engine::Transform* parent = m_CellPrefab->transform()->parent();
      while (m_Cells.size() < m_Items.size()) {
        auto* copy = Engine::SceneObject::Instantiate(m_CellPrefab.Get(), parent);
        copy->SetActive(true);
        auto* cell = copy->template GetComponent<Cell>();
        if (!cell) break;
        cell->Bind(static_cast<int>(m_Cells.size()), m_Context);
        m_Cells.emplace_back(cell);
      }
      for (std::size_t i = 0; i < m_Cells.size(); ++i)
        if (m_Cells[i]) m_Cells[i]->sceneObject()->SetActive(i < m_Items.size());
    }
    if (m_Scroller) m_Scroller->SetTotalCount(Count());
    RefreshCells();
    PoseCells(Position());
  }
  // Every cell of an item its content again (also while the list itself is hidden).
  void RefreshCells() {
    for (std::size_t i = 0; i < m_Cells.size() && i < m_Items.size(); ++i)
      if (m_Cells[i] && m_Cells[i]->sceneObject()->activeSelf()) m_Cells[i]->UpdateContent(m_Items[i]);
  }
  // Places the scroll at the start at once.
  void ResetPosition() {
    if (m_Scroller) m_Scroller->JumpTo(0);
  }
  void ScrollTo(int index, float seconds) {
    if (m_Scroller) m_Scroller->ScrollTo(index, seconds);
  }

 protected:
  // Each list's answers to a tapped cell and to the scroller's new nearest item.
  virtual void OnCellClicked(int index) = 0;
  virtual void OnScrollerSelection(int index) = 0;

  void SetUpView() {
    if (m_ViewReady) return;
    m_ViewReady = true;
    if (m_CellPrefab) m_CellPrefab->SetActive(false);
    Engine::Ref<StoryScrollView> self(this);
    m_Context->OnCellClicked = [self](int index) {
      if (self) self->OnCellClicked(index);
    };
    if (m_Scroller) {
      m_Scroller->setOnValueChanged([self](float position) {
        if (self) self->PoseCells(position);
      });
      m_Scroller->setOnSelectionChanged([self](int index) {
        if (self) self->OnScrollerSelection(index);
      });
    }
  }
  void PoseCells(float position) {
    for (std::size_t i = 0; i < m_Cells.size() && i < m_Items.size(); ++i)
      if (m_Cells[i]) m_Cells[i]->UpdatePosition(static_cast<float>(i) - position);
  }

  Engine::Ref<Lumeva::Scroller> m_Scroller;
  Engine::Ref<Engine::SceneObject> m_CellPrefab;
  Engine::Ref<Engine::SceneObject> m_EmptyObj;
  std::shared_ptr<StoryScrollContext> m_Context = std::make_shared<StoryScrollContext>();
  std::vector<Item> m_Items;
  std::vector<Engine::Ref<Cell>> m_Cells;
  bool m_ViewReady = false;
};

}  // namespace Lumeva::Story

/*
 * Turns clicks on a row of buttons into one selection and a set of events. A click runs SelectTab,
 * which converts the index with CalcSelectIndex, may stop at SelectedIndexCheck, and then updates
 * each button and reports it through CalcReturnIndex. PageTabBase overrides these three hooks to
 * translate between button positions and tab numbers, using the page on show. That page must
 * therefore be set before SelectTab is called, as SetInit and MoveTab do.
 */
#pragma once
// TabBase: a row of tab buttons, one selected; a click selects its tab and reports the
// selected tab and every other one. PageTabBase shows a longer list of tabs through a fixed
// number of buttons, a page at a time, with previous and next buttons for pages and tabs;
// its events carry tab numbers over all tabs.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/tabs/TabButtons.h"

namespace Tarsk {

// T must offer SelectTab(bool) and SetOnClick; PageTabBase also calls its sceneObject().
template <class T>
class TabBase : public Fenlow::RectTransformBehaviour {
 public:
  System::Action<int> OnSelected;
  System::Action<int> OnUnselected;

  int SelectedIndex() const { return m_selectedIndex; }
  int GetTabNum() const { return static_cast<int>(m_list.size()); }
  // Gives null for an index outside the row, and an entry inside the row can be null too, so
  // callers test the result.
  T* GetTab(int index) const {
    return index >= 0 && index < GetTabNum() ? m_list[static_cast<std::size_t>(index)].Get() : nullptr;
  }
  template <class F>
  void ForEachTab(F&& f) const {
    for (int i = 0; i < GetTabNum(); ++i) {
      T* tab = GetTab(i);
      // A callable that accepts a tab and an int also gets the position; any other is called with
      // the tab alone.
      if constexpr (std::is_invocable_v<F, T*, int>) f(tab, i);
      else f(tab);
    }
  }

  void AddTabButton(T* tab) {
    // Bound before it is appended, while the tab count still equals the new position: a fourth tab
    // is bound to 3.
    Bind(tab, GetTabNum());
    m_list.emplace_back(tab);
  }
  // The remaining buttons keep their click handlers (and the positions those name).
  void RemoveTabButton(T* tab) {
    const auto it = std::find(m_list.begin(), m_list.end(), Engine::Ref<T>(tab));
    if (it != m_list.end()) m_list.erase(it);
  }
  void RemoveTabButton(int position) {
    if (position >= 0 && position < GetTabNum()) m_list.erase(m_list.begin() + position);
  }

  void SelectTab(int selectIndex) {
    // Runs before the early return because the override in PageTabBase also updates the current
    // tab.
    const int index = CalcSelectIndex(selectIndex);
    if (SelectedIndexCheck(index) || index >= GetTabNum()) return;
    // Set before the events go out, so a handler that asks for SelectedIndex gets the new value.
    // Selecting 1 of 3 tabs then reports unselected 0, selected 1, unselected 2, in that order.
    m_selectedIndex = index;
    for (int p = 0; p < GetTabNum(); ++p) {
      if (T* tab = GetTab(p)) tab->SelectTab(p == index);
      if (p == index) OnSelected.Call(CalcReturnIndex(p));
      else OnUnselected.Call(CalcReturnIndex(p));
    }
  }
  // Shows a tab as selected without events or checks.
  virtual void SetSelectTab(int selectIndex) {
    // Stored as given; -1 matches no position and shows all tabs as off.
    m_selectedIndex = selectIndex;
    for (int p = 0; p < GetTabNum(); ++p)
      if (T* tab = GetTab(p)) tab->SelectTab(p == selectIndex);
  }

 protected:
  void Awake() override { DoAwake(); }
  void OnDestroy() override { DoTeardown(); }

  // The creation step: each button's click selects its position.
  virtual void DoAwake() {
    for (int i = 0; i < GetTabNum(); ++i) Bind(GetTab(i), i);
  }
  virtual void DoTeardown() {
    // Dropping the tabs and handlers also lets go of whatever the handlers captured.
    m_list.clear();
    OnSelected = nullptr;
    OnUnselected = nullptr;
  }
  // The three hooks for derived rows: whether a selection is skipped, which position an index
  // means, and which number the events carry. Here a repeated choice is skipped and indices pass
  // unchanged.
  virtual bool SelectedIndexCheck(int index) { return index == m_selectedIndex; }
  virtual int CalcSelectIndex(int index) { return index; }
  virtual int CalcReturnIndex(int index) { return index; }

  std::vector<Engine::Ref<T>> m_list;
  // -1 means nothing is selected yet, so a first SelectTab(0) is not taken for a repeat.
  int m_selectedIndex = -1;

 private:
  void Bind(T* tab, int position) {
    if (tab == nullptr) return;
    // The handler holds a Ref and tests it at each click, so a click after this row is gone does
    // nothing.
    Engine::Ref<TabBase> self(this);
    tab->SetOnClick(System::Action<>([self, position] {
      if (self) self->SelectTab(position);
    }));
  }

 public:
  LUMEVA_TEMPLATE_COMPONENT_FIELDS(TabBase, m_list);
};

template <class T>
class PageTabBase : public TabBase<T> {
 public:
  System::Action<T*, int> OnSetTab;
  System::Action<const std::string&, int> OnSetText;
  // Carries the new tab number when MoveTab changes the current tab while the page on show
  // contains neither the old nor the new one.
  System::Action<int> OnMoveHideTab;

  int TabNum() const { return this->GetTabNum(); }
  int TabTotalNum() const { return m_tabTotalNum; }
  int TabPageNum() const { return m_tabPageNum; }
  int CurrentTab() const { return m_currentTab; }
  int CurrentTabPage() const { return m_currentTabPage; }

  // With 12 texts, 5 buttons and index 7 this gives page 7 / 5 = 1 and 12 / 5 rounded up = 3
  // pages. ChangeTab then fills the buttons with tabs 5 to 9, and SelectTab turns 7 into position
  // 2 and reports tab 7 as selected.
  void SetInit(std::vector<std::string> tabTextList, int index) {
    m_tabTextList = std::move(tabTextList);
    m_tabTotalNum = static_cast<int>(m_tabTextList.size());
    const int n = this->GetTabNum();
    m_currentTabPage = Div(index, n);
    if (n == 0) m_tabPageNum = m_tabTotalNum >= 1 ? 1 : 0;
    else m_tabPageNum = m_tabTotalNum / n + (m_tabTotalNum % n > 0 ? 1 : 0);
    m_currentTab = index;
    ChangeTab();
    this->SelectTab(index);
  }

  void SetSelectTab(int index) override {
    TabBase<T>::SetSelectTab(index);
    m_currentTab = index;
    m_currentTabPage = Div(index, this->GetTabNum());
    ButtonActiveCheck();
  }

  // Stops at the first and last page: with 3 pages, a step forward from page 2 stays on 2. The
  // current tab does not change, so a page that lacks it shows no button as selected.
  void MoveTabPage(int moveNum) {
    m_currentTabPage = std::min(std::max(0, m_currentTabPage + moveNum), m_tabPageNum - 1);
    ChangeTab();
  }

  void MoveTab(int moveNum) {
    const int n = this->GetTabNum();
    const int next = std::min(std::max(0, m_currentTab + moveNum), m_tabTotalNum - 1);
    const int oldPage = Div(m_currentTab, n);
    const int newPage = Div(next, n);
    // Set before the page moves, because ChangeTab compares each button with it.
    m_currentTab = next;
    // The selection follows if the page on show holds the old or the new tab. With 5 buttons,
    // moving on from tab 4 on page 0 gives tab 5, so page 1 is shown first and SelectTab then
    // finds tab 5 at position 0.
    if (m_currentTabPage == oldPage || m_currentTabPage == newPage) {
      if (oldPage != newPage) MoveTabPage(newPage - m_currentTabPage);
      this->SelectTab(m_currentTab);
    } else {
      // The user has paged away from the current tab, so the page stays put and only the event
      // tells of the change.
      OnMoveHideTab.Call(m_currentTab);
    }
    ButtonActiveCheck();
  }

  void ChangeTab() {
    const int n = this->GetTabNum();
    for (int i = 0; i < n; ++i) {
      // The tab number behind button i. With 12 tabs and 5 buttons, page 2 covers 10 to 14; 10 and
      // 11 are shown and the last three buttons are hidden.
      const int g = i + n * m_currentTabPage;
      T* tab = this->GetTab(i);
      if (tab == nullptr) continue;
      tab->SelectTab(g == m_currentTab);
      const bool shown = g < m_tabTotalNum;
      tab->sceneObject()->SetActive(shown);
      if (shown) {
        OnSetTab.Call(tab, g);
        OnSetText.Call(m_tabTextList[static_cast<std::size_t>(g)], g);
      }
    }
    ButtonActiveCheck();
  }

  void ButtonActiveCheck() {
    const auto show = [](const Engine::Ref<ButtonEvent>& b, bool on) {
      if (b) b->sceneObject()->SetActive(on);
    };
    show(m_prevTabPageButton, m_currentTabPage != 0);
    // The max keeps the last page at 0 when there are no tabs, so the next button is hidden rather
    // than compared with -1. The tab button below does the same.
    show(m_nextTabPageButton, m_currentTabPage != std::max(m_tabPageNum - 1, 0));
    show(m_prevTabButton, m_currentTab != 0);
    show(m_nextTabButton, m_currentTab != std::max(static_cast<int>(m_tabTextList.size()) - 1, 0));
  }

  // A null button is allowed; binding and showing both pass over it. Binding happens here again
  // because DoAwake may have run before these buttons were set.
  void SetPageButtons(ButtonEvent* prevPage, ButtonEvent* nextPage, ButtonEvent* prevTab, ButtonEvent* nextTab) {
    m_prevTabPageButton = prevPage;
    m_nextTabPageButton = nextPage;
    m_prevTabButton = prevTab;
    m_nextTabButton = nextTab;
    BindPageButtons();
  }

 protected:
  void DoAwake() override {
    TabBase<T>::DoAwake();
    BindPageButtons();
  }
  void DoTeardown() override {
    OnSetTab = nullptr;
    OnSetText = nullptr;
    OnMoveHideTab = nullptr;
    TabBase<T>::DoTeardown();
  }
  // Never skips, since one position stands for different tabs on different pages: with 5 buttons,
  // position 2 is tab 2 on page 0 and tab 7 on page 1.
  bool SelectedIndexCheck(int) override { return false; }
  // Takes a button position from a click or a tab number from MoveTab and SetInit. On page 1 with
  // 5 buttons, both 2 and 7 give position 2 and current tab 7. A tab number works only if its page
  // is already the one on show.
  int CalcSelectIndex(int index) override {
    const int n = this->GetTabNum();
    m_currentTab = Mod(index, n) + n * m_currentTabPage;
    ButtonActiveCheck();
    return Mod(index, n);
  }
  int CalcReturnIndex(int index) override { return index + this->GetTabNum() * m_currentTabPage; }

 private:
  // Without buttons there is nothing to divide by: the page is then 0, and Mod returns the index
  // unchanged.
  static int Div(int a, int n) { return n == 0 ? 0 : a / n; }
  static int Mod(int a, int n) { return n == 0 ? a : a % n; }

  void BindPageButtons() {
    Engine::Ref<PageTabBase> self(this);
    // The flag chooses between moving by whole pages and by single tabs; step gives the direction.
    const auto bind = [&self](const Engine::Ref<ButtonEvent>& b, bool page, int step) {
      if (!b) return;
      b->SetOnClick(System::Action<>([self, page, step] {
        if (!self) return;
        if (page) self->MoveTabPage(step);
        else self->MoveTab(step);
      }));
    };
    bind(m_prevTabPageButton, true, -1);
    bind(m_nextTabPageButton, true, 1);
    bind(m_prevTabButton, false, -1);
    bind(m_nextTabButton, false, 1);
  }

  Engine::Ref<ButtonEvent> m_prevTabPageButton, m_nextTabPageButton, m_prevTabButton, m_nextTabButton;
  std::vector<std::string> m_tabTextList;
  int m_tabTotalNum = 0;
  int m_tabPageNum = 0;
  // Counted over all tabs, while m_currentTabPage is the page on show. The two can drift apart,
  // since MoveTabPage turns the page without touching the current tab.
  int m_currentTab = 0;
  int m_currentTabPage = 0;

 public:
  LUMEVA_DERIVED_TEMPLATE_COMPONENT_FIELDS(PageTabBase, TabBase<T>, m_prevTabPageButton, m_nextTabPageButton,
                                           m_prevTabButton, m_nextTabButton);
};

}  // namespace Tarsk

/*
 * Moves a scroll list page by page, by arrow or by Move, and keeps the page marker in step. Both
 * ways choose the target page, store it in m_SelectIndex and start a glide, which OnUpdate
 * advances until it settles on that page. Input is locked when a glide starts and released when
 * one ends or the banner is disabled or destroyed.
 */
#include "tarsk/ui/banner/SimpleScrollBanner.h"

#include "engine/SceneObject.h"
#include "fenlow/runtime/RoutineManager.h"

namespace Tarsk {

// The running glides and the selected page are not copied.
SimpleScrollBanner::SimpleScrollBanner(const SimpleScrollBanner& other)
    : ScrollBase<ScrollItemBase>(other),
      m_LeftArrowButton(other.m_LeftArrowButton),
      m_RightArrowButton(other.m_RightArrowButton),
      m_ClickArrowScrollTime(other.m_ClickArrowScrollTime),
      m_PageMarker(other.m_PageMarker) {}

void SimpleScrollBanner::Start() {
  Engine::Ref<SimpleScrollBanner> self(this);
  const auto arrow = [self](int step) {
    return Action([self, step] {
      if (self) self->OnClickArrow(step);
    });
  };
  if (m_LeftArrowButton) m_LeftArrowButton->SetOnClick(arrow(-1));
  if (m_RightArrowButton) m_RightArrowButton->SetOnClick(arrow(1));
  Fenlow::RoutineManager::Update(this);
}

// A start index past the end falls back to the first page: 5 with 3 entries becomes 0.
void SimpleScrollBanner::Create(int dataCount, int startIndex, Action onComplete, bool forceScrollEnable) {
  m_SelectIndex = 0;
  if (startIndex >= dataCount) startIndex = 0;
  if (m_PageMarker) m_PageMarker->CreatePageMarker(startIndex, dataCount);
  Engine::Ref<SimpleScrollBanner> self(this);
  // The caller's callback runs even if the banner is gone by then; only the selection is skipped.
  ScrollBase<ScrollItemBase>::Create(dataCount, startIndex, Action([self, startIndex, onComplete] {
                                       if (self) self->Select(startIndex);
                                       onComplete.Call();
                                     }),
                                     forceScrollEnable);
}

void SimpleScrollBanner::Select(int selectIndex) {
  m_SelectIndex = selectIndex;
  if (m_PageMarker) m_PageMarker->SetMarker(selectIndex);
}

// Wraps at both ends whatever m_isLoop says. With 3 pages, 2 plus 1 gives page 0 and 0 minus 1
// gives page 2, both as wraps; 2 plus 2 overshoots and stays on page 2 without one.
void SimpleScrollBanner::Move(int addCount) {
  const int n = DataCount();
  if (!isActiveAndEnabled() || n <= 1) return;
  const int b = m_SelectIndex + addCount;
  int page = b;
  bool wrap = false;
  if (b == n) {
    page = 0;
    wrap = true;
  } else if (b < 0) {
    page = n - 1;
    wrap = true;
  } else if (b > n - 1) {
    page = n - 1;
  }
  m_SelectIndex = page;
  StartGlide(addCount, wrap);
  Select(page);
}

void SimpleScrollBanner::OnClickArrow(int addCount) {
  const int n = DataCount();
  if (n <= 0) return;
  const int b = m_SelectIndex + addCount;
  // The added n keeps the remainder positive: with 3 pages, -1 % 3 is -1, plus 3 is 2, the last
  // page. Without looping the index stops at the ends, and an unchanged page starts no glide.
  const int page = m_isLoop ? ((b % n) + n) % n : std::clamp(b, 0, n - 1);
  if (page == m_SelectIndex) return;
  // Set before the glide starts, because a scroll time of zero settles on m_SelectIndex within
  // StartGlide.
  m_SelectIndex = page;
  StartGlide(addCount, false);
  Select(page);
}

void SimpleScrollBanner::StartGlide(int addCount, bool wrap) {
  // The handle holds at most one lock: a second glide does not lock again.
  if (m_InputLockHandle && !m_InputLockHandle->IsLocked()) m_InputLockHandle->Lock(this);
  m_Glides.push_back({addCount, wrap, 0.0f});
  // The first step runs at once.
  if (StepGlide(m_Glides.back(), 0.0f)) m_Glides.pop_back();
}

bool SimpleScrollBanner::StepGlide(Glide& glide, float deltaTime) {
  const float d = m_ClickArrowScrollTime > 0 ? m_ClickArrowScrollTime : 0.0f;
  glide.elapsed += deltaTime;
  if (d > 0) {
    // The share of one item for this step: 300 pixels over 0.5 s gives 60 for a step of 0.1 s.
    // Only the sign of addCount matters, not its size.
    const float pixels = m_itemSize * deltaTime / d;
    ScrollAsPixel(glide.addCount < 1 ? -pixels : pixels);
  }
  if (d > 0 && glide.elapsed / d < 1.0f) return false;
  // The last step can overshoot, so the list is placed exactly on the page.
  SetIndexPosition(m_SelectIndex);
  OnFitItem.Call(m_SelectIndex);
  if (glide.wrap) {
    if (ScrollItemParent* row = GetScrollItemParent(m_SelectIndex)) row->setAnchoredPosition(ScrollIndexPosition(m_SelectIndex));
  }
  Unlock();
  return true;
}

void SimpleScrollBanner::OnUpdate(float deltaTime) {
  UpdateArrow();
  for (std::size_t i = 0; i < m_Glides.size();) {
    // Erasing moves the next glide into this place, so the index advances only when nothing was
    // removed.
    if (StepGlide(m_Glides[i], deltaTime)) m_Glides.erase(m_Glides.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
  }
}

void SimpleScrollBanner::UpdateArrow() {
  if (!m_LeftArrowButton || !m_RightArrowButton) return;
  const int n = DataCount();
  SetScrollActive(n > 1);
  bool left = true, right = true;
  if (n < 2) {
    left = right = false;
  } else if (!m_isLoop && m_scrollRect) {
    const float p = IsHorizontal() ? m_scrollRect->horizontalNormalizedPosition() : m_scrollRect->verticalNormalizedPosition();
    // The margin of 0.01 hides an arrow when the list rests almost, but not exactly, at its end.
    left = p >= 0.01f;
    right = p <= 0.99f;
  }
  m_LeftArrowButton->sceneObject()->SetActive(left);
  m_RightArrowButton->sceneObject()->SetActive(right);
}

void SimpleScrollBanner::Unlock() {
  if (m_InputLockHandle && m_InputLockHandle->IsLocked()) m_InputLockHandle->Unlock();
}

// A banner disabled in mid-glide gives the input back here, without waiting for the glide to end.
void SimpleScrollBanner::OnDisable() { Unlock(); }

void SimpleScrollBanner::OnDestroy() {
  ScrollBase<ScrollItemBase>::OnDestroy();
  Unlock();
  m_Glides.clear();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(SimpleScrollItem, ScrollItemBase, "Tarsk.SimpleScrollItem", m_Button);
LUMEVA_DERIVED_COMPONENT_DEFINE(SimpleScrollBanner, ScrollBase<ScrollItemBase>, "Tarsk.SimpleScrollBanner",
                                m_LeftArrowButton, m_RightArrowButton, m_ClickArrowScrollTime, m_PageMarker);

}  // namespace Tarsk

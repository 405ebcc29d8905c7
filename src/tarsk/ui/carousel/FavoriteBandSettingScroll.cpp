#include "tarsk/ui/carousel/FavoriteBandSettingScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Lumeva::Scripts::Tutorial::FavoriteBandSettingScene {

namespace {
std::shared_ptr<const Engine::AnimatorController> CellStates() {
  static const auto controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->AddState(0, FavoriteBandSettingElement::kScrollState, 1.0f);
    return c;
  }();
  return controller;
}
std::shared_ptr<const Engine::AnimatorController> ContentStates() {
  static const auto controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->AddState(0, "Idle", 0.0f);
    c->AddState(0, FavoriteBandSettingElement::kContentIn, 0.33f);
    c->AddState(0, FavoriteBandSettingElement::kContentOut, 0.33f);
    return c;
  }();
  return controller;
}
}  // namespace

void FavoriteBandSettingElement::Awake() {
  if (m_Animator && !m_Animator->controller()) m_Animator->setController(CellStates());
  if (m_ContentAnimator && !m_ContentAnimator->controller()) m_ContentAnimator->setController(ContentStates());
}

void FavoriteBandSettingElement::Bind(int index, std::shared_ptr<FavoriteBandSettingContext> context) {
  m_Index = index;
  m_Context = std::move(context);
  if (!m_Button) return;
  Engine::Ref<FavoriteBandSettingElement> self(this);
  m_Button->SetOnClick([self] {
    if (self && self->m_Context) self->m_Context->OnCellClicked.Call(self->m_Index);
  });
}

void FavoriteBandSettingElement::UpdateContent(const FavoriteBandSettingItem& item) {
  if (m_BandLogo) m_BandLogo->setSprite(item.LogoSprite.Get());
  if (m_BandImage) m_BandImage->setSprite(item.ImageSprite.Get());
  if (m_BandInfo) m_BandInfo->SetText(Tarsk::TextMstTable::GetText(item.TextId));
  if (!m_Context || !m_ContentAnimator) return;
  const int s = m_Context->SelectedIndex;
  // The neighbours wrap at four cards.
  const int previous = s - 1 < 0 ? 3 : s - 1;
  const int next = s + 1 > 3 ? 0 : s + 1;
  if (m_Index == s) m_ContentAnimator->Play(kContentIn, -1, 0.0f);
  else if (m_Index == previous || m_Index == next) m_ContentAnimator->Play(kContentOut, -1, 0.0f);
}

void FavoriteBandSettingElement::UpdatePosition(float position) {
  m_CurrentPosition = position;
  if (m_Animator && m_Animator->isActiveAndEnabled()) {
    m_Animator->Play(kScrollState, -1, position);
    m_Animator->setSpeed(0);
  }
  const float offset = position - 0.5f;
  const float scale = std::max(0.1f, 1.0f - m_PoseShrink * std::fabs(offset) * 2.0f);
  SetAnchoredPositionX(offset * m_PoseWidth);
  setLocalScale({scale, scale, 1});
}

void FavoriteBandSettingScroll::Awake() {
  Engine::Ref<FavoriteBandSettingScroll> self(this);
  for (auto& flick : m_FlickList)
    if (flick)
      flick->FlickAction = [self](Engine::Vector2 v) {
        if (self) self->OnFlick(v.x, v.y);
      };
}

void FavoriteBandSettingScroll::Initialize() {
  if (m_Prefab) m_Prefab->SetActive(false);
  Engine::Ref<FavoriteBandSettingScroll> self(this);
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

void FavoriteBandSettingScroll::UpdateData(const std::vector<FavoriteBandSettingItem>& items) {
  m_Items = items;
  if (m_Prefab) {
    Engine::Transform* parent = m_Prefab->transform()->parent();
    while (m_Cells.size() < m_Items.size()) {
      auto* copy = Engine::SceneObject::Instantiate(m_Prefab.Get(), parent);
      copy->SetActive(true);
      auto* cell = copy->GetComponent<FavoriteBandSettingElement>();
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

void FavoriteBandSettingScroll::SelectCell(int index) {
  if (m_IsScroll || !m_Scroller) return;
  Tarsk::UiSound::PlaySe(kSwipeSound);
  m_IsScroll = true;
  Engine::Ref<FavoriteBandSettingScroll> self(this);
  m_Scroller->ScrollTo(index, m_ScrollSpeed, [self] {
    if (self) self->m_IsScroll = false;
  });
}

void FavoriteBandSettingScroll::UpdateSelection(int index) {
  if (index == m_Context->SelectedIndex) return;
  m_Context->SelectedIndex = index;
  OnUpdate.Call(index);
  Refresh();
}

void FavoriteBandSettingScroll::OnFlick(float dx, float dy) {
  if (m_Items.size() <= 1 || std::fabs(dx) < std::fabs(dy)) return;
  SelectCell(dx < 0 ? m_Context->SelectedIndex + 1 : m_Context->SelectedIndex - 1);
}

void FavoriteBandSettingScroll::Refresh() {
  for (std::size_t i = 0; i < m_Cells.size() && i < m_Items.size(); ++i)
    if (m_Cells[i] && m_Cells[i]->isActiveAndEnabled()) m_Cells[i]->UpdateContent(m_Items[i]);
}

void FavoriteBandSettingScroll::UpdatePositions(float scrollPosition) {
  std::vector<FavoriteBandSettingElement*> byDistance;
  for (std::size_t i = 0; i < m_Cells.size() && i < m_Items.size(); ++i)
    if (m_Cells[i]) {
      m_Cells[i]->UpdatePosition(0.5f + (static_cast<float>(i) - scrollPosition) * m_CellSpacing);
      byDistance.push_back(m_Cells[i].Get());
    }
  // The card nearest the middle is drawn last, over its neighbours.
  std::stable_sort(byDistance.begin(), byDistance.end(), [](auto* a, auto* b) {
    return std::fabs(a->CurrentPosition() - 0.5f) > std::fabs(b->CurrentPosition() - 0.5f);
  });
  for (auto* cell : byDistance) cell->transform()->SetAsLastSibling();
}

LUMEVA_COMPONENT_DEFINE(FavoriteBandSettingElement, "Lumeva.FavoriteBandSettingElement", m_BandImage, m_BandLogo,
                        m_BandInfo, m_Animator, m_ContentAnimator, m_Button, m_PoseWidth, m_PoseShrink);
LUMEVA_COMPONENT_DEFINE(FavoriteBandSettingScroll, "Lumeva.FavoriteBandSettingScroll", m_Scroller, m_Prefab,
                        m_LeftArrow, m_RightArrow, m_ScrollSpeed, m_CellSpacing, m_FlickList);

}  // namespace Lumeva::Scripts::Tutorial::FavoriteBandSettingScene

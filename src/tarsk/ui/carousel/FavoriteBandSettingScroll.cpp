/*
 * Fills and poses the cards of the carousel. Bind gives a card its index and the context it shares
 * with the carousel; UpdateContent compares that index with the context's SelectedIndex to choose
 * an animation, so an unbound card gets its text and pictures but plays nothing. Clicks travel the
 * other way, from the button through the context's OnCellClicked. UpdatePosition is separate from
 * both and turns a scroll position into place, size and animator time.
 */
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

// Controllers set beforehand are kept; the shared defaults fill in only where an animator has
// none.
void FavoriteBandSettingElement::Awake() {
  if (m_Animator && !m_Animator->controller()) m_Animator->setController(CellStates());
  if (m_ContentAnimator && !m_ContentAnimator->controller()) m_ContentAnimator->setController(ContentStates());
}

void FavoriteBandSettingElement::Bind(int index, std::shared_ptr<FavoriteBandSettingContext> context) {
  m_Index = index;
  m_Context = std::move(context);
  if (!m_Button) return;
  // The button's handler holds a Ref and not a bare pointer, and tests it before use, as the
  // button may call it after the card is gone.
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
  // Selecting 0 gives neighbours 3 and 1; selecting 3 gives 2 and 0.
  const int next = s + 1 > 3 ? 0 : s + 1;
  if (m_Index == s) m_ContentAnimator->Play(kContentIn, -1, 0.0f);
  else if (m_Index == previous || m_Index == next) m_ContentAnimator->Play(kContentOut, -1, 0.0f);
}

// The position is stored before the animator is tested, so a card that is inactive now takes the
// right pose in OnEnable. At 0.8 the default pose puts x at 540 and the scale at 1 - 0.3 * 0.3 * 2
// = 0.82; the scale never falls below 0.1.
void FavoriteBandSettingElement::UpdatePosition(float position) {
  m_CurrentPosition = position;
  if (m_Animator && m_Animator->isActiveAndEnabled()) {
    m_Animator->Play(kScrollState, -1, position);
    // Speed 0 holds the state at the given time, so the pose follows the scroller and not the
    // clock.
    m_Animator->setSpeed(0);
  }
  const float offset = position - 0.5f;
  const float scale = std::max(0.1f, 1.0f - m_PoseShrink * std::fabs(offset) * 2.0f);
  SetAnchoredPositionX(offset * m_PoseWidth);
  setLocalScale({scale, scale, 1});
}

LUMEVA_COMPONENT_DEFINE(FavoriteBandSettingElement, "Lumeva.FavoriteBandSettingElement", m_BandImage, m_BandLogo,
                        m_BandInfo, m_Animator, m_ContentAnimator, m_Button, m_PoseWidth, m_PoseShrink);
LUMEVA_DERIVED_COMPONENT_DEFINE(FavoriteBandSettingScroll, FavoriteBandSettingScroll::Base, "Lumeva.FavoriteBandSettingScroll");

}  // namespace Lumeva::Scripts::Tutorial::FavoriteBandSettingScene

/*
 * Fills the balloon from the master tables and drives its open and close animations. Open and
 * Close flip the open flag at once and hand over to Play, which holds the busy flag until the
 * animation reports its end. ShowNavigation sets both the button's visibility and its click
 * action, for Start and for later changes.
 */
#include "tarsk/ui/navi/LocationNavi.h"

#include "extension/AnimatorExtension.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva {

void LocationNavi::Start() {
  // Normalised time 1 puts the animator at the end of Close, so the balloon appears closed without
  // playing the closing movement.
  if (m_Animator) m_Animator->Play("Close", 0, 1.0f);
  const auto row = Tarsk::SceneTitleMstTable::Get(m_SceneTitleId);
  SetLocationText(row ? row->MainTitle() : std::string());
  const std::string navigationId = row ? row->MainMasterNavigationId() : std::string();
  ShowNavigation(navigationId, !navigationId.empty());
}

void LocationNavi::ShowNavigation(const std::string& navigationId, bool shown) {
  if (!m_Navigation) return;
  m_Navigation->sceneObject()->SetActive(shown);
  // The id is captured by value because the click comes after this call has returned.
  m_Navigation->SetOnClick([navigationId] { Tarsk::ShellPorts::Services().OpenNavigationDialog(navigationId); });
}

void LocationNavi::SetLocationText(const std::string& text) {
  if (m_Location) m_Location->SetText(text);
}

void LocationNavi::SetLocationTextFromSceneTitleId(const std::string& sceneTitleId) {
  const auto row = Tarsk::SceneTitleMstTable::Get(sceneTitleId);
  SetLocationText(row ? row->MainTitle() : std::string());
}

void LocationNavi::SetNavigation(const std::string& navigationId) {
  ShowNavigation(navigationId, Tarsk::NavigationMstTable::Has(navigationId));
}

void LocationNavi::Open(System::Action<> onComplete) {
  if (m_IsOpen || m_IsBusy) {
    onComplete.Call();
    return;
  }
  m_IsOpen = true;
  Play("Open", std::move(onComplete));
}

void LocationNavi::Close(System::Action<> onComplete) {
  if (!m_IsOpen || m_IsBusy) {
    onComplete.Call();
    return;
  }
  m_IsOpen = false;
  Play("Close", std::move(onComplete));
}

void LocationNavi::Play(const char* state, System::Action<> onComplete) {
  // Without an animator the new open state still holds and the request completes at once, never
  // turning busy.
  if (!m_Animator) {
    onComplete.Call();
    return;
  }
  m_IsBusy = true;
  const Engine::Ref<LocationNavi> self(this);
  Extension::AnimatorExtension::PlayState(m_Animator.Get(), this, state, System::Threading::CancellationToken(),
                                          [self, onComplete] {
                                            // Busy is cleared before the callback, so that the
                                            // callback can itself start the next transition. The
                                            // reference is tested because the component may be
                                            // gone by then.
                                            if (self) self->m_IsBusy = false;
                                            onComplete.Call();
                                          });
}

LUMEVA_COMPONENT_DEFINE(LocationNavi, "Lumeva.LocationNavi", m_Animator, m_Location, m_Navigation, m_SceneTitleId);

}  // namespace Lumeva

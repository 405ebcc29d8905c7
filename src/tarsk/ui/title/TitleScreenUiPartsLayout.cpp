/*
 * Fills the title screen's labels, shows or hides its parts, and forwards button presses to the
 * actions set on the layout. Start hides the offline area and binds the buttons once; SetUiParts
 * can be called again whenever the identity or the service period changes, as it reads both
 * afresh. The period source is shared by all layouts, and parts left unassigned are skipped.
 */
#include "tarsk/ui/title/TitleScreenUiPartsLayout.h"

#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/webview/ClientIdentity.h"

namespace Tarsk {

namespace {

// A function-local static is built on first use, so a source can be installed at any point of
// start-up.
System::Func<TitleScreenUiPartsLayout::ServicePeriod>& PeriodSource() {
  static System::Func<TitleScreenUiPartsLayout::ServicePeriod> source;
  return source;
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

bool TitleScreenUiPartsLayout::IsServicePeriodSourceInstalled() { return static_cast<bool>(PeriodSource()); }

void TitleScreenUiPartsLayout::SetServicePeriodSource(System::Func<ServicePeriod> source) {
  PeriodSource() = std::move(source);
}

void TitleScreenUiPartsLayout::Start() {
  SetActive(m_OfflineButtonUI, false);
  Engine::Ref<TitleScreenUiPartsLayout> self(this);
  const auto bind = [&self](const Engine::Ref<ButtonEvent>& button, System::Action<> TitleScreenUiPartsLayout::*action) {
    if (!button) return;
    // The handler keeps a Ref, so a press after the layout is gone does nothing, and a pointer to
    // the member, so the action is looked up at press time.
    button->SetOnClick([self, action] {
      if (self) ((*self).*action).Call();
    });
  };
  bind(m_InformationButton, &TitleScreenUiPartsLayout::OnClickInformation);
  bind(m_AlbumButton, &TitleScreenUiPartsLayout::OnClickAlbum);
  bind(m_TitleListButton, &TitleScreenUiPartsLayout::OnClickTitleList);
}

void TitleScreenUiPartsLayout::SetVersionText() {
  if (m_VersionText) m_VersionText->SetText(TextMstTable::GetText("Title_AppliVersion", ClientIdentity::Current().ClientVersion));
}

void TitleScreenUiPartsLayout::SetUserIdText() {
  if (!m_UserIdText) return;
  const std::uint64_t userId = ClientIdentity::Current().UserId;
  // Id 0 means no player: the label is hidden and its old text stays untouched.
  m_UserIdText->sceneObject()->SetActive(userId != 0);
  if (userId != 0) m_UserIdText->SetText(TextMstTable::GetText("Title_UserId", std::to_string(userId)));
}

void TitleScreenUiPartsLayout::SetUiParts() {
  SetVersionText();
  SetUserIdText();
  if (m_JasracText) m_JasracText->SetText(TextMstTable::GetText("Title_JasracGoogle"));
  const bool normal = !PeriodSource() || PeriodSource()() == ServicePeriod::Normal;
  SetActive(m_JasracObj, normal);
  SetActive(m_MiddlewareCreditObj, normal);
}

void TitleScreenUiPartsLayout::SetActiveTapToStartUI(bool flag) { SetActive(m_TapToStartUI, flag); }

void TitleScreenUiPartsLayout::SetActiveOfflineButtonUI(bool flag) { SetActive(m_OfflineButtonUI, flag); }

LUMEVA_COMPONENT_DEFINE(TitleScreenUiPartsLayout, "Tarsk.TitleScreenUiPartsLayout", m_VersionText, m_JasracText,
                        m_UserIdText, m_TapToStartUI, m_JasracObj, m_MiddlewareCreditObj, m_OfflineButtonUI,
                        m_InformationButton, m_AlbumButton, m_TitleListButton);

}  // namespace Tarsk

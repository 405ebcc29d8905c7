/*
 * Connects the help buttons to web addresses each time the dialog opens. Open stores the closing
 * callback and calls the base class, DoOnOpen leads to Setup, and Setup builds one address per
 * button through CreateUrl, which adds the percent-encoded player data for the contact forms. A
 * click only opens the address already built, so a changed identity or URL table takes effect at
 * the next opening. Bind has to run before Open.
 */
#include "tarsk/ui/help/HelpDialog.h"

#include "engine/platform/ExternalBrowser.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/help/UrlId.h"
#include "tarsk/ui/webview/ClientIdentity.h"

namespace Lumeva::Scenes::Help {

HelpDialog::HelpDialog()
    : m_urlList{{FormType::NONE, Tarsk::UrlId::Help_Faq},
                {FormType::Inquiry, Tarsk::UrlId::Help_ContactForm},
                {FormType::DataTransfer, Tarsk::UrlId::Help_ContactForm},
                {FormType::Purchase, Tarsk::UrlId::Help_ContactForm},
                {FormType::Other, Tarsk::UrlId::Help_ContactForm}} {}

HelpDialog::HelpDialog(const HelpDialog& other) = default;

void HelpDialog::Bind(std::vector<Tarsk::ButtonEvent*> buttons, Tarsk::TextMeshUI* title) {
  m_helpButton.assign(buttons.begin(), buttons.end());
  m_titleText = title;
}

Tarsk::ButtonEvent* HelpDialog::HelpButton(int index) const {
  return index >= 0 && index < static_cast<int>(m_helpButton.size()) ? m_helpButton[static_cast<std::size_t>(index)].Get()
                                                                       : nullptr;
}

void HelpDialog::Open(Action onClosed) {
  OnClosedOnce = [onClosed = std::move(onClosed)](Tarsk::DialogResultCode) { onClosed.Call(); };
  DialogBase::Open();
}

void HelpDialog::DoOnOpen() { Setup(); }

void HelpDialog::Setup() {
  for (std::size_t i = 0; i < m_helpButton.size(); ++i) {
    Tarsk::ButtonEvent* button = m_helpButton[i].Get();
    if (!button) continue;
    // The button's position is its form type: button 2 is DataTransfer. A position beyond 4 has no
    // entry in the list and gets an empty address, so its click does nothing.
    const auto formType = static_cast<FormType>(i);
    const auto entry = m_urlList.find(formType);
    const std::string url = entry == m_urlList.end() ? std::string() : CreateUrl(entry->second, formType);
    button->SetOnClick([url] {
      if (!url.empty()) Engine::ExternalBrowser::OpenURL(url);
    });
  }
  if (m_titleText) m_titleText->SetText(Tarsk::TextMstTable::GetText(kTitleTextId));
}

std::string HelpDialog::CreateUrl(std::string_view urlId, FormType formType) const {
  std::string url = Tarsk::UrlMstTable::GetUrl(urlId, false);
  if (url.find("https://") == std::string::npos) {
    url = Tarsk::TarskUtils::CombineUrl(Tarsk::ClientIdentity::Current().InquiryBase, url);
  }
  if (formType == FormType::NONE) return url;
  return Tarsk::TarskUtils::CombineUrl(url, CreateSendUserData(formType));
}

std::string HelpDialog::PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    // Unsigned, because a negative char would give a negative index after the shift. Byte 0xE3
    // gives 14 and 3, so "%E3".
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
  return out;
}

std::string HelpDialog::CreateSendUserData(FormType formType) {
  const auto identity = Tarsk::ClientIdentity::Current();
  std::vector<QueryParameter> list{{QUERY_PLAYER_ID, std::to_string(identity.UserId)},
                                   {QUERY_PLAYER_NAME, identity.UserName},
                                   {QUERY_DEVICE, identity.DeviceModel},
                                   {QUERY_OS, "2"},
                                   {QUERY_OS_VERSION, identity.OperatingSystem},
                                   {QUERY_APP_VERSION, identity.ClientVersion}};
  if (formType != FormType::NONE) list.emplace_back(QUERY_TYPE, std::to_string(static_cast<int>(formType)));
  std::string query = "?";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) query += '&';
    // Only names and values are encoded, so a '&' or '=' inside a player name becomes %26 or %3D
    // and cannot split the query.
    query += PercentEncode(list[i].Name) + "=" + PercentEncode(list[i].Value);
  }
  return query;
}

LUMEVA_DERIVED_COMPONENT_DEFINE(HelpDialog, DialogBase, "Lumeva.Scenes.Help.HelpDialog", m_helpButton, m_titleText);

}  // namespace Lumeva::Scenes::Help

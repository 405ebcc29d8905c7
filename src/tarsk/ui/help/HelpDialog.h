#pragma once
// HelpDialog: the help menu. Button i opens the page of form type i in the external browser:
// the questions page for NONE, the contact form with the player's data as a query for the
// others. Addresses come from the URL master; relative ones join the inquiry root. Query
// names and values are percent-encoded byte by byte, every byte, in upper-case hex.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva::Scenes::Help {

class HelpDialog : public Tarsk::DialogBase {
 public:
  enum class FormType : int { NONE = 0, Inquiry = 1, DataTransfer = 2, Purchase = 3, Other = 4 };

  static constexpr const char* QUERY_PLAYER_ID = "playerid";
  static constexpr const char* QUERY_PLAYER_NAME = "playername";
  static constexpr const char* QUERY_DEVICE = "device";
  static constexpr const char* QUERY_OS = "os";
  static constexpr const char* QUERY_OS_VERSION = "os_version";
  static constexpr const char* QUERY_APP_VERSION = "app_version";
  static constexpr const char* QUERY_TYPE = "type";
  static constexpr const char* kTitleTextId = "Help_DialogTitle";

  struct QueryParameter {
    QueryParameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    std::string Name;
    std::string Value;
  };

  HelpDialog();
  HelpDialog(const HelpDialog& other);

  void Open(Action onClosed);
  std::string CreateUrl(std::string_view urlId, FormType formType) const;
  static std::string CreateSendUserData(FormType formType);
  static std::string PercentEncode(std::string_view text);

  void Bind(std::vector<Tarsk::ButtonEvent*> buttons, Tarsk::TextMeshUI* title);
  Tarsk::ButtonEvent* HelpButton(int index) const;

 protected:
  void DoOnOpen() override;

 private:
  void Setup();

  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_helpButton;
  Engine::Ref<Tarsk::TextMeshUI> m_titleText;
  std::map<FormType, std::string> m_urlList;

 public:
  LUMEVA_COMPONENT_DECLARE(HelpDialog);
};

}  // namespace Lumeva::Scenes::Help

#pragma once
// ExternalBrowserSupport: an address with query parameters about the player and the device,
// opened in the system's browser. An address that is not an absolute https address is a path
// on the inquiry server. Names and values are percent-encoded byte by byte, every byte. Only
// https addresses on the game's own hosts (the inquiry and API servers of the login server
// configuration) are opened; the scheme and host are parsed, not searched for.

#include <string>
#include <string_view>
#include <vector>

namespace Lumeva {

class ExternalBrowserSupport {
 public:
  struct QueryParameter {
    std::string Name;
    std::string Value;
  };
  // The parts of an absolute address as this class reads it.
  struct Address {
    std::string scheme;  // lower case
    std::string host;    // lower case
    bool valid = false;
  };

  static constexpr const char* playerid = "playerid";
  static constexpr const char* playername = "playername";
  static constexpr const char* device = "device";
  static constexpr const char* os = "os";
  static constexpr const char* os_version = "os_version";
  static constexpr const char* app_version = "app_version";

  ExternalBrowserSupport& AddParameter(std::string name, std::string value);
  ExternalBrowserSupport& AddPlayerId();
  ExternalBrowserSupport& AddPlayerName();
  ExternalBrowserSupport& AddDevice();
  ExternalBrowserSupport& AddOS();
  ExternalBrowserSupport& AddOSVersion();
  ExternalBrowserSupport& AddAppVersion();
  ExternalBrowserSupport& AddCommonParam();
  void Clear() { m_ParameterList.clear(); }
  const std::vector<QueryParameter>& Parameters() const { return m_ParameterList; }

  // The address Open would hand on; empty for an empty one.
  std::string BuildUrl(std::string_view baseUrl) const;
  // False when nothing was opened (empty address, not https, not one of the game's hosts, or
  // the browser refused it).
  bool Open(std::string_view baseUrl) const;

  static std::string Encode(std::string_view text);
  // scheme "://" host, with no user part; the host of letters, digits, '-' and '.'.
  static Address Parse(std::string_view url);
  static bool IsAbsoluteHttps(std::string_view url);
  static bool IsAllowedHost(const std::string& host);

 private:
  std::vector<QueryParameter> m_ParameterList;
};

}  // namespace Lumeva

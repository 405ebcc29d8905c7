#pragma once
// WebAddress: the scheme, host and port of an absolute address, parsed (not searched for):
// "javascript:x('https://a')" has the scheme "javascript". Only http and https addresses with
// a host and without spaces or control characters count as web addresses.

#include <optional>
#include <string>
#include <string_view>

namespace Tarsk {

struct WebAddress {
  std::string Scheme;  // lower case
  std::string Host;    // lower case, without brackets or user information
  std::string Port;    // empty when not written

  // An absolute http or https address; none for anything else.
  static std::optional<WebAddress> Parse(std::string_view url);
  // The absolute form of a web address: scheme and host in lower case, the scheme's default
  // port dropped, "/" for an empty path; empty when `url` is not a web address.
  static std::string AbsoluteForm(std::string_view url);
  // Whether the text starts with a scheme ("name:"), so it is not a path to join to a base.
  static bool HasScheme(std::string_view url);
  bool IsHttps() const { return Scheme == "https"; }
  bool IsLoopback() const;
};

}  // namespace Tarsk

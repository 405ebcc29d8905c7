#pragma once
// Joining of URLs from a base and a part.

#include <string>
#include <string_view>

namespace Fenlow::UrlText {

// The base without trailing "/" or "\", one "/", the part without leading ones. The part is
// taken as it stands (a query string too).
std::string Combine(std::string_view baseUrl, std::string_view part);

}  // namespace Fenlow::UrlText

/*
 * Joins two URL pieces by trimming both kinds of slash at the seam on the views, then building the
 * result in one string.
 */
#include "fenlow/text/UrlText.h"

namespace Fenlow::UrlText {

std::string Combine(std::string_view baseUrl, std::string_view part) {
  const auto isSlash = [](char c) { return c == '/' || c == '\\'; };
  while (!baseUrl.empty() && isSlash(baseUrl.back())) baseUrl.remove_suffix(1);
  while (!part.empty() && isSlash(part.front())) part.remove_prefix(1);
  std::string url;
  url.reserve(baseUrl.size() + part.size() + 1);
  url.append(baseUrl).append("/").append(part);
  return url;
}

}  // namespace Fenlow::UrlText

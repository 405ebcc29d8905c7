#pragma once
// Web addresses the client opens, by URL id; relative paths join the server's API root.

#include <cstdint>
#include <string>
#include <string_view>

#include "fenlow/text/Format.h"
#include "system/Delegate.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct UrlMst final : IGameMst {
  LUMEVA_MST_ROW(UrlMst, "Tarsk.UrlMst",
                 (std::string, Id, _id),
                 (std::string, Url, _url),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class UrlMstTable final : public GameMstTableBase<UrlMstTable, UrlMst, std::string> {
  LUMEVA_MST_TABLE(UrlMstTable, "Mst/url");
  static std::string_view KeyOf(const UrlMst& row) { return row.Id(); }

  static constexpr int PLATFORM_IOS = 1;
  static constexpr int PLATFORM_ANDROID = 2;

  // The address of the id, or the empty text. With `isFullUrl` an address without "https://"
  // is joined to the API root; the terms, privacy-policy and medal-guideline ids get the OS
  // parameter "?pf=<platform>" joined on.
  static std::string GetUrl(std::string_view urlId, bool isFullUrl = true);
  // The address of "Notice_Detail" as a composite format filled with `value`.
  template <class T>
  static std::string GetDetailUrl(const T& value, bool isFullUrl) {
    return Fenlow::StringExtensions::AsFormat(GetUrl("Notice_Detail", isFullUrl), value);
  }

  // Where the API root of the current server configuration and the device's operating-system
  // description come from (set by the boot code; by default no root and "Android").
  static void SetApiRootSource(System::Func<std::string> source);
  static void SetOperatingSystemSource(System::Func<std::string> source);
  static bool IsApiRootSourceInstalled();
};

}  // namespace Tarsk

// Addresses from web pages and master data, parsed before anything is opened or sent.
#include "FuzzSupport.h"
#include "tarsk/ui/webview/WebAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view url = LumevaFuzz::Text(data, size);
  (void)Tarsk::WebAddress::HasScheme(url);
  if (const auto address = Tarsk::WebAddress::Parse(url)) {
    (void)address->IsLoopback();
    // A web address is http or https with a host, whatever the input looked like.
    if ((address->Scheme != "http" && address->Scheme != "https") || address->Host.empty()) __builtin_trap();
  }
  return 0;
}

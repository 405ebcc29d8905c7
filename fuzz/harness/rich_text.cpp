// Rich-text markup of texts from master data and the server.
#include "FuzzSupport.h"
#include "engine/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Engine::ParsedText parsed;  // reused, as the text component reuses it
  const bool rich = LumevaFuzz::Pick(data, size, 2) == 0;
  Engine::ParseRichText(LumevaFuzz::Text(data, size), rich, parsed);
  return 0;
}

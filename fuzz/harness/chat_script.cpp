// Chat chapter scripts: the bounded reader, then the map the talk plays from.
#include "FuzzSupport.h"
#include "lumeva/chat/data/ChatTalkData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    const auto mst = Lumeva::Chat::ChatTalkMst::Parse(LumevaFuzz::Text(data, size));
    (void)Lumeva::Chat::ChatTalkMstTable::CreateScriptDict(mst.List);
  });
  return 0;
}

// Build maps: bundles, assets, dependencies and labels into a load database.
#include <memory>

#include "FuzzSupport.h"
#include "parvelin/downloads/BuildMap.h"

using namespace Parvelin;
using namespace Parvelin::Downloads;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The names and the configuration are built on the first call and kept for later inputs. They
  // stand outside RunParser, so an exception while building them is not taken for refused input.
  static const PlatformName names{std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}}};
  static const GroupConfig config{"assets",
                                  "map",
                                  std::make_shared<InputUrlPath>("https://cdn.test/app"),
                                  std::make_shared<InputUrlPath>("https://cdn.test/remote"),
                                  FilePathFormat("{0}/{1}_{2}", names),
                                  SaveDataConfig("storage.json", std::make_shared<InputUrlPath>("file:///tmp/x"),
                                                 FilePathFormat("{1}", names))};
  LumevaFuzz::RunParser([&] {
    // A new database for each input keeps entries of earlier inputs out, so a result depends on
    // the current bytes alone.
    LoadDatabase database;
    (void)BuildMap::Read(database, std::string(LumevaFuzz::Text(data, size)), "Android", config, ".ab");
  });
  return 0;
}

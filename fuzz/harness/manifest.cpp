// The game's bundle, sound and movie manifests in their binary and JSON forms.
#include "FuzzSupport.h"
#include "tarsk/assets/TarskManifestParser.h"

using namespace Tarsk::Downloads;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A first byte of 9 gives 9 % 6 = 3: 3 / 2 = 1 is sound and 3 % 2 = 1 is JSON. Empty input gives
  // 0, the binary bundle form.
  const std::size_t choice = LumevaFuzz::Pick(data, size, 6);
  const ManifestForm form = choice % 2 == 0 ? ManifestForm::Binary : ManifestForm::Json;
  // Taken after Pick, which has moved `data` past the choice byte.
  const auto bytes = LumevaFuzz::Bytes(data, size);
  LumevaFuzz::RunParser([&] {
    switch (choice / 2) {
      case 0: (void)ParseManifest<TarskBundleManifest>(form, bytes); break;
      case 1: (void)ParseManifest<TarskSoundManifest>(form, bytes); break;
      default: (void)ParseManifest<TarskMovieManifest>(form, bytes); break;
    }
  });
  return 0;
}

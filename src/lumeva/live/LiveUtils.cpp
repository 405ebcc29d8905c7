#include "lumeva/live/LiveUtils.h"

#include "lumeva/live/LiveSettings.h"

namespace Lumeva {

NoteData LiveUtils::LoadNoteData(const std::filesystem::path& assetRoot, std::string_view noteDataFileName) {
  return NoteData::Load(
      NoteData::ResolvePath(assetRoot, Scenes::Live::LiveSettings::NoteDataPath(), noteDataFileName));
}

}  // namespace Lumeva

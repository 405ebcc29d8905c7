#pragma once
// Live helpers shared by the live systems.

#include <filesystem>
#include <string_view>

#include "lumeva/live/NoteData.h"

namespace Lumeva {

struct LiveUtils {
  // The chart of a level: the settings' path template with the level's chart file name,
  // under `assetRoot`. The name must be a plain file name. Throws NoteDataError.
  static NoteData LoadNoteData(const std::filesystem::path& assetRoot, std::string_view noteDataFileName);
};

}  // namespace Lumeva

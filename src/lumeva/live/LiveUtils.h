#pragma once
// Live helpers shared by the live systems.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "lumeva/live/NoteData.h"

namespace Lumeva {

struct LiveUtils {
  // The chart of a level: the settings' path template with the level's chart file name,
  // under `assetRoot`. The name must be a plain file name. Throws NoteDataError.
  static NoteData LoadNoteData(const std::filesystem::path& assetRoot, std::string_view noteDataFileName);

  struct ComboTier {
    std::int32_t comboNum;
    float scoreUpRate;
  };
  // Score of an all-PERFECT play of `chart` (rows from 1 on): the base per note of
  // `totalStatus` times the level's and the PERFECT row's coefficients (1 without the row),
  // with the combo tier that the live would be in at each note: a tier applies from its own
  // combo count on. 0 without a level row or played rows; saturates at the largest int.
  static std::int32_t EstimatePerfectScore(std::optional<float> levelScoreCoeff, std::optional<float> perfectScoreCoeff,
                                           std::vector<ComboTier> tiers, std::int32_t totalStatus, const NoteData& chart);
};

}  // namespace Lumeva

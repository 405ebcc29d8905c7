#include "lumeva/live/LiveUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lumeva/live/LiveSettings.h"
#include "lumeva/live/StatusControls.h"

namespace Lumeva {

NoteData LiveUtils::LoadNoteData(const std::filesystem::path& assetRoot, std::string_view noteDataFileName) {
  return NoteData::Load(
      NoteData::ResolvePath(assetRoot, Scenes::Live::LiveSettings::NoteDataPath(), noteDataFileName));
}

std::int32_t LiveUtils::EstimatePerfectScore(std::optional<float> levelScoreCoeff, std::optional<float> perfectScoreCoeff,
                                             std::vector<ComboTier> tiers, std::int32_t totalStatus,
                                             const NoteData& chart) {
  const std::size_t rows = chart.NoteList().size();
  if (!levelScoreCoeff || rows < 2) return 0;
  std::stable_sort(tiers.begin(), tiers.end(), [](const ComboTier& a, const ComboTier& b) { return a.comboNum < b.comboNum; });
  const float base = static_cast<float>(Scenes::Live::StatusSystem::CalculateBaseScorePerNote(totalStatus, 0, 0));
  const float c = *levelScoreCoeff * base * perfectScoreCoeff.value_or(1.0f);
  std::size_t tier = 0;
  std::int64_t sum = 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  for (std::size_t i = 1; i < rows; ++i) {
    // As the combo control moves on: the next tier once the count reaches its own number.
    if (tier + 1 < tiers.size() && static_cast<std::int64_t>(i) >= tiers[tier + 1].comboNum) ++tier;
    const float rate = tiers.empty() ? 0.0f : tiers[tier].scoreUpRate;
    const double v = std::ceil(static_cast<double>(c * (1.0f + rate)));
    if (std::isfinite(v)) sum += static_cast<std::int64_t>(std::clamp(v, 0.0, static_cast<double>(kMax)));
    if (sum >= kMax) return static_cast<std::int32_t>(kMax);
  }
  return static_cast<std::int32_t>(sum);
}

}  // namespace Lumeva

#pragma once
// The platform library's desktop form and its meeting points with the social login kit, the
// attribution service and the forbidden-word check, and the desktop's other platform forms (the
// store review, the share sheet, the location service).

#include <optional>
#include <utility>

namespace App {

// `desktopPosition`: where the player says the desktop is (latitude, longitude in degrees),
// the location service's fix; none leaves location use off.
void InstallPlatformEdges(std::optional<std::pair<float, float>> desktopPosition = std::nullopt);

}  // namespace App

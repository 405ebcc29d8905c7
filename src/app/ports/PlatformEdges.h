#pragma once
// The platform library's desktop form and its meeting points with the social login kit, the
// attribution service and the forbidden-word check.

namespace App {

void InstallPlatformEdges();

}  // namespace App

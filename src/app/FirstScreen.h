#pragma once
// The client's first screen, from the template content/ui/FirstScreen.json: a background,
// a framed panel and a progress bar that follows the master data loading.

#include <filesystem>

namespace App {

class FirstScreen {
 public:
  // Builds the screen from the template file in the active scene. Throws
  // FileNotFoundException or InvalidDataException (naming the file) when it cannot.
  static void Build(const std::filesystem::path& file);
  // Sets the progress bar (0..1).
  static void SetProgress(float progress);
};

}  // namespace App

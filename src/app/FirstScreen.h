#pragma once
// The client's first screen, from the template content/ui/FirstScreen.json: a background,
// the title, a framed panel with a progress bar and a status line that follow the master
// data loading.

#include <filesystem>
#include <string_view>

namespace App {

class FirstScreen {
 public:
  // Builds the screen from the template file in the active scene. Throws
  // FileNotFoundException or InvalidDataException (naming the file) when it cannot.
  static void Build(const std::filesystem::path& file);
  // Sets the progress bar (0..1).
  static void SetProgress(float progress);
  // Sets the status line under the bar.
  static void SetStatus(std::string_view status);
};

}  // namespace App

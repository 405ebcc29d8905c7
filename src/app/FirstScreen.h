#pragma once
// The client's first screen, built in code until screens come from templates: a background,
// a framed panel and a progress bar that follows the master data loading.

namespace Engine {
class Image;
}

namespace App {

class FirstScreen {
 public:
  // Builds the screen in the active scene.
  static void Build();
  // Sets the progress bar (0..1).
  static void SetProgress(float progress);
};

}  // namespace App

#pragma once
// Test support: the templates of content/ui read from the source tree and their art from the
// build (the test target defines LUMEVA_PERIPHERY_CONTENT, LUMEVA_PERIPHERY_ART and LUMEVA_UI_ART).

#include "UiPictures.h"

namespace Testing {

// Template copies read from the content folder, their art from the build.
inline void UsePeripheryTemplates() {
  CopyArt(LUMEVA_PERIPHERY_ART, "UI/Periphery");
  CopyArt(LUMEVA_UI_ART, "UI/Art");
  UseTemplateFolder(LUMEVA_PERIPHERY_CONTENT);
}

}  // namespace Testing

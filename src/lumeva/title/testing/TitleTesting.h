#pragma once
// Test support of the title's screens: the shipped dialog and text rows, the built title
// templates and their art (the test target defines LUMEVA_CONTENT_MST, LUMEVA_UI_BUILT).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "UiPictures.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneRegistry.h"

namespace Testing {

inline std::string ReadShipped(const char* table) {
  std::ifstream in(std::filesystem::path(LUMEVA_CONTENT_MST) / table, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The shipped dialog, button and text rows.
inline bool LoadShippedDialogs() {
  return Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogButtonMstTable>(ReadShipped("dialog_button.csv")) &&
         Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(ReadShipped("dialog.csv")) &&
         Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(ReadShipped("text.csv"));
}

// The title's art under the resources and the built templates as the template source.
inline void UseTitleContent() {
  // Link the registration of the scene root the title's template carries.
  [[maybe_unused]] volatile auto keep = &Tarsk::SceneRegistry::RegisterScenes;
  CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Title", "UI/Title", ".png");
  CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Periphery", "UI/Periphery", ".png");
  CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Art", "UI/Art", ".png");
  UseTemplateFolder(LUMEVA_UI_BUILT);
}

}  // namespace Testing

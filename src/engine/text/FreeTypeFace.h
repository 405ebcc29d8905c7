#pragma once
// A face read from a font file: FreeType draws, HarfBuzz shapes. Internal to the text module.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/text/FontFace.h"

namespace Engine::TextDetail {

// Throws IOException when the file cannot be read or is not a font.
std::shared_ptr<FontFace> OpenFontFile(const std::filesystem::path& path, int faceIndex, std::string& familyName);
std::shared_ptr<FontFace> MakeFixedAdvanceFace();

}  // namespace Engine::TextDetail

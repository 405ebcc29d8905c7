/*
 * Finds a file under the resources folder by its path without extension, reads its bytes and wraps
 * them in a TextAsset held by ObjectDB.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>

#include "engine/Application.h"

namespace Engine {

TextAsset* TextAsset::Create(std::string name, std::vector<std::uint8_t> bytes) {
  auto asset = std::unique_ptr<TextAsset>(new TextAsset());
  asset->setName(std::move(name));
  asset->m_Bytes = std::move(bytes);
  return static_cast<TextAsset*>(ObjectDB::Adopt(std::move(asset)));
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path relative(path);
  if (path.empty() || relative.is_absolute()) return std::nullopt;
  // Compares whole path parts, so "a/../b" is refused while a name such as "a..b" is allowed.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  const fs::path base = Application::resourcesPath();
  // For "ui/title" this searches the ui folder for the name "title".
  const fs::path dir = (base / relative).parent_path();
  const std::string stem = relative.filename().string();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return std::nullopt;
  std::vector<fs::path> candidates;
  // A full file name matches too, so both "title" and "title.txt" find title.txt.
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && (entry.path().stem() == stem || entry.path().filename() == stem))
      candidates.push_back(entry.path());
  if (candidates.empty()) return std::nullopt;
  // Directory order is unspecified; sorting makes the choice repeatable, with title.json taken
  // before title.txt.
  std::sort(candidates.begin(), candidates.end());
  std::ifstream in(candidates.front(), std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TextAsset* Resources::LoadTextAsset(const std::string& path) {
  auto bytes = LoadBytes(path);
  if (!bytes) return nullptr;
  const auto slash = path.find_last_of('/');
  return TextAsset::Create(slash == std::string::npos ? path : path.substr(slash + 1), std::move(*bytes));
}

}  // namespace Engine

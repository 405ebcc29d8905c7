#pragma once
// Test helpers of the save store: a small section and a look into the save directory.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "tarsk/data/save/SaveSection.h"

namespace Tarsk::Data::SaveData::Testing {

struct Sample {
  std::int32_t Number = 5;
  std::string Text = "x";
  static constexpr std::string_view FileName = "SampleData.dat";
  bool Save() const { return SaveDataUtil::Save(*this, FileName); }
  void ToJson(Json& json) const {
    json["Number"] = Number;
    json["Text"] = Text;
  }
  void FromJson(const Json& json) {
    ReadField(json, "Number", Number);
    ReadField(json, "Text", Text);
  }
};

// The save directory, without creating it.
inline std::filesystem::path Dir() { return Engine::Application::persistentDataPath() / "Data"; }

// Sorted names of the files of the section `base` (name begins with base + "_"), only those
// ending with `ext` when it is given.
inline std::vector<std::string> Files(const std::string& base, const std::string& ext = {}) {
  std::vector<std::string> names;
  std::error_code ec;
  if (!std::filesystem::is_directory(Dir(), ec)) return names;
  for (const auto& e : std::filesystem::directory_iterator(Dir())) {
    const std::string n = e.path().filename().string();
    if (n.rfind(base + "_", 0) != 0) continue;
    if (!ext.empty() && (n.size() < ext.size() || n.compare(n.size() - ext.size(), ext.size(), ext) != 0)) continue;
    names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace Tarsk::Data::SaveData::Testing

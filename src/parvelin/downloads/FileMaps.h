#pragma once
// Lists of file names kept as JSON text assets in the engine's resources folder:
// {"m_list": ["name", ...]}. A missing or unreadable asset is an empty list.

#include <string>
#include <vector>

namespace Parvelin::Downloads {

class ResourcesFileMap {
 public:
  // The asset named `path` with every ".json" taken out of it.
  explicit ResourcesFileMap(const std::string& path);
  const std::vector<std::string>& AssetList() const { return m_List; }
  void Dispose() { m_List.clear(); }

 private:
  std::vector<std::string> m_List;
};

class StreamingAssetsFileMap {
 public:
  // The asset named `path` without its extension.
  explicit StreamingAssetsFileMap(const std::string& path);
  const std::vector<std::string>& AssetList() const { return m_List; }
  bool Exists(const std::string& name) const;
  void Dispose() { m_List.clear(); }

 private:
  std::vector<std::string> m_List;
};

}  // namespace Parvelin::Downloads

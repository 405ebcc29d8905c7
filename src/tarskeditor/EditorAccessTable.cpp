/*
 * Looks environments up by identifier or lists them, resolving the held references on each call,
 * so an entry destroyed after Create drops out of both results.
 */
#include "tarskeditor/EditorAccessTable.h"

#include "system/Exceptions.h"
#include "tarskeditor/Adopt.h"

namespace TarskEditor {

EditorAccessTable* EditorAccessTable::Create(std::vector<Engine::Ref<EditorAccessObject>> accessCollection) {
  return Detail::Adopt(new EditorAccessTable(std::move(accessCollection)));
}

const Tarsk::IServerConfig& EditorAccessTable::Find(const std::string& identifier) const {
  for (const auto& entry : m_accessCollection) {
    const EditorAccessObject* object = entry.Get();
    // The null test must come first, since Identifier() needs a live object. A later duplicate is
    // hidden from Find but still appears in GetList.
    if (object != nullptr && object->Identifier() == identifier) return *object;
  }
  throw System::KeyNotFoundException("No access object with the identifier '" + identifier + "'.");
}

std::vector<const Tarsk::IServerConfig*> EditorAccessTable::GetList() const {
  std::vector<const Tarsk::IServerConfig*> list;
  list.reserve(m_accessCollection.size());
  for (const auto& entry : m_accessCollection)
    if (const EditorAccessObject* object = entry.Get()) list.push_back(object);
  return list;
}

}  // namespace TarskEditor

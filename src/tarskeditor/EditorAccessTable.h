#pragma once
// Editor asset listing the server environments to choose from.

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "tarsk/boot/IServerConfig.h"
#include "tarskeditor/EditorAccessObject.h"

namespace TarskEditor {

class EditorAccessTable final : public Engine::EngineObject, public Tarsk::IAccessTable {
 public:
  static EditorAccessTable* Create(std::vector<Engine::Ref<EditorAccessObject>> accessCollection = {});

  // The first entry in array order whose Identifier equals `identifier` (ordinal);
  // System::KeyNotFoundException when none does. Missing entries are passed over.
  const Tarsk::IServerConfig& Find(const std::string& identifier) const override;
  // The live entries in array order.
  std::vector<const Tarsk::IServerConfig*> GetList() const override;

 private:
  explicit EditorAccessTable(std::vector<Engine::Ref<EditorAccessObject>> accessCollection)
      : m_accessCollection(std::move(accessCollection)) {}
  std::vector<Engine::Ref<EditorAccessObject>> m_accessCollection;
};

}  // namespace TarskEditor

#pragma once
// One character, as its master row.

#include <cstdint>
#include <string>

#include "tarsk/mst/cards/CharacterMstTable.h"

namespace Tarsk {

class CharacterData {
 public:
  // A missing row reads as an empty row.
  explicit CharacterData(MstPtr<Tarsk::CharacterMst> characterMst)
      : m_CharacterMst(characterMst ? std::move(characterMst) : std::make_shared<const Tarsk::CharacterMst>()) {}

  const Tarsk::CharacterMst& CharacterMst() const { return *m_CharacterMst; }
  std::uint32_t CharacterId() const { return m_CharacterMst->Id(); }
  const std::string& CharacterName() const { return m_CharacterMst->Name(); }
  const std::string& CharacterNameRuby() const { return m_CharacterMst->NameRuby(); }
  const std::string& CharacterDetailText() const { return m_CharacterMst->DetailText(); }
  // The row's character category, not its band category.
  std::uint32_t Category() const { return m_CharacterMst->CharaCategory(); }
  std::uint32_t GroupId() const { return m_CharacterMst->MasterGroupId(); }
  const std::string& SpriteName() const { return m_CharacterMst->SpriteName(); }

 private:
  MstPtr<Tarsk::CharacterMst> m_CharacterMst;
};

}  // namespace Tarsk

#pragma once
// Row types of varied shapes (texts, enumerations, arrays, optional texts) the master-data
// harnesses read, chosen by the input's first byte.

#include <exception>

#include "FuzzSupport.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/mst/cards/SkillCenterMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace LumevaFuzz {

// Calls `read.template operator()<Table>()` for the table the first byte picks.
template <class Read>
void WithTable(const std::uint8_t*& data, std::size_t& size, Read&& read) {
  switch (Pick(data, size, 6)) {
    case 0: read.template operator()<Tarsk::ConstMstTable>(); break;
    case 1: read.template operator()<Tarsk::TextMstTable>(); break;
    case 2: read.template operator()<Tarsk::CardMstTable>(); break;
    case 3: read.template operator()<Tarsk::NewSkillMstTable>(); break;
    case 4: read.template operator()<Tarsk::SkillCenterMstTable>(); break;
    default: read.template operator()<Tarsk::MusicMstTable>(); break;
  }
}

}  // namespace LumevaFuzz

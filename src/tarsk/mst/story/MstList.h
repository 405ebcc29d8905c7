#pragma once
// A list of table rows handed out by a lookup: shared, read-only and kept alive by its
// holders, so a list taken before a reload keeps the rows it had.

#include <memory>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

template <class Row>
using MstList = std::shared_ptr<const std::vector<MstPtr<Row>>>;

}  // namespace Tarsk

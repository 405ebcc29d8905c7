// Static state and registry entries of every table of this module. The registry calls
// RegisterModuleTables, so any program that uses the registry links all of them.

#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/DateConditionMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/FunctionLockMstTable.h"
#include "tarsk/masterdata/GamelibResultCodeMstTable.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "tarsk/masterdata/ParvelenResultCodeMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"

// Every table class of this module needs exactly one such line in the whole program. A second one
// in another source file would define the same static members twice, and a missing one leaves the
// table without its state.
LUMEVA_MST_TABLE_DEFINE(Tarsk::ConstMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::DateConditionMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::DateConditionOthersMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::DialogButtonMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::DialogMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::FunctionLockMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::GamelibResultCodeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NavigationConditionMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NavigationDialogPageMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NavigationMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ParvelenResultCodeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ReleaseLabelMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ResultCodeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::SceneTitleMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::TextMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::UrlMstTable);
// This defines the out-of-class ToString() of a row. A row left out here still compiles wherever
// its header is included, and fails at link time once something calls ToString(). The order of the
// lines does not matter, because a row's column description is built on first use and not at
// startup.
LUMEVA_MST_ROW_DEFINE(Tarsk::FunctionLockMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ResultCodeMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::SceneTitleMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ParvelenResultCodeMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::UrlMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ReleaseLabelMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::TextMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::DateConditionMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::DateConditionOthersMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NavigationMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NavigationConditionMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NavigationDialogPageMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ConstMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::DialogMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::GamelibResultCodeMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::DialogButtonMst);

namespace Tarsk::MstDetail {
// Empty, but not removable: a linker takes an object file from a static library only if something
// needs a symbol in it. The reference to this function is what keeps the definitions above in the
// program.
void RegisterModuleTables() {}
}  // namespace Tarsk::MstDetail

#pragma once
// The result codes that stop the game in a way of their own: a client too old (12), the
// server under maintenance (10) and a barred player (7). Each shows the dialog of its
// result-code row and reports the answer as not accepted.

#include <string>

#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"

namespace Tarsk {

class ProtocolResultCodeDialogBase {
 public:
  virtual ~ProtocolResultCodeDialogBase() = default;
  // Shows the code's dialog (the generic "ErrorTitle" with the code when it has no row) and
  // returns false.
  bool CreateDialog(RESULT_CODE resultCode, const std::string& jsonData);
  virtual bool CreateResultCodeDialog(const ResultCodeMst& resultCodeMst, const std::string& jsonData) = 0;
};

class ProtocolResultCodeDialog_GameVersionUpdate final : public ProtocolResultCodeDialogBase {
 public:
  bool CreateResultCodeDialog(const ResultCodeMst& resultCodeMst, const std::string& jsonData) override;
};

class ProtocolResultCodeDialog_Maintenance final : public ProtocolResultCodeDialogBase {
 public:
  // The maintenance answer's top-level "message".
  struct RecvMaintenanceJson {
    std::string message;
  };
  bool CreateResultCodeDialog(const ResultCodeMst& resultCodeMst, const std::string& jsonData) override;
};

class ProtocolResultCodeDialog_BanUser final : public ProtocolResultCodeDialogBase {
 public:
  bool CreateResultCodeDialog(const ResultCodeMst& resultCodeMst, const std::string& jsonData) override;
};

}  // namespace Tarsk

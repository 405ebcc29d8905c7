/*
 * Keeps the one installed ITitleFlows in a function-local static, shared by Get and Set and
 * emptied by the registered static reset.
 */
#include "lumeva/title/TitleFlows.h"

#include "system/Statics.h"

namespace Lumeva {

namespace {

std::shared_ptr<ITitleFlows>& Installed() {
  static std::shared_ptr<ITitleFlows> flows;
  return flows;
}

System::StaticReset s_titleFlowsReset([] { Installed().reset(); });

}  // namespace

ITitleFlows* TitleFlows::Get() { return Installed().get(); }

void TitleFlows::Set(std::shared_ptr<ITitleFlows> flows) { Installed() = std::move(flows); }

}  // namespace Lumeva

/*
 * Keeps two hook lists; ResetAll runs the first in registration order, then the other in reverse,
 * and leaves both filled for the next reset.
 */
#include "system/Statics.h"

#include <vector>

namespace System {
namespace {
// Function-local, so the list exists even when another file's static initialiser registers first.
std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
std::vector<std::function<void()>>& FirstHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

void Statics::Register(std::function<void()> reset, bool first) {
  (first ? FirstHooks() : Hooks()).push_back(std::move(reset));
}

void Statics::ResetAll() {
  for (const auto& hook : FirstHooks()) hook();
  auto& hooks = Hooks();
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
}

}  // namespace System

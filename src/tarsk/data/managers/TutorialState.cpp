/*
 * Keeps one process-wide callback that answers whether the tutorial runs; the static reset clears
 * it.
 */
#include "tarsk/data/managers/TutorialState.h"

#include <utility>

#include "system/Statics.h"

namespace Tarsk {
namespace {
System::Func<bool> ms_IsTutorialDoing;
System::StaticReset s_tutorialStateReset([] { ms_IsTutorialDoing = nullptr; });
}  // namespace

void TutorialState::SetIsTutorialDoing(System::Func<bool> isTutorialDoing) { ms_IsTutorialDoing = std::move(isTutorialDoing); }
bool TutorialState::IsInstalled() { return static_cast<bool>(ms_IsTutorialDoing); }
// The empty check comes first, so without a callback the answer is false and nothing is invoked.
bool TutorialState::IsTutorialDoing() { return ms_IsTutorialDoing && ms_IsTutorialDoing.Invoke(); }

}  // namespace Tarsk

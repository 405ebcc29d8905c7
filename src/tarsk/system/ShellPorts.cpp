/*
 * Holds the installed shell port and falls back to a built-in default, so callers of Get need no
 * null check.
 */
#include "tarsk/system/ShellPorts.h"

#include "system/Statics.h"

namespace Tarsk {

namespace {
std::shared_ptr<IShellPort> ms_Port;
IShellPort ms_Default;
System::StaticReset resetShellPorts([] { ms_Port = nullptr; });
}  // namespace

IShellPort& ShellPorts::Get() { return ms_Port ? *ms_Port : ms_Default; }

void ShellPorts::Set(std::shared_ptr<IShellPort> port) { ms_Port = std::move(port); }

bool ShellPorts::IsInstalled() { return ms_Port != nullptr; }

}  // namespace Tarsk

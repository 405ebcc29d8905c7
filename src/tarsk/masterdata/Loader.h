#pragma once
// The asset facade moved to the game's loader; this name stays for the code that includes it.
#include "tarsk/loader/Loader.h"

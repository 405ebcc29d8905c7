#pragma once
// Result codes of the server API.

#include "tarsk/enums/RESULT_CODE.h"

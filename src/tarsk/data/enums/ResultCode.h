#pragma once
// Result codes of the server API.

#include "tarsk/data/enums/RESULT_CODE.h"

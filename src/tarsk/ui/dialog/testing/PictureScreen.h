#pragma once
#include "tarsk/ui/testing/UiPictureTest.h"

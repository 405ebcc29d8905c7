#pragma once
// The material asset lives with the drawing code.
#include "engine/render/Material.h"

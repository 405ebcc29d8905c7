/*
 * Registers the beat content base as a component without template fields.
 */
#include "lumeva/live/views/LiveBeatContent.h"

namespace Lumeva {

LUMEVA_COMPONENT_DEFINE(LiveBeatContent, "Lumeva.LiveBeatContent");

}  // namespace Lumeva

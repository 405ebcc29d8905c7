/*
 * Defines the stage's colour component under its full name, with both colours as its fields.
 */
#include "lumeva/live/views/StageEnviroment.h"

namespace Lumeva::Scenes::Live {

LUMEVA_COMPONENT_DEFINE(StageEnviroment, "Lumeva.Scenes.Live.StageEnviroment", CharaColor, StageColor);

}  // namespace Lumeva::Scenes::Live

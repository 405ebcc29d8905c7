#pragma once
// GenericUtils::ToStringFields and ToStringProperties of engine components (the forms for
// other classes: fenlow/text/ObjectText.h).
//
// The fields are the serialised fields the component's own type registers with
// LUMEVA_COMPONENT_DEFINE (engine/templates/ComponentFields.h), those of its base classes
// first, by their declared names ("m_Sprite:..."). Values: numbers and texts as ToText writes
// them, "True"/"False", enumeration members by name (the number when no member has it),
// vectors and quaternions as "(x, y, z)", rectangles as "(x:0, y:0, width:1, height:1)",
// colours as "RGBA(r, g, b, a)", lists as "[a,b]", structs as "{name:value,...}", references by
// the referenced object's name (the empty text when it is missing). A component whose type
// registered no fields gives the empty text; components register no properties, so
// ToStringProperties gives the empty text for a live component.
//
// A null component throws System::NullReferenceException, a destroyed one
// System::MissingReferenceException.

#include <string>

#include "engine/SceneObject.h"
#include "fenlow/scene/ObjectArg.h"

namespace Fenlow::GenericUtils {

std::string ToStringFields(ObjectArg<Engine::Component> component);
std::string ToStringProperties(ObjectArg<Engine::Component> component);

}  // namespace Fenlow::GenericUtils

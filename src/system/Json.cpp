// The one instantiation of the JSON templates that system/Json.h declares.
#include "system/Json.h"

SYSTEM_JSON_TEMPLATES()

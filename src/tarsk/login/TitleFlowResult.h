#pragma once
// The result codes of the login steps and flows.

#include <cstdint>

#include "system/EnumTraits.h"

namespace Tarsk::Login {

FENLOW_ENUM(TitleFlowResult, std::int32_t, Next = 0, Success = 1, Cancel = 2, MigratedDeviceError = 3, FirstLogin = 4,
            DummyLogin = 5, TermsOfService = 6, InitAttributionForFirst = 7, InitAttribution = 8, CheckDeviceChanged = 9,
            AuthPayment = 10, GetMGLUserId = 11, AuthKeyword = 12, GenerateUser = 14, TutorialBundle = 15, ServerBundle = 16);


}  // namespace Tarsk::Login

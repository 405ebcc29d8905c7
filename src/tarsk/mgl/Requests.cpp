/*
 * Formats the birthday once, at construction, with zero-padded month and day, so 5 March 2001
 * becomes "2001-03-05".
 */
#include "tarsk/mgl/Requests.h"

#include <cstdio>

namespace Tarsk::MGL::Payment {

MGLRegisterAge::MGLRegisterAge(std::chrono::year_month_day birthday, bool isAdult) : m_isMinor(!isAdult) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(birthday.year()),
                static_cast<unsigned>(birthday.month()), static_cast<unsigned>(birthday.day()));
  m_birthDay = text;
}

}  // namespace Tarsk::MGL::Payment

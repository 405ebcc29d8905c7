/*
 * Splits a value into decimal digits and shows them on a row of image renderers. Init files the
 * sprites by digit and must run before SetNumber for the renderers to receive them. SetNumber lets
 * Layout fill the digit buffer, then marks the unused left part with -1, which ShownDigit reads
 * back.
 */
#include "lumeva/live/views/EnergyNumber.h"

#include <algorithm>
#include <string>

namespace Lumeva::Scenes::Live {

void EnergyNumber::Init() {
  m_SpriteList.fill(nullptr);
  for (auto& s : m_SpriteAtlas) {
    if (!s) continue;
    const std::string& name = s->name();
    if (name.empty() || name[0] < '0' || name[0] > '9') continue;
    // When two names start with the same digit, the later sprite wins.
    m_SpriteList[static_cast<std::size_t>(name[0] - '0')] = s.Get();
  }
  m_DigitBuffer.assign(m_DigitSpriteRendererList.size(), -1);
}

std::size_t EnergyNumber::Layout(std::int64_t number, std::span<int> digits) {
  std::int64_t v = std::max<std::int64_t>(number, 0);
  std::size_t n = 0;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    const int d = static_cast<int>(v % 10);
    digits[digits.size() - 1 - k] = d;
    // Only a non-zero digit moves the count, so inner zeros are shown and leading ones are not:
    // 305 in four places gives 0, 3, 0, 5 and returns 3.
    if (d != 0) n = k + 1;
    v /= 10;
  }
  return n;
}

void EnergyNumber::SetNumber(std::int64_t number) {
  const std::size_t length = m_DigitSpriteRendererList.size();
  if (m_DigitBuffer.size() != length) m_DigitBuffer.assign(length, -1);
  const std::size_t n = Layout(number, m_DigitBuffer);
  for (std::size_t j = 0; j < length; ++j) {
    // With four renderers and n = 3, j = 0 is off and 1 to 3 are on.
    const bool on = j + n >= length;
    if (!on) m_DigitBuffer[j] = -1;
    Engine::Image* r = m_DigitSpriteRendererList[j].Get();
    if (!r) continue;
    r->setEnabled(on);
    if (on && m_SpriteList[static_cast<std::size_t>(m_DigitBuffer[j])]) r->setSprite(m_SpriteList[static_cast<std::size_t>(m_DigitBuffer[j])]);
  }
}

int EnergyNumber::ShownDigit(std::size_t j) const { return j < m_DigitBuffer.size() ? m_DigitBuffer[j] : -1; }

void EnergyNumber::SetVisible(bool visible) {
  for (auto& r : m_DigitSpriteRendererList)
    if (r) r->setEnabled(visible);
}

LUMEVA_COMPONENT_DEFINE(EnergyNumber, "Lumeva.Scenes.Live.EnergyNumber", m_SpriteAtlas, m_DigitSpriteRendererList);

}  // namespace Lumeva::Scenes::Live

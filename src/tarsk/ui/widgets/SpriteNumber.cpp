/*
 * Draws a number as a row of images that grows to the left, with the units digit at index 0 of
 * m_NumberList. SetNumber and SerNumber take the same path: count the places, let CreateDigits add
 * missing images, assign sprites, then let PlaceDigits show, space and align them. m_DigitCount
 * must be set before PlaceDigits, which derives the row's span from it.
 */
#include "tarsk/ui/widgets/SpriteNumber.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Tarsk {

// An index past the list gives null, so a short or empty sprite list leaves images blank instead
// of reading out of range.
Engine::Sprite* SpriteNumber::SpriteAt(std::size_t index) const {
  return index < m_NumberSpriteList.size() ? m_NumberSpriteList[index].Get() : nullptr;
}

void SpriteNumber::SetNumberSprite(std::vector<Engine::Sprite*> spriteList) {
  m_NumberSpriteList.assign(spriteList.begin(), spriteList.end());
}

void SpriteNumber::SetNumber(std::int64_t value) {
  // Zero fill without a width takes the default, which then stays in the field for later calls.
  if (m_IsZeroFill && m_MaxDigitZeroFill == 0) m_MaxDigitZeroFill = DefaultMaxDigitZeroFill;
  value = std::max<std::int64_t>(value, 0);
  // Starting at 1 gives the value 0 one digit; 123 is divided twice and gives 3.
  int count = 1;
  for (std::int64_t v = value; v >= 10; v /= 10) ++count;
  if (count != m_DigitCount) CreateDigits(count);
  m_DigitCount = count;
  std::int64_t rest = value;
  // Every image gets a sprite, even beyond the number's length: 7 over four images gives 7, 0, 0,
  // 0, which zero fill relies on.
  for (auto& image : m_NumberList) {
    if (image) image->setSprite(SpriteAt(static_cast<std::size_t>(rest % 10)));
    rest /= 10;
  }
  PlaceDigits(count);
}

void SpriteNumber::SerNumber(float value) {
  const int decimals = std::max(m_DisplayDecimalPoint, 0);
  char buffer[64];
  // The text includes the point: 3.5 with two decimals is "3.50", so four places. snprintf returns
  // the length it wanted, hence the clamp to the buffer below.
  const int written = std::snprintf(buffer, sizeof buffer, "%.*f", std::min(decimals, 16), static_cast<double>(value));
  const std::string text(buffer, written > 0 ? std::min<std::size_t>(static_cast<std::size_t>(written), sizeof buffer - 1) : 0);
  const int count = static_cast<int>(text.size());
  if (count != m_DigitCount) CreateDigits(count);
  m_DigitCount = count;
  for (std::size_t i = 0; i < m_NumberList.size(); ++i) {
    Engine::Image* image = m_NumberList[i].Get();
    if (image == nullptr) continue;
    if (static_cast<int>(i) == m_DisplayDecimalPoint) {
      image->setSprite(m_NumberSpriteList.empty() ? nullptr : m_NumberSpriteList.back().Get());
      continue;
    }
    int digit = 0;
    if (i < text.size()) {
      // Index 0 is the rightmost character, so the text is read from its end.
      const char c = text[text.size() - 1 - i];
      if (c >= '0' && c <= '9') digit = c - '0';
    }
    image->setSprite(SpriteAt(static_cast<std::size_t>(digit)));
  }
  PlaceDigits(count);
}

void SpriteNumber::CreateDigits(int count) {
  if (m_NumberList.empty() || !m_NumberList[0]) return;
  const int have = static_cast<int>(m_NumberList.size());
  if (have >= count && (!m_IsZeroFill || have >= m_MaxDigitZeroFill)) return;
  // With zero fill the larger need wins: one image, a one-digit value and a fill width of 4 add
  // three copies.
  const int add = m_IsZeroFill ? std::max(count - have, m_MaxDigitZeroFill - have) : count - have;
  Engine::Transform* parent = m_NumbersRoot ? m_NumbersRoot.Get() : m_NumberList[0]->transform()->parent();
  for (int k = 0; k < add; ++k) {
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(m_NumberList[0]->sceneObject(), parent);
    Engine::Transform* t = copy->transform();
    t->setLocalPosition(Engine::Vector3::zero());
    t->setLocalScale(Engine::Vector3::one());
    copy->setName("Digit_" + std::to_string(m_NumberList.size() + 1));
    t->SetAsFirstSibling();
    m_NumberList.emplace_back(copy->GetComponent<Engine::Image>());
  }
}

void SpriteNumber::PlaceDigits(int count) {
  if (m_NumberList.empty() || !m_NumberList[0]) return;
  const float w = static_cast<Engine::RectTransform*>(m_NumberList[0]->transform())->rect().width;
  const float step = w + m_Spacing;
  for (std::size_t i = 0; i < m_NumberList.size(); ++i) {
    Engine::Image* image = m_NumberList[i].Get();
    if (image == nullptr) continue;
    const int index = static_cast<int>(i);
    image->sceneObject()->SetActive(index < count || (m_IsZeroFill && index < m_MaxDigitZeroFill));
    Engine::Transform* t = image->transform();
    Engine::Vector3 p = t->localPosition();
    // With a width of 30 and a spacing of 2 the places sit at 0, -32 and -64.
    p.x = -static_cast<float>(index) * step;
    t->setLocalPosition(p);
  }
  // A row of n places spans n - 1 steps. Three places at step 32 span 64, so the root moves by 64
  // for Left, 32 for Center and 0 for Right.
  int m = m_DigitCount - 1;
  if (m_IsZeroFill) m = std::max(m, m_MaxDigitZeroFill - 1);
  const float span = step * static_cast<float>(m);
  if (Engine::RectTransform* root = m_Root.Get()) {
    const float x = m_AlignmentType == AlignmentType::Left ? span : m_AlignmentType == AlignmentType::Right ? 0 : span / 2;
    root->setAnchoredPosition({x, root->anchoredPosition().y});
  }
}

LUMEVA_COMPONENT_DEFINE(SpriteNumber, "Tarsk.SpriteNumber", m_AlignmentType, m_NumberSpriteList, m_IsZeroFill,
                        m_MaxDigitZeroFill, m_Spacing, m_Root, m_NumbersRoot, m_NumberList, m_DisplayDecimalPoint);

}  // namespace Tarsk

/*
 * Draws a number as a row of digit images with separators and a leading mark. SetValue splits the
 * value into a layout, keeps it and applies it to the images. SetVisible takes the separators from
 * the kept layout, so they match the last value set, and Init begins with a hidden zero.
 */
#include "lumeva/live/views/TextureSelectNumber.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Lumeva::Scenes::Live {

namespace {
// Ignores an unset image. With `objects` the scene object is switched along with the image, but
// only when its state differs.
void Show(Engine::Image* image, bool on, bool objects) {
  if (!image) return;
  image->setEnabled(on);
  if (objects && image->sceneObject()->activeSelf() != on) image->sceneObject()->SetActive(on);
}
}  // namespace

// Digits are stored with the ones last. For 1205 in six positions they are 0, 0, 1, 2, 0, 5 and
// four are shown. A value too large becomes all nines (12345 in three positions gives 999), and a
// negative one becomes 0.
DigitLayout DigitLayout::Of(std::int64_t value, int positions) {
  DigitLayout l;
  l.positions = std::clamp(positions, 0, kMaxPositions);
  std::int64_t max = 1;
  for (int i = 0; i < l.positions; ++i) max *= 10;
  l.value = std::clamp<std::int64_t>(value, 0, max - 1);
  std::int64_t v = l.value;
  l.shown = 1;
  for (int i = l.positions - 1, place = 1; i >= 0; --i, ++place) {
    l.digits[static_cast<std::size_t>(i)] = static_cast<int>(v % 10);
    // The last non-zero digit met is the highest, so inner zeros count and leading ones do not.
    // Zero itself keeps the starting 1 and shows a single 0.
    if (v % 10 != 0) l.shown = place;
    v /= 10;
  }
  if (l.positions == 0) l.shown = 0;
  return l;
}

void TextureSelectNumber::Init() {
  m_Layout = DigitLayout::Of(0, static_cast<int>(m_DigitSpriteRendererList.size()));
  SetVisible(false);
}

void TextureSelectNumber::SetValue(std::int64_t value) {
  m_Layout = DigitLayout::Of(value, static_cast<int>(m_DigitSpriteRendererList.size()));
  for (std::size_t j = 0; j < m_DigitSplitterSpriteRendererList.size(); ++j)
    Show(m_DigitSplitterSpriteRendererList[j].Get(), m_Layout.SeparatorShown(static_cast<int>(j)), false);
  for (int i = 0; i < m_Layout.positions; ++i) {
    Engine::Image* digit = m_DigitSpriteRendererList[static_cast<std::size_t>(i)].Get();
    const bool on = m_Layout.DigitShown(i);
    Show(digit, on, m_isObjectEnableChange);
    const auto d = static_cast<std::size_t>(m_Layout.digits[static_cast<std::size_t>(i)]);
    // A digit without a picture in the list keeps the sprite it had.
    if (on && digit && d < m_SpriteList.size() && m_SpriteList[d]) digit->setSprite(m_SpriteList[d].Get());
  }
  if (Engine::Image* mark = m_headPlusMarkRenderer.Get()) {
    Show(mark, true, false);
    auto* rect = static_cast<Engine::RectTransform*>(mark->transform());
    Engine::Vector2 p = rect->anchoredPosition();
    // The mark moves with the number's length: a space of -20 and three shown digits put it at x =
    // -60. Its y is kept.
    p.x = m_DigitSpace * static_cast<float>(m_Layout.shown);
    rect->setAnchoredPosition(p);
  }
}

void TextureSelectNumber::SetVisible(bool visible) {
  for (auto& d : m_DigitSpriteRendererList) Show(d.Get(), visible, false);
  for (std::size_t j = 0; j < m_DigitSplitterSpriteRendererList.size(); ++j)
    Show(m_DigitSplitterSpriteRendererList[j].Get(), visible && m_Layout.SeparatorShown(static_cast<int>(j)), false);
  Show(m_headPlusMarkRenderer.Get(), visible, false);
}

LUMEVA_COMPONENT_DEFINE(TextureSelectNumber, "Lumeva.Scenes.Live.TextureSelectNumber", m_SpriteList, m_DigitSpriteRendererList,
                        m_DigitSplitterSpriteRendererList, m_headPlusMarkRenderer, m_DigitSpace, m_isObjectEnableChange);

}  // namespace Lumeva::Scenes::Live

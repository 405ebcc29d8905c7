/*
 * Shows the combo count as digit sprites under a style that rises with the count, and answers each
 * Play with a pop in scale, tweens and a burst. ComboUI hands the count to ComboNumber and sets
 * the pop and the tweens from the live time passed to Step. ComboUI::Init comes first, as it takes
 * the base size and collects the tweens. m_PlayedAt and m_TweensAt hold the time of the last hit,
 * or -1 when idle, so the pop and the tweens can end at different times.
 */
#include "lumeva/live/views/ComboUI.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/Renderers.h"
#include "engine/Transform.h"
#include "fenlow/tween/TweenColors.h"
#include "fenlow/tween/TweenTransforms.h"

namespace Lumeva::Scenes::Live {

namespace {
// A sprite's name without the folder it was loaded from.
std::string_view BaseName(const std::string& name) {
  const auto slash = name.find_last_of('/');
  return slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
}
// The style (and digit) a name of `prefix`<style>[_<digit>] stands for, or false.
bool ParseName(std::string_view name, std::string_view prefix, bool withDigit, int& style, int& digit) {
  // With a digit, the rest after the prefix must look like "3_7" (style 3, digit 7), without one
  // like "3". The style is a single character, so names can carry nine styles at most. `style` may
  // be written even when the result is false, so callers use the outputs only on true.
  if (name.substr(0, prefix.size()) != prefix) return false;
  name.remove_prefix(prefix.size());
  const std::size_t expected = withDigit ? 3 : 1;
  if (name.size() != expected || name[0] < '1' || name[0] > '0' + ComboNumber::kStyleCount) return false;
  style = name[0] - '0';
  if (!withDigit) return true;
  if (name[1] != '_' || name[2] < '0' || name[2] > '9') return false;
  digit = name[2] - '0';
  return true;
}
}  // namespace

// Up to 50 is style 1 (zero and below included), 51 to 100 is style 2, then one more per hundred:
// 101 and 200 both give 3, 201 gives 4, until kStyleCount caps it.
int ComboNumber::Style(std::int32_t combo) {
  if (combo <= 50) return 1;
  if (combo <= 100) return 2;
  return std::min(kStyleCount, static_cast<int>((combo - 1) / 100) + 2);
}

// Only takes the parts over. The lookup tables are built by Init, which SetCombo runs by itself
// only when the number of digit images differs from the buffer's size.
void ComboNumber::SetParts(const std::vector<Engine::Sprite*>& digits, const std::vector<Engine::Sprite*>& captions, Engine::Image* title,
                           const std::vector<Engine::Image*>& digitRenderers) {
  m_SpriteAtlas.assign(digits.begin(), digits.end());
  m_LiveSpriteAtlas.assign(captions.begin(), captions.end());
  m_TitleSpriteRenderer = title;
  m_DigitSpriteRendererList.assign(digitRenderers.begin(), digitRenderers.end());
}

void ComboNumber::Init() {
  m_DigitBuffer.assign(m_DigitSpriteRendererList.size(), -1);
  m_Digits = {};
  m_Titles = {};
  int style = 0, digit = 0;
  // The name decides the slot, not the order in the list: "liveCombo_txt_3_7" lands in
  // m_Digits[2][7]. Sprites with other names are skipped, and of two with the same name the later
  // one stays.
  for (const auto& sprite : m_SpriteAtlas)
    if (sprite && ParseName(BaseName(sprite->name()), "liveCombo_txt_", true, style, digit))
      m_Digits[static_cast<std::size_t>(style - 1)][static_cast<std::size_t>(digit)] = sprite.Get();
  for (const auto& sprite : m_LiveSpriteAtlas)
    if (sprite && ParseName(BaseName(sprite->name()), "live_txt_combo_", false, style, digit))
      m_Titles[static_cast<std::size_t>(style - 1)] = sprite.Get();
}

Engine::Sprite* ComboNumber::DigitSprite(int style, int digit) const {
  if (style < 1 || style > kStyleCount || digit < 0 || digit > 9) return nullptr;
  return m_Digits[static_cast<std::size_t>(style - 1)][static_cast<std::size_t>(digit)];
}

Engine::Sprite* ComboNumber::TitleSprite(int style) const {
  return style < 1 || style > kStyleCount ? nullptr : m_Titles[static_cast<std::size_t>(style - 1)];
}

void ComboNumber::SetCombo(std::int32_t combo) {
  if (m_DigitBuffer.size() != m_DigitSpriteRendererList.size()) Init();
  m_Style = Style(combo);
  if (m_TitleSpriteRenderer) {
    // A style without a caption sprite leaves the previous caption in place.
    if (Engine::Sprite* title = TitleSprite(m_Style)) m_TitleSpriteRenderer->setSprite(title);
  }
  std::int32_t v = std::max(combo, 0);
  for (std::size_t i = 0; i < m_DigitSpriteRendererList.size(); ++i) {
    Engine::Image* digit = m_DigitSpriteRendererList[i].Get();
    // Image 0 is the ones digit. Testing the remaining value rather than the digit keeps inner
    // zeros: 105 goes 105, 10, 1 and lights 5, 0, 1. A combo of 0 lights nothing, and digits
    // beyond the last image are dropped.
    const bool on = v > 0;
    m_DigitBuffer[i] = on ? v % 10 : -1;
    if (digit) {
      if (digit->sceneObject()->activeSelf() != on) digit->sceneObject()->SetActive(on);
      if (Engine::Sprite* s = on ? DigitSprite(m_Style, static_cast<int>(v % 10)) : nullptr) digit->setSprite(s);
    }
    v /= 10;
  }
  // Without a digit width the images stay where the layout put them.
  if (m_DigitWidth <= 0.0f) return;
  std::size_t shown = 0;
  while (shown < m_DigitBuffer.size() && m_DigitBuffer[shown] >= 0) ++shown;
  for (std::size_t i = 0; i < shown; ++i) {
    Engine::Image* digit = m_DigitSpriteRendererList[i].Get();
    if (!digit) continue;
    auto* rect = static_cast<Engine::RectTransform*>(digit->transform());
    Engine::Vector2 p = rect->anchoredPosition();
    // Centres the lit digits with the ones on the right: at a width of 40, three digits stand at
    // 40, 0 and -40, two at 20 and -20.
    p.x = m_DigitWidth * (static_cast<float>(shown - 1) * 0.5f - static_cast<float>(i));
    rect->setAnchoredPosition(p);
  }
}

int ComboNumber::ShownDigit(std::size_t i) const { return i < m_DigitBuffer.size() ? m_DigitBuffer[i] : -1; }

// Switches the renderers and leaves the objects' active state to SetCombo, so hiding does not lose
// which digits are lit.
void ComboNumber::SetVisible(bool visible) {
  if (m_TitleSpriteRenderer) m_TitleSpriteRenderer->setEnabled(visible);
  for (auto& d : m_DigitSpriteRendererList)
    if (d) d->setEnabled(visible);
}

void ComboUI::Init() {
  if (m_NormalNumber) m_NormalNumber->Init();
  // A zero scale means not taken yet. It is taken once, so a repeated Init during a pop does not
  // mistake the enlarged scale for the base.
  if (baseScale == Engine::Vector3{}) baseScale = transform()->localScale();
  // Without a size option the pop eases back to the display's own size.
  m_SizeScale = baseScale;
  // The burst's ring widens from its size and fades out; it waits hidden for the first hit.
  if (Engine::Image* burst = m_Burst.Get(); burst && !burst->GetComponent<Fenlow::TweenScale>()) {
    auto* scale = burst->sceneObject()->AddComponent<Fenlow::TweenScale>();
    scale->setFrom(Engine::Vector3::one());
    scale->setTo(Engine::Vector3(m_BurstScale, m_BurstScale, 1.0f));
    scale->setMethod(Fenlow::Tween::Method::EaseOut);
    scale->setDurationBase(m_BurstSeconds);
    // Faded through a canvas group, so the transparency option's sprite alpha stays under it.
    if (!burst->GetComponent<Engine::CanvasGroup>()) burst->sceneObject()->AddComponent<Engine::CanvasGroup>();
    auto* alpha = burst->sceneObject()->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
    alpha->setFrom(1.0f);
    alpha->setTo(0.0f);
    alpha->setDurationBase(m_BurstSeconds);
  }
  m_TweenList.clear();
  // Runs after the burst's tweens were added, so Step drives them with the rest.
  for (Fenlow::TweenBase* tween : sceneObject()->GetComponentsInChildren<Fenlow::TweenBase>(true)) {
    tween->ResetToBeginning();
    m_TweenList.emplace_back(tween);
  }
  if (Engine::Image* burst = m_Burst.Get()) burst->sceneObject()->SetActive(false);
  Deactivate();
}

void ComboUI::Play(std::int32_t combo, float liveTime) {
  m_Shown = true;
  if (m_NormalNumber) {
    m_NormalNumber->SetVisible(true);
    m_NormalNumber->SetCombo(combo);
  }
  m_PlayedAt = liveTime;
  m_TweensAt = liveTime;
  if (Engine::Image* burst = m_Burst.Get()) burst->sceneObject()->SetActive(true);
  if (Engine::ParticleSystem* effect = m_Effect.Get()) {
    effect->Clear(true);
    effect->Play(true);
  }
  for (const auto& tween : m_TweenList)
    if (tween) tween->ResetToBeginning();
  // Applies the first pose of the pop and the tweens at once instead of waiting for the next Step.
  Step(liveTime);
}

// Leaves the scale as it is, even in the middle of a pop; the next Play sets it again.
void ComboUI::Deactivate() {
  m_Shown = false;
  m_PlayedAt = -1.0f;
  m_TweensAt = -1.0f;
  if (m_NormalNumber) m_NormalNumber->SetVisible(false);
  if (Engine::Image* burst = m_Burst.Get()) burst->sceneObject()->SetActive(false);
}

void ComboUI::Step(float liveTime) {
  // The tweens play forward on the song's clock, so a pause holds them with the live: each
  // stands at its own delay and duration from the hit, and the burst goes once all have ended.
  if (m_TweensAt >= 0.0f) {
    const float elapsed = liveTime - m_TweensAt;
    bool running = false;
    for (const auto& tween : m_TweenList) {
      if (!tween) continue;
      const float duration = tween->Duration();
      // With a delay of 0.1 s and a duration of 0.2 s, 0.2 s after the hit gives 0.5. During the
      // delay the value is negative, which still counts as running; a tween without a duration is
      // finished at once.
      const float k = duration > 0.0f ? (elapsed - tween->Delay()) / duration : 1.0f;
      running = running || k < 1.0f;
      tween->setFactor(k);
      tween->Sample();
    }
    // A live time before the hit, as after a jump back, ends the tweens too.
    if (!running || elapsed < 0.0f) {
      m_TweensAt = -1.0f;
      if (Engine::Image* burst = m_Burst.Get()) burst->sceneObject()->SetActive(false);
    }
  }
  if (m_PlayedAt < 0.0f) return;
  // A pop that eases back to the display's size over the pop time.
  const float k = std::clamp((liveTime - m_PlayedAt) / m_PopSeconds, 0.0f, 1.0f);
  // With a pop scale of 1.2 this runs from 1.2 over 1.1 at half time to 1.
  const float pop = m_PopScale + (1.0f - m_PopScale) * k;
  transform()->setLocalScale(m_SizeScale * pop);
  // Cleared only after the scale was written with k at 1, so the display rests at exactly its own
  // size.
  if (k >= 1.0f) m_PlayedAt = -1.0f;
}

// `size` is a percentage of the base scale: 80 gives 0.8 of it. Init puts m_SizeScale back to the
// base, so the size has to be set after it.
void ComboUI::SetSize(float size) {
  if (baseScale == Engine::Vector3{}) baseScale = transform()->localScale();
  m_SizeScale = baseScale * (size / 100.0f);
  transform()->setLocalScale(m_SizeScale);
}

void ComboUI::SetTransparent(float t) {
  const float a = std::clamp(t, 0.0f, 1.0f);
  auto tint = [a](Engine::Image* image) {
    if (!image) return;
    Engine::Color c = image->color();
    c.a = a;
    image->setColor(c);
  };
  for (Engine::Image* image : sceneObject()->GetComponentsInChildren<Engine::Image>(true)) tint(image);
  // These tweens would overwrite the alpha with their own values, so both ends are set to it. The
  // list is filled by Init; before that there is none to adjust.
  for (const auto& tween : m_TweenList)
    if (auto* fade = dynamic_cast<Fenlow::TweenCanvasRendererAlpha*>(tween.Get())) {
      fade->setFrom(a);
      fade->setTo(a);
    }
}

LUMEVA_COMPONENT_DEFINE(ComboNumber, "Lumeva.Scenes.Live.ComboNumber", m_SpriteAtlas, m_LiveSpriteAtlas, m_TitleSpriteRenderer,
                        m_DigitSpriteRendererList, m_DigitWidth);
LUMEVA_COMPONENT_DEFINE(ComboUI, "Lumeva.Scenes.Live.ComboUI", m_NormalNumber, m_PopSeconds, m_PopScale, m_Effect, m_Burst, m_BurstSeconds,
                        m_BurstScale);

}  // namespace Lumeva::Scenes::Live

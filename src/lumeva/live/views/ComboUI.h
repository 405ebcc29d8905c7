#pragma once
// The combo display: a caption and digit sprites whose style follows the size of the combo,
// and on every counted hit a pop of the number, a particle burst and the display's tweens
// (ComboUI with its number ComboNumber).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenBase.h"

namespace Lumeva::Scenes::Live {

class ComboNumber : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* SpriteFormat = "liveCombo_txt_{0}_{1}";
  static constexpr const char* TitleSpriteFormat = "live_txt_combo_{0}";
  static constexpr int kStyleCount = 8;
  // 1 up to 50, 2 to 100, then one more per hundred up to 8 from 601.
  static int Style(std::int32_t combo);

  // The atlases and renderers when the number is built in code instead of by its template.
  void SetParts(const std::vector<Engine::Sprite*>& digits, const std::vector<Engine::Sprite*>& captions, Engine::Image* title,
                const std::vector<Engine::Image*>& digitRenderers);
  // Sizes the digit buffer and files the atlases' sprites under their names.
  void Init();
  void SetCombo(std::int32_t combo);
  void SetVisible(bool visible);
  int ShownStyle() const { return m_Style; }
  // The sprite named "liveCombo_txt_<style>_<digit>" (or the caption "live_txt_combo_<style>")
  // in the atlases, null when they hold none of that name.
  Engine::Sprite* DigitSprite(int style, int digit) const;
  Engine::Sprite* TitleSprite(int style) const;
  // The digit shown at position i (ones first), or -1 when hidden.
  int ShownDigit(std::size_t i) const;

 private:
  // The digit sprites ("liveCombo_txt_<style>_<digit>") and the captions
  // ("live_txt_combo_<style>"), in any order: each is found by its name.
  std::vector<Engine::Ref<Engine::Sprite>> m_SpriteAtlas;
  std::vector<Engine::Ref<Engine::Sprite>> m_LiveSpriteAtlas;
  Engine::Ref<Engine::Image> m_TitleSpriteRenderer;
  std::vector<Engine::Ref<Engine::Image>> m_DigitSpriteRendererList;  // ones digit first
  // The spacing of the shown digits, centred on the number (0: the digits stay where placed).
  float m_DigitWidth = 0.0f;
  std::vector<int> m_DigitBuffer;
  int m_Style = 1;
  // Filed by Init: [style - 1][digit] and [style - 1].
  std::array<std::array<Engine::Sprite*, 10>, kStyleCount> m_Digits{};
  std::array<Engine::Sprite*, kStyleCount> m_Titles{};

 public:
  LUMEVA_COMPONENT_DECLARE(ComboNumber);
};

class ComboUI : public Fenlow::FenlowBehaviour {
 public:
  // Gives the burst its tweens, collects every tween under the display (inactive ones too)
  // and sets each to its beginning; the display starts hidden.
  void Init();
  // A counted hit at the live time: the number shows `combo` and pops, the particle effect is
  // cleared and played again with its children, and every tween plays forward from its start
  // on the song's clock (Step).
  void Play(std::int32_t combo, float liveTime);
  void Deactivate();
  // The pop and the tweens on the song's clock.
  void Step(float liveTime);
  bool TweensPlaying() const { return m_TweensAt >= 0.0f; }
  void SetSize(float size);
  // The transparency option: the sprites' alpha, and both ends of every sprite-alpha tween.
  void SetTransparent(float t);
  bool IsShown() const { return m_Shown; }
  ComboNumber* Number() const { return m_NormalNumber.Get(); }
  Engine::ParticleSystem* Effect() const { return m_Effect.Get(); }
  const std::vector<Engine::Ref<Fenlow::TweenBase>>& Tweens() const { return m_TweenList; }

 private:
  Engine::Ref<ComboNumber> m_NormalNumber;
  // The burst of a hit: a ring that widens and fades, with its particle system.
  Engine::Ref<Engine::ParticleSystem> m_Effect;
  Engine::Ref<Engine::Image> m_Burst;
  float m_BurstSeconds = 0.3f;
  float m_BurstScale = 1.6f;
  std::vector<Engine::Ref<Fenlow::TweenBase>> m_TweenList;
  float m_PopSeconds = 0.12f;
  float m_PopScale = 1.18f;
  Engine::Vector3 baseScale{};
  Engine::Vector3 m_SizeScale{1, 1, 1};
  float m_PlayedAt = -1.0f;
  float m_TweensAt = -1.0f;  // the hit the tweens play from (-1: none playing)
  bool m_Shown = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ComboUI);
};

}  // namespace Lumeva::Scenes::Live

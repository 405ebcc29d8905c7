#pragma once
// The combo display: a caption and digit sprites whose style follows the size of the combo,
// and a pop on every counted hit (ComboUI with its number ComboNumber).

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Lumeva::Scenes::Live {

class ComboNumber : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* SpriteFormat = "liveCombo_txt_{0}_{1}";
  static constexpr const char* TitleSpriteFormat = "live_txt_combo_{0}";
  static constexpr int kStyleCount = 8;
  // 1 up to 50, 2 to 100, then one more per hundred up to 8 from 601.
  static int Style(std::int32_t combo);

  void Init();
  void SetCombo(std::int32_t combo);
  void SetVisible(bool visible);
  int ShownStyle() const { return m_Style; }
  // The digit shown at position i (ones first), or -1 when hidden.
  int ShownDigit(std::size_t i) const;

 private:
  // The digit sprites of every style, style-major ("liveCombo_txt_<style>_<digit>": 10 per
  // style) and the caption of every style ("live_txt_combo_<style>").
  std::vector<Engine::Ref<Engine::Sprite>> m_SpriteAtlas;
  std::vector<Engine::Ref<Engine::Sprite>> m_LiveSpriteAtlas;
  Engine::Ref<Engine::Image> m_TitleSpriteRenderer;
  std::vector<Engine::Ref<Engine::Image>> m_DigitSpriteRendererList;  // ones digit first
  // The spacing of the shown digits, centred on the number (0: the digits stay where placed).
  float m_DigitWidth = 0.0f;
  std::vector<int> m_DigitBuffer;
  int m_Style = 1;

 public:
  LUMEVA_COMPONENT_DECLARE(ComboNumber);
};

class ComboUI : public Fenlow::FenlowBehaviour {
 public:
  void Init();
  // A counted hit at the live time: the number shows `combo` and pops.
  void Play(std::int32_t combo, float liveTime);
  void Deactivate();
  // The pop on the song's clock.
  void Step(float liveTime);
  void SetSize(float size);
  void SetTransparent(float t);
  bool IsShown() const { return m_Shown; }
  ComboNumber* Number() const { return m_NormalNumber.Get(); }

 private:
  Engine::Ref<ComboNumber> m_NormalNumber;
  float m_PopSeconds = 0.12f;
  float m_PopScale = 1.18f;
  Engine::Vector3 baseScale{};
  Engine::Vector3 m_SizeScale{1, 1, 1};
  float m_PlayedAt = -1.0f;
  bool m_Shown = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ComboUI);
};

}  // namespace Lumeva::Scenes::Live

#pragma once
// Tween kinds that drive a number of their own, read by their owner.
//
// TweenInteger has no client user yet (the music library's fade drives a TweenValue); only
// tests reach it.

#include <cstdint>

#include "fenlow/tween/TweenFromTo.h"

namespace Fenlow {

// Value = floor((1 - p)·From + p·To), computed in 32-bit floats (limited to the int range).
class TweenInteger : public TweenFromTo<TweenInteger, std::int32_t> {
 public:
  TweenInteger() : TweenFromTo(0, 0) {}
  std::int32_t Value() const { return m_Value; }
  void setValue(std::int32_t value) { m_Value = value; }

 protected:
  void UpdateValue(float progress) override;

 private:
  std::int32_t m_Value = 0;
};

class TweenValue : public TweenFromTo<TweenValue, float> {
 public:
  TweenValue() : TweenFromTo(0.0f, 0.0f) {}
  float Value() const { return m_Value; }
  void setValue(float value) { m_Value = value; }

 protected:
  void UpdateValue(float progress) override { m_Value = (1.0f - progress) * m_From + progress * m_To; }

 private:
  float m_Value = 0.0f;
};

}  // namespace Fenlow

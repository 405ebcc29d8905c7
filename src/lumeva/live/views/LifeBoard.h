#pragma once
// The life board: the base gauge up to the base life, the over gauge past it, the crisis
// glow under a quarter of the base and a damage flash whenever life drops, with the number;
// the low-life alert, the recovery effect of a heal and a multiplayer live's out-of-life notice.

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva::Scenes::Live {

// What the gauges show for a life on a base (a base of 0 or less counts as 1).
struct LifeGauges {
  float base = 0.0f, over = 0.0f, crisis = 0.0f, damage = 0.0f;
  bool baseIcon = true, overIcon = false;
  bool crisisShown = false;
  static LifeGauges Of(std::int32_t life, std::int32_t baseLife);
};

class LifeBoard : public Fenlow::FenlowBehaviour {
 public:
  struct GaugeSet {
    Engine::Ref<Engine::Image> gauge;
    Engine::Ref<Engine::Image> icon;
    LUMEVA_STRUCT_FIELDS(GaugeSet, gauge, icon);
  };
  void Initialize(std::int32_t life, std::int32_t baseLife, float liveTime = 0.0f);
  void Set(std::int32_t life, float liveTime);
  // The damage flash on the song's clock.
  void Step(float liveTime);
  // The low-life alert, and the notice of a multiplayer live whose life ran out.
  void SetAlert(bool on);
  void SetPenalty(bool shown);
  // A heal: the recovery effect shows again from its start, for a moment on the song's clock.
  void PlayRecover(float liveTime);
  bool IsAlertShown() const;
  bool IsPenaltyShown() const;
  bool IsRecoverShown() const { return m_RecoverAt >= 0.0f; }
  const LifeGauges& Gauges() const { return m_Shown; }
  int DamageCount() const { return m_DamageCount; }
  bool IsDamageFlashing() const { return m_DamageAt >= 0.0f; }

 private:
  void ShowGauges(std::int32_t life, float liveTime);

  GaugeSet m_BaseGauge, m_OverGauge, m_CrisisGauge, m_DamageGauge;
  Engine::Ref<Tarsk::TextMeshUI> m_Number;
  Engine::Ref<Engine::Image> m_Alert;
  Engine::Ref<Engine::Image> m_LifeRecoverEffect;
  Engine::Ref<Engine::Image> m_EventPointPenaltyObj;
  float m_DamageSeconds = 0.35f;
  float m_RecoverSeconds = 0.6f;
  float m_RecoverAt = -1.0f;
  std::int32_t m_BaseLife = 1000;
  std::int32_t m_BeforeLife = 0;
  LifeGauges m_Shown;
  int m_DamageCount = 0;
  float m_DamageAt = -1.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(LifeBoard);
};

}  // namespace Lumeva::Scenes::Live

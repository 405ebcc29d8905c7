#pragma once
// The tap effects at the lanes' judgement points: one effect player per lane shows the burst
// of a judgement (InputEffectPlayer), and the layout holds the nine players (InputEffectLayout),
// made once while the live loads and afterwards only played, stopped and moved.
//
// A player's bursts are images that grow and fade on the song's clock, one per judgement, in
// place of a group of particle systems per judgement: this engine's particle systems draw
// nothing (they keep only their play state), so a particle group would show no effect at all.
// For the same reason there is no warm-up that plays every group once before the song: an
// image needs none, and the live scene gives every picture of the loaded live, these bursts
// too, its room for a quad before the song starts (LiveScene::BeginLiveUncovered), so the first
// burst of a judgement allocates nothing mid-song.

#include <array>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "system/Delegate.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LaneSettings.h"
#include "lumeva/live/LiveTypes.h"
#include "tarsk/enums/INPUT_RESULT_TYPE.h"

namespace Lumeva::Scenes::Live {

class InputEffectPlayer : public Fenlow::FenlowBehaviour {
 public:
  // The playing index of the NONE burst (an empty tap's), after those of PERFECT to MISS.
  static constexpr int kNoneIndex = 5;

  void Init(int laneNumber);
  void Play(Tarsk::INPUT_RESULT_TYPE type, float liveTime);
  void Stop();
  // The burst grows and fades over its time on the song's clock.
  void Step(float liveTime);
  void SetSize(float val);
  void SetBaseScale(float x, float y, float z) { baseScale = {x, y, z}; }
  int PlayingIndex() const { return m_PlayingIndex; }

 private:
  Engine::Image* Burst(int index) const;

  // The burst of each judgement from PERFECT on (PERFECT, GREAT, GOOD, BAD, MISS); a type past
  // the list plays nothing. NONE plays m_None when there is one.
  std::vector<Engine::Ref<Engine::Image>> m_List;
  Engine::Ref<Engine::Image> m_None;
  float m_Seconds = 0.3f;
  float m_GrowScale = 1.5f;
  // A looping player (a held marker's effect) starts its burst again instead of ending.
  bool m_Loop = false;
  int m_PlayingIndex = -1;
  float m_StartedAt = 0.0f;
  Engine::Vector3 baseScale{};
  Engine::Vector3 m_SizeScale{1, 1, 1};

 public:
  LUMEVA_COMPONENT_DECLARE(InputEffectPlayer);
};

// The skin's effect objects of the nine lanes, as the tap-effect rows name them.
using LaneEffectTemplates = std::array<Engine::Ref<Engine::SceneTemplate>, LiveConst::LaneCount>;
// Asks `loadLane` for each lane's object and calls `onComplete` once all have answered.
void LoadLaneEffects(LaneEffectTemplates& into,
                     const std::function<void(int lane, System::Action<Engine::SceneTemplate*> done)>& loadLane,
                     System::Action<> onComplete);
// A player made from the lane's skin object under `parent`, or from `prototype` where the
// skin gave none or one without a player.
InputEffectPlayer* MakeEffectPlayer(Engine::SceneTemplate* skin, InputEffectPlayer* prototype, Engine::Transform* parent);

class InputEffectLayout : public Fenlow::FenlowBehaviour {
 public:
  // The effect objects of tap-effect set `effectSet` for the layout's kind of marker, one per
  // lane (the prototype stands in for a lane without one).
  void Load(std::uint32_t effectSet, System::Action<> onComplete);
  // Nine players made from the lanes' effect objects, placed at the lanes' judgement points.
  void Create(const std::array<LaneSettings, LiveConst::LaneCount>& lanes, float scale);
  void UpdatePositon(const std::array<LaneSettings, LiveConst::LaneCount>& lanes);
  // The lane's previous burst stops first.
  InputEffectPlayer* Play(int laneNumber, Tarsk::INPUT_RESULT_TYPE type, float liveTime, float tapEffectSize = 100.0f);
  void Step(float liveTime);
  InputEffectPlayer* Player(int lane) const;

 private:
  Engine::Ref<InputEffectPlayer> m_Prototype;
  // The kind of marker the layout plays for (a MARKER_TYPE: NONE for the empty taps).
  std::int32_t m_MarkerType = 1;
  LaneEffectTemplates m_LaneEffects;
  std::array<Engine::Ref<InputEffectPlayer>, LiveConst::LaneCount> m_PlayerList;

 public:
  LUMEVA_COMPONENT_DECLARE(InputEffectLayout);
};

}  // namespace Lumeva::Scenes::Live

/*
 * Plays a short growing and fading image on a lane when a judgement arrives. The layout first
 * loads one template per lane, then Create turns each into a player, falling back to the
 * prototype, and places it. Play picks the lane's player, sizes it and starts the burst; Step must
 * then be called with the song's time to move the burst on and end it. The loading and
 * player-making functions stand outside the classes and take all they need as arguments.
 */
#include "lumeva/live/views/InputEffectLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/live/views/LiveSkinLoaders.h"

namespace Lumeva::Scenes::Live {

namespace {
void Active(Engine::Image* image, bool on) {
  // Touches the object only when its state really changes.
  if (image && image->sceneObject()->activeSelf() != on) image->sceneObject()->SetActive(on);
}
}  // namespace

void InputEffectPlayer::Init(int) {
  // A zero vector means no base scale is recorded yet. A scale given through SetBaseScale before
  // Init is therefore kept, and a second Init does not take an already enlarged scale as the base.
  if (baseScale == Engine::Vector3{}) baseScale = transform()->localScale();
  m_SizeScale = baseScale;
  for (auto& image : m_List) Active(image.Get(), false);
  Active(m_None.Get(), false);
  m_PlayingIndex = -1;
}

Engine::Image* InputEffectPlayer::Burst(int index) const {
  if (index == kNoneIndex) return m_None.Get();
  return index >= 0 && static_cast<std::size_t>(index) < m_List.size() ? m_List[static_cast<std::size_t>(index)].Get() : nullptr;
}

void InputEffectPlayer::Play(Tarsk::INPUT_RESULT_TYPE type, float liveTime) {
  Stop();
  // NONE has its own index; the other types start at 1 while the list starts at 0, so PERFECT
  // plays entry 0.
  const int index = type == Tarsk::INPUT_RESULT_TYPE::NONE ? kNoneIndex : static_cast<int>(type) - 1;
  // The former burst has already been stopped, so a type without an image still ends it.
  if (!Burst(index)) return;
  m_PlayingIndex = index;
  m_StartedAt = liveTime;
  Active(Burst(index), true);
  // Sets the first frame at once, at the starting size and full alpha, instead of leaving the look
  // of the last burst until the next Step.
  Step(liveTime);
}

void InputEffectPlayer::Stop() {
  if (m_PlayingIndex < 0) return;
  Active(Burst(m_PlayingIndex), false);
  m_PlayingIndex = -1;
}

void InputEffectPlayer::Step(float liveTime) {
  if (m_PlayingIndex < 0) return;
  // Progress from 0 to 1. With the defaults of 0.3 seconds and growth 1.5, 0.15 seconds in gives k
  // = 0.5, a scale of 1.25 and an alpha of 0.75.
  float k = std::clamp((liveTime - m_StartedAt) / m_Seconds, 0.0f, 1.0f);
  if (m_Loop && k >= 1.0f && liveTime >= m_StartedAt) {
    // Moves the start on by whole periods, so the loop keeps its phase even after a long frame:
    // started at 10.0 with 0.3 seconds, a step at 10.7 moves the start to 10.6 and k is about
    // 0.33.
    m_StartedAt += m_Seconds * std::floor((liveTime - m_StartedAt) / m_Seconds);
    k = std::clamp((liveTime - m_StartedAt) / m_Seconds, 0.0f, 1.0f);
  } else if (k >= 1.0f || liveTime < m_StartedAt) {
    // A time before the start, as when the clock is set back, ends a looping burst too.
    return Stop();
  }
  Engine::Image* image = Burst(m_PlayingIndex);
  transform()->setLocalScale(m_SizeScale * (1.0f + (m_GrowScale - 1.0f) * k));
  Engine::Color c = image->color();
  c.a = 1.0f - k * k;
  image->setColor(c);
}

void InputEffectPlayer::SetSize(float val) {
  if (baseScale == Engine::Vector3{}) baseScale = transform()->localScale();
  // The size is a percentage of the base scale, not of the current one, so repeated calls do not
  // add up. Step multiplies its growth onto this value.
  m_SizeScale = baseScale * (val / 100.0f);
  transform()->setLocalScale(m_SizeScale);
}

void LoadLaneEffects(LaneEffectTemplates& into,
                     const std::function<void(int lane, System::Action<Engine::SceneTemplate*> done)>& loadLane,
                     System::Action<> onComplete) {
  for (auto& t : into) t = nullptr;
  // The count is shared by the callbacks, which may run after this function has returned, and is
  // full before the first request, so a lane that answers at once cannot complete the load early.
  // Each lane must answer exactly once, with null counting as an answer, and `into` must outlive
  // the last one.
  auto pending = std::make_shared<int>(LiveConst::LaneCount);
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane)
    loadLane(lane, System::Action<Engine::SceneTemplate*>([&into, lane, pending, onComplete](Engine::SceneTemplate* t) {
               into[static_cast<std::size_t>(lane)] = t;
               if (--*pending == 0) onComplete.Call();
             }));
}

InputEffectPlayer* MakeEffectPlayer(Engine::SceneTemplate* skin, InputEffectPlayer* prototype, Engine::Transform* parent) {
  if (skin) {
    Engine::SceneObject* o = skin->Instantiate(parent);
    if (auto* player = o->GetComponent<InputEffectPlayer>()) return player;
    Engine::Log::Warning("InputEffect: the effect " + skin->file() + " has no effect player");
    // The instance is of no use without a player, so it goes before the prototype is tried.
    Engine::Object::Destroy(o);
  }
  return prototype ? Engine::Instantiate(prototype, parent) : nullptr;
}

void InputEffectLayout::Load(std::uint32_t effectSet, System::Action<> onComplete) {
  const auto type = static_cast<Tarsk::MARKER_TYPE>(m_MarkerType);
  Engine::Ref<InputEffectLayout> self(this);
  LoadLaneEffects(
      m_LaneEffects,
      [this, effectSet, type](int lane, System::Action<Engine::SceneTemplate*> done) {
        LiveTapEffectLoader::LoadEffect(this, effectSet, type, lane, std::move(done));
      },
      std::move(onComplete));
}

void InputEffectLayout::Create(const std::array<LaneSettings, LiveConst::LaneCount>& lanes, float scale) {
  for (auto& p : m_PlayerList) {
    if (p) Engine::Object::Destroy(p->sceneObject());
    p = nullptr;
  }
  // The prototype only serves as a pattern and is hidden; copies are switched on one by one below.
  if (m_Prototype) m_Prototype->sceneObject()->SetActive(false);
  for (std::size_t lane = 0; lane < m_PlayerList.size(); ++lane) {
    InputEffectPlayer* player = MakeEffectPlayer(m_LaneEffects[lane].Get(), m_Prototype.Get(), transform());
    if (!player) continue;
    player->sceneObject()->SetActive(true);
    // Must come before Init, which would otherwise record the transform's own scale as the base.
    player->SetBaseScale(scale, scale, 1.0f);
    player->Init(static_cast<int>(lane));
    m_PlayerList[lane] = player;
  }
  UpdatePositon(lanes);
}

void InputEffectLayout::UpdatePositon(const std::array<LaneSettings, LiveConst::LaneCount>& lanes) {
  for (std::size_t lane = 0; lane < m_PlayerList.size(); ++lane) {
    if (!m_PlayerList[lane]) continue;
    const Engine::Vector3 p = lanes[lane].EndPosition();
    static_cast<Engine::RectTransform*>(m_PlayerList[lane]->transform())->setAnchoredPosition({p.x, p.y});
  }
}

InputEffectPlayer* InputEffectLayout::Player(int lane) const {
  return lane >= 0 && lane < LiveConst::LaneCount ? m_PlayerList[static_cast<std::size_t>(lane)].Get() : nullptr;
}

InputEffectPlayer* InputEffectLayout::Play(int laneNumber, Tarsk::INPUT_RESULT_TYPE type, float liveTime, float tapEffectSize) {
  InputEffectPlayer* player = Player(laneNumber);
  if (!player) return nullptr;
  // The size goes first because Play draws the first frame with it.
  player->SetSize(tapEffectSize);
  player->Play(type, liveTime);
  return player;
}

void InputEffectLayout::Step(float liveTime) {
  for (auto& p : m_PlayerList)
    if (p) p->Step(liveTime);
}

LUMEVA_COMPONENT_DEFINE(InputEffectPlayer, "Lumeva.Scenes.Live.InputEffectPlayer", m_List, m_None, m_Seconds, m_GrowScale, m_Loop);
LUMEVA_COMPONENT_DEFINE(InputEffectLayout, "Lumeva.Scenes.Live.InputEffectLayout", m_Prototype, m_MarkerType);

}  // namespace Lumeva::Scenes::Live

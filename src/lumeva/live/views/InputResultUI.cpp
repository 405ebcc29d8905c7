/*
 * Shows judgements one after another as a word with an optional fast or slow mark. Play only puts
 * a judgement in a ring buffer; Step, called once per frame, takes out the next one when its turn
 * has come and shows it. The queue is paced in frames, while the age of the shown label is
 * measured on the song's clock. Init sets the pace, empties the queue and hides everything.
 */
#include "lumeva/live/views/InputResultUI.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Lumeva::Scenes::Live {

using Tarsk::INPUT_RESULT_TYPE;

namespace {
void Activate(Engine::Image* image, bool on) {
  if (image && image->sceneObject()->activeSelf() != on) image->sceneObject()->SetActive(on);
}
void SetAlpha(Engine::Image* image, float a) {
  if (!image) return;
  Engine::Color c = image->color();
  c.a = a;
  image->setColor(c);
}
}  // namespace

void InputResultQueue::SetKeepFrames(int frames) {
  m_KeepFrames = std::max(frames, 1);
  // Counts the wait as already over, so the first judgement starts on the next Step.
  m_ElapsedFrames = m_KeepFrames;
}

void InputResultQueue::Push(Entry e) {
  if (m_Count == kCapacity) {
    // Moving the head past the oldest entry frees the slot that is written next.
    m_Head = (m_Head + 1) % kCapacity;
    --m_Count;
  }
  // The index wraps round: with the head at 250 and 10 waiting, the new entry goes to 260 % 256 =
  // 4.
  m_Ring[(m_Head + m_Count) % kCapacity] = e;
  ++m_Count;
}

std::optional<InputResultQueue::Entry> InputResultQueue::Step() {
  // Held at the keep period while idle, so the next judgement starts at once.
  if (m_ElapsedFrames < m_KeepFrames) ++m_ElapsedFrames;
  if (m_Count == 0 || m_ElapsedFrames < m_KeepFrames) return std::nullopt;
  // The wait begins anew with each start. With a keep period of 3 and two judgements waiting, the
  // first starts on frame 1 and the second on frame 4.
  m_ElapsedFrames = 0;
  const Entry e = m_Ring[m_Head];
  m_Head = (m_Head + 1) % kCapacity;
  --m_Count;
  return e;
}

void InputResultUI::Init() {
  m_InputResultQueue.SetKeepFrames(m_ResultKeepFrame);
  m_InputResultQueue.Clear();
  m_ShownCount = 0;
  Hide();
}

void InputResultUI::Step(float liveTime) {
  // Comes before the age checks, so a new judgement replaces the old label and starts at age 0.
  if (auto e = m_InputResultQueue.Step()) Show(*e, liveTime);
  if (!m_Shown) return;
  const float age = liveTime - m_ShownAt;
  if (m_MarksOn && age >= m_MarkSeconds) {
    // Cleared so the marks are switched off once, not on each later frame of the label.
    m_MarksOn = false;
    Activate(m_FastObject.Get(), false);
    Activate(m_SlowObject.Get(), false);
  }
  if (age >= m_ShowSeconds) Hide();
}

void InputResultUI::Show(InputResultQueue::Entry e, float liveTime) {
  m_Shown = e;
  m_ShownAt = liveTime;
  ++m_ShownCount;
  const auto index = static_cast<std::size_t>(e.type);
  if (m_Label) {
    if (index < m_Sprites.size() && m_Sprites[index]) m_Label->setSprite(m_Sprites[index].Get());
    Activate(m_Label.Get(), true);
  }
  // The timing option is read here, so changing it affects the next judgement and not the one on
  // show.
  const bool marks = e.type != INPUT_RESULT_TYPE::PERFECT && e.type != INPUT_RESULT_TYPE::NONE && m_isTaimingEffect;
  m_MarksOn = marks;
  Activate(m_FastObject.Get(), marks && e.fast);
  Activate(m_SlowObject.Get(), marks && !e.fast);
}

void InputResultUI::Hide() {
  m_Shown.reset();
  m_MarksOn = false;
  Activate(m_Label.Get(), false);
  Activate(m_FastObject.Get(), false);
  Activate(m_SlowObject.Get(), false);
}

void InputResultUI::SetResultSprites(const LiveMarkerAtlas& atlas) {
  using R = INPUT_RESULT_TYPE;
  for (R type : {R::PERFECT, R::GREAT, R::GOOD, R::BAD, R::MISS}) {
    Engine::Sprite* sprite = atlas.GetInputResult(type);
    const auto index = static_cast<std::size_t>(type);
    if (sprite == nullptr) continue;
    // Grows the list just far enough; any gap is filled with empty references, for which Show
    // leaves the label's sprite alone.
    if (m_Sprites.size() <= index) m_Sprites.resize(index + 1);
    m_Sprites[index] = sprite;
  }
}

Engine::Sprite* InputResultUI::ResultSprite(INPUT_RESULT_TYPE type) const {
  const auto index = static_cast<std::size_t>(type);
  return index < m_Sprites.size() ? m_Sprites[index].Get() : nullptr;
}

bool InputResultUI::FastShown() const { return m_FastObject && m_FastObject->sceneObject()->activeSelf(); }
bool InputResultUI::SlowShown() const { return m_SlowObject && m_SlowObject->sceneObject()->activeSelf(); }

void InputResultUI::SetSize(float size) {
  Engine::Transform* t = transform();
  // The scale is recorded once, so sizes do not build on each other: 50 followed by 200 gives
  // twice the base.
  if (baseScale == Engine::Vector3{}) baseScale = t->localScale();
  t->setLocalScale(baseScale * (size / 100.0f));
}

void InputResultUI::SetTransparent(float t) {
  // The alpha is written to the images themselves, and Show and Hide change only sprites and
  // active states, so it holds for later judgements.
  m_Alpha = std::clamp(t, 0.0f, 1.0f);
  SetAlpha(m_Label.Get(), m_Alpha);
  SetAlpha(m_FastObject.Get(), m_Alpha);
  SetAlpha(m_SlowObject.Get(), m_Alpha);
}

LUMEVA_COMPONENT_DEFINE(InputResultUI, "Lumeva.Scenes.Live.InputResultUI", m_Label, m_FastObject, m_SlowObject, m_Sprites,
                        m_ResultKeepFrame, m_ShowSeconds, m_MarkSeconds);

}  // namespace Lumeva::Scenes::Live

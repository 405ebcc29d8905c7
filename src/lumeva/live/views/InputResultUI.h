#pragma once
// The judgement label of the live stage: the word of each judgement (PERFECT to MISS) with a
// fast or slow mark. Judgements queue up and start one per keep period of frames; a shown
// label leaves after its show time on the song's clock.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LiveTypes.h"
#include "tarsk/enums/INPUT_RESULT_TYPE.h"

namespace Lumeva::Scenes::Live {

// The waiting judgements, in order, without growing: past its capacity the oldest waiting
// judgement is dropped so the label never falls behind the song.
class InputResultQueue {
 public:
  static constexpr std::size_t kCapacity = 256;
  struct Entry {
    Tarsk::INPUT_RESULT_TYPE type = Tarsk::INPUT_RESULT_TYPE::NONE;
    bool fast = false;
  };
  explicit InputResultQueue(int keepFrames = 1) : m_KeepFrames(keepFrames), m_ElapsedFrames(keepFrames) {}
  void SetKeepFrames(int frames);
  void Push(Entry e);
  // One frame: the judgement that starts on it, if any.
  std::optional<Entry> Step();
  std::size_t Size() const { return m_Count; }
  void Clear() { m_Head = m_Count = 0; }

 private:
  std::array<Entry, kCapacity> m_Ring{};
  std::size_t m_Head = 0, m_Count = 0;
  int m_KeepFrames = 1;
  int m_ElapsedFrames = 1;
};

class InputResultUI : public Fenlow::FenlowBehaviour {
 public:
  void Init();
  // Queues the judgement; a later frame shows it.
  void Play(Tarsk::INPUT_RESULT_TYPE type, bool isFast) { m_InputResultQueue.Push({type, isFast}); }
  // One frame at the live time `liveTime`.
  void Step(float liveTime);
  void SetSize(float size);
  void SetTransparent(float t);
  void SetTimingEffect(bool on) { m_isTaimingEffect = on; }

  bool IsShowing() const { return m_Shown.has_value(); }
  Tarsk::INPUT_RESULT_TYPE ShownType() const { return m_Shown ? m_Shown->type : Tarsk::INPUT_RESULT_TYPE::NONE; }
  bool FastShown() const;
  // Judgements shown since Init.
  int ShownCount() const { return m_ShownCount; }
  bool SlowShown() const;

 private:
  void Show(InputResultQueue::Entry e, float liveTime);
  void Hide();

  Engine::Ref<Engine::Image> m_Label;
  Engine::Ref<Engine::Image> m_FastObject;
  Engine::Ref<Engine::Image> m_SlowObject;
  // The word of each judgement type, indexed by type (NONE first): the live's own judgement
  // art, named by the label's template. The label reads its words here rather than through
  // LiveMarkerAtlas::GetInputResult, which would give the same pictures out of a live sprite
  // atlas that no screen hands to the marker atlas: the words belong to the live, not to the
  // chosen rhythm-icon skin, and this way they are there as soon as the label is, in the live
  // and in the options' preview alike, with no atlas to load first.
  std::vector<Engine::Ref<Engine::Sprite>> m_Sprites;
  int m_ResultKeepFrame = 1;
  float m_ShowSeconds = 0.4f;
  float m_MarkSeconds = 0.25f;
  bool m_isTaimingEffect = true;
  InputResultQueue m_InputResultQueue;
  std::optional<InputResultQueue::Entry> m_Shown;
  float m_ShownAt = 0.0f;
  bool m_MarksOn = false;
  int m_ShownCount = 0;
  Engine::Vector3 baseScale{};
  float m_Alpha = 1.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(InputResultUI);
};

}  // namespace Lumeva::Scenes::Live

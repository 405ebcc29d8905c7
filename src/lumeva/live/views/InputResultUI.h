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
#include "lumeva/live/views/LiveMarkerAtlas.h"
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
  // The words of the judgements the marker atlas has (LiveMarkerAtlas::GetInputResult, out of
  // the live's sprite cache) in place of the template's; a judgement it lacks keeps its word.
  void SetResultSprites(const LiveMarkerAtlas& atlas);
  Engine::Sprite* ResultSprite(Tarsk::INPUT_RESULT_TYPE type) const;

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
  // The word of each judgement type, indexed by type (NONE first): the template names the
  // live's judgement art, so a label shows its words before any atlas is loaded (the options'
  // preview keeps these); the live replaces them with its cached sprites (SetResultSprites).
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

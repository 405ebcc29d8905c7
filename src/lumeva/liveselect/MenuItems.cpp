/*
 * Frames menu items in by running tweens side by side and reporting once all of them are done. The
 * controller pushes its fade and each item's FrameIn into one parallel task; each item in turn
 * runs a move and a rotation tween in a parallel task of its own. An item keeps its caller's
 * callback in m_PendingFrameIn, so that completion, a newer frame-in or destruction can each end
 * it, whichever comes first.
 */
#include "lumeva/liveselect/MenuItems.h"

#include "engine/SceneObject.h"
#include "fenlow/tasks/TaskSequence.h"

namespace Tarsk::Scenes::LiveSelect {

void MenuItemUI::Awake() {
  auto* object = sceneObject();
  m_MoveTween = object->AddComponent<Fenlow::TweenAnchoredPosition>();
  m_RotationTween = object->AddComponent<Fenlow::TweenRotation>();
  // Both tweens stay off until FrameIn sets their ends and starts them; otherwise they could move
  // the item away from its start pose.
  for (Fenlow::TweenBase* tween : {static_cast<Fenlow::TweenBase*>(m_MoveTween.Get()), static_cast<Fenlow::TweenBase*>(m_RotationTween.Get())}) {
    tween->setBeginsOnEnable(false);
    tween->setMethod(Fenlow::Tween::Method::Linear);
    tween->setEnabled(false);
  }
  ResetValue();
}

void MenuItemUI::OnDestroy() {
  if (m_MoveTween) m_MoveTween->Stop();
  if (m_RotationTween) m_RotationTween->Stop();
  // A frame-in cut short by the item's end still ends for its caller, once.
  EndFrameIn();
}

void MenuItemUI::EndFrameIn() {
  // The callback is taken out of the field before it is called. A second EndFrameIn then finds
  // nothing to call, and a FrameIn started from inside the callback keeps its own pending one.
  auto pending = std::move(m_PendingFrameIn);
  m_PendingFrameIn = nullptr;
  pending.Call();
}

void MenuItemUI::ResetValue() {
  setLocalEulerAngles({0, 0, m_StartRotationZ});
  setAnchoredPosition(m_FrameInStartPos);
}

void MenuItemUI::FrameIn(System::Action<> onEnded) {
  // Activation comes before the tween check because Awake makes the tweens, and an inactive item
  // may not have had its Awake yet.
  sceneObject()->SetActive(true);
  if (!m_MoveTween || !m_RotationTween) return onEnded.Call();
  // A new frame-in ends the one before it.
  EndFrameIn();
  m_PendingFrameIn = std::move(onEnded);
  // The run starts from the current pose, not the configured start, so a frame-in that replaces
  // another goes on without a jump.
  m_MoveTween->setFrom(anchoredPosition());
  m_MoveTween->setTo(m_FrameInEndPos);
  m_RotationTween->setFrom(localEulerAngles());
  m_RotationTween->setTo({0, 0, 0});
  Fenlow::ParallelTask tasks;
  for (Fenlow::TweenBase* tween : {static_cast<Fenlow::TweenBase*>(m_MoveTween.Get()), static_cast<Fenlow::TweenBase*>(m_RotationTween.Get())}) {
    tween->setDurationBase(m_Duration);
    tween->setDelayBase(m_Delay);
    Engine::Ref<Fenlow::TweenBase> held(tween);
    tasks.Push(Fenlow::TaskSequence::Task([held](System::Action<> done) {
      if (!held) return done.Call();
      held->setEnabled(true);
      held->ResetToBeginning();
      // A tween ends with its run: it is stopped when it completes.
      held->BeginForward(System::Action<>([held, done] {
        if (held) held->Stop();
        done.Call();
      }));
    }));
  }
  const Engine::Ref<MenuItemUI> self(this);
  // Tells this run's completion from an older one's. If run 1 is replaced by run 2, a late end of
  // run 1 sees 2 in the field and leaves the new callback alone.
  const std::uint64_t run = ++m_FrameInRun;
  tasks.Process(System::Action<>([self, run] {
    if (self && self->m_FrameInRun == run) self->EndFrameIn();
  }));
}

void MenuItemConroller::Init() {
  for (const auto& item : m_MenuItems)
    if (item) item->ResetValue();
}

void MenuItemConroller::FrameIn(System::Action<> onEnded) {
  Fenlow::ParallelTask tasks;
  Engine::Ref<Fenlow::TweenCanvasGroupAlpha> alpha(m_AlphaTween.Get());
  tasks.Push(Fenlow::TaskSequence::Task([alpha](System::Action<> done) {
    // A missing fade counts as done at once, so the items alone decide when the menu ends.
    if (!alpha) return done.Call();
    alpha->ResetToBeginning();
    alpha->BeginForward(done);
  }));
  for (const auto& item : m_MenuItems) {
    Engine::Ref<MenuItemUI> held(item.Get());
    tasks.Push(Fenlow::TaskSequence::Task([held](System::Action<> done) {
      if (!held) return done.Call();
      held->FrameIn(done);
    }));
  }
  tasks.Process(std::move(onEnded));
}

LUMEVA_COMPONENT_DEFINE(MenuItemUI, "Tarsk.Scenes.LiveSelect.MenuItemUI", m_FrameInStartPos, m_FrameInEndPos, m_StartRotationZ, m_Duration,
                        m_Delay);
LUMEVA_COMPONENT_DEFINE(MenuItemConroller, "Tarsk.Scenes.LiveSelect.MenuItemConroller", m_AlphaTween, m_MenuItems);

}  // namespace Tarsk::Scenes::LiveSelect

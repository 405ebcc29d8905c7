#pragma once
// The skill popup of the live: the picture naming the kind of skill that has just fired. It
// fades in at a column (each column COLUMN_HEIGHT below the one before), stays, and fades out
// when it stands at column 0, then runs its erase action. Its stay timer is a coroutine of the
// popup on the scaled frame time; the live pauses and resumes it with itself, so a pause
// delays the fade-out by its length. Nothing is shown while the player's option to show skill
// effect texts is off.
//
// The live's screen is drawn by its canvas, so the picture is a UI image and the fade drives
// a canvas group on the popup (created here when the template has none); the tweens are the
// popup's own components, made once by Initilaize.

#include <vector>

#include "engine/Enumerator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenColors.h"
#include "fenlow/tween/TweenTransforms.h"
#include "system/Delegate.h"

namespace Lumeva::Scenes::Live {

class SkillInfoObject : public Fenlow::FenlowBehaviour {
 public:
  static constexpr float COLUMN_VISIBLE_SEC = 0.5f;
  static constexpr float COLUMN_HEIGHT = -50.0f;

  // The parts when the popup is built in code instead of by its template.
  void SetParts(Engine::Image* renderer, Engine::SceneObject* textEffect, const std::vector<Engine::Sprite*>& pictures);
  // Prepares the tweens (faded out, at the column's place) and keeps `onErace`, run each time
  // the popup has faded out.
  void Initilaize(System::Action<> onErace);
  // Shows `sprite` at column `x` and keeps it `duration` seconds once faded in (0: half a
  // second). Nothing changes while the option to show skill effect texts is off, nor for no
  // sprite.
  void Play(int x, Engine::Sprite* sprite, float duration);
  // The skill picture of `index` (0 score, 1 life recovery, 2 attribute power, 3 enhanced
  // detection of 1 or less, 4 larger); none for an index without one.
  Engine::Sprite* InfoSprite(int index) const;
  // Pause or resume the stay timer, when one runs; one that starts while paused (its fade-in
  // ended during the pause) starts paused.
  void Pause();
  void Resume();
  // Moves up one column over the position tween; the stay that follows fades out only at
  // column 0. Nothing at column 0.
  void UpdateIndex();
  // (Re)starts the stay timer: after `duration` seconds of scaled time a popup at column 0
  // fades out.
  void StartUpdateCoroutine(float duration);

  int TargetIndex() const { return m_TargetIndex; }
  bool IsStaying() const { return m_userUpdate.IsAlive(); }
  Engine::Image* Renderer() const { return m_renderer.Get(); }
  Engine::SceneObject* TextEffect() const { return m_TextEffect.Get(); }
  Fenlow::TweenCanvasGroupAlpha* TweenAlpha() const { return m_TweenAlpha.Get(); }
  Fenlow::TweenPosition* TweenPosition() const { return m_TweenPosition.Get(); }
  // The popup's shown alpha (its canvas group's); 0 before it has been prepared.
  float Alpha() const;

 protected:
  void OnDestroy() override;

 private:
  Engine::Coroutine UserUpdate(float duration);

  Engine::Ref<Engine::Image> m_renderer;
  Engine::Ref<Engine::SceneObject> m_TextEffect;
  std::vector<Engine::Ref<Engine::Sprite>> m_InfoSprites;
  float m_FadeSeconds = 0.1f;
  float m_MoveSeconds = 0.1f;
  Engine::Ref<Fenlow::TweenCanvasGroupAlpha> m_TweenAlpha;
  Engine::Ref<Fenlow::TweenPosition> m_TweenPosition;
  int m_TargetIndex = 0;
  Fenlow::CoroutineShell m_userUpdate;
  bool m_Paused = false;
  System::Action<> OnEraceAction;

 public:
  LUMEVA_COMPONENT_DECLARE(SkillInfoObject);
};

}  // namespace Lumeva::Scenes::Live

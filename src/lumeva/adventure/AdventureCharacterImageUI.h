#pragma once
// AdventureCharacterImageUI: a story character shown as a still picture: a sprite standing at
// a display block's stand position, faded in and out on its alpha.
//
// ChangeSprite puts a picture in place: an empty name or no sprite takes the element away; the
// name already shown only activates it (production NONE); a new name fades the one before out
// (when there was one), sets the new picture at its native size at the stand position and, for
// production NONE, fades it in. The fades run on the element's own alpha tween in scaled time;
// their times are the settings' character fade times (seconds, as the settings hold them). A
// fade cut off by another fade or by a stop, or whose element leaves the hierarchy, still tells
// its caller, once.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/adventure/AdventureDefine.h"
#include "lumeva/adventure/AdventureSettings.h"

namespace Tarsk::Scenes::Adventure {

class AdventureCharacterImageUI final : public Fenlow::FenlowBehaviour {
 public:
  using Done = System::Action<>;

  void ChangeSprite(std::shared_ptr<const AdventureSettings> settings, std::int32_t blockNo, const std::string& imageName,
                    Engine::Sprite* sprite, AdventureDefine::POSITION_ID posId, AdventureDefine::CHARACTER_PRODUCTION_TYPE prodType,
                    Done onEnded);
  // Activates the element at alpha 0 and fades it to 1 over `time` seconds.
  void FadeIn(float time, Done onEnded);
  void FadeIn(Done onEnded);
  // Fades the alpha from 1 to 0 over `time` seconds; the element stays active.
  void FadeOut(float time, Done onEnded);
  void FadeOut(Done onEnded);
  void Active(Done onEnded);
  void DeActive(Done onEnded);
  // Name empty, block 0, alpha 1, inactive.
  void End();
  void SetOffsetPosition(Engine::Vector2 pos);
  void SetTimeScale(float scale);
  void SetBlockNo(std::int32_t blockNo) { m_BlockNo = blockNo; }
  // Stops the running fade (its caller is told).
  void TweenKill();

  std::int32_t BlockNo() const { return m_BlockNo; }
  const std::string& ImageName() const { return m_ImageName; }
  Engine::Image* Image() const { return m_Image.Get(); }
  bool IsFading() const { return m_curTweener.running; }
  float Alpha() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct AlphaTween {
    bool running = false;
    float from = 0, to = 0, duration = 0, elapsed = 0, speed = 1;
    Done onEnded;
  };
  Engine::Vector2 GetOffsetPositon(AdventureDefine::POSITION_ID posId) const;
  void SetSprite(Engine::Sprite* sprite);
  void SetAlpha(float alpha);
  void StartFade(float from, float to, float seconds, Done onEnded);
  void Step(float delta);

  Engine::Ref<Engine::Image> m_Image;
  AlphaTween m_curTweener;
  float m_TimeScale = 1.0f;
  Engine::Vector2 m_curPosition;
  std::int32_t m_BlockNo = 0;
  std::string m_ImageName;
  std::shared_ptr<const AdventureSettings> m_Settings;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureCharacterImageUI);
};

}  // namespace Tarsk::Scenes::Adventure

#pragma once
// The UI component that draws a skeleton: every frame it advances its animation state by game
// time times its time scale, poses the skeleton and draws each slot's region as a textured quad
// (rotated and scaled with its bone) in slot order, through the frame's draw list like any
// graphic. The skeleton space's origin is the graphic's pivot, one unit a canvas unit.
//
// Template fields: `m_SkeletonData` (a text asset holding the skeleton JSON of SkeletonData.h),
// `m_Atlas` (the sprite atlas whose sprites the regions name), `m_InitialSkin`,
// `m_StartingAnimation` with `m_StartingLoop` (track 0), `m_TimeScale`. The regions are drawn
// from one picture: the texture of the first region's sprite; a region on another texture is
// left out with a warning when the skeleton is built.

#include <map>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "skeletal/AnimationState.h"

namespace Skeletal {

class SkeletonGraphic : public Engine::Graphic {
 public:
  SkeletonGraphic();
  SkeletonGraphic(const SkeletonGraphic& other);

  // Builds the skeleton and its state from the fields (again when `overwrite`); false when
  // the data is missing or unreadable (a warning names the fault).
  bool Initialize(bool overwrite = false);
  // Builds from data and an atlas given by code.
  void Initialize(std::shared_ptr<const SkeletonData> data, Engine::SpriteAtlas* atlas);
  bool IsValid() const { return m_Skeleton != nullptr; }

  Skeleton* skeleton() const { return m_Skeleton.get(); }
  AnimationState* animationState() const { return m_State.get(); }
  const SkeletonData* skeletonData() const { return m_Data.get(); }

  float timeScale() const { return m_TimeScale; }
  void setTimeScale(float scale);

  // Advances by `delta` seconds (times the time scale), poses and marks the mesh dirty.
  void Advance(float delta);
  Engine::Texture* mainTexture() const override { return m_Texture.Get(); }
  // Where a slot's region is drawn now, in the graphic's space (lower-left, upper-left,
  // upper-right, lower-right); false when the slot draws nothing.
  bool RegionCorners(int slot, Engine::Vector2 (&corners)[4]) const;

  void setSkeletonJson(Engine::TextAsset* asset) { m_SkeletonData = asset; }
  void setAtlas(Engine::SpriteAtlas* atlas) { m_Atlas = atlas; }
  void setInitialSkin(std::string skin) { m_InitialSkin = std::move(skin); }
  void setStartingAnimation(std::string name, bool loop) {
    m_StartingAnimation = std::move(name);
    m_StartingLoop = loop;
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnPopulateMesh(Engine::VertexHelper& mesh) override;

 private:
  void Build(std::shared_ptr<const SkeletonData> data, Engine::SpriteAtlas* atlas);
  Engine::Sprite* SpriteOf(const RegionAttachment& region) const;

  Engine::Ref<Engine::TextAsset> m_SkeletonData;
  Engine::Ref<Engine::SpriteAtlas> m_Atlas;
  std::string m_InitialSkin;
  std::string m_StartingAnimation;
  bool m_StartingLoop = true;
  float m_TimeScale = 1;

  std::shared_ptr<const SkeletonData> m_Data;
  // Shared, so that an update keeps its state while a completion listener rebuilds the skeleton.
  std::shared_ptr<Skeleton> m_Skeleton;
  std::shared_ptr<AnimationState> m_State;
  Engine::Ref<Engine::Texture2D> m_Texture;
  // The drawable sprites by sprite name (on the drawn texture).
  std::map<std::string, Engine::Ref<Engine::Sprite>> m_Sprites;

 public:
  LUMEVA_COMPONENT_DECLARE(SkeletonGraphic);
};

}  // namespace Skeletal

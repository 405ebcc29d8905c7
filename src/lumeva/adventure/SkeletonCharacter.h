#pragma once
// SkeletonCharacter: one story character's skeleton, built from its costume's model template
// (an object holding a Skeletal::SkeletonGraphic) under a "Base" rectangle standing at the
// bottom centre of the holder. Three tracks play the body motion, the eyes and the mouth;
// FaceTypeExt maps each face to its skin and its motion, eye and mouth animations, and after an
// expression's animation the body and the eyes fall back to their base loops. The character
// scales about a pivot and moves (morphing) by tweens of "Base" in scaled game time.
//
// The holder's alpha and tint reach the skeleton through SetColor (the stage fades and
// silhouettes the character with it).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "lumeva/adventure/AdventureDefine.h"
#include "skeletal/SkeletonGraphic.h"
#include "system/Delegate.h"

namespace Engine {
class SceneTemplate;
class RectTransform;
}  // namespace Engine

namespace Tarsk {

// The tracks of a character's animation state.
FENLOW_ENUM(PartsType, std::int32_t, MOTION = 0, EYES = 1, MOUTH = 2);

class FaceTypeExt {
 public:
  struct FaceAnime {
    std::string Skin, Motion, Eye, Mouth;
  };
  static const std::array<FaceAnime, 8>& AnimeList();
  // The row of a face; a value past the table reads as NORMAL.
  static int GetIndex(FaceType face);
  static const std::string& GetSkinName(FaceType face) { return AnimeList()[static_cast<std::size_t>(GetIndex(face))].Skin; }
  static const std::string& GetMotionName(FaceType face) { return AnimeList()[static_cast<std::size_t>(GetIndex(face))].Motion; }
  static const std::string& GetEyeName(FaceType face) { return AnimeList()[static_cast<std::size_t>(GetIndex(face))].Eye; }
  static const std::string& GetMouthName(FaceType face) { return AnimeList()[static_cast<std::size_t>(GetIndex(face))].Mouth; }
  static constexpr const char* GetBasisMotionName() { return "anime_00_wait"; }
  static constexpr const char* GetBasisEyeName() { return "anime_00_eye"; }
  static constexpr const char* GetBasisTalkName() { return "anime_00_talk"; }
  static constexpr const char* GetBasisEyeCloseName() { return "anime_00_eyeclose"; }
  static constexpr const char* GetBasisTalkSilentName() { return "anime_00_silent"; }
};

class SkeletonCharacter : public Engine::Behaviour {
 public:
  using Done = System::Action<>;

  // Builds the character from `prefab` (none: the stored template) at `imageSize`.
  void Initialize(Engine::SceneTemplate* prefab, Engine::Vector2 imageSize);
  void Finalize();
  bool IsValidSkeleton() const { return static_cast<bool>(m_SkeletonPrefab); }
  bool IsInitialized() const { return static_cast<bool>(m_Skeleton); }
  Skeletal::SkeletonGraphic* Skeleton() const { return m_Skeleton.Get(); }
  Engine::RectTransform* Base() const;

  bool CloseEyes = false;
  bool CloseMouth = false;

  void SetSkin(const std::string& skinName);
  void SetAnimation(PartsType parts, const std::string& animation, bool is_loop);
  void ClearAnimation(PartsType parts);
  void Stop(PartsType parts);
  void RemoveCompleteAnimation(PartsType parts);
  void SetOnCompleteAnimation(PartsType parts, const std::string& animation, bool is_loop);
  void CurrentTrackCompleteAnimation(PartsType parts);
  void SetTimeScale(float scale);
  float TimeScale() const { return m_TimeScale; }
  // The tint and alpha the skeleton is drawn with.
  void SetColor(Engine::Color color);

  void SwitchSkin(FaceType face);
  void SwitchMotion(FaceType face);
  void SwitchEye(FaceType face);
  void SwitchMouth(FaceType face, bool isCompleteAnim);
  void SwitchFace(FaceType face);
  void BeginTalkMotion(FaceType face);
  void EndTalkMotion(FaceType face);
  void SwitchBasisMotion();
  void SwitchBasisEye();
  void SwitchBasisTalk();
  void SwitchBasisEyeClose();
  void SwitchBasisTalkSilent();

  static void SetPivot(Engine::RectTransform* rect, Engine::Vector2 pivot);
  void Morphing(float scale, float duration, Engine::Vector2 pivotPos, Engine::Vector2 offset, Done onEnded);
  void ResetMorph(float duration, Engine::Vector2 offset, Done onEnded);
  bool IsMorphing() const { return m_Morph.running; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Skeletal::TrackEntry* Current(PartsType parts) const;
  void StartMorph(float scale, float duration, Engine::Vector2 to, bool reset, Done onEnded);
  void AdvanceMorph(float delta);

  Engine::Ref<Engine::SceneTemplate> m_SkeletonPrefab;
  Engine::Ref<Skeletal::SkeletonGraphic> m_Skeleton;
  struct Pending {
    std::weak_ptr<Skeletal::TrackEntry> entry;
    int listener = 0;
  };
  std::map<PartsType, Pending> m_CompleteTrackEntry;
  Engine::Ref<Engine::SceneObject> m_BaseObject;
  Engine::Vector2 m_OriginPivot{0.5f, 0.0f};
  float m_TimeScale = 1;
  Engine::Color m_Color = Engine::Color::white();
  struct Morph {
    bool running = false;
    bool reset = false;
    float fromScale = 1, toScale = 1, duration = 0, elapsed = 0;
    Engine::Vector2 from, to;
    Done onEnded;
  } m_Morph;

 public:
  LUMEVA_COMPONENT_DECLARE(SkeletonCharacter);
};

}  // namespace Tarsk

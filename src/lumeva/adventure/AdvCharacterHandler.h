#pragma once
// AdvCharacterHandler: the handle of one story character's skeletal model on the stage. It
// keeps the character's costume templates, builds the model of the costume asked for, and
// carries the motion, face, talking and morph operations to it. The model waits under the
// stage's model root and stands on the canvas of the display block the character is bound to,
// in front of the block's camera (SetRenderCamera); the block's camera draws it into the block's render texture, which the
// handler's display image shows inside the block (AttachTo: the block moves, shakes and fades
// it with its picture; SetColor tints and fades the display image). A motion, face or talking
// asked for before the model of the needed costume is built waits, one per kind, and runs at
// the next costume change.

#include <cstdint>
#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "lumeva/adventure/AdventureDefine.h"
#include "lumeva/adventure/AdventureSettings.h"
#include "lumeva/adventure/CharacterRenderTexture.h"
#include "lumeva/adventure/SkeletonCharacter.h"
#include "system/Delegate.h"

namespace Engine {
class Material;
class RawImage;
class SceneTemplate;
class Transform;
}  // namespace Engine

namespace Lumeva {

class AdvCharacterHandler {
 public:
  using Done = System::Action<>;
  AdvCharacterHandler() = default;
  AdvCharacterHandler(const AdvCharacterHandler&) = delete;
  AdvCharacterHandler& operator=(const AdvCharacterHandler&) = delete;
  ~AdvCharacterHandler() { Finalize(); }

  // Makes the model holder (a Tarsk::SkeletonCharacter) under `modelRoot`, inactive, sized to
  // `imageSize`, named "Skeleton_<id>", and the display image "Character_<id>" under
  // `displayRoot`, inactive, drawn with a copy of `displayMaterial` (the default UI
  // material without one).
  bool Initialize(std::uint32_t characterId, Engine::Transform* modelRoot, Engine::Transform* displayRoot, Engine::Vector2 imageSize,
                  const Engine::Material* displayMaterial = nullptr);
  void Finalize();
  void SetAdventureSetting(const Tarsk::AdventureSettings* settings) { m_Setting = settings; }

  void AddCostumeToList(const std::string& costumeName, Engine::SceneTemplate* prefab);
  bool HasAddedToCostumeList(const std::string& costumeName) const { return m_CostumeList.contains(costumeName); }
  // Builds the costume's model (false when it is the current one or not in the list); the
  // waiting operations run either way.
  bool ChangeCostume(const std::string& costumeName);
  const std::string& CurrentCostume() const { return m_CurrentCostuneName; }

  void SetActive(bool flag);
  void SetTimeScale(float scale);
  void SetBlockNo(std::int32_t blockNo) { BlockNo = blockNo; }
  void ClearBlockNo() { BlockNo = -1; }
  // Puts the display image under `parent` (the block's picture), filling it.
  void AttachTo(Engine::Transform* parent);
  // Stands the model on the block camera's canvas (the camera's parent) in front of the camera;
  // none leaves it where it is.
  void SetRenderCamera(CharacterRenderTexture* camera);
  CharacterRenderTexture* RenderCamera() const { return m_RenderCamera.Get(); }
  Engine::RawImage* DisplayImage() const { return m_DisplayImage.Get(); }

  void PlayMotion(Tarsk::FaceType motion);
  void PlayFacial(Tarsk::FaceType face, bool closeEyes, bool closeMouth);
  void PlayLipSync();
  void StopLipSync();
  void PlayMotionAfterInitialization(Tarsk::FaceType motion);
  void PlayFacialAfterInitialization(Tarsk::FaceType face, bool closeEyes, bool closeMouth);
  void PlayLipSyncAfterInitialization();
  void Morphing(float scale, float duration, Engine::Vector2 pivotPos, Engine::Vector2 offset, Done onEnded);
  void ResetMorph(float duration, Engine::Vector2 offset, Done onEnded);
  // The tint and alpha of the display image.
  void SetColor(Engine::Color color);

  std::uint32_t CharacterId() const { return m_CharacterId; }
  Tarsk::SkeletonCharacter* Model() const { return m_OperateModel.Get(); }
  bool IsBuilt() const { return m_OperateModel && m_OperateModel->IsInitialized(); }
  Tarsk::FaceType CurrentFace() const { return m_CurrentFaceType; }
  Tarsk::FaceType CurrentMotion() const { return m_CurrentMotionType; }
  bool HasWaitingOperation() const { return m_LipSyncEvent || m_MotionEvent || m_FacialEvent; }

  std::int32_t BlockNo = -1;

 private:
  void RunWaitingOperations();

  Engine::Ref<Tarsk::SkeletonCharacter> m_OperateModel;
  Engine::Ref<Engine::RawImage> m_DisplayImage;
  Engine::Ref<Engine::Material> m_DisplayMaterial;
  Engine::Ref<CharacterRenderTexture> m_RenderCamera;
  std::map<std::string, Engine::Ref<Engine::SceneTemplate>> m_CostumeList;
  std::uint32_t m_CharacterId = 0;
  std::string m_CurrentCostuneName;
  Tarsk::FaceType m_CurrentFaceType = Tarsk::FaceType::NORMAL;
  Tarsk::FaceType m_CurrentMotionType = Tarsk::FaceType::NORMAL;
  const Tarsk::AdventureSettings* m_Setting = nullptr;
  Engine::Vector2 m_ImageSize;
  float m_TimeScale = 1;
  Done m_LipSyncEvent, m_MotionEvent, m_FacialEvent;
};

}  // namespace Lumeva

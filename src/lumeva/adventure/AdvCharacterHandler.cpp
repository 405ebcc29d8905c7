/*
 * Manages the two scene objects behind a character: a holder for the skeletal model and an image
 * that displays it. Initialize creates both without a costume, and ChangeCostume then builds the
 * skeleton into the holder. While IsBuilt() is false, the play calls for motion and face only
 * record the type asked for; the AfterInitialization variants store a closure instead, which
 * ChangeCostume runs. Finalize takes everything down and also runs at the start of Initialize and
 * from the destructor.
 */
#include "lumeva/adventure/AdvCharacterHandler.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/debug/DebugUtils.h"

namespace Lumeva {

bool AdvCharacterHandler::Initialize(std::uint32_t characterId, Engine::Transform* modelRoot, Engine::Transform* displayRoot,
                                     Engine::Vector2 imageSize, const Engine::Material* displayMaterial) {
  // Drops the objects of an earlier call, and with them any waiting operation, so queue operations
  // after Initialize, not before.
  Finalize();
  auto* holder = Engine::SceneObject::CreateUI("Skeleton_" + std::to_string(characterId));
  if (modelRoot != nullptr) {
    holder->transform()->SetParent(modelRoot, false);
    holder->setLayer(modelRoot->sceneObject()->layer());
  }
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(holder->transform())) {
    // With both anchors at the centre the size delta is the full size, whatever the parent
    // measures.
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setSizeDelta(imageSize);
    rect->setAnchoredPosition({0, 0});
  }
  m_OperateModel = holder->AddComponent<Tarsk::SkeletonCharacter>();
  holder->SetActive(false);

  auto* display = Engine::SceneObject::CreateUI("Character_" + std::to_string(characterId));
  display->SetActive(false);
  if (displayRoot != nullptr) {
    display->transform()->SetParent(displayRoot, false);
    display->setLayer(displayRoot->sceneObject()->layer());
  }
  m_DisplayImage = display->AddComponent<Engine::RawImage>();
  m_DisplayImage->setRaycastTarget(false);
  // The handler owns this material, copied or new, and Finalize destroys it; the caller's material
  // is never assigned to the image.
  m_DisplayMaterial = Engine::IsAlive(displayMaterial) ? Engine::Material::Copy(displayMaterial) : Engine::Material::CreateWithShader("UI/Default");
  m_DisplayImage->setMaterial(m_DisplayMaterial.Get());

  m_CharacterId = characterId;
  m_ImageSize = imageSize;
  BlockNo = -1;
  return true;
}

void AdvCharacterHandler::Finalize() {
  // The closures hold this handler's pointer, so they are dropped before anything else goes.
  m_LipSyncEvent = m_MotionEvent = m_FacialEvent = nullptr;
  if (m_OperateModel) {
    // The model is finalized while its scene object still exists. Each reference is tested and
    // then cleared, so a repeated call finds nothing to do.
    m_OperateModel->Finalize();
    Engine::Object::Destroy(m_OperateModel->sceneObject());
  }
  m_OperateModel = nullptr;
  if (m_DisplayImage) Engine::Object::Destroy(m_DisplayImage->sceneObject());
  m_DisplayImage = nullptr;
  if (m_DisplayMaterial) Engine::Object::Destroy(m_DisplayMaterial.Get());
  m_DisplayMaterial = nullptr;
  m_RenderCamera = nullptr;
}

void AdvCharacterHandler::AddCostumeToList(const std::string& costumeName, Engine::SceneTemplate* prefab) {
  // A null template is ignored; a name already listed gets the new template.
  if (prefab != nullptr) m_CostumeList[costumeName] = prefab;
}

bool AdvCharacterHandler::ChangeCostume(const std::string& costumeName) {
  auto it = m_CostumeList.find(costumeName);
  // Refused for the current costume, an unknown name, a template that is gone, or a missing
  // holder. Waiting operations still run, since for the current costume the model they need may
  // already stand.
  if (costumeName == m_CurrentCostuneName || it == m_CostumeList.end() || !it->second || !m_OperateModel) {
    RunWaitingOperations();
    return false;
  }
  m_OperateModel->Finalize();
  // The stored scale is handed over again for every costume, so one set before the model was built
  // still applies.
  m_OperateModel->SetTimeScale(m_TimeScale);
  m_OperateModel->Initialize(it->second.Get(), m_ImageSize);
  m_CurrentCostuneName = costumeName;
  // Reset before the waiting operations run; doing it afterwards would overwrite the face and
  // motion they set.
  m_CurrentFaceType = Tarsk::FaceType::NORMAL;
  m_CurrentMotionType = Tarsk::FaceType::NORMAL;
  RunWaitingOperations();
  return true;
}

// Each waiting operation runs once, cleared before it runs: motion, face, then talking.
void AdvCharacterHandler::RunWaitingOperations() {
  // Talking comes last because PlayLipSync passes the current face, which a waiting face has just
  // set. Emptying the slot first means an operation queued during the call is kept for the next
  // costume change.
  for (Done* op : {&m_MotionEvent, &m_FacialEvent, &m_LipSyncEvent}) std::exchange(*op, nullptr).Call();
}

void AdvCharacterHandler::SetActive(bool flag) {
  if (m_OperateModel) m_OperateModel->sceneObject()->SetActive(flag);
  if (m_DisplayImage) m_DisplayImage->sceneObject()->SetActive(flag);
}

void AdvCharacterHandler::SetTimeScale(float scale) {
  // Kept even without a model, for ChangeCostume to pass on.
  m_TimeScale = scale;
  if (m_OperateModel) m_OperateModel->SetTimeScale(scale);
}

void AdvCharacterHandler::AttachTo(Engine::Transform* parent) {
  if (!m_DisplayImage || parent == nullptr) return;
  auto* display = m_DisplayImage->sceneObject();
  display->transform()->SetParent(parent, false);
  display->setLayer(parent->sceneObject()->layer());
  Engine::RectTransform* rect = m_DisplayImage->rectTransform();
  // Anchors at opposite corners with a zero size delta make the image follow the size of its
  // parent.
  rect->setAnchorMin({0, 0});
  rect->setAnchorMax({1, 1});
  rect->setSizeDelta({0, 0});
  rect->setAnchoredPosition({0, 0});
}

void AdvCharacterHandler::SetRenderCamera(CharacterRenderTexture* camera) {
  // Remembered even when the model cannot be moved yet; a later Initialize clears it and puts the
  // new holder under the model root, so call this again afterwards.
  m_RenderCamera = camera;
  if (camera == nullptr || !m_OperateModel || camera->transform()->parent() == nullptr) return;
  Engine::Transform* canvas = camera->transform()->parent();
  auto* holder = m_OperateModel->sceneObject();
  holder->transform()->SetParent(canvas, false);
  holder->setLayer(canvas->sceneObject()->layer());
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(holder->transform())) {
    // Only x and y are taken: a camera at (300, 0, -10) puts the holder at (300, 0).
    const Engine::Vector3 at = camera->transform()->localPosition();
    rect->setAnchoredPosition({at.x, at.y});
  }
}

void AdvCharacterHandler::PlayMotion(Tarsk::FaceType motion) {
  // A direct request replaces a waiting one, which would otherwise override it at the next costume
  // change.
  m_MotionEvent = nullptr;
  m_CurrentMotionType = motion;
  if (!IsBuilt()) return;
  m_OperateModel->SwitchMotion(motion);
  m_OperateModel->SwitchMouth(motion, false);
}

void AdvCharacterHandler::PlayFacial(Tarsk::FaceType face, bool closeEyes, bool closeMouth) {
  m_FacialEvent = nullptr;
  // Recorded before the check, so CurrentFace() reports the request even when no model is built.
  m_CurrentFaceType = face;
  if (!IsBuilt()) return;
  m_OperateModel->CloseEyes = closeEyes;
  m_OperateModel->CloseMouth = closeMouth;
  m_OperateModel->SwitchSkin(face);
  m_OperateModel->SwitchEye(face);
  m_OperateModel->SwitchMouth(face, true);
}

void AdvCharacterHandler::PlayLipSync() {
  if (IsBuilt()) m_OperateModel->BeginTalkMotion(m_CurrentFaceType);
}

void AdvCharacterHandler::StopLipSync() {
  // Talking that was queued and then stopped before the costume change must not start.
  m_LipSyncEvent = nullptr;
  if (IsBuilt()) m_OperateModel->EndTalkMotion(m_CurrentFaceType);
}

void AdvCharacterHandler::PlayMotionAfterInitialization(Tarsk::FaceType motion) {
  // One slot per kind: of two motions queued in a row, only the second runs.
  m_MotionEvent = Done([this, motion] { PlayMotion(motion); });
}

void AdvCharacterHandler::PlayFacialAfterInitialization(Tarsk::FaceType face, bool closeEyes, bool closeMouth) {
  m_FacialEvent = Done([this, face, closeEyes, closeMouth] { PlayFacial(face, closeEyes, closeMouth); });
}

void AdvCharacterHandler::PlayLipSyncAfterInitialization() {
  m_LipSyncEvent = Done([this] { PlayLipSync(); });
}

void AdvCharacterHandler::Morphing(float scale, float duration, Engine::Vector2 pivotPos, Engine::Vector2 offset, Done onEnded) {
  if (!IsBuilt()) {
    Fenlow::DebugUtils::Error("ScaleTo Failed.");
    // The callback still fires on failure, at once, so a caller waiting for the end can go on.
    return onEnded.Call();
  }
  m_OperateModel->Morphing(scale, duration, pivotPos, offset, std::move(onEnded));
}

void AdvCharacterHandler::ResetMorph(float duration, Engine::Vector2 offset, Done onEnded) {
  if (!IsBuilt()) {
    Fenlow::DebugUtils::Error("ResetScale Failed.");
    return onEnded.Call();
  }
  // Once the model is built, the callback is handed over to it and no longer called here.
  m_OperateModel->ResetMorph(duration, offset, std::move(onEnded));
}

void AdvCharacterHandler::SetColor(Engine::Color color) {
  if (m_DisplayImage) m_DisplayImage->setColor(color);
}

}  // namespace Lumeva

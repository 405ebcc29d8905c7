#include "lumeva/adventure/AdvCharacterHandler.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/debug/DebugUtils.h"

namespace Lumeva {

bool AdvCharacterHandler::Initialize(std::uint32_t characterId, Engine::Transform* modelRoot, Engine::Vector2 imageSize) {
  auto* holder = Engine::SceneObject::CreateUI("Skeleton_" + std::to_string(characterId));
  if (modelRoot != nullptr) {
    holder->transform()->SetParent(modelRoot, false);
    holder->setLayer(modelRoot->sceneObject()->layer());
  }
  m_OperateModel = holder->AddComponent<Tarsk::SkeletonCharacter>();
  m_CharacterId = characterId;
  m_ImageSize = imageSize;
  BlockNo = -1;
  holder->SetActive(false);
  return true;
}

void AdvCharacterHandler::Finalize() {
  m_LipSyncEvent = m_MotionEvent = m_FacialEvent = nullptr;
  if (m_OperateModel) {
    m_OperateModel->Finalize();
    Engine::Object::Destroy(m_OperateModel->sceneObject());
  }
  m_OperateModel = nullptr;
}

void AdvCharacterHandler::AddCostumeToList(const std::string& costumeName, Engine::SceneTemplate* prefab) {
  if (prefab != nullptr) m_CostumeList[costumeName] = prefab;
}

bool AdvCharacterHandler::ChangeCostume(const std::string& costumeName) {
  auto it = m_CostumeList.find(costumeName);
  if (costumeName == m_CurrentCostuneName || it == m_CostumeList.end() || !it->second || !m_OperateModel) {
    RunWaitingOperations();
    return false;
  }
  m_OperateModel->Finalize();
  m_OperateModel->SetTimeScale(m_TimeScale);
  m_OperateModel->Initialize(it->second.Get(), m_ImageSize);
  m_CurrentCostuneName = costumeName;
  m_CurrentFaceType = Tarsk::FaceType::NORMAL;
  m_CurrentMotionType = Tarsk::FaceType::NORMAL;
  RunWaitingOperations();
  return true;
}

// Each waiting operation runs once, cleared before it runs: motion, face, then talking.
void AdvCharacterHandler::RunWaitingOperations() {
  for (Done* op : {&m_MotionEvent, &m_FacialEvent, &m_LipSyncEvent}) std::exchange(*op, nullptr).Call();
}

void AdvCharacterHandler::SetActive(bool flag) {
  if (m_OperateModel) m_OperateModel->sceneObject()->SetActive(flag);
}

void AdvCharacterHandler::SetTimeScale(float scale) {
  m_TimeScale = scale;
  if (m_OperateModel) m_OperateModel->SetTimeScale(scale);
}

void AdvCharacterHandler::AttachTo(Engine::Transform* parent) {
  if (!m_OperateModel || parent == nullptr) return;
  auto* holder = m_OperateModel->sceneObject();
  holder->transform()->SetParent(parent, false);
  holder->setLayer(parent->sceneObject()->layer());
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(holder->transform())) {
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
  }
}

void AdvCharacterHandler::PlayMotion(Tarsk::FaceType motion) {
  m_MotionEvent = nullptr;
  m_CurrentMotionType = motion;
  if (!IsBuilt()) return;
  m_OperateModel->SwitchMotion(motion);
  m_OperateModel->SwitchMouth(motion, false);
}

void AdvCharacterHandler::PlayFacial(Tarsk::FaceType face, bool closeEyes, bool closeMouth) {
  m_FacialEvent = nullptr;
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
  m_LipSyncEvent = nullptr;
  if (IsBuilt()) m_OperateModel->EndTalkMotion(m_CurrentFaceType);
}

void AdvCharacterHandler::PlayMotionAfterInitialization(Tarsk::FaceType motion) {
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
    return onEnded.Call();
  }
  m_OperateModel->Morphing(scale, duration, pivotPos, offset, std::move(onEnded));
}

void AdvCharacterHandler::ResetMorph(float duration, Engine::Vector2 offset, Done onEnded) {
  if (!IsBuilt()) {
    Fenlow::DebugUtils::Error("ResetScale Failed.");
    return onEnded.Call();
  }
  m_OperateModel->ResetMorph(duration, offset, std::move(onEnded));
}

void AdvCharacterHandler::SetColor(Engine::Color color) {
  if (m_OperateModel) m_OperateModel->SetColor(color);
}

}  // namespace Lumeva

#pragma once
// StampDialog: the stamp picker of the matching view and the shared result. It offers the
// owned stamps that may be used in multiplayer, twenty to a page, and hands every chosen
// stamp id to its owner (which decides whether it may be sent). StampObject: one button.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/InOutAnimatorsController.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva {

class StampObject : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(std::uint32_t stampId, System::Action<> onComplete);
  System::Action<std::uint32_t> OnClick;
  std::uint32_t StampId() const { return m_StampId; }
  Tarsk::ButtonEvent* Button() const { return stampObjectButtonEvent.Get(); }

 private:
  Engine::Ref<Engine::Image> stampObjectImage;
  Engine::Ref<Tarsk::ButtonEvent> stampObjectButtonEvent;
  std::uint32_t m_StampId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(StampObject);
};

class StampDialog : public Fenlow::FenlowBehaviour {
 public:
  static constexpr int pageContentCount = 20;
  // The file names of the stamps the player owns (the chat stamps everybody has unless the
  // client installs the chat manager's set).
  static void SetOwnedStampSource(System::Func<std::vector<std::string>> source);
  static bool IsOwnedStampSourceInstalled();
  static std::vector<std::string> OwnedStampNames();

  // Open plays the panel's "Open", Close its "Close" (not cut short: a second Close waits for
  // it); input waits while either plays, and IsOpen turns false when the close has ended.
  void Open();
  void Close();
  bool IsAnimating() const { return static_cast<bool>(m_AnimationLock); }
  void OnClickArrow(bool isRight);
  bool IsOpen = false;
  System::Action<std::uint32_t> OnStamp;

  int CurrentPage() const { return currentPage; }
  int MaxPage() const { return maxPage; }
  const std::vector<std::uint32_t>& StampIds() const { return stampIdList; }
  std::vector<StampObject*> Buttons() const;
  Tarsk::ButtonEvent* RightArrow() const { return rightArrowButton.Get(); }

 protected:
  void OnDestroy() override;
  void OnDisable() override;

 private:
  void OpenPage(int page, System::Action<> onComplete);

  Engine::Ref<Engine::SceneObject> stampObjectPrefab;
  Engine::Ref<Tarsk::ButtonEvent> escapeButtonButton;
  Engine::Ref<Engine::SceneObject> gridRectTransform;
  Engine::Ref<Tarsk::ButtonEvent> rightArrowButton, leftArrowButton;
  int maxPage = 0;
  int currentPage = 0;
  std::vector<std::uint32_t> stampIdList;
  void Play(bool open);
  void EndPlay(bool closed);

  Engine::Ref<InOutAnimatorsController> stampDialogAnimator;
  Tarsk::InputManager::LockPtr m_ArrowLock;
  Tarsk::InputManager::LockPtr m_AnimationLock;
  int m_PlayGeneration = 0;
  bool m_Closing = false;
  int m_PageSerial = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(StampDialog);
};

}  // namespace Lumeva

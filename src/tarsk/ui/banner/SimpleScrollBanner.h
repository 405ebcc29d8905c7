#pragma once
// SimpleScrollBanner: a banner strip over the virtualised scroll list, one page at a time: a
// selected page highlighted in a page-marker row, left and right arrows, and a page change
// animated as a short glide of one item followed by a jump to the exact page position, with
// input locked meanwhile. It does not advance by itself: its owner calls Move on a timer and
// Select when the list snaps after a drag. SimpleScrollItem is its item, with a button.

#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/IRoutine.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/ScrollRectUI.h"

namespace Tarsk {

class SimpleScrollItem : public ScrollItemBase {
 public:
  ButtonEvent* Button() const { return m_Button.Get(); }

 private:
  Engine::Ref<ButtonEvent> m_Button;

 public:
  LUMEVA_COMPONENT_DECLARE(SimpleScrollItem);
};

class SimpleScrollBanner : public ScrollBase<ScrollItemBase>, public Fenlow::IUpdateRoutine {
 public:
  SimpleScrollBanner() = default;
  // A copy has a lock handle of its own.
  SimpleScrollBanner(const SimpleScrollBanner& other);

  int SelectIndex() const { return m_SelectIndex; }
  bool IsGliding() const { return !m_Glides.empty(); }
  bool IsInputLocked() const { return m_InputLockHandle && m_InputLockHandle->IsLocked(); }

  void Create(int dataCount, Action onComplete) override { Create(dataCount, 0, std::move(onComplete), false); }
  void Create(int dataCount, int startIndex, Action onComplete, bool forceScrollEnable) override;
  void Select(int selectIndex);
  // An owner's timer or a flick: wraps at both ends.
  void Move(int addCount);
  // The arrows: wraps only on a looping list.
  void OnClickArrow(int addCount);
  void UpdateArrow();
  void OnUpdate(float deltaTime) override;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Glide {
    int addCount = 0;
    bool wrap = false;
    float elapsed = 0;
  };
  void StartGlide(int addCount, bool wrap);
  // One step; true when the glide has ended.
  bool StepGlide(Glide& glide, float deltaTime);
  void Unlock();

  Engine::Ref<ButtonEvent> m_LeftArrowButton;
  Engine::Ref<ButtonEvent> m_RightArrowButton;
  float m_ClickArrowScrollTime = 0.2f;
  Engine::Ref<ScrollPageMarker> m_PageMarker;
  int m_SelectIndex = 0;
  std::unique_ptr<IInputLockHandle> m_InputLockHandle = InputManager::CreateLockHandle();
  std::vector<Glide> m_Glides;

 public:
  LUMEVA_COMPONENT_DECLARE(SimpleScrollBanner);
};

}  // namespace Tarsk

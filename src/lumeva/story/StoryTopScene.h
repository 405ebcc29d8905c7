#pragma once
// The entry screen of the stories: a row of group title pictures, four in view, with arrows
// that carry a new mark when a group out of view has a part to read. Choosing a group opens
// its chapter list.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/story/StoryScrollView.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/InOutAnimatorsController.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva::Scenes::StoryTop {

struct StoryTopScrollItemData {
  std::uint32_t GroupId = 0;
};

class StoryTopScrollCell final : public Story::StoryScrollCell {
 public:
  static constexpr const char* kDefaultImagePath = "BundleObjects/Story/StoryTitle/{0}";
  // Whether the scroll lets the cell at a position be tapped; set by the row.
  std::function<bool(float)> OnCheckClickable;

  void UpdateContent(const StoryTopScrollItemData& item);
  void UpdatePosition(float offset) override;
  // The appear animation of the n-th cell in view, after n steps of waitTime.
  void ScrollAppearAnimation(int n);
  // The first pose of the appear animation.
  void ScrollReadyAnimation(int n);
  Engine::SceneObject* newIcon() const { return m_NewIcon.Get(); }
  Tarsk::ButtonEvent* button() const { return m_Button.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void PoseAppear(float progress);

  std::string m_imagePath = kDefaultImagePath;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::Image> m_Image;
  Engine::Ref<Engine::SceneObject> m_NewIcon;
  float m_waitTime = 0.07f;
  float m_appearSeconds = 0.25f;
  // The appear animation: -1 at rest, else seconds into it (negative while it waits).
  float m_appearTime = -1.0f;
  bool m_appearing = false;
  Tarsk::SpriteLoadHandle m_Load;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryTopScrollCell);
};

class StoryTopScroll final : public Story::StoryScrollView<StoryTopScrollItemData, StoryTopScrollCell> {
 public:
  static constexpr int MainViewCount = 4;
  static constexpr float kMoveSeconds = 0.2f;
  System::Action<std::uint32_t> OnSelect;
  // (index, can move left, can move right, new on the left, new on the right)
  System::Action<int, bool, bool, bool, bool> OnSelection;

  void Initialize();
  void UpdateData(std::vector<StoryTopScrollItemData> items, bool isReset);
  void SelectCell(int index);
  void UpdateSelection(int index);
  void MoveLeft();
  void MoveRight();
  void ReloadLayout() { RefreshCells(); }
  void AppearAnimation();
  void ReadyAnimation();
  // A cell is tappable while it is one of the four in view.
  bool CheckClickable(float cellPosition) const;
  bool isSclollble() const { return Count() > MainViewCount; }

 protected:
  void OnCellClicked(int index) override { SelectCell(index); }
  void OnScrollerSelection(int index) override { UpdateSelection(index); }

 private:
  float m_BaseX = 0.0f;
  bool m_HasBaseX = false;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryTopScroll);
};

// A group's title picture with its new and lock marks (no screen uses it).
class StoryTopItem final : public Engine::Behaviour {
 public:
  std::uint32_t Value = 0;
  void Initialize(std::uint32_t groupId);
  void SetButtonAction(System::Action<> onClick);
  void SetNewMarkVisible(bool visible);
  void SetLockMarkVisible(bool visible);

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::Image> m_Image;
  Engine::Ref<Engine::SceneObject> m_NewMark;
  Engine::Ref<Engine::SceneObject> m_LockMark;
  Tarsk::SpriteLoadHandle m_Load;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryTopItem);
};

}  // namespace Lumeva::Scenes::StoryTop

namespace Lumeva {

class StoryTopScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  static constexpr const char* kPhotoSe = "StorySelectScene_Se_Photo";
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::StoryTopScene; }
  // The groups listed: the first story row of each group, when it is open, by group id.
  static std::vector<std::uint32_t> ListedGroups();

  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override { onComplete.Call(); }

  Scenes::StoryTop::StoryTopScroll* scroll() const { return m_ScrollView.Get(); }
  Tarsk::ButtonEvent* leftButton() const { return m_LeftButton.Get(); }
  Tarsk::ButtonEvent* rightButton() const { return m_RightButton.Get(); }
  Engine::SceneObject* newLeft() const { return m_NewLeft.Get(); }
  Engine::SceneObject* newRight() const { return m_NewRight.Get(); }

 private:
  Engine::Ref<Lumeva::InOutAnimatorsController> m_animator;
  Engine::Ref<Scenes::StoryTop::StoryTopScroll> m_ScrollView;
  Engine::Ref<Engine::SceneObject> m_ButtonRoot;
  Engine::Ref<Tarsk::ButtonEvent> m_LeftButton;
  Engine::Ref<Engine::SceneObject> m_NewLeft;
  Engine::Ref<Tarsk::ButtonEvent> m_RightButton;
  Engine::Ref<Engine::SceneObject> m_NewRight;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryTopScene);
};

}  // namespace Lumeva

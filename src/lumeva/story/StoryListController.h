/*
 * Splits the part list into a cell that draws one part, a scroll that turns taps and scroller
 * moves into selection calls, and a controller that owns the parts and the current one. The scroll
 * hands parts on through its two actions, and the controller offers RequestReadStoryPart to
 * whoever runs the scene. List and scroll share one index, so Parts()[i] is the part at scroll
 * index i.
 */
#pragma once
// The part list: the parts of one story (chapter) beside the open book, whose page shows the
// focused part's title picture and the stamp of its character. Moving the focus turns the
// page forwards or back; tapping the focused part again asks to read it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/story/StoryAlbum.h"
#include "lumeva/story/StoryScrollView.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/ui/anim/InOutAnimatorsController.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva::Story {

using StoryPartPtr = std::shared_ptr<Tarsk::IStoryPartData>;

class StoryListScrollCell final : public StoryScrollCell {
 public:
  void UpdateContent(const StoryPartPtr& part);
  Tarsk::RewardIcon* rewardIcon() const { return m_RewardIcon.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Engine::SceneObject> m_DLObj;
  Engine::Ref<Engine::SceneObject> m_AlreadyReadIconObj;
  Engine::Ref<Engine::SceneObject> m_UnreadIconObj;
  Engine::Ref<Engine::SceneObject> m_LockIconObj;
  Engine::Ref<Engine::SceneObject> m_FocusObj;
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Engine::Graphic> m_Bg;
  // White against half grey, both with alpha 1, so the two states differ in brightness and never
  // in transparency.
  Engine::Color m_EnableColor{1, 1, 1, 1};
  Engine::Color m_DisableColor{0.5f, 0.5f, 0.5f, 1};

 public:
  LUMEVA_COMPONENT_DECLARE(StoryListScrollCell);
};

class StoryListScroll final : public StoryScrollView<StoryPartPtr, StoryListScrollCell> {
 public:
  static constexpr float kScrollSeconds = 0.35f;
  static constexpr const char* kListScrollSe = "StorySelectScene_Se_ListScroll";
  System::Action<const StoryPartPtr&> OnSelect;
  System::Action<const StoryPartPtr&, bool> OnForcus;

  void Initialize() { SetUpView(); }
  // Takes a list of its own, so the caller may change or drop its vector afterwards; the parts
  // themselves stay shared through their pointers.
  void UpdateData(std::vector<StoryPartPtr> items);
  void SelectCell(int index, bool isFirst);
  void UpdateSelection(int index, bool isFirst);
  // Clears the list without a focus call (selected index 0).
  void Clear();

 protected:
  // A tap goes through SelectCell because its effect depends on the current selection: with index
  // 0 focused, a tap on 2 moves the focus there and a second tap on 2 asks to read.
  void OnCellClicked(int index) override { SelectCell(index, false); }
  // The scroller's own selection bypasses SelectCell. Both overrides pass false for isFirst, so
  // true can only come from a direct call.
  void OnScrollerSelection(int index) override { UpdateSelection(index, false); }

 public:
  LUMEVA_COMPONENT_DECLARE(StoryListScroll);
};

class StoryListController final : public Fenlow::FenlowBehaviour, public IStoryListController {
 public:
  using Action = System::Action<>;
  static constexpr const char* kListInSe = "StorySelectScene_Se_ListIn";
  System::Action<const StoryPartPtr&, bool> RequestReadStoryPart;

  void Initialize() override;
  void Load(Action onComplete) override;
  void Open(Action onComplete) override;
  void Close(Action onComplete) override;
  void ReOpen(Action onComplete) override;
  void Resign(Action onComplete) override;

  void Setup(std::uint32_t groupId, Tarsk::MstPtr<Tarsk::StoryMst> storyMst, bool isDirect);
  void SetData(std::uint32_t storyPartMstId);
  // Empty until a part has been set, so test it before use. The reference follows the member: copy
  // the pointer to keep hold of a part across a focus change.
  const StoryPartPtr& CurrentStoryPartData() const { return m_CurrentStoryPartData; }
  const std::vector<StoryPartPtr>& Parts() const { return m_StoryPartDataList; }
  int GetFocusStoryPartIndex(std::uint32_t focusStoryPartId) const;
  void SetupStoryPartData(const std::shared_ptr<Tarsk::StoryData>& storyData);
  void CreateScroll(int focusIndex, Action onComplete);
  void PlayBookOpen(Action onComplete);
  void PlayBookClose(Action onComplete);
  // The page turn when the focus moves to `data`.
  void PlayBook(const StoryPartPtr& data);
  StoryListScroll* scroll() const { return m_Scroll.Get(); }
  StoryAlbum* album() const { return m_StoryAlbum.Get(); }
  Engine::SceneObject* root() const { return m_StoryRoot.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int IndexOf(const StoryPartPtr& part) const;

  Engine::Ref<StoryListScroll> m_Scroll;
  Engine::Ref<StoryAlbum> m_StoryAlbum;
  Engine::Ref<Lumeva::InOutAnimatorsController> m_BookAnimator;
  Engine::Ref<Engine::SceneObject> m_StoryRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_StoryTitle;

  std::vector<std::shared_ptr<Tarsk::StoryData>> m_StoryList;
  std::vector<StoryPartPtr> m_StoryPartDataList;
  Tarsk::BAND_CATEGORY m_BandCategory = Tarsk::BAND_CATEGORY::NONE;
  Tarsk::MstPtr<Tarsk::StoryMst> m_StoryMst;
  // Shares ownership with the list, so the focused part stays alive even while m_StoryPartDataList
  // is cleared or refilled.
  StoryPartPtr m_CurrentStoryPartData;
  bool m_IsInOutAnimation = false;
  Engine::Ref<Engine::Texture> m_NoteTexture;
  Engine::Ref<Engine::Texture> m_ChapterTexture;
  Engine::Ref<Engine::Texture> m_StoryTitleTexture;
  Engine::Ref<Engine::Texture> m_StampTexture;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryListController);
};

}  // namespace Lumeva::Story

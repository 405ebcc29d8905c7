/*
 * Declares a cell, a scroll and a controller that pass events upwards: a click on a cell reaches
 * the scroll, which raises either a focus or a select event for the controller. The controller
 * handles focus itself and passes selection on to its owner. The scroll works on master rows,
 * while the controller keeps the matching player data in a list of the same order.
 */
#pragma once
// The chapter list: the stories of one group for one tab (chapter type) in a vertical list,
// the focused story's summary beside it and its chapter title picture on the book. Moving the
// focus closes and reopens the book with the new chapter's picture; tapping the focused story
// again chooses it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/story/StoryAlbum.h"
#include "lumeva/story/StoryScrollView.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/enums/STORY_TYPE.h"
#include "tarsk/ui/anim/InOutAnimatorsController.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva::Story {

using StoryRowPtr = Tarsk::MstPtr<Tarsk::StoryMst>;

// Shows one story with its read count and its completed, new and focus marks. The count and marks
// are worked out on each UpdateContent call and not stored, so a change in the read state appears
// with the next refresh.
class StoryChapterScrollCell final : public StoryScrollCell {
 public:
  void UpdateContent(const StoryRowPtr& story);

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::TextMeshUI> m_StoryCountText;
  Engine::Ref<Engine::SceneObject> m_CompletedObj;
  Engine::Ref<Engine::SceneObject> m_NewObj;
  Engine::Ref<Engine::SceneObject> m_FocusObj;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryChapterScrollCell);
};

class StoryChapterScroll final : public StoryScrollView<StoryRowPtr, StoryChapterScrollCell> {
 public:
  static constexpr float kScrollSeconds = 0.35f;
  // Raised when the row that already has the focus is selected again.
  System::Action<const StoryRowPtr&> OnSelect;
  // Raised when the focus moves to another valid row, whether by a tap, by scrolling or by code.
  System::Action<const StoryRowPtr&> OnFocus;

  void Initialize() { SetUpView(); }
  // With -1 no row counts as selected, so the next valid selection raises OnFocus even for row 0.
  void Setup() { m_Context->SelectedIndex = -1; }
  void UpdateData(std::vector<StoryRowPtr> items);
  void SelectCell(int index, bool isFirst);
  void UpdateSelection(int index);
  void RefreshCell();

 protected:
  void OnCellClicked(int index) override;
  // Scrolling can move the focus but cannot choose a story; choosing goes through SelectCell.
  void OnScrollerSelection(int index) override { UpdateSelection(index); }

 public:
  LUMEVA_COMPONENT_DECLARE(StoryChapterScroll);
};

class StoryChapterListController final : public Fenlow::FenlowBehaviour, public IStoryListController {
 public:
  using Action = System::Action<>;
  using StoryDataPtr = std::shared_ptr<Tarsk::StoryData>;
  System::Action<const StoryRowPtr&> OnSelect;

  void Initialize() override;
  void Load(Action onComplete) override;
  void Open(Action onComplete) override;
  void Close(Action onComplete) override;
  void ReOpen(Action onComplete) override;
  void Resign(Action onComplete) override;

  // Must run before SetData, which reads the list built here. A tab change within the same group
  // needs SetData alone.
  void Setup(std::uint32_t groupId, Engine::Material* summaryMat);
  void SetData(std::uint32_t storyMstId, Tarsk::ChapterType chapterType);
  Tarsk::ChapterType CurrentChapterType() const { return m_CurrentChapterType; }
  void LoadNoteImage(Action onComplete);
  void LoadChapterImage(const StoryRowPtr& storyMst, Action onComplete);
  // The story types a tab lists; an unknown tab is an error and lists nothing (NONE).
  static std::vector<Tarsk::STORY_TYPE> ConvertStoryTypes(Tarsk::ChapterType chapterType);

  const std::vector<StoryDataPtr>& StoryDataList() const { return m_StoryDataList; }
  const StoryDataPtr& BeginningStoryData() const { return m_BeginningStoryData; }
  StoryChapterScroll* scroll() const { return m_Scroll.Get(); }
  StoryAlbum* album() const { return m_StoryAlbum.Get(); }
  Engine::SceneObject* root() const { return m_ChapterRoot.Get(); }
  // Empty when there is no summary text object.
  std::string SummaryText() const { return m_Summary ? m_Summary->GetText() : std::string(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnFocusChanged(const StoryRowPtr& row);
  int BeginningIndex() const;

  Engine::Ref<StoryChapterScroll> m_Scroll;
  Engine::Ref<StoryAlbum> m_StoryAlbum;
  Engine::Ref<Lumeva::InOutAnimatorsController> m_BookAnimator;
  Engine::Ref<Tarsk::TextMeshUI> m_Summary;
  Engine::Ref<Engine::Graphic> m_SummaryImage;
  Engine::Ref<Engine::SceneObject> m_ChapterRoot;

  // Set by Setup and used to pick the note picture.
  Tarsk::BAND_CATEGORY m_BandCategory = Tarsk::BAND_CATEGORY::NONE;
  // The group's available stories for all tabs, sorted and without duplicate ids.
  std::vector<StoryDataPtr> m_GroupStoryDataList;
  // The part of the group list that the current tab shows, index for index the same as the
  // scroll's rows.
  std::vector<StoryDataPtr> m_StoryDataList;
  // The story focused when the list opens. It is null if the tab has no stories, and it does not
  // follow later focus changes.
  StoryDataPtr m_BeginningStoryData;
  Tarsk::ChapterType m_CurrentChapterType = Tarsk::ChapterType::None;
  // True while code places the focus, so that OnFocusChanged just updates the summary.
  bool m_ScrollSetupInProgress = false;
  // Both textures are kept between loading and showing, and are null after a failed load.
  Engine::Ref<Engine::Texture> m_NoteTexture;
  Engine::Ref<Engine::Texture> m_ChapterTexture;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryChapterListController);
};

}  // namespace Lumeva::Story

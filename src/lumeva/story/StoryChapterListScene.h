#pragma once
// The stories of one group as an open book: the chapter list of the group (over two tabs,
// Story and Everyday), then the part list of the chosen chapter. A stack of view states says
// which list is current and what the back button does. A part chosen there is checked,
// confirmed and played in the adventure scene; on the way back the reading goes to the server
// and the part's first-read rewards are announced.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "fenlow/tasks/TaskSequence.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/story/StoryChapterListController.h"
#include "lumeva/story/StoryListController.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/InOutAnimatorsController.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/tabs/Tabs.h"

namespace Lumeva {

class StoryChapterListScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  static constexpr float kShortMessageSeconds = 1.8f;
  static constexpr std::uint32_t kDefaultGroupId = 101;
  static constexpr const char* kGuideId = "SubTutorial_Story";

  struct MyInput {
    std::uint32_t GroupId = 0;
    Tarsk::ChapterType ChapterType = Tarsk::ChapterType::None;
    std::uint32_t StoryId = 0;
    std::uint32_t StoryPartId = 0;
  };
  struct MySave {
    std::uint32_t GroupId = 0;
    Tarsk::ChapterType ChapterType = Tarsk::ChapterType::None;
    std::uint32_t StoryId = 0;
    std::uint32_t StoryPartId = 0;
    bool StoryIsRead = false;
    bool HasRead = false;
  };
  struct GroupImageSet {
    Tarsk::BAND_CATEGORY category = Tarsk::BAND_CATEGORY::NONE;
    Engine::Ref<Engine::Material> material;
    Engine::Ref<Engine::Sprite> background;
    LUMEVA_STRUCT_FIELDS(GroupImageSet, category, material, background);
  };
  enum class ViewState { Chapter = 0, Section = 1 };

  static std::any CreateInput(std::uint32_t groupId, Tarsk::ChapterType chapterType, std::uint32_t storyId,
                              std::uint32_t storyPartId) {
    return MyInput{groupId, chapterType, storyId, storyPartId};
  }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::StoryChapterListScene; }
  void SetMainHeader() override;
  std::any CreateSceneSaveData() override { return m_MySave; }
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  Story::IStoryListController* CurrentController();
  void PushViewState(ViewState state) { m_Transition.push_back(state); }
  void ChangeState(ViewState state);
  bool PopViewState();
  void SetActiveIndexTab(int index, bool isActive, int spriteIndex);
  void SetActiveChapterTab(bool isActive);
  void UpdateChapterTabNewStoryBadge(std::uint32_t groupId);
  void SaveCurrent();
  void RequestStoreReview(std::uint32_t storyPartId);
  // The header's back: one view state back, or the scene popped.
  void Back();

  // The road of a chosen part.
  void OnRequestReadStoryPart(const Story::StoryPartPtr& part, bool isConfirm);
  void OpenPlayStoryDialog(const Story::StoryPartPtr& part);
  void PlayStory(const Story::StoryPartPtr& part);
  void OnNotReleaseStoryMessage(const Story::StoryPartPtr& part);
  // The text id (and arguments) of a locked part's message.
  static std::string NotReleaseMessage(const Tarsk::IStoryPartData& part);
  void OpenShortMessage(const std::string& text);
  // The adventure scene's input for a part: its script, or its movies as commands.
  static std::any CreateAdventureInput(const Tarsk::IStoryPartData& part);
  // After a band's encounter story: the notice of the chat chapter that follows it, unless
  // that chapter is open already.
  static void PushEncounterChatNotice(std::uint32_t storyPartId);

  const std::vector<ViewState>& Transition() const { return m_Transition; }
  const MySave& Save() const { return m_MySave; }
  Story::StoryChapterListController* chapterController() const { return m_ChapterController.Get(); }
  Story::StoryListController* storyController() const { return m_StoryController.Get(); }
  Tarsk::ImageTab* chapterTab() const { return m_ChapterTab.Get(); }
  bool IsTransitionFromTop() const { return m_IsTransitionFromTop; }
  bool ExistsReward() const { return m_ExistsReward; }
  std::uint32_t ReviewStoryPartId() const { return m_ReviewStoryPartId; }

 protected:
  void DoOnDestroy() override;

 private:
  void SetupViewState(std::uint32_t group, Tarsk::ChapterType& chapterType, std::uint32_t& storyId, std::uint32_t& storyPartId);
  void SetupScene(std::uint32_t group, Tarsk::ChapterType chapterType, std::uint32_t storyId, std::uint32_t storyPartId,
                  Engine::Material* summaryMaterial, Action onComplete);
  void OnTabSelected(int index);
  void OnChapterSelected(const Story::StoryRowPtr& story);
  void SendStoryRead(std::uint32_t storyId, std::uint32_t storyPartId, bool storyIsRead, Action onComplete);
  void AfterReturn();
  void StoreReviewCheck();
  void RunBetweenLocks(const char* name, std::vector<Fenlow::TaskSequence::Task> steps);
  Fenlow::TaskSequence::Task BesideContent(bool reopen, Fenlow::TaskSequence::Task step);

  Engine::Ref<Lumeva::InOutAnimatorsController> m_InOutAnimator;
  Engine::Ref<Lumeva::InOutAnimatorsController> m_BackgroundInOutAnimator;
  Engine::Ref<Story::StoryChapterListController> m_ChapterController;
  Engine::Ref<Story::StoryListController> m_StoryController;
  Engine::Ref<Tarsk::ImageTab> m_ChapterTab;
  std::vector<Engine::Ref<Engine::Sprite>> m_TabSprite;
  Engine::Ref<Engine::SceneObject> m_NewBadgeEveryday;
  Engine::Ref<Engine::SceneObject> m_NewBadgeStory;
  Engine::Ref<Engine::Image> m_Background;
  std::vector<GroupImageSet> m_GroupImageSet;

  MySave m_MySave;
  std::vector<ViewState> m_Transition;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  bool m_ExistsReward = false;
  bool m_IsTransitionFromTop = false;
  std::uint32_t m_ReviewStoryPartId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryChapterListScene);
};

}  // namespace Lumeva

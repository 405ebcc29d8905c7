#pragma once
// The comic list screen: the released comics as a grid of thumbnails, with a side tab for
// every group that has a released comic (and "all" first). A thumbnail opens the comic dialog
// on the comics of the current tab.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/comic/ComicDialog.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/menus/VerticalMenuTab.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva::Scenes::ComicListScene {

using ComicRow = Tarsk::MstPtr<Tarsk::ComicMst>;

// One thumbnail: the comic's picture and a button.
class ComicListItem : public Tarsk::ScrollItemBase {
 public:
  // Loads the comic's picture as thumbnail; onComplete once it has answered.
  void Setup(const ComicRow& comicMst, System::Action<> onComplete);
  // Replaces what a tap does: the decide sound, then the action.
  void SetOnClick(System::Action<> action);
  std::uint32_t ComicId() const { return m_ComicId; }
  Engine::Image* Thumbnail() const { return m_comicImage.Get(); }
  Tarsk::ButtonEvent* Button() const { return m_button.Get(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Image> m_comicImage;
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  std::uint32_t m_ComicId = 0;
  int m_Generation = 0;
  Tarsk::SpriteLoadHandle m_Load;

 public:
  LUMEVA_COMPONENT_DECLARE(ComicListItem);
};

class ComicListController : public Fenlow::FenlowBehaviour {
 public:
  // The tabs: all, then each released group category with a released comic, by group id.
  void Initialize();
  // The comics of the current tab, released ones only, in table order.
  void UpdateScrollView();
  void PlayAnimation(int n);
  void PauseAnimation();
  void ResumeAnimation();
  // A tab tapped: its category (NONE past the end) becomes current when it differs.
  void nextTab(int index);
  void OpenComicDialog(std::uint32_t comicId);

  Tarsk::BAND_CATEGORY NowTab() const { return m_NowTab; }
  const std::vector<Tarsk::BAND_CATEGORY>& TabGroups() const { return m_TabGroup; }
  const std::vector<ComicRow>& Comics() const { return m_comicMstList; }
  const std::vector<MenuData>& Tabs() const { return m_Tabs; }
  ComicDialog* Dialog() const { return m_comicDialog.Get(); }
  Tarsk::SimpleScroll* Scroll() const { return m_scroll.Get(); }
  VerticalMenuTab* MenuTab() const { return m_menuTab.Get(); }

 private:
  void BindItem(Tarsk::ScrollItemBase* item);

  Engine::Ref<Tarsk::SimpleScroll> m_scroll;
  Engine::Ref<VerticalMenuTab> m_menuTab;
  Engine::Ref<Tarsk::AnimatorPlayer> m_SideAnimator;
  Engine::Ref<Tarsk::AnimatorPlayer> m_ContentsAnimator;
  Engine::Ref<Engine::SceneTemplate> m_comicDialogTemplate;
  Engine::Ref<Engine::Transform> m_dialogRoot;
  std::vector<ComicRow> m_comicMstList;
  std::vector<Tarsk::BAND_CATEGORY> m_TabGroup;
  std::vector<MenuData> m_Tabs;
  Tarsk::BAND_CATEGORY m_NowTab = Tarsk::BAND_CATEGORY::NONE;
  Engine::Ref<ComicDialog> m_comicDialog;

 public:
  LUMEVA_COMPONENT_DECLARE(ComicListController);
};

}  // namespace Lumeva::Scenes::ComicListScene

namespace Lumeva {

class ComicListScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  static constexpr const char* kMovieKey = "Common_Comic";
  static constexpr const char* kTitleId = "ComicList";

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::ComicListScene; }
  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  Scenes::ComicListScene::ComicListController* Controller() const { return m_controller.Get(); }

 private:
  Engine::Ref<Tarsk::MenuTween> m_menuTween;
  Engine::Ref<Scenes::ComicListScene::ComicListController> m_controller;

 public:
  LUMEVA_COMPONENT_DECLARE(ComicListScene);
};

}  // namespace Lumeva

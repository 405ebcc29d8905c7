/*
 * Lists the released comics as thumbnails under category tabs and opens the tapped one in a
 * dialog. The scene drives the controller: reloading builds tabs and list, entering starts the
 * list's animation and holds it, and the step after entering lets it run. Within the controller a
 * tab changes the category, UpdateScrollView filters the comics, and BindItem fills each row by
 * its index in that filtered list. The same list goes to the dialog, so paging stays within the
 * chosen tab.
 */
#include "lumeva/comic/list/ComicListScene.h"

#include <algorithm>
#include <set>
#include <utility>

#include "lumeva/comic/view/ComicContent.h"
#include "lumeva/home/HomePresetView.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::Scenes::ComicListScene {

using Tarsk::BAND_CATEGORY;

namespace {
// The placeholder takes the id of the group that stands for the category.
constexpr const char* kUnitLogoPath = "BundleObjects/UnitLogo/unit_{0}";
}  // namespace

// ---- thumbnail ----

void ComicListItem::Setup(const ComicRow& comicMst, System::Action<> onComplete) {
  // Scroll rows are reused, so a load may answer after its row has moved on to another comic. If a
  // load was started as generation 4 and the row was set up again as 5, the late picture no longer
  // matches and is not shown.
  const int generation = ++m_Generation;
  m_Load.Dispose();
  m_ComicId = comicMst ? comicMst->Id() : 0;
  // The old picture is removed at once, so a reused row does not show the previous comic while the
  // new one loads.
  if (m_comicImage) m_comicImage->setSprite(nullptr);
  if (!comicMst) return onComplete.Call();
  const std::string path = Tarsk::AssetNames::FormatPath(ComicContent::COMIC_TEXTURE_PATH, comicMst->ImageName());
  Engine::Ref<ComicListItem> self(this);
  // An outdated answer skips the picture but still calls its completion, so a caller waiting for
  // it is not left hanging.
  auto shown = [self, generation, onComplete](Engine::Sprite* sprite) {
    if (self && self->m_Generation == generation && self->m_comicImage) self->m_comicImage->setSprite(sprite);
    onComplete.Call();
  };
  // Without a usable path no load is started; the row stays blank and completes straight away.
  if (path.empty()) return shown(nullptr);
  m_Load = Tarsk::SpriteLoader::TryLoadSprite(this, path, shown);
}

void ComicListItem::SetOnClick(System::Action<> action) {
  if (!m_button) return;
  m_button->SetOnClick([action] {
    Tarsk::UiSound::PlaySe(Tarsk::ButtonSeSettings::GetSoundKey(Tarsk::ButtonSeKey::Decide00));
    action.Call();
  });
}

// Raising the generation before the load is dropped makes an answer that still arrives count as
// outdated.
void ComicListItem::OnDestroy() {
  ++m_Generation;
  m_Load.Dispose();
  ScrollItemBase::OnDestroy();
}

// ---- list ----

void ComicListController::Initialize() {
  // Resetting the category makes the list start with all comics. m_TabGroup and m_Tabs run in
  // parallel, with the all tab at index 0, so an entry added to one needs its partner in the
  // other; nextTab turns a tab index into a category through them.
  m_NowTab = BAND_CATEGORY::NONE;
  m_TabGroup = {BAND_CATEGORY::NONE};
  m_Tabs = {MenuData(std::string(), Tarsk::TextMstTable::GetText("Common_AllSelect"))};
  // The categories that have a released comic.
  std::set<BAND_CATEGORY> withComics;
  for (const auto& comic : ComicContent::ReleasedComics())
    withComics.insert(Tarsk::GroupUtils::GetBandCategory(comic->MasterGroupId()));
  // The first released group row of each category, by group id.
  std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> groups;
  std::set<BAND_CATEGORY> seen;
  // The insert stands last in the condition on purpose: an unavailable row must not use up its
  // category, or a later available row of that category would be passed over.
  for (const auto& row : Tarsk::GroupMstTable::Items())
    if (row && Tarsk::IGameMstExtensions::IsAvailable(*row) && seen.insert(row->Category()).second) groups.push_back(row);
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
  for (const auto& group : groups) {
    // A category without a released comic gets no tab, so a tab does not open on an empty list.
    if (!withComics.count(group->Category())) continue;
    m_TabGroup.push_back(group->Category());
    if (group->Category() == BAND_CATEGORY::OTHER)
      m_Tabs.emplace_back(std::string(), Tarsk::TextMstTable::GetText("Common_GroupOther"));
    else
      m_Tabs.emplace_back(Tarsk::AssetNames::FormatPath(kUnitLogoPath, std::to_string(group->Id())), std::string());
  }
  Engine::Ref<ComicListController> self(this);
  if (m_menuTab)
    m_menuTab->Setup(m_Tabs, 0, System::Action<int>([self](int index) {
                       if (self) self->nextTab(index);
                     }));
  UpdateScrollView();
}

// Refills the list for the current tab. This has to happen before the scroll is created, because
// BindItem reads the rows by index from it, and the bind handler is set before Create for the same
// reason.
void ComicListController::UpdateScrollView() {
  m_comicMstList.clear();
  for (const auto& comic : ComicContent::ReleasedComics())
    if (m_NowTab == BAND_CATEGORY::NONE || Tarsk::GroupUtils::GetBandCategory(comic->MasterGroupId()) == m_NowTab)
      m_comicMstList.push_back(comic);
  if (m_scroll) {
    m_scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>::Bind(this, &ComicListController::BindItem);
    m_scroll->Create(static_cast<int>(m_comicMstList.size()), nullptr);
  }
  // The list rises into place; the tab column stays as it is.
  if (m_ContentsAnimator) m_ContentsAnimator->Play(2, nullptr);
}

void ComicListController::BindItem(Tarsk::ScrollItemBase* base) {
  auto* item = dynamic_cast<ComicListItem*>(base);
  const int index = base ? base->Index() : -1;
  // An index outside the current list is ignored, so the row keeps what it had.
  if (!item || index < 0 || index >= static_cast<int>(m_comicMstList.size())) return;
  const auto comic = m_comicMstList[static_cast<std::size_t>(index)];
  item->Setup(comic, nullptr);
  Engine::Ref<ComicListController> self(this);
  // The click keeps the comic's id, not its index, since an index means another comic once the tab
  // changes.
  const std::uint32_t id = comic->Id();
  item->SetOnClick([self, id] {
    if (self) self->OpenComicDialog(id);
  });
}

// Plays the tab column and the list together, unlike a tab change, which replays the list alone.
void ComicListController::PlayAnimation(int n) {
  if (m_SideAnimator) m_SideAnimator->Play(n, nullptr);
  if (m_ContentsAnimator) m_ContentsAnimator->Play(n, nullptr);
}

void ComicListController::PauseAnimation() {
  if (m_SideAnimator) m_SideAnimator->Pause();
  if (m_ContentsAnimator) m_ContentsAnimator->Pause();
}

void ComicListController::ResumeAnimation() {
  if (m_SideAnimator) m_SideAnimator->Resume();
  if (m_ContentsAnimator) m_ContentsAnimator->Resume();
}

// An index outside the tabs counts as the all tab: 7 with three tabs gives NONE and marks tab 0.
// Tapping the tab already open returns early, without rebuilding the list or replaying its
// animation.
void ComicListController::nextTab(int index) {
  const BAND_CATEGORY category =
      index >= 0 && index < static_cast<int>(m_TabGroup.size()) ? m_TabGroup[static_cast<std::size_t>(index)] : BAND_CATEGORY::NONE;
  if (category == m_NowTab) return;
  m_NowTab = category;
  UpdateScrollView();
  // The tab tapped is the one marked.
  const auto at = std::find(m_TabGroup.begin(), m_TabGroup.end(), category);
  // After Initialize the search succeeds, because the category comes from m_TabGroup itself or is
  // NONE, its first entry.
  if (m_menuTab) m_menuTab->SetSelect(static_cast<int>(at - m_TabGroup.begin()));
}

// The dialog is made on the first tap and used again afterwards; Setup gives it the current list
// each time. Without a dialog root it is placed under the controller itself.
void ComicListController::OpenComicDialog(std::uint32_t comicId) {
  if (!m_comicDialog && m_comicDialogTemplate) {
    Engine::Transform* parent = m_dialogRoot ? m_dialogRoot.Get() : transform();
    if (auto* made = m_comicDialogTemplate->Instantiate(parent)) m_comicDialog = made->GetComponent<ComicDialog>();
  }
  if (!m_comicDialog) return;
  m_comicDialog->Setup(m_comicMstList, comicId);
  m_comicDialog->Open();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ComicListItem, Tarsk::ScrollItemBase, "Lumeva.Scenes.ComicListScene.ComicListItem", m_comicImage,
                                m_button);
LUMEVA_COMPONENT_DEFINE(ComicListController, "Lumeva.Scenes.ComicListScene.ComicListController", m_scroll, m_menuTab,
                        m_SideAnimator, m_ContentsAnimator, m_comicDialogTemplate, m_dialogRoot);

}  // namespace Lumeva::Scenes::ComicListScene

namespace Lumeva {

void ComicListScene::ReloadScene(bool isForward, Action onComplete) {
  if (m_controller) m_controller->Initialize();
  CommonBgMovieScene::PlayKey(kMovieKey, nullptr, false);
  if (m_menuTween) m_menuTween->Prepare(isForward);
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  onComplete.Call();
}

void ComicListScene::EnterScene(bool isForward, Action onComplete) {
  if (m_controller) {
    // Playing and pausing at once puts the animators at their start and holds them there, so the
    // list does not move under the wipe. PostEnterScene resumes them.
    m_controller->PlayAnimation(0);
    m_controller->PauseAnimation();
  }
  // Entering is complete when both the menu tween and the wipe have finished, in either order: 2,
  // 1, 0. The counter is shared because copies of the callback go to both. A missing tween reports
  // at once, otherwise the count would stay at 1.
  auto pending = std::make_shared<int>(2);
  Action done([pending, onComplete] {
    if (--*pending == 0) onComplete.Call();
  });
  if (m_menuTween)
    m_menuTween->Enter(isForward, done);
  else
    done.Call();
  WipeSystem::Play(done);
}

void ComicListScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, kTitleId, true, true, false, false, Tarsk::SceneType::SizeOf, {});
  Engine::Ref<ComicListScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
    if (!self) return;
    // Input stays locked until the wipe's callback, so a second tap cannot leave the scene twice.
    // The lock is released before the scene reference is checked, so it is freed even if the scene
    // is gone.
    auto lock = Tarsk::InputManager::Lock(self.Get());
    WipeSystem::PreparePlay(Action([self, lock] {
      Tarsk::InputManager::Unlock(lock);
      if (self) self->PopScene();
    }));
  }));
}

// The header is set up before its entrance plays, and the list animation held since EnterScene
// starts moving alongside it.
void ComicListScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  if (m_controller) m_controller->ResumeAnimation();
  Tarsk::MainHeader::PlayEnter(isForward, std::move(onComplete));
}

void ComicListScene::PreExitScene(bool isForward, Action onComplete) {
  // The action is removed before the exit plays, so a tap on the back button during it no longer
  // reaches this scene.
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void ComicListScene::ExitScene(bool isForward, Action onComplete) {
  // Without a tween the exit completes immediately, as the completion must run on both paths.
  if (m_menuTween) return m_menuTween->Exit(isForward, std::move(onComplete));
  onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(ComicListScene, "Lumeva.ComicListScene", m_menuTween, m_controller);

}  // namespace Lumeva

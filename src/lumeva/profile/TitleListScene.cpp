/*
 * Loads the title list overlay, brings in the header and hands the list controller its titles.
 * Open() starts the load and continues in its callback, where the contents are hidden until
 * OpenDialog() has built the list. While the service runs, OpenDialog() waits for the header's
 * enter animation; after its end it is called straight away. The caller's onClosed travels through
 * these callbacks to both the back button and the controller.
 */
#include "lumeva/profile/TitleListScene.h"

#include <vector>

#include "engine/Log.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

namespace {
using TitleListOverlay = Tarsk::MicroSceneOverlay<TitleListScene>;
constexpr const char* kHeaderTitle = "TitleListView";
}  // namespace

TitleListScene* TitleListScene::Instance() { return TitleListOverlay::Instance(); }
bool TitleListScene::IsExists() { return Instance() != nullptr; }

void TitleListScene::Awake() {
  // An instance that fails to claim the overlay stops here and builds no contents.
  if (!TitleListOverlay::Claim(this)) return;
  // The template is instantiated only when no controller is set yet, so an existing list is not
  // doubled.
  if (!m_controller && m_ContentTemplate)
    if (auto* root = m_ContentTemplate->Instantiate(transform())) m_controller = root->GetComponent<Scenes::TitleList::TitleListController>();
}

void TitleListScene::OnDestroy() {
  TitleListOverlay::Release(this);
  Fenlow::FenlowBehaviour::OnDestroy();
}

void TitleListScene::Open(std::shared_ptr<const Tarsk::UserData> friendData, Action onClosed) {
  TitleListOverlay::Load(Tarsk::SceneType::TitleListScene, System::Action<TitleListScene*>([friendData, onClosed](TitleListScene* scene) {
                           if (!scene) {
                             Engine::Log::Error("title list: the screen could not be loaded");
                             // The opener still gets its closed callback when loading fails, so it
                             // is not left waiting for a screen that never came.
                             return onClosed.Call();
                           }
                           // The contents stay unseen until the list comes in.
                           scene->HideDialogContents();
                           // After the end of the service the header shows no player status.
                           const bool closed = LumevaGameUtil::IsGameClosed();
                           Tarsk::MainHeader::SetupByTitleId(true, kHeaderTitle, !closed, false, false, false, Tarsk::SceneType::SizeOf);
                           if (closed) {
                             scene->OpenDialog(friendData, onClosed);
                             Tarsk::MainHeader::SetMenuButtonActive(false);
                             Tarsk::MainHeader::PlayEnter(true, nullptr);
                             return;
                           }
                           // The screen may be destroyed while the header is still coming in; the
                           // reference is tested in the callback, which then does nothing.
                           Engine::Ref<TitleListScene> self(scene);
                           Tarsk::MainHeader::PlayEnter(true, Action([self, friendData, onClosed] {
                                                          if (self) self->OpenDialog(friendData, onClosed);
                                                        }));
                         }));
}

void TitleListScene::OpenDialog(std::shared_ptr<const Tarsk::UserData> friendData, Action onClosed) {
  // Set before the controller check, so that the back button works even on a screen without a
  // list.
  Tarsk::MainHeader::SetBackButtonAction(this, onClosed);
  if (!m_controller) return Engine::Log::Error("title list: the screen has no list");
  std::vector<Scenes::TitleList::TitlePtr> all;
  std::uint32_t mainTitleId = 0;
  if (friendData) {
    all.assign(friendData->Titles().begin(), friendData->Titles().end());
    // For another player the first title in his list counts as the main one. An empty list or a
    // null first entry leaves the id at 0.
    if (!all.empty() && all.front()) mainTitleId = all.front()->TitleId();
  } else {
    all.assign(Tarsk::MngTitleData::TitleDataList().begin(), Tarsk::MngTitleData::TitleDataList().end());
    mainTitleId = Tarsk::MngUserData::TitleId();
  }
  m_controller->OnClose = [onClosed] { onClosed.Call(); };
  // Create() comes before PlayAnimation(), so the list is already built when it comes in.
  m_controller->Create(std::move(all), mainTitleId, LumevaGameUtil::IsGameClosed());
  m_controller->PlayAnimation(0);
}

void TitleListScene::HideDialogContents() {
  if (m_controller) m_controller->HideContents();
}

LUMEVA_COMPONENT_DEFINE(TitleListScene, "Lumeva.TitleListScene", m_ContentTemplate);

}  // namespace Lumeva

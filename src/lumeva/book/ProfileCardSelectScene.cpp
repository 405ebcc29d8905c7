/*
 * Opens and closes the card selection as a separately loaded overlay and ties it to the main
 * header. Open loads the scene and passes its arguments to OpenView, which activates the content,
 * sets up the header and fills the list from the header's enter callback. Awake must have supplied
 * the controller by then; without it the header is still set up, but no list appears.
 */
#include "lumeva/book/ProfileCardSelectScene.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

namespace {
using CardSelectOverlay = Tarsk::MicroSceneOverlay<ProfileCardSelectScene>;
constexpr const char* kHeaderTitle = "ProfileMemberSelect";
}  // namespace

ProfileCardSelectScene* ProfileCardSelectScene::Instance() { return CardSelectOverlay::Instance(); }

void ProfileCardSelectScene::Awake() {
  if (!CardSelectOverlay::Claim(this)) return;
  // A controller that is already set is kept; otherwise it comes from the instantiated content.
  if (!m_controller && m_ContentTemplate)
    if (auto* root = m_ContentTemplate->Instantiate(transform()))
      m_controller = root->GetComponent<ProfileCardSelect::ProfileCardSelectController>();
}

void ProfileCardSelectScene::OnDestroy() {
  CardSelectOverlay::Release(this);
  Fenlow::FenlowBehaviour::OnDestroy();
}

void ProfileCardSelectScene::Open(std::uint32_t cardId, bool cardEvolve, OnCardClick onCardClick, Action onComplete) {
  CardSelectOverlay::Load(Tarsk::SceneType::ProfileCardSelectScene,
                          System::Action<ProfileCardSelectScene*>([cardId, cardEvolve, onCardClick, onComplete](ProfileCardSelectScene* scene) {
                            if (!scene) return Engine::Log::Error("card selection: the screen could not be loaded");
                            scene->OpenView(cardId, cardEvolve, onCardClick, onComplete);
                          }));
}

// Does not run onComplete; only the header's back button does that.
void ProfileCardSelectScene::Close() {
  auto* scene = Instance();
  if (!scene) return;
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(true, nullptr);
  if (scene->m_controller) scene->m_controller->sceneObject()->SetActive(false);
}

void ProfileCardSelectScene::OpenView(std::uint32_t cardId, bool cardEvolve, OnCardClick onCardClick, Action onComplete) {
  if (m_controller) {
    m_controller->sceneObject()->SetActive(true);
    // Hidden before the header starts to enter, because Initialized runs only in the callback
    // below and the previous opening's grid could otherwise show until then.
    m_controller->HideUntilCaptured();
  }
  Tarsk::MainHeader::SetupByTitleId(true, kHeaderTitle, true, true, false, false, Tarsk::SceneType::SizeOf);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([onComplete] {
    // Cleared before onComplete runs, so a back action that the opener sets there is not wiped.
    Tarsk::MainHeader::ClearBackButtonAction();
    Tarsk::MainHeader::PlayExit(true, nullptr);
    onComplete.Call();
  }));
  Engine::Ref<ProfileCardSelectScene> self(this);
  Tarsk::MainHeader::PlayEnter(true, Action([self, cardId, cardEvolve, onCardClick] {
    if (!self) return;
    if (!self->m_controller) return Engine::Log::Error("card selection: the screen has no list");
    self->m_controller->Initialized(cardId, cardEvolve, onCardClick);
  }));
  // The side and the contents open.
  if (m_controller) m_controller->PlayAnimation(0);
}

LUMEVA_COMPONENT_DEFINE(ProfileCardSelectScene, "Lumeva.ProfileCardSelectScene", m_ContentTemplate);

}  // namespace Lumeva

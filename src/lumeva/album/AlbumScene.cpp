/*
 * Takes the album screen from loading to leaving. ReloadScene gets the card list, from the server
 * or offline from a sample file, then chains header, wipe and controller set-up, while the opening
 * is held at its start until PostEnterScene plays it. PreExitScene gives back what the screen
 * took: back button, multi-touch, pictures and token. Callbacks can run after the scene is gone,
 * so they check their reference first, and those that carry onComplete still call it, or the scene
 * change would never end.
 */
#include "lumeva/album/AlbumScene.h"

#include <fstream>
#include <iterator>

#include "system/Json.h"

#include "engine/Log.h"
#include "lumeva/album/AlbumDownloader.h"
#include "lumeva/home/HomePresetView.h"
#include "system/Statics.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"

namespace Lumeva {

namespace {

Engine::Ref<AlbumScene> s_albumScene;
const System::StaticReset s_albumSceneReset([] { s_albumScene = nullptr; });
constexpr std::size_t kSampleAlbumMaxCards = 10000;

}  // namespace

AlbumScene* AlbumScene::Instance() { return s_albumScene.Get(); }

void AlbumScene::DoAwake() { s_albumScene = Engine::Ref<AlbumScene>(this); }

// Clears the reference only if it still points here: a newer scene may have registered itself in
// DoAwake before this one is destroyed.
void AlbumScene::DoOnDestroy() {
  if (s_albumScene.Get() == this) s_albumScene = nullptr;
}

// A file that cannot be opened gives an empty list without a warning. master_card_id is required,
// the other two fields default to 0: {"cards":[{"master_card_id":101}]} gives one card with 101,
// 0, 0.
Scripts::Album::MngAlbumData::CardList AlbumScene::ReadSampleAlbum(const std::filesystem::path& file) {
  Scripts::Album::MngAlbumData::CardList cards;
  std::ifstream in(file, std::ios::binary);
  if (!in) return cards;
  try {
    const auto json = nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(in)), {}));
    for (const auto& card : json.at("cards")) {
      // Entries past the limit are ignored without an error; the first 10000 are kept.
      if (cards.size() >= kSampleAlbumMaxCards) break;
      cards.push_back({card.at("master_card_id").get<std::uint32_t>(), card.value<std::uint8_t>("evolve", 0),
                       card.value<std::uint8_t>("sign_flag", 0)});
    }
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("AlbumScene: the sample album cannot be read: ") + e.what());
    // Drops the cards read before the bad entry too, so callers get the full list or none, never a
    // part.
    cards.clear();
  }
  return cards;
}

void AlbumScene::LoadScene(bool isForward, Action onComplete) { ReloadScene(isForward, std::move(onComplete)); }

void AlbumScene::ReloadScene(bool isForward, Action onComplete) {
  // The pointer form of any_cast gives null for input of another type, and m_Offline then keeps
  // its earlier value.
  if (const auto* input = std::any_cast<MyInput>(&InputData())) m_Offline = input->offline;
  // The opening waits at its start until the screen has come in.
  const Action hold([self = Engine::Ref<AlbumScene>(this)] {
    if (self && self->m_Controller) self->m_Controller->SetAnimation();
  });
  // Coming back needs no new list and no set-up: the load is reported done at once and only the
  // opening is held again.
  if (!isForward) {
    onComplete.Call();
    return hold.Call();
  }
  Engine::Ref<AlbumScene> self(this);
  // The header comes in and the wipe opens on the held opening, then the views are set up.
  // The header is set up for this screen first, so that it never comes in with the last
  // screen's buttons.
  auto initialize = Action([self, isForward, onComplete] {
    if (!self) return onComplete.Call();
    self->SetMainHeader();
    Tarsk::MainHeader::PlayEnter(isForward, Action([self, onComplete] {
                                   Lumeva::WipeSystem::Play(Action([self, onComplete] {
                                     if (!self || !self->m_Controller) return onComplete.Call();
                                     self->m_Controller->Initialize(onComplete);
                                   }));
                                 }));
  });
  // Without the server there is no screen below: leaving goes back to the title.
  if (m_Controller) m_Controller->SetLeave(m_Offline ? Action([] { Tarsk::TarskUtils::ResetApplication(); }) : Action());
  if (m_Offline) {
    // A list that is already there is kept; the file is read only when there is none.
    if (Scripts::Album::MngAlbumData::UnitIdList().empty())
      Scripts::Album::MngAlbumData::SetUnitIdList(ReadSampleAlbum(AlbumDownloader::ShippedFolder() / "SampleAlbum.json"));
    initialize.Call();
    return hold.Call();
  }
  // Without an answer the album opens on the list it has: the screen never waits for good.
  Scripts::Album::MngAlbumData::SendHome(initialize, System::Action<Tarsk::RESULT_CODE>([initialize](Tarsk::RESULT_CODE) { initialize.Call(); }));
  hold.Call();
}

void AlbumScene::SetMainHeader() {
  Tarsk::MainHeader::Setup(true, "", Tarsk::SceneType::AlbumScene, true, "", false, false);
  Tarsk::MainHeader::HideRightContents();
  Engine::Ref<AlbumScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self && self->m_Controller) self->m_Controller->Back();
  });
}

void AlbumScene::EnterScene(bool isForward, Action onComplete) {
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  onComplete.Call();
}

void AlbumScene::PostEnterScene(bool isForward, Action onComplete) {
  // Needed on the way back, where ReloadScene returns before setting up the header. Going forward
  // it repeats the same set-up.
  SetMainHeader();
  Tarsk::InputManager::SetMultiTouch(this, true);
  Engine::Ref<AlbumScene> self(this);
  Lumeva::WipeSystem::PlayAlongside([isForward](Action done) { Tarsk::MainHeader::PlayEnter(isForward, done); },
                                    Action([self, onComplete] {
                                      // Without a controller there is no opening to play, so the
                                      // entry is reported done directly.
                                      if (!self || !self->m_Controller) return onComplete.Call();
                                      self->m_Controller->StartAnimation(onComplete);
                                    }));
}

void AlbumScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::InputManager::SetMultiTouch(this, false);
  // The downloader may already be gone, hence the check. The token is static and is dropped either
  // way.
  if (auto* downloader = AlbumDownloader::Instance()) downloader->DestroyImage();
  AlbumDownloader::DestroyTokenObject();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

LUMEVA_COMPONENT_DEFINE(AlbumScene, "Lumeva.AlbumScene", m_Controller);

}  // namespace Lumeva

/*
 * Shows the available events as banners in a dialog on an overlay scene and moves to the top scene
 * of the event the player taps. The static entry point hides the main header, loads the overlay
 * and hands it the caller's callback; the overlay then wires its dialog's click and close handlers
 * before opening it. A tap records a result code, plays a wipe, changes scene and closes the
 * dialog. The close handler turns that code into the bool the caller receives: true for a chosen
 * event, false otherwise.
 */
#include "lumeva/event/EventSelectScene.h"

#include <algorithm>
#include <any>

#include "engine/Log.h"
#include "lumeva/event/EventTopScene.h"
#include "lumeva/event/StarEventTopScene.h"
#include "lumeva/multi/core/MultiEventTopInput.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::Event::Select {

using Tarsk::Scripts::UI::Banner::EventBanner;

std::vector<EventBanner*> EventSelectDialog::Banners() const {
  if (!m_EventBannerRoot) return {};
  return m_EventBannerRoot->sceneObject()->GetComponentsInChildren<EventBanner>(false);
}

void EventSelectDialog::DoOnOpen() {
  Engine::Ref<EventSelectDialog> self(this);
  if (m_EventBannerPrefab && m_EventBannerRoot) {
    for (const auto& eventData : Tarsk::MngEventData::FindAvaliableEventDataCollection()) {
      auto* root = m_EventBannerPrefab->Instantiate(m_EventBannerRoot.Get());
      auto* banner = root ? root->GetComponent<EventBanner>() : nullptr;
      if (!banner) continue;
      // The collection being looped over is a temporary, so the click handler keeps its own shared
      // pointer to hold the event alive after the loop ends.
      std::shared_ptr<Tarsk::EventData> chosen = eventData;
      banner->OnClick(System::Action<>([self, chosen] {
        if (!self) return;
        // The code must be set before the event is raised: the click handler leads to the dialog
        // closing, and the close handler reads this code to tell a choice from a cancel.
        self->SetResultCode(Tarsk::DialogResultCode::Append_0);
        self->OnClickEvent.Call(*chosen);
      }));
      banner->SetUp(eventData.get(), nullptr);
    }
  } else {
    Engine::Log::Error("event select: the dialog has no banner template or root");
  }
  RemoveOldConfirmedEventID();
}

// Opening instantiates a fresh set of banners under the root, so the old ones are destroyed here;
// otherwise a second opening would show each event twice.
void EventSelectDialog::DoOnClosed() {
  for (auto* banner : m_EventBannerRoot ? m_EventBannerRoot->sceneObject()->GetComponentsInChildren<EventBanner>(true)
                                        : std::vector<EventBanner*>{})
    Engine::Object::Destroy(banner->sceneObject());
}

// Drops confirmed ids whose events are no longer available. With a list of 3, 5, 9 and events 5,
// 9, 12 available, 3 is removed and 12 is not added. True means the list changed in memory, even
// if saving failed; an unchanged list is not saved.
bool EventSelectDialog::RemoveOldConfirmedEventID() {
  auto& save = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData();
  auto& list = save.ConfirmedEventIDList();
  const auto available = Tarsk::MngEventData::FindAvaliableEventDataCollection();
  std::vector<std::uint32_t> gone;
  for (std::uint32_t id : list)
    if (std::none_of(available.begin(), available.end(), [id](const auto& e) { return e->EventId() == id; })) gone.push_back(id);
  if (gone.empty()) return false;
  std::erase_if(list, [&](std::uint32_t id) { return std::find(gone.begin(), gone.end(), id) != gone.end(); });
  if (!save.Save()) Engine::Log::Warning("event select: the confirmed events were not saved");
  return true;
}

LUMEVA_DERIVED_COMPONENT_DEFINE(EventSelectDialog, Tarsk::DialogBase, "Lumeva.Event.Select.EventSelectDialog", m_EventBannerPrefab,
                                m_EventBannerRoot);

}  // namespace Lumeva::Event::Select

namespace Lumeva {

namespace {
using EventSelectOverlay = Tarsk::MicroSceneOverlay<EventSelectScene>;
}  // namespace

EventSelectScene* EventSelectScene::Instance() { return EventSelectOverlay::Instance(); }

void EventSelectScene::Awake() {
  if (!EventSelectOverlay::Claim(this)) return;
  if (m_Dialog) m_Dialog->sceneObject()->SetActive(false);
}

void EventSelectScene::OnDestroy() { EventSelectOverlay::Release(this); }

// The header leaves before the load starts, so a failed load has to bring it back and still answer
// the caller with false.
void EventSelectScene::Open(System::Action<bool> onClosed) {
  Tarsk::MainHeader::PlayExit(false, nullptr);
  EventSelectOverlay::Load(Tarsk::SceneType::EventSelectScene, System::Action<EventSelectScene*>([onClosed](EventSelectScene* scene) {
                             if (!scene) {
                               Engine::Log::Error("event select: the overlay could not be loaded");
                               Tarsk::MainHeader::PlayEnter(false, nullptr);
                               return onClosed.Call(false);
                             }
                             scene->OnCloseAction = onClosed;
                             scene->OpenDialog();
                           }));
}

void EventSelectScene::Close() {
  if (auto* scene = Instance(); scene && scene->m_Dialog) scene->m_Dialog->Close();
}

bool EventSelectScene::IsOpened() {
  auto* scene = Instance();
  return scene && scene->m_Dialog && scene->m_Dialog->IsOpened();
}

void EventSelectScene::OpenDialog() {
  if (!m_Dialog) {
    Engine::Log::Error("event select: the overlay has no dialog");
    Tarsk::MainHeader::PlayEnter(false, nullptr);
    return OnCloseAction.Call(false);
  }
  Engine::Ref<EventSelectScene> self(this);
  Engine::Ref<Event::Select::EventSelectDialog> dialog = m_Dialog;
  m_Dialog->OnClickEvent = System::Action<const Tarsk::EventData&>([dialog](const Tarsk::EventData& eventData) {
    // Fetched again by id to get a pointer the wipe callback can own, since the reference is only
    // borrowed for this call.
    auto chosen = Tarsk::MngEventData::GetEventData(eventData.EventId());
    // Input stays locked until the wipe callback runs, so the lock travels into that callback to
    // be released there.
    auto lock = Tarsk::InputManager::Lock();
    WipeSystem::PreparePlay(System::Action<>([lock, chosen, dialog] {
      Tarsk::InputManager::Unlock(lock);
      if (chosen) ChangeScene(*chosen);
      if (dialog) dialog->Close();
    }));
  });
  m_Dialog->OnClose = Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode code) {
    const bool chosen = code == Tarsk::DialogResultCode::Append_0;
    // The header returns only on a cancel; after a choice the scene change is already under way.
    if (!chosen) Tarsk::MainHeader::PlayEnter(false, nullptr);
    if (self) self->OnCloseAction.Call(chosen);
  });
  m_Dialog->Open();
}

// SizeOf stands for an event type without a top scene, and ChangeScene tests for it.
Tarsk::SceneType EventSelectScene::TopSceneType(Tarsk::EVENT_TYPE type) {
  switch (type) {
    case Tarsk::EVENT_TYPE::ICON_COLLECTION:
    case Tarsk::EVENT_TYPE::SOLO_POINT: return Tarsk::SceneType::EventTopScene;
    case Tarsk::EVENT_TYPE::MULTI_RANKING: return Tarsk::SceneType::MultiEventTopScene;
    case Tarsk::EVENT_TYPE::STAR: return Tarsk::SceneType::StarEventTopScene;
    default: return Tarsk::SceneType::SizeOf;
  }
}

// The type held in the result must suit the scene TopSceneType picks for the same event, so a new
// event type needs a case in both switches.
std::any EventSelectScene::TopSceneInput(const Tarsk::EventData& eventData) {
  switch (eventData.EventType()) {
    case Tarsk::EVENT_TYPE::ICON_COLLECTION:
    case Tarsk::EVENT_TYPE::SOLO_POINT: return EventTopScene::MyInput(eventData.EventId());
    case Tarsk::EVENT_TYPE::STAR: return StarEventTopScene::MyInput(eventData.EventId());
    // Entered from the selection, the multiplayer top does not open its selection view at once.
    case Tarsk::EVENT_TYPE::MULTI_RANKING: return MultiEventTopInput{eventData.EventId(), false};
    default: return {};
  }
}

void EventSelectScene::ChangeScene(const Tarsk::EventData& eventData) {
  const Tarsk::SceneType next = TopSceneType(eventData.EventType());
  // Leaving here first means an unsupported type neither updates the banner list nor touches the
  // scene stack.
  if (next == Tarsk::SceneType::SizeOf) return;
  Tarsk::MngEventData::UpdateEventUpdateTopBannerList();
  Tarsk::SceneController::CleanPushSceneSingle(next, TopSceneInput(eventData));
}

LUMEVA_COMPONENT_DEFINE(EventSelectScene, "Lumeva.EventSelectScene", m_Dialog);

}  // namespace Lumeva

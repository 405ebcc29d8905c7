/*
 * Loads an event's opening template, dresses it with the event's logo and group colour, plays its
 * animation and removes it. Start chains these steps through callbacks: loading yields an instance
 * or null, Setup waits for the logo, Play waits for the animation state, and Destroy runs before
 * the caller is told. A missing row or animator skips its step and still calls back, so the caller
 * can go on. The star variant overrides the virtual Setup to load a second picture in parallel.
 */
#include "lumeva/event/EventOpening.h"

#include <memory>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "extension/AnimatorExtension.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Lumeva::Scripts::Event {

void EventOpening::Start(const Engine::Component* owner, Engine::Transform* parent, std::uint32_t eventId, Action onComplete) {
  LoadOpeningEffect(owner, parent, eventId, System::Action<EventOpening*>([eventId, onComplete](EventOpening* opening) {
                      // Null stands for every way of having no opening, so the caller goes on at
                      // once.
                      if (!opening) return onComplete.Call();
                      Engine::Ref<EventOpening> self(opening);
                      opening->Setup(eventId, Action([self, onComplete] {
                                       // The instance may be destroyed while its logo loads; the
                                       // caller must still hear back, or it would wait for good.
                                       if (!self) return onComplete.Call();
                                       self->Play(Action([self, onComplete] {
                                         if (self) self->Destroy();
                                         onComplete.Call();
                                       }));
                                     }));
                    }));
}

void EventOpening::LoadOpeningEffect(const Engine::Component* owner, Engine::Transform* parent, std::uint32_t eventId,
                                     System::Action<EventOpening*> onComplete) {
  const auto row = Tarsk::EventMstTable::Get(eventId);
  if (!row || row->OpeningObjName().empty()) return onComplete.Call(nullptr);
  LoadOpeningEffect(owner, parent, row->OpeningObjName(), std::move(onComplete));
}

// The file name is appended to kPathFormat, so "Abc" loads
// "BundleObjects/EventOpening/Prefabs/Abc". A null owner answers null without a load.
void EventOpening::LoadOpeningEffect(const Engine::Component* owner, Engine::Transform* parent, const std::string& fileName,
                                     System::Action<EventOpening*> onComplete) {
  if (!owner) return onComplete.Call(nullptr);
  // The loader answers only while its owner lives; a template without an opening stays as made.
  Tarsk::PrefabLoader::TryLoadPrefab(owner, std::string(kPathFormat) + fileName,
                                     Tarsk::TemplateCallback([parent, onComplete](Engine::SceneTemplate* found) {
                                       auto* object = found ? found->Instantiate(parent) : nullptr;
                                       onComplete.Call(object ? object->GetComponent<EventOpening>() : nullptr);
                                     }));
}

void EventOpening::Awake() {
  // An animator without a controller gets one with an idle state and the state Play asks for,
  // lasting m_Length seconds (1.6 unless the template changes it). A controller already set is
  // kept.
  if (m_Animator && !m_Animator->controller()) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState(0, "Idle", 0.0f);
    controller->AddState(0, kStateName, m_Length);
    m_Animator->setController(controller);
  }
}

// The pointer leads into m_GradationList, so it holds only while the list is unchanged and the
// opening lives.
const Engine::Color* EventOpening::GetGradation(Tarsk::BAND_CATEGORY category) const {
  for (const auto& pair : m_GradationList)
    if (pair.m_Key == category) return &pair.m_Value;
  return nullptr;
}

void EventOpening::Setup(std::uint32_t eventId, Action onComplete) {
  const auto row = Tarsk::EventMstTable::Get(eventId);
  if (!row) return onComplete.Call();
  // Goes through the virtual overload, so a star opening reached by Start also loads its
  // background.
  Setup(eventId, row->OpeningGroupBg(), std::move(onComplete));
}

void EventOpening::Setup(std::uint32_t eventId, Tarsk::BAND_CATEGORY category, Action onComplete) {
  // A category without a pair leaves the background in the colour it already has.
  if (m_EventBg)
    if (const auto* colour = GetGradation(category)) m_EventBg->setColor(*colour);
  Engine::Ref<EventOpening> self(this);
  // Completion is reported even when the opening is gone or has no icon, since Start and the star
  // variant both wait for it.
  Tarsk::EventLoader::LoadLogo(this, eventId, Tarsk::SpriteCallback([self, onComplete](Engine::Sprite* sprite) {
                                 if (self && self->m_EventIcon) self->m_EventIcon->setSprite(sprite);
                                 onComplete.Call();
                               }));
}

void EventOpening::Play(Action onComplete) {
  if (!m_Animator) return onComplete.Call();
  Extension::AnimatorExtension::PlayState(m_Animator.Get(), this, kStateName, System::Threading::CancellationToken(), std::move(onComplete));
}

void EventOpening::Destroy() {
  // Hiding takes the opening off the screen at once, whatever the timing of the destruction.
  sceneObject()->SetActive(false);
  Engine::Object::Destroy(this);
}

// Runs the base set-up and the background load side by side and completes after both. Each task
// has to call done on every path, also when the opening is gone, or the pair would never finish.
void StarEventOpening::Setup(std::uint32_t eventId, Tarsk::BAND_CATEGORY category, Action onComplete) {
  Engine::Ref<StarEventOpening> self(this);
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([self, eventId, category](Action done) {
    if (!self) return done.Call();
    // The qualified name calls the base version directly; a plain call would dispatch back to this
    // override and recurse without end.
    self->EventOpening::Setup(eventId, category, done);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, eventId](Action done) {
    if (!self) return done.Call();
    Tarsk::EventLoader::LoadTopBackground(self.Get(), eventId, Tarsk::SpriteCallback([self, done](Engine::Sprite* sprite) {
                                            if (self && self->m_Background) self->m_Background->setSprite(sprite);
                                            done.Call();
                                          }));
  }));
  tasks.Process(std::move(onComplete));
}

LUMEVA_COMPONENT_DEFINE(EventOpening, "Lumeva.Scripts.Event.EventOpening", m_EventIcon, m_EventBg, m_Animator, m_GradationList, m_Length);
LUMEVA_DERIVED_COMPONENT_DEFINE(StarEventOpening, EventOpening, "Lumeva.Scripts.Event.StarEventOpening", m_Background);

}  // namespace Lumeva::Scripts::Event

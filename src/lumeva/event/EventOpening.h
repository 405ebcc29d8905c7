#pragma once
// The opening of an event top: the event's logo over a gradation coloured after the idol group
// the event's row names (the star-event variant also shows the event's top background), played
// as the animation state "MultiEventTop_Op" and removed when it ends.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"

namespace Lumeva::Scripts::Event {

// The gradation of a group is a tint of the opening's background picture, kept with each
// opening's template as a list of group-to-colour pairs: the engine's UI pictures take a colour,
// not a material per group, and no opening shares its list with another.
struct CategoryToColorPair {
  Tarsk::BAND_CATEGORY m_Key = Tarsk::BAND_CATEGORY{};
  Engine::Color m_Value = Engine::Color::white();
  LUMEVA_STRUCT_FIELDS(CategoryToColorPair, m_Key, m_Value);
};

class EventOpening : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  static constexpr const char* kStateName = "MultiEventTop_Op";
  static constexpr const char* kPathFormat = "BundleObjects/EventOpening/Prefabs/";

  // Loads the event's opening under `parent` for the life of `owner`, plays it, removes it and
  // calls back; at once when the event has no opening.
  static void Start(const Engine::Component* owner, Engine::Transform* parent, std::uint32_t eventId, Action onComplete);
  // The event's opening (by its row's template name) instantiated under `parent`; none when the
  // event has no opening, its template does not load or carries no opening.
  static void LoadOpeningEffect(const Engine::Component* owner, Engine::Transform* parent, std::uint32_t eventId,
                                System::Action<EventOpening*> onComplete);
  static void LoadOpeningEffect(const Engine::Component* owner, Engine::Transform* parent, const std::string& fileName,
                                System::Action<EventOpening*> onComplete);

  void Setup(std::uint32_t eventId, Action onComplete);
  virtual void Setup(std::uint32_t eventId, Tarsk::BAND_CATEGORY category, Action onComplete);
  void Play(Action onComplete);
  void Destroy();
  // The gradation colour of the category: the first pair with that key, else none.
  const Engine::Color* GetGradation(Tarsk::BAND_CATEGORY category) const;

 protected:
  void Awake() override;

  Engine::Ref<Engine::Image> m_EventIcon;
  Engine::Ref<Engine::Image> m_EventBg;
  Engine::Ref<Engine::Animator> m_Animator;
  std::vector<CategoryToColorPair> m_GradationList;
  float m_Length = 1.6f;

 public:
  LUMEVA_COMPONENT_DECLARE(EventOpening);
};

class StarEventOpening : public EventOpening {
 public:
  void Setup(std::uint32_t eventId, Tarsk::BAND_CATEGORY category, Action onComplete) override;

 private:
  Engine::Ref<Engine::Image> m_Background;

 public:
  LUMEVA_COMPONENT_DECLARE(StarEventOpening);
};

}  // namespace Lumeva::Scripts::Event

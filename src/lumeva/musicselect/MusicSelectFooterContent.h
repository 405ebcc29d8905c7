#pragma once
// The footer of the music select screen: the four level toggles with the focused song's level
// numbers, the start, event-start and rehearsal buttons, the random-pick buttons, the event
// song and recommended-list buttons with the event's logo, the event stamina text and the
// background tinted per level. It shows state and reports level changes; the screen binds its
// buttons.

#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

class MusicSelectFooterContent : public Fenlow::FenlowBehaviour {
 public:
  struct ToggleData {
    Tarsk::LIVE_LEVEL level = Tarsk::LIVE_LEVEL::NONE;
    Engine::Ref<Tarsk::ButtonEvent> toggle;
    Engine::Ref<Engine::SceneObject> onObject;
    // The level number of the focused song.
    Engine::Ref<Tarsk::TextMeshUI> number;
    LUMEVA_STRUCT_FIELDS(ToggleData, level, toggle, onObject, number);
  };
  // The background's material while a level is selected.
  struct MaterialData {
    Tarsk::LIVE_LEVEL level = Tarsk::LIVE_LEVEL::NONE;
    Engine::Ref<Engine::Material> material;
    LUMEVA_STRUCT_FIELDS(MaterialData, level, material);
  };

  System::Action<Tarsk::LIVE_LEVEL> OnChangeSelect;

  void SetOnRehearsal(System::Action<> a) { Bind(m_RehearsalButton, std::move(a)); }
  void SetOnLiveStart(System::Action<> a) { Bind(m_LiveStartButton, std::move(a)); }
  void SetOnEventIcon(System::Action<> a) { Bind(m_EventIconButton, std::move(a)); }
  void SetOnEventLiveStart(System::Action<> a) { Bind(m_EventLiveStartButton, std::move(a)); }
  void SetOnOption(System::Action<> a) { Bind(m_OptionButton, std::move(a)); }
  void SetOnOmakase(System::Action<> a) { Bind(m_OmakaseButton, std::move(a)); }
  void SetOnUnListing(System::Action<> a) { Bind(m_UnListingButton, std::move(a)); }
  void SetEventStamina(const std::string& text);
  Tarsk::ButtonEvent* LiveStart() const { return m_LiveStartButton.Get(); }
  Tarsk::ButtonEvent* EventLiveStart() const { return m_EventLiveStartButton.Get(); }
  Tarsk::ButtonEvent* EventIcon() const { return m_EventIconButton.Get(); }
  Tarsk::ButtonEvent* Rehearsal() const { return m_RehearsalButton.Get(); }
  Tarsk::ButtonEvent* Omakase() const { return m_OmakaseButton.Get(); }
  Tarsk::ButtonEvent* Option() const { return m_OptionButton.Get(); }
  Tarsk::ButtonEvent* UnListing() const { return m_UnListingButton.Get(); }
  Tarsk::ButtonEvent* LevelToggle(Tarsk::LIVE_LEVEL level) const;
  Engine::Image* Background() const { return m_Background.Get(); }
  Engine::Image* EventLogo() const { return m_EventIcon.Get(); }

  // Level numbers, start or event-start button and event stamina of the song.
  void SetData(const Tarsk::LiveData& live);
  void SetLiveButton(bool isEvent);
  // Turns the level's toggle on; a change raises OnChangeSelect.
  void SelectLevel(Tarsk::LIVE_LEVEL level);
  // The event song button (an icon-collection event in session with a chart of its first song
  // at the level) and the event's logo on it.
  void SetEvent(const std::shared_ptr<Tarsk::EventData>& event, Tarsk::LIVE_LEVEL level);
  void SetEventSongButton(bool shown);
  void ChangeLayout(Tarsk::LIVE_LEVEL level);
  void SetOmakaseButton(bool shown);
  void SetGrayOutLiveButton(bool empty);
  Tarsk::LIVE_LEVEL SelectedLevel() const { return m_Selected; }
  std::string EventStaminaText();
  std::string LevelNumberText(Tarsk::LIVE_LEVEL level);

  // The event stamina text: "{amount}/{need}", the amount in the red-text format when short.
  static std::string EventStaminaText(std::int32_t amount, std::int32_t need, const std::string& redFormat);
  // The smallest boost icon value of the boost rows (0 without rows).
  static std::int32_t NeededEventStamina();

 protected:
  void Awake() override;

 private:
  static void Bind(const Engine::Ref<Tarsk::ButtonEvent>& button, System::Action<> action);
  void OnToggle(Tarsk::LIVE_LEVEL level);

  Engine::Ref<Tarsk::ButtonEvent> m_RehearsalButton;
  Engine::Ref<Tarsk::ButtonEvent> m_LiveStartButton;
  Engine::Ref<Tarsk::TextMeshUI> m_EventStamina;
  Engine::Ref<Tarsk::ButtonEvent> m_EventLiveStartButton;
  Engine::Ref<Tarsk::ButtonEvent> m_OptionButton;
  Engine::Ref<Tarsk::ButtonEvent> m_OmakaseButton;
  Engine::Ref<Tarsk::ButtonEvent> m_EventIconButton;
  Engine::Ref<Tarsk::ButtonEvent> m_UnListingButton;
  Engine::Ref<Engine::Image> m_EventIcon;
  std::vector<ToggleData> m_LevelToggles;
  Engine::Ref<Engine::Image> m_Background;
  std::vector<MaterialData> m_BgMaterials;
  Engine::Ref<Tarsk::TextMeshUI> m_EmptyText;
  std::vector<Engine::Ref<Engine::SceneObject>> m_EffectObject;
  Tarsk::LIVE_LEVEL m_Selected = Tarsk::LIVE_LEVEL::NONE;
  Tarsk::SpriteLoadHandle m_LogoLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicSelectFooterContent);
};

}  // namespace Lumeva

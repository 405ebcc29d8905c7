#pragma once
// The scenario tester, a developer tool for trying adventure scripts outside the story
// screens (no screen of the player's road opens it): the record of one playable scenario,
// made from a script path or from a story part of the master data, and the tester's slide-in
// menu (search field, layer and play-mode buttons, back button).

#include <memory>
#include <optional>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenTransforms.h"
#include "lumeva/adventure/CommandData.h"
#include "system/Delegate.h"
#include "tarsk/enums/ADV_SCENARIO_TYPE.h"
#include "tarsk/enums/STORY_TYPE.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/input/InputFieldWrappers.h"

namespace Tarsk::Scenes::AdventureTest {

struct ScenarioData {
  ADV_SCENARIO_TYPE Type = ADV_SCENARIO_TYPE::MAIN;
  // The story part id as decimal text; empty for a record made from a path.
  std::string StoryPartMstId;
  std::string ScenarioId;
  std::string Path;
  std::string Name;
  // Direct commands played instead of a file; none for a record made from a path.
  Adventure::CommandList Commands;
  bool IsExistsFile = false;

  // A record for the script at `path`: its id and name the file name without extension, its
  // type from the folder in the path.
  static ScenarioData Create(const std::string& path);
  // The record of a story part of a main, sub or event story; none for any other part.
  static std::optional<ScenarioData> CreateFromDirect(const StoryPartMst& storyPart);
  static MstPtr<StoryMst> GetRootStoryMst(const StoryPartMst& storyPart);
  // MAIN, SUB and EVENT stories play as the MAIN, SUB and EVENT scenario types.
  static bool GetAdvScenarioType(STORY_TYPE storyType, ADV_SCENARIO_TYPE& type);
  static bool IsValidCreateData(const StoryPartMst& storyPart);
};

// The tester lists categories, then the scenarios of one category.
FENLOW_ENUM(State, std::int32_t, CategorySelect = 0, ScenarioSelect = 1);

class AdvTestMenu final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* TEMPLATE = "UI/Adventure/AdvTestMenu";
  using Action = System::Action<>;
  // Called by the search button with the search field's text.
  System::Action<const std::string&> OnFilter;

  void SetOnSlide(Action a) { Bind(m_SlideButton, std::move(a)); }
  void SetOnBack(Action a) { Bind(m_BackButton, std::move(a)); }
  void SetOnClickMode(Action a) { Bind(m_PlayModeButton, std::move(a)); }
  void SetOnClickLayer(Action a) { Bind(m_ChangeLayerButton, std::move(a)); }
  // Slides the menu in (the tween forward, to its open pose) and out (backward, to its closed
  // pose). Templates do not carry tweens: the menu makes its own from its poses and time.
  void Open();
  void Close();
  void SetPlayMode(const std::string& text);
  void SetLayerName(const std::string& text);
  // The back button shows only while the scenarios of a category are listed.
  void SetState(State state);

  Tarsk::ButtonEvent* SearchButton() const { return m_SearchButton.Get(); }
  Tarsk::ButtonEvent* BackButton() const { return m_BackButton.Get(); }
  Tarsk::InputFieldUI* SearchField() const { return m_SearchField.Get(); }
  Fenlow::TweenAnchoredPosition* Tween() const { return m_Tween.Get(); }

 protected:
  void Awake() override;

 private:
  static void Bind(const Engine::Ref<Tarsk::ButtonEvent>& button, Action a) {
    if (button) button->SetOnClick(std::move(a));
  }

  Engine::Ref<Fenlow::TweenAnchoredPosition> m_Tween;
  Engine::Vector2 m_ClosedPosition;
  Engine::Vector2 m_OpenPosition;
  float m_SlideTime = 0.25f;
  Engine::Ref<Tarsk::ButtonEvent> m_SlideButton;
  Engine::Ref<Tarsk::InputFieldUI> m_SearchField;
  Engine::Ref<Tarsk::ButtonEvent> m_SearchButton;
  Engine::Ref<Tarsk::ButtonEvent> m_ChangeLayerButton;
  Engine::Ref<Tarsk::TextMeshUI> m_LayerText;
  Engine::Ref<Tarsk::ButtonEvent> m_PlayModeButton;
  Engine::Ref<Tarsk::TextMeshUI> m_PlayModeText;
  Engine::Ref<Tarsk::ButtonEvent> m_BackButton;

 public:
  LUMEVA_COMPONENT_DECLARE(AdvTestMenu);
};

}  // namespace Tarsk::Scenes::AdventureTest

/*
 * Turns a script path or a story part into a record the tester can play, and drives the tester's
 * menu. A part leads to its story, whose type picks the script folder; a part with scenario id 0
 * gets movie commands in place of a file. The menu sets up one slide tween in Awake, which Open
 * runs forward and Close backward. Its setters do nothing when the label or button they need is
 * unset.
 */
#include "lumeva/adventure/tester/AdventureTest.h"

#include <filesystem>

#include "fenlow/text/Format.h"
#include "lumeva/adventure/AdventureDefine.h"
#include "lumeva/adventure/AdventureUtils.h"

namespace Tarsk::Scenes::AdventureTest {

using Adventure::AdventureUtils;

ScenarioData ScenarioData::Create(const std::string& path) {
  ScenarioData data;
  data.ScenarioId = std::filesystem::path(path).stem().string();
  data.Name = data.ScenarioId;
  data.Type = AdventureUtils::ToScenarioType(path);
  data.Path = path;
  data.IsExistsFile = true;
  return data;
}

MstPtr<StoryMst> ScenarioData::GetRootStoryMst(const StoryPartMst& storyPart) { return StoryMstTable::Get(storyPart.MasterStoryId()); }

// On false `type` is left untouched, so a caller has to test the result before using it. Tutorial
// and debug types do not come from here but from a script path, through Create.
bool ScenarioData::GetAdvScenarioType(STORY_TYPE storyType, ADV_SCENARIO_TYPE& type) {
  switch (storyType) {
    case STORY_TYPE::MAIN: type = ADV_SCENARIO_TYPE::MAIN; return true;
    case STORY_TYPE::SUB: type = ADV_SCENARIO_TYPE::SUB; return true;
    case STORY_TYPE::EVENT: type = ADV_SCENARIO_TYPE::EVENT; return true;
    default: return false;
  }
}

bool ScenarioData::IsValidCreateData(const StoryPartMst& storyPart) {
  const auto story = GetRootStoryMst(storyPart);
  ADV_SCENARIO_TYPE type{};
  return story && GetAdvScenarioType(story->Type(), type);
}

std::optional<ScenarioData> ScenarioData::CreateFromDirect(const StoryPartMst& storyPart) {
  const auto story = GetRootStoryMst(storyPart);
  ScenarioData data;
  if (!story || !GetAdvScenarioType(story->Type(), data.Type)) return std::nullopt;
  // Pads the id to eight digits, as in the script file names: 10101 in a main story gives
  // 00010101.csv.
  data.ScenarioId = Fenlow::StringExtensions::AsFormat("{0:D8}", storyPart.ScenarioId());
  data.Path = std::string(Adventure::AdventureDefine::SCRIPT_ROOT) + AdventureUtils::ToSubDirectory(data.Type) + data.ScenarioId + ".csv";
  data.StoryPartMstId = Fenlow::StringExtensions::AsFormat("{0}", storyPart.Id());
  data.Name = "PartId : " + data.StoryPartMstId;
  // A part without a script plays its movies, one line each.
  if (storyPart.ScenarioId() == 0) {
    const auto& movies = storyPart.MovieIds();
    for (std::size_t i = 0; i < movies.size(); ++i)
      if (movies[i] != 0)
        data.Commands.push_back(std::make_shared<const Adventure::NormalCommandData>(
            static_cast<std::int32_t>(i) + 1, Adventure::CommandType::ShowMovie,
            std::vector<Adventure::CommandParam>{static_cast<std::int64_t>(movies[i])}));
  }
  data.IsExistsFile = storyPart.ScenarioId() != 0;
  return data;
}

void AdvTestMenu::Awake() {
  FenlowBehaviour::Awake();
  if (!m_Tween) {
    m_Tween = sceneObject()->AddComponent<Fenlow::TweenAnchoredPosition>();
    m_Tween->setFrom(m_ClosedPosition);
    m_Tween->setTo(m_OpenPosition);
    m_Tween->setDurationBase(m_SlideTime);
    // Left disabled, the tween does not move the menu, which stays where its template puts it
    // until Open or Close.
    m_Tween->setEnabled(false);
  }
  // The handler reads OnFilter through a checked reference at click time, so OnFilter may be set
  // after Awake.
  Engine::Ref<AdvTestMenu> self(this);
  Bind(m_SearchButton, Action([self] {
         if (self) self->OnFilter.Call(self->m_SearchField ? self->m_SearchField->Value() : std::string());
       }));
}

void AdvTestMenu::Open() {
  if (m_Tween) m_Tween->BeginForward();
}

void AdvTestMenu::Close() {
  if (m_Tween) m_Tween->BeginReverse();
}

void AdvTestMenu::SetPlayMode(const std::string& text) {
  if (m_PlayModeText) m_PlayModeText->SetText(text);
}

void AdvTestMenu::SetLayerName(const std::string& text) {
  if (m_LayerText) m_LayerText->SetText(text);
}

void AdvTestMenu::SetState(State state) {
  if (m_BackButton) m_BackButton->sceneObject()->SetActive(state == State::ScenarioSelect);
}

LUMEVA_COMPONENT_DEFINE(AdvTestMenu, "Tarsk.Scenes.AdventureTest.AdvTestMenu", m_ClosedPosition, m_OpenPosition, m_SlideTime, m_SlideButton, m_SearchField, m_SearchButton,
                        m_ChangeLayerButton, m_LayerText, m_PlayModeButton, m_PlayModeText, m_BackButton);

}  // namespace Tarsk::Scenes::AdventureTest

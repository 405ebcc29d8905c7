/*
 * Shows where a card can be obtained and leads there on a tap. Setup picks the row, hides the
 * whole object if there is none, and otherwise keeps the row for OnClick, which chooses the target
 * screen by the row's category. Setup must therefore run before a tap can do anything.
 */
#include "lumeva/cards/carddetail/CardDetailCardGet.h"

#include "engine/SceneObject.h"
#include "lumeva/gacha/ExchangeSceneData.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/mission/MissionDialog.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/model/MissionChallengePort.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

using Tarsk::GET_CATEGORY;
using Tarsk::SceneController;
using Tarsk::SceneType;

// The order of the card's list decides: the first row with an open label wins, and null entries
// are passed over. A null card gives no row, so Setup can be called without one.
Tarsk::MstPtr<Tarsk::CardGetMst> CardDetailCardGet::ShownRow(const CardPtr& card) {
  if (!card) return nullptr;
  for (const auto& row : card->CardGetMstList())
    if (row && Tarsk::ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId())) return row;
  return nullptr;
}

void CardDetailCardGet::Awake() {
  Engine::Ref<CardDetailCardGet> self(this);
  if (m_button)
    m_button->SetOnClick([self] {
      if (self) self->OnClick();
    });
}

void CardDetailCardGet::Setup(const CardPtr& card) {
  m_Row = ShownRow(card);
  sceneObject()->SetActive(m_Row != nullptr);
  if (!m_Row) return;
  if (m_label) m_label->SetText(m_Row->GetCategoryString());
  if (m_balloonText) m_balloonText->SetText(m_Row->GetCardGetDetailText());
}

void CardDetailCardGet::OnClick() {
  if (!m_Row) return;
  // What this number means depends on the category: input for the gacha screen, an event or an
  // exchange row. The story and mission ways do not use it.
  const std::uint32_t value = m_Row->Value();
  switch (m_Row->GetCategory()) {
    case GET_CATEGORY::GACHA:
      return SceneController::CleanPushSceneSingle(SceneType::GachaScene, GachaSceneData::CreateMyInput(value));
    case GET_CATEGORY::EVENT: {
      const auto event = Tarsk::MngEventData::GetEventData(value);
      if (!event || !event->IsAvailable()) return Tarsk::TextDialog::Open(this, "Event_ErrorNotSession", {});
      return Tarsk::MissionChallengePort::Screens()->ChangeEventSelectScene(*event);
    }
    case GET_CATEGORY::EXCHANGE: return ExchangeSceneData::OpenScene(Tarsk::ExchangeMstTable::Get(value));
    case GET_CATEGORY::STORY: return SceneController::CleanPushSceneSingle(SceneType::StoryTopScene);
    case GET_CATEGORY::MISSION: return MissionScene::Open(MissionTabType::Daily, nullptr);
    default: return;
  }
}

LUMEVA_COMPONENT_DEFINE(CardDetailCardGet, "Lumeva.CardDetailCardGet", m_button, m_label, m_balloonText);

}  // namespace Lumeva

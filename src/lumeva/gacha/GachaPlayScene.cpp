#include "lumeva/gacha/GachaPlayScene.h"

#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/anim/Fade.h"

namespace Lumeva {

using Tarsk::TextMstTable;

namespace {
std::string RarityName(Tarsk::RARITY rarity) {
  switch (rarity) {
    case Tarsk::RARITY::R: return "R";
    case Tarsk::RARITY::SR: return "SR";
    case Tarsk::RARITY::UR: return "UR";
    default: return "";
  }
}
}  // namespace

void GachaPlayScene::DoOnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void GachaPlayScene::ReloadScene(bool, Action onComplete) {
  if (const auto* input = std::any_cast<GachaPlaySceneData>(&InputData())) m_Data = *input;
  m_Index = -1;
  m_Finished = false;
  Engine::Ref<GachaPlayScene> self(this);
  if (m_TapArea)
    m_TapArea->SetOnClick([self] {
      if (self) self->Next();
    });
  if (m_SkipButton)
    m_SkipButton->SetOnClick([self] {
      if (self) self->Skip();
    });
  Show(0);
  onComplete.Call();
}

void GachaPlayScene::PostEnterScene(bool, Action onComplete) { Tarsk::Fade::FadeIn(std::move(onComplete)); }

void GachaPlayScene::Show(int index) {
  m_Index = index;
  if (index < 0 || static_cast<std::size_t>(index) >= m_Data.List.size()) return;
  const auto& result = m_Data.List[index];
  const auto card = result ? result->CardData() : nullptr;
  if (m_Card && card) m_Card->Load(card, Tarsk::CardIcon::Visibility::NoParam, nullptr);
  if (m_CardName) m_CardName->SetText(card ? card->CardName() : std::string());
  if (m_RarityText) m_RarityText->SetText(card ? RarityName(card->Rarity()) : std::string());
  if (m_NewMark) m_NewMark->SetActive(result && result->IsNew());
  if (m_CountText) m_CountText->SetText(std::to_string(index + 1) + " / " + std::to_string(m_Data.List.size()));
}

void GachaPlayScene::Next() {
  if (m_Finished) return;
  if (static_cast<std::size_t>(m_Index + 1) < m_Data.List.size()) return Show(m_Index + 1);
  Finish();
}

void GachaPlayScene::Skip() {
  if (m_Finished) return;
  Finish();
}

void GachaPlayScene::Finish() {
  m_Finished = true;
  if (m_Data.IsSkipResult) {
    PopToLastSceneSingle(m_Data.PopToSceneType);
    return;
  }
  PushSceneSingle(Tarsk::SceneType::GachaResultScene,
                  GachaSceneData::CreateResultData(m_Data.PlayGachaData, m_Data.PriceData, m_Data.List, m_Data.PopToSceneType,
                                                   m_Data.BonusItemData, m_Data.IsTutorialDoing));
}

LUMEVA_COMPONENT_DEFINE(GachaPlayScene, "Lumeva.GachaPlayScene", m_Card, m_CardName, m_RarityText, m_CountText, m_NewMark,
                        m_TapArea, m_SkipButton);

}  // namespace Lumeva

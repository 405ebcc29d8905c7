#include "lumeva/gacha/PickupMemberDialog.h"

#include <cmath>
#include <utility>

#include "engine/SceneObject.h"
#include "system/EnumTraits.h"
#include "tarsk/data/model/SkillUtils.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::TextMstTable;

PickupMemberData::PickupMemberData(std::shared_ptr<const Tarsk::CardData> cardData, bool isSample)
    : m_CardData(std::move(cardData)) {
  if (isSample && m_CardData) m_CardData = Tarsk::CardData::CreateFullStatusSampleCard(m_CardData->CardId());
}

std::string PickupMemberData::SkillDetail() const {
  return m_CardData ? Tarsk::SkillUtils::GetSkillDetailText(*m_CardData, m_CardData->MaxLevel(), 0) : std::string();
}

void PickupMemberDialog::Open(const Tarsk::GachaPhotoList& list) {
  std::vector<PickupMemberData> data;
  for (const auto& item : list)
    if (item && item->CardData()) data.emplace_back(item->CardData(), true);
  Open(std::move(data), nullptr);
}

void PickupMemberDialog::Open(const std::vector<CardPtr>& list) {
  std::vector<PickupMemberData> data;
  for (const auto& card : list)
    if (card) data.emplace_back(card, true);
  Open(std::move(data), nullptr);
}

void PickupMemberDialog::Open(const CardPtr& cardData) {
  if (!cardData) return;
  PickupMemberData one(cardData, true);
  const CardPtr current = one.CardData();
  Open(std::vector<PickupMemberData>{std::move(one)}, current);
}

void PickupMemberDialog::Open(const std::vector<CardPtr>& cardList, const CardPtr& currentCard) {
  std::vector<PickupMemberData> data;
  for (const auto& card : cardList)
    if (card) data.emplace_back(card, card->IsSampleCard());
  const CardPtr current = currentCard ? PickupMemberData(currentCard, currentCard->IsSampleCard()).CardData() : nullptr;
  Open(std::move(data), current);
}

void PickupMemberDialog::Open(std::vector<PickupMemberData> list, const CardPtr& current) {
  m_dataList = std::move(list);
  CardList cards;
  for (const auto& data : m_dataList) cards.push_back(data.CardData());
  // No card to open on: the first one.
  const CardPtr shown = current ? current : (cards.empty() ? nullptr : cards.front());
  m_listData = MemberListData(shown, cards);
  if (m_listData.CardIndex() < 0 && !cards.empty()) m_listData.CardIndex(0);
  DialogBase::Open();
}

void PickupMemberDialog::DoStart() {
  if (!m_InputGestureRect) return;
  Engine::Ref<PickupMemberDialog> self(this);
  m_InputGestureRect->FlickAction = [self](Engine::Vector2 delta) {
    if (self) self->OnFlick(delta);
  };
}

void PickupMemberDialog::DoOnOpen() {
  if (m_TitleText) m_TitleText->SetText(TextMstTable::GetText("GachaTop_PickUpPhotoDetailTitle"));
  Engine::Ref<PickupMemberDialog> self(this);
  if (m_PrevButton)
    m_PrevButton->SetOnClick([self] {
      if (self) self->Move(false);
    });
  if (m_NextButton)
    m_NextButton->SetOnClick([self] {
      if (self) self->Move(true);
    });
  ShowCurrent();
}

void PickupMemberDialog::OnFlick(Engine::Vector2 delta) {
  if (std::abs(delta.x) < std::abs(delta.y)) return;
  Move(delta.x < 0);
}

void PickupMemberDialog::Move(bool next) {
  if (m_dataList.size() <= 1) return;
  m_listData.Move(next ? 1 : -1);
  ShowCurrent();
}

void PickupMemberDialog::ShowCurrent() {
  const CardPtr card = m_listData.GetCurrent();
  const PickupMemberData* data = nullptr;
  for (const auto& d : m_dataList)
    if (d.CardData() == card) data = &d;
  auto text = [](const Engine::Ref<Tarsk::TextMeshUI>& t, const std::string& s) {
    if (t) t->SetText(s);
  };
  text(m_CardName, card ? card->CardName() : std::string());
  text(m_CharaName, card ? card->CharacterMst().Name() : std::string());
  text(m_RarityText, card ? std::string(Fenlow::EnumTraits<Tarsk::RARITY>::Name(card->Rarity())) : std::string());
  text(m_TechnicText, data ? std::to_string(data->Technic()) : std::string());
  text(m_SoulText, data ? std::to_string(data->Soul()) : std::string());
  text(m_AppealText, data ? std::to_string(data->Appeal()) : std::string());
  text(m_SkillName, data ? data->SkillName() : std::string());
  text(m_SkillDetail, data ? data->SkillDetail() : std::string());
  const bool paged = m_dataList.size() > 1;
  text(m_PageText, paged ? TextMstTable::GetText("PickupMember_Page", m_listData.CardIndex() + 1, static_cast<int>(m_dataList.size())) : std::string());
  if (m_PageText) m_PageText->sceneObject()->SetActive(paged);
  if (m_PrevButton) m_PrevButton->sceneObject()->SetActive(paged);
  if (m_NextButton) m_NextButton->sceneObject()->SetActive(paged);
  if (!card) return;
  if (m_CardTypeIcon) m_CardTypeIcon->OnReceive(card->CardType(), {});
  if (m_CardImage) {
    m_CardImage->SetVisibility(UI::CharaImageIcon::Visibility::IconOnly);
    m_CardImage->Initialize(*card, {});
  }
}

LUMEVA_DERIVED_COMPONENT_DEFINE(PickupMemberDialog, Tarsk::DialogBase, "Lumeva.Scenes.Gacha.PickupMemberDialog", m_InputGestureRect, m_TitleText,
                                m_CardImage, m_CardTypeIcon, m_CardName, m_CharaName, m_RarityText, m_TechnicText, m_SoulText,
                                m_AppealText, m_SkillName, m_SkillDetail, m_PageText, m_PrevButton, m_NextButton);

}  // namespace Lumeva::Scenes::Gacha

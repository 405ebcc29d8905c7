#pragma once
// The featured members of an offer, one card at a time in the card's full detail (its
// picture, type, names, the three status values and the live skill at its greatest level),
// paged by a horizontal flick or the pager arrows, wrapping past either end. The gacha top
// opens it on the offer's pickup cards, the rate pages on one card, the reward detail on a
// reward card and the member book on a card list with a current card.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/GachaSetData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/ui/input/InputGesture.h"
#include "tarsk/ui/nodes/CardNodes.h"

namespace Lumeva::Scenes::Gacha {

// One card of the dialog; a sample stands for the card at its full status.
class PickupMemberData {
 public:
  PickupMemberData(std::shared_ptr<const Tarsk::CardData> cardData, bool isSample);

  const std::shared_ptr<const Tarsk::CardData>& CardData() const { return m_CardData; }
  bool IsEvolve() const { return m_IsEvolve; }
  void SetEvolve(bool isEvolve) { m_IsEvolve = isEvolve; }
  std::int32_t Technic() const { return m_CardData ? m_CardData->Cool() : 0; }
  std::int32_t Soul() const { return m_CardData ? m_CardData->Smile() : 0; }
  std::int32_t Appeal() const { return m_CardData ? m_CardData->Pure() : 0; }
  std::string SkillName() const { return m_CardData ? m_CardData->SkillName() : std::string(); }
  // The skill's text at the card's greatest level.
  std::string SkillDetail() const;

 private:
  std::shared_ptr<const Tarsk::CardData> m_CardData;
  bool m_IsEvolve = true;
};

class PickupMemberDialog final : public Tarsk::DialogBase {
 public:
  using CardPtr = std::shared_ptr<const Tarsk::CardData>;

  // The gacha top: the cards of the offer's items, each at its full status, from the first.
  void Open(const Tarsk::GachaPhotoList& list);
  // A reward's cards, each at its full status, from the first.
  void Open(const std::vector<CardPtr>& list);
  // One card of a rate page, at its full status.
  void Open(const CardPtr& cardData);
  // The member book: sample cards at their full status, owned cards as they are, from
  // `currentCard`.
  void Open(const std::vector<CardPtr>& cardList, const CardPtr& currentCard);

  void OnFlick(Engine::Vector2 delta);
  // Pages by one card, wrapping past either end; nothing with a single card.
  void Move(bool next);

  const std::vector<PickupMemberData>& DataList() const { return m_dataList; }
  const MemberListData& ListData() const { return m_listData; }
  CardPtr CurrentCard() const { return m_listData.GetCurrent(); }
  Tarsk::TextMeshUI* CardNameText() const { return m_CardName.Get(); }
  Tarsk::TextMeshUI* PageText() const { return m_PageText.Get(); }
  Tarsk::TextMeshUI* TechnicText() const { return m_TechnicText.Get(); }
  Tarsk::ButtonEvent* NextButton() const { return m_NextButton.Get(); }
  Tarsk::InputGestureRect* GestureRect() const { return m_InputGestureRect.Get(); }

 protected:
  void DoStart() override;
  void DoOnOpen() override;

 private:
  void Open(std::vector<PickupMemberData> list, const CardPtr& current);
  void ShowCurrent();

  Engine::Ref<Tarsk::InputGestureRect> m_InputGestureRect;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<UI::CharaImageIcon> m_CardImage;
  Engine::Ref<Tarsk::DataNode::CardTypeIcon> m_CardTypeIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_CardName;
  Engine::Ref<Tarsk::TextMeshUI> m_CharaName;
  Engine::Ref<Tarsk::TextMeshUI> m_RarityText;
  Engine::Ref<Tarsk::TextMeshUI> m_TechnicText;
  Engine::Ref<Tarsk::TextMeshUI> m_SoulText;
  Engine::Ref<Tarsk::TextMeshUI> m_AppealText;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillName;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillDetail;
  Engine::Ref<Tarsk::TextMeshUI> m_PageText;
  Engine::Ref<Tarsk::ButtonEvent> m_PrevButton;
  Engine::Ref<Tarsk::ButtonEvent> m_NextButton;

  std::vector<PickupMemberData> m_dataList;
  MemberListData m_listData;

 public:
  LUMEVA_COMPONENT_DECLARE(PickupMemberDialog);
};

}  // namespace Lumeva::Scenes::Gacha

#pragma once
// The featured members of an offer, one card at a time in the card detail's own card view
// (both sides of the card, name plate, status and profile panels), paged by a horizontal flick
// or the view's pager arrows, wrapping past either end; the shared memoria stage follows the
// shown card. The gacha top
// opens it on the offer's pickup cards, the rate pages on one card, the reward detail on a
// reward card (through the viewer installed at boot, from the template
// "gacha/PickupMemberWindow" in the reward detail's micro scene) and the member book on a card
// list with a current card.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/carddetail/CardDetailLayout.h"
#include "lumeva/cards/carddetail/MemoriaController.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/GachaSetData.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/input/InputGesture.h"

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

  // Pages by one card on a mostly horizontal flick (left: the next), wrapping past either end;
  // nothing with a single card.
  void OnFlick(Engine::Vector2 delta);

  const std::vector<PickupMemberData>& DataList() const { return m_dataList; }
  // The list the view pages through (as opened until the view has been set up).
  const MemberListData& ListData() const;
  CardPtr CurrentCard() const;
  CardDetail::CardDetailLayout* Layout() const { return m_cardDetailLayout.Get(); }
  Tarsk::InputGestureRect* GestureRect() const { return m_InputGestureRect.Get(); }

 protected:
  void DoStart() override;
  void DoOnOpen() override;
  void DoOnClose() override;

 private:
  void Open(std::vector<PickupMemberData> list, const CardPtr& current);

  Engine::Ref<Tarsk::InputGestureRect> m_InputGestureRect;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<CardDetail::CardDetailLayout> m_cardDetailLayout;
  std::vector<PickupMemberData> m_dataList;
  MemberListData m_listData;
  Engine::Ref<MemoriaController> m_memoriaController;
  bool m_ViewSetUp = false;

 public:
  LUMEVA_COMPONENT_DECLARE(PickupMemberDialog);
};

// The reward detail's card viewer: the window from its template under the reward detail's
// scene, made on first use and reused, opened on the reward's card.
void InstallRewardCardViewer();
inline constexpr const char* kPickupMemberWindowTemplate = "gacha/PickupMemberWindow";

}  // namespace Lumeva::Scenes::Gacha

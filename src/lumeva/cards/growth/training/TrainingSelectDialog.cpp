/*
 * Fills a dialog that compares a card before and after an evolve step and offers two ways to pay
 * for it. Open is the entry: it checks the pair once, and the helpers below then dereference its
 * cards without testing them again. The card side and the item side each work out one flag and
 * apply it to both their button and their grey cover, so the two agree. Clicks leave through the
 * dialog's two public actions, which DoAwake wires up and DoOnDestroy drops.
 */
#include "lumeva/cards/growth/training/TrainingSelectDialog.h"

#include <utility>

#include "engine/SceneObject.h"
#include "lumeva/cards/memberlist/MemberListItem.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scenes::Training {

void TrainingSelectDialog::DoAwake() {
  Engine::Ref<TrainingSelectDialog> self(this);
  // The init capture gives the handler its own copy of the type, since the pair lives only as long
  // as the loop. The handler reads OnClickTrainingButton at click time, so the owner may set it
  // after this runs.
  for (const auto& [button, type] : {std::pair{m_useItemButton.Get(), Tarsk::EVOLVE_TYPE::ITEM}, std::pair{m_useCardButton.Get(), Tarsk::EVOLVE_TYPE::CARD}})
    if (button)
      button->SetOnClick([self, type = type] {
        if (self) self->OnClickTrainingButton.Call(type);
      });
  if (m_useItemIcon)
    m_useItemIcon->OnRewardIconClick = [self](Tarsk::MstPtr<Tarsk::ItemMst> item) {
      if (self) self->OnRewardIconClick.Call(std::move(item));
    };
}

// Dropping the actions also releases whatever their callbacks hold.
void TrainingSelectDialog::DoOnDestroy() {
  OnClickTrainingButton = nullptr;
  OnRewardIconClick = nullptr;
}

void TrainingSelectDialog::SetEnable(Tarsk::ButtonEvent* button, bool value) {
  if (button) button->SetEnable(value);
}

// Can be called again with another pair: both sides and both star rows are worked out anew from
// the pair given.
void TrainingSelectDialog::Open(const TrainingCardData* pair) {
  if (!pair || !pair->CardDataFrom || !pair->CardDataTo) {
    SetEnable(m_useItemButton.Get(), false);
    SetEnable(m_useCardButton.Get(), false);
    if (m_grayoutItem) m_grayoutItem->SetGrayout(true);
    if (m_grayoutCard) m_grayoutCard->SetGrayout(true);
    return;
  }
  DialogBase::Open();
  SetCardSide(*pair);
  SetItemSide(*pair->CardDataFrom);
  SetRarityStarImage(*pair->CardDataFrom, m_beforeRarityStar);
  SetRarityStarImage(*pair->CardDataTo, m_afterRarityStar);
}

// Makes the icon on first use and hands back the same one later. The result is null without a
// template or a slot, so callers test it.
Tarsk::CardIcon* TrainingSelectDialog::Icon(Engine::Ref<Tarsk::CardIcon>& icon, Engine::SceneObject* slot) {
  return Scenes::MemberList::EnsureCardIcon(icon, m_cardIconTemplate.Get(), slot ? slot->transform() : nullptr);
}

void TrainingSelectDialog::SetCardSide(const TrainingCardData& pair) {
  const auto& from = *pair.CardDataFrom;
  using Param = Tarsk::CardIcon::ParamType;
  if (Tarsk::CardIcon* before = Icon(m_beforeChara, m_beforeCharaRoot.Get())) {
    // The icon's own stars are left out because the dialog draws them in a separate row through
    // SetRarityStarImage.
    before->Load(pair.CardDataFrom, from.Level(), Param::Lv, Tarsk::CardIcon::Visibility::NoRarityStar, nullptr);
    before->SetButtonEnable(false);
  }
  if (Tarsk::CardIcon* after = Icon(m_afterChara, m_afterCharaRoot.Get())) {
    // The after icon is a sample built from the current card, not CardDataTo, which only feeds the
    // star row. A card evolved 2 times is previewed at count 3, still with its present level.
    const std::shared_ptr<const Tarsk::CardData> next = Tarsk::CardData::CreateSampleCard(from.CardId(), from.EvolveCount() + 1, true, 0);
    if (next) after->Load(next, from.Level(), Param::Lv, Tarsk::CardIcon::Visibility::NoRarityStar, nullptr);
    after->SetButtonEnable(false);
  }
  Tarsk::CardIcon* duplicate = Icon(m_useCardIcon, m_useCardRoot.Get());
  if (duplicate) {
    const std::shared_ptr<const Tarsk::CardData> sub = from.ToSubSampleCardData();
    if (sub) duplicate->Load(sub, nullptr);
  }
  // One duplicate is enough. With 0 the button goes off, and both the cover and the icon turn
  // grey.
  const bool hasDuplicate = pair.HavingSubNum() > 0;
  SetEnable(m_useCardButton.Get(), hasDuplicate);
  if (m_grayoutCard) m_grayoutCard->SetGrayout(!hasDuplicate);
  if (duplicate) duplicate->SetGrayout(!hasDuplicate);
}

void TrainingSelectDialog::SetItemSide(const Tarsk::CardData& from) {
  // The amounts held do not count: some item of the step fits the card.
  const bool usable = from.CanTrainUseItem();
  // The item way offers no candidate items of its own, so its icon shows coins.
  if (m_useItemIcon) {
    m_useItemIcon->Setup(0, 0);
    std::string amount = Tarsk::TextMstTable::GetText("Common_OwnedAndCostAmount", Tarsk::MngCurrencyData::CoinAmount(), 0);
    // The finished amount text becomes the argument of the red text, so the colour covers the
    // owned and the cost part together.
    if (!usable) amount = Tarsk::TextMstTable::GetText("Common_RedText", amount);
    m_useItemIcon->SetAmount(amount);
    m_useItemIcon->SetGrayout(!usable);
  }
  SetEnable(m_useItemButton.Get(), usable);
  if (m_grayoutItem) m_grayoutItem->SetGrayout(!usable);
}

// Asks RarityStars for as many rules as there are images, so rule i belongs to image i. A null
// image is skipped without shifting the later ones.
void TrainingSelectDialog::SetRarityStarImage(const Tarsk::CardData& card, const std::vector<Engine::Ref<Engine::Image>>& stars) {
  const auto rules = Lumeva::Training::RarityStars(static_cast<std::int32_t>(card.Rarity()), card.EvolveCount(), stars.size());
  for (std::size_t i = 0; i < stars.size(); ++i) {
    Engine::Image* star = stars[i].Get();
    if (!star) continue;
    star->sceneObject()->SetActive(rules[i].shown);
    // A negative evolvedSprite selects the normal sprite. It has to be tested before the cast,
    // because -1 as a size_t would be a huge index.
    const bool evolved = rules[i].evolvedSprite >= 0;
    star->setSprite(evolved ? EvolveRaritySprite(static_cast<std::size_t>(rules[i].evolvedSprite)) : m_normalRaritySprite.Get());
    // Only the alpha is replaced, so a tint set on the image stays.
    auto color = star->color();
    color.a = rules[i].alpha;
    star->setColor(color);
  }
}

void TrainingTextLayout::ActiveEmptyText(bool flag) {
  if (m_emptyText) m_emptyText->SetText(Tarsk::TextMstTable::GetText("Training_EmptyChara"));
  if (m_emptyTextObj) m_emptyTextObj->SetActive(flag);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(TrainingSelectDialog, Tarsk::DialogBase, "Lumeva.Scenes.Training.TrainingSelectDialog", m_useItemButton,
                                m_useCardButton, m_cardIconTemplate, m_beforeCharaRoot, m_afterCharaRoot, m_useCardRoot, m_useItemIcon,
                                m_beforeRarityStar, m_afterRarityStar, m_normalRaritySprite, m_evolveRaritySprite, m_noItemText,
                                m_itemTrainingRemainNumText, m_itemTrainingLimitNumText, m_grayoutItem, m_grayoutCard);
LUMEVA_COMPONENT_DEFINE(TrainingTextLayout, "Lumeva.Scenes.Training.TrainingTextLayout", m_emptyTextObj, m_emptyText);
LUMEVA_DERIVED_COMPONENT_DEFINE(TrainingCharaScroll, Tarsk::ScrollBaseSettings, "Lumeva.Scenes.Training.TrainingCharaScroll");

}  // namespace Lumeva::Scenes::Training

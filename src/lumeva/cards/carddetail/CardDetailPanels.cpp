/*
 * Fills the card detail views from a card and keeps them in step when the card, the side or the
 * memoria state changes. CardDetailIconLayout builds a normal and an evolved sample of the card,
 * gives the chosen one to BigCardIconLayout and the card itself to CardDetailCardInfoLayout.
 * BigCardIconLayout goes back to the still picture on each new card, so SetMemoriaObject(true) has
 * to follow Setup, not precede it. The information panel remembers its entry choice so that
 * enabling it later can replay the animation. The status and profile panels work on their own,
 * writing texts from the card and the master tables.
 */
#include "lumeva/cards/carddetail/CardDetailPanels.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "fenlow/text/Format.h"
#include "lumeva/cards/carddetail/MemoriaController.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/SkillUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"

namespace Lumeva {

namespace Scenes::CardDetail {

void BigCardIconLayout::Setup(const CardPtr& cardData) {
  // A null card changes nothing, so the view and ShownCard() keep the previous card.
  if (!cardData) return;
  m_Shown = cardData;
  if (m_memoriaObject) m_memoriaObject->sceneObject()->SetActive(false);
  // Beyond hiding the memoria, this turns the objects in m_memoriaHideObjects back on; a view
  // without m_useMemoria leaves those objects alone.
  if (m_useMemoria) SetMemoriaObject(false);
  if (Tarsk::CardDataNode* node = m_CardDataNode.Get()) node->Broadcast(cardData, nullptr);
  // The icon may sit outside the card node; it takes the card either way (once).
  if (Tarsk::DataNode::CardTypeIcon* icon = m_cardTypeIcon.Get();
      icon && !(m_CardDataNode && icon->sceneObject()->transform()->IsChildOf(m_CardDataNode->sceneObject()->transform())))
    icon->OnReceive(Tarsk::DataRef<Tarsk::CardData>(cardData), nullptr);
  if (Tarsk::GroupMstNode* group = m_GroupMstNode.Get()) {
    const auto chara = Tarsk::CharacterMstTable::Get(cardData->CharacterId());
    // When the character has no row a null group is still broadcast, so the node hears of the
    // change instead of being left with the last card's group.
    group->Broadcast(chara ? Tarsk::GroupMstTable::Get(chara->MasterGroupId()) : Tarsk::MstPtr<Tarsk::GroupMst>(), nullptr);
  }
  const int evolveCount = cardData->EvolveCount();
  for (std::size_t i = 0; i < m_rarityImage.size(); ++i) {
    Engine::Image* image = m_rarityImage[i].Get();
    if (!image) continue;
    // With an evolve count of 2 and four images, indices 0 and 1 are shown and 2 and 3 hidden. A
    // count of 0 hides them all.
    const bool shown = static_cast<int>(i) < evolveCount;
    image->sceneObject()->SetActive(shown);
    // An image without a matching sprite entry is still shown, with the sprite it already has.
    if (shown && i < m_evolvedRaritySprite.size() && m_evolvedRaritySprite[i]) image->setSprite(m_evolvedRaritySprite[i].Get());
  }
  if (!MemoriaController::Instance() && m_memoriaObject) m_memoriaObject->sceneObject()->SetActive(false);
}

void BigCardIconLayout::SetMemoriaObject(bool flag) {
  // Without a stage there is nothing to show: the still picture stays.
  Engine::RenderTexture* texture = flag ? MemoriaController::Texture() : nullptr;
  // Everything below follows this value and not `flag`: a request that cannot be met, for lack of
  // a texture or of the memoria object, ends in the same state as a request for the still picture.
  const bool shown = flag && texture != nullptr && m_memoriaObject;
  if (m_memoriaObject) m_memoriaObject->sceneObject()->SetActive(shown);
  for (const auto& object : m_memoriaHideObjects)
    if (Engine::SceneObject* o = object.Get()) o->SetActive(!shown);
  // Hiding does not clear m_renderTexture, so OnDestroy can still release a texture that was shown
  // earlier and then hidden.
  if (shown) {
    m_renderTexture = texture;
    m_memoriaObject->setTexture(texture);
  }
}

// There is no separate flag to keep in step: the answer is the active state that Setup and
// SetMemoriaObject leave on the memoria object.
bool BigCardIconLayout::IsMemoriaShown() const { return m_memoriaObject && m_memoriaObject->sceneObject()->activeSelf(); }

void BigCardIconLayout::OnDestroy() {
  // The image is hidden and lets go of the texture first, so it no longer refers to it when the
  // pixels are released below.
  if (Engine::RawImage* image = m_memoriaObject.Get()) {
    image->sceneObject()->SetActive(false);
    image->setTexture(nullptr);
  }
  // The shared texture's pixels go with the view that showed them; the stage draws them again
  // when it next renders.
  if (Engine::RenderTexture* texture = m_renderTexture.Get()) texture->Release();
  m_renderTexture = nullptr;
}

void BigCardIconLayout::SetGrayout(bool isGray) {
  if (!m_Grayout || !m_GrayoutImage) return;
  m_Grayout->SetGrayout(isGray);
  m_GrayoutImage->SetActive(isGray);
}

// Walks the character-to-group rows and keeps the groups that pass each test. The result may be
// empty, in which case Setup hides all the logo entries.
std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> CardDetailCardInfoLayout::GroupsOf(const Tarsk::CardData& card) {
  std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> groups;
  const bool other = card.BandCategory() == Tarsk::BAND_CATEGORY::OTHER;
  // The id is looked up only for an OTHER card; the 0 is never compared, because the test below
  // checks `other` first.
  const std::uint32_t otherGroup = other ? Tarsk::GroupUtils::GetGroupId(Tarsk::BAND_CATEGORY::OTHER) : 0;
  for (const auto& row : Tarsk::CharacterGroupMstTable::Items()) {
    if (!row || row->CharacterId() != card.CharacterId()) continue;
    auto group = Tarsk::GroupMstTable::Get(row->GroupId());
    if (!group || !Tarsk::IGameMstExtensions::IsAvailable(*group)) continue;
    if (other && group->Id() == otherGroup) continue;
    // Two rows can lead to the same group; the first one wins, so a logo is not shown twice.
    if (std::any_of(groups.begin(), groups.end(), [&](const auto& g) { return g->Id() == group->Id(); })) continue;
    groups.push_back(std::move(group));
  }
  // The sort is stable, so equal priorities stay in table order: priorities 20, 10, 10 come out as
  // the two tens in the order they were found, then the 20.
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a->SortPriority() < b->SortPriority(); });
  return groups;
}

void CardDetailCardInfoLayout::Awake() {
  // Holds the animation until PlayEntry resumes it.
  if (m_animator) m_animator->Pause();
}

void CardDetailCardInfoLayout::OnEnable() {
  // Before the first Setup there is no stored choice and nothing is played.
  if (m_animAction) PlayEntry(*m_animAction);
}

void CardDetailCardInfoLayout::OnDisable() {
  // The panel is left transparent so that, when enabled again, it does not appear before PlayEntry
  // sets the alpha back to 1.
  if (m_canvasGrouop) m_canvasGrouop->setAlpha(0.0f);
}

void CardDetailCardInfoLayout::PlayEntry(bool isForward) {
  // The alpha is restored before the animator check, so a panel without an animator still becomes
  // visible.
  if (m_canvasGrouop) m_canvasGrouop->setAlpha(1.0f);
  if (!m_animator) return;
  m_animator->Resume();
  m_animator->Play(0, [] {});
  // The skip comes after Play because it is the started animation that is brought to its end.
  if (!isForward) m_animator->Skip();
}

void CardDetailCardInfoLayout::Setup(bool isForward, const CardPtr& cardData) {
  // The table lookup guards the CharacterMst() call below, which hands out the row without a null
  // check here.
  if (!cardData || !Tarsk::CharacterMstTable::Get(cardData->CharacterId())) return;
  if (m_charaNameText) m_charaNameText->SetText(cardData->CharacterMst().Name());
  if (m_cardNameText) m_cardNameText->SetText(cardData->CardName());
  // The logos: an entry stays only when its picture came.
  const auto groups = GroupsOf(*cardData);
  // Each Setup owns a flag shared with its logo callbacks, and clears the flag of the Setup before
  // it. If card A's pictures arrive after card B was set, A's callbacks find false and return, so
  // they cannot show or hide logos that now belong to B.
  auto run = std::make_shared<bool>(true);
  if (m_GroupRun) *m_GroupRun = false;
  m_GroupRun = run;
  for (std::size_t i = 0; i < m_groupIcons.size(); ++i) {
    const GroupNameIcon& entry = m_groupIcons[i];
    Tarsk::GroupMstNode* node = entry.GroupIcon.Get();
    if (!node) continue;
    // Entries beyond the group count are switched off: two groups and three entries leave index 2
    // hidden. Groups beyond the entry count are not shown.
    if (i >= groups.size()) {
      node->sceneObject()->SetActive(false);
      continue;
    }
    node->sceneObject()->SetActive(true);
    Engine::Ref<Engine::Image> image = entry.Image;
    Engine::Ref<Tarsk::GroupMstNode> held(node);
    // The callback may run later, so it captures references and the shared flag by value and
    // checks them before touching the node.
    node->Broadcast(groups[i], [run, image, held] {
      if (!*run || !held) return;
      held->sceneObject()->SetActive(image && image->sprite() != nullptr);
    });
  }
  const bool owned = !cardData->IsSampleCard();
  if (m_kizunaRoot) m_kizunaRoot->SetActive(owned);
  // A whole number: as a float a large count would lose its last digits or turn into an exponent.
  if (owned && m_kizunaText) m_kizunaText->SetText(std::to_string(Tarsk::MngUserData::GetKizunaPoint(cardData->CharacterId())));
  if (m_groupPartsImage) m_groupPartsImage->SetMateial(cardData->BandCategory());
  // Stored before the active check: if the panel is hidden now, OnEnable plays this choice once it
  // is shown.
  m_animAction = isForward;
  if (sceneObject()->activeInHierarchy()) PlayEntry(isForward);
}

void CardDetailIconLayout::Awake() {
  Engine::Ref<CardDetailIconLayout> self(this);
  if (m_Button)
    m_Button->SetOnClick([self] {
      // OnClick is read at the time of the click, so a listener assigned after Awake is still
      // reached.
      if (self) self->OnClick.Call();
    });
}

// The big picture gets one of the two samples, while the information panel gets the given card,
// since it shows bond points only for a card that is not a sample.
void CardDetailIconLayout::Setup(bool isForward, const CardPtr& cardData, bool isEvolved) {
  if (!cardData) return;
  m_cardData = cardData;
  m_DefaultCardData = Tarsk::CardData::CreateSampleCard(cardData->CardId(), 0, false, 0);
  // An evolved card uses the count it has reached; any other card previews the count it could
  // reach. A card not yet evolved with an evolvable count of 2 therefore gets an evolved side
  // built with 2.
  const std::int32_t evolveCount = cardData->IsEvolved() ? cardData->EvolveCount() : cardData->EvolvableCount();
  m_EvolveCardData = Tarsk::CardData::CreateSampleCard(cardData->CardId(), evolveCount, true, 0);
  if (!Tarsk::CharacterMstTable::Get(cardData->CharacterId())) return;
  if (m_bigCardIconLayout) m_bigCardIconLayout->Setup(isEvolved ? m_EvolveCardData : m_DefaultCardData);
  if (m_cardInfoLayout) m_cardInfoLayout->Setup(isForward, cardData);
  // A maximum level of 99 leaves the effect off and 100 turns it on.
  if (m_CardEffect) m_CardEffect->SetActive(cardData->MaxLevel() > 99);
  // This is information for callers, read through IsCanChange(); SetCardType switches sides
  // without consulting it.
  m_IsCanChange = !cardData->IsSampleCard() && cardData->IsEvolved();
  m_IsEvolveCard = isEvolved;
}

void CardDetailIconLayout::SetCardType(int type) {
  // Both samples are made by Setup, so a call before the first Setup does nothing and notifies
  // nobody.
  if (!m_DefaultCardData || !m_EvolveCardData) return;
  // Any value other than 1 selects the normal side.
  m_IsEvolveCard = type == 1;
  const CardPtr& shown = m_IsEvolveCard ? m_EvolveCardData : m_DefaultCardData;
  if (m_bigCardIconLayout) m_bigCardIconLayout->Setup(shown);
  // Sent after the big card is set up, because that step brings back the still picture and would
  // hide a memoria that a listener had just shown.
  OnCardChange.Call(shown);
}

LUMEVA_COMPONENT_DEFINE(BigCardIconLayout, "Lumeva.Scenes.CardDetail.BigCardIconLayout", m_CardDataNode, m_cardTypeIcon,
                        m_rarityImage, m_evolvedRaritySprite, m_useMemoria, m_memoriaObject, m_memoriaHideObjects,
                        m_Grayout, m_GrayoutImage, m_GroupMstNode);
LUMEVA_COMPONENT_DEFINE(CardDetailCardInfoLayout, "Lumeva.Scenes.CardDetail.CardDetailCardInfoLayout", m_cardNameText,
                        m_charaNameText, m_kizunaRoot, m_kizunaText, m_groupIcons, m_groupPartsImage, m_animator,
                        m_canvasGrouop);
LUMEVA_COMPONENT_DEFINE(CardDetailIconLayout, "Lumeva.Scenes.CardDetail.CardDetailIconLayout", m_bigCardIconLayout, m_Button,
                        m_cardInfoLayout, m_CardEffect);

}  // namespace Scenes::CardDetail

void CardDetailExpProgress::Setup(float rate) {
  if (!m_progressBar) return;
  // Type and direction are set on every call, since the fill amount matters only for a filled
  // image. The rate is clamped to 0..1, so 1.3 gives a full bar and -0.2 an empty one.
  m_progressBar->setType(Engine::Image::Type::Filled);
  m_progressBar->setFillMethod(Engine::Image::FillMethod::Horizontal);
  m_progressBar->setFillAmount(rate < 0.0f ? 0.0f : (rate > 1.0f ? 1.0f : rate));
}

namespace {

// Lets a panel leave out any text field: an unset reference is skipped.
void SetCardDetailText(const Engine::Ref<Tarsk::TextMeshUI>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// One experience line: the maximum text and a full bar at the maximum, else gained and needed
// with the rest still to go.
void ShowCardDetailExp(bool isMax, std::int32_t local, std::int32_t total, std::int32_t remain, float rate,
                       const Engine::Ref<Tarsk::TextMeshUI>& text, const Engine::Ref<Engine::SceneObject>& remainObject,
                       const Engine::Ref<Tarsk::TextMeshUI>& remainText, const Engine::Ref<CardDetailExpProgress>& bar) {
  // The remaining amount is not rewritten at the maximum; its object is hidden, and the branch
  // below shows it again for the next card that can still grow.
  if (isMax) {
    SetCardDetailText(text, Tarsk::TextMstTable::GetText("Common_ExpMax"));
    if (remainObject) remainObject->SetActive(false);
    if (bar) bar->Setup(1.0f);
    return;
  }
  SetCardDetailText(text, Tarsk::TextMstTable::GetText("Common_OwnedAndCostAmount", local, total));
  if (remainObject) remainObject->SetActive(true);
  SetCardDetailText(remainText, std::to_string(remain));
  if (bar) bar->Setup(rate);
}

}  // namespace

void CardDetailStatus::Setup(const CardPtr& card) {
  if (!card) return;
  if (m_CardDataNode) m_CardDataNode->Broadcast(card, nullptr);
  SetCardDetailText(m_LevelText, std::to_string(card->Level()));
  SetCardDetailText(m_MaxLevelText, Fenlow::StringExtensions::AsFormat("/{0}", card->MaxLevel()));
  // The card gives the experience still needed, so the total is derived: 30 gained and 70 to go
  // are shown as 30 of 100 with 70 remaining.
  ShowCardDetailExp(card->IsMaxLevel(), card->LocalExp(), card->LocalExp() + card->ExpToNextLevel(), card->ExpToNextLevel(),
                    card->LocalExpRate(), m_ExpText, m_RemainObject, m_RemainText, m_ExpProgress);
  // The order here is the order of m_ParamTexts, so both must change together. The loop stops at
  // the shorter of the two.
  const std::int32_t params[] = {card->Hp(), card->Smile(), card->Pure(), card->Cool()};
  for (std::size_t i = 0; i < m_ParamTexts.size() && i < 4; ++i) SetCardDetailText(m_ParamTexts[i], std::to_string(params[i]));
  const auto& center = card->CenterSkill();
  // A card without a centre skill shows a dash in its place.
  SetCardDetailText(m_CenterSkillName, center ? center->Name() : Tarsk::TextMstTable::GetText("Common_Dash"));
  // Written even without a centre skill, so the previous card's description is cleared.
  SetCardDetailText(m_CenterSkillDetail, center ? center->DetailText() : std::string());
  SetCardDetailText(m_SkillName, card->SkillName());
  // The current skill level is passed for both level arguments.
  SetCardDetailText(m_SkillDetail, card->HasSkill() ? Tarsk::SkillUtils::GetSkillDetailText(*card, card->SkillLevel(), card->SkillLevel()) : "");
  SetCardDetailText(m_SkillLevelText, std::to_string(card->SkillLevel()));
  SetCardDetailText(m_SkillMaxLevelText, Fenlow::StringExtensions::AsFormat("/{0}", card->SkillMaxLevel()));
  // Here the total is known and the rest is derived, the reverse of the card level above: 20
  // gained of 50 leaves 30.
  ShowCardDetailExp(card->SkillIsMaxLevel(), card->SkillLocalExp(), card->SkillMaxLocalExp(),
                    card->SkillMaxLocalExp() - card->SkillLocalExp(), card->SkillLocalExpRate(), m_SkillExpText, m_SkillRemainObject,
                    m_SkillRemainText, m_SkillExpProgress);
}

void CardDetailProfile::Setup(const CardPtr& cardData) {
  if (!cardData || !Tarsk::CharacterMstTable::Get(cardData->CharacterId())) return;
  const Tarsk::CharacterMst& chara = cardData->CharacterMst();
  // The long layout needs both a band other than ULVENA and a non-zero grade. Grade 2 in another
  // band gives the long one; grade 0, or any ULVENA card, gives the short one.
  const bool longLayout = cardData->BandCategory() != Tarsk::BAND_CATEGORY::ULVENA && chara.SchoolGrade() != 0;
  // The two backgrounds get opposite states, so a panel reused for another card does not show
  // both.
  if (m_defaultBg) m_defaultBg->SetActive(longLayout);
  if (m_shortBg) m_shortBg->SetActive(!longLayout);
  if (m_schoolGradeObject) m_schoolGradeObject->SetActive(longLayout);
  if (longLayout) SetCardDetailText(m_schoolGradeText, Tarsk::TextMstTable::GetText("Common_Grade", chara.SchoolGrade()));
  SetCardDetailText(m_birthdayText, chara.Birsday());
  SetCardDetailText(m_bloodTypeText, chara.BloodType());
  SetCardDetailText(m_heightText, chara.Height());
  SetCardDetailText(m_voiceActorText, chara.VoiceActor());
  // The player's bond points with the character.
  SetCardDetailText(m_friendshipText, Tarsk::TextMstTable::GetText("Common_KizunaPoint", Tarsk::MngUserData::GetKizunaPoint(chara.Id())));
}

LUMEVA_COMPONENT_DEFINE(CardDetailProfile, "Lumeva.CardDetailProfile", m_defaultBg, m_shortBg, m_schoolGradeObject,
                        m_schoolGradeText, m_birthdayText, m_bloodTypeText, m_heightText, m_voiceActorText, m_friendshipText);
LUMEVA_COMPONENT_DEFINE(CardDetailExpProgress, "Lumeva.CardDetailExpProgress", m_progressBar);
LUMEVA_COMPONENT_DEFINE(CardDetailStatus, "Lumeva.CardDetailStatus", m_CardDataNode, m_LevelText, m_MaxLevelText, m_ExpText, m_RemainObject,
                        m_RemainText, m_ExpProgress, m_ParamTexts, m_CenterSkillName, m_CenterSkillDetail, m_SkillName,
                        m_SkillDetail, m_SkillLevelText, m_SkillMaxLevelText, m_SkillExpText, m_SkillRemainObject,
                        m_SkillRemainText, m_SkillExpProgress);

}  // namespace Lumeva

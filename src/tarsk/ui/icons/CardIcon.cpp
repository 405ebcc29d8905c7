/*
 * Fills and switches the layers of a card icon, and guards the load completions. The shorter
 * CardIcon::Load overloads turn their arguments into text and end in the first one, which sets
 * visibility, then the parameter line, and then hands the card to CardIconCore with a completion
 * wrapped by PendingCompletions. The core sends the card to its data node and sets stars, level
 * and type icon itself. Both classes remember their last Visibility and skip work when it is
 * unchanged. Event bonus and mission material are applied by separate calls, and the bonus must
 * follow Load, which hides its badge.
 */
#include "tarsk/ui/icons/CardIcon.h"

#include <utility>

#include "fenlow/text/Format.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Tarsk {

// The slot is shared between the list and the returned action, so whichever of the two runs first
// empties it and the other finds nothing left to run. An empty slot is the mark of a finished
// completion.
System::Action<> PendingCompletions::Add(System::Action<> onComplete) {
  // Drop the finished ones first.
  std::erase_if(m_Pending, [](const auto& p) { return !*p; });
  auto slot = std::make_shared<System::Action<>>(std::move(onComplete));
  // An empty action would look finished and be dropped by the next Add, so a do-nothing one takes
  // its place until it is called.
  if (!*slot) *slot = [] {};
  m_Pending.push_back(slot);
  return [slot] { std::exchange(*slot, nullptr).Call(); };
}

// The list is moved to a local before the loop, because a completion may start another Load and so
// call Add, which would otherwise change the vector being walked. Each slot is emptied before its
// action runs, so the action cannot be entered twice.
void PendingCompletions::FlushAll() {
  auto pending = std::move(m_Pending);
  m_Pending.clear();
  for (auto& slot : pending) std::exchange(*slot, nullptr).Call();
}

using Part = CardIcon::Part;
using Visibility = CardIcon::Visibility;

const Visibility Visibility::None{};
const Visibility Visibility::Default{CardIcon::TypeBack, CardIcon::Body};
// The flags add up to 1+4+8+32+64+512 = 621. Masking with CoreMask (255) leaves 109 for the core,
// since Param lies outside the mask. NoParam has the same 109, so going from one to the other
// toggles the parameter line and leaves the core's layers alone.
const Visibility Visibility::All{CardIcon::TypeBack, CardIcon::Body,       CardIcon::Group,
                                 CardIcon::RarityStar, CardIcon::CardType, CardIcon::Param};
const Visibility Visibility::NoParam{CardIcon::TypeBack, CardIcon::Body, CardIcon::Group, CardIcon::RarityStar,
                                     CardIcon::CardType};
const Visibility Visibility::NoRarityStar{CardIcon::TypeBack, CardIcon::Body, CardIcon::Group, CardIcon::CardType,
                                          CardIcon::Param};
const Visibility Visibility::NoRole{CardIcon::TypeBack, CardIcon::Body,       CardIcon::Group,
                                    CardIcon::RarityStar, CardIcon::CardType, CardIcon::Param};
const Visibility Visibility::CharaEpisode{CardIcon::TypeBack,   CardIcon::RarityBack, CardIcon::Body,
                                          CardIcon::RarityStar, CardIcon::CardType,   CardIcon::Param};
const Visibility Visibility::ClassmateCatalog{CardIcon::Body, CardIcon::RarityStar};

void CardIcon::Load(DataRef<CardData> cardData, const std::string& param, ParamType paramType, Visibility visibility,
                    System::Action<> onComplete) {
  CardIconCore* core = m_Core.Get();
  if (core == nullptr) {
    m_Visibility = Visibility::Default;
    onComplete.Call();  // nothing to load: still one completion
    return;
  }
  SetVisibility(visibility);
  SetParam(param, paramType);
  // The wrapped completion stays in m_Pending, so OnDestroy can still run it if the card node has
  // not done so by then.
  core->Load(std::move(cardData), visibility, m_Pending.Add(std::move(onComplete)));
}

void CardIcon::Load(DataRef<CardData> cardData, int param, ParamType paramType, Visibility visibility,
                    System::Action<> onComplete) {
  Load(std::move(cardData), std::to_string(param), paramType, visibility, std::move(onComplete));
}
void CardIcon::Load(DataRef<CardData> cardData, int param, ParamType paramType, System::Action<> onComplete) {
  Load(std::move(cardData), param, paramType, Visibility::All, std::move(onComplete));
}
void CardIcon::Load(DataRef<CardData> cardData, System::Action<> onComplete) {
  // The level is read before cardData is moved on. Without a card the line shows the level word
  // followed by 0.
  const int level = cardData ? cardData->Level() : 0;
  Load(std::move(cardData), level, ParamType::Lv, Visibility::All, std::move(onComplete));
}
void CardIcon::Load(DataRef<CardData> cardData, Visibility visibility, System::Action<> onComplete) {
  // Unlike the overload above, no card gives an empty string here, so the level word stands
  // without a number.
  const std::string level = cardData ? std::to_string(cardData->Level()) : std::string();
  Load(std::move(cardData), level, ParamType::Lv, visibility, std::move(onComplete));
}

void CardIcon::SetDefault() {
  SetVisibility(Visibility::Default);
  if (CardIconCore* core = m_Core.Get()) core->SetDefault();
}

void CardIcon::SetVisibility(Visibility visibility) {
  if (visibility.Equals(m_Visibility)) return;
  m_Visibility = visibility;
  if (CardIconCore* core = m_Core.Get()) core->SetVisibility(visibility);
  if (Engine::SceneObject* line = m_ParamObject.Get()) line->SetActive(visibility.Contains(Param));
}

// Word and value are joined into m_paramWordText. m_paramText has to be present but its text is
// not touched. Amount passes the value into its text as an argument, while the other worded types
// append it.
void CardIcon::SetParam(const std::string& param, ParamType paramType) {
  TextMeshUI* word = m_paramWordText.Get();
  if (word == nullptr || m_paramText.Get() == nullptr) return;
  switch (paramType) {
    case ParamType::Lv: word->SetText(TextMstTable::GetText("CardIcon_LvWord") + param); break;
    case ParamType::Amount: word->SetText(TextMstTable::GetText("Common_IconAmount", param)); break;
    case ParamType::SkillLv: word->SetText(TextMstTable::GetText("CardIcon_SkillLvWord") + param); break;
    case ParamType::Hp: word->SetText(TextMstTable::GetText("CardIcon_HpWord") + param); break;
    case ParamType::EventPt: word->SetText(TextMstTable::GetText("CardIcon_EventBonusWord") + param); break;
    case ParamType::NumOnly: word->SetText(param); break;
    default: word->SetEmptyText(); break;
  }
}

void CardIcon::SetParam(int param) {
  if (TextMeshUI* value = m_paramText.Get()) value->UpdateText(static_cast<long long>(param));
}

void CardIcon::SetParam(const std::string& paramWordString, const std::string& paramString) {
  TextMeshUI* word = m_paramWordText.Get();
  TextMeshUI* value = m_paramText.Get();
  if (word == nullptr || value == nullptr) return;
  word->SetText(paramWordString);
  value->SetText(paramString);
}

void CardIcon::SetEventBonus(int bonusValue, EVENT_TYPE eventType, bool isApplyBonus) {
  if (CardIconCore* core = m_Core.Get()) core->SetEventBonus(bonusValue, eventType, isApplyBonus);
}
void CardIcon::SetButtonEnable(bool value) {
  if (ButtonEvent* button = m_Button.Get()) button->SetEnable(value);
}
void CardIcon::SetButtonAction(System::Action<> onClick, System::Action<> onLongPress) {
  if (ButtonEvent* button = m_Button.Get()) {
    button->SetOnClick(std::move(onClick));
    button->SetOnLongPress(std::move(onLongPress));
  }
}
void CardIcon::SetGrayout(bool value) {
  if (GrayoutUI* grayout = m_GrayoutUI.Get()) grayout->SetGrayout(value);
}
void CardIcon::SetCoreBodyMaterial(bool value) {
  if (CardIconCore* core = m_Core.Get()) core->SetCompleteMissionMaterial(value);
}
void CardIcon::SetDisableView(bool isDisable) {
  if (Engine::SceneObject* cover = m_DisableView.Get()) cover->SetActive(isDisable);
}

void CardIconCore::Load(DataRef<CardData> cardData, CardIcon::Visibility visibility, System::Action<> onComplete) {
  SetVisibility(visibility);
  // A reused icon may still show the badge of its previous card, so it stays hidden until
  // SetEventBonus is called again.
  if (Engine::SceneObject* badge = m_PowerUpDataRoot.Get()) badge->SetActive(false);
  LoadCard(std::move(cardData), std::move(onComplete));
}

void CardIconCore::LoadCard(DataRef<CardData> cardData, System::Action<> onComplete) {
  if (!cardData) {
    // With no card the layers fall back to Default, whatever visibility Load was given.
    SetDefault();
    onComplete.Call();
    return;
  }
  const CardData& card = *cardData;
  // The completion goes to the card node alone; the group broadcast below carries none, so it is
  // not waited for. cardData is passed without a move because card still refers to it further
  // down.
  if (CardDataNode* node = m_CardDataNode.Get()) node->Broadcast(cardData, std::move(onComplete));
  else onComplete.Call();
  const auto character = CharacterMstTable::Get(card.CardMst().MasterCharacterId());
  if (GroupMstNode* groupNode = m_GroupMstNode.Get())
    groupNode->Broadcast(GroupMstTable::Get(character ? character->MasterGroupId() : 0), nullptr);
  const int evolved = card.EvolveCount();
  for (std::size_t i = 0; i < m_RarityStarImageList.size(); ++i) {
    Engine::Image* star = m_RarityStarImageList[i].Get();
    if (star == nullptr) continue;
    // With an evolve count of 2 and five stars, indexes 0 and 1 are enabled with evolved sprites 0
    // and 1, and the other three are disabled with the normal sprite. The cast keeps the
    // comparison signed, so a negative count lights none.
    const bool lit = static_cast<int>(i) < evolved;
    star->setEnabled(lit);
    star->setSprite(lit ? (i < m_EvolvedRaritySprite.size() ? m_EvolvedRaritySprite[i].Get() : nullptr)
                        : m_NormalRaritySprite.Get());
  }
  if (TextMeshUI* level = m_LevelText.Get()) level->SetText(std::to_string(card.Level()));
  if (Engine::SpriteAtlas* atlas = m_DeckConfirmAtlas.Get()) {
    // The card type's number completes the sprite name: a type of value 2 asks for
    // deckConfirm_icon_attribute_type_2.
    Engine::Sprite* sprite = atlas->GetSprite(
        Fenlow::StringExtensions::AsFormat("deckConfirm_icon_attribute_type_{0}", static_cast<int>(card.CardType())));
    if (Engine::Image* typeIcon = m_TypeIconImage.Get()) typeIcon->setSprite(sprite);
  }
}

void CardIconCore::SetCardDataNodeForTesting(CardDataNode* node) { m_CardDataNode = node; }

void CardIconCore::SetDefault() {
  SetVisibility(CardIcon::Visibility::Default);
  // Broadcasting null clears the card from the node. Group and stars are not cleared, but Default
  // leaves their objects hidden.
  if (CardDataNode* node = m_CardDataNode.Get()) node->Broadcast(nullptr, nullptr);
}

void CardIconCore::SetVisibility(CardIcon::Visibility visibility) {
  // Only the core bits are compared, so a change in Param alone stops here.
  if (visibility.CoreEquals(m_Visibility)) return;
  m_Visibility = visibility;
  auto set = [&](Engine::SceneObject* o, Part part) {
    if (o != nullptr) o->SetActive(visibility.CoreContains(part));
  };
  set(m_TypeBack.Get(), CardIcon::TypeBack);
  set(m_RarityBack.Get(), CardIcon::RarityBack);
  if (Engine::Image* body = m_BodyImage.Get()) set(body->sceneObject(), CardIcon::Body);
  set(m_GroupIcon.Get(), CardIcon::Group);
  set(m_DeckRoleIcon.Get(), CardIcon::Role);
  set(m_RarityStar.Get(), CardIcon::RarityStar);
  set(m_CardTypeIcon.Get(), CardIcon::CardType);
  // The CardType flag drives two objects, the icon object above and the image that LoadCard gives
  // its sprite.
  if (Engine::Image* typeIcon = m_TypeIconImage.Get()) set(typeIcon->sceneObject(), CardIcon::CardType);
  if (Engine::Image* sign = m_SignImage.Get()) set(sign->sceneObject(), CardIcon::Sign);
}

void CardIconCore::SetCompleteMissionMaterial(bool isSetMaterial) {
  // The copy is made on the first call, kept when the effect is switched off, and reused until
  // OnDestroy.
  if (!m_MaterialInstance && m_CompleteMissionMaterial) m_MaterialInstance = Engine::Material::Copy(m_CompleteMissionMaterial.Get());
  if (Engine::Image* body = m_BodyImage.Get()) body->setMaterial(isSetMaterial ? m_MaterialInstance.Get() : nullptr);
}

void CardIconCore::SetEventBonus(int bonusValue, EVENT_TYPE eventType, bool isApplyBonus) {
  if (Engine::SceneObject* badge = m_PowerUpDataRoot.Get()) badge->SetActive(bonusValue > 0);
  // With no bonus the badge is already hidden, so its titles and text are left as they were.
  if (bonusValue < 1) return;
  for (const EventTitle& title : m_PowerUpTitles)
    if (TextMeshUI* label = title.Value.Get()) label->sceneObject()->SetActive(isApplyBonus && title.Key == eventType);
  // Integer division drops the remainder: 1250 is shown as 12. When the bonus does not apply, the
  // text is wrapped in the normal colour and the loop above has hidden every title.
  std::string text = TextMstTable::GetText("CardIcon_BonusParam", bonusValue / 100);
  if (!isApplyBonus) text = TextMstTable::GetText("Common_NormalColor", text);
  if (TextMeshUI* label = m_PowerUpDataText.Get()) label->SetText(text);
}

void CardIconCore::OnDestroy() {
  // The image lets go of the material before the copy is destroyed, so it never points at a
  // destroyed one. The source material is not destroyed here.
  if (Engine::Image* body = m_BodyImage.Get()) body->setMaterial(nullptr);
  if (Engine::Material* copy = m_MaterialInstance.Get()) Engine::Object::Destroy(copy);
}

LUMEVA_COMPONENT_DEFINE(CardIcon, "Tarsk.CardIcon", m_Core, m_ParamObject, m_paramWordText, m_paramText, m_Button,
                        m_GrayoutUI, m_DisableView);
// m_MaterialInstance and m_Visibility are not listed, as they are state built up while running.
LUMEVA_COMPONENT_DEFINE(CardIconCore, "Tarsk.CardIconCore", m_DeckConfirmAtlas, m_CardDataNode, m_GroupMstNode,
                        m_TypeBack, m_RarityBack, m_BodyImage, m_GroupIcon, m_DeckRoleIcon, m_RarityStar,
                        m_RarityStarImageList, m_NormalRaritySprite, m_EvolvedRaritySprite, m_CardTypeIcon,
                        m_CompleteMissionMaterial, m_SignImage, m_TypeIconImage, m_PowerUpDataRoot, m_PowerUpTitles,
                        m_PowerUpDataText, m_LevelText);

}  // namespace Tarsk

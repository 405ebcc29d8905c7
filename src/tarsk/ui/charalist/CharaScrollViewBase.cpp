/*
 * Builds the filtered and sorted character list, fills the panel that names a card, and hides the
 * separator of a last dropdown entry. MakeList runs the list's steps in order: Search picks the
 * tab's entries, Sort orders them, and a descending list is reversed at the end. The list of
 * chosen characters is static, so a change to it affects all the list views; when empty it filters
 * nothing.
 */
#include "tarsk/ui/charalist/CharaScrollViewBase.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <tuple>

#include "engine/SceneObject.h"
#include "engine/controls/Dropdown.h"
#include "fenlow/text/Format.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/decor/GroupMaterials.h"

void CharaScrollViewBase::Search(CharaList& list, Tarsk::BAND_CATEGORY type) const {
  // Tested before the refused categories below, so a tab equal to AllTab lists all groups whatever
  // its value. Entries keep the order of m_CharaData here.
  if (static_cast<std::int32_t>(type) == AllTab) {
    for (const auto& entry : m_CharaData)
      if (m_SearchList.empty() || std::find(m_SearchList.begin(), m_SearchList.end(), entry.m_MasterCharacterId) !=
                                      m_SearchList.end())
        list.push_back(entry);
    return;
  }
  if (type != Tarsk::BAND_CATEGORY::NONE && type != Tarsk::BAND_CATEGORY::VALDIMOURA) SearchFunc(list, type);
}

void CharaScrollViewBase::SearchFunc(CharaList& charaDatalist, Tarsk::BAND_CATEGORY bandType) const {
  if (m_SearchList.empty()) {
    for (const auto& entry : m_CharaData)
      if (entry.m_Type == bandType) charaDatalist.push_back(entry);
    return;
  }
  // The chosen characters form the outer loop, so the result follows their order: with characters
  // B, A chosen, data A1, B1, A2 gives B1, A1, A2. The stable sort keeps this order among equal
  // keys.
  for (std::uint32_t chara : m_SearchList)
    for (const auto& entry : m_CharaData)
      if (entry.m_MasterCharacterId == chara && entry.m_Type == bandType) charaDatalist.push_back(entry);
}

CharaScrollViewBase::CharaList CharaScrollViewBase::Sort(Lumeva::CharaSortType type, const CharaList& list) {
  using Lumeva::CharaSortType;
  auto sorted = list;
  // Tuples compare by the first key and use the second only on a tie: by Rare, a lower rarity
  // comes first whatever its level.
  auto by = [&sorted](auto key) {
    std::stable_sort(sorted.begin(), sorted.end(), [&key](const CharaData& a, const CharaData& b) { return key(a) < key(b); });
  };
  switch (type) {
    case CharaSortType::Obtain: by([](const CharaData& d) { return std::make_tuple(d.m_UniqueId, static_cast<int>(d.m_Rare)); }); break;
    case CharaSortType::Rare: by([](const CharaData& d) { return std::make_tuple(static_cast<int>(d.m_Rare), d.m_Level); }); break;
    case CharaSortType::Favorite: by([](const CharaData& d) { return std::make_tuple(d.m_IsFavorite, static_cast<int>(d.m_Rare)); }); break;
    case CharaSortType::Anime: by([](const CharaData& d) { return std::make_tuple(d.m_IsAnime, static_cast<int>(d.m_Rare)); }); break;
    default: return list;
  }
  return sorted;
}

CharaScrollViewBase::CharaList CharaScrollViewBase::MakeList() const {
  CharaList list;
  Search(list, NowBandCategoryTab);
  auto sorted = Sort(SortType, list);
  // Reversing turns ties around too, so two entries with equal keys swap places between ascending
  // and descending.
  if (!IsAsc) std::reverse(sorted.begin(), sorted.end());
  return sorted;
}

std::uint32_t CharaInfoGroup::CardIdOf(const std::string& bgFileName) {
  std::uint32_t cardId = 0;
  const char* first = bgFileName.data();
  const char* last = first + bgFileName.size();
  auto [end, error] = std::from_chars(first, last, cardId);
  // The whole text has to be a number that fits: "12" gives 12, while "12a", an empty text and a
  // number too large for 32 bits give 0, which SetUp takes as no card.
  return error != std::errc() || end != last ? 0 : cardId;
}

void CharaInfoGroup::SetUp(const std::string& bgFileName) {
  const std::uint32_t cardId = CardIdOf(bgFileName);
  const auto card = cardId != 0 ? Tarsk::CardMstTable::Get(cardId) : nullptr;
  const auto chara = card ? Tarsk::CharacterMstTable::Get(card->MasterCharacterId()) : nullptr;
  // Set on each call, so a panel hidden by one name is shown again by the next that has a card and
  // a character.
  sceneObject()->SetActive(chara != nullptr);
  if (!chara) return;
  if (m_CharaName) m_CharaName->setText(chara->Name());
  if (m_CardName) m_CardName->setText(card->Name());
  std::string rarity(Fenlow::EnumTraits<Tarsk::RARITY>::Name(card->Rarity()));
  // The sprite names use the rarity's enum name in lower case. The unsigned char parameter
  // matters, as tolower is undefined for negative values.
  std::transform(rarity.begin(), rarity.end(), rarity.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  using Fenlow::StringExtensions::AsFormat;
  if (m_RankImage && m_SpriteAtlasCommon)
    m_RankImage->setSprite(m_SpriteAtlasCommon->GetSprite(AsFormat(SpriteFormatRarity, rarity)));
  // The skill icon is chosen by the number of the card's type: 2 gives "cardUI_icon_type_2_c".
  if (m_SkillIconImage && m_SpriteAtlasCardUI)
    m_SkillIconImage->setSprite(
        m_SpriteAtlasCardUI->GetSprite(AsFormat(SpriteFormatSkill, static_cast<int>(card->Type()))));
  // The first entry for the category wins; later ones for the same category are not reached.
  for (const auto& pair : m_NameColors)
    if (pair.category == chara->Category()) {
      if (m_CharaName) m_CharaName->setMaterial(pair.material.Get());
      break;
    }
  if (m_CardName) m_CardName->setColor(Lumeva::LumevaColorUtil::ToMstColor(chara->Category()));
}

void DropDawnItem::Start() {
  ddtmp = sceneObject()->GetComponentInParent<Engine::Dropdown>(true);
  Engine::Dropdown* dropdown = ddtmp.Get();
  if (!dropdown || dropdown->options().empty() || !m_TextMesh || !m_Separator) return;
  // Entries are compared by text, not by position, so an earlier option with the same text as the
  // last loses its separator as well.
  if (dropdown->options().back().text == m_TextMesh->text()) m_Separator->SetActive(false);
}

LUMEVA_COMPONENT_DEFINE(CharaInfoGroup, "CharaInfoGroup", m_CharaName, m_CardName, m_RankImage, m_SkillIconImage,
                        m_SpriteAtlasCommon, m_SpriteAtlasCardUI, m_NameColors);
LUMEVA_COMPONENT_DEFINE(DropDawnItem, "DropDawnItem", m_TextMesh, m_Separator);
LUMEVA_COMPONENT_DEFINE(PresetController, "", m_Window);

/*
 * Picks a nine-card deck from the owned cards by the player's filters and runs the dialogs that
 * set those filters. RecommendDeckEditController holds the lasting selection; OpenDialog hands the
 * dialog a copy, and only the OK button copies it back, saves it and builds the deck.
 * RankRecommendCards sorts by filter match, event bonus and total, then RecommendMainIds spreads
 * the best nine over the deck slots. A pick in the group list goes to the dialog's copy, not to
 * the controller. Images arrive later by callback, so a new choice first drops the load of the one
 * before.
 */
#include "lumeva/deckedit/RecommendDeckEdit.h"

#include <algorithm>
#include <numeric>

#include "engine/SceneObject.h"
#include "fenlow/debug/DebugUtils.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/SkillData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/enums/EventTypeExtensions.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva::Scenes::DeckEdit {

using SkillType = RecommendSelection::SkillType;

namespace {

// The representative row of every category the builder lists (one per category).
std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> RecommendRepresentatives() {
  std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> rows;
  for (const auto& row : Tarsk::GroupMstTable::Items()) {
    if (!row || row->RecommendedDeckView() != 1 || row->Category() == Tarsk::BAND_CATEGORY::OTHER) continue;
    // The row kept is the one GetGroupMst returns for the category, which need not be the listed
    // row. A second listed row of the same category adds nothing.
    auto representative = Tarsk::GroupUtils::GetGroupMst(row->Category());
    if (!representative) continue;
    if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r->Category() == representative->Category(); }))
      rows.push_back(representative);
  }
  return rows;
}

}  // namespace

bool MatchRecommendSkill(const Tarsk::CardData& card, SkillType type) {
  // A value above 5 filters nothing, just like ALL, so an unknown high number from the save data
  // still yields a deck.
  if (type == SkillType::ALL || static_cast<int>(type) > 5) return true;
  // A card without a live skill passes only the open filter.
  if (!card.SkillData()) return false;
  const auto& skill = card.SkillData()->SkillMst();
  const auto effect = skill.EffectType();
  switch (type) {
    // SCORE and SCORE_CONDITION share one main effect and split it by sub target, so a score skill
    // matches exactly one of the two.
    case SkillType::SCORE: return effect == Tarsk::SKILL_MAIN_EFFECT_TYPE::SCORE && skill.SubTarget() == Tarsk::SKILL_SUB_TARGET_TYPE::NONE;
    case SkillType::SCORE_CONDITION:
      return effect == Tarsk::SKILL_MAIN_EFFECT_TYPE::SCORE && skill.SubTarget() != Tarsk::SKILL_SUB_TARGET_TYPE::NONE;
    case SkillType::ENHANCED: return effect == Tarsk::SKILL_MAIN_EFFECT_TYPE::ENHANCED_DETECTION;
    case SkillType::RECOVERY: return effect == Tarsk::SKILL_MAIN_EFFECT_TYPE::LIFE_RECOVERY;
    // The remaining filter takes whatever the cases above don't name. A new case for another
    // effect must also be excluded here, or its cards would match both.
    default:
      return effect != Tarsk::SKILL_MAIN_EFFECT_TYPE::SCORE && effect != Tarsk::SKILL_MAIN_EFFECT_TYPE::ENHANCED_DETECTION &&
             effect != Tarsk::SKILL_MAIN_EFFECT_TYPE::LIFE_RECOVERY;
  }
}

namespace {

// Tests v in a fixed order: 0 is open, a representative's id compares whole categories,
// kOtherGroups takes the categories without a representative, and any other id must equal the
// character's own group id. So a card whose group differs from v still matches when v is the
// representative of its category.
bool MatchGroupOf(const Tarsk::CardData& card, std::uint32_t v, const std::vector<Tarsk::MstPtr<Tarsk::GroupMst>>& representatives) {
  if (v == 0) return true;
  const auto category = card.CharacterMst().Category();
  for (const auto& row : representatives)
    if (row->Id() == v) return category == row->Category();
  if (v == RecommendSelection::kOtherGroups)
    return std::none_of(representatives.begin(), representatives.end(), [&](const auto& row) { return row->Category() == category; });
  return card.CharacterMst().MasterGroupId() == v;
}

}  // namespace

// Tests 0 before the call, so the open filter doesn't build the representative list.
bool MatchRecommendGroup(const Tarsk::CardData& card, std::uint32_t v) {
  return v == 0 || MatchGroupOf(card, v, RecommendRepresentatives());
}

// Ranks all the cards instead of dropping those that miss a filter, so a narrow filter still fills
// the deck as long as enough cards are owned. Null cards are skipped. The result holds the same
// card objects in a new order.
CardList RankRecommendCards(const CardList& cards, const RecommendSelection& selection, const Tarsk::EventData* eventData,
                            bool applyBonus, const Tarsk::CardData* centerCard) {
  // Without applyBonus the event is left out of everything below: live id, status and bonus.
  const Tarsk::EventData* sortEvent = applyBonus ? eventData : nullptr;
  std::uint32_t liveId = 0;
  if (sortEvent && !sortEvent->EventLiveMstList().empty() && sortEvent->EventLiveMstList().front())
    liveId = sortEvent->EventLiveMstList().front()->MasterLiveId();
  // A type outside 1 to 3 becomes 0, which leaves the type filter open.
  const int photo = static_cast<int>(selection.Photo) >= 1 && static_cast<int>(selection.Photo) <= 3 ? static_cast<int>(selection.Photo) : 0;
  std::uint32_t group = 0;
  // An id without a row leaves group at 0, so a stored group that no longer exists opens the
  // filter. A row of the OTHER category stands for all groups without a representative, not for
  // itself alone.
  if (const auto row = Tarsk::GroupMstTable::Get(selection.GroupId))
    group = row->Category() == Tarsk::BAND_CATEGORY::OTHER ? RecommendSelection::kOtherGroups : row->Id();

  // Built once here and passed to MatchGroupOf, since MatchRecommendGroup would scan the group
  // table again for each card.
  const auto representatives = group != 0 ? RecommendRepresentatives() : std::vector<Tarsk::MstPtr<Tarsk::GroupMst>>{};
  // Keys computed once per card, never inside the comparison.
  struct Entry {
    std::shared_ptr<Tarsk::CardData> card;
    int tier;
    std::int64_t bonus, total;
  };
  std::vector<Entry> entries;
  entries.reserve(cards.size());
  for (const auto& card : cards) {
    if (!card) continue;
    const bool g = MatchGroupOf(*card, group, representatives);
    const bool t = photo == 0 || static_cast<int>(card->CardType()) == photo;
    const bool s = MatchRecommendSkill(*card, selection.Skill);
    // The group outweighs the type, and the type outweighs the skill. A card that matches type and
    // skill but not the group gets tier 2, behind one that matches the group alone (tier 1). With
    // the group filter open g is true for each card, so only tiers 0 and 1 occur.
    const int tier = g && t && s ? 0 : g ? 1 : t ? 2 : s ? 3 : 4;
    const auto status = Tarsk::DeckUtils::CalcDeckStatus(card.get(), {}, 0, sortEvent, liveId, nullptr);
    // The bonus counts only when the player's check and the event are both set. Otherwise it is 0
    // for each card and the total alone decides within a tier.
    const std::int64_t bonus = selection.IsBonusApply && sortEvent ? card->GetEventBonusValue(sortEvent) : 0;
    entries.push_back({card, tier, bonus, Tarsk::DeckUtils::CalcTotalStatusParam(status, true)});
  }
  // Within a tier any higher bonus beats any total: bonus 20 with total 3000 comes before bonus 10
  // with total 9000. The sort is stable, so equal cards keep the order of the incoming list.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.tier != b.tier) return a.tier < b.tier;
    if (a.bonus != b.bonus) return a.bonus > b.bonus;
    return a.total > b.total;
  });
  // Runs after the sort so that the center card goes first whatever its tier. It matches by
  // CardId, so the best-ranked copy leads, and the other cards keep their order.
  if (selection.IsFixedCenter && centerCard)
    std::stable_partition(entries.begin(), entries.end(), [&](const Entry& e) { return e.card->CardId() == centerCard->CardId(); });
  CardList ranked;
  ranked.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    FENLOW_DEBUG_WARNING(Fenlow::StringExtensions::AsFormat("{0}ばん カードID:{1} 総合力:{2}", i + 1, entries[i].card->CardId(), entries[i].total));
    // The move empties the entry, so the log line above has to read the card first.
    ranked.push_back(std::move(entries[i].card));
  }
  return ranked;
}

// The card of rank n goes to slot kMainRegistIndex[n], not to slot n, so each of those indices
// must stay within 0 to 8. Slots without a card keep id 0: with four ranked cards, five ids stay
// 0.
std::vector<std::uint64_t> RecommendMainIds(const CardList& ranked) {
  std::vector<std::uint64_t> ids(9, 0);
  for (std::size_t n = 0; n < 9 && n < ranked.size(); ++n)
    ids[static_cast<std::size_t>(RecommendDeckEditController::kMainRegistIndex[n])] = ranked[n]->UniqueId();
  return ids;
}

// --- small controls ---------------------------------------------------------------------------

namespace {

constexpr const char* kUnitLogoPath = "BundleObjects/UnitLogo/unit_{0}";

std::string UnitLogoPath(std::uint32_t groupId) { return Fenlow::StringExtensions::AsFormat(kUnitLogoPath, groupId); }

// Also activates the label, because the buttons hide it while they wait for a logo.
void ShowLabel(Tarsk::TextMeshUI* label, const char* textId) {
  if (!label) return;
  label->SetText(Tarsk::TextMstTable::GetText(textId));
  label->sceneObject()->SetActive(true);
}

}  // namespace

// Index 0 is the all-types entry and hides the icon. Other indices are cast straight to CARD_TYPE,
// so the option order must follow the enum's values.
void RecommendTypeDropDown::SetTypeIcon(int index) {
  Tarsk::DataNode::CardType* icon = m_cardType.Get();
  if (!icon) return;
  icon->sceneObject()->SetActive(index != 0);
  if (index != 0) icon->OnReceive(static_cast<Tarsk::CARD_TYPE>(index), nullptr);
}

void RecommendTypeDropDown::LateUpdate() {
  if (!IsExpand()) return;
  SetListIcons();
  Engine::Dropdown* list = DropdownText();
  // Forgets the nodes once the list has closed. If they stayed, SetListIcons would return early at
  // the next opening and leave the new entries without their icons.
  if (!list || !list->IsExpanded()) m_dropDownCardTypes.clear();
}

void RecommendTypeDropDown::SetListIcons() {
  // Filled nodes mean this opening is already done, so the per-frame call from LateUpdate does its
  // work once. While the list doesn't exist yet the vector stays empty and the next frame tries
  // again.
  if (!m_dropDownCardTypes.empty()) return;
  Engine::Dropdown* dropdown = DropdownText();
  Engine::SceneObject* list = dropdown ? dropdown->list() : nullptr;
  if (!list) return;
  // One entry per option in order: the all-types entry without an icon, then the types.
  for (Tarsk::CardTypeNode* node : list->GetComponentsInChildren<Tarsk::CardTypeNode>(true)) m_dropDownCardTypes.emplace_back(node);
  for (std::size_t i = 0; i < m_dropDownCardTypes.size(); ++i) {
    Tarsk::CardTypeNode* node = m_dropDownCardTypes[i].Get();
    if (!node) continue;
    // Node 0 is hidden and nodes 1 to 3 show the card type of the same number; any node after them
    // is hidden too.
    const bool shown = i >= 1 && i <= 3;
    node->sceneObject()->SetActive(shown);
    if (shown) node->Broadcast(static_cast<Tarsk::CARD_TYPE>(static_cast<int>(i)), nullptr);
  }
}

void RecommendCheckBoxToggleButton::SetUp(bool value, const std::string& text) {
  // Stored before SetSelect, which puts this text into the label.
  m_textStr = text;
  SetSelect(value);
}

void RecommendCheckBoxToggleButton::SetSelect(bool value) {
  Tarsk::ToggleButton::SetSelect(value);
  // The state picks one of two text rows and the stored label is passed in as its argument, so a
  // toggle has to build the whole text again.
  if (m_text) m_text->SetText(Tarsk::TextMstTable::GetText(value ? "Common_PinkText" : "Common_NormalColor", m_textStr));
}

void RecommendGroupButton::Start() {
  Engine::Ref<RecommendGroupButton> self(this);
  if (m_button)
    m_button->SetOnClick([self] {
      // OnClick is read at the click, so an action assigned after Start still works.
      if (self) self->OnClick.Call();
    });
}

void RecommendGroupButton::OnDestroy() {
  OnClick = nullptr;
  m_Load.Dispose();
}

void RecommendGroupButton::SetImage(std::uint32_t groupId) {
  // Drops the load of the earlier group, so its logo can't land on the new choice.
  m_Load.Dispose();
  if (groupId == 0) {
    ShowLabel(m_text.Get(), "DeckEdit_RecommendGroupAll");
    if (m_groupImage) m_groupImage->sceneObject()->SetActive(false);
    return;
  }
  // Only the label is hidden here. A logo already on show stays until the load answers, which then
  // replaces it or switches to the text.
  if (m_text) m_text->sceneObject()->SetActive(false);
  // The logo when it arrives; a group without one reads "other".
  Engine::Ref<RecommendGroupButton> self(this);
  m_Load = Tarsk::SpriteLoader::TryLoadSprite(m_button ? static_cast<const Engine::Component*>(m_button.Get()) : this, UnitLogoPath(groupId),
                                              System::Action<Engine::Sprite*>([self](Engine::Sprite* sprite) {
                                                if (!self) return;
                                                if (sprite && self->m_groupImage) {
                                                  self->m_groupImage->setSprite(sprite);
                                                  self->m_groupImage->sceneObject()->SetActive(true);
                                                  return;
                                                }
                                                ShowLabel(self->m_text.Get(), "Mission_Filter_Reward_Other");
                                                if (self->m_groupImage) self->m_groupImage->sceneObject()->SetActive(false);
                                              }));
}

void RecommendGroupButton::SetExpand(bool isExpand, std::uint32_t groupId) {
  // The factor 57.29578 turns radians into degrees, so kArrowAngle is in radians: a quarter turn
  // of 1.5708 would give 90. Open and closed use the same angle with opposite signs.
  if (m_arrowTransform)
    m_arrowTransform->setLocalRotation(Engine::Quaternion::Euler(0, 0, (isExpand ? kArrowAngle : -kArrowAngle) * 57.29578f));
  // groupId matters only on closing; while the list opens the button keeps its present image.
  if (!isExpand) SetImage(groupId);
}

void RecommendGroupToggleButton::DoDestroy() { m_Load.Dispose(); }

void RecommendGroupToggleButton::SetUp(std::uint32_t groupId) {
  // Kept apart from the image, so the button knows its group before the logo has loaded, or when
  // none exists.
  GroupId = groupId;
  m_Load.Dispose();
  if (groupId == 0) return ShowLabel(m_text.Get(), "DeckEdit_RecommendGroupAll");
  if (m_text) m_text->sceneObject()->SetActive(false);
  Engine::Ref<RecommendGroupToggleButton> self(this);
  m_Load = Tarsk::SpriteLoader::TryLoadSprite(this, UnitLogoPath(groupId), System::Action<Engine::Sprite*>([self](Engine::Sprite* sprite) {
                                                if (!self) return;
                                                if (sprite && self->m_groupImage) {
                                                  self->m_groupImage->setSprite(sprite);
                                                  self->m_groupImage->sceneObject()->SetActive(true);
                                                  return;
                                                }
                                                ShowLabel(self->m_text.Get(), "DeckEdit_RecommendGroupOther");
                                              }));
}

void RecommendGroupToggleButton::SetSelect(bool value) {
  Tarsk::ToggleButton::SetSelect(value);
  const std::size_t index = value ? 1 : 0;
  // Color 0 is for the normal state and 1 for the selected one. With a shorter list the text keeps
  // its color.
  if (m_text && index < m_textColor.size()) m_text->SetFontColor(m_textColor[index]);
}

// --- dialog -----------------------------------------------------------------------------------

// --- group list -------------------------------------------------------------------------------

void RecommendGroupSelectItem::Awake() {
  Engine::Ref<RecommendGroupSelectItem> self(this);
  if (m_button)
    m_button->SetOnClick([self] {
      if (self) self->OnClick.Call();
    });
}

void RecommendGroupSelectItem::OnDestroy() {
  OnClick = nullptr;
  // The flag set to true tells the load callback to do nothing. It is raised before the loader is
  // disposed, so a callback that fires during disposal is ignored as well.
  if (m_Pending) *m_Pending = true;
  if (m_Loader) std::exchange(m_Loader, nullptr)->Dispose();
}

// Can be called again for another group: the loader is created once and reused, while each load
// gets its own flag.
void RecommendGroupSelectItem::Setup(std::uint32_t groupId) {
  m_groupId = groupId;
  sceneObject()->SetActive(true);
  // The all-groups entry reads its label; a group shows its name icon.
  if (m_text) {
    m_text->sceneObject()->SetActive(groupId == 0);
    if (groupId == 0) m_text->SetText(Tarsk::TextMstTable::GetText("DeckEdit_RecommendGroupAll"));
  }
  if (m_image) m_image->sceneObject()->SetActive(groupId != 0);
  // Cancels the earlier load even when the new entry is the all-groups one, whose early return
  // below starts no load.
  if (m_Pending) *m_Pending = true;
  m_Pending.reset();
  if (groupId == 0 || !m_image) return;
  if (!m_Loader) m_Loader = Tarsk::CachableGroupIconNameLoader::Create();
  // The callback holds this flag itself, not the item, so it can still read it after the item has
  // gone or has moved on to a newer load.
  auto pending = std::make_shared<bool>(false);
  m_Pending = pending;
  Engine::Ref<Engine::Image> image(m_image.Get());
  m_Loader->Load(this, groupId, System::Action<Engine::Sprite*>([image, pending](Engine::Sprite* sprite) {
                   if (*pending || !image) return;
                   image->setSprite(sprite);
                 }));
}

void RecommendGroupSelectItem::SetSelect(std::uint32_t groupId) {
  if (m_selectRoot) m_selectRoot->SetActive(groupId == m_groupId);
}

// Id 0, the all-groups entry, is in the list from the start, so the result is never empty. The
// search goes from group to member to card through whole tables; Setup therefore calls it only
// while it has no items.
std::vector<std::uint32_t> RecommendGroupSelectDialog::ListedGroups() {
  std::vector<std::uint32_t> ids{0};
  for (const auto& row : Tarsk::GroupMstTable::Items()) {
    if (!row || row->RecommendedDeckView() != 1 || !Tarsk::IGameMstExtensions::IsAvailable(*row)) continue;
    // Only a group with a character that has an available card.
    bool hasCard = false;
    for (const auto& member : Tarsk::CharacterGroupMstTable::Items()) {
      if (!member || member->GroupId() != row->Id()) continue;
      for (const auto& card : Tarsk::CardMstTable::Items())
        if (card && card->MasterCharacterId() == member->CharacterId() && Tarsk::IGameMstExtensions::IsAvailable(*card)) {
          hasCard = true;
          break;
        }
      // The break above leaves only the card loop; this one ends the member loop too, since one
      // available card is enough.
      if (hasCard) break;
    }
    if (hasCard) ids.push_back(row->Id());
  }
  return ids;
}

// Returns null for an index outside the list, so callers must check the result.
RecommendGroupSelectItem* RecommendGroupSelectDialog::Item(int i) const {
  return i >= 0 && i < static_cast<int>(m_Items.size()) ? m_Items[static_cast<std::size_t>(i)].Get() : nullptr;
}

void RecommendGroupSelectDialog::Setup(std::uint32_t groupId) {
  // The items are built at the first opening and kept. From then on groupId is not read, and the
  // mark follows the last pick or the id given through SetGroupId.
  if (m_Items.empty()) {
    m_selectGroupId = groupId;
    if (m_itemTemplate) {
      // The template stays hidden and serves only for copying. Each copy is shown again by the
      // item's own Setup.
      m_itemTemplate->sceneObject()->SetActive(false);
      Engine::Transform* parent = m_content ? m_content.Get() : m_itemTemplate->transform()->parent();
      Engine::Ref<RecommendGroupSelectDialog> self(this);
      for (const std::uint32_t id : ListedGroups()) {
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(m_itemTemplate->sceneObject(), parent);
        auto* item = made->GetComponent<RecommendGroupSelectItem>();
        if (!item) continue;
        item->Setup(id);
        // A click moves the mark on all items before it reports the pick, because OnSelect may
        // close this dialog.
        item->OnClick = [self, id] {
          if (!self) return;
          self->m_selectGroupId = id;
          for (auto& shown : self->m_Items)
            if (shown) shown->SetSelect(id);
          self->OnSelect.Call(id);
        };
        m_Items.emplace_back(item);
      }
    }
  }
  for (auto& item : m_Items)
    if (item) item->SetSelect(m_selectGroupId);
  // Each opening starts at the top of the list.
  Engine::Ref<Tarsk::ScrollRectUI> scroll(m_scroll.Get());
  // The scroll area is held by its own Ref, as it may be gone when the delay ends. Position 1 is
  // the top.
  if (scroll)
    Fenlow::CoroutineManager::CallWaitForSeconds(this, kScrollTopDelay, System::Action<>([scroll] {
                                                   if (scroll) scroll->setVerticalNormalizedPosition(1.0f);
                                                 }));
}

// Connects the controls once. The handlers change only the dialog's copy of the selection or pass
// a click on, so nothing reaches the controller's selection before the dialog closes.
void RecommendDeckEditDialog::DoStart() {
  Engine::Ref<RecommendDeckEditDialog> self(this);
  SetAppendButtonAction(0, [self] {
    if (self) self->Close();
  });
  if (m_typeDropDown)
    m_typeDropDown->SetOnValueChanged([self](int index, const Engine::Dropdown::OptionData&) {
      if (self) self->SelectPhoto(index);
    });
  if (m_skillDropDown)
    m_skillDropDown->SetOnValueChanged([self](int index, const Engine::Dropdown::OptionData&) {
      if (self) self->SelectSkill(index);
    });
  if (m_groupButton)
    m_groupButton->OnClick = [self] {
      if (self) self->OnGroupClick.Call();
    };
  if (m_fixedCenterCheck)
    m_fixedCenterCheck->OnClick = [self] {
      if (self) self->ToggleFixedCenter();
    };
  if (m_bonusApplyCheck)
    m_bonusApplyCheck->OnClick = [self] {
      if (self) self->ToggleBonusApply();
    };
}

// Works on a copy of the given selection, which the controller reads back through Selection()
// after an OK. The options are filled before Refresh, which sets the captions by index.
void RecommendDeckEditDialog::OpenDialog(const RecommendSelection& selection, const Tarsk::EventData* eventData) {
  Open();
  // During the first-run tutorial only OK closes the dialog.
  const bool tutorial = Tarsk::ShellPorts::State().IsTutorialDoing();
  SetEscapeButtonGrayout(tutorial);
  SetEscapeButtonEnable(!tutorial);
  m_Selection = selection;
  if (m_titleText) m_titleText->SetText(Tarsk::TextMstTable::GetText("DeckEdit_RecommendDialogTitle"));
  // Multi events share one bonus list, while other events have their own. Without an event, or
  // with an empty list, the bonus check is hidden.
  bool hasBonus = false;
  if (eventData)
    hasBonus = Tarsk::EventTypeExtensions::IsMulti(eventData->EventType()) ? !Tarsk::EventData::GetMultiEventCardBonusList().empty()
                                                                          : !eventData->GetEventCardBonusList().empty();
  if (m_typeDropDown) {
    std::vector<std::string> names;
    for (const char* id : kTypeNameIds) names.push_back(Tarsk::TextMstTable::GetText(id));
    m_typeDropDown->SetupOptions(names);
  }
  if (m_skillDropDown) {
    std::vector<std::string> names;
    for (const char* id : kSkillNameIds) names.push_back(Tarsk::TextMstTable::GetText(id));
    m_skillDropDown->SetupOptions(names);
  }
  SetGroup(selection.GroupId);
  if (m_fixedCenterCheck)
    m_fixedCenterCheck->SetUp(m_Selection.IsFixedCenter, Tarsk::TextMstTable::GetText("DeckEdit_RecommendCheckCenterFixed"));
  // A hidden bonus check keeps the given value.
  if (m_bonusApplyCheck) {
    m_bonusApplyCheck->sceneObject()->SetActive(hasBonus);
    if (hasBonus) m_bonusApplyCheck->SetUp(m_Selection.IsBonusApply, Tarsk::TextMstTable::GetText("DeckEdit_RecommendCheckBonusApply"));
  }
  Refresh();
}

// Sets the button's image itself, as Refresh doesn't cover the group.
void RecommendDeckEditDialog::SetGroup(std::uint32_t groupId) {
  m_Selection.GroupId = groupId;
  if (m_groupButton) m_groupButton->SetImage(groupId);
}

void RecommendDeckEditDialog::SelectPhoto(int index) {
  // Rejects an index outside the four type entries before the cast, so m_Selection holds no
  // unknown type from here.
  if (index < 0 || index > 3) return;
  m_Selection.Photo = static_cast<RecommendSelection::PhotoType>(index);
  Refresh();
}

void RecommendDeckEditDialog::SelectSkill(int index) {
  if (index < 0 || index > 5) return;
  m_Selection.Skill = static_cast<SkillType>(index);
  Refresh();
}

void RecommendDeckEditDialog::SetFixedCenter(bool value) {
  m_Selection.IsFixedCenter = value;
  Refresh();
}

void RecommendDeckEditDialog::SetBonusApply(bool value) {
  m_Selection.IsBonusApply = value;
  Refresh();
}

// Brings the controls in line with m_Selection and writes only those that differ, so a choice made
// in a dropdown isn't written back to it. The type icon is set each time, because a matching index
// says nothing about the icon.
void RecommendDeckEditDialog::Refresh() {
  const int photo = static_cast<int>(m_Selection.Photo), skill = static_cast<int>(m_Selection.Skill);
  if (m_typeDropDown) {
    if (m_typeDropDown->SelectedIndex() != photo) m_typeDropDown->SetCaption(photo);
    m_typeDropDown->SetTypeIcon(photo);
  }
  if (m_skillDropDown && m_skillDropDown->SelectedIndex() != skill) m_skillDropDown->SetCaption(skill);
  if (m_fixedCenterCheck && m_fixedCenterCheck->IsSelected() != m_Selection.IsFixedCenter)
    m_fixedCenterCheck->SetSelect(m_Selection.IsFixedCenter);
  if (m_bonusApplyCheck && m_bonusApplyCheck->IsSelected() != m_Selection.IsBonusApply)
    m_bonusApplyCheck->SetSelect(m_Selection.IsBonusApply);
}

// --- controller -------------------------------------------------------------------------------

void RecommendDeckEditController::HideDialog() {
  if (m_recommendDeckEditDialog) m_recommendDeckEditDialog->sceneObject()->SetActive(false);
}

// Opens the dialog on the lasting selection and decides at closing what becomes of the copy.
// Without a dialog it calls onClosed at once, so the caller isn't left waiting.
void RecommendDeckEditController::OpenDialog(std::shared_ptr<Tarsk::EventData> eventData, bool applyBonus,
                                             std::shared_ptr<Tarsk::CardData> centerCardData,
                                             std::shared_ptr<const Tarsk::LiveData> liveData, System::Action<> onClosed) {
  RecommendDeckEditDialog* dialog = m_recommendDeckEditDialog.Get();
  if (!dialog) return onClosed.Call();
  m_currentCenterCardData = std::move(centerCardData);
  // The live's type is preselected when it is one of 1 to 3. It goes into the lasting selection,
  // so it stays there after a cancel, though nothing is saved then.
  if (liveData) {
    const int type = static_cast<int>(liveData->CardType());
    if (type >= 1 && type <= 3) m_Selection.Photo = static_cast<RecommendSelection::PhotoType>(type);
  }
  Engine::Ref<RecommendDeckEditController> self(this);
  Engine::Ref<RecommendDeckEditDialog> dialogRef(dialog);
  dialog->OnGroupClick = [self] {
    if (self) self->OpenGroupSelectDialog();
  };
  // Holding eventData here keeps the event alive until the dialog closes, as the deck is built
  // only then.
  dialog->OnClosedOnce = [self, dialogRef, eventData, applyBonus, onClosed](Tarsk::DialogResultCode code) {
    if (!self || !dialogRef) return onClosed.Call();
    if (code != Tarsk::DialogResultCode::Append_0) {
      onClosed.Call();
      // A group picked during this opening is dropped.
      if (self->m_groupSelectDialog) self->m_groupSelectDialog->SetGroupId(self->m_Selection.GroupId);
      return;
    }
    // The dialog has no control for Priority, so the earlier value is carried over.
    const RecommendSelection previous = self->m_Selection;
    self->m_Selection = dialogRef->Selection();
    self->m_Selection.Priority = previous.Priority;
    self->SaveSelectInfo();
    self->SetRecommendDeckMember(eventData.get(), applyBonus);
    const auto row = Tarsk::DialogMstTable::Get("RecommendSuccess");
    Tarsk::ShellPorts::ShowShortMessage(self->m_ShortMessageDialog, row ? row->Message() : std::string());
  };
  // HideDialog switches the object off, so it is switched on before it is opened.
  dialog->sceneObject()->SetActive(true);
  dialog->OpenDialog(m_Selection, eventData.get());
}

void RecommendDeckEditController::ForceSetRecommendDeckMember(std::shared_ptr<Tarsk::EventData> eventData, bool applyBonus,
                                                              std::shared_ptr<const Tarsk::LiveData>, System::Action<>) {
  // Uses the selection as it stands, without the dialog. The center card is the one the last
  // OpenDialog stored, or none.
  SetRecommendDeckMember(eventData.get(), applyBonus);
}

// Stores priority, type, group and skill. The fixed-center and bonus checks are not saved and last
// only as long as this controller.
void RecommendDeckEditController::SaveSelectInfo() {
  auto& saved = Tarsk::MngSaveData::OptionSaveData().RecommendEdit();
  saved.SelectPriorityType(static_cast<std::int32_t>(m_Selection.Priority));
  saved.SelectPhotoType(static_cast<std::int32_t>(m_Selection.Photo));
  saved.SelectGroupType(static_cast<std::int32_t>(m_Selection.GroupId));
  saved.SelectSkillType(static_cast<std::int32_t>(m_Selection.Skill));
  Tarsk::MngSaveData::OptionSaveData().Save();
}

void RecommendDeckEditController::LoadSelectInfo() {
  auto& saved = Tarsk::MngSaveData::OptionSaveData().RecommendEdit();
  m_Selection.Priority = static_cast<RecommendSelection::PriorityType>(saved.SelectPriorityType());
  m_Selection.Photo = static_cast<RecommendSelection::PhotoType>(saved.SelectPhotoType());
  // The save holds a signed number. A negative one becomes 0, all groups, since the cast would
  // turn -1 into 4294967295.
  m_Selection.GroupId = saved.SelectGroupType() < 0 ? 0u : static_cast<std::uint32_t>(saved.SelectGroupType());
  m_Selection.Skill = static_cast<SkillType>(saved.SelectSkillType());
}

// A pick goes to the edit dialog's copy and closes the list. The controller's own group changes
// only when the edit dialog ends with OK, so a cancel there loses the pick.
void RecommendDeckEditController::OpenGroupSelectDialog() {
  RecommendGroupSelectDialog* groups = m_groupSelectDialog.Get();
  if (!groups) return;
  groups->sceneObject()->SetActive(true);
  groups->Setup(m_Selection.GroupId);
  Engine::Ref<RecommendDeckEditDialog> dialog(m_recommendDeckEditDialog.Get());
  Engine::Ref<RecommendGroupSelectDialog> groupsRef(groups);
  groups->OnSelect = [dialog, groupsRef](std::uint32_t id) {
    if (dialog) dialog->SetGroup(id);
    if (groupsRef) groupsRef->Close();
  };
  groups->Open();
}

// Ranks a copy of the owned list, so the card manager's own order stays as it is.
void RecommendDeckEditController::SetRecommendDeckMember(const Tarsk::EventData* eventData, bool applyBonus) {
  CardList owned(Tarsk::MngCardData::CardDataList().begin(), Tarsk::MngCardData::CardDataList().end());
  const CardList ranked = RankRecommendCards(owned, m_Selection, eventData, applyBonus, m_currentCenterCardData.get());
  // Only main cards are recommended: each support slot is sent as id 0, next to the nine main ids.
  OnSetRecommend.Call(RecommendMainIds(ranked), std::vector<std::uint64_t>(kSupportCount, 0));
}

LUMEVA_DERIVED_COMPONENT_DEFINE(RecommendDeckEditDialog, Tarsk::DialogBase, "Lumeva.Scenes.DeckEdit.RecommendDeckEditDialog",
                                m_typeDropDown, m_skillDropDown, m_groupButton, m_titleText, m_fixedCenterCheck, m_bonusApplyCheck);
LUMEVA_DERIVED_COMPONENT_DEFINE(RecommendTypeDropDown, Lumeva::UI::Dropdown, "Lumeva.Scenes.DeckEdit.RecommendTypeDropDown", m_cardType,
                                m_dropDownCardTypes);
LUMEVA_DERIVED_COMPONENT_DEFINE(RecommendCheckBoxToggleButton, Tarsk::ToggleButton, "Lumeva.Scenes.DeckEdit.RecommendCheckBoxToggleButton",
                                m_text, m_textStr);
LUMEVA_COMPONENT_DEFINE(RecommendGroupButton, "Lumeva.Scenes.DeckEdit.RecommendGroupButton", m_button, m_arrowTransform, m_groupImage,
                        m_text);
LUMEVA_DERIVED_COMPONENT_DEFINE(RecommendGroupToggleButton, Tarsk::ToggleButton, "Lumeva.Scenes.DeckEdit.RecommendGroupToggleButton",
                                m_groupImage, m_text, m_textColor);
LUMEVA_COMPONENT_DEFINE(RecommendGroupSelectItem, "Lumeva.Scenes.DeckEdit.RecommendGroupSelectItem", m_text, m_image, m_selectRoot,
                        m_button);
LUMEVA_DERIVED_COMPONENT_DEFINE(RecommendGroupSelectDialog, Tarsk::DialogBase, "Lumeva.Scenes.DeckEdit.RecommendGroupSelectDialog",
                                m_itemTemplate, m_content, m_scroll);
// The selection and the center card are not among the listed fields; they come from LoadSelectInfo
// and OpenDialog at run time.
LUMEVA_COMPONENT_DEFINE(RecommendDeckEditController, "Lumeva.Scenes.DeckEdit.RecommendDeckEditController", m_recommendDeckEditDialog,
                        m_groupSelectDialog);

}  // namespace Lumeva::Scenes::DeckEdit

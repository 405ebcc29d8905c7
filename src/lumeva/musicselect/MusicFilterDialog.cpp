/*
 * Edits copies of the stored song filters through check boxes and normalises them on apply. Setup
 * builds the category blocks; Initialize then loads the copies at each opening and sets the boxes.
 * A changed box reports from item to block to dialog, even when code changed it, so m_isInit and
 * m_IsAutoSet keep such echoes from overwriting flags or spreading further. Without a banner, a
 * full category choice is shown with its boxes off, and ApplyStep turns an empty one back into a
 * full one before raising OnApplyData. ApplyFilterData alone writes the copies back.
 */
#include "lumeva/musicselect/MusicFilterDialog.h"

#include <algorithm>
#include <cstdio>

#include "fenlow/text/Format.h"
#include "engine/SceneObject.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

using Tarsk::BAND_CATEGORY;
using Tarsk::CARD_TYPE;
using MusicSelect::MusicRefine;

namespace {

// The picture of `path` on `image`, hidden until it has loaded.
void LoadLogo(const Engine::Component* owner, const Engine::Ref<Engine::Image>& image, const std::string& path) {
  if (!image) return;
  image->setEnabled(false);
  Tarsk::SpriteLoader::TryLoadSprite(owner, path, [image](Engine::Sprite* sprite) {
    // Both are checked on arrival because the picture may come after the image is gone; without a
    // sprite the image stays hidden.
    if (!image || !sprite) return;
    image->setSprite(sprite);
    image->setEnabled(true);
  });
}

CARD_TYPE AttributeType(int index) { return static_cast<CARD_TYPE>(index + 1); }
// Index 0 gives 2 and index 4 gives 32; the lowest bit, 1, belongs to no toggle.
MusicRefine RefineBit(int index) { return static_cast<MusicRefine>(2 << index); }
bool HasBit(MusicRefine set, MusicRefine bit) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(bit)) != 0;
}

}  // namespace

// ---- one group ----

void MusicFilterGroupContentItem::Initialize(std::uint32_t groupId) {
  m_GroupId = groupId;
  LoadLogo(this, m_Logo, Fenlow::StringExtensions::AsFormat(imagePath, groupId));
  // A repeated call changes the group and logo but must not add a second listener, which would
  // report each change twice. The listener reads m_GroupId when it fires, so it follows the new
  // group.
  if (m_CheckBox && !m_Bound) {
    m_Bound = true;
    Engine::Ref<MusicFilterGroupContentItem> self(this);
    m_CheckBox->onValueChanged += [self](bool isOn) {
      if (self) self->OnCheck.Call(self->m_GroupId, isOn);
    };
  }
}

// ---- one category ----

void MusicFilterGroupContent::Initialize(BAND_CATEGORY category) {
  // Runs once per block: each call adds a category listener and appends another set of items.
  // Setup keeps to this by calling it on fresh copies.
  m_Category = category;
  char number[8];
  // Two digits with a leading zero: category 3 loads the picture ending in 03.
  std::snprintf(number, sizeof number, "%02d", static_cast<int>(category));
  LoadLogo(this, m_Logo, std::string("BundleObjects/SeriesLogo/seriouslogo_") + number);
  // A category without an entry in the list keeps the colour the image already has.
  const auto set = std::find_if(m_BgSetList.begin(), m_BgSetList.end(), [category](const BgSet& s) { return s.category == category; });
  if (set != m_BgSetList.end() && m_Bg_2) m_Bg_2->setColor(set->bgColor);
  Engine::Ref<MusicFilterGroupContent> self(this);
  if (m_CheckBox)
    m_CheckBox->onValueChanged += [self](bool isOn) {
      if (self) self->OnCheckCategory.Call(self->m_Category, isOn);
    };
  if (!m_ItemPrefab || !m_Grid) return;
  for (const auto& group : MusicSelectUtil::ShowGroupMsts()) {
    if (!group || group->Category() != category) continue;
    auto* copy = Engine::SceneObject::Instantiate(m_ItemPrefab->sceneObject(), m_Grid.Get());
    auto* item = copy ? copy->GetComponent<MusicFilterGroupContentItem>() : nullptr;
    if (!item) continue;
    copy->SetActive(true);
    item->Initialize(group->Id());
    // The item knows only its group, so the block adds its category before passing the change on.
    item->OnCheck = [self](std::uint32_t groupId, bool isOn) {
      if (self) self->OnCheckGroup.Call(self->m_Category, groupId, isOn);
    };
    m_ItemList.emplace_back(item);
  }
}

MusicFilterGroupContentItem* MusicFilterGroupContent::Item(std::uint32_t groupId) const {
  for (const auto& item : m_ItemList)
    if (item && item->GroupId() == groupId) return item.Get();
  return nullptr;
}

void MusicFilterGroupContent::AllCheck(bool flag) {
  // The category box goes first. Outside initialisation its change already switches the available
  // groups through OnClickGroup; the loop then brings the remaining items to the same state.
  if (m_CheckBox) m_CheckBox->setIsOn(flag);
  for (const auto& item : m_ItemList)
    if (item) item->SetIsOn(flag);
}

void MusicFilterGroupContent::SetCheck(bool flag, const std::map<std::uint32_t, bool>& flags) {
  if (m_CheckBox) m_CheckBox->setIsOn(flag);
  for (const auto& item : m_ItemList) {
    if (!item) continue;
    // The dialog passes its own working map here, and a box that changes writes back into it
    // through OnClickGroup. It writes the value just read, so the flags keep their meaning during
    // the loop.
    const auto it = flags.find(item->GroupId());
    item->SetIsOn(it != flags.end() && it->second);
  }
}

void MusicFilterGroupContent::SetGroupAllCheck(BAND_CATEGORY category, bool flag) {
  for (const auto& item : m_ItemList) {
    if (!item) continue;
    const auto row = Tarsk::GroupMstTable::Get(item->GroupId());
    if (row && row->Category() == category && Tarsk::IGameMstExtensions::IsAvailable(*row)) item->SetIsOn(flag);
  }
}

void MusicFilterGroupContent::SetGrayoutGroup(bool flag) {
  if (m_BgDisable) m_BgDisable->SetActive(flag);
}

void MusicFilterGroupContent::SetGrayOutGroupCheckbox(bool flag) {
  if (m_CheckBoxDisable) m_CheckBoxDisable->SetActive(flag);
}

float MusicFilterGroupContent::Height() { return rectTransform() ? rectTransform()->sizeDelta().y : 0.0f; }

// ---- the dialog ----

void MusicFilterDialog::DoAwake() {
  Engine::Ref<MusicFilterDialog> self(this);
  // Selecting and unselecting share one handler because it reads the box's state itself instead of
  // being told.
  if (m_AttributeToggles) {
    m_AttributeToggles->OnSelected = [self](int i) { if (self) self->OnAttributeToggle(i); };
    m_AttributeToggles->OnUnselected = [self](int i) { if (self) self->OnAttributeToggle(i); };
  }
  if (m_RefineToggles) {
    m_RefineToggles->OnSelected = [self](int i) { if (self) self->OnRefineToggle(i); };
    m_RefineToggles->OnUnselected = [self](int i) { if (self) self->OnRefineToggle(i); };
  }
}

void MusicFilterDialog::Setup() {
  // Blocks of an earlier call are destroyed first, so a repeated Setup does not show each category
  // twice.
  for (auto& [category, content] : m_Contents)
    if (content) Engine::Object::Destroy(content->sceneObject());
  m_Contents.clear();
  // Categories are taken in the order in which their first group appears, and this becomes the
  // order of the blocks.
  std::vector<BAND_CATEGORY> categories;
  for (const auto& group : MusicSelectUtil::ShowGroupMsts())
    if (group && std::find(categories.begin(), categories.end(), group->Category()) == categories.end())
      categories.push_back(group->Category());
  const auto lives = Tarsk::MngLiveData::LiveDataList();
  float height = 0;
  int count = 0;
  Engine::Ref<MusicFilterDialog> self(this);
  for (const BAND_CATEGORY category : categories) {
    if (!m_ContentPrefab) break;
    const bool listed = std::any_of(lives.begin(), lives.end(), [category](const auto& live) {
      return live && live->BandCategory() == category && live->IsAvailable();
    });
    // A category without a song gets a block that is never shown; it still takes part in
    // every operation over the blocks.
    auto* copy = Engine::SceneObject::Instantiate(m_ContentPrefab->sceneObject(), listed && m_Grid ? m_Grid.Get() : transform());
    auto* content = copy ? copy->GetComponent<MusicFilterGroupContent>() : nullptr;
    if (!content) continue;
    copy->SetActive(listed);
    if (listed) {
      content->Initialize(category);
      content->OnCheckGroup = [self](BAND_CATEGORY c, std::uint32_t groupId, bool value) {
        if (self) self->OnClickGroup(c, value, groupId);
      };
      content->OnCheckCategory = [self](BAND_CATEGORY c, bool value) {
        if (self) self->OnClickGroup(c, value, 0);
      };
    }
    m_Contents.emplace_back(category, content);
    height += content->Height();
    ++count;
  }
  if (m_BgGrid) {
    // The height is remembered on the first call only; reading it again after the resize below
    // would add the blocks a second time. With a base of 40, three blocks of 100 and a spacing of
    // 10, the result is 300 + 40 + 30 = 370.
    if (m_BgGridBaseHeight < 0) m_BgGridBaseHeight = m_BgGrid->sizeDelta().y;
    const auto* layout = m_Grid ? m_Grid->sceneObject()->GetComponent<Engine::VerticalLayoutGroup>() : nullptr;
    const float spacing = layout ? layout->spacing() : 0.0f;
    m_BgGrid->setSizeDelta({m_BgGrid->sizeDelta().x, height + m_BgGridBaseHeight + spacing * static_cast<float>(count)});
  }
  if (m_Back) m_Back->SetOnClick([self] { if (self) self->OnAllRelease(); });
  if (m_Init) m_Init->SetOnClick([self] { if (self) self->OnAllSelect(); });
  if (m_Apply) m_Apply->SetOnClick([self] { if (self) self->ApplyStep(); });
  if (m_Cancel) m_Cancel->SetOnClick([self] { if (self) self->Close(); });
}

MusicFilterGroupContent* MusicFilterDialog::Content(BAND_CATEGORY category) const {
  for (const auto& [c, content] : m_Contents)
    if (c == category) return content.Get();
  return nullptr;
}

void MusicFilterDialog::Initialize(BAND_CATEGORY categoryBanner) {
  m_IsAutoSet = false;
  m_currentCategoryBanner = categoryBanner;
  // Held until the end of the method, so that callbacks from the boxes set here are not taken for
  // the player's clicks.
  m_isInit = true;
  LoadFilterData();
  if (m_AttributeToggles) {
    // All types included is shown as no box checked; an empty map counts as all too.
    // SetAttributeAllOff must come after the boxes are cleared, as their callbacks may have set
    // the flags to false.
    const bool all = std::all_of(m_MusicTypeFilter.begin(), m_MusicTypeFilter.end(), [](const auto& e) { return e.second; });
    if (all) {
      m_AttributeToggles->CheckToggleAll(false);
      SetAttributeAllOff();
    } else {
      // The flags are read one by one while the boxes change. With true, false, true stored,
      // setting box 0 must not yet copy the still unset box 2 into the map, or the third flag
      // would be lost before its turn.
      for (int i = 0; i < 3; ++i) m_AttributeToggles->CheckToggle(i, m_MusicTypeFilter[AttributeType(i)]);
    }
  }
  if (m_RefineToggles)
    for (int i = 0; i < 5; ++i) m_RefineToggles->CheckToggle(i, HasBit(m_RefineMusicRefine, RefineBit(i)));
  SetMusicFilterGroupContent();
  m_isInit = false;
}

// Copies the filters, so edits do not touch the stored ones until ApplyFilterData. Without a
// stored group table the group copy stays empty.
void MusicFilterDialog::LoadFilterData() {
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  m_MusicTypeFilter = save.MusicTypeFilter();
  m_MusicCategoryFilter = save.MusicCategoryFilter();
  m_MusicGroupFilter.clear();
  if (auto* groups = save.MusicGroupFilter())
    for (const auto& [category, flags] : *groups) m_MusicGroupFilter[category] = flags;
  m_RefineMusicRefine = save.RefineMusicOffline;
}

// Changes the save section in memory only; it does not call the section's Save.
void MusicFilterDialog::ApplyFilterData() {
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  save.MusicTypeFilter() = m_MusicTypeFilter;
  save.RefineMusicOffline = m_RefineMusicRefine;
  if (auto* groups = save.MusicGroupFilter()) *groups = m_MusicGroupFilter;
  save.MusicCategoryFilter() = m_MusicCategoryFilter;
}

// Outside initialisation all three flags are read again from the boxes, whichever one changed. A
// missing box counts as not selected.
void MusicFilterDialog::OnAttributeToggle(int index) {
  if (!m_AttributeToggles) return;
  for (int k = 0; k < 3; ++k) {
    auto* box = m_AttributeToggles->GetToggle(k);
    const bool selected = box && box->IsSelected();
    if (static_cast<std::size_t>(k) < m_AttributeNameList.size() && m_AttributeNameList[static_cast<std::size_t>(k)])
      m_AttributeNameList[static_cast<std::size_t>(k)]->sceneObject()->SetActive(selected);
    // While initialising only the box being set writes its flag.
    if (k == index || !m_isInit) m_MusicTypeFilter[AttributeType(k)] = selected;
  }
}

void MusicFilterDialog::OnRefineToggle(int index) {
  if (!m_RefineToggles || index < 0 || index > 4) return;
  auto* box = m_RefineToggles->GetToggle(index);
  const bool selected = box && box->IsSelected();
  const auto bit = static_cast<std::int32_t>(RefineBit(index));
  auto value = static_cast<std::int32_t>(m_RefineMusicRefine);
  // Only this toggle's bit changes. From 2, switching index 1 on gives 2 | 4 = 6, and switching it
  // off again gives 2.
  m_RefineMusicRefine = static_cast<MusicRefine>(selected ? value | bit : value & ~bit);
  const auto i = static_cast<std::size_t>(index);
  if (i < m_ConditionOnImageList.size() && m_ConditionOnImageList[i]) m_ConditionOnImageList[i]->sceneObject()->SetActive(selected);
  if (i < m_ConditionTextList.size() && m_ConditionTextList[i] && m_ConditionTextList[i]->TextMesh())
    m_ConditionTextList[i]->TextMesh()->setColor(selected ? m_RefineOnColor : m_RefineOffColor);
}

// Despite the name the flags become true: no attribute chosen means no restriction. Only the name
// images are switched off; the check boxes are left to the caller.
void MusicFilterDialog::SetAttributeAllOff() {
  for (const CARD_TYPE type : {CARD_TYPE::SMILE, CARD_TYPE::PURE, CARD_TYPE::COOL}) m_MusicTypeFilter[type] = true;
  for (const auto& name : m_AttributeNameList)
    if (name) name->sceneObject()->SetActive(false);
}

// Every category switches with the blocks, also one whose groups are not shown (it has no
// block): otherwise an unchanged apply would leave the shown categories off and the others on.
void MusicFilterDialog::SetCategoryAndGroupAllOff() {
  for (auto& [category, on] : m_MusicCategoryFilter) {
    // Without a banner every category and its groups go on; with one, only the banner's category
    // does.
    on = !IsBannerOther(category);
    for (auto& [group, flag] : m_MusicGroupFilter[category]) flag = on;
  }
}

void MusicFilterDialog::SetMusicFilterGroupContent() {
  const bool allOn =
      std::all_of(m_MusicCategoryFilter.begin(), m_MusicCategoryFilter.end(), [](const auto& e) { return e.second; }) &&
      std::all_of(m_MusicGroupFilter.begin(), m_MusicGroupFilter.end(), [](const auto& c) {
        return std::all_of(c.second.begin(), c.second.end(), [](const auto& g) { return g.second; });
      });
  // ApplyStep reverses this step: it finds no category on and includes them all again, so opening
  // and applying without a change keeps the full choice. With a banner the flags are shown as they
  // are.
  if (allOn && m_currentCategoryBanner == BAND_CATEGORY::NONE) {
    // The resting state (everything included) shows every box off.
    for (auto& [category, on] : m_MusicCategoryFilter) {
      on = false;
      for (auto& [group, flag] : m_MusicGroupFilter[category]) flag = false;
    }
    for (const auto& [category, content] : m_Contents) {
      if (!content) continue;
      content->AllCheck(false);
      content->SetGrayoutGroup(false);
      content->SetGrayOutGroupCheckbox(false);
    }
    return;
  }
  for (const auto& [category, content] : m_Contents) {
    if (!content) continue;
    if (m_currentCategoryBanner == BAND_CATEGORY::NONE) {
      content->SetGrayoutGroup(false);
      content->SetGrayOutGroupCheckbox(false);
    } else if (category != m_currentCategoryBanner) {
      content->AllCheck(false);
      content->SetGrayoutGroup(true);
      content->SetGrayOutGroupCheckbox(false);
    } else {
      content->SetGrayoutGroup(false);
      // In the banner's own block only the category box is covered; the groups stay open to
      // choice.
      content->SetGrayOutGroupCheckbox(true);
    }
  }
  for (const auto& [category, content] : m_Contents) {
    if (!content) continue;
    auto& groups = m_MusicGroupFilter[category];
    if (m_MusicCategoryFilter[category]) {
      content->SetCheck(true, groups);
    } else {
      // A category that is off overrules its groups, so their flags are cleared in the copy as
      // well and agree with the boxes.
      for (auto& [group, flag] : groups) flag = false;
      content->SetCheck(false, groups);
    }
  }
}

// Keeps a category and its groups in step. A group click derives the category from the groups; a
// category click (groupId 0) hands its value down to them. Both may re-enter this method through
// the boxes they set.
void MusicFilterDialog::OnClickGroup(BAND_CATEGORY category, bool value, std::uint32_t groupId) {
  auto* content = Content(category);
  if (groupId != 0) {
    auto& groups = m_MusicGroupFilter[category];
    groups[groupId] = value;
    const auto on = std::count_if(groups.begin(), groups.end(), [](const auto& g) { return g.second; });
    const bool partial = on >= 1 && static_cast<std::size_t>(on) < groups.size();
    // A category stays on while at least one of its groups is on. With three groups on, switching
    // one off leaves 2 of 3 and the category on; switching off the last leaves 0 and turns it off.
    // During initialisation a partial result leaves the category flag alone.
    if (value || (partial && !m_isInit)) {
      m_MusicCategoryFilter[category] = true;
      // Marks the category box's coming change as a consequence of the group click; otherwise it
      // would switch all available groups and undo the single choice.
      m_IsAutoSet = true;
    } else if (on == 0) {
      m_MusicCategoryFilter[category] = false;
      m_IsAutoSet = true;
    }
    if (content) {
      if (m_MusicCategoryFilter[category]) content->SetCheck(true, groups);
      else content->AllCheck(false);
    }
  } else {
    m_MusicCategoryFilter[category] = value;
    // Each group switched here re-enters with its own id. Switching off three available groups
    // briefly puts the category back on at 2 and 1 left, and the last one, at 0, settles it off. A
    // category outside the banner only ever gets false.
    if (!m_IsAutoSet && !m_isInit && content) content->SetGroupAllCheck(category, IsBannerOther(category) ? false : value);
  }
  // Cleared here also when the category box did not change and so no nested call used the mark up;
  // a leftover mark would stop the next category click from reaching its groups.
  m_IsAutoSet = false;
}

void MusicFilterDialog::ApplyStep() {
  const bool anyAttribute = m_AttributeToggles && std::any_of(m_AttributeToggles->ToggleList().begin(),
                                                              m_AttributeToggles->ToggleList().end(),
                                                              [](const auto& t) { return t && t->IsSelected(); });
  if (!anyAttribute) SetAttributeAllOff();
  // An empty category choice would match nothing, so it is widened to everything the banner
  // allows. This happens before OnApplyData because the owner reads the copies during that call.
  if (std::none_of(m_MusicCategoryFilter.begin(), m_MusicCategoryFilter.end(), [](const auto& e) { return e.second; }))
    SetCategoryAndGroupAllOff();
  OnApplyData.Call();
}

void MusicFilterDialog::OnAllSelect() {
  if (m_AttributeToggles) m_AttributeToggles->CheckToggleAll(true);
  // Refine conditions narrow the list, so selecting everything clears them. The copies are not
  // written here; they follow through the box callbacks.
  if (m_RefineToggles) m_RefineToggles->CheckToggleAll(false);
  for (const auto& [category, content] : m_Contents)
    if (content && !IsBannerOther(category)) content->AllCheck(true);
}

// Leaves attributes and the reachable categories unchecked, which ApplyStep later reads as no
// restriction. Blocks outside the banner are skipped and keep their shade.
void MusicFilterDialog::OnAllRelease() {
  if (m_AttributeToggles) m_AttributeToggles->CheckToggleAll(false);
  if (m_RefineToggles) m_RefineToggles->CheckToggleAll(false);
  for (const auto& [category, content] : m_Contents) {
    if (!content || IsBannerOther(category)) continue;
    content->AllCheck(false);
    if (m_currentCategoryBanner == BAND_CATEGORY::NONE) content->SetGrayoutGroup(false);
  }
}

void MusicFilterDialog::OpenFilterDialog() {
  Open();
  Engine::Ref<MusicFilterDialog> self(this);
  CallWaitForSeconds(0.1f, System::Action<>([self] {
    // Runs 0.1 seconds after opening, when the dialog or its scroll area may be gone, hence the
    // checks inside the call.
    if (self && self->m_ScrollRect) self->m_ScrollRect->setVerticalNormalizedPosition(1);
  }));
}

LUMEVA_COMPONENT_DEFINE(MusicFilterGroupContentItem, "Lumeva.MusicFilterGroupContentItem", imagePath, m_Logo, m_CheckBox);
LUMEVA_COMPONENT_DEFINE(MusicFilterGroupContent, "Lumeva.MusicFilterGroupContent", imagePath, m_ItemPrefab, m_Logo, m_CheckBox,
                        m_CheckBoxDisable, m_Grid, m_Bg_1, m_Bg_2, m_BgDisable, m_BgSetList);
// The working copies, the block list and the two flags are not among these fields; Setup and
// Initialize fill them at run time.
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicFilterDialog, Tarsk::DialogBase, "Lumeva.MusicFilterDialog", m_ScrollRect, m_ContentPrefab,
                                m_Back, m_Init, m_Apply, m_Cancel, m_Grid, m_BgGrid, m_AttributeNameList,
                                m_ConditionOnImageList, m_ConditionTextList, m_AttributeToggles, m_RefineToggles,
                                m_RefineOnColor, m_RefineOffColor);

}  // namespace Lumeva

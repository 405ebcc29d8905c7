/*
 * Fills the fixed rate sections of a gacha detail view: members with their rates per rarity, a
 * share per rarity, and a foldable member list that switches its texts off while off screen. Both
 * member views order the rows by pickup ratio, filter the photo list down to a row's pool and
 * reuse cells before cloning more from a template. The foldable list attaches an off-screen check
 * to its own object in Awake; the check polls its rectangle on a timer and reports changes back
 * through OnUpdate. The deferred callbacks hold engine references and do nothing once their
 * component is gone.
 */
#include "lumeva/gacha/GachaDetailBlocks.h"

#include <algorithm>
#include <utility>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Camera.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/text/Format.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::TextMstTable;

Tarsk::GachaPhotoList GachaDetailPoolMembers(const Tarsk::GachaPhotoList& list, const Tarsk::IGachaRarityData& row) {
  Tarsk::GachaPhotoList members;
  // Null items and items without card data are dropped here, because the comparator below
  // dereferences both.
  for (const auto& item : list)
    if (item && item->CardData() && row.HasGroup(*item)) members.push_back(item);
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    const auto ra = a->CardData()->Rarity(), rb = b->CardData()->Rarity();
    if (ra != rb) return ra > rb;
    // Reached with equal rarities; the flags differ, so a's flag alone decides. A pickup card 1012
    // therefore comes before a plain card 1020 of the same rarity, although its id is lower.
    if (a->IsPickup() != b->IsPickup()) return a->IsPickup();
    return a->CardData()->CardId() > b->CardData()->CardId();
  });
  return members;
}

RarityRows GachaDetailByPickupRatio(RarityRows rows) {
  // Nulls go before the sort, which dereferences the rows; callers rely on this and dereference
  // the result unchecked.
  std::erase(rows, nullptr);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->PickupRatio() > b->PickupRatio(); });
  return rows;
}

// ---- member block ----

void GachaDetailMemberList::MemberData::Setup(const Tarsk::GachaPhotoList& memberList, const std::string& normalRate,
                                              const std::string& pickupRate) {
  if (m_MemberItemPrefab) m_MemberItemPrefab->sceneObject()->SetActive(false);
  Engine::Transform* root = m_MemberItemRoot.Get();
  // Grows the cell list up to the member count and never shrinks it. Without a prefab or a root no
  // cell is made, and the ones already there are still filled below.
  while (m_MemberItemPrefab && root && m_MemberItemList.size() < memberList.size()) {
    auto* made = Engine::SceneObject::Instantiate(m_MemberItemPrefab->sceneObject(), root);
    auto* cell = made ? made->GetComponent<GachaDetailMemberItem>() : nullptr;
    // A clone without the cell component has to end the loop: the list would not grow and the
    // condition would stay true.
    if (!cell) break;
    made->transform()->setLocalScale(Engine::Vector3::one());
    made->transform()->setLocalPosition(Engine::Vector3::zero());
    m_MemberItemList.emplace_back(cell);
  }
  // Runs over the cells, not the members, so leftovers of a longer list get hidden: with 5 cells
  // and 1 member, cell 0 is shown and cells 1 to 4 are switched off.
  for (std::size_t i = 0; i < m_MemberItemList.size(); ++i) {
    GachaDetailMemberItem* cell = m_MemberItemList[i].Get();
    if (!cell) continue;
    const bool shown = i < memberList.size();
    cell->sceneObject()->SetActive(shown);
    if (!shown) continue;
    const auto& member = memberList[i];
    // With both trailing arguments null the cell gets no info action, and its info button is
    // hidden.
    cell->SetMember(member->CardData(), member->IsPickup() ? pickupRate : normalRate, nullptr, nullptr);
  }
}

void GachaDetailMemberList::MemberData::ChangeActive(bool isActive) {
  if (m_Obj) m_Obj->SetActive(isActive);
}

void GachaDetailMemberList::SetTitleText(const std::string& text) {
  if (m_TitleText) m_TitleText->SetText(text);
}

void GachaDetailMemberList::SetMember(const Tarsk::GachaPhotoList& list, const RarityRows& rarityList,
                                      const RarityRatioTable& ratioTable) {
  for (auto& block : m_MemberDataList) {
    RarityRows rows;
    for (const auto& row : rarityList)
      if (row && row->Rarity() == block.RARITY()) rows.push_back(row);
    if (rows.empty()) {
      block.ChangeActive(false);
      continue;
    }
    std::size_t count = 0;
    // The rows are moved in and not read again in this pass; the returned vector lives until the
    // loop ends.
    for (const auto& row : GachaDetailByPickupRatio(std::move(rows))) {
      const auto members = GachaDetailPoolMembers(list, *row);
      if (members.empty()) continue;
      const auto c = static_cast<std::int32_t>(std::count_if(members.begin(), members.end(), [](const auto& m) { return m->IsPickup(); }));
      // The row's share is split between its pickup and its other members. For a 20 % row with
      // half of it on pickup and 1 pickup card among 5 members, the card gets 10 % and the other
      // four (20 - 10) / 4 = 2.5 % each.
      const auto rates = ComputeMemberRates(ratioTable.GetRatio(RarityRatio{row}.Ratio()), row->PickupRatio(), c,
                                            static_cast<std::int32_t>(members.size()));
      block.Setup(members, FormatMemberRate(rates.other), FormatMemberRate(rates.pickup));
      // Summed over the rows, so one row with members is enough to keep the block visible.
      count += members.size();
    }
    block.ChangeActive(count > 0);
  }
}

// ---- rarity-rate block ----

void GachaDetailRareRate::RareRateItem::SetRate(const std::string& rate) {
  if (m_RateText) m_RateText->SetText(rate);
}

void GachaDetailRareRate::RareRateItem::ChangeActive(bool isActive) {
  if (m_Obj) m_Obj->SetActive(isActive);
}

void GachaDetailRareRate::SetTitleText(const std::string& text) {
  if (m_TitleText) m_TitleText->SetText(text);
}

void GachaDetailRareRate::SetRareRate(const RowsByRarity& rarityDictionary, const RarityRatioTable& ratioTable) {
  const std::string pattern = TextMstTable::GetText("GachaTop_RarityRateFormat");
  for (auto& item : m_RateList) {
    const RarityRows* rows = rarityDictionary.Find(item.RARITY());
    if (rows) {
      // The raw ratios of the rarity's rows are added up first, and the table converts the sum
      // once.
      std::int32_t sum = 0;
      for (const auto& row : *rows)
        if (row) sum += RarityRatio{row}.Ratio();
      // The text table supplies just the numeric pattern, which is wrapped into a placeholder
      // here: a pattern of 0.00 would give {0:0.00}. The result then goes into the outer rate
      // text.
      const std::string rate = Fenlow::StringExtensions::AsFormat("{0:" + pattern + "}", ratioTable.GetRatio(sum));
      item.SetRate(TextMstTable::GetText("GachaTop_RateFormat", rate));
    }
    // Visibility follows the presence of the rarity's key in the dictionary.
    item.ChangeActive(rows != nullptr);
  }
}

// ---- off-screen check ----

void GachaDetailItemOffsetScreenCheck::Awake() {
  // Takes the first enabled camera on this object's own layer; when none matches, Check reads the
  // world corners as screen coordinates.
  m_Camera = nullptr;
  for (Engine::Camera* camera : Engine::Camera::allCameras())
    if (camera && camera->isActiveAndEnabled() && camera->sceneObject()->layer() == layer()) {
      m_Camera = camera;
      break;
    }
  m_RectTransform = rectTransform();
  m_ScreenRect = Engine::Rect(0, 0, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
  // Does nothing if OnUpdate is not assigned yet; the timed check 0.2 seconds later then makes the
  // first measurement.
  Check();
  Schedule();
}

// Arms one delayed check that arms the next one. The chain ends when the reference turns empty
// after destruction. A second call from outside would start a second chain beside the first.
void GachaDetailItemOffsetScreenCheck::Schedule() {
  Engine::Ref<GachaDetailItemOffsetScreenCheck> self(this);
  Fenlow::CoroutineManager::CallWaitForSeconds(0.2f, [self] {
    if (!self) return;
    self->Check();
    self->Schedule();
  });
}

void GachaDetailItemOffsetScreenCheck::Check() {
  // Without a listener the state is left alone, so a change is still reported once OnUpdate is
  // set.
  if (!OnUpdate || !m_RectTransform) return;
  m_RectTransform->GetWorldCorners(m_Corners);
  for (int i = 0; i < 4; ++i) {
    m_TempScreenSpaceCorner[i] = m_Camera ? m_Camera->WorldToScreenPoint(m_Corners[i]) : m_Corners[i];
    m_TempScreenSpaceCorner[i].z = 0;
  }
  // Corner 0 is the lower left and corner 2 the upper right, which is enough for an unrotated
  // rectangle.
  const Engine::Vector3 min = m_TempScreenSpaceCorner[0], max = m_TempScreenSpaceCorner[2];
  m_CheckRect = Engine::Rect(min.x, min.y, max.x - min.x, max.y - min.y);
  // The comparisons are strict: a rectangle that merely touches the edge, such as one from x -400
  // to 0, counts as off screen.
  const bool overlaps = m_CheckRect.xMax() > m_ScreenRect.xMin() && m_CheckRect.xMin() < m_ScreenRect.xMax() &&
                        m_CheckRect.yMax() > m_ScreenRect.yMin() && m_CheckRect.yMin() < m_ScreenRect.yMax();
  // Reports changes, not states. As m_IsCheck starts out true, a list that begins on screen
  // reports nothing, while one that begins off screen reports false at its first check.
  if (overlaps == m_IsCheck) return;
  m_IsCheck = overlaps;
  OnUpdate.Call(overlaps);
}

// ---- foldable member list ----

void GachaDetailRateListBase::Awake() {
  // A check already placed on the object by a template is used before a new one is added.
  auto* check = sceneObject()->GetComponent<GachaDetailItemOffsetScreenCheck>();
  if (!check) check = sceneObject()->AddComponent<GachaDetailItemOffsetScreenCheck>();
  Engine::Ref<GachaDetailRateListBase> self(this);
  if (check)
    check->OnUpdate = [self](bool enable) {
      if (self) self->SetEnableText(enable);
    };
}

void GachaDetailRateListBase::OnEnable() {
  Engine::Ref<GachaDetailRateListBase> self(this);
  // Measured once per component, one frame after the first enable, so that the list's rectangle
  // can be laid out by then.
  if (!isSetLineLength) {
    isSetLineLength = true;
    CallWaitForOneFrame([self] {
      if (self) self->SetLineLength();
    });
  }
  if (m_OpenCloseButton)
    m_OpenCloseButton->SetOnClick([self] {
      if (self) self->Toggle();
    });
}

void GachaDetailRateListBase::Toggle() {
  m_IsOpen = !m_IsOpen;
  if (m_ListRoot) m_ListRoot->SetActive(m_IsOpen);
  if (m_OpenCloseButtonImage) m_OpenCloseButtonImage->setSprite(m_IsOpen ? m_OpenButtonSprite.Get() : m_CloseButtonsprite.Get());
}

void GachaDetailRateListBase::Initialized() {
  m_IsOpen = false;
  if (m_ListRoot) m_ListRoot->SetActive(false);
  // Cells stay in the list while hidden, and TakeCell shows them again by position.
  for (const auto& cell : m_memberItemList)
    if (cell) cell->sceneObject()->SetActive(false);
  if (m_OpenCloseButtonImage) m_OpenCloseButtonImage->setSprite(m_CloseButtonsprite.Get());
}

void GachaDetailRateListBase::SetLineLength() {
  if (!m_listItemParent) return;
  const float length = m_listItemParent->rect().height;
  for (const auto& line : m_lineTransformList) {
    if (!line) continue;
    Engine::Vector2 size = line->sizeDelta();
    size.x += length - line->rect().width;
    line->setSizeDelta(size);
    Engine::Vector3 at = line->localPosition();
    at.y = -length * 0.5f;
    line->setLocalPosition(at);
  }
}

// Shows the cell at a position or appends a new one. Positions have to be requested in ascending
// order from 0, because a new cell lands at the end of the list whatever position was asked for.
GachaDetailMemberItem* GachaDetailRateListBase::TakeCell(std::size_t position) {
  if (position < m_memberItemList.size()) {
    GachaDetailMemberItem* cell = m_memberItemList[position].Get();
    if (cell) cell->sceneObject()->SetActive(true);
    return cell;
  }
  if (!m_listItemPrefab || !m_listItemParent) return nullptr;
  auto* made = Engine::SceneObject::Instantiate(m_listItemPrefab->sceneObject(), m_listItemParent.Get());
  auto* cell = made ? made->GetComponent<GachaDetailMemberItem>() : nullptr;
  if (!cell) return nullptr;
  made->SetActive(true);
  m_memberItemList.emplace_back(cell);
  return cell;
}

int GachaDetailRateListBase::SetItemRarity(const Tarsk::GachaPhotoList& list, const RarityRows& rarityDataList,
                                           const RarityRatioTable&, Tarsk::RARITY rare) {
  // The rarity's number is the count of lit stars: SR, with the value 2, lights stars 0 and 1.
  for (std::size_t i = 0; i < m_rarityStarList.size(); ++i)
    if (m_rarityStarList[i]) m_rarityStarList[i]->SetActive(static_cast<int>(i) < static_cast<int>(rare));
  // Runs on across the rows, so a second row's cells follow the first row's. Five members take
  // cells 0 to 4, the extra cell is number 5, and 5 is returned.
  std::size_t position = 0;
  if (!rarityDataList.empty()) {
    for (const auto& row : GachaDetailByPickupRatio(rarityDataList)) {
      const auto members = GachaDetailPoolMembers(list, *row);
      if (members.empty()) continue;
      if (m_MainCard) m_MainCard->SetActive(true);
      if (m_SupportCard) m_SupportCard->SetActive(false);
      for (std::size_t i = 0; i < members.size(); ++i) TakeCell(position++);
    }
  } else {
    TakeCell(position++);
  }
  TakeCell(position);
  return static_cast<int>(position);
}

void GachaDetailRateListBase::SetEnableText(bool enable) {
  for (const auto& cell : m_memberItemList)
    if (cell) cell->SetTextEnable(enable);
}

// The type strings and field names below are the keys templates use, so renaming one breaks the
// templates that name it. The foldable list's cells are not listed, as they are made at run time.
LUMEVA_COMPONENT_DEFINE(GachaDetailMemberList, "Lumeva.Scenes.Gacha.GachaDetailMemberList", m_TitleText, m_MemberDataList);
LUMEVA_COMPONENT_DEFINE(GachaDetailRareRate, "Lumeva.Scenes.Gacha.GachaDetailRareRate", m_TitleText, m_RateList);
LUMEVA_COMPONENT_DEFINE(GachaDetailItemOffsetScreenCheck, "Lumeva.Scenes.Gacha.GachaDetailItemOffsetScreenCheck");
LUMEVA_COMPONENT_DEFINE(GachaDetailRateListBase, "Lumeva.Scenes.Gacha.GachaDetailRateListBase", m_listItemPrefab, m_listItemParent,
                        m_rarityStarList, m_lineTransformList, m_OpenCloseButton, m_OpenCloseButtonImage, m_OpenButtonSprite,
                        m_CloseButtonsprite, m_ListRoot, m_MainCard, m_SupportCard);

}  // namespace Lumeva::Scenes::Gacha

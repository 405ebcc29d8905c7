#pragma once
// Blocks that lay a set's rates out in fixed sections rather than the rate pages' virtualised
// list: a member block per rarity (GachaDetailMemberList), a rarity-rate block
// (GachaDetailRareRate) and a foldable member list with rarity stars (GachaDetailRateListBase),
// whose cells stop rendering their texts while an off-screen check
// (GachaDetailItemOffsetScreenCheck) finds the list off screen. No screen of the client fills
// them; they are complete components a template may place (the foldable list and the check act
// by themselves once placed).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/collections/ListDictionary.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/gacha/GachaDetailDialog.h"
#include "lumeva/gacha/GachaRateTable.h"
#include "tarsk/data/model/GachaSetData.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Engine {
class Camera;
}

namespace Lumeva::Scenes::Gacha {

using RarityRows = std::vector<std::shared_ptr<Tarsk::IGachaRarityData>>;

// The items of `row`'s pool among `list`, by card rarity descending, then pickup items first,
// then card id descending.
Tarsk::GachaPhotoList GachaDetailPoolMembers(const Tarsk::GachaPhotoList& list, const Tarsk::IGachaRarityData& row);
// `rows` by pickup ratio descending, equal ratios in their order.
RarityRows GachaDetailByPickupRatio(RarityRows rows);

// One member block per rarity: the cells of the members of the block's rows with their rates.
class GachaDetailMemberList final : public Fenlow::FenlowBehaviour {
 public:
  struct MemberData {
    Engine::Ref<Engine::SceneObject> m_Obj;
    Tarsk::RARITY m_Rarity = Tarsk::RARITY::NONE;
    Engine::Ref<Engine::Transform> m_MemberItemRoot;
    Engine::Ref<GachaDetailMemberItem> m_MemberItemPrefab;
    std::vector<Engine::Ref<GachaDetailMemberItem>> m_MemberItemList;
    Tarsk::RARITY RARITY() const { return m_Rarity; }
    // The template hidden, a cell per member (made as needed), each filled with its member and
    // the pickup or the other rate; the cells beyond the members hidden.
    void Setup(const Tarsk::GachaPhotoList& memberList, const std::string& normalRate, const std::string& pickupRate);
    void ChangeActive(bool isActive);
    LUMEVA_STRUCT_FIELDS(MemberData, m_Obj, m_Rarity, m_MemberItemRoot, m_MemberItemPrefab);
  };

  void SetTitleText(const std::string& text);
  // Each block takes the rows of its rarity, by pickup ratio; every row with members binds the
  // cells from the first one, so a block shows the members of its last such row. A block
  // without rows, or whose rows have no members, is hidden.
  void SetMember(const Tarsk::GachaPhotoList& list, const RarityRows& rarityList, const RarityRatioTable& ratioTable);
  std::vector<MemberData>& MemberDataList() { return m_MemberDataList; }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  std::vector<MemberData> m_MemberDataList;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaDetailMemberList);
};

// The rate of each rarity that has rows.
class GachaDetailRareRate final : public Fenlow::FenlowBehaviour {
 public:
  struct RareRateItem {
    Tarsk::RARITY m_Rarity = Tarsk::RARITY::NONE;
    Engine::Ref<Engine::SceneObject> m_Obj;
    Engine::Ref<Tarsk::TextMeshUI> m_RateText;
    Tarsk::RARITY RARITY() const { return m_Rarity; }
    void SetRate(const std::string& rate);
    void ChangeActive(bool isActive);
    LUMEVA_STRUCT_FIELDS(RareRateItem, m_Rarity, m_Obj, m_RateText);
  };
  using RowsByRarity = Fenlow::ListDictionary<Tarsk::RARITY, RarityRows>;

  void SetTitleText(const std::string& text);
  // GachaTop_RateFormat with the summed rows' share in the numeric pattern of
  // GachaTop_RarityRateFormat; an item without rows is hidden.
  void SetRareRate(const RowsByRarity& rarityDictionary, const RarityRatioTable& ratioTable);
  const std::vector<RareRateItem>& RateList() const { return m_RateList; }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  std::vector<RareRateItem> m_RateList;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaDetailRareRate);
};

// Reports through OnUpdate whenever its rectangle goes off screen or comes back: checked at once
// and five times a second, from the first time it is active while it lives.
class GachaDetailItemOffsetScreenCheck final : public Fenlow::RectTransformBehaviour {
 public:
  System::Action<bool> OnUpdate;
  bool IsCheck() const { return m_IsCheck; }
  // One check now (the timer runs them by itself).
  void Check();

 protected:
  void Awake() override;
  void OnDestroy() override { OnUpdate = nullptr; }

 private:
  void Schedule();

  Engine::Ref<Engine::RectTransform> m_RectTransform;
  Engine::Rect m_ScreenRect;
  Engine::Ref<Engine::Camera> m_Camera;
  Engine::Vector3 m_Corners[4];
  Engine::Vector3 m_TempScreenSpaceCorner[4];
  Engine::Rect m_CheckRect;
  bool m_IsCheck = true;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaDetailItemOffsetScreenCheck);
};

// A foldable list of member cells under rarity stars; closed at first, opened and closed by its
// button. Its cells' texts stop rendering while the list is off screen.
class GachaDetailRateListBase final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr bool DEFAULT_OPEN_STATE = false;

  // Closed, every cell hidden, the closed button picture.
  void Initialized();
  // Stars for `rare`; one cell per member of each row with members (by pickup ratio), one cell
  // when there are no rows, then one more; returns that last cell's position.
  int SetItemRarity(const Tarsk::GachaPhotoList& list, const RarityRows& rarityDataList, const RarityRatioTable& m_rarityRatioTable,
                    Tarsk::RARITY rare);
  void SetEnableText(bool enable);
  bool IsOpen() const { return m_IsOpen; }
  const std::vector<Engine::Ref<GachaDetailMemberItem>>& MemberItems() const { return m_memberItemList; }
  Tarsk::ButtonEvent* OpenCloseButton() const { return m_OpenCloseButton.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Toggle();
  void SetLineLength();
  GachaDetailMemberItem* TakeCell(std::size_t position);

  Engine::Ref<GachaDetailMemberItem> m_listItemPrefab;
  Engine::Ref<Engine::RectTransform> m_listItemParent;
  std::vector<Engine::Ref<Engine::SceneObject>> m_rarityStarList;
  std::vector<Engine::Ref<Engine::RectTransform>> m_lineTransformList;
  Engine::Ref<Tarsk::ButtonEvent> m_OpenCloseButton;
  Engine::Ref<Engine::Image> m_OpenCloseButtonImage;
  Engine::Ref<Engine::Sprite> m_OpenButtonSprite;
  Engine::Ref<Engine::Sprite> m_CloseButtonsprite;
  Engine::Ref<Engine::SceneObject> m_ListRoot;
  Engine::Ref<Engine::SceneObject> m_MainCard;
  Engine::Ref<Engine::SceneObject> m_SupportCard;
  std::vector<Engine::Ref<GachaDetailMemberItem>> m_memberItemList;
  bool isSetLineLength = false;
  bool m_IsOpen = DEFAULT_OPEN_STATE;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaDetailRateListBase);
};

}  // namespace Lumeva::Scenes::Gacha

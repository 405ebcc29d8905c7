#pragma once
// Data nodes of characters and groups, experience, levels and ranks, items, points and
// rewards, songs, story chapters and parts, and titles. Each takes the records its class
// names, shows one aspect of them and calls back once per delivery (the picture nodes after
// their sprite has arrived).
//
// Of these the shipped templates carry the group logo, the item icon, name and amount, the
// point type's icon, name and own amount, the reward name, amount, detail and expiry, the
// song's jacket, name, artist and price, the title image, and the growth nodes:
// - the card detail status's card node: the card's level, gauge, experience to go and total;
// - the profile's user panel (its user node, fed with the shown player's record as the panel is
//   set up): the player's name and rank, and on the own experience line the experience to the
//   next rank, the total and the rank's experience gauge;
// - the player rank-up window: name, rank, total, experience to go and the line and mask
//   gauges, which the window also drives itself as it animates;
// - the group-experience toast's group rows: gauge, colour, experience to go and total.
// The rank-up window opens from a rank rise that the group-experience toast pushes, and this
// client's rewards never queue that toast, so neither template is on a road a player takes
// today; the group nodes stand only there, since no other screen shows a group's experience.
// The others wait for a template with a source above them: the screens that show those
// aspects fill their labels and marks from their own panels and cells (the card detail's
// character and group texts, the training levels, the reward and exchange rows' counts and
// marks, the music selection's level numbers, the profile's title detail, the story lists'
// numbers, titles and marks).
//
// The group gauge colours are a plain list of group id and colour pairs read first match
// first (a missing id gives transparent black), not a keyed dictionary: an id listed twice
// gives its first colour, as a dictionary's lookup over the same serialised list would.

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "fenlow/datanode/IDataNode.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/STORY_TYPE.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/ui/nodes/CardNodes.h"

namespace Tarsk::DataNode {

template <class T>
using Receives = Fenlow::IDataReceiverNode<T>;

// ---- Characters and groups ----

// Character rows, cards and card rows all reach Show as the character row (none for none).
template <class Base>
class CharacterReceiver : public Base, public Receives<MstPtr<CharacterMst>>, public Receives<DataRef<CardData>>,
                          public Receives<MstPtr<CardMst>> {
 public:
  void OnReceive(const MstPtr<CharacterMst>& row, Done onComplete) override { Show(row.get(), std::move(onComplete)); }
  void OnReceive(const DataRef<CardData>& card, Done onComplete) override {
    Show(card ? &card->CharacterMst() : nullptr, std::move(onComplete));
  }
  void OnReceive(const MstPtr<CardMst>& card, Done onComplete) override {
    Show(card ? CharacterMstTable::Get(card->MasterCharacterId()).get() : nullptr, std::move(onComplete));
  }

 protected:
  virtual void Show(const CharacterMst* character, Done onComplete) = 0;
};

class CharacterName final : public CharacterReceiver<TextNodeBase> {
 protected:
  void Show(const CharacterMst* character, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(CharacterName);
};

class CharacterDetail final : public CharacterReceiver<TextNodeBase> {
 protected:
  void Show(const CharacterMst* character, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(CharacterDetail);
};

template <class Base>
class GroupReceiver : public Base, public Receives<MstPtr<GroupMst>>, public Receives<DataRef<GroupData>> {
 public:
  void OnReceive(const MstPtr<GroupMst>& row, Done onComplete) override { Show(row.get(), std::move(onComplete)); }
  void OnReceive(const DataRef<GroupData>& group, Done onComplete) override {
    Show(group ? group->GroupMst().get() : nullptr, std::move(onComplete));
  }

 protected:
  virtual void Show(const GroupMst* group, Done onComplete) = 0;
};

class GroupName final : public GroupReceiver<TextNodeBase> {
 protected:
  void Show(const GroupMst* group, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupName);
};

// Shows nothing.
class GroupLevel final : public TextNodeBase, public Receives<DataRef<GroupData>> {
 public:
  void OnReceive(const DataRef<GroupData>&, Done onComplete) override { onComplete.Call(); }
  LUMEVA_COMPONENT_DECLARE(GroupLevel);
};

class GroupIcon final : public GroupReceiver<IconNodeBase> {
 public:
  void OnReceiveImpl(std::uint32_t groupId, Done onComplete);

 protected:
  void Show(const GroupMst* group, Done onComplete) override { OnReceiveImpl(group ? group->Id() : 0, std::move(onComplete)); }
  void DoOnDestroy() override { m_Loader.Release(); }

 private:
  CachableLoaderHandle m_Loader{"GroupIconName"};

 public:
  LUMEVA_COMPONENT_DECLARE(GroupIcon);
};

class GroupNameIcon final : public GroupReceiver<IconNodeBase> {
 protected:
  void Show(const GroupMst* group, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupNameIcon);
};

// ---- Experience, levels and ranks ----

// What the growth nodes read of a card, a group or the player.
struct Growth {
  bool present = false;
  bool isMax = false;
  float localRate = 0;
  std::int64_t toNext = 0;
  std::int64_t number = 0;  // level or rank
  std::int64_t totalExp = 0;
  // The gauge's progress: 0 without a record, 1 at the maximum, else the local rate.
  float Progress() const { return !present ? 0.0f : isMax ? 1.0f : localRate; }
};
Growth GrowthOf(const CardData* card);
Growth GrowthOf(const GroupData* group);
Growth GrowthOf(const UserData* user);

FENLOW_ENUM(GrowthShows, int, Gauge = 0, Label = 1, Value = 2, Number = 3, TotalExp = 4);

// One node class per record and aspect.
template <class Record, GrowthShows Shows, class Base>
class GrowthNode : public Base, public Receives<DataRef<Record>> {
 public:
  void OnReceive(const DataRef<Record>& record, Done onComplete) override {
    const Growth g = GrowthOf(record.get());
    if constexpr (Shows == GrowthShows::Gauge) this->SetFillAmount(g.Progress());
    else if constexpr (Shows == GrowthShows::Label) this->sceneObject()->SetActive(g.present && !g.isMax);
    else if constexpr (Shows == GrowthShows::Value) ShowValue(*this, g);
    else if constexpr (Shows == GrowthShows::Number) this->SetText(static_cast<long long>(g.number));
    else this->SetText(static_cast<long long>(g.totalExp));
    onComplete.Call();
  }

 private:
  static void ShowValue(TextNodeBase& node, const Growth& g);
};

#define LUMEVA_GROWTH_NODE(Name, Record, Shows, Base)                                                   \
  class Name final : public GrowthNode<Record, GrowthShows::Shows, Base> {                              \
   public:                                                                                              \
    LUMEVA_COMPONENT_DECLARE(Name);                                                                     \
  }

LUMEVA_GROWTH_NODE(CardExpGauge, CardData, Gauge, ImageNodeBase);
LUMEVA_GROWTH_NODE(CardExpToNextLevelLabel, CardData, Label, UINodeBase);
LUMEVA_GROWTH_NODE(CardExpToNextLevelValue, CardData, Value, TextNodeBase);
LUMEVA_GROWTH_NODE(CardLevel, CardData, Number, TextNodeBase);
LUMEVA_GROWTH_NODE(CardTotalExp, CardData, TotalExp, TextNodeBase);
LUMEVA_GROWTH_NODE(GroupExpGauge, GroupData, Gauge, ImageNodeBase);
LUMEVA_GROWTH_NODE(GroupExpToNextLevelLabel, GroupData, Label, UINodeBase);
LUMEVA_GROWTH_NODE(GroupExpToNextLevelValue, GroupData, Value, TextNodeBase);
LUMEVA_GROWTH_NODE(GroupTotalExp, GroupData, TotalExp, TextNodeBase);
LUMEVA_GROWTH_NODE(UserExpGauge, UserData, Gauge, ImageNodeBase);
LUMEVA_GROWTH_NODE(UserExpToNextRankLabel, UserData, Label, UINodeBase);
LUMEVA_GROWTH_NODE(UserExpToNextRankValue, UserData, Value, TextNodeBase);
LUMEVA_GROWTH_NODE(UserRank, UserData, Number, TextNodeBase);
LUMEVA_GROWTH_NODE(UserTotalExp, UserData, TotalExp, TextNodeBase);

class UserName final : public TextNodeBase, public Receives<DataRef<UserData>> {
 public:
  void OnReceive(const DataRef<UserData>& user, Done onComplete) override;
  LUMEVA_COMPONENT_DECLARE(UserName);
};

// Colours of group gauges by group id; transparent black for a missing id.
class GroupExpGaugeColorSettings final : public Engine::EngineObject {
 public:
  struct GroupIdToColorPair {
    std::uint32_t Key = 0;
    Engine::Color Value{0, 0, 0, 0};
  };
  Engine::Color GetColor(std::uint32_t groupId) const;
  std::vector<GroupIdToColorPair> m_Table;
};

class GroupExpGaugeColor final : public GroupReceiver<ImageNodeBase> {
 public:
  void SetSettingsForTesting(GroupExpGaugeColorSettings* settings) { m_Settings = settings; }

 protected:
  void Show(const GroupMst* group, Done onComplete) override;

 private:
  Engine::Ref<GroupExpGaugeColorSettings> m_Settings;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupExpGaugeColor);
};

// A line whose width peaks at the middle of the progress: m_from at 0 and 1, m_to at 0.5.
class UserExpToLineWidthGauge final : public Fenlow::FenlowBehaviour, public Receives<DataRef<UserData>> {
 public:
  void OnReceive(const DataRef<UserData>& user, Done onComplete) override;
  void SetAmount(float amount);
  void SetRangeForTesting(float from, float to) {
    m_from = from;
    m_to = to;
  }

 private:
  float m_from = 0;
  float m_to = 0;
  Engine::Ref<Engine::RectTransform> m_rectTransForm;

 public:
  LUMEVA_COMPONENT_DECLARE(UserExpToLineWidthGauge);
};

// A mask moved from m_from (0) to m_to (1), not clamped.
class UserExpToMaskGauge final : public Fenlow::FenlowBehaviour, public Receives<DataRef<UserData>> {
 public:
  void OnReceive(const DataRef<UserData>& user, Done onComplete) override;
  void SetAmount(float amount);
  void SetRangeForTesting(Engine::Vector3 from, Engine::Vector3 to) {
    m_from = from;
    m_to = to;
  }

 private:
  Engine::Vector3 m_from;
  Engine::Vector3 m_to;

 public:
  LUMEVA_COMPONENT_DECLARE(UserExpToMaskGauge);
};

// ---- Items, points and rewards ----

template <class Base>
class ItemReceiver : public Base, public Receives<MstPtr<ItemMst>>, public Receives<DataRef<ItemData>> {
 public:
  void OnReceive(const MstPtr<ItemMst>& row, Done onComplete) override { Show(row.get(), std::move(onComplete)); }
  void OnReceive(const DataRef<ItemData>& item, Done onComplete) override {
    Show(item ? item->ItemMst().get() : nullptr, std::move(onComplete));
  }

 protected:
  virtual void Show(const ItemMst* item, Done onComplete) = 0;
};

class ItemAmount final : public TextNodeBase, public Receives<DataRef<ItemData>> {
 public:
  void OnReceive(const DataRef<ItemData>& item, Done onComplete) override;
  LUMEVA_COMPONENT_DECLARE(ItemAmount);
};
class ItemAmountX final : public TextNodeBase, public Receives<DataRef<ItemData>> {
 public:
  void OnReceive(const DataRef<ItemData>& item, Done onComplete) override;
  LUMEVA_COMPONENT_DECLARE(ItemAmountX);
};
class ItemEffectDetail final : public ItemReceiver<TextNodeBase> {
 protected:
  void Show(const ItemMst* item, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(ItemEffectDetail);
};
class ItemName final : public ItemReceiver<TextNodeBase> {
 protected:
  void Show(const ItemMst* item, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(ItemName);
};
class ItemIcon final : public ItemReceiver<IconNodeBase> {
 protected:
  void Show(const ItemMst* item, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(ItemIcon);
};

// The icon of a point type, of an event point, or the mini icon of the currency an exchange
// item takes (none for no item).
class PointTypeIcon final : public IconNodeBase,
                            public Receives<POINT_TYPE>,
                            public Receives<DataRef<EventPointData>>,
                            public Receives<DataRef<ExchangeItemData>> {
 public:
  void OnReceive(const POINT_TYPE& type, Done onComplete) override;
  void OnReceive(const DataRef<EventPointData>& point, Done onComplete) override;
  void OnReceive(const DataRef<ExchangeItemData>& item, Done onComplete) override;
  LUMEVA_COMPONENT_DECLARE(PointTypeIcon);
};

// Point types, event points and exchange items (none of the last two shows as empty).
template <class Base>
class PointReceiver : public Base,
                      public Receives<POINT_TYPE>,
                      public Receives<DataRef<EventPointData>>,
                      public Receives<DataRef<ExchangeItemData>> {};

class PointTypeMark final : public PointReceiver<ImageNodeBase> {
 public:
  void OnReceive(const POINT_TYPE& type, Done onComplete) override;
  void OnReceive(const DataRef<EventPointData>& point, Done onComplete) override;
  void OnReceive(const DataRef<ExchangeItemData>& item, Done onComplete) override;

 private:
  Engine::Ref<PointTypeToMarkSpriteTable> m_Table;
  Engine::Ref<EventPointToMarkSpriteTable> m_EvTable;
  Engine::Ref<ItemToMarkSpriteTable> m_ItemTable;

 public:
  LUMEVA_COMPONENT_DECLARE(PointTypeMark);
};
class PointTypeName final : public PointReceiver<TextNodeBase> {
 public:
  void OnReceive(const POINT_TYPE& type, Done onComplete) override;
  void OnReceive(const DataRef<EventPointData>& point, Done onComplete) override;
  void OnReceive(const DataRef<ExchangeItemData>& item, Done onComplete) override;
  LUMEVA_COMPONENT_DECLARE(PointTypeName);
};
class PointTypeOwnAmount final : public PointReceiver<TextNodeBase> {
 public:
  void OnReceive(const POINT_TYPE& type, Done onComplete) override;
  void OnReceive(const DataRef<EventPointData>& point, Done onComplete) override;
  void OnReceive(const DataRef<ExchangeItemData>& item, Done onComplete) override;
  LUMEVA_COMPONENT_DECLARE(PointTypeOwnAmount);
};

FENLOW_ENUM(RewardShows, int, Amount = 0, AmountBand = 1, AmountX = 2, Detail = 3, ExpireDate = 4, GetAmount = 5,
            HasAmount = 6, Name = 7, WayToGet = 8, WayToUse = 9);

template <RewardShows Shows, class Base>
class RewardNode : public Base, public Receives<DataRef<RewardData>> {
 public:
  void OnReceive(const DataRef<RewardData>& reward, Done onComplete) override;
};

#define LUMEVA_REWARD_NODE(Name, Shows, Base)                                   \
  class Name final : public RewardNode<RewardShows::Shows, Base> {              \
   public:                                                                      \
    LUMEVA_COMPONENT_DECLARE(Name);                                             \
  }

LUMEVA_REWARD_NODE(RewardAmount, Amount, TextNodeBase);
LUMEVA_REWARD_NODE(RewardAmountBand, AmountBand, UINodeBase);
LUMEVA_REWARD_NODE(RewardAmountX, AmountX, TextNodeBase);
LUMEVA_REWARD_NODE(RewardDetail, Detail, TextNodeBase);
LUMEVA_REWARD_NODE(RewardExpireDate, ExpireDate, TextNodeBase);
LUMEVA_REWARD_NODE(RewardGetAmount, GetAmount, TextNodeBase);
LUMEVA_REWARD_NODE(RewardHasAmount, HasAmount, TextNodeBase);
LUMEVA_REWARD_NODE(RewardName, Name, TextNodeBase);
LUMEVA_REWARD_NODE(RewardWayToGet, WayToGet, TextNodeBase);
LUMEVA_REWARD_NODE(RewardWayToUse, WayToUse, TextNodeBase);

class RewardIcon final : public IconNodeBase, public Receives<DataRef<RewardData>> {
 public:
  void OnReceive(const DataRef<RewardData>& reward, Done onComplete) override;
  LUMEVA_COMPONENT_DECLARE(RewardIcon);
};

// ---- Songs ----

template <class Base>
class MusicReceiver : public Base, public Receives<MstPtr<MusicMst>>, public Receives<DataRef<MusicData>> {
 public:
  void OnReceive(const MstPtr<MusicMst>& row, Done onComplete) override { Show(row.get(), std::move(onComplete)); }
  void OnReceive(const DataRef<MusicData>& music, Done onComplete) override {
    Show(music ? &music->MusicMst() : nullptr, std::move(onComplete));
  }

 protected:
  virtual void Show(const MusicMst* music, Done onComplete) = 0;
};

class MusicIcon final : public MusicReceiver<IconNodeBase> {
 protected:
  void Show(const MusicMst* music, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicIcon);
};

FENLOW_ENUM(MusicShows, int, Nothing = 0, Name = 1, ShortName = 2, Price = 3);

template <MusicShows Shows>
class MusicText : public MusicReceiver<TextNodeBase> {
 protected:
  void Show(const MusicMst* music, Done onComplete) override;
};

#define LUMEVA_MUSIC_TEXT(Name, Shows)                                                \
  class Name final : public MusicText<MusicShows::Shows> {                            \
   public:                                                                            \
    LUMEVA_COMPONENT_DECLARE(Name);                                                   \
  }

LUMEVA_MUSIC_TEXT(MusicName, Name);
LUMEVA_MUSIC_TEXT(MusicLiveName, Name);
LUMEVA_MUSIC_TEXT(MusicShortName, ShortName);
LUMEVA_MUSIC_TEXT(MusicSubName, ShortName);
LUMEVA_MUSIC_TEXT(MusicArranger, Nothing);
LUMEVA_MUSIC_TEXT(MusicComposer, Nothing);
LUMEVA_MUSIC_TEXT(MusicLyricist, Nothing);
LUMEVA_MUSIC_TEXT(MusicPrice, Price);

class MusicArtist final : public MusicReceiver<TextNodeBase> {
 protected:
  void Show(const MusicMst* music, Done onComplete) override;

 private:
  bool m_WithLabel = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicArtist);
};

class MusicBandCategoryLogo final : public MusicReceiver<ImageNodeBase>, public Receives<BAND_CATEGORY> {
 public:
  using MusicReceiver<ImageNodeBase>::OnReceive;
  void OnReceive(const BAND_CATEGORY& category, Done onComplete) override;

 protected:
  void Show(const MusicMst* music, Done onComplete) override;

 private:
  Engine::Ref<BandCategoryToLogoSpriteTable> m_SpriteTable;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicBandCategoryLogo);
};

class MusicLevelNumber final : public MusicReceiver<TextNodeBase> {
 public:
  void Setup(LIVE_LEVEL liveLevel, const MusicMst* music, Done onComplete);

 protected:
  void Show(const MusicMst* music, Done onComplete) override;

 private:
  LIVE_LEVEL m_Level = LIVE_LEVEL::NONE;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicLevelNumber);
};

// ---- Titles ----

template <class Base>
class TitleReceiver : public Base, public Receives<MstPtr<TitleMst>>, public Receives<DataRef<TitleData>> {
 public:
  void OnReceive(const MstPtr<TitleMst>& row, Done onComplete) override { Show(row.get(), std::move(onComplete)); }
  void OnReceive(const DataRef<TitleData>& title, Done onComplete) override {
    Show(title ? &title->TitleMst() : nullptr, std::move(onComplete));
  }

 protected:
  virtual void Show(const TitleMst* title, Done onComplete) = 0;
};

class TitleImage final : public TitleReceiver<IconNodeBase> {
 protected:
  void Show(const TitleMst* title, Done onComplete) override;
  void DoOnDestroy() override { m_Loader.Release(); }

 private:
  CachableLoaderHandle m_Loader{"TitleImage"};
  std::uint32_t mstId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleImage);
};

class TitleDetail final : public TitleReceiver<TextNodeBase> {
 protected:
  void Show(const TitleMst* title, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleDetail);
};

// Hidden on every delivery.
template <class Base>
class TitleCountHidden : public Base, public Receives<DataRef<TitleData>> {
 public:
  void OnReceive(const DataRef<TitleData>&, Done onComplete) override {
    this->sceneObject()->SetActive(false);
    onComplete.Call();
  }
};
class TitleCountBadge final : public TitleCountHidden<UINodeBase> {
 public:
  LUMEVA_COMPONENT_DECLARE(TitleCountBadge);
};
class TitleCountNumber final : public TitleCountHidden<TextNodeBase> {
 public:
  LUMEVA_COMPONENT_DECLARE(TitleCountNumber);
};

// ---- Story chapters and parts ----

// Chapter numbers and titles: empty for every record.
template <class Base>
class StoryChapterReceiver : public Base, public Receives<MstPtr<StoryMst>>, public Receives<DataRef<StoryData>> {
 public:
  void OnReceive(const MstPtr<StoryMst>&, Done onComplete) override {
    this->SetEmptyText();
    onComplete.Call();
  }
  void OnReceive(const DataRef<StoryData>&, Done onComplete) override {
    this->SetEmptyText();
    onComplete.Call();
  }
};
class StoryChapterNumber final : public StoryChapterReceiver<TextNodeBase> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryChapterNumber);
};
class StoryTitleWithChapterNumber final : public StoryChapterReceiver<TextNodeBase> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryTitleWithChapterNumber);
};

class StoryNewMark final : public UINodeBase, public Receives<DataRef<StoryData>> {
 public:
  void OnReceive(const DataRef<StoryData>& story, Done onComplete) override;
  LUMEVA_COMPONENT_DECLARE(StoryNewMark);
};

FENLOW_ENUM(PartTextShows, int, Empty = 0, Number = 1, TitleWithChapterNumber = 2);

template <PartTextShows Shows>
class StoryPartText : public TextNodeBase, public Receives<MstPtr<StoryPartMst>>, public Receives<DataRef<IStoryPartData>> {
 public:
  void OnReceive(const MstPtr<StoryPartMst>& part, Done onComplete) override;
  void OnReceive(const DataRef<IStoryPartData>& part, Done onComplete) override {
    OnReceive(part ? part->StoryPartMst() : MstPtr<StoryPartMst>(), std::move(onComplete));
  }
};
class StoryPartChapterNumber final : public StoryPartText<PartTextShows::Empty> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartChapterNumber);
};
class StoryPartNumber final : public StoryPartText<PartTextShows::Number> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartNumber);
};
class StoryPartTitleWithChapterNumber final : public StoryPartText<PartTextShows::TitleWithChapterNumber> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartTitleWithChapterNumber);
};

class StoryPartTitleWithNumber final : public TextNodeBase,
                                       public Receives<MstPtr<StoryPartMst>>,
                                       public Receives<DataRef<IStoryPartData>> {
 public:
  void OnReceive(const MstPtr<StoryPartMst>& part, Done onComplete) override;
  // A part without a row shows empty text and keeps the last readable flag.
  void OnReceive(const DataRef<IStoryPartData>& part, Done onComplete) override;

 private:
  bool isReadable = false;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartTitleWithNumber);
};

FENLOW_ENUM(PartMarkShows, int, Lock = 0, New = 1, SpecialRewardBg = 2);

template <PartMarkShows Shows>
class StoryPartMark : public UINodeBase, public Receives<DataRef<IStoryPartData>> {
 public:
  void OnReceive(const DataRef<IStoryPartData>& part, Done onComplete) override;
};
class StoryPartLockMark final : public StoryPartMark<PartMarkShows::Lock> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartLockMark);
};
class StoryPartNewMark final : public StoryPartMark<PartMarkShows::New> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartNewMark);
};
class StoryPartSpecialRewardBg final : public StoryPartMark<PartMarkShows::SpecialRewardBg> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartSpecialRewardBg);
};

// The song's jacket when the player has the part's live, else the view reward's icon, else
// hidden; calls back at once, the sprite follows when it arrives. None hides it.
// Calls back at once; the jacket or reward icon is set when it arrives, unless another part has
// been delivered since.
class StoryPartSpecialRewardMark final : public ImageNodeBase, public Receives<DataRef<IStoryPartData>> {
 public:
  void OnReceive(const DataRef<IStoryPartData>& part, Done onComplete) override;

 private:
  LoadTicket m_LoadTicket;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartSpecialRewardMark);
};

// The condition texts of a release row, by kind: the story utilities' texts unless a builder
// is installed.
struct StoryReleaseTexts {
  FENLOW_NESTED_ENUM(Kind, int, Main = 0, Sub = 1, Event = 2, EventMessage = 3);
  static void SetBuilder(System::Func<std::string, Kind, const StoryReleaseMst&> builder);
  static std::string Create(Kind kind, const StoryReleaseMst& row);
};

FENLOW_ENUM(ReleaseShows, int, Detail = 0, DetailMessage = 1, LiveDetail = 2);

// The release conditions of a part: by the story type for the detail and its message, the
// main-story text for a part released by a live. A player's part shows the node exactly when
// it is not (for the live detail: when it is) released by a live; none shows empty text.
template <ReleaseShows Shows>
class StoryPartRelease : public TextNodeBase,
                         public Receives<MstPtr<StoryReleaseMst>>,
                         public Receives<DataRef<IStoryPartData>> {
 public:
  void OnReceive(const MstPtr<StoryReleaseMst>& row, Done onComplete) override;
  void OnReceive(const DataRef<IStoryPartData>& part, Done onComplete) override;

 protected:
  STORY_TYPE m_StoryType = STORY_TYPE::NONE;
};
class StoryPartReleaseDetail final : public StoryPartRelease<ReleaseShows::Detail> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartReleaseDetail);
};
class StoryPartReleaseDetailMessage final : public StoryPartRelease<ReleaseShows::DetailMessage> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartReleaseDetailMessage);
};
class StoryPartReleaseLiveDetail final : public StoryPartRelease<ReleaseShows::LiveDetail> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartReleaseLiveDetail);
};

}  // namespace Tarsk::DataNode

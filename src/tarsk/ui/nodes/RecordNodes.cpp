/*
 * Scene nodes that turn one record (card, group, user, item, point, reward, song, title or story
 * part) into text, a sprite, a colour, a size or an on/off state. A record enters through
 * OnReceive or Show, which also accept an absent record and then fall back to blank text, zero, no
 * sprite or a hidden object, depending on the node. The Done callback tells the caller that the
 * node has finished: text nodes call it at once, while most icon nodes call it from the loader's
 * callback once the sprite has arrived. Templates with a Shows parameter fold families of similar
 * nodes into one body, so they need the explicit instantiations below them. The component
 * definitions at the end tie the classes to their string names and to the fields passed along with
 * them.
 */
#include "tarsk/ui/nodes/RecordNodes.h"

#include "system/Json.h"

#include "engine/Resources.h"
#include "system/Statics.h"
#include "engine/Transform.h"
#include "engine/templates/TemplateAssets.h"
#include "fenlow/time/DateTimePattern.h"
#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/masterdata/enumtexts/EnumNames.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicShopPriceMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/NodePorts.h"

namespace Tarsk::DataNode {

// ---- Characters and groups ----

void CharacterName::Show(const CharacterMst* character, Done onComplete) {
  // An absent character clears the text, so a reused node does not keep the name of the one
  // before.
  SetText(character != nullptr ? character->Name() : std::string());
  onComplete.Call();
}

void CharacterDetail::Show(const CharacterMst* character, Done onComplete) {
  SetText(character != nullptr ? character->DetailText() : std::string());
  onComplete.Call();
}

void GroupName::Show(const GroupMst* group, Done onComplete) {
  SetText(group != nullptr ? group->Name() : std::string());
  onComplete.Call();
}

// Takes a bare id instead of a record, with 0 standing for no group. The id as text is the key
// given to the node's own loader, next to the path built from the same id.
void GroupIcon::OnReceiveImpl(std::uint32_t groupId, Done onComplete) {
  // Cleared before the load starts, because the sprite may arrive later and the previous group's
  // icon would stay on screen until then.
  SetIconSprite(nullptr);
  if (groupId == 0) {
    onComplete.Call();
    return;
  }
  // Completion is passed on from inside the callback, so whoever waits on this node also waits for
  // the sprite. onComplete is captured by value because this call may have returned by the time
  // the callback runs.
  m_Loader.Use().Load(this, std::to_string(groupId), GroupLoader::GetIconNamePath(groupId),
                      [this, onComplete](Engine::Sprite* sprite) {
                        SetIconSprite(sprite);
                        onComplete.Call();
                      });
}

// Same clear, load, complete order as GroupIcon, but the loader takes the whole group record and
// no per-node loader is involved.
void GroupNameIcon::Show(const GroupMst* group, Done onComplete) {
  SetIconSprite(nullptr);
  if (group == nullptr) {
    onComplete.Call();
    return;
  }
  GroupLoader::LoadNameIcon(this, *group, [this, onComplete](Engine::Sprite* sprite) {
    SetIconSprite(sprite);
    onComplete.Call();
  });
}

// ---- Experience, levels and ranks ----

Growth GrowthOf(const CardData* card) {
  // The empty Growth has present false, which is how ShowValue tells a missing record from one
  // with zero experience.
  if (card == nullptr) return {};
  // The values fill Growth by position: present, at maximum, rate within the level, experience to
  // the next level, level, total. Reordering the fields of Growth would silently mix up the
  // numeric ones.
  return {true, card->IsMaxLevel(), card->LocalExpRate(), card->ExpToNextLevel(), card->Level(), card->TotalExp()};
}
Growth GrowthOf(const GroupData* group) {
  if (group == nullptr) return {};
  // Groups pass 0 as the level here, so a group's level can't be read from its Growth.
  return {true, group->IsMaxLevel, group->LocalExpRate, group->ExpToNextLevel, 0, group->TotalExp()};
}
Growth GrowthOf(const UserData* user) {
  if (user == nullptr) return {};
  // A user's rank takes the place of the level, which lets the same growth nodes serve cards,
  // groups and users.
  return {true, user->IsMaxRank(), user->LocalExpRate(), user->ExpToNextRank(), user->Rank(), user->TotalExp()};
}

// Chooses between three texts in a fixed order: blank without a record, the localized maximum text
// at the cap, otherwise the experience still needed. The cap is tested before the number, so a
// maxed record never shows its remaining amount.
template <class Record, GrowthShows Shows, class Base>
void GrowthNode<Record, Shows, Base>::ShowValue(TextNodeBase& node, const Growth& g) {
  if (!g.present) node.SetEmptyText();
  else if (g.isMax) node.SetText(TextMstTable::GetText("Common_ExpMax"));
  else node.SetText(static_cast<long long>(g.toNext));
}

// ShowValue is defined in this source file, so each record type whose value node is used elsewhere
// needs an instantiation here, or linking fails.
template class GrowthNode<CardData, GrowthShows::Value, TextNodeBase>;
template class GrowthNode<GroupData, GrowthShows::Value, TextNodeBase>;
template class GrowthNode<UserData, GrowthShows::Value, TextNodeBase>;

void UserName::OnReceive(const DataRef<UserData>& user, Done onComplete) {
  SetText(user ? user->UserName() : std::string());
  onComplete.Call();
}

// Linear search in which the first matching key wins, so a later duplicate has no effect. A group
// without an entry gets a fully transparent black.
Engine::Color GroupExpGaugeColorSettings::GetColor(std::uint32_t groupId) const {
  for (const auto& pair : m_Table)
    if (pair.Key == groupId) return pair.Value;
  return {0, 0, 0, 0};
}

void GroupExpGaugeColor::Show(const GroupMst* group, Done onComplete) {
  const GroupExpGaugeColorSettings* settings = m_Settings.Get();
  Engine::Image* image = Image();
  // The image keeps its current colour unless the group, the settings and the image are all
  // present. With all three, a group missing from the table makes the gauge transparent through
  // GetColor's fallback.
  if (group != nullptr && settings != nullptr && image != nullptr) image->setColor(settings->GetColor(group->Id()));
  onComplete.Call();
}

void UserExpToLineWidthGauge::OnReceive(const DataRef<UserData>& user, Done onComplete) {
  // GrowthOf accepts null, so a missing user goes through the same path as a present one and the
  // gauge is still updated, not left at the last user's width.
  SetAmount(GrowthOf(user.get()).Progress());
  onComplete.Call();
}
// Sets the width of a line that grows during the first half of the progress and shrinks again
// during the second, as a level line across a round shape would.
void UserExpToLineWidthGauge::SetAmount(float amount) {
  // The transform is looked up on first use and then kept. If it is not a RectTransform the cast
  // gives null, and the method leaves without touching anything.
  if (!m_rectTransForm) m_rectTransForm = dynamic_cast<Engine::RectTransform*>(transform());
  Engine::RectTransform* rt = m_rectTransForm.Get();
  if (rt == nullptr) return;
  // Folds progress into a triangle: 0 gives 0, 0.5 gives 1 and 1 gives 0 again. With m_from 10 and
  // m_to 50, an amount of 0.25 gives t 0.5 and width 30, and 0.75 gives t 1 - 0.5 = 0.5 and the
  // same width 30.
  const float t = amount <= 0.5f ? amount * 2 : 1 - (amount - 0.5f) * 2;
  const float width = m_from + t * (m_to - m_from);
  // Only the width changes; the height is read back and written unchanged.
  rt->setSizeDelta({width, rt->sizeDelta().y});
}

void UserExpToMaskGauge::OnReceive(const DataRef<UserData>& user, Done onComplete) {
  SetAmount(GrowthOf(user.get()).Progress());
  onComplete.Call();
}
// Moves the object in a straight line from m_from at progress 0 to m_to at progress 1. The amount
// is not clamped here, so a value outside 0 to 1 would move it past the end points.
void UserExpToMaskGauge::SetAmount(float amount) {
  transform()->setLocalPosition(m_from + (m_to - m_from) * amount);
}

// ---- Items, points and rewards ----

void ItemAmount::OnReceive(const DataRef<ItemData>& item, Done onComplete) {
  // A missing item reads as owning none and shows 0, unlike ItemAmountX, which goes blank.
  SetText(std::to_string(item ? item->Amount() : 0));
  onComplete.Call();
}
void ItemAmountX::OnReceive(const DataRef<ItemData>& item, Done onComplete) {
  // The localized format supplies the text around the number, so the look of the amount is changed
  // in the text table and not here.
  if (item) SetText(TextMstTable::GetText("Common_IconAmount", item->Amount()));
  else SetEmptyText();
  onComplete.Call();
}
void ItemEffectDetail::Show(const ItemMst* item, Done onComplete) {
  SetText(item != nullptr ? item->EffectDetail() : std::string());
  onComplete.Call();
}
void ItemName::Show(const ItemMst* item, Done onComplete) {
  SetText(item != nullptr ? item->Name() : std::string());
  onComplete.Call();
}
void ItemIcon::Show(const ItemMst* item, Done onComplete) {
  SetIconSprite(nullptr);
  if (item == nullptr) {
    onComplete.Call();
    return;
  }
  MiniIconLoader::Load(this, item->Id(), [this, onComplete](Engine::Sprite* sprite) {
    SetIconSprite(sprite);
    onComplete.Call();
  });
}

// A bare point type has no absent value to test for, so this overload always starts a load, with
// the consume type fixed to POINT.
void PointTypeIcon::OnReceive(const POINT_TYPE& type, Done onComplete) {
  SetIconSprite(nullptr);
  CurrencyLoader::LoadIcon(this, CONSUME_TYPE::POINT, type, [this, onComplete](Engine::Sprite* sprite) {
    SetIconSprite(sprite);
    onComplete.Call();
  });
}
void PointTypeIcon::OnReceive(const DataRef<ExchangeItemData>& item, Done onComplete) {
  SetIconSprite(nullptr);
  if (!item) {
    onComplete.Call();
    return;
  }
  // An exchange item can cost different kinds of thing, so the loader gets the consume type
  // together with the point type and the value.
  MiniIconLoader::Load(this, item->ConsumeType(), item->PointType(), item->Value(), [this, onComplete](Engine::Sprite* sprite) {
    SetIconSprite(sprite);
    onComplete.Call();
  });
}
void PointTypeIcon::OnReceive(const DataRef<EventPointData>& point, Done onComplete) {
  SetIconSprite(nullptr);
  if (!point) {
    onComplete.Call();
    return;
  }
  EventLoader::LoadPointIcon(this, point->EventPointSettingsId(), [this, onComplete](Engine::Sprite* sprite) {
    SetIconSprite(sprite);
    onComplete.Call();
  });
}

void PointTypeMark::OnReceive(const POINT_TYPE& type, Done onComplete) {
  // A table that is not set clears the sprite, so the mark doesn't keep showing an earlier
  // currency.
  const auto* table = m_Table.Get();
  SetSprite(table != nullptr ? table->GetSprite(type) : nullptr);
  onComplete.Call();
}
void PointTypeMark::OnReceive(const DataRef<EventPointData>& point, Done onComplete) {
  // Event points use their own table, and the raw pointer is passed on even when it is null.
  auto* table = m_EvTable.Get();
  SetSprite(table != nullptr ? table->GetSprite(point.get()) : nullptr);
  onComplete.Call();
}
// Finds the mark for whatever the exchange item costs, using a different table and a different key
// for each consume type. A missing item, a missing table or an unlisted type all leave sprite
// null, which hides the object.
void PointTypeMark::OnReceive(const DataRef<ExchangeItemData>& item, Done onComplete) {
  Engine::Sprite* sprite = nullptr;
  if (item) {
    switch (item->ConsumeType()) {
      case CONSUME_TYPE::ITEM:
        if (auto* table = m_ItemTable.Get()) sprite = table->GetSprite(item->Value());
        break;
      case CONSUME_TYPE::EVENT_POINT:
        if (auto* table = m_EvTable.Get()) {
          // The exchange item carries only an event id, so the event is fetched to reach its point
          // record of type NONE, whose settings id is the key into the table. If the event or the
          // record is missing, the key is 0.
          const auto event = NodeStatePort::GetEventData(item->EventId());
          const EventPointData* currency = event ? event->GetEventPointData(EVENT_POINT_TYPE::NONE) : nullptr;
          sprite = table->GetSprite(currency != nullptr ? currency->EventPointSettingsId() : 0u);
        }
        break;
      case CONSUME_TYPE::POINT:
        if (auto* table = m_Table.Get()) sprite = table->GetSprite(item->PointType());
        break;
      default:
        break;
    }
  }
  SetSprite(sprite);
  // Among the three overloads, this is the one that also switches the object on or off, so no
  // empty image frame is left when there is no mark.
  SetSelfActive(sprite != nullptr);
  onComplete.Call();
}

void PointTypeName::OnReceive(const POINT_TYPE& type, Done onComplete) {
  SetText(PointTypeExtensions::GetName(type));
  onComplete.Call();
}
void PointTypeName::OnReceive(const DataRef<EventPointData>& point, Done onComplete) {
  SetText(point ? point->EventPointName() : std::string());
  onComplete.Call();
}
void PointTypeName::OnReceive(const DataRef<ExchangeItemData>& item, Done onComplete) {
  // GetPointName returns an optional; a cost without a point name ends up as blank text, the same
  // as a missing item.
  SetText(item ? item->GetPointName().value_or(std::string()) : std::string());
  onComplete.Call();
}

void PointTypeOwnAmount::OnReceive(const POINT_TYPE& type, Done onComplete) {
  SetText(static_cast<long long>(PointTypeExtensions::GetOwnAmount(type)));
  onComplete.Call();
}
void PointTypeOwnAmount::OnReceive(const DataRef<EventPointData>& point, Done onComplete) {
  // Without a record the owned amount shows as 0, not blank, so the number field is never empty.
  SetText(static_cast<long long>(point ? point->Amount() : 0));
  onComplete.Call();
}
void PointTypeOwnAmount::OnReceive(const DataRef<ExchangeItemData>& item, Done onComplete) {
  SetText(static_cast<long long>(item ? item->GetOwnPointAmount() : 0));
  onComplete.Call();
}

// One body serves ten reward nodes, with Shows picking the branch at compile time. The branch
// order matters: AmountBand, Amount and HasAmount come first and deal with null themselves, then a
// run-time test blanks the rest, and every branch after it may use r freely.
template <RewardShows Shows, class Base>
void RewardNode<Shows, Base>::OnReceive(const DataRef<RewardData>& reward, Done onComplete) {
  const RewardData* r = reward.get();
  const bool stamp = r != nullptr && r->RewardType == REWARD_TYPE::STAMP;
  if constexpr (Shows == RewardShows::AmountBand) {
    // The band is an object and not a text, so it is switched on only for reward types whose
    // amount can be counted.
    this->sceneObject()->SetActive(r != nullptr && RewardTypeExtensions::IsCountable(r->RewardType));
  } else if constexpr (Shows == RewardShows::Amount) {
    // The members are reached through this because Base is a template parameter, and the compiler
    // would not look for an unqualified name there.
    this->SetText(static_cast<long long>(r != nullptr ? r->RewardAmount : 0));
  } else if constexpr (Shows == RewardShows::HasAmount) {
    if (r == nullptr) this->SetEmptyText();
    else this->SetText(static_cast<long long>(stamp ? 1 : r->RewardAmount));
  } else if (r == nullptr) {
    this->SetEmptyText();
  } else if constexpr (Shows == RewardShows::AmountX) {
    this->SetText(RewardUtils::GetRewardAmountX(r->RewardType, r->RewardAmount));
  } else if constexpr (Shows == RewardShows::Detail) {
    this->SetText(r->RewardDetail());
  } else if constexpr (Shows == RewardShows::Name) {
    this->SetText(r->RewardName());
  } else if constexpr (Shows == RewardShows::WayToGet) {
    this->SetText(r->RewardWayToGet());
  } else if constexpr (Shows == RewardShows::WayToUse) {
    this->SetText(r->RewardWayToUse());
  } else if constexpr (Shows == RewardShows::ExpireDate) {
    const Fenlow::GameTime expire = r->RewardExpireDate();
    // A Unix time of 0 means there is no expiry date, so the text is blank instead of a date in
    // 1970. Other times are converted to local time before formatting.
    if (expire.UnixTime() == 0) this->SetEmptyText();
    else this->SetText(expire.ToLocal().ToPattern(Fenlow::DateTimePattern::YMD_HM));
  } else if constexpr (Shows == RewardShows::GetAmount) {
    // Stamps have no "amount received" text, so the line stays blank for them.
    if (stamp) this->SetEmptyText();
    else this->SetText(TextMstTable::GetText("Common_ItemGetAmount", r->RewardAmount));
  }
  onComplete.Call();
}

// A new RewardShows value needs both a branch in OnReceive and a line in this list with the
// fitting base: UINodeBase for AmountBand, which has no text, and TextNodeBase for the others.
template class RewardNode<RewardShows::Amount, TextNodeBase>;
template class RewardNode<RewardShows::AmountBand, UINodeBase>;
template class RewardNode<RewardShows::AmountX, TextNodeBase>;
template class RewardNode<RewardShows::Detail, TextNodeBase>;
template class RewardNode<RewardShows::ExpireDate, TextNodeBase>;
template class RewardNode<RewardShows::GetAmount, TextNodeBase>;
template class RewardNode<RewardShows::HasAmount, TextNodeBase>;
template class RewardNode<RewardShows::Name, TextNodeBase>;
template class RewardNode<RewardShows::WayToGet, TextNodeBase>;
template class RewardNode<RewardShows::WayToUse, TextNodeBase>;

void RewardIcon::OnReceive(const DataRef<RewardData>& reward, Done onComplete) {
  // Clears the old reward's icon first; when there is no reward this is also the final state.
  SetIconSprite(nullptr);
  if (!reward) {
    onComplete.Call();
    return;
  }
  RewardIconLoader::LoadRewardIcon(this, *reward, [this, onComplete](Engine::Sprite* sprite) {
    SetIconSprite(sprite);
    onComplete.Call();
  });
}

// ---- Songs ----

void MusicIcon::Show(const MusicMst* music, Done onComplete) {
  SetIconSprite(nullptr);
  if (music == nullptr) {
    onComplete.Call();
    return;
  }
  MusicLoader::LoadIcon(this, music, [this, onComplete](Engine::Sprite* sprite) {
    SetIconSprite(sprite);
    onComplete.Call();
  });
}

// Nothing matches no branch, so that variant completes without touching the text. The other
// variants overwrite it, using a blank name or a price of 0 when there is no song.
template <MusicShows Shows>
void MusicText<Shows>::Show(const MusicMst* music, Done onComplete) {
  if constexpr (Shows == MusicShows::Name) {
    SetText(music != nullptr ? music->Name() : std::string());
  } else if constexpr (Shows == MusicShows::ShortName) {
    SetText(music != nullptr ? music->ShortName() : std::string());
  } else if constexpr (Shows == MusicShows::Price) {
    // The price comes from the shop table by song id. A song without a row there shows 0, the same
    // as no song at all.
    const auto price = music != nullptr ? MusicShopPriceMstTable::Get(music->Id()) : nullptr;
    SetText(std::to_string(price ? price->Amount() : 0));
  }
  onComplete.Call();
}
template class MusicText<MusicShows::Nothing>;
template class MusicText<MusicShows::Name>;
template class MusicText<MusicShows::ShortName>;
template class MusicText<MusicShows::Price>;

void MusicArtist::Show(const MusicMst* music, Done onComplete) {
  const std::string artist = music != nullptr ? music->Artist() : std::string();
  // The label format is applied even when the artist is empty, so a labelled node without a song
  // still shows the fixed part of the text.
  if (m_WithLabel) SetText(TextMstTable::GetText("Common_MusicArtistFormat", artist));
  else SetText(artist);
  onComplete.Call();
}

void MusicBandCategoryLogo::OnReceive(const BAND_CATEGORY& category, Done onComplete) {
  const auto* table = m_SpriteTable.Get();
  SetSprite(table != nullptr ? table->GetSprite(category) : nullptr);
  onComplete.Call();
}
void MusicBandCategoryLogo::Show(const MusicMst* music, Done onComplete) {
  // Both entry points end in the category overload, with NONE standing for no song, so the table
  // lookup and the completion call exist once.
  OnReceive(music != nullptr ? music->BandCategory() : BAND_CATEGORY::NONE, std::move(onComplete));
}

void MusicLevelNumber::Setup(LIVE_LEVEL liveLevel, const MusicMst* music, Done onComplete) {
  // The level must be stored before Show runs, because Show reads m_Level to find the row.
  m_Level = liveLevel;
  Show(music, std::move(onComplete));
}
void MusicLevelNumber::Show(const MusicMst* music, Done onComplete) {
  // A row is identified by song and level together. A song that lacks the chosen level gives no
  // row and shows 0.
  const auto level = music != nullptr ? MusicLevelMstTable::Get(music->Id(), m_Level) : nullptr;
  SetText(static_cast<long long>(level ? level->LevelNumber() : 0));
  onComplete.Call();
}

// ---- Titles ----

void TitleImage::Show(const TitleMst* title, Done onComplete) {
  SetIconSprite(nullptr);
  if (title == nullptr) {
    onComplete.Call();
    return;
  }
  const std::uint32_t id = title->Id();
  // Records which title the node now wants. It has to be set before a load starts, since arrive
  // compares against it even when the callback runs at once.
  mstId = id;
  const auto titleRow = TitleMstTable::Get(id);
  CachableSpriteLoader& loader = m_Loader.Use();
  auto arrive = [this, id, onComplete](Engine::Sprite* sprite) {
    // If title 7 is requested and then title 9, the answer for 7 finds mstId at 9 and leaves the
    // sprite alone. It still completes, so the caller who asked for 7 is not left waiting.
    if (id != mstId) {
      onComplete.Call();
      return;
    }
    // A null sprite while the game is closed is raised as an error, and on this path onComplete is
    // not called. A null sprite at other times is accepted and just leaves the icon empty.
    if (sprite == nullptr && NodeStatePort::IsGameClosed()) {
      RaiseGameClosedError();
      return;
    }
    SetIconSprite(sprite);
    onComplete.Call();
  };
  // An id without a row in the title table is finished right away with a null sprite, without
  // asking the loader.
  if (!titleRow) {
    arrive(nullptr);
    return;
  }
  // A cached sprite is fetched by its key alone, which is why the path is left empty.
  if (loader.IsCached(std::to_string(id))) {
    loader.Load(this, std::to_string(id), {}, std::move(arrive));
    return;
  }
  TitleLoader::LoadImage(this, id, [this, id, arrive](Engine::Sprite* sprite) mutable {
    // Stored before arrive is called, so an image that came too late to be shown is still kept for
    // the next request of that title.
    m_Loader.Use().Store(std::to_string(id), sprite);
    arrive(sprite);
  });
}

void TitleDetail::Show(const TitleMst* title, Done onComplete) {
  SetText(title != nullptr ? title->DetailText() : std::string());
  onComplete.Call();
}

// ---- Story ----

void StoryNewMark::OnReceive(const DataRef<StoryData>& story, Done onComplete) {
  // No story hides the mark, because the null test comes before the call.
  SetSelfActive(story && story->ExistsNewStoryPart());
  onComplete.Call();
}

// The Empty variant blanks the text even for a valid part. The number and title variants differ
// only in which StoryUtils function builds the text.
template <PartTextShows Shows>
void StoryPartText<Shows>::OnReceive(const MstPtr<StoryPartMst>& part, Done onComplete) {
  if (!part || Shows == PartTextShows::Empty) SetEmptyText();
  else if constexpr (Shows == PartTextShows::Number) SetText(StoryUtils::CreateStoryPartNumberText(*part));
  else SetText(StoryUtils::CreateStoryPartTitleWithChapterNumberText(*part));
  onComplete.Call();
}
template class StoryPartText<PartTextShows::Empty>;
template class StoryPartText<PartTextShows::Number>;
template class StoryPartText<PartTextShows::TitleWithChapterNumber>;

// Picks the normal or the translucent title text from isReadable, which this overload only reads.
// A caller passing just the table row therefore gets the state left by the last part data.
void StoryPartTitleWithNumber::OnReceive(const MstPtr<StoryPartMst>& part, Done onComplete) {
  if (!part) SetEmptyText();
  else if (isReadable) SetText(StoryUtils::CreateStoryPartTitleWithNumberText(*part));
  else SetText(StoryUtils::CreateStoryPartTitleWithNumberTranslucentText(*part));
  onComplete.Call();
}
void StoryPartTitleWithNumber::OnReceive(const DataRef<IStoryPartData>& part, Done onComplete) {
  // Set before passing on, since the other overload uses it. A null part leaves the flag as it
  // was, which does no harm to this call because the text is blanked anyway.
  if (part) isReadable = part->IsReadable();
  OnReceive(part ? part->StoryPartMst() : MstPtr<StoryPartMst>(), std::move(onComplete));
}

// Decides whether a mark is visible; without a part it is hidden. Lock and New can't both show for
// the same part, as New needs it released and readable while Lock needs one of these to be false.
template <PartMarkShows Shows>
void StoryPartMark<Shows>::OnReceive(const DataRef<IStoryPartData>& part, Done onComplete) {
  bool shown = false;
  if (part) {
    if constexpr (Shows == PartMarkShows::Lock) shown = !part->IsReleased() || !part->IsReadable();
    else if constexpr (Shows == PartMarkShows::New) shown = !part->IsRead() && part->IsReleased() && part->IsReadable();
    else shown = part->ViewRewardMst() != nullptr || part->MusicId() != 0;
  }
  SetSelfActive(shown);
  onComplete.Call();
}
template class StoryPartMark<PartMarkShows::Lock>;
template class StoryPartMark<PartMarkShows::New>;
template class StoryPartMark<PartMarkShows::SpecialRewardBg>;

// Shows the song's icon if the part unlocks a live, otherwise the reward's icon, otherwise
// nothing. Completion is reported at once and does not wait for the sprite, unlike in the icon
// nodes above.
void StoryPartSpecialRewardMark::OnReceive(const DataRef<IStoryPartData>& part, Done onComplete) {
  // A new ticket is drawn on each call, also when nothing will be loaded, so a slow load from an
  // earlier part is recognised as old and dropped.
  auto apply = [this, ticket = m_LoadTicket.Next()](Engine::Sprite* sprite) {
    if (m_LoadTicket.IsLatest(ticket)) SetSprite(sprite);
  };
  // A song id without live data gives null here, and the part then falls through to its reward.
  const auto live = part && part->MusicId() != 0 ? NodeStatePort::GetLiveData(part->MusicId()) : nullptr;
  if (live) {
    MusicLoader::LoadIcon(this, MusicMstTable::Get(live->MusicId()).get(), apply);
    ChangeSpriteActive(true);
  } else if (part && part->ViewRewardMst()) {
    RewardIconLoader::LoadRewardIcon(this, IRewardMstExtensions::ToRewardData(*part->ViewRewardMst()), apply);
    ChangeSpriteActive(true);
  } else {
    // Only the visibility is changed; the last sprite stays assigned, hidden, until a later load
    // replaces it.
    ChangeSpriteActive(false);
  }
  onComplete.Call();
}

namespace {
// Holds the replaceable text builder in a function-local static, so it is constructed on first use
// whatever order the global objects start in.
System::Func<std::string, StoryReleaseTexts::Kind, const StoryReleaseMst&>& ReleaseTextBuilder() {
  static System::Func<std::string, StoryReleaseTexts::Kind, const StoryReleaseMst&> builder;
  return builder;
}
// The lambda drops an installed builder, after which Create uses the StoryUtils texts again.
const System::StaticReset s_ReleaseTextsReset([] { ReleaseTextBuilder() = nullptr; });
}  // namespace

void StoryReleaseTexts::SetBuilder(System::Func<std::string, Kind, const StoryReleaseMst&> builder) {
  ReleaseTextBuilder() = std::move(builder);
}
std::string StoryReleaseTexts::Create(Kind kind, const StoryReleaseMst& row) {
  // An installed builder takes over all kinds, and its result is used as it is, even when empty.
  // The switch below is the default for when none is set.
  if (ReleaseTextBuilder()) return ReleaseTextBuilder().Invoke(kind, row);
  switch (kind) {
    case Kind::Main: return StoryUtils::CreateMainStoryPartReleaseDetailText(row);
    case Kind::Sub: return StoryUtils::CreateSubStoryPartReleaseDetailText(row);
    case Kind::Event: return StoryUtils::CreateEventStoryPartReleaseDetailText(row);
    case Kind::EventMessage: return StoryUtils::CreateEventStoryPartReleaseDetailMessageText(row);
  }
  // Reached only if kind holds a value outside the four enumerators.
  return {};
}

// Turns a release condition into text. The live variant uses the Main text without looking at the
// story type, the message variant needs only some type other than NONE, and the detail variant
// picks the text by type.
template <ReleaseShows Shows>
void StoryPartRelease<Shows>::OnReceive(const MstPtr<StoryReleaseMst>& row, Done onComplete) {
  using Kind = StoryReleaseTexts::Kind;
  if (!row) {
    SetEmptyText();
  } else if constexpr (Shows == ReleaseShows::LiveDetail) {
    SetText(StoryReleaseTexts::Create(Kind::Main, *row));
  } else if constexpr (Shows == ReleaseShows::DetailMessage) {
    if (m_StoryType == STORY_TYPE::NONE) SetEmptyText();
    else SetText(StoryReleaseTexts::Create(Kind::EventMessage, *row));
  } else {
    switch (m_StoryType) {
      case STORY_TYPE::MAIN: SetText(StoryReleaseTexts::Create(Kind::Main, *row)); break;
      case STORY_TYPE::SUB: SetText(StoryReleaseTexts::Create(Kind::Sub, *row)); break;
      case STORY_TYPE::EVENT: SetText(StoryReleaseTexts::Create(Kind::Event, *row)); break;
      // NONE and other unlisted story types blank the text, so no condition from an earlier part
      // remains.
      default: SetEmptyText(); break;
    }
  }
  onComplete.Call();
}

// Splits parts between two kinds of node: the live variant is active only for parts released by a
// live, the other two only for the rest. With both kinds in a scene, a part therefore shows one
// and not the other.
template <ReleaseShows Shows>
void StoryPartRelease<Shows>::OnReceive(const DataRef<IStoryPartData>& part, Done onComplete) {
  if (!part) {
    // Without a part the text is blanked, but the object's active state is not changed.
    SetEmptyText();
    onComplete.Call();
    return;
  }
  const bool byLive = part->IsLiveReleaseStoryPart();
  if constexpr (Shows == ReleaseShows::LiveDetail) {
    SetSelfActive(byLive);
    if (!byLive) {
      onComplete.Call();
      return;
    }
  } else {
    // Stored before passing the row on, because the row overload chooses its text by m_StoryType.
    // It is updated even when the node is about to be hidden.
    m_StoryType = part->StoryType();
    SetSelfActive(!byLive);
    if (byLive) {  // the text stays as it was
      onComplete.Call();
      return;
    }
  }
  // The row may still be null here, in which case the row overload blanks the text. That overload
  // also makes the completion call, so it must not be repeated here.
  OnReceive(part->StoryReleaseMst(), std::move(onComplete));
}

template class StoryPartRelease<ReleaseShows::Detail>;
template class StoryPartRelease<ReleaseShows::DetailMessage>;
template class StoryPartRelease<ReleaseShows::LiveDetail>;

namespace {
// Gauge colour settings as template assets: {"m_Table": [{"Key": 1, "Value": [1, 0.44, 0.66, 1]}]}.
const bool s_ColorSettingsLoader = [] {
  // The bool exists only so that this registration runs during static initialization, before
  // settings of this type are requested by path.
  Engine::TemplateAssets::Register<GroupExpGaugeColorSettings>([](const std::string& path) -> GroupExpGaugeColorSettings* {
    const auto bytes = Engine::Resources::LoadBytes(path);
    if (!bytes) return nullptr;
    // The last argument turns off parse exceptions, so malformed text gives a discarded value,
    // which fails the object test below and returns null.
    const nlohmann::json json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!json.is_object()) return nullptr;
    auto* settings = CreateTable<GroupExpGaugeColorSettings>();
    // A missing m_Table is read as an empty array and gives settings without entries, for which
    // GetColor returns transparent for any group.
    for (const auto& pair : json.value("m_Table", nlohmann::json::array())) {
      GroupExpGaugeColorSettings::GroupIdToColorPair entry;
      entry.Key = pair.value("Key", 0u);
      const auto& c = pair.value("Value", nlohmann::json::array());
      // A colour is taken only from an array of exactly four numbers. With any other shape the
      // entry is still added and keeps its default Value, so the key still matches in GetColor.
      if (c.is_array() && c.size() == 4)
        entry.Value = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
      settings->m_Table.push_back(entry);
    }
    return settings;
  });
  return true;
}();
}  // namespace

// The string is the name a class is registered under, so renaming a class here must not change it
// unless the data that uses the name changes too. The derived form also names the base class, and
// fields that belong to the component are listed last.
LUMEVA_DERIVED_COMPONENT_DEFINE(CharacterName, TextNodeBase, "Tarsk.DataNode.CharacterName");
LUMEVA_DERIVED_COMPONENT_DEFINE(CharacterDetail, TextNodeBase, "Tarsk.DataNode.CharacterDetail");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupName, TextNodeBase, "Tarsk.DataNode.GroupName");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupLevel, TextNodeBase, "Tarsk.DataNode.GroupLevel");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupIcon, IconNodeBase, "Tarsk.DataNode.GroupIcon");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupNameIcon, IconNodeBase, "Tarsk.DataNode.GroupNameIcon");
LUMEVA_DERIVED_COMPONENT_DEFINE(UserName, TextNodeBase, "Tarsk.DataNode.UserName");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupExpGaugeColor, ImageNodeBase, "Tarsk.DataNode.GroupExpGaugeColor", m_Settings);
// Both gauges list their two end points, which SetAmount blends between.
LUMEVA_COMPONENT_DEFINE(UserExpToLineWidthGauge, "Tarsk.DataNode.UserExpToLineWidthGauge", m_from, m_to);
LUMEVA_COMPONENT_DEFINE(UserExpToMaskGauge, "Tarsk.DataNode.UserExpToMaskGauge", m_from, m_to);
LUMEVA_DERIVED_COMPONENT_DEFINE(ItemAmount, TextNodeBase, "Tarsk.DataNode.ItemAmount");
LUMEVA_DERIVED_COMPONENT_DEFINE(ItemAmountX, TextNodeBase, "Tarsk.DataNode.ItemAmountX");
LUMEVA_DERIVED_COMPONENT_DEFINE(ItemEffectDetail, TextNodeBase, "Tarsk.DataNode.ItemEffectDetail");
LUMEVA_DERIVED_COMPONENT_DEFINE(ItemName, TextNodeBase, "Tarsk.DataNode.ItemName");
LUMEVA_DERIVED_COMPONENT_DEFINE(ItemIcon, IconNodeBase, "Tarsk.DataNode.ItemIcon");
LUMEVA_DERIVED_COMPONENT_DEFINE(PointTypeIcon, IconNodeBase, "Tarsk.DataNode.PointTypeIcon");
// Three tables because a mark can stand for a point type, an event point or an item; the exchange
// item overload may use any of them.
LUMEVA_DERIVED_COMPONENT_DEFINE(PointTypeMark, ImageNodeBase, "Tarsk.DataNode.PointTypeMark", m_Table, m_EvTable,
                                m_ItemTable);
LUMEVA_DERIVED_COMPONENT_DEFINE(PointTypeName, TextNodeBase, "Tarsk.DataNode.PointTypeName");
LUMEVA_DERIVED_COMPONENT_DEFINE(PointTypeOwnAmount, TextNodeBase, "Tarsk.DataNode.PointTypeOwnAmount");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardIcon, IconNodeBase, "Tarsk.DataNode.RewardIcon");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicIcon, IconNodeBase, "Tarsk.DataNode.MusicIcon");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicArtist, TextNodeBase, "Tarsk.DataNode.MusicArtist", m_WithLabel);
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicBandCategoryLogo, ImageNodeBase, "Tarsk.DataNode.MusicBandCategoryLogo",
                                m_SpriteTable);
// The listed level is the one Show uses until Setup replaces it.
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicLevelNumber, TextNodeBase, "Tarsk.DataNode.MusicLevelNumber", m_Level);
LUMEVA_DERIVED_COMPONENT_DEFINE(TitleImage, IconNodeBase, "Tarsk.DataNode.TitleImage");
LUMEVA_DERIVED_COMPONENT_DEFINE(TitleDetail, TextNodeBase, "Tarsk.DataNode.TitleDetail");
LUMEVA_COMPONENT_DEFINE(TitleCountBadge, "Tarsk.DataNode.TitleCountBadge");
LUMEVA_DERIVED_COMPONENT_DEFINE(TitleCountNumber, TextNodeBase, "Tarsk.DataNode.TitleCountNumber");
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryChapterNumber, TextNodeBase, "Tarsk.DataNode.StoryChapterNumber");
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryTitleWithChapterNumber, TextNodeBase,
                                "Tarsk.DataNode.StoryTitleWithChapterNumber");
LUMEVA_COMPONENT_DEFINE(StoryNewMark, "Tarsk.DataNode.StoryNewMark");
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryPartChapterNumber, TextNodeBase, "Tarsk.DataNode.StoryPartChapterNumber");
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryPartNumber, TextNodeBase, "Tarsk.DataNode.StoryPartNumber");
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryPartTitleWithChapterNumber, TextNodeBase,
                                "Tarsk.DataNode.StoryPartTitleWithChapterNumber");
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryPartTitleWithNumber, TextNodeBase, "Tarsk.DataNode.StoryPartTitleWithNumber");
LUMEVA_COMPONENT_DEFINE(StoryPartLockMark, "Tarsk.DataNode.StoryPartLockMark");
LUMEVA_COMPONENT_DEFINE(StoryPartNewMark, "Tarsk.DataNode.StoryPartNewMark");
LUMEVA_COMPONENT_DEFINE(StoryPartSpecialRewardBg, "Tarsk.DataNode.StoryPartSpecialRewardBg");
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryPartSpecialRewardMark, ImageNodeBase, "Tarsk.DataNode.StoryPartSpecialRewardMark");
// The listed story type matters when only a release row is received; receiving a part overwrites
// it.
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryPartReleaseDetail, TextNodeBase, "Tarsk.DataNode.StoryPartReleaseDetail",
                                m_StoryType);
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryPartReleaseDetailMessage, TextNodeBase,
                                "Tarsk.DataNode.StoryPartReleaseDetailMessage", m_StoryType);
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryPartReleaseLiveDetail, TextNodeBase, "Tarsk.DataNode.StoryPartReleaseLiveDetail");

// The node classes made by LUMEVA_GROWTH_NODE, LUMEVA_REWARD_NODE and LUMEVA_MUSIC_TEXT.
LUMEVA_DERIVED_COMPONENT_DEFINE(CardExpGauge, ImageNodeBase, "Tarsk.DataNode.CardExpGauge");
// These classes come from macros, so each has its own name to register even where several share
// one template body.
LUMEVA_DERIVED_COMPONENT_DEFINE(CardExpToNextLevelLabel, UINodeBase, "Tarsk.DataNode.CardExpToNextLevelLabel");
LUMEVA_DERIVED_COMPONENT_DEFINE(CardExpToNextLevelValue, TextNodeBase, "Tarsk.DataNode.CardExpToNextLevelValue");
LUMEVA_DERIVED_COMPONENT_DEFINE(CardLevel, TextNodeBase, "Tarsk.DataNode.CardLevel");
LUMEVA_DERIVED_COMPONENT_DEFINE(CardTotalExp, TextNodeBase, "Tarsk.DataNode.CardTotalExp");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupExpGauge, ImageNodeBase, "Tarsk.DataNode.GroupExpGauge");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupExpToNextLevelLabel, UINodeBase, "Tarsk.DataNode.GroupExpToNextLevelLabel");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupExpToNextLevelValue, TextNodeBase, "Tarsk.DataNode.GroupExpToNextLevelValue");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupTotalExp, TextNodeBase, "Tarsk.DataNode.GroupTotalExp");
LUMEVA_DERIVED_COMPONENT_DEFINE(UserExpGauge, ImageNodeBase, "Tarsk.DataNode.UserExpGauge");
LUMEVA_DERIVED_COMPONENT_DEFINE(UserExpToNextRankLabel, UINodeBase, "Tarsk.DataNode.UserExpToNextRankLabel");
LUMEVA_DERIVED_COMPONENT_DEFINE(UserExpToNextRankValue, TextNodeBase, "Tarsk.DataNode.UserExpToNextRankValue");
LUMEVA_DERIVED_COMPONENT_DEFINE(UserRank, TextNodeBase, "Tarsk.DataNode.UserRank");
LUMEVA_DERIVED_COMPONENT_DEFINE(UserTotalExp, TextNodeBase, "Tarsk.DataNode.UserTotalExp");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardAmount, TextNodeBase, "Tarsk.DataNode.RewardAmount");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardAmountBand, UINodeBase, "Tarsk.DataNode.RewardAmountBand");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardAmountX, TextNodeBase, "Tarsk.DataNode.RewardAmountX");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardDetail, TextNodeBase, "Tarsk.DataNode.RewardDetail");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardExpireDate, TextNodeBase, "Tarsk.DataNode.RewardExpireDate");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardGetAmount, TextNodeBase, "Tarsk.DataNode.RewardGetAmount");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardHasAmount, TextNodeBase, "Tarsk.DataNode.RewardHasAmount");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardName, TextNodeBase, "Tarsk.DataNode.RewardName");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardWayToGet, TextNodeBase, "Tarsk.DataNode.RewardWayToGet");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardWayToUse, TextNodeBase, "Tarsk.DataNode.RewardWayToUse");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicName, TextNodeBase, "Tarsk.DataNode.MusicName");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicLiveName, TextNodeBase, "Tarsk.DataNode.MusicLiveName");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicShortName, TextNodeBase, "Tarsk.DataNode.MusicShortName");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicSubName, TextNodeBase, "Tarsk.DataNode.MusicSubName");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicArranger, TextNodeBase, "Tarsk.DataNode.MusicArranger");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicComposer, TextNodeBase, "Tarsk.DataNode.MusicComposer");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicLyricist, TextNodeBase, "Tarsk.DataNode.MusicLyricist");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicPrice, TextNodeBase, "Tarsk.DataNode.MusicPrice");

}  // namespace Tarsk::DataNode

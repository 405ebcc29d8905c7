/*
 * Turns a delivered card into the pictures, frames, stars and texts of its UI nodes. Nodes backed
 * by a sprite table look the sprite up by rarity or type and complete within Show. Nodes whose
 * picture must be loaded hand a callback to a loader and finish there, so a second delivery can
 * overtake the first; they take a new LoadTicket at the start of Show and wrap the callback in
 * WhenLatest, except SubDeckCardIcon, which compares card ids. What a null card shows differs from
 * node to node: an empty icon, a hidden image, the NONE entry, or no change.
 */
#include "tarsk/ui/nodes/CardNodes.h"

#include "fenlow/text/Format.h"
#include "tarsk/masterdata/enumtexts/EnumNames.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/NodePorts.h"

namespace Tarsk::DataNode {

namespace {

// The number is used both for comparing rarities and as the count of lit stars, so the enum's
// values must stay in ascending order and match the stars to show.
int RarityNumber(RARITY rarity) { return static_cast<int>(rarity); }

// Keeps the two pictures of one card apart in a loader's cache: card 1203 gives "1203:0" before
// evolving and "1203:1" after.
std::string CardKey(const CardMst& card, bool evolved) { return std::to_string(card.Id()) + (evolved ? ":1" : ":0"); }

// The sprite of a card picture: the ended service's error for none, else shown.
void ApplyCardPicture(IconNodeBase& node, Engine::Sprite* sprite, Done& onComplete) {
  // This path leaves the node's sprite alone and does not call onComplete. A null sprite while the
  // game is open is set like any other and completes.
  if (sprite == nullptr && NodeStatePort::IsGameClosed()) {
    RaiseGameClosedError();
    return;
  }
  node.SetIconSprite(sprite);
  onComplete.Call();
}

// The arrival of the picture asked for under the node's latest ticket: `apply` runs while that
// is still the latest request; a picture for an older delivery is dropped and only calls back.
template <class Apply>
auto WhenLatest(const LoadTicket& tickets, Done onComplete, Apply apply) {
  // The ticket is copied now, while the ticket source is captured by reference so that the test
  // sees later requests. Callers must therefore call Next before building this. If a request with
  // ticket 4 is followed by one with ticket 5, the picture for 4 fails the test whenever it
  // arrives. The reference also means that the LoadTicket must still exist when the callback runs.
  return [&tickets, ticket = tickets.Latest(), onComplete = std::move(onComplete), apply](Engine::Sprite* sprite) mutable {
    if (!tickets.IsLatest(ticket)) {
      onComplete.Call();
      return;
    }
    apply(sprite, onComplete);
  };
}

}  // namespace

void CardIcon::ReleaseLoaders() {
  m_Loader.Release();
  m_SubDeckLoader.Release();
}

// Taking a new ticket first makes loads still under way stale, so a late picture cannot be put on
// a node that has given up its resources.
void CardIcon::ReleaseResource() {
  m_LoadTicket.Next();
  ReleaseLoaders();
  IconNodeBase::ReleaseResource();
}

void CardIcon::Show(const CardMst* card, bool evolved, Done onComplete) {
  // Must precede the null check: otherwise a picture still loading for the former card would
  // replace the empty icon.
  m_LoadTicket.Next();
  if (card == nullptr) {
    SetIconSprite(m_EmptyIcon.Get());
    onComplete.Call();
    return;
  }
  // Clears the former card's picture, so it is not seen under the new card while the load runs.
  SetIconSprite(nullptr);
  auto arrive = WhenLatest(m_LoadTicket, std::move(onComplete),
                           [this](Engine::Sprite* sprite, Done& done) { ApplyCardPicture(*this, sprite, done); });
  switch (type) {
    case Type::ThumbnailSmall:
    case Type::Thumbnail: {
      // Thumbnail uses the sub-deck path and loader, ThumbnailSmall the plain ones. The separate
      // loaders matter because CardKey does not say which of the two pictures is meant.
      const bool subDeck = type == Type::Thumbnail;
      // A node whose form changed gives back the loader of its former form.
      (subDeck ? m_Loader : m_SubDeckLoader).Release();
      CachableSpriteLoader& loader = (subDeck ? m_SubDeckLoader : m_Loader).Use();
      const std::string key = CardKey(*card, evolved);
      // A cached picture needs no path.
      std::string path = loader.IsCached(key) ? std::string() : CardLoader::GetIconPath(*card, evolved, subDeck);
      loader.Load(this, key, std::move(path), std::move(arrive));
      break;
    }
    // This form and the default one load without the caching loaders, so both are given back in
    // case the node was a thumbnail before.
    case Type::Card:
      ReleaseLoaders();
      SpriteLoader::TryLoadSprite(this, CardLoader::GetCardImagePath(*card, evolved), std::move(arrive));
      break;
    default:
      ReleaseLoaders();
      MemoriaLoader::LoadSprite(this, evolved ? card->EvolveIllustId() : card->IllustId(), std::move(arrive));
      break;
  }
}

void SubDeckCardIcon::Show(const CardMst* card, bool evolved, Done onComplete) {
  if (card == nullptr) {
    SetIconSprite(m_EmptyIcon.Get());
    onComplete.Call();
    return;
  }
  SetIconSprite(nullptr);
  const std::uint32_t id = card->Id();
  // Holds the id of the last non-null card asked for. If card 7 is followed by card 9, the picture
  // for 7 finds 9 here and only calls back.
  m_loadCardId = id;
  m_Loader.Use().Load(this, CardKey(*card, evolved), CardLoader::GetIconPath(*card, evolved, true),
                      [this, id, onComplete](Engine::Sprite* sprite) mutable {
                        if (id != m_loadCardId) {
                          onComplete.Call();
                          return;
                        }
                        ApplyCardPicture(*this, sprite, onComplete);
                      });
}

// The sprite is cleared before the null check, so no card means an empty picture. A failed load
// also ends with a null sprite and still completes, without the game-closed test of
// ApplyCardPicture.
void CardVisual::Show(const CardMst* card, bool evolve, Done onComplete) {
  m_LoadTicket.Next();
  SetIconSprite(nullptr);
  if (card == nullptr) {
    onComplete.Call();
    return;
  }
  CardLoader::LoadVisual(this, card, evolve, WhenLatest(m_LoadTicket, std::move(onComplete), [this](Engine::Sprite* sprite, Done& done) {
                           SetIconSprite(sprite);
                           done.Call();
                         }));
}

namespace {
// Sets the sprite and shows the image's object exactly when there is one.
void ShowSprite(ImageNodeBase& node, Engine::Sprite* sprite) {
  node.ChangeSpriteActive(sprite != nullptr);
  node.SetSprite(sprite);
}
}  // namespace

void CardIconRarityBack::Show(const CardMst* card, bool, Done onComplete) {
  if (card == nullptr) {
    ChangeSpriteActive(false);
  } else {
    const auto* table = m_RarityToCardIconBackSpriteTable.Get();
    ShowSprite(*this, table != nullptr ? table->GetSprite(card->Rarity()) : nullptr);
  }
  onComplete.Call();
}

// No card is looked up as RARITY::NONE, so the table may still supply a frame, whereas
// CardIconRarityBack hides its image.
void CardIconRarityFrame::Show(const CardMst* card, bool, Done onComplete) {
  const auto* table = RarityToCardIconFrameTable.Get();
  ShowSprite(*this, table != nullptr ? table->GetSprite(card != nullptr ? card->Rarity() : RARITY::NONE) : nullptr);
  onComplete.Call();
}

void CardIconRarityFullFrame::Show(const CardMst* card, bool, Done onComplete) {
  if (card != nullptr && card->Rarity() == RARITY::NONE) {
    onComplete.Call();
    return;
  }
  const auto* table = RarityToCardIconFullFrameTable.Get();
  const std::vector<Engine::Sprite*> sprites =
      table != nullptr ? table->GetSprite(card != nullptr ? card->Rarity() : RARITY::NONE) : std::vector<Engine::Sprite*>();
  for (std::size_t i = 0; i < m_fullScreenImage.size(); ++i) {
    ChangeSpriteActive(false);
    // Images beyond the end of the sprite list are cleared, so nothing remains from a rarity with
    // more parts: with four images and two sprites, images 2 and 3 get null.
    if (Engine::Image* image = m_fullScreenImage[i].Get()) image->setSprite(i < sprites.size() ? sprites[i] : nullptr);
  }
  onComplete.Call();
}

void CardIconTypeBack::Show(const CardMst* card, bool evolved, Done onComplete) {
  // Taken before the early return, so that a late picture for a former card cannot switch the node
  // on again after it was hidden here.
  m_LoadTicket.Next();
  if (card == nullptr || RarityNumber(card->Rarity()) >= RarityNumber(RARITY::UR)) {
    SetSelfActive(false);
    onComplete.Call();
    return;
  }
  static constexpr const char* kLetters[] = {"p", "t", "c"};
  const int index = static_cast<int>(type);
  // An index outside 0 to 2 falls back to the first letter instead of reading past the array.
  const std::string letter = kLetters[index >= 0 && index < 3 ? index : 0];
  const std::string path = CardLoader::GetIconBgPath(card, evolved, letter);
  auto arrive = WhenLatest(m_LoadTicket, std::move(onComplete), [this](Engine::Sprite* sprite, Done& done) {
    SetSprite(sprite);
    // The node becomes active only when its picture arrives, so one that was hidden does not
    // appear before its new picture is set.
    SetSelfActive(true);
    done.Call();
  });
  if (type == Type::Card) SpriteLoader::TryLoadSprite(this, path, std::move(arrive));
  else m_Loader.Use().Load(this, CardKey(*card, evolved) + letter, path, std::move(arrive));
}

void CardNameBg::Show(const CardMst* card, bool, Done onComplete) {
  if (card == nullptr) {
    onComplete.Call();
    SetSelfActive(false);
    return;
  }
  const auto* table = CardTypeToNameBgSpriteTable.Get();
  ShowSprite(*this, table != nullptr ? table->GetSprite(card->Type()) : nullptr);
  onComplete.Call();
}

void CardNameImage::Show(const CardMst* card, bool, Done onComplete) {
  // Also runs for a null card, since the load callback would otherwise activate the node again.
  m_LoadTicket.Next();
  if (card == nullptr) {
    onComplete.Call();
    SetSelfActive(false);
    return;
  }
  const std::uint32_t character = card->MasterCharacterId();
  // Keyed by character rather than card, so cards of the same character share one cached name
  // picture, evolved or not.
  m_Loader.Use().Load(this, std::to_string(character), CharacterNameLoader::GetIconPath(character),
                      WhenLatest(m_LoadTicket, std::move(onComplete), [this](Engine::Sprite* sprite, Done& done) {
                        SetSelfActive(true);
                        SetSprite(sprite);
                        done.Call();
                      }));
}

void CardSign::Show(const CardMst*, bool, Done onComplete) {
  if (Engine::SceneObject* sign = m_SignObject.Get()) sign->SetActive(false);
  onComplete.Call();
}

void CardType::ShowType(CARD_TYPE type, Done onComplete) {
  const auto* table = m_table.Get();
  SetSprite(table != nullptr ? table->GetSprite(type) : nullptr);
  onComplete.Call();
}
// A null card keeps the sprite already shown, unlike CardTypeIcon, which then looks up
// CARD_TYPE::NONE.
void CardType::Show(const CardMst* card, bool, Done onComplete) {
  if (card == nullptr) {
    onComplete.Call();
    return;
  }
  ShowType(card->Type(), std::move(onComplete));
}

// Rarities without a table of their own, RARITY::NONE among them, share m_table_None. The result
// can be null, which Show turns into an empty sprite.
CardTypeToSpriteTable* CardTypeIcon::GetTable(RARITY cardRare) const {
  switch (cardRare) {
    case RARITY::R: return m_TableRare.Get();
    case RARITY::SR: return m_TableSrare.Get();
    case RARITY::UR: return m_TableUrare.Get();
    default: return m_table_None.Get();
  }
}
// With a bare type there is no rarity to choose by, so this uses m_table and not the tables of
// GetTable.
void CardTypeIcon::ShowType(CARD_TYPE type, Done onComplete) {
  const auto* table = m_table.Get();
  SetSprite(table != nullptr ? table->GetSprite(type) : nullptr);
  onComplete.Call();
}
void CardTypeIcon::Show(const CardMst* card, bool, Done onComplete) {
  const auto* table = GetTable(card != nullptr ? card->Rarity() : RARITY::NONE);
  const CARD_TYPE type = card != nullptr ? card->Type() : CARD_TYPE::NONE;
  SetSprite(table != nullptr ? table->GetSprite(type) : nullptr);
  onComplete.Call();
}

void RarityStarIcon::SetBack(RARITY rarity) {
  const auto* table = m_backTable.Get();
  SetSprite(table != nullptr ? table->GetSprite(rarity) : nullptr);
  // Must follow SetSprite, because the native size is taken from the sprite just set.
  SetNativeSize();
}
void RarityStarIcon::SetIconActive(RARITY rarity) {
  const int count = RarityNumber(rarity);
  // Star i is lit while i is below the count: with five stars and a rarity number of 3, stars 0 to
  // 2 are on and 3 and 4 off. Zero turns all off, and a number above the list's size lights all.
  // Comparing as int keeps a negative number from turning into a huge unsigned one.
  for (std::size_t i = 0; i < m_starList.size(); ++i)
    if (Engine::SceneObject* star = m_starList[i].Get()) star->SetActive(static_cast<int>(i) < count);
}
void RarityStarIcon::OnReceive(const RARITY& rarity, Done onComplete) {
  SetBack(rarity);
  SetIconActive(rarity);
  onComplete.Call();
}
// Shares the path for a bare rarity; without a card, RARITY::NONE sets both the back and the
// stars.
void RarityStarIcon::Show(const CardMst* card, bool, Done onComplete) {
  OnReceive(card != nullptr ? card->Rarity() : RARITY::NONE, std::move(onComplete));
}

void LiveBonusCardTypeIcon::OnReceive(const DataRef<LiveData>& live, Done onComplete) {
  if (!live) {
    SetSprite(nullptr);
    ChangeSpriteActive(false);
    onComplete.Call();
    return;
  }
  const auto* table = m_table.Get();
  ShowSprite(*this, table != nullptr ? table->GetSprite(CARD_TYPE::NONE) : nullptr);
  onComplete.Call();
}

void CardTypeName::ShowType(CARD_TYPE type, Done onComplete) {
  SetText(CardTypeExtensions::GetName(type));
  onComplete.Call();
}
// Without a card the text is whatever GetName gives for CARD_TYPE::NONE, while CardName falls back
// to an empty text.
void CardTypeName::Show(const CardMst* card, bool, Done onComplete) {
  ShowType(card != nullptr ? card->Type() : CARD_TYPE::NONE, std::move(onComplete));
}

void CardName::Show(const CardMst* card, bool, Done onComplete) {
  SetText(card != nullptr ? card->Name() : std::string());
  onComplete.Call();
}

// The field lists here leave out the tickets, the loaders and m_loadCardId, which are filled by
// Show while the node runs.
LUMEVA_DERIVED_COMPONENT_DEFINE(CardIcon, IconNodeBase, "Tarsk.DataNode.CardIcon", m_EmptyIcon, type);
LUMEVA_DERIVED_COMPONENT_DEFINE(SubDeckCardIcon, IconNodeBase, "Tarsk.DataNode.SubDeckCardIcon", m_EmptyIcon);
LUMEVA_DERIVED_COMPONENT_DEFINE(CardVisual, IconNodeBase, "Tarsk.DataNode.CardVisual");
LUMEVA_DERIVED_COMPONENT_DEFINE(CardIconRarityBack, ImageNodeBase, "Tarsk.DataNode.CardIconRarityBack",
                                m_RarityToCardIconBackSpriteTable);
LUMEVA_DERIVED_COMPONENT_DEFINE(CardIconRarityFrame, ImageNodeBase, "Tarsk.DataNode.CardIconRarityFrame",
                                RarityToCardIconFrameTable);
LUMEVA_DERIVED_COMPONENT_DEFINE(CardIconRarityFullFrame, ImageNodeBase, "Tarsk.DataNode.CardIconRarityFullFrame",
                                RarityToCardIconFullFrameTable, m_fullScreenImage);
LUMEVA_DERIVED_COMPONENT_DEFINE(CardIconTypeBack, ImageNodeBase, "Tarsk.DataNode.CardIconTypeBack", type);
LUMEVA_DERIVED_COMPONENT_DEFINE(CardNameBg, ImageNodeBase, "Tarsk.DataNode.CardNameBg", CardTypeToNameBgSpriteTable);
LUMEVA_DERIVED_COMPONENT_DEFINE(CardNameImage, ImageNodeBase, "Tarsk.DataNode.CardNameImage");
LUMEVA_DERIVED_COMPONENT_DEFINE(CardSign, ImageNodeBase, "Tarsk.DataNode.CardSign", m_SignObject);
LUMEVA_DERIVED_COMPONENT_DEFINE(CardType, ImageNodeBase, "Tarsk.DataNode.CardType", m_table);
LUMEVA_DERIVED_COMPONENT_DEFINE(CardTypeIcon, ImageNodeBase, "Tarsk.DataNode.CardTypeIcon", m_table, m_table_None,
                                m_TableRare, m_TableSrare, m_TableUrare);
LUMEVA_DERIVED_COMPONENT_DEFINE(RarityStarIcon, ImageNodeBase, "Tarsk.DataNode.RarityStarIcon", m_backTable,
                                m_starList);
LUMEVA_DERIVED_COMPONENT_DEFINE(LiveBonusCardTypeIcon, ImageNodeBase, "Tarsk.DataNode.LiveBonusCardTypeIcon", m_table);
LUMEVA_DERIVED_COMPONENT_DEFINE(CardTypeName, TextNodeBase, "Tarsk.DataNode.CardTypeName");
LUMEVA_DERIVED_COMPONENT_DEFINE(CardName, TextNodeBase, "Tarsk.DataNode.CardName");
LUMEVA_DERIVED_COMPONENT_DEFINE(CardLiveName, TextNodeBase, "Tarsk.DataNode.CardLiveName");
LUMEVA_COMPONENT_DEFINE(CardCostumeInfo, "Tarsk.DataNode.CardCostumeInfo");

}  // namespace Tarsk::DataNode

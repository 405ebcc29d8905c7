#pragma once
// Data nodes of one member card: its picture in four forms, the backgrounds and frames of its
// rarity and type, its name and name plate, type icon and name, rarity stars. Each takes the
// card master row and the owned card (some also a bare type or rarity) and calls back once
// per delivery; the picture nodes after their sprite has arrived.
//
// The shipped card templates carry the icon, visual, rarity backs, frames, type and stars. No
// shipped template carries SubDeckCardIcon, CardIconRarityFullFrame, CardNameBg, CardNameImage,
// CardSign, LiveBonusCardTypeIcon, CardTypeName, CardName, CardLiveName or CardCostumeInfo:
// no shipped screen shows a sub-deck, and the screens that show a card's names and plate (the
// card detail) write them from their own panels.

#include <cstdint>
#include <string>
#include <vector>

#include "fenlow/datanode/IDataNode.h"
#include "system/EnumTraits.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/nodes/NodeBases.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/nodes/SpriteTables.h"

namespace Tarsk::DataNode {

using Done = System::Action<>;

// Takes a card master row and an owned card; the card's row (none for none) and its flag go
// to Show.
template <class Base>
class CardReceiver : public Base,
                     public Fenlow::IDataReceiverNode<MstPtr<CardMst>>,
                     public Fenlow::IDataReceiverNode<DataRef<CardData>> {
 public:
  void OnReceive(const MstPtr<CardMst>& row, Done onComplete) override { Show(row.get(), false, std::move(onComplete)); }
  void OnReceive(const DataRef<CardData>& card, Done onComplete) override {
    Show(card ? &card->CardMst() : nullptr, card && FlagOf(*card), std::move(onComplete));
  }

 protected:
  virtual void Show(const CardMst* card, bool flag, Done onComplete) = 0;
  // The flag an owned card passes: evolved by default.
  virtual bool FlagOf(const CardData& card) const { return card.IsEvolved(); }
};

// The card picture. Only the latest delivery's picture is shown. The node uses the shared
// loader of its picture form from its first load until it is destroyed, its resources are
// released or its form changes.
class CardIcon final : public CardReceiver<IconNodeBase> {
 public:
  FENLOW_NESTED_ENUM(Type, int, ThumbnailSmall = 0, Thumbnail = 1, Card = 2, MemoriaSprite = 3);
  void SetType(Type value) { type = value; }
  void ReleaseResource() override;

 protected:
  void Show(const CardMst* card, bool evolved, Done onComplete) override;
  void DoOnDestroy() override { ReleaseLoaders(); }

 private:
  void ReleaseLoaders();

  Engine::Ref<Engine::Sprite> m_EmptyIcon;
  Type type = Type::ThumbnailSmall;
  CachableLoaderHandle m_Loader{"CardIcon"};
  CachableLoaderHandle m_SubDeckLoader{"SubDeckCardIcon"};
  LoadTicket m_LoadTicket;

 public:
  LUMEVA_COMPONENT_DECLARE(CardIcon);
};

class SubDeckCardIcon final : public CardReceiver<IconNodeBase> {
 protected:
  void Show(const CardMst* card, bool evolved, Done onComplete) override;
  void DoOnDestroy() override { m_Loader.Release(); }

 private:
  Engine::Ref<Engine::Sprite> m_EmptyIcon;
  CachableLoaderHandle m_Loader{"SubDeckCardIcon"};
  std::uint32_t m_loadCardId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(SubDeckCardIcon);
};

// The large card picture; only the latest delivery's picture is shown.
class CardVisual final : public CardReceiver<IconNodeBase> {
 public:
  void ReleaseResource() override {
    m_LoadTicket.Next();
    IconNodeBase::ReleaseResource();
  }

 protected:
  void Show(const CardMst* card, bool evolve, Done onComplete) override;
  bool FlagOf(const CardData&) const override { return CardData::UsesEvolveIllust(); }

 private:
  LoadTicket m_LoadTicket;

 public:
  LUMEVA_COMPONENT_DECLARE(CardVisual);
};

class CardIconRarityBack final : public CardReceiver<ImageNodeBase> {
 protected:
  void Show(const CardMst* card, bool, Done onComplete) override;

 private:
  Engine::Ref<RarityToCardIconBackSpriteTable> m_RarityToCardIconBackSpriteTable;

 public:
  LUMEVA_COMPONENT_DECLARE(CardIconRarityBack);
};

class CardIconRarityFrame final : public CardReceiver<ImageNodeBase> {
 public:
  void SetTableForBench(Tarsk::RarityToCardIconFrameTable* table) { RarityToCardIconFrameTable = table; }

 protected:
  void Show(const CardMst* card, bool, Done onComplete) override;

 private:
  Engine::Ref<Tarsk::RarityToCardIconFrameTable> RarityToCardIconFrameTable;

 public:
  LUMEVA_COMPONENT_DECLARE(CardIconRarityFrame);
};

class CardIconRarityFullFrame final : public CardReceiver<ImageNodeBase> {
 protected:
  // A shorter list than the images leaves the rest of the images without a sprite.
  void Show(const CardMst* card, bool, Done onComplete) override;

 private:
  Engine::Ref<Tarsk::RarityToCardIconFullFrameTable> RarityToCardIconFullFrameTable;
  std::vector<Engine::Ref<Engine::Image>> m_fullScreenImage;

 public:
  LUMEVA_COMPONENT_DECLARE(CardIconRarityFullFrame);
};

// The background of a card picture; only the latest delivery's background is shown.
class CardIconTypeBack final : public CardReceiver<ImageNodeBase> {
 public:
  FENLOW_NESTED_ENUM(Type, int, ThumbnailSmall = 0, Thumbnail = 1, Card = 2);
  void SetType(Type value) { type = value; }
  void ReleaseResource() override {
    m_LoadTicket.Next();
    m_Loader.Release();
    ImageNodeBase::ReleaseResource();
  }

 protected:
  void Show(const CardMst* card, bool evolved, Done onComplete) override;
  void DoOnDestroy() override { m_Loader.Release(); }

 private:
  Type type = Type::ThumbnailSmall;
  CachableLoaderHandle m_Loader{"CardIconBg"};
  LoadTicket m_LoadTicket;

 public:
  LUMEVA_COMPONENT_DECLARE(CardIconTypeBack);
};

class CardNameBg final : public CardReceiver<ImageNodeBase> {
 protected:
  void Show(const CardMst* card, bool, Done onComplete) override;

 private:
  Engine::Ref<Tarsk::CardTypeToNameBgSpriteTable> CardTypeToNameBgSpriteTable;

 public:
  LUMEVA_COMPONENT_DECLARE(CardNameBg);
};

// The character's name as a picture; only the latest delivery's picture is shown.
class CardNameImage final : public CardReceiver<ImageNodeBase> {
 public:
  void ReleaseResource() override {
    m_LoadTicket.Next();
    m_Loader.Release();
    ImageNodeBase::ReleaseResource();
  }

 protected:
  void Show(const CardMst* card, bool, Done onComplete) override;
  void DoOnDestroy() override { m_Loader.Release(); }

 private:
  CachableLoaderHandle m_Loader{"IconCardName"};
  LoadTicket m_LoadTicket;

 public:
  LUMEVA_COMPONENT_DECLARE(CardNameImage);
};

class CardSign final : public CardReceiver<ImageNodeBase> {
 protected:
  void Show(const CardMst*, bool, Done onComplete) override;

 private:
  Engine::Ref<Engine::SceneObject> m_SignObject;

 public:
  LUMEVA_COMPONENT_DECLARE(CardSign);
};

// A bare card type as well.
template <class Base>
class CardTypeReceiver : public CardReceiver<Base>, public Fenlow::IDataReceiverNode<CARD_TYPE> {
 public:
  using CardReceiver<Base>::OnReceive;
  void OnReceive(const CARD_TYPE& type, Done onComplete) override { ShowType(type, std::move(onComplete)); }

 protected:
  virtual void ShowType(CARD_TYPE type, Done onComplete) = 0;
};

class CardType final : public CardTypeReceiver<ImageNodeBase> {
 protected:
  void ShowType(CARD_TYPE type, Done onComplete) override;
  void Show(const CardMst* card, bool, Done onComplete) override;

 private:
  Engine::Ref<CardTypeToSpriteTable> m_table;

 public:
  LUMEVA_COMPONENT_DECLARE(CardType);
};

class CardTypeIcon final : public CardTypeReceiver<ImageNodeBase> {
 public:
  CardTypeToSpriteTable* GetTable(RARITY cardRare) const;
  // One table for every rarity and for bare types.
  void SetTablesForBench(CardTypeToSpriteTable* table) {
    m_table = m_table_None = m_TableRare = m_TableSrare = m_TableUrare = table;
  }

 protected:
  void ShowType(CARD_TYPE type, Done onComplete) override;
  void Show(const CardMst* card, bool, Done onComplete) override;

 private:
  Engine::Ref<CardTypeToSpriteTable> m_table;
  Engine::Ref<CardTypeToSpriteTable> m_table_None;
  Engine::Ref<CardTypeToSpriteTable> m_TableRare;
  Engine::Ref<CardTypeToSpriteTable> m_TableSrare;
  Engine::Ref<CardTypeToSpriteTable> m_TableUrare;

 public:
  LUMEVA_COMPONENT_DECLARE(CardTypeIcon);
};

class RarityStarIcon final : public CardReceiver<ImageNodeBase>, public Fenlow::IDataReceiverNode<RARITY> {
 public:
  using CardReceiver<ImageNodeBase>::OnReceive;
  void OnReceive(const RARITY& rarity, Done onComplete) override;
  void SetBack(RARITY rarity);
  void SetIconActive(RARITY rarity);
  void SetStarList(std::vector<Engine::Ref<Engine::SceneObject>> stars) { m_starList = std::move(stars); }

 protected:
  void Show(const CardMst* card, bool, Done onComplete) override;

 private:
  Engine::Ref<RarityToSpriteTable> m_backTable;
  std::vector<Engine::Ref<Engine::SceneObject>> m_starList;

 public:
  LUMEVA_COMPONENT_DECLARE(RarityStarIcon);
};

class LiveBonusCardTypeIcon final : public ImageNodeBase, public Fenlow::IDataReceiverNode<DataRef<LiveData>> {
 public:
  void OnReceive(const DataRef<LiveData>& live, Done onComplete) override;

 private:
  Engine::Ref<CardTypeToSpriteTable> m_table;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveBonusCardTypeIcon);
};

class CardTypeName final : public CardTypeReceiver<TextNodeBase> {
 protected:
  void ShowType(CARD_TYPE type, Done onComplete) override;
  void Show(const CardMst* card, bool, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(CardTypeName);
};

class CardName final : public CardReceiver<TextNodeBase> {
 protected:
  void Show(const CardMst* card, bool, Done onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(CardName);
};

// Shows nothing.
class CardLiveName final : public CardReceiver<TextNodeBase> {
 protected:
  void Show(const CardMst*, bool, Done onComplete) override { onComplete.Call(); }

 public:
  LUMEVA_COMPONENT_DECLARE(CardLiveName);
};

class CardCostumeInfo final : public CardReceiver<UINodeBase> {
 public:
  void SetCostumeInfoActive(const CardMst*) { SetSelfActive(false); }

 protected:
  void Show(const CardMst* card, bool, Done onComplete) override {
    SetCostumeInfoActive(card);
    onComplete.Call();
  }

 public:
  LUMEVA_COMPONENT_DECLARE(CardCostumeInfo);
};

}  // namespace Tarsk::DataNode

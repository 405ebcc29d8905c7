#pragma once
// Lookup tables from an enumeration value or an id to sprites, data assets that nodes name in
// their fields. An enumeration table is a list of pairs: the first pair with the key gives
// the value, none without one. The mark tables take sprites by name from an atlas and keep
// the copies they took.
//
// As template assets a table is a JSON file under the resources folder:
//   {"m_table": [{"key": "SMILE", "value": "UI/Nodes/type_smile"}, ...]}
// (array tables give "value" as a list of sprite paths); a mark table:
//   {"m_Atlas": ["UI/Nodes/item_mark_1001", ...]}  (sprites named by their file names).
//
// An enumeration table keeps no atlas of its own: no lookup reads one, and each sprite is named
// by its path. Assets ship for the card type, rarity badge and card icon back and frame
// tables. The others back nodes that no shipped template carries (name plates, full frames,
// point marks, group logos, item and event point marks), or, for the card-type icon backs,
// the gacha photo backs and the point-type icons, no node at all; they wait for art.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/RARITY.h"

namespace Tarsk {

class EventPointData;
class ExchangeItemData;

template <class Key>
class SpriteTable : public Engine::EngineObject {
 public:
  struct Pair {
    Key key{};
    Engine::Ref<Engine::Sprite> value;
  };
  Engine::Sprite* GetSprite(Key key) const {
    for (const Pair& p : m_table)
      if (p.key == key) return p.value.Get();
    return nullptr;
  }
  void Add(Key key, Engine::Sprite* sprite) { m_table.push_back({key, sprite}); }
  std::vector<Pair> m_table;
};

template <class Key>
class SpriteArrayTable : public Engine::EngineObject {
 public:
  struct Pair {
    Key key{};
    std::vector<Engine::Ref<Engine::Sprite>> value;
  };
  // The sprites of the key; empty without an entry.
  std::vector<Engine::Sprite*> GetSprites(Key key) const {
    std::vector<Engine::Sprite*> out;
    for (const Pair& p : m_table)
      if (p.key == key) {
        for (const auto& s : p.value) out.push_back(s.Get());
        break;
      }
    return out;
  }
  void Add(Key key, std::vector<Engine::Sprite*> sprites) {
    m_table.push_back({key, {sprites.begin(), sprites.end()}});
  }
  std::vector<Pair> m_table;
};

// Creates a table asset of type T.
template <class T>
T* CreateTable() {
  return static_cast<T*>(Engine::ObjectDB::Adopt(std::unique_ptr<Engine::EngineObject>(new T())));
}

class CardTypeToSpriteTable final : public SpriteTable<CARD_TYPE> {};
class CardTypeToCardIconBackSpriteTable final : public SpriteTable<CARD_TYPE> {};
class CardTypeToNameBgSpriteTable final : public SpriteTable<CARD_TYPE> {};
class RarityToSpriteTable final : public SpriteTable<RARITY> {};
class RarityToCardIconBackSpriteTable final : public SpriteTable<RARITY> {};
class RarityToCardIconFrameTable final : public SpriteTable<RARITY> {};
class RarityToCardIconFullFrameTable final : public SpriteArrayTable<RARITY> {
 public:
  std::vector<Engine::Sprite*> GetSprite(RARITY rarity) const { return GetSprites(rarity); }
};
class RarityToGachaPhotoBgSpriteTable final : public SpriteArrayTable<RARITY> {
 public:
  // One sprite of the rarity's list at random (shared unseeded generator); none when empty.
  Engine::Sprite* GetSprite(RARITY rarity) const;
};
class PointTypeToIconSpriteTable final : public SpriteTable<POINT_TYPE> {};
class PointTypeToMarkSpriteTable final : public SpriteTable<POINT_TYPE> {};
class BandCategoryToLogoSpriteTable final : public SpriteTable<BAND_CATEGORY> {};

// Sprites named by SpriteNameFormat and the id, copied from the atlas once and kept.
class MarkSpriteTable : public Engine::EngineObject {
 public:
  Engine::Sprite* GetSprite(std::uint32_t id);
  void SetAtlas(Engine::SpriteAtlas* atlas) { m_Atlas = atlas; }
  int AtlasRequests() const { return m_AtlasRequests; }

 protected:
  explicit MarkSpriteTable(const char* format) : m_Format(format) {}
  void DoDestroy() override;

 private:
  const char* m_Format;
  Engine::Ref<Engine::SpriteAtlas> m_Atlas;
  std::unordered_map<std::uint32_t, Engine::Ref<Engine::Sprite>> m_CacheTable;
  int m_AtlasRequests = 0;
};

class EventPointToMarkSpriteTable final : public MarkSpriteTable {
 public:
  EventPointToMarkSpriteTable() : MarkSpriteTable("event_point_mark_{0}") {}
  using MarkSpriteTable::GetSprite;
  Engine::Sprite* GetSprite(const EventPointData* eventPointData);
};

class ItemToMarkSpriteTable final : public MarkSpriteTable {
 public:
  ItemToMarkSpriteTable() : MarkSpriteTable("item_mark_{0}") {}
  using MarkSpriteTable::GetSprite;
  Engine::Sprite* GetSprite(const ExchangeItemData* exchangeItemData);
};

namespace Detail {
// Registers the template asset loaders of the tables (once); run by every file that includes
// this header.
bool RegisterSpriteTableLoaders();
inline const bool s_SpriteTableLoaders = RegisterSpriteTableLoaders();
}  // namespace Detail

}  // namespace Tarsk

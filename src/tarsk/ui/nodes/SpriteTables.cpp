/*
 * Turns JSON resources into sprite lookup tables and answers the lookups that need more than a
 * scan of pairs. Registration gives the template assets one loader function per table type;
 * loading a path then reads the JSON, creates the table and resolves its sprite paths through the
 * same template assets. Mark tables get an atlas instead of pairs, and copy a sprite out of it
 * when an id is first asked for. A resource that is missing, does not parse or is not a JSON
 * object yields a null table.
 */
#include "tarsk/ui/nodes/SpriteTables.h"

#include "system/Json.h"

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/templates/TemplateAssets.h"
#include "fenlow/general/EnumUtils.h"
#include "fenlow/linq/IReadOnlyListExtensions.h"
#include "fenlow/text/Format.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/ExchangeItemData.h"

namespace Tarsk {

Engine::Sprite* RarityToGachaPhotoBgSpriteTable::GetSprite(RARITY rarity) const {
  // The null fallback covers an empty list; a null can also be drawn when a listed sprite did not
  // load.
  return Fenlow::IReadOnlyListExtensions::ElementAtRandom(GetSprites(rarity), static_cast<Engine::Sprite*>(nullptr));
}

Engine::Sprite* MarkSpriteTable::GetSprite(std::uint32_t id) {
  // A cached copy that has been destroyed elsewhere fails this test and is taken from the atlas
  // again.
  if (const auto it = m_CacheTable.find(id); it != m_CacheTable.end() && it->second) return it->second.Get();
  Engine::SpriteAtlas* atlas = m_Atlas.Get();
  if (atlas == nullptr) return nullptr;
  // Counts lookups, not finds: a name the atlas lacks is not cached, so each request for it asks
  // and counts again.
  ++m_AtlasRequests;
  Engine::Sprite* source = atlas->GetSprite(Fenlow::StringExtensions::AsFormat(m_Format, id));
  if (source == nullptr) return nullptr;
  // A copy of its own, as taking a sprite from an atlas gives.
  Engine::Sprite* copy = Engine::Sprite::Create(source->texture(), source->rect(), source->normalizedPivot(),
                                                source->pixelsPerUnit(), source->border());
  copy->setName(source->name());
  m_CacheTable[id] = copy;
  return copy;
}

// The table owns its copies, so sprites handed out by GetSprite are destroyed with it. Copies
// already gone come back null and are skipped.
void MarkSpriteTable::DoDestroy() {
  for (auto& [id, sprite] : m_CacheTable)
    if (Engine::Sprite* s = sprite.Get()) Engine::Object::Destroy(s);
  m_CacheTable.clear();
}

Engine::Sprite* EventPointToMarkSpriteTable::GetSprite(const EventPointData* eventPointData) {
  // Null data looks up id 0, that is "event_point_mark_0". The unsigned argument selects the base
  // overload, which the using declaration keeps visible.
  return GetSprite(eventPointData != nullptr ? eventPointData->EventPointSettingsId() : 0u);
}

Engine::Sprite* ItemToMarkSpriteTable::GetSprite(const ExchangeItemData* exchangeItemData) {
  return GetSprite(exchangeItemData != nullptr ? exchangeItemData->Value() : 0u);
}

namespace {

using Json = nlohmann::json;

Json ReadJson(const std::string& path) {
  // A missing resource gives a null value silently, while a parse error is logged first; callers
  // tell both from a table with is_object.
  const auto bytes = Engine::Resources::LoadBytes(path);
  if (!bytes) return Json();
  try {
    return Json::parse(bytes->begin(), bytes->end());
  } catch (const Json::exception& e) {
    Engine::Log::Error("Sprite table " + path + ": " + e.what());
    return Json();
  }
}

Engine::Sprite* SpriteAt(const Json& value) {
  if (!value.is_string()) return nullptr;
  return static_cast<Engine::Sprite*>(Engine::TemplateAssets::Load(typeid(Engine::Sprite), value.get<std::string>()));
}

template <class Key>
bool KeyOf(const Json& pair, Key& key) {
  if (!pair.is_object() || !pair.contains("key")) return false;
  const Json& k = pair["key"];
  std::optional<Key> parsed;
  // A key may be an enumerator's name or its integer value; other JSON types are refused and leave
  // `key` untouched.
  if (k.is_string()) parsed = Fenlow::EnumUtils::TryParse<Key>(k.get<std::string>());
  else if (k.is_number_integer()) parsed = static_cast<Key>(k.get<int>());
  if (!parsed) return false;
  key = *parsed;
  return true;
}

// The unnamed pointer only selects the overload: a T* converts to its SpriteTable or
// SpriteArrayTable base, from which Key is deduced.
template <class T, class Key>
T* LoadTable(const std::string& path, SpriteTable<Key>*) {
  const Json json = ReadJson(path);
  if (!json.is_object()) return nullptr;
  T* table = CreateTable<T>();
  table->setName(path);
  // Indexing a const json requires the member to exist, hence the contains test. The conditional
  // yields a temporary, which the reference keeps alive through the loop.
  const Json& pairs = json.contains("m_table") ? json["m_table"] : json.value("m_Table", Json::array());
  for (const Json& pair : pairs) {
    Key key{};
    // A pair with no usable sprite is still added, and as the first match wins, it hides later
    // pairs with the same key.
    if (KeyOf(pair, key)) table->Add(key, SpriteAt(pair.value("value", Json())));
  }
  return table;
}

template <class T, class Key>
T* LoadTable(const std::string& path, SpriteArrayTable<Key>*) {
  const Json json = ReadJson(path);
  if (!json.is_object()) return nullptr;
  T* table = CreateTable<T>();
  table->setName(path);
  const Json& pairs = json.contains("m_table") ? json["m_table"] : json.value("m_Table", Json::array());
  for (const Json& pair : pairs) {
    Key key{};
    if (!KeyOf(pair, key)) continue;
    std::vector<Engine::Sprite*> sprites;
    // Sprites that fail to load keep their place as null. A lone string also works, because
    // iterating a plain json value visits it once.
    for (const Json& v : pair.value("value", Json::array())) sprites.push_back(SpriteAt(v));
    table->Add(key, std::move(sprites));
  }
  return table;
}

template <class T>
T* LoadMarkTable(const std::string& path) {
  const Json json = ReadJson(path);
  if (!json.is_object()) return nullptr;
  T* table = CreateTable<T>();
  table->setName(path);
  Engine::SpriteAtlas* atlas = Engine::SpriteAtlas::Create(path);
  for (const Json& v : json.value("m_Atlas", Json::array())) {
    if (Engine::Sprite* sprite = SpriteAt(v)) {
      const std::string full = v.get<std::string>();
      // A new sprite is made so that renaming it leaves the loaded one alone.
      Engine::Sprite* named = Engine::Sprite::Create(sprite->texture(), sprite->rect());
      // "UI/Nodes/item_mark_1001" becomes "item_mark_1001", the name GetSprite builds for id 1001.
      // Without a slash, npos + 1 wraps to 0 and the whole string is kept.
      named->setName(full.substr(full.find_last_of('/') + 1));
      atlas->Add(named);
    }
  }
  table->SetAtlas(atlas);
  return table;
}

template <class T>
void Register() {
  Engine::TemplateAssets::Register<T>([](const std::string& path) { return LoadTable<T>(path, static_cast<T*>(nullptr)); });
}

}  // namespace

bool Detail::RegisterSpriteTableLoaders() {
  // The static's initializer runs once, so repeated calls register nothing more.
  static const bool registered = [] {
  Register<CardTypeToSpriteTable>();
  Register<CardTypeToCardIconBackSpriteTable>();
  Register<CardTypeToNameBgSpriteTable>();
  Register<RarityToSpriteTable>();
  Register<RarityToCardIconBackSpriteTable>();
  Register<RarityToCardIconFrameTable>();
  Register<RarityToCardIconFullFrameTable>();
  Register<RarityToGachaPhotoBgSpriteTable>();
  Register<PointTypeToIconSpriteTable>();
  Register<PointTypeToMarkSpriteTable>();
  Register<BandCategoryToLogoSpriteTable>();
  // Mark tables derive from neither pair table, so no LoadTable overload fits them and their
  // loader is registered directly.
  Engine::TemplateAssets::Register<EventPointToMarkSpriteTable>(&LoadMarkTable<EventPointToMarkSpriteTable>);
  Engine::TemplateAssets::Register<ItemToMarkSpriteTable>(&LoadMarkTable<ItemToMarkSpriteTable>);
  return true;
  }();
  return registered;
}

}  // namespace Tarsk

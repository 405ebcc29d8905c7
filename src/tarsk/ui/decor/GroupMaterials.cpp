/*
 * Looks up materials and colours by band category, difficulty and card type. A table comes to life
 * when the template system asks for its JSON asset: the loader registered here parses it and fills
 * it through Set. GroupMaterialImage then asks that table for a material and puts it on its image.
 * The colour helpers do not touch the table: they pick from constants built at start-up or read a
 * hex text from the group's master row.
 */
#include "tarsk/ui/decor/GroupMaterials.h"

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/templates/TemplateAssets.h"

#include "fenlow/layout/ColorUtils.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Lumeva {

GroupMaterialTable* GroupMaterialTable::Create() {
  // The constructor is private, so std::make_unique cannot reach it. Adopt takes over ownership
  // and the caller gets a plain pointer it must not delete.
  auto table = std::unique_ptr<GroupMaterialTable>(new GroupMaterialTable());
  table->setName("GroupMaterialTable");
  return static_cast<GroupMaterialTable*>(Engine::ObjectDB::Adopt(std::move(table)));
}

void GroupMaterialTable::Set(BAND_CATEGORY category, Engine::Material* material) {
  // Replacing in place keeps at most one entry per category, which lets GetMaterial stop at its
  // first match.
  for (auto& entry : m_table)
    if (entry.first == category) {
      entry.second = material;
      return;
    }
  m_table.emplace_back(category, material);
}

Engine::Material* GroupMaterialTable::GetMaterial(BAND_CATEGORY category) const {
  // One pass serves both lookups, wherever the NONE entry stands. With NONE→A and one category→B,
  // that category gives B and another gives A. An entry that holds a null material is returned as
  // null, without falling back.
  Engine::Material* fallback = nullptr;
  for (const auto& entry : m_table) {
    if (entry.first == category) return entry.second.Get();
    if (entry.first == BAND_CATEGORY::NONE) fallback = entry.second.Get();
  }
  return fallback;
}

namespace {
// The table as a template asset: {"m_table": [{"key": "NONE", "value": "<material path>"}, ...]},
// the key a group category's name, the value a material asset path; an entry whose key or
// material cannot be read is left out.
GroupMaterialTable* LoadTable(const std::string& path) {
  const auto bytes = Engine::Resources::LoadBytes(path);
  if (!bytes) return nullptr;
  // The last argument turns exceptions off: malformed text gives a discarded value, which fails
  // the is_object test below.
  const nlohmann::json json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!json.is_object()) {
    Engine::Log::Error("Group material table " + path + ": not a JSON object");
    return nullptr;
  }
  GroupMaterialTable* table = GroupMaterialTable::Create();
  table->setName(path);
  using Traits = Fenlow::EnumTraits<Tarsk::BAND_CATEGORY>;
  // A missing "m_table" reads as an empty array, so the result is an empty table, not null.
  for (const auto& entry : json.value("m_table", nlohmann::json::array())) {
    // The checks must come before the reads: operator[] on a const object needs the key to exist,
    // and get<std::string> throws on another type.
    if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() || !entry.contains("value") ||
        !entry["value"].is_string())
      continue;
    const std::string key = entry["key"].get<std::string>();
    // Stays empty for an unknown name, which keeps a misspelt key from passing as NONE.
    std::optional<Tarsk::BAND_CATEGORY> category;
    for (std::size_t i = 0; i < Traits::Count; ++i)
      if (Traits::Names[i] == key) category = Traits::Values[i];
    auto* material = static_cast<Engine::Material*>(
        Engine::TemplateAssets::Load(typeid(Engine::Material), entry["value"].get<std::string>()));
    if (!category || material == nullptr) {
      Engine::Log::Error("Group material table " + path + ": entry " + key + " left out");
      continue;
    }
    table->Set(*category, material);
  }
  return table;
}
// The bool exists so that its initialiser runs the registration during static initialisation.
const bool s_GroupMaterialTableLoader = [] {
  Engine::TemplateAssets::Register<GroupMaterialTable>(&LoadTable);
  return true;
}();
}  // namespace

namespace UI {

void GroupMaterialImage::SetSprite(Engine::Sprite* sprite) {
  if (m_image) m_image->setSprite(sprite);
}

void GroupMaterialImage::SetMateial(Tarsk::BAND_CATEGORY bandCategory) {
  // A null result is passed on too, so a category without entry or fallback clears the image's
  // material.
  if (m_image && m_groupMaterialTable) m_image->setMaterial(m_groupMaterialTable->GetMaterial(bandCategory));
}

}  // namespace UI

namespace {
Engine::Color Hex(const char* text) { return Fenlow::ColorUtils::RGBToColor(Fenlow::NullableText(text)); }
}  // namespace

// These are computed at run time during static initialisation, so initialisers in other source
// files must not read them.
const Engine::Color LumevaColorUtil::DifficultyNormal = Hex("52c5d9");
const Engine::Color LumevaColorUtil::DifficultyHard = Hex("69d05d");
const Engine::Color LumevaColorUtil::DifficultyExpart = Hex("ffae12");
const Engine::Color LumevaColorUtil::DifficultyMaster = Hex("c771e8");
const Engine::Color LumevaColorUtil::CardTypeSmile = Hex("fb6161");
const Engine::Color LumevaColorUtil::CardTypePure = Hex("52c123");
const Engine::Color LumevaColorUtil::CardTypeCool = Hex("4b71f7");

Engine::Color LumevaColorUtil::ToColor(Tarsk::LIVE_LEVEL level) {
  switch (level) {
    case Tarsk::LIVE_LEVEL::HARD: return DifficultyHard;
    case Tarsk::LIVE_LEVEL::EXPERT: return DifficultyExpart;
    case Tarsk::LIVE_LEVEL::MASTER: return DifficultyMaster;
    // Also catches values outside the listed levels.
    default: return DifficultyNormal;
  }
}

Engine::Color LumevaColorUtil::ToColor(Tarsk::CARD_TYPE type) {
  switch (type) {
    case Tarsk::CARD_TYPE::COOL: return CardTypeCool;
    case Tarsk::CARD_TYPE::PURE: return CardTypePure;
    // Smile doubles as the result for unlisted types.
    default: return CardTypeSmile;
  }
}

Engine::Color LumevaColorUtil::ToMstColor(Tarsk::BAND_CATEGORY category) {
  const auto row = Tarsk::GroupUtils::GetGroupMst(category);
  return row ? Fenlow::ColorUtils::RGBToColor(Fenlow::NullableText(row->ImageColor())) : Engine::Color::black();
}

Engine::Color LumevaColorUtil::ToMstTextColor(Tarsk::BAND_CATEGORY category) {
  const auto row = Tarsk::GroupUtils::GetGroupMst(category);
  return row ? Fenlow::ColorUtils::RGBToColor(Fenlow::NullableText(row->RecommendListTextColor()))
             : Engine::Color::black();
}

}  // namespace Lumeva

namespace Lumeva::UI {

// The fields named here are the ones a template can fill.
LUMEVA_COMPONENT_DEFINE(GroupMaterialImage, "Lumeva.UI.GroupMaterialImage", m_image, m_groupMaterialTable);

}  // namespace Lumeva::UI

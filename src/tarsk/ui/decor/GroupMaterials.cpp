#include "tarsk/ui/decor/GroupMaterials.h"

#include <memory>

#include "fenlow/layout/ColorUtils.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Lumeva {

GroupMaterialTable* GroupMaterialTable::Create() {
  auto table = std::unique_ptr<GroupMaterialTable>(new GroupMaterialTable());
  table->setName("GroupMaterialTable");
  return static_cast<GroupMaterialTable*>(Engine::ObjectDB::Adopt(std::move(table)));
}

void GroupMaterialTable::Set(BAND_CATEGORY category, Engine::Material* material) {
  for (auto& entry : m_table)
    if (entry.first == category) {
      entry.second = material;
      return;
    }
  m_table.emplace_back(category, material);
}

Engine::Material* GroupMaterialTable::GetMaterial(BAND_CATEGORY category) const {
  Engine::Material* fallback = nullptr;
  for (const auto& entry : m_table) {
    if (entry.first == category) return entry.second.Get();
    if (entry.first == BAND_CATEGORY::NONE) fallback = entry.second.Get();
  }
  return fallback;
}

namespace UI {

void GroupMaterialImage::SetSprite(Engine::Sprite* sprite) {
  if (m_image) m_image->setSprite(sprite);
}

void GroupMaterialImage::SetMateial(Tarsk::BAND_CATEGORY bandCategory) {
  if (m_image && m_groupMaterialTable) m_image->setMaterial(m_groupMaterialTable->GetMaterial(bandCategory));
}

}  // namespace UI

namespace {
Engine::Color Hex(const char* text) { return Fenlow::ColorUtils::RGBToColor(Fenlow::NullableText(text)); }
}  // namespace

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
    default: return DifficultyNormal;
  }
}

Engine::Color LumevaColorUtil::ToColor(Tarsk::CARD_TYPE type) {
  switch (type) {
    case Tarsk::CARD_TYPE::COOL: return CardTypeCool;
    case Tarsk::CARD_TYPE::PURE: return CardTypePure;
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

LUMEVA_COMPONENT_DEFINE(GroupMaterialImage, "Lumeva.UI.GroupMaterialImage", m_image);

}  // namespace Lumeva::UI

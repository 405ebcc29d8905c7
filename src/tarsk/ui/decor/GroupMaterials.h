#pragma once
// Colours by idol group, live difficulty and card type: a table of group materials with its
// NONE fallback, an image that takes its group's material, and the fixed colours. Templates
// name a table by its asset path (a JSON file of category names and material paths, read
// by the loader in GroupMaterials.cpp).

#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"

namespace Lumeva {

class GroupMaterialTable final : public Engine::EngineObject {
 public:
  using BAND_CATEGORY = Tarsk::BAND_CATEGORY;
  static GroupMaterialTable* Create();

  // A later entry for the same category replaces the earlier one.
  void Set(BAND_CATEGORY category, Engine::Material* material);
  // The entry's material; the NONE entry's when the category has none; none without either.
  Engine::Material* GetMaterial(BAND_CATEGORY category) const;

 private:
  GroupMaterialTable() = default;
  std::vector<std::pair<BAND_CATEGORY, Engine::Ref<Engine::Material>>> m_table;
};

namespace UI {

class GroupMaterialImage final : public Engine::Behaviour {
 public:
  void SetSprite(Engine::Sprite* sprite);
  void SetMateial(Tarsk::BAND_CATEGORY bandCategory);
  void SetTable(GroupMaterialTable* table) { m_groupMaterialTable = table; }
  Engine::Image* image() const { return m_image.Get(); }

 private:
  Engine::Ref<Engine::Image> m_image;
  Engine::Ref<GroupMaterialTable> m_groupMaterialTable;
  LUMEVA_COMPONENT_DECLARE(GroupMaterialImage);
};

}  // namespace UI

class LumevaColorUtil {
 public:
  static const Engine::Color DifficultyNormal;
  static const Engine::Color DifficultyHard;
  static const Engine::Color DifficultyExpart;
  static const Engine::Color DifficultyMaster;
  static const Engine::Color CardTypeSmile;
  static const Engine::Color CardTypePure;
  static const Engine::Color CardTypeCool;

  static Engine::Color ToColor(Tarsk::LIVE_LEVEL level);
  static Engine::Color ToColor(Tarsk::CARD_TYPE type);
  // The group row's image colour (RRGGBB); opaque black without a row or for unreadable text.
  static Engine::Color ToMstColor(Tarsk::BAND_CATEGORY category);
  // The group row's recommend-list text colour, read the same way.
  static Engine::Color ToMstTextColor(Tarsk::BAND_CATEGORY category);
};

}  // namespace Lumeva

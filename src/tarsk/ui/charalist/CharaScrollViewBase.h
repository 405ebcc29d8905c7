#pragma once
// The character and card-illustration lists of the home preset windows: entries filtered by
// group tab and by a shared list of chosen characters, sorted four ways (stable, two keys).
// Beside them: the panel naming a background picture's character and card, a dropdown entry
// that hides its separator when it is the last option, and the preset window controller base.
// The panel is used by the gacha backgrounds that hold one at "Image/CharaInfoGroup" (a pickup
// card's background, named by its card id); the dropdown entry by the shared sort bar's
// dropdown (content/ui/menus/SortMenu.json), which the preset's character change window
// carries. The entry finds its dropdown as the nearest one above it, where the open list is.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "system/EnumTraits.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/RARITY.h"

namespace Engine {
class Dropdown;
}  // namespace Engine

struct CharaData {
  std::uint32_t m_Id = 0;
  std::uint32_t m_MasterCharacterId = 0;
  Tarsk::BAND_CATEGORY m_Type = Tarsk::BAND_CATEGORY::NONE;
  Tarsk::RARITY m_Rare = Tarsk::RARITY::NONE;
  std::int32_t m_Level = 0;
  std::int32_t m_IsAnime = 0;
  std::int32_t m_IsFavorite = 0;
  bool m_IsEvolveCard = false;
  std::string m_GetTime;
  std::uint64_t m_UniqueId = 0;

  CharaData() = default;
  CharaData(std::uint32_t id, std::uint32_t masterCharacterId, Tarsk::BAND_CATEGORY type, Tarsk::RARITY rare,
            std::int32_t level, std::int32_t isAnime, std::int32_t isFavorite, bool isEvolveCard, std::string getTime,
            std::uint64_t uniqueId)
      : m_Id(id), m_MasterCharacterId(masterCharacterId), m_Type(type), m_Rare(rare), m_Level(level),
        m_IsAnime(isAnime), m_IsFavorite(isFavorite), m_IsEvolveCard(isEvolveCard), m_GetTime(std::move(getTime)),
        m_UniqueId(uniqueId) {}
};

namespace Lumeva {
FENLOW_ENUM(CharaSortType, std::int32_t, Obtain = 0, Rare = 1, Favorite = 2, Anime = 3);
FENLOW_ENUM(Alignment, std::int32_t, Upper = 0, Middle = 1, Lower = 2);
}  // namespace Lumeva

class CharaScrollViewBase : public Fenlow::FenlowBehaviour {
 public:
  using CharaList = std::vector<CharaData>;

  static std::vector<std::uint32_t>& SearchList() { return m_SearchList; }

  // Appends the entries of tab `type` to `list`.
  void Search(CharaList& list, Tarsk::BAND_CATEGORY type) const;
  // A stable sort into a new list on the type's two keys; `list` itself for another type.
  static CharaList Sort(Lumeva::CharaSortType type, const CharaList& list);
  void SearchFunc(CharaList& charaDatalist, Tarsk::BAND_CATEGORY bandType) const;
  // The window's list: the tab's entries, sorted, reversed when descending.
  CharaList MakeList() const;

  CharaList& Entries() { return m_CharaData; }
  Tarsk::BAND_CATEGORY NowBandCategoryTab = Tarsk::BAND_CATEGORY::NONE;
  Lumeva::CharaSortType SortType = Lumeva::CharaSortType::Obtain;
  std::int32_t AllTab = 0;
  bool IsAsc = true;
  System::Action<> WindowCloseAction;

  virtual void ShowSearchView(System::Action<bool> onComplete) = 0;
  virtual void Initialized(System::Action<> onComplete) = 0;
  virtual void UpdateScrollView() = 0;
  virtual void ScrollTo(int index, float duration, int easing, Lumeva::Alignment alignment) = 0;

 private:
  static inline std::vector<std::uint32_t> m_SearchList;
  CharaList m_CharaData;
};

class CharaInfoGroup final : public Engine::Behaviour {
 public:
  static constexpr const char* SpriteFormatRarity = "common_icon_rarity_{0}";
  static constexpr const char* SpriteFormatSkill = "cardUI_icon_type_{0}_c";

  struct NameColors {
    Tarsk::BAND_CATEGORY category = Tarsk::BAND_CATEGORY::NONE;
    Engine::Ref<Engine::Material> material;
    LUMEVA_STRUCT_FIELDS(NameColors, category, material);
  };

  // Shows the character and card whose card id is written in `bgFileName`; hides the panel
  // for a text that is not a number, 0, or a card or character without a row. A panel without
  // an atlas keeps its template's rarity or type picture; a category without a name colour
  // keeps the name's material.
  void SetUp(const std::string& bgFileName);
  // The card id a background's file name reads as; 0 for a name that is no number.
  static std::uint32_t CardIdOf(const std::string& bgFileName);
  void SetAtlases(Engine::SpriteAtlas* common, Engine::SpriteAtlas* cardUI) {
    m_SpriteAtlasCommon = common;
    m_SpriteAtlasCardUI = cardUI;
  }
  void SetNameColors(std::vector<NameColors> colors) { m_NameColors = std::move(colors); }

 private:
  Engine::Ref<Engine::Text> m_CharaName;
  Engine::Ref<Engine::Text> m_CardName;
  Engine::Ref<Engine::Image> m_RankImage;
  Engine::Ref<Engine::Image> m_SkillIconImage;
  Engine::Ref<Engine::SpriteAtlas> m_SpriteAtlasCommon;
  Engine::Ref<Engine::SpriteAtlas> m_SpriteAtlasCardUI;
  std::vector<NameColors> m_NameColors;

 public:
  LUMEVA_COMPONENT_DECLARE(CharaInfoGroup);
};

// An entry of an open dropdown list: hides its separator when its label is the last option's text.
class DropDawnItem final : public Fenlow::FenlowBehaviour {
 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Text> m_TextMesh;
  Engine::Ref<Engine::SceneObject> m_Separator;
  // The open dropdown the entry belongs to, found at start.
  Engine::Ref<Engine::Dropdown> ddtmp;

 public:
  LUMEVA_COMPONENT_DECLARE(DropDawnItem);
};

class PresetController : public Fenlow::FenlowBehaviour {
 public:
  Engine::SceneObject* Window() const { return m_Window.Get(); }
  virtual void LoadWindow(bool isForward, System::Action<> onComplete) = 0;
  virtual void OnClickBackKey() {}
  virtual void UpdateScrollView() = 0;

 protected:
  Engine::Ref<Engine::SceneObject> m_Window;

 public:
  LUMEVA_COMPONENT_DECLARE(PresetController);
};

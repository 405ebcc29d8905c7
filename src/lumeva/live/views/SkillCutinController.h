#pragma once
// The skill cut-in: when a card's skill fires, its picture sweeps in on the left or the right
// side (drawn at random, the other side when the first is busy) in its character's colour.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LiveTypes.h"
#include "tarsk/enums/BAND_CATEGORY.h"

namespace Tarsk {
class CardData;
}

namespace Lumeva::Scenes::Live {

class SkillCutinController : public Fenlow::FenlowBehaviour {
 public:
  static constexpr int kPositions = LiveConst::SkillCount;
  struct CutIn {
    Engine::Ref<Engine::Image> rootObj;
    Engine::Ref<Engine::Image> charaParticle;
    Engine::Ref<Engine::Image> penlightLeft;
    Engine::Ref<Engine::Image> penlightRight;
    Engine::Ref<Engine::Image> edgeEfRootObj;
    LUMEVA_STRUCT_FIELDS(CutIn, rootObj, charaParticle, penlightLeft, penlightRight, edgeEfRootObj);
  };
  // The colour of a band's cut-ins (its BAND_CATEGORY value).
  struct CategoryColor {
    std::int32_t category = 0;
    Engine::Color color = Engine::Color::white();
    LUMEVA_STRUCT_FIELDS(CategoryColor, category, color);
  };
  struct Card {
    Engine::Sprite* sprite = nullptr;
    Engine::Color color = Engine::Color::white();
  };

  // The cards at the deck's main positions and the band's colour (none: each card's own).
  // With `show` off no cut-in plays.
  void Init(const std::array<Card, kPositions>& cards, std::optional<Engine::Color> colorSet, bool show,
            std::uint32_t seed = 0);
  // The colour set of the band: the first of the list for `category`, or none.
  std::optional<Engine::Color> ColorSetFor(Tarsk::BAND_CATEGORY category) const;
  // The pictures and colours of the deck's main cards by position (0 to 8; none: an empty
  // position): each card's picture is asked for and taken when it arrives, its colour is the
  // light colour of its character. Call after Init.
  void LoadCards(const std::vector<const Tarsk::CardData*>& mainCards);
  // "BundleObjects/Character/SkillCutin/sc_<illust>" of the card's illustration, the evolved
  // one once the card is evolved; empty for a name that is not a plain file name.
  static std::string CutInPicturePath(const Tarsk::CardData& card);
  const Card& CardAt(int position) const { return m_Cards[static_cast<std::size_t>(position) % kPositions]; }
  // Returns the side that plays (0 left, 1 right) or -1 when none does (none while the live
  // effects are switched off for debugging).
  int Play(int laneNumber, float liveTime);
  // Ends the cut-ins whose time has passed on the song's clock.
  void Step(float liveTime);
  bool IsBusy(int side) const;
  int ShownPosition(int side) const { return m_Playing[static_cast<std::size_t>(side & 1)].position; }

 private:
  struct Playing {
    int position = -1;
    float startedAt = 0.0f;
  };
  CutIn& Side(int side) { return side == 0 ? m_skillCutinLeft : m_skillCutinRight; }
  void SetShown(CutIn& c, bool on);

  CutIn m_skillCutinLeft, m_skillCutinRight;
  Engine::Ref<Engine::Sprite> m_DefaultSprite;
  std::vector<CategoryColor> categoryColor;
  float m_PlaySeconds = 1.4f;
  std::array<Card, kPositions> m_Cards{};
  std::optional<Engine::Color> colorSet;
  std::array<Playing, 2> m_Playing{};
  std::minstd_rand m_Random;
  bool m_Show = true;

 public:
  LUMEVA_COMPONENT_DECLARE(SkillCutinController);
};

}  // namespace Lumeva::Scenes::Live

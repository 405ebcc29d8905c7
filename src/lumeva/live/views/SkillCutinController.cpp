/*
 * Plays a coloured picture on one of two sides when a skill fires and hides it again after a fixed
 * time. Init resets both sides and stores the cards, LoadCards then fills in colours and pictures,
 * and Play picks a side. Play and Step share m_Playing, which holds the position and start time
 * for each side, while a side counts as busy as long as its root image is active.
 */
#include "lumeva/live/views/SkillCutinController.h"

#include "engine/SceneObject.h"
#include "lumeva/live/views/LiveDebugController.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Scenes::Live {

namespace {
void Active(Engine::Image* image, bool on) {
  if (image && image->sceneObject()->activeSelf() != on) image->sceneObject()->SetActive(on);
}
void Tint(Engine::Image* image, Engine::Color c) {
  if (image) image->setColor(c);
}
}  // namespace

void SkillCutinController::SetShown(CutIn& c, bool on) {
  Active(c.rootObj.Get(), on);
  Active(c.penlightLeft.Get(), on);
  Active(c.penlightRight.Get(), on);
  Active(c.edgeEfRootObj.Get(), on);
}

void SkillCutinController::Init(const std::array<Card, kPositions>& cards, std::optional<Engine::Color> set, bool show,
                                std::uint32_t seed) {
  m_Cards = cards;
  colorSet = set;
  m_Show = show;
  // The same seed repeats the same draws of sides; 0, the default argument, is replaced by 1.
  m_Random.seed(seed == 0 ? 1u : seed);
  m_Playing = {};
  SetShown(m_skillCutinLeft, false);
  SetShown(m_skillCutinRight, false);
}

std::optional<Engine::Color> SkillCutinController::ColorSetFor(Tarsk::BAND_CATEGORY category) const {
  for (const CategoryColor& c : categoryColor)
    if (c.category == static_cast<std::int32_t>(category)) return c.color;
  return std::nullopt;
}

std::string SkillCutinController::CutInPicturePath(const Tarsk::CardData& card) {
  const Tarsk::CardMst& mst = card.CardMst();
  return Tarsk::AssetNames::FormatPath("BundleObjects/Character/SkillCutin/sc_{0}", card.IsEvolved() ? mst.EvolveIllustId() : mst.IllustId());
}

// Init replaces the whole card array, so running it afterwards would discard what was loaded here.
// A card whose character is not found keeps the colour it had.
void SkillCutinController::LoadCards(const std::vector<const Tarsk::CardData*>& mainCards) {
  for (std::size_t i = 0; i < mainCards.size() && i < m_Cards.size(); ++i) {
    const Tarsk::CardData* card = mainCards[i];
    if (!card) continue;
    if (const auto chara = Tarsk::CharacterMstTable::Get(card->CharacterId())) m_Cards[i].color = chara->LightColor();
    // A picture that does not come leaves the stage's own in the cut-in.
    Tarsk::SpriteLoader::TryLoadSprite(this, CutInPicturePath(*card), [this, i](Engine::Sprite* sprite) {
      // Play reads the sprite when it starts, so a picture arriving later does not change a cut-in
      // already on screen.
      if (sprite) m_Cards[i].sprite = sprite;
    });
  }
}

// Reads the scene state and not m_Playing; a side without a root image is reported as free.
bool SkillCutinController::IsBusy(int side) const {
  const CutIn& c = side == 0 ? m_skillCutinLeft : m_skillCutinRight;
  return c.rootObj && c.rootObj->sceneObject()->activeSelf();
}

int SkillCutinController::Play(int laneNumber, float liveTime) {
  if (!m_Show || LiveDebugController::IsLiveEffectOff || laneNumber < 0 || laneNumber >= kPositions) return -1;
  const int first = static_cast<int>(m_Random() & 1u);
  // If the draw gives 1 and the right side is busy, the left is tried; if that is busy too, the
  // skill gets no cut-in and nothing is queued.
  int side = first;
  if (IsBusy(side)) side = 1 - first;
  if (IsBusy(side)) return -1;
  const Card& card = m_Cards[static_cast<std::size_t>(laneNumber)];
  CutIn& c = Side(side);
  SetShown(c, true);
  // The band's colour, when set, replaces the card's on the root image alone; penlights and edge
  // keep the card's own.
  Tint(c.rootObj.Get(), colorSet.value_or(card.color));
  Tint(c.penlightLeft.Get(), card.color);
  Tint(c.penlightRight.Get(), card.color);
  Tint(c.edgeEfRootObj.Get(), card.color);
  if (Engine::Image* chara = c.charaParticle.Get()) {
    Engine::Sprite* s = card.sprite ? card.sprite : m_DefaultSprite.Get();
    // With neither a card picture nor a default, the image keeps the sprite it already has.
    if (s) chara->setSprite(s);
  }
  m_Playing[static_cast<std::size_t>(side)] = {laneNumber, liveTime};
  return side;
}

void SkillCutinController::Step(float liveTime) {
  for (int side = 0; side < 2; ++side) {
    Playing& p = m_Playing[static_cast<std::size_t>(side)];
    if (p.position < 0) continue;
    // The second test ends a cut-in when the clock has jumped back before its start, which would
    // otherwise keep it up until the clock caught up again. With 1.4 seconds and a start at 10, it
    // stays at 11 and is hidden at 11.5 or at 9.
    if (liveTime - p.startedAt >= m_PlaySeconds || liveTime < p.startedAt) {
      p.position = -1;
      SetShown(Side(side), false);
    }
  }
}

LUMEVA_COMPONENT_DEFINE(SkillCutinController, "Lumeva.Scenes.Live.SkillCutinController", m_skillCutinLeft, m_skillCutinRight,
                        m_DefaultSprite, m_PlaySeconds, categoryColor);

}  // namespace Lumeva::Scenes::Live

#pragma once
// Turns every judgement into life, combo and score: the combo step that skips hold heads,
// the lane bonuses of the deck's cards, the marker bonus rate and the same-timing test.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/SceneObject.h"
#include "lumeva/live/LiveSystemBase.h"
#include "lumeva/live/StatusControls.h"
#include "tarsk/enums/CARD_TYPE.h"

namespace Tarsk {
class CardData;
class SkillData;
}  // namespace Tarsk

namespace Lumeva::Scenes::Live {

class LiveStatusSystem final : public LiveSystemBase {
 public:
  // The three controls for the live of the factors: losing all life does not fail the
  // tutorial or a multi-play live, a rehearsal keeps at least 1 life, star assist neither
  // damages nor heals.
  void Initialize(const StatusSystem::JudgementRows& rows, std::vector<StatusSystem::LiveComboControl::Tier> tiers,
                  std::int32_t initLife, float scoreCoeff);
  // The score's base from the deck's parameter for the live's attribute.
  void Setup(std::int32_t totalParam, std::int32_t musicLevelNumber, std::int32_t totalMarkerCount);
  std::int32_t TotalParam() const { return m_TotalParam; }
  // The object that marks an auto-played live (hidden until the live starts) and the
  // step that hides the combo display at the end; either may be absent.
  void SetViews(Engine::SceneObject* autoModeMark, System::Action<> hideComboDisplay);
  // Shows the auto-play mark when the live plays itself.
  void ProcessLiveStart();
  // Hides the combo display and the auto-play mark and stops the low-life alert.
  void ProcessLiveEnd(Done onComplete) override;
  void DoOnDestroy() override;

  // The card of one lane as the bonuses see it; lanes without a card give no bonus.
  struct LaneCard {
    bool present = false;
    bool sameAttribute = false;
    bool sameGroup = false;
  };
  using LaneCards = std::array<LaneCard, LiveConst::LaneCount>;

  StatusSystem::LiveScoreControl& ScoreControl() { return m_ScoreControl; }
  StatusSystem::LiveComboControl& ComboControl() { return m_ComboControl; }
  StatusSystem::LiveLifeControl& LifeControl() { return m_LifeControl; }
  void SetLaneCards(const LaneCards& cards) { m_LaneCards = cards; }
  // The lane bonuses of a deck: its present main cards (in position order) reversed, so on
  // a full deck lane l has main card 8 - l. A card is of the same attribute when its type is
  // the live's, of the same group when it belongs to the song's group `musicGroupId`: by band
  // category where the group's row judges by category, else by a character-group row.
  // Lanes past the present cards have none.
  static LaneCards LaneCardsOf(const std::vector<const Tarsk::CardData*>& mainCards, Tarsk::CARD_TYPE liveAttribute,
                               std::uint32_t musicGroupId);
  // A skill that fired: a life-recovery skill heals while there is life left.
  void PushSkill(const Tarsk::SkillData* skill);

  // `skillRaisedParam` is the deck parameter with the skills in play.
  void PushInputResult(const MarkerData& m, Tarsk::INPUT_RESULT_TYPE t, float skillScoreUpValue,
                       std::int32_t skillRaisedParam);

  static float MarkerBonusRate(const MarkerData& m);

  std::int32_t Combo() const { return m_ComboControl.Combo(); }
  std::int32_t MaxCombo() const { return m_ComboControl.MaxCombo(); }
  std::int32_t Life() const { return m_LifeControl.Life(); }
  bool IsLifeZero() const { return m_LifeControl.Life() < 1; }
  std::int32_t Score() const { return m_ScoreControl.Score(); }
  bool LastWasSameTiming() const { return m_LastSameTiming; }

 private:
  void ShowAutoModeMark(bool shown);

  StatusSystem::LiveScoreControl m_ScoreControl;
  StatusSystem::LiveComboControl m_ComboControl;
  StatusSystem::LiveLifeControl m_LifeControl;
  LaneCards m_LaneCards{};
  std::int32_t m_lastInputResultGroupID = -1;
  Tarsk::INPUT_RESULT_TYPE m_lastInputResultType = Tarsk::INPUT_RESULT_TYPE::NONE;
  bool m_LastSameTiming = false;
  std::int32_t m_TotalParam = 0;
  Engine::Ref<Engine::SceneObject> m_AutoModeMark;
  System::Action<> m_HideComboDisplay;
};

}  // namespace Lumeva::Scenes::Live

#pragma once
// Runs the skills of the deck's nine main cards during a live: feeds their triggers, draws
// activations, keeps the skills in play until their end times, logs every activation for
// the server, and offers the judgement upgrade table and the score bonus of the skills in
// play. Positions without a card, or with a card without a skill, hold no skill.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "lumeva/live/LiveTypes.h"
#include "lumeva/live/MarkerData.h"
#include "lumeva/live/SkillEntity.h"
#include "system/Delegate.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/SYSTEM_VOICE_TYPE.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/records/ProtocolData.h"

namespace Lumeva::Scenes::Live {

class LiveSkillController {
 public:
  struct SkillInfo {
    const Tarsk::CardData* CardData = nullptr;
    std::unique_ptr<SkillEntity> Entity;
  };
  // A skill picture the display was asked to show.
  struct ShownPicture {
    int index;
    float time;
  };
  // The picture of each main effect: 0 score, 1 life, 2 attribute power, 3 enhanced detection
  // of 1 or less, 4 larger; -1 for an effect without one.
  static int PictureIndex(const Tarsk::SkillData& skill);

  explicit LiveSkillController(SkillEntity::RandomRange random);
  ~LiveSkillController();
  LiveSkillController(const LiveSkillController&) = delete;
  LiveSkillController& operator=(const LiveSkillController&) = delete;

  // `mainCards` by position; entries past nine are ignored, missing ones are empty.
  // `deckMainCardIds` are the unique ids of the live's deck (null: no deck, no cut-ins).
  // Returns the nine cards in position order.
  std::array<const Tarsk::CardData*, LiveConst::SkillCount> Initialize(
      const std::vector<const Tarsk::CardData*>& mainCards, bool useStarAssist, bool optionDisplaySkillInfo,
      const std::vector<std::uint64_t>* deckMainCardIds, bool isRehearsal);
  void PrepareSkillLog(const std::vector<MarkerData*>& markersInGroupOrder);
  // Prepares the skill voice of every card, in parallel; completes once all are ready.
  void Load(System::Action<> onComplete);
  // The system voice of a card's skill: COOL and PURE cards have their own, others SMILE's.
  static Tarsk::SYSTEM_VOICE_TYPE SkillVoiceType(Tarsk::CARD_TYPE type);

  void UpdateTime(float elapsedTime, float headMarkerInputTime, bool isMarkerEnd, bool isAutoMode);
  void CheckRthyhmIconCount();
  void CheckPerfectTapCount();
  void CheckComboCount(std::int32_t currentCombo);
  void CheckTime(float elapsedTime);
  float GetScoreUpValue(Tarsk::INPUT_RESULT_TYPE type) const;
  void Pause() { m_Paused = true; }
  void Resume() { m_Paused = false; }

  std::vector<const Tarsk::SkillData*> PlayingSkillList() const;
  // The same into a list the caller keeps (no allocation once it is large enough).
  void FillPlayingSkillList(std::vector<const Tarsk::SkillData*>& out) const;
  const std::vector<Tarsk::ProtocolData::SkillLog>& SkillLogProtocolDataList() const { return m_SkillLogProtocolDataList; }
  const std::vector<Tarsk::INPUT_RESULT_TYPE>& SkillResultUpList() const { return m_SkillResultUpList; }
  const SkillInfo& Skill(int position) const { return m_SkillList.at(static_cast<std::size_t>(position)); }
  // Whether the skill of the card at `position` plays now.
  bool IsPlaying(int position) const {
    return position >= 0 && position < LiveConst::SkillCount && m_PlayingSkillList[static_cast<std::size_t>(position)] != nullptr;
  }
  const std::vector<ShownPicture>& ShownPictures() const { return m_ShownPictures; }
  bool IsPaused() const { return m_Paused; }

  System::Action<const Tarsk::SkillData&> OnEnableSkill;
  System::Action<> OnDisableSkill;
  // A SMILE, PURE or COOL card's skill voice was played (through the card's system voices),
  // and the cut-in to show (index among the deck's main cards).
  System::Action<const Tarsk::CardData&> PlaySkillVoice;
  System::Action<int> PlayCutIn;
  // The picture to show for a skill that fired (an index of PictureIndex).
  System::Action<int> PlayPicture;

 private:
  void Activate(int position, float elapsedTime);
  void RebuildResultUp(float elapsedTime);

  SkillEntity::RandomRange m_Random;
  bool m_OptionDisplaySkillInfo = true;
  std::vector<Tarsk::ProtocolData::SkillLog> m_SkillLogProtocolDataList;
  std::array<SkillInfo, LiveConst::SkillCount> m_SkillList;
  std::array<const SkillInfo*, LiveConst::SkillCount> m_PlayingSkillList{};
  std::vector<Tarsk::INPUT_RESULT_TYPE> m_SkillResultUpList;
  std::vector<std::uint64_t> m_DeckMainCardIds;
  bool m_HasDeck = false;
  bool m_IsRehearsal = false;
  bool m_Paused = false;
  std::vector<ShownPicture> m_ShownPictures;
};

}  // namespace Lumeva::Scenes::Live

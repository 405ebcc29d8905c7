#pragma once
// The inputs of the screens around a card (member list, card detail, level practice, skill
// practice, training) and the paging list they carry. Every screen that opens one of them
// builds its input through the creation methods here; the screens read them when entered.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tarsk/data/model/CardData.h"
#include "tarsk/enums/SceneType.h"

namespace Lumeva {

using CardPtr = std::shared_ptr<const Tarsk::CardData>;
using CardList = std::vector<CardPtr>;

// A card list with a current position (-1 until set).
class MemberListData {
 public:
  MemberListData() = default;
  // With a list: the first card matching `card` (by unique id when it has one, else by master
  // card id) becomes current, none when nothing matches. Without a list: the card alone.
  MemberListData(const CardPtr& card, const std::optional<Lumeva::CardList>& list);

  const std::optional<Lumeva::CardList>& CardList() const { return m_CardList; }
  std::int32_t CardIndex() const { return m_CardIndex; }
  void CardIndex(std::int32_t index) { m_CardIndex = index; }
  // The number of cards; -1 without a list.
  std::int32_t Count() const;
  // Moves by `delta`, wrapping past either end, and returns the card there.
  CardPtr Move(std::int32_t delta);
  // The current card; none for an empty list or a position outside it.
  CardPtr GetCurrent() const;

 private:
  std::optional<Lumeva::CardList> m_CardList;
  std::int32_t m_CardIndex = -1;
};

// The member list: its mode (the card screen a tap leads to) and the card to bring into view.
struct MemberListSceneInput {
  Tarsk::SceneType SceneType = Tarsk::SceneType::SizeOf;
  CardPtr RecommendCardData;

  static MemberListSceneInput CreateMyInput(Tarsk::SceneType sceneType) { return {sceneType, nullptr}; }
  static MemberListSceneInput CreateMyInputWithCardData(Tarsk::SceneType sceneType, CardPtr recommendCardData) {
    return {sceneType, std::move(recommendCardData)};
  }
  // The member list's input from what a screen handed over: this record, a bare scene type
  // (the footer and the deck menu), or a mission's member-list input; none otherwise.
  static std::optional<MemberListSceneInput> From(const std::any& input);
};

struct CardDetailSceneInput {
  MemberListData MemberList;
  bool SkillPracticeEnable = true;
  bool LevelPracticeEnable = true;
  bool EpisodeEnable = true;
  bool RecommendEnable = true;
  bool MovieUseEnable = true;
  bool SendIllustChangeEnable = true;
  Tarsk::SceneType PrevTargetSceneType = Tarsk::SceneType::SizeOf;
  // True: the whole list, cards not owned included; false: only the player's own cards.
  bool IsFriend = true;

  CardDetailSceneInput() = default;
  explicit CardDetailSceneInput(MemberListData memberList) : MemberList(std::move(memberList)) {}
  CardDetailSceneInput(MemberListData memberList, bool isSkillPractice, bool isLevelPractice, bool isEpisode, bool isRecommend,
                       bool isMovieUse, bool isSendIllustChange, Tarsk::SceneType prevTargetSceneType, bool isFriend)
      : MemberList(std::move(memberList)), SkillPracticeEnable(isSkillPractice), LevelPracticeEnable(isLevelPractice),
        EpisodeEnable(isEpisode), RecommendEnable(isRecommend), MovieUseEnable(isMovieUse),
        SendIllustChangeEnable(isSendIllustChange), PrevTargetSceneType(prevTargetSceneType), IsFriend(isFriend) {}

  static CardDetailSceneInput CreateInput(const CardPtr& cardData, const std::optional<CardList>& list);
  static CardDetailSceneInput CreateMyInputWithUseButton(const CardPtr& cardData, const std::optional<CardList>& list,
                                                         bool isLevel, bool isSkill, bool isEpisode, bool isRecommend,
                                                         bool isMovieUse, bool isSendIllustChange,
                                                         Tarsk::SceneType prevTargetScene, bool isFriend);
  static CardDetailSceneInput CreateMyInputFriend(const CardPtr& cardData, bool isFriend);
};

// Level practice and skill practice take the same record.
struct PracticeSceneInput {
  MemberListData MemberList;
  Tarsk::SceneType PrevTargetSceneType = Tarsk::SceneType::SizeOf;

  static PracticeSceneInput CreateInput(const CardPtr& cardData, const std::optional<CardList>& list,
                                        Tarsk::SceneType prevTargetSceneType = Tarsk::SceneType::SizeOf) {
    return {MemberListData(cardData, list), prevTargetSceneType};
  }
  // The practice's input from what a screen handed over: this record, or a mission's card (that
  // card alone, while the player owns it); none otherwise.
  static std::optional<PracticeSceneInput> From(const std::any& input);
};
using SkillPracticeSceneInput = PracticeSceneInput;

struct TrainingSceneInput {
  Tarsk::SceneType PrevSceneType = Tarsk::SceneType::SizeOf;
  MemberListData MemberList;
  Tarsk::SceneType PrevTargetSceneType = Tarsk::SceneType::SizeOf;

  static TrainingSceneInput CreateInput(Tarsk::SceneType prevSceneType, const CardPtr& cardData,
                                        const std::optional<CardList>& list,
                                        Tarsk::SceneType prevTargetSceneType = Tarsk::SceneType::SizeOf) {
    return {prevSceneType, MemberListData(cardData, list), prevTargetSceneType};
  }
  // The training's input from what a screen handed over: this record, or a mission's card (that
  // card alone, while the player owns it); none otherwise.
  static std::optional<TrainingSceneInput> From(const std::any& input);
};

}  // namespace Lumeva

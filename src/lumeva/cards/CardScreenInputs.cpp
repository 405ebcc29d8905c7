/*
 * Turns the untyped value handed over at a scene change into a screen's typed input, and keeps the
 * position in the card list that such inputs carry. Each From tries the screen's own record first
 * and then the other types it knows; callers must handle an empty result. The card screens'
 * creation methods leave the starting position to the MemberListData constructor.
 */
#include "lumeva/cards/CardScreenInputs.h"

#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/model/MissionChallengePort.h"

namespace Lumeva {

MemberListData::MemberListData(const CardPtr& card, const std::optional<Lumeva::CardList>& list) {
  if (!list) {
    // A null card also makes a list of one, so Count is 1 while GetCurrent returns null.
    m_CardList = Lumeva::CardList{card};
    m_CardIndex = 0;
    return;
  }
  // Stored before the card is tested, so a null card still leaves a list that can be paged: from
  // -1, a move by 1 lands on 0.
  m_CardList = list;
  if (!card) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const CardPtr& c = (*list)[i];
    if (!c) continue;
    // A unique id of 0 counts as having none. Searching for unique id 0 and card id 7 among card
    // ids 5, 7, 7 gives index 1. With a non-zero unique id, another copy of the same card does not
    // match.
    const bool match = card->UniqueId() != 0 ? c->UniqueId() == card->UniqueId() : c->CardId() == card->CardId();
    if (match) {
      m_CardIndex = static_cast<std::int32_t>(i);
      return;
    }
  }
}

std::int32_t MemberListData::Count() const { return m_CardList ? static_cast<std::int32_t>(m_CardList->size()) : -1; }

CardPtr MemberListData::Move(std::int32_t delta) {
  const std::int32_t count = Count();
  if (count <= 0) return nullptr;
  // Added in 64 bits, so a large delta cannot overflow.
  std::int64_t next = static_cast<std::int64_t>(m_CardIndex) + delta;
  // Wrapping goes to the opposite end and drops the excess. With 5 cards, 3 moved by 4 gives 7 and
  // so 0, not 2; 1 moved by -3 gives -2 and so 4.
  if (next >= count) next = 0;
  if (next < 0) next = count - 1;
  m_CardIndex = static_cast<std::int32_t>(next);
  return GetCurrent();
}

CardPtr MemberListData::GetCurrent() const {
  // The index setter accepts any value, so the range is checked here on reading.
  if (!m_CardList || m_CardIndex < 0 || m_CardIndex >= Count()) return nullptr;
  return (*m_CardList)[static_cast<std::size_t>(m_CardIndex)];
}

std::optional<MemberListSceneInput> MemberListSceneInput::From(const std::any& input) {
  // The pointer form of any_cast gives null for a different type instead of throwing, which lets
  // the types be tried in turn.
  if (const auto* own = std::any_cast<MemberListSceneInput>(&input)) return *own;
  if (const auto* type = std::any_cast<Tarsk::SceneType>(&input)) return CreateMyInput(*type);
  if (const auto* mission = std::any_cast<Tarsk::MemberListInput>(&input)) return CreateMyInput(mission->nextScene);
  return std::nullopt;
}

namespace {

// The owned card a mission hands over, none when the player no longer has it.
CardPtr MissionCard(const Tarsk::CardSceneInput& input) { return Tarsk::MngCardData::GetCardDataByUniqueId(input.cardUniqueId); }

}  // namespace

std::optional<PracticeSceneInput> PracticeSceneInput::From(const std::any& input) {
  if (const auto* own = std::any_cast<PracticeSceneInput>(&input)) return *own;
  // A mission whose card is not found falls through to the empty result rather than giving an
  // input around a null card.
  if (const auto* mission = std::any_cast<Tarsk::CardSceneInput>(&input))
    if (CardPtr card = MissionCard(*mission)) return CreateInput(card, std::nullopt, mission->previousTargetScene);
  return std::nullopt;
}

std::optional<TrainingSceneInput> TrainingSceneInput::From(const std::any& input) {
  if (const auto* own = std::any_cast<TrainingSceneInput>(&input)) return *own;
  if (const auto* mission = std::any_cast<Tarsk::CardSceneInput>(&input))
    if (CardPtr card = MissionCard(*mission))
      return CreateInput(mission->previousScene, card, std::nullopt, mission->previousTargetScene);
  return std::nullopt;
}

CardDetailSceneInput CardDetailSceneInput::CreateInput(const CardPtr& cardData, const std::optional<CardList>& list) {
  return CardDetailSceneInput(MemberListData(cardData, list));
}

CardDetailSceneInput CardDetailSceneInput::CreateMyInputWithUseButton(const CardPtr& cardData,
                                                                      const std::optional<CardList>& list, bool isLevel,
                                                                      bool isSkill, bool isEpisode, bool isRecommend,
                                                                      bool isMovieUse, bool isSendIllustChange,
                                                                      Tarsk::SceneType prevTargetScene, bool isFriend) {
  // The constructor takes skill before level, the reverse of this method's parameters. All of them
  // are bool, so the compiler would not notice a mix-up.
  return CardDetailSceneInput(MemberListData(cardData, list), isSkill, isLevel, isEpisode, isRecommend, isMovieUse,
                              isSendIllustChange, prevTargetScene, isFriend);
}

CardDetailSceneInput CardDetailSceneInput::CreateMyInputFriend(const CardPtr& cardData, bool isFriend) {
  // Skill, level, episode and recommend are off, movie use is on and the illustration change is
  // off.
  return CardDetailSceneInput(MemberListData(cardData, std::nullopt), false, false, false, false, true, false,
                              Tarsk::SceneType::SizeOf, isFriend);
}

}  // namespace Lumeva

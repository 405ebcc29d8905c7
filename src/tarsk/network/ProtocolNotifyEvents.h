/*
 * Declares the notify events as two X-macro lists that hold no code or state of their own.
 * Protocol expands both with a macro that turns an entry into a static accessor for the event and
 * a static Call function that takes its argument. An entry added here therefore changes the
 * Protocol class without an edit there, and both functions then need a definition. A name may
 * stand in only one of the lists, since Protocol expands both and would otherwise declare the same
 * member twice.
 */
#pragma once
// The notify events of the protocol gateway, declared once: X(event name, argument type).
// LUMEVA_PROTOCOL_PUSHED_EVENTS are those answer payloads push (the records' notify
// listener has a method of the same name and argument); the others are raised only directly.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/records/ProtocolData.h"

// The argument is used exactly as written: OnUpdateGemNotify becomes System::Event<const
// ::Tarsk::ProtocolData::Gem&>& OnUpdateGemNotify() and CallOnUpdateGemNotify(const
// ::Tarsk::ProtocolData::Gem& value). The leading :: lets the list expand inside any namespace. A
// type with a bare comma, such as a std::map, would be split into two macro arguments. Each line
// but the last needs its backslash, and a // comment inside the list would swallow the entries
// after it.
#define LUMEVA_PROTOCOL_PUSHED_EVENTS(X)                                                       \
  X(OnReceiveUpdatedValueListNotify, const ::Tarsk::ProtocolData::UpdatedValueList&)            \
  X(OnClearMissionListNotify, const std::vector<std::uint32_t>&)                               \
  X(OnUpdateAlbumUnitListNotify, const std::vector<::Tarsk::ProtocolData::AlbumCardData>&)     \
  X(OnUpdateCardListNotify, const std::vector<::Tarsk::ProtocolData::Card>&)                   \
  X(OnUpdateChatProgressListNotify, const std::vector<::Tarsk::ProtocolData::ChatProgress>&)   \
  X(OnUpdateChatRoomListNotify, const std::vector<std::uint32_t>&)                             \
  X(OnUpdateChatStampListNotify, const std::vector<std::uint32_t>&)                            \
  X(OnUpdateChatIllustListNotify, const std::vector<std::uint32_t>&)                           \
  X(OnUpdateChatSelectedKeyListNotify, const std::vector<std::string>&)                        \
  X(OnUpdateChatGotItemListNotify, const std::vector<std::uint32_t>&)                          \
  X(OnUpdateDeckListNotify, const std::vector<::Tarsk::ProtocolData::Deck>&)                   \
  X(OnUpdateGemNotify, const ::Tarsk::ProtocolData::Gem&)                                      \
  X(OnUpdateGiftListNotify, const std::vector<::Tarsk::ProtocolData::Gift>&)                   \
  X(OnUpdateGroupListNotify, const std::vector<::Tarsk::ProtocolData::Group>&)                 \
  X(OnUpdateItemListNotify, const std::vector<::Tarsk::ProtocolData::Item>&)                   \
  X(OnUpdateLiveListNotify, const std::vector<::Tarsk::ProtocolData::Live>&)                   \
  X(OnUpdateLiveMissionListNotify, const std::vector<::Tarsk::ProtocolData::LiveMission>&)     \
  X(OnUpdateMusicListNotify, const std::vector<std::uint32_t>&)                                \
  X(OnUpdatePointListNotify, const std::vector<::Tarsk::ProtocolData::Point>&)                 \
  X(OnUpdateReadStoryListNotify, const std::vector<::Tarsk::ProtocolData::Story>&)             \
  X(OnUpdateStaminaNotify, const ::Tarsk::ProtocolData::Stamina&)                              \
  X(OnUpdateCharacterNotify, const std::vector<::Tarsk::ProtocolData::Character>&)             \
  X(OnUpdateStampListNotify, const std::vector<std::uint32_t>&)                                \
  X(OnUpdateSubCardListNotify, const std::vector<::Tarsk::ProtocolData::CardSub>&)             \
  X(OnUpdateTitleListNotify, const std::vector<std::uint32_t>&)                                \
  X(OnUpdateToturialStepNotify, std::uint32_t)                                                 \
  X(OnUpdateUserNotify, const ::Tarsk::ProtocolData::User&)                                    \
  X(OnUpdateEventPointListNotify, const std::vector<::Tarsk::ProtocolData::EventPoint>&)       \
  X(OnUpdateStartTimeNotify, std::int64_t)                                                     \
  X(OnUpdateLotteryListNotify, const std::vector<::Tarsk::ProtocolData::Lottery>&)             \
  X(OnUpdateShopListNotify, const std::vector<::Tarsk::ProtocolData::Shop>&)                   \
  X(OnUpdateMissionListNotify, const std::vector<::Tarsk::ProtocolData::Mission>&)             \
  X(OnUpdateFunctionLockListNotify, const std::vector<::Tarsk::ProtocolData::FunctionLock>&)   \
  X(OnUpdateMovieNotify, const ::Tarsk::ProtocolData::Movie&)                                  \
  X(OnUpdateSubscriptionListNotify, const std::vector<::Tarsk::ProtocolData::Subscription>&)   \
  X(OnUpdateMembershipNotify, const ::Tarsk::ProtocolData::Membership&)                        \
  X(OnUpdatePremiumPassListNotify, const std::vector<::Tarsk::ProtocolData::PremiumPass>&)

// Same form and rules as the list above. An event moves up there only together with a method of
// the same name and argument in the records' notify listener. Some entries differ from a pushed
// one by a single word and by their argument: OnUpdatePointNotify takes one Point,
// OnUpdatePointListNotify a vector of them.
#define LUMEVA_PROTOCOL_DIRECT_EVENTS(X)                                   \
  X(OnUpdateCostumeListNotify, const std::vector<std::uint32_t>&)          \
  X(OnUpdatePointNotify, const ::Tarsk::ProtocolData::Point&)              \
  X(OnUpdateEventPointNotify, const ::Tarsk::ProtocolData::EventPoint&)    \
  X(OnUpdateMovieListNotify, const std::vector<std::uint32_t>&)

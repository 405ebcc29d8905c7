/*
 * Fills the member widgets from room data through a shared set of helpers. Names, marks and
 * balloons are set at once, while card, title and stamp pictures arrive through loader callbacks
 * that hold Ref handles and test them before touching a widget. A seat is drawn either for a
 * player or as empty, and a result row also wires its friend buttons. The play-again entry keeps a
 * user id and looks its member up in the current room whenever its status is refreshed, falling
 * back to the left state when that member is not found.
 */
#include "lumeva/multi/screens/MemberWidgets.h"

#include <algorithm>

#include "fenlow/linq/IEnumerableExtensions.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/multi/screens/MultiScreenRules.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

namespace MultiWidgets {

// Rich text goes off before the text is set, so markup typed into a name is never interpreted, and
// the name passes through BoundedName first. A null label is ignored.
void SetPlayerName(Tarsk::TextMeshUI* label, const std::string& name) {
  if (label == nullptr) return;
  label->TextMesh()->setRichText(false);
  label->SetText(Multi::BoundedName(name));
}

// Null is accepted so callers can pass the Get() of a part that may not be wired. The pointer must
// be typed: a bare nullptr would be ambiguous between the two overloads.
void SetShown(Engine::Component* c, bool shown) {
  if (c != nullptr) c->sceneObject()->SetActive(shown);
}
void SetShown(Engine::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// `thumbnailWhenEvolved`: an evolved leader shows its evolved illustration's thumbnail ("t_",
// through the home preset's loader) instead of the evolved card picture (a seat's rule).
void LoadLeaderCard(Engine::Component* owner, Engine::Image* image, Engine::Image* background, const Multi::LeaderCardInfo& card,
                    bool thumbnailWhenEvolved) {
  const auto row = Tarsk::CardMstTable::Get(card.cardId);
  // Both pictures are hidden before loading, so a reused widget does not show the previous card
  // while the new one loads. An unknown card id returns just below and leaves them hidden.
  SetShown(image, false);
  if (background != nullptr) SetShown(background, false);
  if (row == nullptr || image == nullptr) return;
  // The callback may run after the image is gone, so it captures a Ref and tests it instead of
  // using the raw pointer. The image becomes visible only once it has a sprite; a failed load
  // leaves it hidden.
  Engine::Ref<Engine::Image> target(image);
  const System::Action<Engine::Sprite*> show([target](Engine::Sprite* s) {
    if (!target || s == nullptr) return;
    target->setSprite(s);
    target->sceneObject()->SetActive(true);
  });
  // Both conditions are needed: a leader that is not evolved takes the card picture path even when
  // the caller asks for thumbnails.
  if (thumbnailWhenEvolved && card.evolved) {
    Lumeva::HomePreset::PresetLoader::LoadSprite(Lumeva::HomePreset::SpriteType::CharaCardIllustThumbnail, owner, "t_" + row->EvolveIllustId(), show);
  } else {
    Tarsk::SpriteLoader::TryLoadSprite(owner, Tarsk::CardLoader::GetCardImagePath(*row, card.evolved), show);
  }
  // Only an R card shows its background behind the picture.
  if (background != nullptr && row->Rarity() == Tarsk::RARITY::R) {
    Engine::Ref<Engine::Image> bg(background);
    Tarsk::CardLoader::LoadBg(owner, row.get(), card.evolved, [bg](Engine::Sprite* s) {
      if (!bg || s == nullptr) return;
      bg->setSprite(s);
      bg->sceneObject()->SetActive(true);
    }, "c");
  }
}

// onLoaded receives true only when the sprite was really put on the image. An unknown stamp or a
// null image reports false at once, without starting a load, so callers need no check of their
// own.
void LoadStamp(Engine::Component* owner, Engine::Image* image, std::uint32_t stampId, System::Action<bool> onLoaded) {
  const auto row = Tarsk::ChatStampMstTable::Get(stampId);
  if (row == nullptr || image == nullptr) return onLoaded.Call(false);
  Engine::Ref<Engine::Image> target(image);
  Tarsk::ChatLoader::LoadStampWithReturnValue(owner, row->Filename(), [target, onLoaded](Engine::Sprite* s) {
    if (target && s != nullptr) target->setSprite(s);
    onLoaded.Call(target && s != nullptr);
  });
}

// Unlike the leader card, the title image is not hidden first: the former picture stays until the
// new one arrives, and remains if the load yields no sprite.
void LoadTitle(Engine::Component* owner, Engine::Image* image, std::uint32_t titleId) {
  if (image == nullptr) return;
  Engine::Ref<Engine::Image> target(image);
  Tarsk::TitleLoader::LoadImage(owner, titleId, [target](Engine::Sprite* s) {
    if (target && s != nullptr) target->setSprite(s);
  });
}

}  // namespace MultiWidgets

using namespace MultiWidgets;

void MemberContent::InitializePlayer(const Multi::RoomMember& player, bool isPrivateRoom, bool hideStamp) {
  SetShown(matchingRectTransform.Get(), true);
  SetShown(waitingRectTransform.Get(), false);
  SetShown(resultRectTransform.Get(), false);
  SetPlayerName(userNemeTextMeshUI.Get(), player.name);
  Tarsk::TrySetText(rankNumTextTextMeshUI.Get(), static_cast<int>(player.rank));
  LoadLeaderCard(this, cardImageImage.Get(), cardImageBgImage.Get(), player.card, true);
  LoadTitle(this, titleImageImage.Get(), player.titleId);
  SetShown(bg1stBg.Get(), player.isLocal);
  // This decides the result mark after the hide above: it ends up shown only while the member's
  // status is Result.
  SetShown(resultRectTransform.Get(), player.status == Multi::PlayerStatus::Result);
  SetShown(helperMarkRectTransform.Get(), player.isHelper);
  // The host mark needs both a private room and the master client; in a public room the master's
  // seat carries no mark.
  SetShown(hostMarkRectTransform.Get(), isPrivateRoom && player.isMaster);
  // With hideStamp false, redrawing the seat leaves a stamp already on display untouched.
  if (hideStamp) HideStamp();
  IsEmpty = false;
}

void MemberContent::InitializeEmpty(bool hideStamp) {
  SetShown(matchingRectTransform.Get(), false);
  SetShown(waitingRectTransform.Get(), true);
  // A character drawn again on every call among the available ones but OTHER.
  const auto characters = Tarsk::CharacterMstTable::GetFigureCharacters();
  // The draw can yield nothing, for instance from an empty list; the figure then keeps whatever it
  // showed before.
  const auto chosen = Fenlow::IEnumerableExtensions::ElementAtRandom(characters);
  if (chosen && m_SdCharacter) {
    Engine::Ref<SDCharacter> figure = m_SdCharacter;
    // The animation starts only after Setup reports the figure as shown. The callback captures the
    // figure itself, not the seat, and tests it again because it may be gone by then.
    figure->Setup(chosen->Id(), System::Action<bool>([figure](bool shown) {
                    if (figure && shown) figure->PlayAnime(0);
                  }));
  }
  SetShown(resultRectTransform.Get(), false);
  SetShown(bg1stBg.Get(), false);
  SetShown(hostMarkRectTransform.Get(), false);
  SetShown(helperMarkRectTransform.Get(), false);
  if (hideStamp) HideStamp();
  IsEmpty = true;
}

// The id and the visible image change only after a successful load, so a stamp that fails to load
// leaves the previous stamp and its id in place.
void MemberContent::DrawStamp(std::uint32_t stampId) {
  Engine::Ref<MemberContent> self(this);
  LoadStamp(this, stampImageImage.Get(), stampId, [self, stampId](bool loaded) {
    if (!self || !loaded) return;
    self->m_ShownStamp = stampId;
    SetShown(self->stampImageImage.Get(), true);
    if (self->stampObjectAnimator) self->stampObjectAnimator->Play("Open", -1, 0.0f);
  });
}

void MemberContent::HideStamp() {
  SetShown(stampImageImage.Get(), false);
  m_ShownStamp = 0;
}

void MultiEventPlayerResult::Initialize(int order, const Multi::RoomMember* player) {
  // Stands in for a missing member, so the code below can read p without null checks. Where an
  // empty slot needs a value of its own, as with bonus, rank and placing, player is tested
  // instead.
  const Multi::RoomMember empty;
  const Multi::RoomMember& p = player ? *player : empty;
  UserId = p.userId;
  ActorNumber = p.actorNumber;
  const std::int32_t bonus = player ? p.cardBonus : 0;
  SetShown(cardBonusParent.Get(), bonus != 0);
  // Integer division drops the remainder: a cardBonus of 1250 is shown as 12.
  if (bonus != 0) Tarsk::TrySetText(cardBonus.Get(), Tarsk::TextMstTable::GetText("EventBonus_Point_Value", bonus / 100));
  SetPlayerName(userNemeTextTextMeshUI.Get(), p.name);
  Tarsk::TrySetText(rankNumTextTextMeshUI.Get(), static_cast<int>(player ? p.rank : 1));
  SetShown(helperIconParent.Get(), p.isHelper);
  SetShown(HostIconParent.Get(), false);
  LoadLeaderCard(this, cardImageImage.Get(), cardImageBgImage.Get(), p.card, false);
  LoadTitle(this, titleImageImage.Get(), p.titleId);
  // Placings count from 0: order 1 shows rankImages[1] and hides the others. An empty slot, or an
  // order outside the list, shows none, and ShownPlacing then returns -1.
  for (std::size_t i = 0; i < rankImages.size(); ++i) SetShown(rankImages[i].Get(), player && static_cast<int>(i) == order);
  SetShown(playerBg.Get(), p.isLocal);
  // A member without a result yet is drawn with the default values of MemberLiveResult.
  const Multi::MemberLiveResult result = p.result.value_or(Multi::MemberLiveResult{});
  SetShown(fullComboParent.Get(), result.fullCombo);
  Tarsk::TrySetText(scoreNumTextMeshUI.Get(), static_cast<long long>(result.calcedScore));
  Tarsk::TrySetText(maxComboNumTextMeshUI.Get(), static_cast<int>(result.maxCombo));
  // Brings back the two parts that LeaveRoom hides, for a row drawn again; the communication mark
  // is hidden again at the end for the same reason.
  SetShown(ObjectParent.Get(), true);
  SetShown(IconParent.Get(), true);
  Engine::Ref<MultiEventPlayerResult> self(this);
  if (friendRequestButtonButtonEvent)
    friendRequestButtonButtonEvent->SetOnClick([self] {
      // ActorNumber and UserId are read at the moment of the click, so the handler reports the
      // member the row holds then. The row does not send the request itself; that is left to
      // whoever sets OnFriendRequest.
      if (self) self->OnFriendRequest.Call(self->ActorNumber, self->UserId);
    });
  if (friendCancelButtonButtonEvent)
    friendCancelButtonButtonEvent->SetOnClick([self] {
      if (self) self->OnFriendRequestCancel.Call(self->ActorNumber, self->UserId);
    });
  // Must come after UserId is set above, because the choice between request and cancel looks that
  // id up.
  UpdateFriendButton(player);
  SetShown(communicationRectTransform.Get(), false);
}

// Reads the placing back from the active rank images instead of storing it; the first active one
// wins.
int MultiEventPlayerResult::ShownPlacing() const {
  for (std::size_t i = 0; i < rankImages.size(); ++i)
    if (rankImages[i] && rankImages[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

// Swaps the member's details for the communication mark and disables both friend buttons. UserId
// and ActorNumber are kept.
void MultiEventPlayerResult::LeaveRoom() {
  if (friendRequestButtonButtonEvent) friendRequestButtonButtonEvent->SetEnable(false);
  if (friendCancelButtonButtonEvent) friendCancelButtonButtonEvent->SetEnable(false);
  SetShown(ObjectParent.Get(), false);
  SetShown(IconParent.Get(), false);
  SetShown(communicationRectTransform.Get(), true);
}

void MultiEventPlayerResult::DrawStamp(std::uint32_t stampId) {
  Engine::Ref<MultiEventPlayerResult> self(this);
  LoadStamp(this, stampImage.Get(), stampId, [self, stampId](bool loaded) {
    if (!self || !loaded) return;
    self->m_ShownStamp = stampId;
    SetShown(self->stampImage.Get(), true);
  });
}

void MultiEventPlayerResult::UpdateFriendButton(const Multi::RoomMember* player) {
  const auto& friends = Tarsk::MngFriendData::FriendIdList();
  // The friend buttons make no sense for an empty slot, the local player or someone who is already
  // a friend, so their parent is hidden in those cases.
  const bool hide = player == nullptr || player->isLocal || std::find(friends.begin(), friends.end(), player->userId) != friends.end();
  SetShown(friendButtonParent.Get(), !hide);
  if (!hide) UpdateFriendButton();
}

// Shows exactly one of the two buttons: cancel if UserId is among the pending requests, otherwise
// request. It does not touch the parent's visibility, which the overload taking a player decides.
void MultiEventPlayerResult::UpdateFriendButton() {
  const auto& pending = Tarsk::MngFriendData::RequestIdList();
  const bool requested = std::find(pending.begin(), pending.end(), UserId) != pending.end();
  SetShown(friendRequestButtonButtonEvent.Get(), !requested);
  SetShown(friendCancelButtonButtonEvent.Get(), requested);
}

void MultiResultUserStatus::Initialize(const Multi::RoomMember* player) {
  isEmpty = player == nullptr;
  if (player == nullptr) {
    SetShown(charaImageIcon.Get(), false);
    SetShown(nameText.Get(), false);
    SetShown(resultBalloonRectTransform.Get(), false);
    SetShown(restartBalloonRectTransform.Get(), false);
    SetShown(rejectBalloonRectTransform.Get(), false);
    return;
  }
  // SetStatus at the end searches the room by this id and returns early while isEmpty is true, so
  // both fields must be set before it.
  userId = player->userId;
  LoadLeaderCard(this, charaImageIcon.Get(), nullptr, player->card, false);
  SetShown(nameText.Get(), true);
  SetPlayerName(nameText.Get(), player->name);
  SetStatus();
}

// Only the card is known here, so the name is hidden and the left state is set directly, without a
// lookup in the room.
void MultiResultUserStatus::Initialize(const Multi::LeaderCardInfo& cardInfo) {
  LoadLeaderCard(this, charaImageIcon.Get(), nullptr, cardInfo, false);
  SetShown(nameText.Get(), false);
  SetStatusLeave();
}

void MultiResultUserStatus::SetStatus() {
  if (isEmpty) return;
  auto* room = Multi::MultiRoomAccess::Current();
  const Multi::RoomMember* found = nullptr;
  // A local copy of the list, because found points into it and is read after the loop. Without a
  // room it stays empty, which leads to the left state.
  std::vector<Multi::RoomMember> players;
  if (room != nullptr) players = room->Players();
  // The member is found again by user id (names are not unique).
  for (const auto& p : players)
    if (!p.isLocal && p.userId == userId) found = &p;
  if (found == nullptr) return SetStatusLeave();
  SetShown(resultBalloonRectTransform.Get(), found->status == Multi::PlayerStatus::Result);
  // Waiting and MatchWaiting both count as wanting to play again. Any status other than these and
  // Result leaves all three balloons hidden.
  SetShown(restartBalloonRectTransform.Get(),
           found->status == Multi::PlayerStatus::Waiting || found->status == Multi::PlayerStatus::MatchWaiting);
  SetShown(rejectBalloonRectTransform.Get(), false);
  // White removes the grey tint that SetStatusLeave puts on the icon, for a member who is found
  // again.
  if (charaImageIcon) charaImageIcon->setColor(Engine::Color(1, 1, 1, 1));
}

void MultiResultUserStatus::SetStatusLeave() {
  SetShown(resultBalloonRectTransform.Get(), false);
  SetShown(restartBalloonRectTransform.Get(), false);
  SetShown(rejectBalloonRectTransform.Get(), true);
  if (charaImageIcon) charaImageIcon->setColor(Engine::Color(0.45f, 0.45f, 0.5f, 1));
}

// Derived from the active balloons, so it cannot drift from what is shown. SetStatus and
// SetStatusLeave each leave at most one balloon active, so the order of the tests does not matter
// after them.
MultiResultUserStatus::Balloon MultiResultUserStatus::ShownBalloon() const {
  if (rejectBalloonRectTransform && rejectBalloonRectTransform->activeSelf()) return Balloon::Reject;
  if (resultBalloonRectTransform && resultBalloonRectTransform->activeSelf()) return Balloon::Result;
  if (restartBalloonRectTransform && restartBalloonRectTransform->activeSelf()) return Balloon::Restart;
  return Balloon::None;
}

// Names the Ref members of the class; run-time state such as IsEmpty and m_ShownStamp is not
// listed. The two definitions below follow the same pattern.
LUMEVA_COMPONENT_DEFINE(MemberContent, "Lumeva.MemberContent", cardImageImage, cardImageBgImage, rankNumTextTextMeshUI,
                        userNemeTextMeshUI, stampImageImage, matchingRectTransform, waitingRectTransform, resultRectTransform,
                        titleImageImage, stampObjectAnimator, helperMarkRectTransform, hostMarkRectTransform, m_SdCharacter,
                        bg1stBg);
LUMEVA_COMPONENT_DEFINE(MultiEventPlayerResult, "Lumeva.MultiEventPlayerResult", cardImageBgImage, cardImageImage,
                        rankNumTextTextMeshUI, titleImageImage, userNemeTextTextMeshUI, scoreNumTextMeshUI, maxComboNumTextMeshUI,
                        friendRequestButtonButtonEvent, friendCancelButtonButtonEvent, communicationRectTransform, cardBonusParent,
                        cardBonus, fullComboParent, helperIconParent, HostIconParent, playerBg, friendButtonParent, stampImage,
                        rankImages, ObjectParent, IconParent);
LUMEVA_COMPONENT_DEFINE(MultiResultUserStatus, "Lumeva.MultiResultUserStatus", charaImageIcon, resultBalloonRectTransform,
                        restartBalloonRectTransform, rejectBalloonRectTransform, nameText);

}  // namespace Lumeva

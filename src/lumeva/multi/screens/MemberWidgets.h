#pragma once
// The small widgets that show one member of a multi room: MemberContent (a seat of the
// matching view), MultiEventPlayerResult (one member of the shared result) and
// MultiResultUserStatus (another member on the play-again panel). Names come from other
// players and are shown with rich text off.
// A seat draws a leader card as the card picture ("c_" of its illustration) or, for a leader
// shown evolved, the thumbnail of its evolved illustration ("t_", the home preset's loader),
// with the card background behind an R card only. The other two draw it the seat's way but
// keep the evolved card picture for an evolved leader. A stamp on the shared result shows
// as soon as its picture has loaded: its row has no opening animation.
// A seat's stamp opens with its "Open" animation and stays until the seat hides it; an empty
// seat shows the small figure of a character drawn at random, chosen again on every refresh.

#include <cstdint>
#include <string>

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/multi/screens/MultiRoomAccess.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/figure/SDCharacter.h"

namespace Lumeva {

namespace MultiWidgets {
// Shows a member's name: bounded, rich text off.
void SetPlayerName(Tarsk::TextMeshUI* label, const std::string& name);
void SetShown(Engine::Component* c, bool shown);
void SetShown(Engine::SceneObject* o, bool shown);
// The leader card's picture (and for an R card its background).
void LoadLeaderCard(Engine::Component* owner, Engine::Image* image, Engine::Image* background, const Multi::LeaderCardInfo& card);
void LoadStamp(Engine::Component* owner, Engine::Image* image, std::uint32_t stampId, System::Action<bool> onLoaded);
void LoadTitle(Engine::Component* owner, Engine::Image* image, std::uint32_t titleId);
}  // namespace MultiWidgets

class MemberContent : public Fenlow::FenlowBehaviour {
 public:
  void InitializePlayer(const Multi::RoomMember& player, bool isPrivateRoom, bool hideStamp);
  void InitializeEmpty(bool hideStamp);
  void DrawStamp(std::uint32_t stampId);
  void HideStamp();
  bool IsEmpty = true;
  std::uint32_t ShownStampId() const { return m_ShownStamp; }
  bool IsStampShown() const { return stampImageImage && stampImageImage->sceneObject()->activeSelf(); }
  Tarsk::TextMeshUI* NameText() const { return userNemeTextMeshUI.Get(); }
  Engine::SceneObject* HostMark() const { return hostMarkRectTransform.Get(); }
  Engine::SceneObject* HelperMark() const { return helperMarkRectTransform.Get(); }
  Engine::SceneObject* ResultMark() const { return resultRectTransform.Get(); }
  Engine::Image* CardPicture() const { return cardImageImage.Get(); }
  Engine::Image* CardBackground() const { return cardImageBgImage.Get(); }
  SDCharacter* Figure() const { return m_SdCharacter.Get(); }
  Engine::Animator* StampAnimator() const { return stampObjectAnimator.Get(); }

 private:
  Engine::Ref<Engine::Image> cardImageImage, cardImageBgImage, stampImageImage, titleImageImage, bg1stBg;
  Engine::Ref<Tarsk::TextMeshUI> rankNumTextTextMeshUI, userNemeTextMeshUI;
  Engine::Ref<Engine::SceneObject> matchingRectTransform, waitingRectTransform, resultRectTransform, helperMarkRectTransform,
      hostMarkRectTransform;
  Engine::Ref<Engine::Animator> stampObjectAnimator;
  Engine::Ref<SDCharacter> m_SdCharacter;
  std::uint32_t m_ShownStamp = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberContent);
};

class MultiEventPlayerResult : public Fenlow::FenlowBehaviour {
 public:
  // A member (or an empty slot without one) at its placing.
  void Initialize(int order, const Multi::RoomMember* player);
  void LeaveRoom();
  void DrawStamp(std::uint32_t stampId);
  void UpdateFriendButton(const Multi::RoomMember* player);
  void UpdateFriendButton();
  System::Action<std::int32_t, std::uint64_t> OnFriendRequest, OnFriendRequestCancel;
  std::uint64_t UserId = 0;
  std::int32_t ActorNumber = 0;
  Tarsk::TextMeshUI* ScoreText() const { return scoreNumTextMeshUI.Get(); }
  Tarsk::TextMeshUI* NameText() const { return userNemeTextTextMeshUI.Get(); }
  Tarsk::TextMeshUI* BonusText() const { return cardBonus.Get(); }
  Engine::SceneObject* BonusParent() const { return cardBonusParent.Get(); }
  Engine::SceneObject* FriendButtons() const { return friendButtonParent.Get(); }
  Engine::SceneObject* Communication() const { return communicationRectTransform.Get(); }
  Tarsk::ButtonEvent* FriendRequestButton() const { return friendRequestButtonButtonEvent.Get(); }
  Tarsk::ButtonEvent* FriendCancelButton() const { return friendCancelButtonButtonEvent.Get(); }
  std::uint32_t ShownStampId() const { return m_ShownStamp; }
  int ShownPlacing() const;

 private:
  Engine::Ref<Engine::Image> cardImageBgImage, cardImageImage, titleImageImage, stampImage;
  Engine::Ref<Tarsk::TextMeshUI> rankNumTextTextMeshUI, userNemeTextTextMeshUI, scoreNumTextMeshUI, maxComboNumTextMeshUI, cardBonus;
  Engine::Ref<Tarsk::ButtonEvent> friendRequestButtonButtonEvent, friendCancelButtonButtonEvent;
  Engine::Ref<Engine::SceneObject> communicationRectTransform, cardBonusParent, fullComboParent, helperIconParent, HostIconParent,
      playerBg, friendButtonParent, ObjectParent, IconParent;
  std::vector<Engine::Ref<Engine::SceneObject>> rankImages;
  std::uint32_t m_ShownStamp = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiEventPlayerResult);
};

class MultiResultUserStatus : public Fenlow::FenlowBehaviour {
 public:
  // A member now in the room, or an empty entry without one.
  void Initialize(const Multi::RoomMember* player);
  // A member who was in the live and has left.
  void Initialize(const Multi::LeaderCardInfo& cardInfo);
  void SetStatus();
  void SetStatusLeave();
  bool isEmpty = true;
  std::uint64_t userId = 0;
  enum class Balloon { None, Result, Restart, Reject };
  Balloon ShownBalloon() const;
  bool IsIconShown() const { return charaImageIcon && charaImageIcon->sceneObject()->activeSelf(); }

 private:
  Engine::Ref<Engine::Image> charaImageIcon;
  Engine::Ref<Engine::SceneObject> resultBalloonRectTransform, restartBalloonRectTransform, rejectBalloonRectTransform;
  Engine::Ref<Tarsk::TextMeshUI> nameText;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiResultUserStatus);
};

}  // namespace Lumeva

#pragma once
// The pieces of a talk: the short open and close animation of chat objects, the image part of
// stamps and attachments, the full-screen image viewer, the message frames with their text
// bubble and reward part, the look-back button, and the three choice windows.
// The viewer fits an attachment inside itself on both axes, also one larger than the viewer on
// one axis only, which a side chosen by the ratios of the differences would draw beyond the
// screen (see ChatImageViewObject::FitSize).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/chat/data/ChatDefine.h"
#include "lumeva/chat/data/ChatTalkData.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Tarsk {
class ShortMessageDialog;
}

namespace Lumeva::Chat {

// A named animation state of a chat object: a name ending in "Open" or "In" fades and scales
// the object in, one ending in "Close" or "Out" out, any other holds for the duration. Calls
// back once when played, at once when the object is inactive.
class ChatTween : public Fenlow::FenlowBehaviour {
 public:
  void Play(const std::string& state, System::Action<> onComplete);
  bool IsPlaying() const { return m_Playing; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Apply(float t);
  void Finish();
  float m_Duration = 0.18f;
  float m_FromScale = 0.92f;
  bool m_Playing = false;
  int m_Direction = 0;  // 1 in, -1 out, 0 hold
  float m_Elapsed = 0;
  System::Action<> m_OnComplete;

 public:
  LUMEVA_COMPONENT_DECLARE(ChatTween);
};

// Plays `state` on the tween (none: calls back at once).
void ChatPlayState(ChatTween* tween, const std::string& state, System::Action<> onComplete);

class ChatIllustObject : public Fenlow::FenlowBehaviour {
 public:
  Engine::Image* Image() const { return m_Image.Get(); }
  Engine::Sprite* Sprite() const { return m_Image ? m_Image->sprite() : nullptr; }
  void Sprite(Engine::Sprite* sprite);
  const System::Action<>& OnClick() const { return m_OnClick; }
  void OnClick(System::Action<> action);
  void IsAcquired(bool value);
  bool Acquired() const { return m_IsAcquired; }
  void StartAnim(System::Action<> onComplete);
  Tarsk::ButtonEvent* Button() const { return m_Event.Get(); }

 private:
  Engine::Ref<Engine::Image> m_Image;
  Engine::Ref<Engine::SceneObject> m_Unacquired;
  Engine::Ref<Tarsk::ButtonEvent> m_Event;
  Engine::Ref<ChatTween> m_ViewImageAnim;
  System::Action<> m_OnClick;
  bool m_IsAcquired = true;

 public:
  LUMEVA_COMPONENT_DECLARE(ChatIllustObject);
};

class ChatImageViewObject : public Fenlow::FenlowBehaviour {
 public:
  void Initialize();
  // Hides the picture and the viewer with it.
  void Clear();
  void SetAttachment(const std::string& value, System::Action<> onComplete);
  void SetStill(const std::string& value, System::Action<> onComplete);
  // The size of an attachment W x H in a viewer of the default size (x, y), before the 0.9: the
  // picture keeps its proportions and fits inside the default size on both axes. Choosing the
  // side by x / (x - W) against y / (y - H) instead would give the right side only while the
  // picture is larger or smaller than the viewer on both axes; a picture wider but not taller
  // than the viewer (1920 x 1080 in 1080 x 1920) would be scaled to the viewer's height and
  // drawn far beyond the screen's sides (3072 x 1728).
  static Engine::Vector2 FitSize(Engine::Vector2 defaultSize, float w, float h);
  bool IsShowing() const;
  bool IsStillRunning() const { return m_StillRunning; }
  Engine::Image* Attachment() const { return m_Attachment.Get(); }
  Tarsk::ButtonEvent* Button() const { return m_Event.Get(); }

 private:
  Engine::Coroutine StillSequence(std::string value, System::Action<> onComplete);
  void HideParts();
  Engine::Ref<Engine::Image> m_Bg;
  Engine::Ref<Engine::Image> m_Attachment;
  Engine::Ref<Engine::Image> m_Still;
  Engine::Ref<Engine::RectTransform> m_Content;
  Engine::Ref<Tarsk::ButtonEvent> m_Event;
  Engine::Ref<ChatTween> m_StillAnim;
  Engine::Vector2 m_DefaultSize{1080, 1920};
  Tarsk::SpriteLoadHandle m_Load;
  bool m_StillRunning = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ChatImageViewObject);
};

// The viewer of the open chat screen, reached from anywhere.
class ChatImageView {
 public:
  static void Initialize(ChatImageViewObject* obj);
  static ChatImageViewObject* Object();
  static void SetAttachment(const std::string& value, System::Action<> onComplete);
  static void SetStill(const std::string& value, System::Action<> onComplete);
};

class IMainTalkObject {
 public:
  virtual ~IMainTalkObject() = default;
  virtual Engine::SceneObject* TalkSceneObject() = 0;
  virtual VIEWMODE ViewMode() const = 0;
  virtual void Refresh() = 0;
};

class MainTalkFrameMessage : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(const std::string& message, bool isCharacter);
  void IsLeft(bool left);
  void StartInputAnim(System::Action<> onComplete);
  void StartOpenAnim(System::Action<> onComplete);
  std::string Text() const;
  bool IsInputShown() const;

 private:
  Engine::Ref<ChatTween> m_BubbleOpenAnim;
  Engine::Ref<ChatTween> m_MessageInputAnim;
  Engine::Ref<Engine::SceneObject> m_TextParent;
  Engine::Ref<Engine::SceneObject> m_InputParent;
  Engine::Ref<Engine::Sprite> m_BgSpriteLeft;
  Engine::Ref<Engine::Sprite> m_BgSpriteRight;
  Engine::Ref<Engine::Image> m_BgImage;
  Engine::Ref<Tarsk::TextMeshUI> m_Text;
  Engine::Ref<Engine::HorizontalLayoutGroup> m_Horizon;
  Engine::Color m_SystemColor = Engine::Color(0.3f, 0.3f, 0.35f, 1);
  Engine::Color m_CharacterColor = Engine::Color(0.2f, 0.16f, 0.22f, 1);
  Engine::Color m_PlayerColor = Engine::Color(1, 1, 1, 1);
  std::int32_t m_TalkFramePadding = 60;

 public:
  LUMEVA_COMPONENT_DECLARE(MainTalkFrameMessage);
};

class MainTalkFrameReceive : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(const ChatTalkElement& talk, System::Action<> onComplete);
  void SetReceivedFlag(bool flag);
  void OnClick(System::Action<std::uint32_t> action);
  std::uint32_t RewardId() const { return m_RewardId; }
  bool IsReceived() const { return m_Received; }
  Tarsk::ButtonEvent* Button() const { return m_Event.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_Text;
  Engine::Ref<Engine::Image> m_ButtonImage;
  Engine::Ref<Tarsk::TextMeshUI> m_ButtonText;
  Engine::Ref<Tarsk::ButtonEvent> m_Event;
  Engine::Ref<Engine::Sprite> m_ReceiveSprite;
  Engine::Ref<Engine::Sprite> m_ReceivedSprite;
  std::uint32_t m_RewardId = 0;
  bool m_Received = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MainTalkFrameReceive);
};

class MainTalkFrame : public Fenlow::FenlowBehaviour, public IMainTalkObject {
 public:
  enum class ViewType : std::int32_t { TALK = 0, STAMP = 1, ILLUST = 2, RECEIVE = 3 };

  Engine::SceneObject* TalkSceneObject() override { return sceneObject(); }
  VIEWMODE ViewMode() const override { return VIEWMODE::VIEWED; }
  void Refresh() override {}
  virtual void Initialize(const TalkElementPtr& talk, System::Action<> onComplete);
  virtual void SwitchView(const TalkElementPtr& talk, System::Action<> onComplete);
  void SetView(ViewType type);
  void StartAnim(const TalkElementPtr& talk, System::Action<> onComplete);
  void StartInputAnim(System::Action<> onComplete);
  void OnClick(System::Action<> action);
  void OnClickReceive(System::Action<std::uint32_t> action);
  void UpdateReceiveButton(const std::optional<std::vector<std::uint32_t>>& gotRewardList);
  void SetReceived(bool flag);
  // The size of an attachment W x H in a frame with the largest size given, before the 0.9.
  static Engine::Vector2 AttachmentSize(Engine::Vector2 largest, float w, float h);

  TalkElementPtr CurrentElement;
  bool IsPlaySe = true;
  MainTalkFrameMessage* Message() const { return m_Message.Get(); }
  MainTalkFrameReceive* Receive() const { return m_Receive.Get(); }
  ChatIllustObject* Stamp() const { return m_Stamp.Get(); }
  ChatIllustObject* Illust() const { return m_Illust.Get(); }

 protected:
  Engine::Ref<MainTalkFrameMessage> m_Message;
  Engine::Ref<ChatIllustObject> m_Stamp;
  Engine::Ref<ChatIllustObject> m_Illust;
  Engine::Ref<MainTalkFrameReceive> m_Receive;
  Engine::Vector2 m_AttachmentSize{768, 432};
  // The frame's height in the talk list per view (text, stamp, image, reward).
  std::vector<float> m_ViewHeights;

 public:
  LUMEVA_COMPONENT_DECLARE(MainTalkFrame);
};

class MainTalkCharacter : public MainTalkFrame {
 public:
  VIEWMODE ViewMode() const override { return m_ViewMode; }
  void Refresh() override;
  void Initialize(const TalkElementPtr& talk, System::Action<> onComplete) override;
  void SwitchView(const TalkElementPtr& talk, System::Action<> onComplete) override;

 private:
  Engine::Ref<Engine::Image> m_FaceIcon;
  VIEWMODE m_ViewMode = VIEWMODE::WAIT;

 public:
  LUMEVA_COMPONENT_DECLARE(MainTalkCharacter);
};

class MainTalkPlayer : public MainTalkFrame {
 public:
  LUMEVA_COMPONENT_DECLARE(MainTalkPlayer);
};

class MainTalkLookBack : public Fenlow::FenlowBehaviour, public IMainTalkObject {
 public:
  Engine::SceneObject* TalkSceneObject() override { return sceneObject(); }
  VIEWMODE ViewMode() const override { return VIEWMODE::VIEWED; }
  void Refresh() override {}
  void Text(const std::string& text);
  void OnClick(System::Action<> action);
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Tarsk::TextMeshUI> m_Text;

 public:
  LUMEVA_COMPONENT_DECLARE(MainTalkLookBack);
};

class MainTalkChoicesFrame : public Fenlow::FenlowBehaviour {
 public:
  void OnClick(System::Action<> action);
  void Text(const std::string& text);
  std::string Label() const;
  Tarsk::ButtonEvent* Button() const { return m_Event.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Event;
  Engine::Ref<Tarsk::TextMeshUI> m_Text;

 public:
  LUMEVA_COMPONENT_DECLARE(MainTalkChoicesFrame);
};

class TalkChoiceBase : public Fenlow::FenlowBehaviour {
 public:
  using LoadFunc = System::Action<const Engine::Component*, const std::string&, System::Action<Engine::Sprite*>>;
  System::Action<TalkElementPtr> OnClick;
  LoadFunc OnLoad;

  void SetBg(Engine::Sprite* sprite);
  void ViewSwitchIcon(bool value);
  virtual void Initialize(const TalkGroup& talkList) = 0;
  // Plays the open (or close) pair of animations; calls back when both have played.
  void Open(System::Action<> onComplete);
  void Close(System::Action<> onComplete);
  virtual void Skip() = 0;
  virtual void Reset() {}
  // The scroll animation for a content height y: "TalkScroll_Harf"+suffix inside the two
  // borders, "TalkScroll_"+suffix above the bottom border, "TalkScroll_Stay" otherwise.
  static std::string DialogAnimation(float y, const std::string& suffix, float top = -265.0f, float bottom = -110.0f);
  virtual int SlotCount() const = 0;

 protected:
  Engine::Ref<Engine::Image> m_BgImage;
  Engine::Ref<Engine::SceneObject> m_SwitchIcon;
  Engine::Ref<ChatTween> m_Animator;
  Engine::Ref<Engine::RectTransform> m_ScrollContent;
  Engine::Ref<ChatTween> m_DialogAnimator;
  float scrollTopBorder = -265.0f;
  float scrollBottomBorder = -110.0f;
  std::vector<TalkElementPtr> m_Candidates;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkChoiceBase);
};

class MainTalkChoicesWindow : public TalkChoiceBase {
 public:
  void Initialize(const TalkGroup& talkList) override;
  void Skip() override;
  int SlotCount() const override { return static_cast<int>(m_FrameArray.size()); }
  MainTalkChoicesFrame* Slot(int i) const { return m_FrameArray.at(static_cast<std::size_t>(i)).Get(); }

 private:
  std::vector<Engine::Ref<MainTalkChoicesFrame>> m_FrameArray;

 public:
  LUMEVA_COMPONENT_DECLARE(MainTalkChoicesWindow);
};

class MainImageChoicesWindow : public TalkChoiceBase {
 public:
  void Initialize(const TalkGroup& talkList) override;
  void Skip() override;
  int SlotCount() const override { return static_cast<int>(m_ImageArray.size()); }
  ChatIllustObject* Slot(int i) const { return m_ImageArray.at(static_cast<std::size_t>(i)).Get(); }

 protected:
  virtual void Fill(ChatIllustObject* slot, const TalkElementPtr& candidate) = 0;
  std::vector<Engine::Ref<ChatIllustObject>> m_ImageArray;

 public:
  LUMEVA_COMPONENT_DECLARE(MainImageChoicesWindow);
};

class MainImageAttachChoicesWindow : public MainImageChoicesWindow {
 protected:
  void Fill(ChatIllustObject* slot, const TalkElementPtr& candidate) override;

 public:
  LUMEVA_COMPONENT_DECLARE(MainImageAttachChoicesWindow);
};

class MainImageStampChoicesWindow : public MainImageChoicesWindow {
 public:
  Tarsk::ShortMessageDialog* Dialog() const { return m_Dialog.Get(); }

 protected:
  void Fill(ChatIllustObject* slot, const TalkElementPtr& candidate) override;

 private:
  void OpenNotAcquired();
  Engine::Ref<Tarsk::ShortMessageDialog> m_Dialog;

 public:
  LUMEVA_COMPONENT_DECLARE(MainImageStampChoicesWindow);
};

class MainTalkChoices : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(const TalkGroup& talkList);
  Engine::Coroutine Open();
  Engine::Coroutine InputWait();
  Engine::Coroutine Close();
  void Close(System::Action<> onComplete);
  void Skip();
  void Reset();
  void Delete();
  // The first candidate the player may choose (an acquired stamp, or any other kind); the
  // first candidate when there is none.
  static TalkElementPtr FirstSelectable(const TalkGroup& talkList);
  bool IsActiveChoise() const { return static_cast<bool>(m_Choice.Get()); }
  bool IsInputEnd() const { return m_InputEnd; }
  TalkElementPtr SelectedElement;
  TalkChoiceBase* Current() const { return m_Choice.Get(); }
  MainTalkChoicesWindow* TalkWindow() const { return m_Talk.Get(); }
  MainImageAttachChoicesWindow* AttachWindow() const { return m_Attach.Get(); }
  MainImageStampChoicesWindow* StampWindow() const { return m_Stamp.Get(); }

 protected:
  void Awake() override { Reset(); }

 private:
  Engine::Ref<MainTalkChoicesWindow> m_Talk;
  Engine::Ref<MainImageAttachChoicesWindow> m_Attach;
  Engine::Ref<MainImageStampChoicesWindow> m_Stamp;
  Engine::Ref<Engine::Sprite> m_WindowSelectBg;
  Engine::Ref<TalkChoiceBase> m_Choice;
  bool m_InputEnd = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MainTalkChoices);
};

}  // namespace Lumeva::Chat

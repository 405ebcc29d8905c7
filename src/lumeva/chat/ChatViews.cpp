/*
 * Shows the visible parts of a chat talk: message, stamp, picture and reward frames, the
 * full-screen picture viewer and the choice windows. Work that takes time reports back through an
 * onComplete action. Missing optional parts and inactive tweens mostly complete at once, so a talk
 * waiting on them goes on. A frame is filled by Initialize and then animated by StartAnim, which
 * hands the work to ChatTween. Choices run in the order Initialize, Open, InputWait, Close, and
 * the pick is left in SelectedElement. The viewer is one shared object, registered through
 * ChatImageView::Initialize and reached through its static methods.
 */
#include "lumeva/chat/ChatViews.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/layout/LayoutElement.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "fenlow/runtime/Waits.h"
#include "lumeva/chat/data/ChatLoader.h"
#include "lumeva/chat/data/ChatUtil.h"
#include "lumeva/chat/data/MngChatData.h"
#include "system/Statics.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/UIController.h"

namespace Lumeva::Chat {

namespace {

constexpr float kChatViewsMessageSeconds = 1.8f;

// Parts of a template may be unset, so both forms ignore a null reference instead of making each
// caller test for it.
void ChatViewsShow(Engine::SceneObject* o, bool v) {
  if (o) o->SetActive(v);
}
template <class T>
void ChatViewsShow(const Engine::Ref<T>& c, bool v) {
  if (c) c->sceneObject()->SetActive(v);
}

// The one viewer behind the static ChatImageView methods. It is a plain global, so the StaticReset
// next to it drops the reference along with the other static state.
Engine::Ref<ChatImageViewObject> s_ChatImageViewObject;
System::StaticReset s_chatViewsReset([] { s_ChatImageViewObject = nullptr; });

bool ChatViewsEndsWith(const std::string& s, std::string_view tail) { return s.size() >= tail.size() && s.ends_with(tail); }

}  // namespace

// ---- animation ----

void ChatTween::Play(const std::string& state, System::Action<> onComplete) {
  // An animation still running is brought to its end pose and its callback fired before the new
  // one is recorded, so a caller waiting on the old state is not left hanging.
  if (m_Playing) Finish();
  // Update does not run on an inactive object, so the end would never be reached; the state counts
  // as played instead.
  if (!isActiveAndEnabled()) return onComplete.Call();
  // The ending of the state name picks the direction: "MessageBubbleOpen" and "StillIn" give 1
  // (appear), "TalkChoiceDialogClose" and "StillOut" give -1 (disappear). Other names, such as
  // "StillStay" or "MessageInputWait", give 0, which changes nothing on screen but still takes
  // m_Duration before completing. A new state name therefore has to end in one of these words to
  // be animated.
  m_Direction = ChatViewsEndsWith(state, "Open") || ChatViewsEndsWith(state, "In") ? 1
                : ChatViewsEndsWith(state, "Close") || ChatViewsEndsWith(state, "Out") ? -1
                                                                                      : 0;
  m_Elapsed = 0;
  m_Playing = true;
  m_OnComplete = std::move(onComplete);
  // Sets the starting pose right away; otherwise an opening part could be drawn at full size until
  // the first Update.
  Apply(0);
}

void ChatTween::Update() {
  if (!m_Playing) return;
  m_Elapsed += Engine::Time::deltaTime();
  // A duration of zero or less ends on the first Update and avoids the division.
  const float t = m_Duration <= 0 ? 1.0f : std::min(1.0f, m_Elapsed / m_Duration);
  Apply(t);
  if (t >= 1.0f) Finish();
}

// Once disabled, Update no longer advances the animation, so it is finished here to make sure the
// waiting callback is called.
void ChatTween::OnDisable() {
  if (m_Playing) Finish();
}

void ChatTween::Apply(float t) {
  if (m_Direction == 0) return;
  // k is how far the part is visible, so closing is opening run backwards. With m_FromScale at
  // 0.8, an opening at t = 0.25 has alpha 0.25 and scale 0.8 + 0.2 * 0.25 = 0.85; a closing at the
  // same t has k = 0.75 and scale 0.95.
  const float k = m_Direction > 0 ? t : 1.0f - t;
  auto* group = GetComponent<Engine::CanvasGroup>();
  if (group) group->setAlpha(k);
  const float s = m_FromScale + (1.0f - m_FromScale) * k;
  transform()->setLocalScale({s, s, 1});
}

// After a closing animation the scale and alpha go back to full, so the part is visible when it is
// next shown without an animation. The tween does not hide the object; whoever asked for the
// closing has to do that in the callback.
void ChatTween::Finish() {
  Apply(1.0f);
  if (m_Direction < 0) transform()->setLocalScale({1, 1, 1});
  if (auto* group = GetComponent<Engine::CanvasGroup>(); group && m_Direction < 0) group->setAlpha(1);
  // The flag is cleared and the callback moved out before the call, because the callback may start
  // the next Play on this same tween. Calling first would make that Play enter Finish again, and
  // clearing afterwards would wipe its new callback.
  m_Playing = false;
  auto done = std::move(m_OnComplete);
  m_OnComplete = nullptr;
  done.Call();
}

// A part without a tween counts as animated at once, so sequences built on the callback work with
// or without one.
void ChatPlayState(ChatTween* tween, const std::string& state, System::Action<> onComplete) {
  if (tween == nullptr) return onComplete.Call();
  tween->Play(state, std::move(onComplete));
}

// ---- image parts ----

void ChatIllustObject::Sprite(Engine::Sprite* sprite) {
  if (m_Image) m_Image->setSprite(sprite);
}

void ChatIllustObject::OnClick(System::Action<> action) {
  // The action is stored even when there is no button, so that it can also be run from code, as
  // MainImageChoicesWindow::Skip does.
  m_OnClick = action;
  if (!m_Event) return;
  m_Event->SetOnClick(action);
  m_Event->SetEnable(true);
}

// Switches the button as well as the mark. OnClick enables the button, so the later of the two
// calls decides whether it takes taps.
void ChatIllustObject::IsAcquired(bool value) {
  m_IsAcquired = value;
  if (m_Event) m_Event->SetEnable(value);
  ChatViewsShow(m_Unacquired.Get(), !value);
}

void ChatIllustObject::StartAnim(System::Action<> onComplete) { ChatPlayState(m_ViewImageAnim.Get(), "ChatIllustOpen", std::move(onComplete)); }

Engine::Vector2 ChatImageViewObject::FitSize(Engine::Vector2 d, float w, float h) {
  // A picture without a usable size gets the whole viewer area. Otherwise the tighter axis
  // decides: for an area of 1000 x 800 and a picture of 2000 x 1000 the ratios are 0.5 and 0.8, so
  // the result is 1000 x 500.
  if (w <= 0 || h <= 0) return d;
  // The largest size of the picture's proportions that fits inside the viewer on both axes.
  const float scale = std::min(d.x / w, d.y / h);
  return {w * scale, h * scale};
}

void ChatImageViewObject::Initialize() {
  // SetAttachment resizes m_Content for each picture, so the full area has to be read before the
  // first one is shown. Later fits are measured against this value and not against the previous
  // picture's size.
  if (m_Content) m_DefaultSize = m_Content->sizeDelta();
  Clear();
}

// Also removes the tap action, so the tap that closes an attachment does not carry over to a still
// shown after it.
void ChatImageViewObject::HideParts() {
  ChatViewsShow(m_Attachment, false);
  ChatViewsShow(m_Still, false);
  ChatViewsShow(m_Bg, false);
  if (m_Event) m_Event->SetOnClick(nullptr);
}

void ChatImageViewObject::Clear() {
  HideParts();
  // The viewer's tap area spans the screen above the talk: it is there only while a picture is.
  sceneObject()->SetActive(false);
}

bool ChatImageViewObject::IsShowing() const {
  return (m_Attachment && m_Attachment->sceneObject()->activeSelf()) || (m_Still && m_Still->sceneObject()->activeSelf());
}

void ChatImageViewObject::SetAttachment(const std::string& value, System::Action<> onComplete) {
  Engine::Ref<ChatImageViewObject> self(this);
  // A tap closes the picture, except while StillSequence is running, which clears the viewer
  // itself at its end.
  if (m_Event) m_Event->SetOnClick(System::Action<>([self] {
      if (self && !self->m_StillRunning) self->Clear();
    }));
  ChatViewsShow(m_Attachment, false);
  ChatViewsShow(m_Still, false);
  // The size is fitted to the original area and then cut to 90 percent to leave a margin: 1000 x
  // 500 becomes 900 x 450. A null sprite keeps the current size, and onComplete is called even if
  // the viewer is gone by the time the load ends.
  m_Load = ChatLoader::LoadAttachmentFull(this, value, ChatLoader::OnLoaded([self, onComplete](Engine::Sprite* sprite) {
                                            if (!self) return onComplete.Call();
                                            if (sprite && self->m_Content) {
                                              const auto size = FitSize(self->m_DefaultSize, sprite->rect().width, sprite->rect().height);
                                              self->m_Content->setSizeDelta({size.x * 0.9f, size.y * 0.9f});
                                            }
                                            if (self->m_Attachment) self->m_Attachment->setSprite(sprite);
                                            ChatViewsShow(self->m_Attachment, true);
                                            ChatViewsShow(self->m_Bg, true);
                                            onComplete.Call();
                                          }));
}

// The name and the action are taken by value because the coroutine outlives the call that starts
// it; a reference could dangle after the first co_yield.
Engine::Coroutine ChatImageViewObject::StillSequence(std::string value, System::Action<> onComplete) {
  m_StillRunning = true;
  // The flag is shared with the load callback, which may arrive after this coroutine has been
  // dropped, so it cannot be a plain local variable.
  auto loaded = std::make_shared<bool>(false);
  Engine::Ref<ChatImageViewObject> self(this);
  m_Load = ChatLoader::LoadStill(this, value, ChatLoader::OnLoaded([self, loaded](Engine::Sprite* sprite) {
                                   if (self && self->m_Still) self->m_Still->setSprite(sprite);
                                   *loaded = true;
                                 }));
  while (!*loaded) co_yield nullptr;
  ChatViewsShow(m_Still, true);
  ChatViewsShow(m_Bg, true);
  // The three states play one after another. "StillStay" has no direction, so it lasts the tween's
  // duration without a visible change, and the hold below adds 1.2 seconds to it.
  for (const char* state : {"StillIn", "StillStay", "StillOut"}) {
    auto played = std::make_shared<bool>(false);
    ChatPlayState(m_StillAnim.Get(), state, System::Action<>([played] { *played = true; }));
    while (!*played) co_yield nullptr;
    if (std::string_view(state) == "StillStay") {
      Fenlow::WaitForSeconds hold(1.2f);
      co_yield hold;
    }
  }
  // The viewer is cleared before the callback. If the callback shows the next picture, a later
  // Clear would hide it again.
  m_StillRunning = false;
  Clear();
  onComplete.Call();
}

void ChatImageViewObject::SetStill(const std::string& value, System::Action<> onComplete) {
  // Parts are hidden first so an earlier attachment does not stay visible while the still loads.
  // An inactive viewer cannot run the coroutine, so the still is passed over and the caller goes
  // on.
  HideParts();
  if (!isActiveAndEnabled()) return onComplete.Call();
  StartCoroutine(StillSequence(value, std::move(onComplete)));
}

void ChatImageView::Initialize(ChatImageViewObject* obj) {
  // Passing null unregisters the viewer, after which the Set methods complete at once. A real
  // viewer ends its Initialize with Clear and so starts out hidden.
  s_ChatImageViewObject = Engine::Ref<ChatImageViewObject>(obj);
  if (obj) obj->Initialize();
}
ChatImageViewObject* ChatImageView::Object() { return s_ChatImageViewObject.Get(); }

void ChatImageView::SetAttachment(const std::string& value, System::Action<> onComplete) {
  if (!s_ChatImageViewObject) return onComplete.Call();
  // Clear leaves the viewer object inactive, so it has to be switched on before anything is loaded
  // into it. SetStill needs the same, as it refuses to start its coroutine on an inactive object.
  s_ChatImageViewObject->sceneObject()->SetActive(true);
  s_ChatImageViewObject->SetAttachment(value, std::move(onComplete));
}

void ChatImageView::SetStill(const std::string& value, System::Action<> onComplete) {
  if (!s_ChatImageViewObject) return onComplete.Call();
  s_ChatImageViewObject->sceneObject()->SetActive(true);
  s_ChatImageViewObject->SetStill(value, std::move(onComplete));
}

// ---- message parts ----

void MainTalkFrameMessage::Initialize(const std::string& message, bool isCharacter) {
  // Swaps back from the typing indicator to the text, undoing what StartInputAnim did.
  ChatViewsShow(m_TextParent.Get(), true);
  ChatViewsShow(m_InputParent.Get(), false);
  IsLeft(isCharacter);
  if (m_Text) m_Text->SetText(Scripts::Chat::ChatUtil::CreateMessage(message));
}

// Left is the character's side and right the player's. Text colour, bubble picture, pivot and
// padding change together. The pivot is 0 or 1 so that the bubble grows away from its own edge.
// The wide padding is on the speaker's side and a quarter of it on the other: with
// m_TalkFramePadding at 40, a left message gets 40 left and 10 right.
void MainTalkFrameMessage::IsLeft(bool left) {
  if (m_Text)
    if (auto* text = m_Text->GetComponent<Engine::Text>()) text->setColor(left ? m_CharacterColor : m_PlayerColor);
  if (m_BgImage) {
    m_BgImage->setSprite(left ? m_BgSpriteLeft.Get() : m_BgSpriteRight.Get());
    if (auto* rt = dynamic_cast<Engine::RectTransform*>(m_BgImage->transform())) rt->setPivot({left ? 0.0f : 1.0f, 0.5f});
  }
  if (m_Horizon) {
    auto padding = m_Horizon->padding();
    padding.m_Left = left ? m_TalkFramePadding : m_TalkFramePadding / 4;
    padding.m_Right = left ? m_TalkFramePadding / 4 : m_TalkFramePadding;
    m_Horizon->setPadding(padding);
    m_Horizon->setChildAlignment(left ? Engine::TextAnchor::MiddleLeft : Engine::TextAnchor::MiddleRight);
  }
}

void MainTalkFrameMessage::StartInputAnim(System::Action<> onComplete) {
  ChatViewsShow(m_TextParent.Get(), false);
  ChatViewsShow(m_InputParent.Get(), true);
  // This state name has no direction, so the tween serves as a timer for how long the indicator is
  // shown. The text stays hidden until Initialize is called.
  ChatPlayState(m_MessageInputAnim.Get(), "MessageInputWait", std::move(onComplete));
}

void MainTalkFrameMessage::StartOpenAnim(System::Action<> onComplete) {
  ChatPlayState(m_BubbleOpenAnim.Get(), "MessageBubbleOpen", std::move(onComplete));
}

std::string MainTalkFrameMessage::Text() const {
  const auto* text = m_Text ? m_Text->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

bool MainTalkFrameMessage::IsInputShown() const { return m_InputParent && m_InputParent->activeSelf(); }

void MainTalkFrameReceive::Awake() { SetReceivedFlag(false); }

void MainTalkFrameReceive::Initialize(const ChatTalkElement& talk, System::Action<> onComplete) {
  m_RewardId = 0;
  // std::stoul throws on text that does not start with a number and on values out of range. Both
  // cases end as id 0, which UpdateReceiveButton passes over.
  try {
    m_RewardId = static_cast<std::uint32_t>(std::stoul(talk.message_value));
  } catch (const std::exception&) {
    m_RewardId = 0;
  }
  Tarsk::ChatRewardMstTable::RowPtr row;
  for (const auto& r : Tarsk::ChatRewardMstTable::Items())
    if (r->Id() == m_RewardId) {
      row = r;
      break;
    }
  if (row) {
    const Tarsk::RewardData reward(*row);
    if (m_Text) m_Text->SetText(reward.RewardName());
    // The action goes to the icon load, so a frame with a reward reports ready when the icon does;
    // the branches without an icon or a row report at once.
    if (m_RewardIcon) m_RewardIcon->Load(reward, std::move(onComplete));
    else onComplete.Call();
  } else {
    // A reward id without a row shows its message without a reward and lets the talk go on.
    if (m_Text) m_Text->SetEmptyText();
    onComplete.Call();
  }
  SetReceivedFlag(MngChatData::GotItemIdList().contains(m_RewardId));
}

// Keeps the flag, the button and its look in step. A received reward's button is switched off, so
// it cannot be tapped a second time.
void MainTalkFrameReceive::SetReceivedFlag(bool flag) {
  m_Received = flag;
  if (m_Event) m_Event->SetEnable(!flag);
  if (m_ButtonImage) m_ButtonImage->setSprite(flag ? m_ReceivedSprite.Get() : m_ReceiveSprite.Get());
  if (m_ButtonText) m_ButtonText->SetText(Tarsk::TextMstTable::GetText(flag ? "Chat_TalkItemReceived" : "Chat_TalkItemReceive"));
}

void MainTalkFrameReceive::OnClick(System::Action<std::uint32_t> action) {
  if (!m_Event) return;
  Engine::Ref<MainTalkFrameReceive> self(this);
  // Binding an action must not bring a received reward's button back to life, so the state follows
  // m_Received. The reward id is read when the tap happens, which lets this be called before
  // Initialize has set it.
  m_Event->SetEnable(!m_Received);
  m_Event->SetOnClick(System::Action<>([self, action] {
    if (self) action.Call(self->m_RewardId);
  }));
}

// ---- frames ----

Engine::Vector2 MainTalkFrame::AttachmentSize(Engine::Vector2 largest, float w, float h) {
  // A picture wider than it is high takes the full width, any other the full height, and the
  // second side follows the proportions. With a largest size of 600 x 400, a 1200 x 600 picture
  // becomes 600 x 300 and a 500 x 500 one 400 x 400.
  if (w <= 0 || h <= 0) return largest;
  if (w > h) return {largest.x, largest.x / w * h};
  return {largest.y / h * w, largest.y};
}

void MainTalkFrame::SetView(ViewType type) {
  // A value outside the four views leaves the frame as it is. Otherwise exactly one view can be
  // on, since each part is compared with the same type.
  if (static_cast<int>(type) > 3 || static_cast<int>(type) < 0) return;
  ChatViewsShow(m_Message, type == ViewType::TALK);
  ChatViewsShow(m_Stamp, type == ViewType::STAMP);
  ChatViewsShow(m_Illust, type == ViewType::ILLUST);
  ChatViewsShow(m_Receive, type == ViewType::RECEIVE);
  // m_ViewHeights is indexed by the view's number; a list too short for the type leaves the
  // preferred height unchanged.
  const auto at = static_cast<std::size_t>(type);
  if (at < m_ViewHeights.size())
    if (auto* layout = GetComponent<Engine::LayoutElement>()) layout->setPreferredHeight(m_ViewHeights[at]);
}

// Chooses which part is visible without loading any content; Initialize does the loading. A null
// element, and any type other than a stamp or an attachment, shows the text view.
void MainTalkFrame::SwitchView(const TalkElementPtr& talk, System::Action<> onComplete) {
  const auto type = talk ? talk->message_type : MESSAGE::TALK;
  SetView(type == MESSAGE::STAMP ? ViewType::STAMP : type == MESSAGE::ATTACHMENT ? ViewType::ILLUST : ViewType::TALK);
  onComplete.Call();
}

// Fills the frame and calls onComplete when its content is ready. For pictures that is after the
// load, so the callback may come long after this returns; `self` is tested there because the frame
// can be destroyed meanwhile.
void MainTalkFrame::Initialize(const TalkElementPtr& talk, System::Action<> onComplete) {
  if (!talk) return onComplete.Call();
  Engine::Ref<MainTalkFrame> self(this);
  switch (talk->message_type) {
    case MESSAGE::STAMP:
      SetView(ViewType::STAMP);
      ChatLoader::LoadStamp(this, talk->message_value, ChatLoader::OnLoaded([self, onComplete](Engine::Sprite* sprite) {
                              if (self && self->m_Stamp) self->m_Stamp->Sprite(sprite);
                              onComplete.Call();
                            }));
      break;
    case MESSAGE::ATTACHMENT:
      SetView(ViewType::ILLUST);
      ChatLoader::LoadAttachmentFull(this, talk->message_value, ChatLoader::OnLoaded([self, onComplete](Engine::Sprite* sprite) {
                                       if (self && sprite && self->m_Illust && self->m_Illust->Image()) {
                                         const auto size = AttachmentSize(self->m_AttachmentSize, sprite->rect().width, sprite->rect().height);
                                         if (auto* rt = dynamic_cast<Engine::RectTransform*>(self->m_Illust->Image()->transform()))
                                           rt->setSizeDelta({size.x * 0.9f, size.y * 0.9f});
                                         self->m_Illust->Sprite(sprite);
                                       }
                                       onComplete.Call();
                                     }));
      break;
    case MESSAGE::ITEM:
      if (!m_Receive) return onComplete.Call();
      // The reward view appears only after its icon has loaded, unlike stamps and attachments,
      // whose view is switched on before the load.
      m_Receive->Initialize(*talk, System::Action<>([self, onComplete] {
        if (self) self->SetView(ViewType::RECEIVE);
        onComplete.Call();
      }));
      break;
    default:
      SetView(ViewType::TALK);
      if (m_Message) m_Message->Initialize(talk->message_value, talk->speaker == SPEAKER::CHARACTER);
      onComplete.Call();
      break;
  }
}

// Only attachments, stamps and the character's text have an opening animation. Rewards and the
// player's own text complete at once.
void MainTalkFrame::StartAnim(const TalkElementPtr& talk, System::Action<> onComplete) {
  if (!talk) return onComplete.Call();
  switch (talk->message_type) {
    case MESSAGE::ITEM: return onComplete.Call();
    case MESSAGE::ATTACHMENT: return m_Illust ? m_Illust->StartAnim(std::move(onComplete)) : onComplete.Call();
    case MESSAGE::STAMP: return m_Stamp ? m_Stamp->StartAnim(std::move(onComplete)) : onComplete.Call();
    default:
      if (talk->speaker == SPEAKER::CHARACTER && m_Message) return m_Message->StartOpenAnim(std::move(onComplete));
      return onComplete.Call();
  }
}

void MainTalkFrame::StartInputAnim(System::Action<> onComplete) {
  if (!m_Message) return onComplete.Call();
  m_Message->StartInputAnim(std::move(onComplete));
}

void MainTalkFrame::OnClick(System::Action<> action) {
  // The same action goes to both picture parts, since either one may be the visible one.
  if (m_Illust) m_Illust->OnClick(action);
  if (m_Stamp) m_Stamp->OnClick(action);
}

void MainTalkFrame::OnClickReceive(System::Action<std::uint32_t> action) {
  if (m_Receive) m_Receive->OnClick(std::move(action));
}

void MainTalkFrame::UpdateReceiveButton(const std::optional<std::vector<std::uint32_t>>& list) {
  // No list means nothing is known, so the button keeps its state. A list that is present decides
  // both ways: an empty one marks the reward as not received.
  if (!list || !m_Receive || m_Receive->RewardId() == 0) return;
  m_Receive->SetReceivedFlag(std::find(list->begin(), list->end(), m_Receive->RewardId()) != list->end());
}

void MainTalkFrame::SetReceived(bool flag) {
  if (m_Receive) m_Receive->SetReceivedFlag(flag);
}

void MainTalkCharacter::SwitchView(const TalkElementPtr& talk, System::Action<> onComplete) {
  ChatViewsShow(m_FaceIcon, false);
  Engine::Ref<MainTalkCharacter> self(this);
  // `talk` is a reference that may be gone when the icon arrives, so the callback keeps its own
  // copy of the element.
  const TalkElementPtr element = talk;
  ChatLoader::LoadIcon(this, talk ? talk->icon_path : std::string(), ChatLoader::OnLoaded([self, element, onComplete](Engine::Sprite* s) {
                         if (!self) return onComplete.Call();
                         if (self->m_FaceIcon) self->m_FaceIcon->setSprite(s);
                         // The qualified name reaches the base version; without it the call would
                         // come back to this method and load the icon again.
                         self->MainTalkFrame::SwitchView(element, onComplete);
                       }));
}

void MainTalkCharacter::Initialize(const TalkElementPtr& talk, System::Action<> onComplete) {
  // The whole frame stays hidden until its content is ready, so no half-filled message is seen. It
  // is switched on before onComplete because an animation started there would complete without
  // playing on an inactive object.
  sceneObject()->SetActive(false);
  Engine::Ref<MainTalkCharacter> self(this);
  MainTalkFrame::Initialize(talk, System::Action<>([self, onComplete] {
    if (!self) return onComplete.Call();
    if (self->IsPlaySe) Tarsk::UiSound::PlaySe(std::string(Tarsk::SoundKey::ChatScene::Se::IncomingButton));
    self->sceneObject()->SetActive(true);
    ChatViewsShow(self->m_FaceIcon, true);
    onComplete.Call();
    self->m_ViewMode = VIEWMODE::VIEWED;
  }));
}

// Runs the full Initialize again for the current element, so the frame is hidden and refilled, and
// the incoming sound plays again if IsPlaySe is still set.
void MainTalkCharacter::Refresh() { Initialize(CurrentElement, nullptr); }

void MainTalkLookBack::Text(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
}
void MainTalkLookBack::OnClick(System::Action<> action) {
  if (m_Button) m_Button->SetOnClick(std::move(action));
}

// ---- choices ----

void MainTalkChoicesFrame::OnClick(System::Action<> action) {
  if (m_Event) m_Event->SetOnClick(std::move(action));
}
void MainTalkChoicesFrame::Text(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
}
std::string MainTalkChoicesFrame::Label() const {
  const auto* text = m_Text ? m_Text->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

void TalkChoiceBase::SetBg(Engine::Sprite* sprite) {
  if (m_BgImage) m_BgImage->setSprite(sprite);
}
void TalkChoiceBase::ViewSwitchIcon(bool value) { ChatViewsShow(m_SwitchIcon.Get(), value); }

// Picks the scroll animation from the content height y. With borders at 100 and 300 and the suffix
// "Open", a height of 200 gives "TalkScroll_HarfOpen", 400 gives "TalkScroll_Open" and 80 gives
// "TalkScroll_Stay", which ChatTween plays without movement.
std::string TalkChoiceBase::DialogAnimation(float y, const std::string& suffix, float top, float bottom) {
  if (top < y && y < bottom) return "TalkScroll_Harf" + suffix;
  if (y > bottom) return "TalkScroll_" + suffix;
  return "TalkScroll_Stay";
}

void TalkChoiceBase::Open(System::Action<> onComplete) {
  const float y = m_ScrollContent ? m_ScrollContent->sizeDelta().y : 0.0f;
  // Two animations run side by side and the caller is told once, when the second ends. The counter
  // is shared because the action is copied into both tweens; a missing tween counts down
  // immediately.
  auto remaining = std::make_shared<int>(2);
  const System::Action<> one([remaining, onComplete] {
    if (--*remaining == 0) onComplete.Call();
  });
  ChatPlayState(m_Animator.Get(), DialogAnimation(y, "Open", scrollTopBorder, scrollBottomBorder), one);
  ChatPlayState(m_DialogAnimator.Get(), "TalkChoiceDialogOpen", one);
}

void TalkChoiceBase::Close(System::Action<> onComplete) {
  const float y = m_ScrollContent ? m_ScrollContent->sizeDelta().y : 0.0f;
  auto remaining = std::make_shared<int>(2);
  Engine::Ref<TalkChoiceBase> self(this);
  const System::Action<> one([remaining, onComplete, self] {
    if (--*remaining != 0) return;
    onComplete.Call();
    // The reset comes after onComplete, and `self` is tested because the callback may have
    // destroyed the window.
    if (self) self->Reset();
  });
  ChatPlayState(m_Animator.Get(), DialogAnimation(y, "Close", scrollTopBorder, scrollBottomBorder), one);
  ChatPlayState(m_DialogAnimator.Get(), "TalkChoiceDialogClose", one);
}

void MainTalkChoicesWindow::Initialize(const TalkGroup& talkList) {
  if (talkList.empty()) return;
  m_Candidates = talkList;
  // Slots and candidates may differ in number: with three frames and two candidates the third
  // frame is hidden, and with five candidates only the first three are offered.
  const std::size_t n = std::min(m_FrameArray.size(), talkList.size());
  Engine::Ref<MainTalkChoicesWindow> self(this);
  for (std::size_t i = 0; i < m_FrameArray.size(); ++i) {
    auto* slot = m_FrameArray[i].Get();
    if (!slot) continue;
    slot->sceneObject()->SetActive(i < n);
    if (i >= n) continue;
    const TalkElementPtr candidate = talkList[i];
    slot->Text(Scripts::Chat::ChatUtil::CreateMessage(candidate->message_value));
    // The window's OnClick is looked up at the moment of the tap, and the candidate is held by
    // value because `talkList` belongs to the caller.
    slot->OnClick(System::Action<>([self, candidate] {
      if (self) self->OnClick.Call(candidate);
    }));
  }
}

// Picks the first choice through its button, so it runs the same action as a tap by the player.
void MainTalkChoicesWindow::Skip() {
  if (m_FrameArray.empty() || !m_FrameArray[0] || !m_FrameArray[0]->Button()) return;
  m_FrameArray[0]->Button()->ClickFromCode();
}

void MainImageChoicesWindow::Initialize(const TalkGroup& talkList) {
  if (talkList.empty()) return;
  m_Candidates = talkList;
  const std::size_t n = std::min(m_ImageArray.size(), talkList.size());
  for (std::size_t i = 0; i < m_ImageArray.size(); ++i) {
    auto* slot = m_ImageArray[i].Get();
    if (!slot) continue;
    slot->sceneObject()->SetActive(i < n);
    // The base class handles which slots are visible; Fill supplies the picture and the tap action
    // for the kind of choice.
    if (i < n) Fill(slot, talkList[i]);
  }
}

void MainImageChoicesWindow::Skip() {
  if (m_ImageArray.empty() || !m_ImageArray[0]) return;
  m_ImageArray[0]->OnClick().Call();
}

void MainImageAttachChoicesWindow::Fill(ChatIllustObject* slot, const TalkElementPtr& candidate) {
  Engine::Ref<ChatIllustObject> s(slot);
  // OnLoad has to be set before Initialize reaches this point. The slot is held by a reference
  // that is tested on arrival, as the window may be gone when the thumbnail comes.
  OnLoad.Call(this, ChatLoader::ThumbnailName(candidate->message_value), System::Action<Engine::Sprite*>([s](Engine::Sprite* sprite) {
                if (s) s->Sprite(sprite);
              }));
  Engine::Ref<MainImageAttachChoicesWindow> self(this);
  slot->OnClick(System::Action<>([self, candidate] {
    if (self) self->OnClick.Call(candidate);
  }));
}

void MainImageStampChoicesWindow::Fill(ChatIllustObject* slot, const TalkElementPtr& candidate) {
  // Read once when the slot is filled, so the mark and the tap action agree for as long as the
  // window is open.
  const bool acquired = MngChatData::IsAcquiredStamp(candidate->message_value);
  Engine::Ref<ChatIllustObject> s(slot);
  OnLoad.Call(this, candidate->message_value, System::Action<Engine::Sprite*>([s](Engine::Sprite* sprite) {
                if (s) s->Sprite(sprite);
              }));
  Engine::Ref<MainImageStampChoicesWindow> self(this);
  slot->OnClick(System::Action<>([self, candidate, acquired] {
    if (!self) return;
    if (acquired) self->OnClick.Call(candidate);
    else self->OpenNotAcquired();
  }));
  // This switches the button off for an unacquired stamp, so the enabling that follows has to stay
  // after it.
  slot->IsAcquired(acquired);
  // Every slot takes taps; an unacquired one answers with the message.
  if (slot->Button()) slot->Button()->SetEnable(true);
}

void MainImageStampChoicesWindow::OpenNotAcquired() {
  // One dialog is kept and used again. While it is still open, further taps on unacquired stamps
  // do nothing.
  if (!m_Dialog || m_Dialog->IsClosed()) {
    if (!m_Dialog) m_Dialog = Engine::Ref<Tarsk::ShortMessageDialog>(Tarsk::UIController::OpenUI<Tarsk::ShortMessageDialog>("", true));
    if (!m_Dialog) return;
    m_Dialog->Initialize(Tarsk::TextMstTable::GetText("Chat_AcquiredStamp"), kChatViewsMessageSeconds);
    m_Dialog->Open();
  }
}

void MainTalkChoices::Reset() {
  m_InputEnd = false;
  SelectedElement = nullptr;
  ChatViewsShow(m_Talk, false);
  ChatViewsShow(m_Attach, false);
  ChatViewsShow(m_Stamp, false);
  Delete();
}

// Lets go of the current window without destroying it; the three windows belong to the template
// and are used again for the next choice.
void MainTalkChoices::Delete() {
  if (m_Choice) m_Choice->Reset();
  m_Choice = nullptr;
}

void MainTalkChoices::Initialize(const TalkGroup& talkList) {
  // Clears the previous pick first. With m_InputEnd still set, InputWait would end at once and the
  // old element would be taken as the new answer.
  Reset();
  if (talkList.empty() || !talkList.front()) return;
  // The first candidate's type decides the window for the whole list, so a group is expected to
  // hold one kind of choice.
  switch (talkList.front()->message_type) {
    case MESSAGE::ATTACHMENT:
      m_Choice = Engine::Ref<TalkChoiceBase>(m_Attach.Get());
      if (m_Choice) m_Choice->OnLoad = TalkChoiceBase::LoadFunc([](const Engine::Component* c, const std::string& name, System::Action<Engine::Sprite*> cb) {
        ChatLoader::LoadAttachmentThumbnail(c, name, std::move(cb));
      });
      break;
    case MESSAGE::STAMP:
      m_Choice = Engine::Ref<TalkChoiceBase>(m_Stamp.Get());
      if (m_Choice) m_Choice->OnLoad = TalkChoiceBase::LoadFunc([](const Engine::Component* c, const std::string& name, System::Action<Engine::Sprite*> cb) {
        ChatLoader::LoadStamp(c, name, std::move(cb));
      });
      break;
    default:
      // Text choices; the script never offers rewards or stills as choices.
      m_Choice = Engine::Ref<TalkChoiceBase>(m_Talk.Get());
      break;
  }
  if (!m_Choice) return;
  m_Choice->sceneObject()->SetActive(false);
  Engine::Ref<MainTalkChoices> self(this);
  // A tap only records the pick and raises the flag; the window stays open until Close is called.
  // InputWait polls the flag and whoever waits on it then reads SelectedElement.
  m_Choice->OnClick = System::Action<TalkElementPtr>([self](TalkElementPtr candidate) {
    if (!self) return;
    Tarsk::UiSound::PlaySe(std::string(Tarsk::SoundKey::ChatScene::Se::SendButton));
    self->SelectedElement = std::move(candidate);
    self->m_InputEnd = true;
  });
  m_Choice->ViewSwitchIcon(talkList.size() > 1);
  if (talkList.size() > 1) m_Choice->SetBg(m_WindowSelectBg.Get());
  // Comes last because filling the slots already calls OnLoad, which must be in place by then.
  m_Choice->Initialize(talkList);
}

Engine::Coroutine MainTalkChoices::Open() {
  if (!m_Choice) co_return;
  // The window is activated before its animation, since a tween on an inactive object completes
  // without playing.
  m_Choice->sceneObject()->SetActive(true);
  auto done = std::make_shared<bool>(false);
  m_Choice->Open(System::Action<>([done] { *done = true; }));
  while (!*done) co_yield nullptr;
}

// Needs a window prepared by Initialize, whose tap handler raises the flag that ends this wait.
Engine::Coroutine MainTalkChoices::InputWait() {
  while (!m_InputEnd) co_yield nullptr;
}

void MainTalkChoices::Close(System::Action<> onComplete) {
  if (!m_Choice) return onComplete.Call();
  Engine::Ref<MainTalkChoices> self(this);
  // The closing window is remembered separately because onComplete may already have set up the
  // next choice. m_Choice is then a different window and must not be cleared here.
  Engine::Ref<TalkChoiceBase> window = m_Choice;
  m_Choice->Close(System::Action<>([self, window, onComplete] {
    onComplete.Call();
    if (window) window->sceneObject()->SetActive(false);
    if (self && self->m_Choice == window) self->m_Choice = nullptr;
  }));
}

Engine::Coroutine MainTalkChoices::Close() {
  if (!m_Choice) co_return;
  auto done = std::make_shared<bool>(false);
  Close(System::Action<>([done] { *done = true; }));
  while (!*done) co_yield nullptr;
}

void MainTalkChoices::Skip() {
  if (m_Choice) m_Choice->Skip();
}

// Text and attachments can be chosen at any time, a stamp only once acquired. For an unacquired
// stamp followed by an acquired one the second is returned. If nothing qualifies, the first entry
// is returned as it is, and an empty list gives null.
TalkElementPtr MainTalkChoices::FirstSelectable(const TalkGroup& talkList) {
  for (const auto& candidate : talkList)
    if (candidate && (candidate->message_type != MESSAGE::STAMP || MngChatData::IsAcquiredStamp(candidate->message_value))) return candidate;
  return talkList.empty() ? nullptr : talkList.front();
}

LUMEVA_COMPONENT_DEFINE(ChatTween, "Lumeva.Chat.ChatTween", m_Duration, m_FromScale);
LUMEVA_COMPONENT_DEFINE(ChatIllustObject, "Lumeva.Chat.ChatIllustObject", m_Image, m_Unacquired, m_Event, m_ViewImageAnim);
LUMEVA_COMPONENT_DEFINE(ChatImageViewObject, "Lumeva.Chat.ChatImageViewObject", m_Bg, m_Attachment, m_Still, m_Content, m_Event,
                        m_StillAnim);
LUMEVA_COMPONENT_DEFINE(MainTalkFrameMessage, "Lumeva.Chat.Talk.Main.MainTalkFrameMessage", m_BubbleOpenAnim, m_MessageInputAnim,
                        m_TextParent, m_InputParent, m_BgSpriteLeft, m_BgSpriteRight, m_BgImage, m_Text, m_Horizon, m_SystemColor,
                        m_CharacterColor, m_PlayerColor, m_TalkFramePadding);
LUMEVA_COMPONENT_DEFINE(MainTalkFrameReceive, "Lumeva.Chat.Talk.Main.MainTalkFrameReceive", m_RewardIcon, m_Text, m_ButtonImage,
                        m_ButtonText, m_Event, m_ReceiveSprite, m_ReceivedSprite);
LUMEVA_COMPONENT_DEFINE(MainTalkFrame, "Lumeva.Chat.Talk.Main.MainTalkFrame", m_Message, m_Stamp, m_Illust, m_Receive, m_AttachmentSize,
                        m_ViewHeights);
// The derived form names the base class and lists just the field added here; the base's fields
// stay in the base's own entry.
LUMEVA_DERIVED_COMPONENT_DEFINE(MainTalkCharacter, MainTalkFrame, "Lumeva.Chat.Talk.Main.MainTalkCharacter", m_FaceIcon);
LUMEVA_DERIVED_COMPONENT_DEFINE(MainTalkPlayer, MainTalkFrame, "Lumeva.Chat.Talk.Main.MainTalkPlayer");
LUMEVA_COMPONENT_DEFINE(MainTalkLookBack, "Lumeva.Chat.Talk.Main.MainTalkLookBack", m_Button, m_Text);
LUMEVA_COMPONENT_DEFINE(MainTalkChoicesFrame, "Lumeva.Chat.Talk.Main.MainTalkChoicesFrame", m_Event, m_Text);
LUMEVA_COMPONENT_DEFINE(TalkChoiceBase, "", m_BgImage, m_SwitchIcon, m_Animator, m_ScrollContent, m_DialogAnimator, scrollTopBorder,
                        scrollBottomBorder);
LUMEVA_DERIVED_COMPONENT_DEFINE(MainTalkChoicesWindow, TalkChoiceBase, "Lumeva.Chat.Talk.Main.MainTalkChoicesWindow", m_FrameArray);
LUMEVA_DERIVED_COMPONENT_DEFINE(MainImageChoicesWindow, TalkChoiceBase, "", m_ImageArray);
LUMEVA_DERIVED_COMPONENT_DEFINE(MainImageAttachChoicesWindow, MainImageChoicesWindow, "Lumeva.Chat.Talk.Main.MainImageAttachChoicesWindow");
LUMEVA_DERIVED_COMPONENT_DEFINE(MainImageStampChoicesWindow, MainImageChoicesWindow, "Lumeva.Chat.Talk.Main.MainImageStampChoicesWindow");
LUMEVA_COMPONENT_DEFINE(MainTalkChoices, "Lumeva.Chat.Talk.Main.MainTalkChoices", m_Talk, m_Attach, m_Stamp, m_WindowSelectBg);

}  // namespace Lumeva::Chat

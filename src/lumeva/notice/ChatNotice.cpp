/*
 * Shows new chat chapters as a passing notice with one row per chat group. CreateInput packs the
 * chapters, and Play runs them through a chain of steps: fill the rows and wire their taps,
 * appear, allow taps, wait, vanish, tidy up. Initialize must come before Play, because it creates
 * the rows that the later calls fill and wire. `m_SkipAction` holds whatever cuts the current step
 * short, so one Skip call serves the appearance, the wait and the vanishing. Steps hold an
 * Engine::Ref to the channel and test it, since it may be destroyed between them.
 */
#include "lumeva/notice/ChatNotice.h"

#include <algorithm>
#include <utility>

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/text/Utf16.h"
#include "lumeva/chat/ChatController.h"
#include "lumeva/chat/data/ChatUtil.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "system/EnumTraits.h"
#include "system/Statics.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Tarsk::Notice {

namespace {

// One action shared by all channels, kept inside a function so that it is built at its first use.
System::Action<>& ChatNoticeExternalTap() {
  static System::Action<> action;
  return action;
}
System::StaticReset s_ChatNoticeReset([] { ChatNoticeExternalTap() = nullptr; });

}  // namespace

// The first setting for the category decides the look; without one, the row keeps the colour and
// icon of its prefab. The category is stored either way, since SetOnClick reports it.
void ChatNoticeWindowItemChild::Initialize(BAND_CATEGORY category) {
  m_Category = category;
  for (const auto& setting : m_SettingList) {
    if (setting.Group != category) continue;
    if (m_GroupHead) m_GroupHead->setColor(setting.Gradation);
    if (m_GroupIcon && setting.Sprite) m_GroupIcon->setSprite(setting.Sprite.Get());
    break;
  }
}

void ChatNoticeWindowItemChild::Setup(const std::string& text) {
  if (m_NoticeValue) m_NoticeValue->SetText(text);
}

// The category is copied when this is called, so Initialize must have run before.
void ChatNoticeWindowItemChild::SetOnClick(System::Action<BAND_CATEGORY> action) {
  if (!m_Event) return;
  const BAND_CATEGORY category = m_Category;
  m_Event->SetOnClick(ButtonEvent::Action([action, category] { action.Call(category); }));
}

void ChatNoticeWindowItemChild::SetEventEnable(bool isEnable) {
  if (m_Event) m_Event->setEnabled(isEnable);
}

void ChatNoticeWindowItemChild::SetOnFrick(System::Action<Engine::Vector2> action) {
  if (m_Frick) m_Frick->FlickAction = std::move(action);
}

void ChatNoticeWindowItemParent::Initialize() {
  // Rows that already exist are kept, so calling this again does not add a second set.
  if (!m_NoticeDict.empty()) return;
  m_TargetGroupList.clear();
  for (BAND_CATEGORY value : Fenlow::EnumTraits<BAND_CATEGORY>::Values) {
    if (value == BAND_CATEGORY::NUM) continue;
    // Several categories can lead to the same group; the search below keeps one entry for each, in
    // the order of the enum.
    const BAND_CATEGORY group = Lumeva::Scripts::Chat::ChatUtil::GetMatchingGroup(value);
    if (std::find(m_TargetGroupList.begin(), m_TargetGroupList.end(), group) == m_TargetGroupList.end())
      m_TargetGroupList.push_back(group);
  }
  if (!m_Prefab) return;
  // The template is switched off so that it does not show as a row of its own.
  m_Prefab->sceneObject()->SetActive(false);
  Engine::Transform* parent = m_Parent ? static_cast<Engine::Transform*>(m_Parent.Get()) : transform();
  for (BAND_CATEGORY group : m_TargetGroupList) {
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(m_Prefab->sceneObject(), parent);
    auto* row = copy ? copy->GetComponent<ChatNoticeWindowItemChild>() : nullptr;
    if (row == nullptr) continue;
    row->Initialize(group);
    m_NoticeDict.emplace_back(group, Engine::Ref<ChatNoticeWindowItemChild>(row));
  }
}

// Null when the band has no row or its row has been destroyed.
ChatNoticeWindowItemChild* ChatNoticeWindowItemParent::Row(BAND_CATEGORY band) const {
  for (const auto& [group, row] : m_NoticeDict)
    if (group == band) return row.Get();
  return nullptr;
}

// Joins the notices of the band's chapters, one per line. With a limit of 10, a notice of 12
// UTF-16 units becomes its first 10 and "...", while one of exactly 10 stays whole.
std::string ChatNoticeWindowItemParent::GetNoticeText(BAND_CATEGORY band, const ChapterList& dataList) const {
  std::string text;
  // A negative limit is raised to 0 first; cast directly to an unsigned size it would become huge
  // and nothing would be cut.
  const auto limit = static_cast<std::size_t>(std::max(0, NOTICE_STRING_MAX));
  for (const auto& chapter : dataList) {
    if (!chapter) continue;
    // Maps the category to its group just as Initialize did for the rows, so each chapter finds
    // the row made for it.
    if (Lumeva::Scripts::Chat::ChatUtil::GetMatchingGroup(chapter->Category()) != band) continue;
    const std::string& value = chapter->NoticeValue();
    if (Fenlow::Utf16::Length(value) > limit) {
      text += Fenlow::Utf16::Head(value, limit);
      text += "...";
    } else {
      text += value;
    }
    // Added even after an empty notice, so the text is empty only when no chapter belongs to the
    // band.
    text += '\n';
  }
  return text;
}

void ChatNoticeWindowItemParent::Setup(const ChapterList& chapterMstList) {
  for (const auto& [group, row] : m_NoticeDict) {
    if (!row) continue;
    const std::string text = GetNoticeText(group, chapterMstList);
    // Rows without text are hidden, which also clears away rows left over from an earlier notice.
    row->sceneObject()->SetActive(!text.empty());
    if (!text.empty()) row->Setup(text);
  }
}

Engine::RectTransform* ChatNoticeWindowItemParent::GetNoticeRect(BAND_CATEGORY band) const {
  auto* row = Row(band);
  return row ? static_cast<Engine::RectTransform*>(row->transform()) : nullptr;
}

void ChatNoticeWindowItemParent::SetOnClick(System::Action<BAND_CATEGORY> action) {
  for (auto& entry : m_NoticeDict)
    if (entry.second) entry.second->SetOnClick(action);
}

void ChatNoticeWindowItemParent::SetEventEnable(bool isEnable) {
  for (auto& entry : m_NoticeDict)
    if (entry.second) entry.second->SetEventEnable(isEnable);
}

void ChatNoticeWindowItemParent::SetOnFrick(System::Action<Engine::Vector2> action) {
  for (auto& entry : m_NoticeDict)
    if (entry.second) entry.second->SetOnFrick(action);
}

void ChatNoticeWindow::Initialize() {
  if (auto* parent = ItemParent()) parent->Initialize();
}

void ChatNoticeWindow::Setup(const ChapterList& chapterMstList) {
  auto* parent = ItemParent();
  if (parent == nullptr) return;
  parent->sceneObject()->SetActive(true);
  parent->transform()->SetParent(ItemAnchor(), false);
  parent->Setup(chapterMstList);
  EndFill();
}

// Returns null when the missions give no chapters; Play takes a null input as a notice that is
// already over.
ChatNoticeChannel::InputPtr ChatNoticeChannel::CreateInput(const std::vector<std::uint32_t>& missionIdList,
                                                           float windowIdleDurationOffset) {
  auto chapters = NoticeUtils::CreateChatMasterList(missionIdList);
  if (!chapters || chapters->empty()) return nullptr;
  return std::make_shared<const MyInput>(MyInput{std::move(*chapters), windowIdleDurationOffset, nullptr});
}

// Here the idle event takes the place of the timed wait, so the offset stays 0.
ChatNoticeChannel::InputPtr ChatNoticeChannel::CreateInput(const std::vector<std::uint32_t>& missionIdList,
                                                           System::Action<> windowIdleEvent) {
  auto chapters = NoticeUtils::CreateChatMasterList(missionIdList);
  if (!chapters || chapters->empty()) return nullptr;
  return std::make_shared<const MyInput>(MyInput{std::move(*chapters), 0, std::move(windowIdleEvent)});
}

// The list is not tested here; Play catches an empty one through IsEmpty.
ChatNoticeChannel::InputPtr ChatNoticeChannel::CreateInput(const ChapterList& chapterList) {
  return std::make_shared<const MyInput>(MyInput{chapterList, 0, nullptr});
}

void ChatNoticeChannel::SetExternalTapAction(System::Action<> action) { ChatNoticeExternalTap() = std::move(action); }

// Empties the slot as it hands the action over, so the action serves one tap.
System::Action<> ChatNoticeChannel::TakeExternalTapAction() { return std::exchange(ChatNoticeExternalTap(), nullptr); }

void ChatNoticeChannel::Initialize() {
  m_SkipAction.Clear();
  m_Timer.Dispose();
  if (m_Window) m_Window->Initialize();
  sceneObject()->SetActive(false);
  if (m_FieldRect) m_FieldRect->sceneObject()->SetActive(false);
}

// The band's row (what a spotlight on the notice shows); the whole list when the band has none.
Engine::RectTransform* ChatNoticeChannel::GetNoticeRect(int band) {
  auto* parent = m_Window ? m_Window->ItemParent() : nullptr;
  if (parent == nullptr) return nullptr;
  if (auto* row = parent->GetNoticeRect(static_cast<BAND_CATEGORY>(band))) return row;
  return static_cast<Engine::RectTransform*>(parent->transform());
}

// What this cuts short depends on the step that last set the action. A skipped appearance still
// leads to a notice that can be tapped, because the next step of Play enables the rows again.
void ChatNoticeChannel::Skip() {
  m_SkipAction.Run();
  if (auto* parent = m_Window ? m_Window->ItemParent() : nullptr) parent->SetEventEnable(false);
}

void ChatNoticeChannel::OnFrick(Engine::Vector2 delta) {
  if (TutorialState::IsTutorialDoing()) return;
  // Only a mainly upward flick dismisses the notice: (3, 4) and (3, 3) do, (4, 3) does not.
  if (delta.y > 0 && std::abs(delta.y) >= std::abs(delta.x)) Skip();
}

void ChatNoticeChannel::TapNotice(BAND_CATEGORY band) {
  // The action is taken out before it is called, so it may set a new one for a later tap without
  // losing it.
  if (System::Action<> external = TakeExternalTapAction()) external.Call();
  // A group whose encounter story is unread starts with that story, as the chat screen's
  // group tab does; the tutorial goes to the chat screen directly.
  if (!TutorialState::IsTutorialDoing() && !TutorialSettings::IsReadEncountStory(band)) {
    TutorialSettings::OpenStartEncountDialog(band);
    return;
  }
  if (SceneController::TopSceneType() == SceneType::ChatScene) return;
  // Input stays locked while the wipe closes, so no second tap can start another scene change; the
  // callback releases the lock just before it switches scenes.
  auto lock = InputManager::Lock();
  Lumeva::WipeSystem::PreparePlay(Lumeva::WipeSystem::Action([lock, band] {
    InputManager::Unlock(lock);
    SceneController::CleanPushSceneSingle(SceneType::ChatScene, std::any(Lumeva::ChatScene::CreateInput(band)));
  }));
}

void ChatNoticeChannel::Play(const std::any& arg, System::Action<> onSkipNotice, System::Action<> onComplete) {
  // The argument must hold exactly an InputPtr; any other type gives null here, and the notice
  // completes at once without being shown.
  const auto* input = std::any_cast<InputPtr>(&arg);
  ChatNoticeWindowItemParent* parent = m_Window ? m_Window->ItemParent() : nullptr;
  if (input == nullptr || !*input || (*input)->IsEmpty() || parent == nullptr) {
    onComplete.Call();
    return;
  }
  // Kept in the channel because the steps run later, when the caller's argument may be gone.
  m_MyInput = *input;
  sceneObject()->SetActive(true);
  if (m_FieldRect) m_FieldRect->sceneObject()->SetActive(true);
  m_Window->sceneObject()->SetActive(true);
  parent->SetEventEnable(false);
  Engine::Ref<ChatNoticeChannel> self(this);
  Fenlow::StepTask task;
  task.Push(System::Action<>([self, onSkipNotice] {
    if (!self || !self->m_Window) return;
    auto* items = self->m_Window->ItemParent();
    // Wired anew for each play, since the handler carries this play's `onSkipNotice`.
    items->SetOnClick(System::Action<BAND_CATEGORY>([self, onSkipNotice](BAND_CATEGORY band) {
      onSkipNotice.Call();
      // Tested after `onSkipNotice`, as that call may have destroyed the channel.
      if (!self) return;
      self->TapNotice(band);
      if (self->m_Window) self->m_Window->ItemParent()->SetEventEnable(false);
    }));
    items->SetOnFrick(System::Action<Engine::Vector2>([self](Engine::Vector2 delta) {
      if (self) self->OnFrick(delta);
    }));
    self->m_Window->Setup(self->m_MyInput->ChatChapterList);
  }));
  task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (!self || !self->m_Window) return next.Call();
    Engine::Ref<ChatNoticeWindow> w = self->m_Window;
    // Set before Appear starts: if Appear finished at once, setting it afterwards would leave a
    // skip for a step already over.
    self->m_SkipAction.Set(System::Action<>([w] {
      if (w) w->SkipAppear();
    }));
    UiSound::PlaySe(std::string(SoundKey::ChatScene::Se::IncomingDialog));
    w->Appear(System::Action<>([self, next] {
      if (self) self->m_SkipAction.Clear();
      next.Call();
    }));
    UiSound::PlaySe(std::string(SoundKey::Notice::Se::MissionClearAppear));
  }));
  // Taps are allowed only from here on, once the window has fully appeared or been skipped to that
  // point.
  task.Push(System::Action<>([self] {
    if (self && self->m_Window) self->m_Window->ItemParent()->SetEventEnable(true);
  }));
  task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (!self) return next.Call();
    // Shared between the copies of `end` held by the timer and the skip, so whichever comes second
    // finds it true and does nothing.
    auto done = std::make_shared<bool>(false);
    // Ends the wait once: the vanish starts, and the skip it set is dropped, so a chat toast
    // always vanishes to its end.
    System::Action<> end([self, done, next] {
      if (*done) return;
      *done = true;
      next.Call();
      if (self) self->m_SkipAction.Clear();
    });
    self->m_SkipAction.Set(end);
    // With an idle event no timer is started, and the wait lasts until Skip runs the action set
    // above.
    if (self->m_MyInput->WindowIdleEvent) {
      self->m_MyInput->WindowIdleEvent.Call();
      return;
    }
    // The offset lengthens or shortens the window's own time: 3 seconds with an offset of 1.5 wait
    // 4.5.
    self->m_Timer = Fenlow::CoroutineManager::CallWaitForSeconds(
        self.Get(), self->m_WindowIdleDuration + self->m_MyInput->WindowIdleDurationOffset, Fenlow::CoroutineManager::Action(end));
  }));
  task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (!self || !self->m_Window) return next.Call();
    Engine::Ref<ChatNoticeWindow> w = self->m_Window;
    self->m_SkipAction.Set(System::Action<>([w] {
      if (w) w->SkipVanish();
    }));
    w->Vanish(System::Action<>([self, next] {
      if (self) self->m_SkipAction.Clear();
      next.Call();
    }));
  }));
  // The channel is tidied before `onComplete`, so a notice started from that callback finds it
  // idle and is not hidden by this cleanup.
  task.Process(System::Action<>([self, onComplete] {
    if (self) {
      self->m_Timer.Dispose();
      self->m_MyInput.reset();
      if (self->m_FieldRect) self->m_FieldRect->sceneObject()->SetActive(false);
      self->sceneObject()->SetActive(false);
      if (self->m_Window) self->m_Window->ItemParent()->SetEventEnable(false);
    }
    onComplete.Call();
  }));
}

// Drops the timer and the skip, so neither can carry on the chain of a destroyed channel.
void ChatNoticeChannel::OnDestroy() {
  m_SkipAction.Clear();
  m_Timer.Dispose();
  m_MyInput.reset();
}

LUMEVA_COMPONENT_DEFINE(ChatNoticeWindowItemChild, "Tarsk.Notice.ChatNoticeWindowItemChild", m_GroupHead, m_GroupIcon,
                        m_NoticeValue, m_Event, m_Frick, m_SettingList);
LUMEVA_COMPONENT_DEFINE(ChatNoticeWindowItemParent, "Tarsk.Notice.ChatNoticeWindowItemParent", NOTICE_STRING_MAX, m_Parent,
                        m_Prefab);
LUMEVA_DERIVED_COMPONENT_DEFINE(ChatNoticeWindow, NoticeWindowBase<ChatNoticeWindowItemParent>, "Tarsk.Notice.ChatNoticeWindow");
LUMEVA_COMPONENT_DEFINE(ChatNoticeChannel, "Tarsk.Notice.ChatNoticeChannel", m_FieldRect, m_Window, m_WindowIdleDuration);

}  // namespace Tarsk::Notice

#pragma once
// NoticeManager: the one dispatcher of notice toasts. Every channel's notices share one
// first-in-first-out queue; at most one notice is on screen; an inserted notice goes first.
// Cleared missions can be queued for automatic notices, shown one at a time whenever the
// screen is free (chat notices first, all in one toast). All operations are static and do
// nothing while no manager exists.

#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "system/EnumTraits.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Engine {
class RectTransform;
}

namespace Tarsk {

FENLOW_ENUM(NoticeChannelName, std::int32_t, None = 0, GroupExp = 1, MissionClear = 2, ChatNotice = 3,
            MissionClearSpecial = 4);

namespace Notice {

// What the manager needs of a channel component. A channel also tells where its main window
// stands and how high it is (its anchored y and size delta y; 0 and 0 for a channel without a
// window of its own); neither the manager nor any screen reads them.
class INoticeChannel {
 public:
  virtual ~INoticeChannel() = default;
  virtual bool IsIdle() const = 0;
  virtual NoticeChannelName ChannelName() const = 0;
  virtual float WindowLeftTopY() const { return 0; }
  virtual float WindowHeight() const { return 0; }
  virtual void Initialize() = 0;
  virtual void SetVertical(bool isVertical) = 0;
  // Shows one notice; onClick on a tap, onComplete exactly once when it has left the screen
  // (also after Skip, and at once when `arg` holds nothing to show).
  virtual void Play(const std::any& arg, System::Action<> onClick, System::Action<> onComplete) = 0;
  virtual void Skip() = 0;
  virtual Engine::RectTransform* GetNoticeRect(int band) { return nullptr; }
};

class INoticeObserver {
 public:
  virtual ~INoticeObserver() = default;
  virtual void SetActive(bool isActive) = 0;
  virtual void Subscribe() = 0;
};

// Which cleared missions show as mission or chat notices, and the channels' input records.
class IAutoNoticeSource {
 public:
  virtual ~IAutoNoticeSource() = default;
  virtual std::vector<std::uint32_t> MissionNotices(const std::vector<std::uint32_t>& ids) = 0;
  virtual std::vector<std::uint32_t> ChatNotices(const std::vector<std::uint32_t>& ids) = 0;
  virtual std::any CreateChatInput(const std::vector<std::uint32_t>& ids) = 0;
  virtual std::any CreateMissionInput(const std::vector<std::uint32_t>& ids) = 0;
};

}  // namespace Notice

class NoticeManager : public Fenlow::FenlowBehaviour {
 public:
  struct NoticeHandle {
    int UniqueId;
    NoticeChannelName ChannelName;
    std::any Arg;
  };

  static bool IsNoticing();
  // Whether a notice pushed on the channel would be shown (a manager with that channel).
  static bool HasChannel(NoticeChannelName name);
  static void Push(NoticeChannelName name, std::any arg);
  static void Insert(NoticeChannelName name, std::any arg);
  static void Clear();
  static void ClearChatNotice();
  static void SetVertical(bool isVertical);
  static Engine::RectTransform* GetNoticeRect(NoticeChannelName name, int band);
  static void SetObserverActive(NoticeChannelName name, bool isActive);
  static void RegistAutoNoticeQueue(const std::vector<std::uint32_t>& ids);
  static void ClearAutoNoticeQueue();
  static void StartAutoNotice();
  static void StopAutoNotice();
  static NoticeManager* Instance();
  static void SetAutoNoticeSource(std::shared_ptr<Notice::IAutoNoticeSource> source);

  // Empties the queues and tables and takes the channels of m_Channels again.
  virtual void Initialize();
  void SetChannels(std::vector<Fenlow::FenlowBehaviour*> channels);
  void AddObserver(NoticeChannelName name, std::shared_ptr<Notice::INoticeObserver> observer);
  bool IsAutoNoticeEmpty() const { return m_AutoNoticeMissionQueue.empty() && m_AutoNoticeChatList.empty(); }
  bool AutoNoticeStartFlag() const { return m_AutoNoticeStartFlag; }
  std::size_t QueueCount() const { return m_NoticeQueue.size(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DoPush(NoticeChannelName name, std::any arg, bool front);
  void NoticeNext();
  void SkipNotice();
  void Completed(int uniqueId);

  std::vector<Engine::Ref<Fenlow::FenlowBehaviour>> m_Channels;
  std::map<NoticeChannelName, Notice::INoticeChannel*> m_ChannelTable;
  std::map<int, Notice::INoticeChannel*> m_BusyChannelTable;
  std::map<NoticeChannelName, std::shared_ptr<Notice::INoticeObserver>> m_ObserverTable;
  std::deque<NoticeHandle> m_NoticeQueue;
  std::deque<std::uint32_t> m_AutoNoticeMissionQueue;
  std::vector<std::uint32_t> m_AutoNoticeChatList;
  bool m_AutoNoticeStartFlag = false;
  bool m_Registered = false;

 public:
  LUMEVA_COMPONENT_DECLARE(NoticeManager);
};

}  // namespace Tarsk

#pragma once
// AdventureLogWindow: the backlog of the story player. A dialog listing the episode's talk lines
// so far, newest at the bottom: the speaker's name, the line, the speaker's icon when one loads
// ("BundleObjects/Favorite/Character/<id, five digits>"), and a button that replays the line's
// voice; one replay plays at a time and closing the window stops it. The menu controller opens
// it with a provider of the UI manager's log.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/adventure/AdvData.h"
#include "lumeva/adventure/AdvVoiceButton.h"
#include "system/Delegate.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Tarsk::Scenes::Adventure {

using AdventureLogList = std::vector<AdventureLogData>;
using AdventureLogProvider = System::Func<const AdventureLogList*>;

// The speakers' icons of one opening, each loaded once; an id whose icon does not load keeps none.
class AdventureLogIconCache : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const AdventureLogList& list, System::Action<> onComplete);
  void Clear();
  Engine::Sprite* GetSprite(std::uint32_t characterId) const;
  // How many icons were asked for since the last Clear.
  std::size_t RequestCount() const { return m_Requests; }

 protected:
  void OnDestroy() override;

 private:
  std::map<std::uint32_t, Engine::Ref<Engine::Sprite>> m_SpriteCache;
  std::vector<SpriteLoadHandle> m_Loads;
  std::uint64_t m_Generation = 0;
  std::size_t m_Requests = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureLogIconCache);
};

class AdventureLogScrollItem : public ScrollItemBase {
 public:
  void Setup(const AdventureLogData* data, const AdventureLogIconCache* icons);
  System::Action<Lumeva::AdvVoiceButton*, std::uint32_t> OnClickVoice;
  TextMeshUI* Message() const { return m_Message.Get(); }
  TextMeshUI* SpeakerName() const { return m_SpeakerName.Get(); }
  Engine::Image* CharacterIcon() const { return m_CharacterIcon.Get(); }
  Engine::Image* BalloonTail() const { return m_Baloontail.Get(); }
  ButtonEvent* PlayVoice() const { return m_PlayVoice.Get(); }

 private:
  Engine::Ref<TextMeshUI> m_Message;
  Engine::Ref<TextMeshUI> m_SpeakerName;
  Engine::Ref<Engine::Image> m_CharacterIcon;
  Engine::Ref<ButtonEvent> m_PlayVoice;
  Engine::Ref<Engine::Image> m_Baloontail;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureLogScrollItem);
};

class AdventureLogScroll : public ScrollBase<AdventureLogScrollItem> {
 public:
  // Builds the rows for the list and shows its newest entry at the bottom of the view.
  void Create(const AdventureLogList* list, const AdventureLogIconCache* icons, System::Action<> onCompleted);
  void Refresh(const AdventureLogList* list);
  // Scrolls so that the newest entry lies at the bottom of the view.
  void ShowNewest();
  // Stops the replayed voice and forgets it.
  void ExitProcess();
  AdventureLogScrollItem* ItemOf(int index) const;
  std::uint32_t PrevVoiceId() const { return m_PrevVoiceId; }

 private:
  void BindItems();
  void ReplayVoice(Lumeva::AdvVoiceButton* button, std::uint32_t voiceId);

  const AdventureLogList* m_List = nullptr;
  const AdventureLogIconCache* m_Icons = nullptr;
  std::vector<Engine::Ref<AdventureLogScrollItem>> m_Items;
  std::uint32_t m_PrevVoiceId = 0;
  Engine::Ref<Lumeva::AdvVoiceButton> m_PrevVoiceButton;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureLogScroll);
};

class AdventureLogWindow : public DialogBase {
 public:
  // Shows the provider's log; input stays locked until the list stands in place.
  void Open(AdventureLogProvider getList);
  void Init(System::Action<> onClosed);
  AdventureLogScroll* LogScroll() const { return m_LogScroll.Get(); }
  AdventureLogIconCache* IconCache() const { return m_IconCache.Get(); }

 protected:
  void DoOnClosed() override;
  void DoOnDestroy() override;

 private:
  Engine::Ref<AdventureLogScroll> m_LogScroll;
  Engine::Ref<AdventureLogIconCache> m_IconCache;
  AdventureLogProvider m_GetList;
  // The list as it was when the window opened: the rows read it while it is open.
  AdventureLogList m_Shown;
  InputManager::LockPtr m_OpenLock;
  std::uint64_t m_OpenSerial = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureLogWindow);
};

}  // namespace Tarsk::Scenes::Adventure

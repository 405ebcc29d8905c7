/*
 * Runs the controls over the home picture: wires buttons to request delegates, sets badges from
 * the home and mission data, routes banner taps and switches between two talk balloons. Initialize
 * builds the shared parts and binds the buttons; from then on Update counts the immersion timer
 * down and hides the layer when it runs out. Buttons that open something clear
 * IsEnableAutoImmersible, which stops that countdown, and this class does not turn it back on
 * itself. MainIconUpdate and the toggle handlers share m_IsMainInitChange to tell a refresh of the
 * check box from a tap on it.
 */
#include "lumeva/home/FrontUI.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/home/HomeScene.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/home/BeginnerMissionMstTable.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Tarsk::Home {

namespace {

// Compares with the object's own flag, not with its parents' state, and calls SetActive only on a
// change. Null is ignored, so callers pass unbound references straight in.
void ChangeActive(Engine::SceneObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}
// Switches the whole scene object the component sits on, children included, not just the
// component.
void ChangeActive(Engine::Component* component, bool active) {
  if (component) ChangeActive(component->sceneObject(), active);
}

}  // namespace

// Ten characters are enough for 4294967295, and even 9999999999 fits the 64-bit sum, so the loop
// cannot overflow. "4294967296" passes the digit test and fails the range test at the end. Leading
// zeros count towards the length: "0000000007" gives 7, but the same number written with eleven
// characters gives none.
std::optional<std::uint32_t> ParseBannerValue(std::string_view value) {
  if (value.empty() || value.size() > 10) return std::nullopt;
  std::uint64_t number = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(number);
}

// SizeOf is the "no scene" answer, on which OnClickBanner raises RequestBanner instead of
// RequestBannerScene. NOTICE banners reach it through the default case, event banners through a
// value that is no id or an event that is absent or unavailable.
SceneType GetHomeBannerJumpSceneType(const HomeBannerMst* mst) {
  if (!mst) return SceneType::SizeOf;
  switch (mst->Type()) {
    case HOME_BANNER_TYPE::LOTTERY: return SceneType::GachaScene;
    case HOME_BANNER_TYPE::EVENT: {
      const auto eventId = ParseBannerValue(mst->Value());
      if (!eventId) return SceneType::SizeOf;
      const auto event = MngEventData::GetEventData(*eventId);
      if (!event || !event->IsAvailable()) return SceneType::SizeOf;
      switch (event->EventType()) {
        case EVENT_TYPE::MULTI_RANKING: return SceneType::MultiEventTopScene;
        case EVENT_TYPE::STAR: return SceneType::StarEventTopScene;
        default: return SceneType::EventTopScene;
      }
    }
    case HOME_BANNER_TYPE::SHOP: return SceneType::ShopScene;
    case HOME_BANNER_TYPE::GPS: return SceneType::LocationInformationScene;
    default: return SceneType::SizeOf;
  }
}

void FrontUI::Bind(ButtonEvent* button, Action action) {
  if (button) button->SetOnClick(std::move(action));
}

// Runs once, from whichever of Initialize and SetupHomeBanner comes first. The flag is set before
// anything is built, so a template or root that is unset at that moment is not tried again later.
// A part already bound through the component fields is kept and its template left unused.
void FrontUI::BuildParts() {
  if (m_PartsBuilt) return;
  m_PartsBuilt = true;
  const auto build = [](const Engine::Ref<Engine::SceneTemplate>& from, Engine::RectTransform* parent) -> Engine::SceneObject* {
    if (!from || !parent) return nullptr;
    return from->Instantiate(parent);
  };
  if (!m_HomeBannerEventScroll)
    if (auto* banner = build(m_BannerTemplate, m_BannerRoot.Get())) {
      m_HomeBannerEventScroll = banner->GetComponent<HomeBannerScroll>();
      // Over the home picture the carousel has no backdrop of its own.
      if (auto* backdrop = banner->transform()->Find("Background")) backdrop->sceneObject()->SetActive(false);
    }
  if (!m_SerifUIController)
    if (auto* serif = build(m_SerifTemplate, m_SerifRoot.Get())) {
      m_SerifUIController = serif->GetComponent<SerifUIController>();
      // The balloon shows once the member has a line.
      serif->SetActive(false);
    }
  // This balloon goes under the same root as the character balloon and starts hidden too;
  // SetupCharacterSerif and SetupSystemMessage each switch the other one off before showing their
  // own.
  if (!m_HomeSystemInfoMessage)
    if (auto* info = build(m_SystemInfoTemplate, m_SerifRoot.Get())) {
      m_HomeSystemInfoMessage = info->GetComponent<HomeSystemInfoMessage>();
      info->SetActive(false);
    }
}

// Can be called again on the same layer: the parts are not rebuilt, the handlers are bound anew
// and the badges go back to hidden. The tutorial flag kept here also stops the automatic hiding in
// Update and the three badges in UpdateNotifications.
void FrontUI::Initialize(bool isTutorial) {
  m_IsTutorial = isTutorial;
  BuildParts();
  Engine::Ref<FrontUI> self(this);
  // Wraps a captureless body so that it runs only while the layer still exists. The handlers hold
  // a Ref, not a bare this, because a button or toggle may call them after the layer is destroyed.
  const auto guarded = [self](void (*body)(FrontUI&)) {
    return Action([self, body] {
      if (self) body(*self);
    });
  };
  Bind(m_PresetButton.Get(), guarded([](FrontUI& ui) { ui.OnClickPresetButton.Call(); }));
  Bind(m_GiftButton.Get(), guarded([](FrontUI& ui) {
         Navigation::Clear();
         ui.IsEnableAutoImmersible = false;
         ui.RequestPresentBox.Call();
       }));
  Bind(m_MissionButton.Get(), guarded([](FrontUI& ui) {
         ui.IsEnableAutoImmersible = false;
         ui.RequestMission.Call();
       }));
  Bind(m_AnnouncementButton.Get(), guarded([](FrontUI& ui) {
         Navigation::Clear();
         ui.IsEnableAutoImmersible = false;
         ui.RequestAnnouncement.Call();
       }));
  Bind(m_BeginnerMissionButton.Get(), guarded([](FrontUI& ui) {
         Navigation::Clear();
         ui.IsEnableAutoImmersible = false;
         ui.RequestBeginnerMission.Call();
       }));
  Bind(m_ArrowRightButton.Get(), guarded([](FrontUI& ui) {
         if (ui.m_HomeScene) ui.m_HomeScene->NextApplyPresets(true, nullptr);
       }));
  Bind(m_ArrowLeftButton.Get(), guarded([](FrontUI& ui) {
         if (ui.m_HomeScene) ui.m_HomeScene->NextApplyPresets(false, nullptr);
       }));
  // Hiding by button also removes the voice touch area, which the show button brings back. The
  // timer in Update calls Hide directly and leaves that area as it is.
  Bind(m_HideUiButton.Get(), guarded([](FrontUI& ui) {
         Navigation::Clear();
         ChangeActive(ui.m_touchToPlayVoice.Get(), false);
         ui.Hide(false, nullptr);
       }));
  Bind(m_ShowUiButton.Get(), guarded([](FrontUI& ui) {
         Navigation::Clear();
         ChangeActive(ui.m_touchToPlayVoice.Get(), true);
         ui.Show(false, nullptr);
       }));
  Bind(m_touchToPlayVoice.Get(), guarded([](FrontUI& ui) {
         if (ui.m_HomeScene) ui.m_HomeScene->PlayVoice(true);
       }));
  if (m_MainToggle) {
    m_MainToggle->OnSelected = System::Action<int>([self](int) {
      if (self) self->ToggleOn();
    });
    m_MainToggle->OnUnselected = System::Action<int>([self](int) {
      if (self) self->ToggleOff();
    });
  }
  // Everything that depends on server data starts hidden; UpdateNotifications shows it once it is
  // called with the data in place.
  ChangeActive(m_AnnouncementBadge.Get(), false);
  ChangeActive(m_GiftCountBadge.Get(), false);
  ChangeActive(m_MissionCountBadge.Get(), false);
  ChangeActive(m_BeginnerMissionCountBadge.Get(), false);
  ChangeActive(m_BeginnerMissionButton.Get(), false);
}

// Also reached when MainIconUpdate sets the check box from the current preset; the flag then keeps
// the live icon from being set for a change the player did not make.
void FrontUI::ToggleOn() {
  Lumeva::HomePresetManager::Instance()->SetMain();
  if (!m_IsMainInitChange && m_HomeScene) m_HomeScene->SetLiveIcon();
  m_IsMainInitChange = false;
}

void FrontUI::ToggleOff() {
  auto* manager = Lumeva::HomePresetManager::Instance();
  // Resets only when the current preset is the main one, so a refresh that unchecks the box for
  // another preset changes nothing.
  if (manager->IsMain()) {
    manager->ResetMain();
    if (!m_IsMainInitChange && m_HomeScene) m_HomeScene->SetLiveIcon();
  }
  m_IsMainInitChange = false;
}

// The flag must be up before CheckToggle, since the handlers it may trigger read it. It is lowered
// again afterwards for the case where the box already had the right state and no handler ran.
void FrontUI::MainIconUpdate() {
  if (!m_MainToggle) return;
  m_IsMainInitChange = true;
  m_MainToggle->CheckToggle(0, Lumeva::HomePresetManager::Instance()->IsMain());
  m_IsMainInitChange = false;
}

bool FrontUI::IsMenuShown() const { return m_MenuUI && m_MenuUI->activeSelf(); }

// onComplete is called before this returns; it does not wait for the header and footer, which get
// no callback of their own. The immersion timer is not touched, so after an automatic hide it
// stays stopped when the layer is shown again.
void FrontUI::Show(bool, Action onComplete) {
  ChangeActive(m_ShowUiButton.Get(), false);
  OnShow.Call();
  MainHeader::PlayEnter(true, nullptr);
  MainFooter::PlayEnter(true, SceneType::HomeScene, nullptr);
  ChangeActive(m_MenuUI.Get(), true);
  onComplete.Call();
}

void FrontUI::Hide(bool, Action onComplete) {
  ChangeActive(m_ShowUiButton.Get(), true);
  OnHide.Call();
  MainHeader::PlayExit(true, nullptr);
  MainFooter::PlayExit(true, nullptr);
  ChangeActive(m_MenuUI.Get(), false);
  onComplete.Call();
}

void FrontUI::IsImmersible(bool value) {
  m_IsImmersible = value;
  if (value && m_ImmersionTimer > 0) m_ImmersionTimer = m_ImmersionTimeSetting;
}

void FrontUI::Update() {
  if (m_HomeBannerEventScroll) m_HomeBannerEventScroll->UpdateBanner();
  if (m_IsTutorial || !IsEnableAutoImmersible || !m_IsImmersible || m_ImmersionTimer <= 0) return;
  // A touch or held button refills the timer before this frame's time is taken off, so the layer
  // cannot vanish under a finger unless one frame lasts the whole setting.
  if (Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0)) m_ImmersionTimer = m_ImmersionTimeSetting;
  m_ImmersionTimer -= Engine::Time::deltaTime();
  // Hide runs once per countdown: with 0.01 s left and a frame of 0.016 s the timer ends at
  // -0.006, and from the next frame on the test at the top returns early.
  if (m_ImmersionTimer <= 0) Hide(false, nullptr);
}

// The tutorial forces only these three badges off; the beginner-mission button and badge follow
// the data in both modes.
void FrontUI::UpdateNotifications() {
  if (m_IsTutorial) {
    ChangeActive(m_AnnouncementBadge.Get(), false);
    ChangeActive(m_GiftCountBadge.Get(), false);
    ChangeActive(m_MissionCountBadge.Get(), false);
  } else {
    ChangeActive(m_AnnouncementBadge.Get(), MngHomeData::IsNewAnnouncement());
    ChangeActive(m_GiftCountBadge.Get(), MngHomeData::NotReceivedPresent());
    ChangeActive(m_MissionCountBadge.Get(), MngHomeData::IsUnreceivedMissionGift());
  }
  UpdateBeginnerMission();
}

// Completion wins over any count. Otherwise -1 hides button and badge, 0 shows the button alone,
// and -2 or a positive count is replaced by a count worked out from the released beginner rows, so
// a positive number from the record is never shown as it came.
void FrontUI::UpdateBeginnerMission() {
  if (MngHomeData::IsBeginnerMissionComplete()) {
    ChangeActive(m_BeginnerMissionCountBadge.Get(), false);
    ChangeActive(m_BeginnerMissionButton.Get(), false);
    return;
  }
  std::int32_t count = MngHomeData::UnreceivedBeginnerMissionCount();
  bool allReceived = false;
  bool showButton = true;
  if (count == -2 || count > 0) {
    struct Row {
      std::uint32_t level;
      std::shared_ptr<MissionData> mission;
    };
    std::vector<Row> rows;
    for (const auto& row : BeginnerMissionMstTable::Items())
      if (IGameMstExtensions::IsAvailable(*row)) rows.push_back({row->Level(), MngMissionData::GetMissionData(row->MasterMissionId())});
    // A row without mission data reads as received, so it neither holds a sheet open nor adds to
    // the count.
    const auto status = [](const Row& row) { return row.mission ? row.mission->Status() : MISSION_STATUS::RECEIVED; };
    // Becomes the lowest level with an unreceived mission; clears on higher levels do not count.
    // The minimum and the count share one pass, so lower levels have to come first in rows. With
    // 401 cleared and 402 in progress on level 1 and 403 cleared on level 2, the level becomes 1,
    // 401 counts, 403 does not, and the result is 1.
    std::uint32_t sheetLevel = std::numeric_limits<std::uint32_t>::max();
    count = 0;
    for (const Row& row : rows) {
      const MISSION_STATUS s = status(row);
      if (row.mission && (s == MISSION_STATUS::NONE || s == MISSION_STATUS::PROGRESS || s == MISSION_STATUS::CLEAR))
        sheetLevel = std::min(sheetLevel, row.level);
      if (row.level <= sheetLevel && row.mission && s == MISSION_STATUS::CLEAR) ++count;
    }
    // An empty list gives true here as well, so with no released row both button and badge are
    // hidden below.
    allReceived = std::none_of(rows.begin(), rows.end(), [&](const Row& row) {
      return row.mission && (status(row) == MISSION_STATUS::PROGRESS || status(row) == MISSION_STATUS::CLEAR);
    });
    showButton = !rows.empty();
  }
  if (count == -1 || allReceived) {
    ChangeActive(m_BeginnerMissionCountBadge.Get(), false);
    ChangeActive(m_BeginnerMissionButton.Get(), false);
    return;
  }
  ChangeActive(m_BeginnerMissionCountBadge.Get(), count > 0);
  ChangeActive(m_BeginnerMissionButton.Get(), showButton);
}

void FrontUI::OnClickBanner(int index) {
  Navigation::Clear();
  if (index < 0 || static_cast<std::size_t>(index) >= m_Banners.size()) return;
  // Copied out of the list, so a handler that refills m_Banners cannot invalidate it during the
  // calls below.
  const auto banner = m_Banners[static_cast<std::size_t>(index)];
  if (banner && banner->Type() == HOME_BANNER_TYPE::NOTICE) IsEnableAutoImmersible = false;
  const SceneType target = GetHomeBannerJumpSceneType(banner.get());
  if (target == SceneType::SizeOf) RequestBanner.Call(banner);
  else RequestBannerScene.Call(target, banner);
}

// The carousel reports taps by index, so m_Banners must hold the same banners in the same order as
// the list given to Setup. Without a carousel onComplete is still called, so a caller waiting on
// it goes on.
void FrontUI::SetupHomeBanner(Action onComplete) {
  BuildParts();
  m_Banners.clear();
  for (const auto& row : HomeBannerMstTable::GetHomeBannerItems()) m_Banners.push_back(row);
  if (!m_HomeBannerEventScroll) {
    Engine::Log::Warning("home: the banner carousel is missing");
    return onComplete.Call();
  }
  Engine::Ref<FrontUI> self(this);
  m_HomeBannerEventScroll->setOnClickBanner(System::Action<int>([self](int index) {
    if (self) self->OnClickBanner(index);
  }));
  m_HomeBannerEventScroll->Setup(m_Banners, 0, std::move(onComplete));
}

void FrontUI::ArrowAnimation() {
  if (!m_ArrowAnimator) return;
  if (auto* animator = m_ArrowAnimator->GetComponent<AnimatorPlayer>()) animator->Play("ArrowsIn", nullptr);
}

void FrontUI::SetActivePresetArrow(bool active) { ChangeActive(m_ArrowAnimator.Get(), active); }

// Silences the information balloon first, even when there is no character balloon to show. With a
// movie the character balloon is only locked and its text switched off; its object keeps the
// active state it had.
void FrontUI::SetupCharacterSerif(std::uint32_t characterId, bool isMovieEnable) {
  if (m_HomeSystemInfoMessage) {
    m_HomeSystemInfoMessage->SetLockPlaySerif(true);
    m_HomeSystemInfoMessage->SetActiveTextController(false);
    ChangeActive(m_HomeSystemInfoMessage.Get(), false);
  }
  if (!m_SerifUIController) return;
  if (isMovieEnable) {
    m_SerifUIController->SetLockPlaySerif(true);
    m_SerifUIController->SetActiveTextController(false);
    return;
  }
  ChangeActive(m_SerifUIController.Get(), true);
  m_SerifUIController->SetLockPlaySerif(false);
  m_SerifUIController->SetActiveTextController(true);
  m_SerifUIController->Init(characterId, m_SerifCategoryName);
  m_SerifUIController->PlaySerif(m_SerifCategoryName);
  m_SerifUIController->SetCharacterName();
}

// The counterpart of SetupCharacterSerif: the character balloon is locked and hidden before the
// messages start, and stays so if the information balloon is absent.
void FrontUI::SetupSystemMessage(const std::vector<std::string>& messageList) {
  if (m_SerifUIController) {
    m_SerifUIController->SetLockPlaySerif(true);
    m_SerifUIController->SetActiveTextController(false);
    ChangeActive(m_SerifUIController.Get(), false);
  }
  if (!m_HomeSystemInfoMessage) return;
  ChangeActive(m_HomeSystemInfoMessage.Get(), true);
  m_HomeSystemInfoMessage->SetLockPlaySerif(false);
  m_HomeSystemInfoMessage->SetActiveTextController(true);
  m_HomeSystemInfoMessage->Init(messageList);
  m_HomeSystemInfoMessage->PlayMessage();
}

// Templates set these fields by the names listed here, so renaming one means changing the
// templates too. State that exists only at run time, such as m_PartsBuilt and m_Banners, is left
// out.
LUMEVA_COMPONENT_DEFINE(FrontUI, "Tarsk.Home.FrontUI", m_HomeScene, m_SerifUIController, m_HomeSystemInfoMessage,
                        m_ImmersionTimeSetting, m_AnnouncementButton, m_AnnouncementBadge, m_GiftButton, m_GiftCountBadge,
                        m_MissionButton, m_MissionCountBadge, m_BeginnerMissionButton, m_BeginnerMissionCountBadge,
                        m_SerifCategoryName, m_HomeBannerEventScroll, m_PresetButton, m_ArrowRightButton, m_ArrowLeftButton,
                        m_MainToggle, m_HideUiButton, m_MenuUI, m_CharacterTextUi, m_ShowUiButton, m_touchToPlayVoice,
                        m_CharaName, m_CharaTalkText, m_CharaTalkAnimation, m_ArrowAnimator, m_BannerTemplate,
                        m_SerifTemplate, m_SystemInfoTemplate, m_BannerRoot, m_SerifRoot, m_IsImmersible, m_ImmersionTimer);

}  // namespace Tarsk::Home

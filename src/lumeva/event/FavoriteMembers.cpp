/*
 * Lets the player choose a favourite member for an event and sends that choice after a
 * confirmation. Open builds one panel per band category and one tile per available character, and
 * the radio group over the tiles feeds the chosen id back to the dialog. Decide takes that id to a
 * separate confirmation, whose closing starts Send unless it was escaped; a successful send closes
 * the dialog. Closing drops the panels, tiles and radio entries, so the next Open builds them
 * again for its own event. Loads, clicks and replies may arrive late, so their callbacks hold Refs
 * and test them before touching an object.
 */
#include "lumeva/event/FavoriteMembers.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/event/EventScreens.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/enums/BandCategoryExtensions.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Favorite {

namespace {

void FavoriteLabel(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Loads the member picture into `image` while `owner` lives; an empty picture hides it.
void FavoriteImageLoad(const Engine::Component* owner, Engine::Image* image, std::uint32_t characterId) {
  if (!image) return;
  // The picture can arrive after the image is gone, so the callback holds a Ref and tests it
  // instead of keeping the raw pointer.
  Engine::Ref<Engine::Image> target(image);
  Tarsk::SpriteLoader::TryLoadSprite(owner, CharacterImagePath(characterId), System::Action<Engine::Sprite*>([target](Engine::Sprite* sprite) {
                                       if (!target) return;
                                       target->setSprite(sprite);
                                       target->sceneObject()->SetActive(sprite != nullptr);
                                     }));
}

}  // namespace

std::string CharacterImagePath(std::uint32_t characterId) {
  // The id is padded to at least five digits: 42 gives "00042", while 123456 keeps its six. The
  // longest 32-bit id has ten digits, so 16 bytes hold it with its terminator.
  char name[16];
  std::snprintf(name, sizeof name, "%05u", characterId);
  return std::string("BundleObjects/Favorite/Character/") + name;
}

// ---- a member tile ----

void FavoriteMember::Setup(const Tarsk::MstPtr<Tarsk::CharacterMst>& characterMst) {
  // The row is stored before the null test, so a tile set up with none reports an empty
  // CharacterMst, and the dialog neither marks it nor takes an id from it.
  m_CharacterMst = characterMst;
  if (!characterMst) return;
  if (m_SelectedImage && m_Settings) {
    // The category of the character's group row decides the frame; the character's own category is
    // used when no group row is found. A category without settings leaves the sprite as it was.
    const auto group = Tarsk::GroupMstTable::Get(characterMst->MasterGroupId());
    const auto* info = m_Settings->GetGroupInfo(group ? group->Category() : characterMst->Category());
    if (info) m_SelectedImage->setSprite(info->m_MemberSelectBackground.Get());
  }
  FavoriteImageLoad(this, m_Character.Get(), characterMst->Id());
  FavoriteLabel(m_NameText, characterMst->Name());
}

void FavoriteMember::SetSelect(bool on) {
  if (m_ToggleButton) m_ToggleButton->SetSelect(on);
}

// A tile without a toggle counts as not selected.
bool FavoriteMember::IsSelected() const { return m_ToggleButton && m_ToggleButton->IsSelected(); }

// ---- a group panel ----

std::vector<Tarsk::MstPtr<Tarsk::CharacterMst>> FavoriteGroupMemberView::MembersOf(Tarsk::BAND_CATEGORY bandCategory) {
  std::vector<Tarsk::MstPtr<Tarsk::CharacterMst>> members;
  for (const auto& row : Tarsk::CharacterMstTable::Items())
    if (row->Category() == bandCategory && Tarsk::IGameMstExtensions::IsAvailable(*row)) members.push_back(row);
  // Sorting by id makes the tile order independent of the table's row order: ids 12, 3, 7 are
  // shown as 3, 7, 12.
  std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
  return members;
}

void FavoriteGroupMemberView::Setup(Tarsk::BAND_CATEGORY bandCategory) {
  // Cleared first and set again at the very end, so a category with no available member returns
  // early and stays unavailable. EmotionalMemberDialog::Build reads the flag right after Setup and
  // destroys such a panel.
  m_IsAvailable = false;
  const auto members = MembersOf(bandCategory);
  if (members.empty()) return;
  if (m_GroupLogo) {
    if (const auto group = Tarsk::GroupUtils::GetGroupMst(bandCategory)) {
      Engine::Ref<Engine::Image> logo = m_GroupLogo;
      Tarsk::GroupLoader::LoadNameIcon(this, *group, Tarsk::SpriteCallback([logo](Engine::Sprite* sprite) {
                                         if (logo) logo->setSprite(sprite);
                                       }));
    }
  }
  if (m_Background && m_Settings)
    if (const auto* info = m_Settings->GetGroupInfo(bandCategory)) m_Background->setSprite(info->m_AreaBackground.Get());
  if (m_MemberPrefab && m_MemberRoot)
    for (const auto& member : members) {
      // New tiles become children of the member root, which is where GetMemberList looks for them
      // later; no separate list is kept.
      auto* tile = Engine::Instantiate(m_MemberPrefab.Get(), m_MemberRoot.Get());
      if (!tile) continue;
      tile->sceneObject()->SetActive(true);
      tile->Setup(member);
    }
  m_IsAvailable = true;
}

// Walks the direct children of the member root and leaves out the prefab, which may itself sit
// there as the pattern for the tiles. Children without a FavoriteMember component are passed over.
std::vector<FavoriteMember*> FavoriteGroupMemberView::GetMemberList() const {
  std::vector<FavoriteMember*> list;
  if (!m_MemberRoot) return list;
  for (int i = 0; i < m_MemberRoot->childCount(); ++i)
    if (auto* tile = m_MemberRoot->GetChild(i)->GetComponent<FavoriteMember>(); tile && tile != m_MemberPrefab.Get()) list.push_back(tile);
  return list;
}

void FavoriteGroupMemberView::OnDestroy() {
  for (auto* tile : GetMemberList()) Engine::Object::Destroy(tile->sceneObject());
}

// ---- the confirmation ----

void FavoriteConfirmDialog::Setup(const Tarsk::MstPtr<Tarsk::CharacterMst>& characterMst) {
  if (!characterMst) return;
  FavoriteImageLoad(this, m_CharaImage.Get(), characterMst->Id());
  FavoriteLabel(m_DescText, Tarsk::TextMstTable::GetText("Event_Favorite_Confirm_Desc", characterMst->Name()));
}

// Reads the shown text back from the Engine::Text component beside the label; empty when the label
// or that component is absent.
std::string FavoriteConfirmDialog::DescText() const {
  const auto* text = m_DescText ? m_DescText->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

void FavoriteConfirmDialog::DoStart() {
  Engine::Ref<FavoriteConfirmDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
                          if (self) self->Close();
                        }));
}

// The picture and text are cleared on closing, so nothing of the last candidate stays on the
// dialog.
void FavoriteConfirmDialog::DoOnClose() {
  if (m_CharaImage) m_CharaImage->setSprite(nullptr);
  FavoriteLabel(m_DescText, "");
}

}  // namespace Lumeva::Favorite

namespace Lumeva::Event {

using Favorite::FavoriteConfirmDialog;
using Favorite::FavoriteGroupMemberView;
using Favorite::FavoriteMember;

std::vector<Tarsk::BAND_CATEGORY> EmotionalMemberDialog::CategoriesOf(const Tarsk::EventMst& eventMst) {
  // Categories of the characters named by the event, which get a panel even when they are not main
  // groups. Ids without a character row are ignored, and duplicates do no harm because the loop
  // below visits each category once.
  std::vector<Tarsk::BAND_CATEGORY> extra;
  for (std::uint32_t id : eventMst.FavoriteMemberSettingCharacterIds())
    if (const auto row = Tarsk::CharacterMstTable::Get(id)) extra.push_back(row->Category());
  struct Keyed {
    Tarsk::BAND_CATEGORY category;
    bool hasGroup;
    std::int32_t priority;
  };
  std::vector<Keyed> keyed;
  for (std::int32_t value = 0; value < static_cast<std::int32_t>(Tarsk::BAND_CATEGORY::NUM); ++value) {
    const auto category = static_cast<Tarsk::BAND_CATEGORY>(value);
    if (!Tarsk::BandCategoryExtensions::IsMainGroup(category) && std::find(extra.begin(), extra.end(), category) == extra.end()) continue;
    const auto group = Tarsk::GroupUtils::GetGroupMst(category);
    keyed.push_back({category, group != nullptr, group ? group->SortPriority() : 0});
  }
  // Categories without a group row come first, then ascending priority: priorities 20, 10 and no
  // row end up as no row, 10, 20. The stable sort keeps equal keys in the enumeration order in
  // which they were pushed.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.hasGroup != b.hasGroup) return !a.hasGroup;
    return a.priority < b.priority;
  });
  std::vector<Tarsk::BAND_CATEGORY> categories;
  for (const auto& k : keyed) categories.push_back(k.category);
  return categories;
}

// The selection starts from the event's current EmotionalGroupID, compared with character ids in
// Build, or 0 without event data. Input stays locked while the tiles are built and the dialog
// opens. With no event data Build returns before setting m_IsInitialized, so a later Open tries
// again.
void EmotionalMemberDialog::Open(const std::shared_ptr<Tarsk::EventData>& eventData) {
  m_EventData = eventData;
  m_SelectCharacterId = eventData ? eventData->EmotionalGroupID : 0;
  auto lock = Tarsk::InputManager::Lock();
  if (!m_IsInitialized) Build();
  DialogBase::Open();
  Tarsk::InputManager::Unlock(lock);
}

void EmotionalMemberDialog::Build() {
  if (!m_EventData) return;
  if (m_TitleImage) {
    Engine::Ref<Engine::Image> title = m_TitleImage;
    Tarsk::EventLoader::LoadLogo(this, m_EventData->EventId(), Tarsk::SpriteCallback([title](Engine::Sprite* sprite) {
                                   if (title) title->setSprite(sprite);
                                 }));
  }
  if (m_GroupMemberViewPrefab && m_ScrollRoot)
    for (const auto category : CategoriesOf(*m_EventData->EventMst())) {
      auto* panel = Engine::Instantiate(m_GroupMemberViewPrefab.Get(), m_ScrollRoot.Get());
      if (!panel) continue;
      panel->sceneObject()->SetActive(true);
      panel->Setup(category);
      // Checked before the tiles are collected, so m_MemberList takes none from a panel that is
      // about to be destroyed.
      if (!panel->IsAvailable()) {
        Engine::Object::Destroy(panel->sceneObject());
        continue;
      }
      for (auto* tile : panel->GetMemberList()) m_MemberList.emplace_back(tile);
    }
  if (m_MemberToggleButton) {
    std::vector<Tarsk::ToggleButton*> toggles;
    for (const auto& tile : m_MemberList)
      if (tile && tile->Toggle()) toggles.push_back(tile->Toggle());
    m_MemberToggleButton->AddToggles(toggles);
    Engine::Ref<EmotionalMemberDialog> self(this);
    // Picking a tile records its character id and lifts the grayout from the decide button. The
    // tile is matched by toggle pointer because the radio index need not equal the position in
    // m_MemberList.
    m_MemberToggleButton->OnSelected = System::Action<int>([self](int index) {
      if (!self || !self->m_MemberToggleButton) return;
      // Slots emptied by an earlier opening stay in the radio group: find the tile by its toggle.
      const auto* toggle = self->m_MemberToggleButton->GetToggle(index);
      for (const auto& tile : self->m_MemberList)
        if (tile && tile->Toggle() == toggle && tile->CharacterMst()) {
          self->m_SelectCharacterId = tile->CharacterMst()->Id();
          self->SetAppendButtonGrayout(0, false);
        }
    });
  }
  // Marks the tile of the current choice and clears the others; a tile without a character row is
  // never marked.
  for (const auto& tile : m_MemberList)
    if (tile) tile->SetSelect(tile->CharacterMst() && tile->CharacterMst()->Id() == m_SelectCharacterId);
  // SetViewOnly returns at once when the mode is unchanged, but the tiles are new and still need
  // their clicks silenced. Resetting the flag to false first makes a remembered view-only mode
  // apply to them.
  const bool viewOnly = m_IsViewOnly;
  m_IsViewOnly = false;
  SetViewOnly(viewOnly);
  // While choosing, the decide button starts grayed out until a tile is selected, even if a
  // current choice is marked. In view-only mode it stays usable, since Decide then just closes the
  // dialog.
  SetAppendButtonGrayout(0, !m_IsViewOnly);
  m_IsInitialized = true;
}

// View-only gives each toggle an empty click action, so a tap no longer reaches the radio group;
// going back to choosing binds the clicks again. It may be called before Open: the flag is kept
// and Build applies it.
void EmotionalMemberDialog::SetViewOnly(bool isViewOnly) {
  if (m_IsViewOnly == isViewOnly) return;
  m_IsViewOnly = isViewOnly;
  if (isViewOnly) {
    for (const auto& tile : m_MemberList)
      if (tile && tile->Toggle()) tile->Toggle()->OnClick = System::Action<>([] {});
    return;
  }
  BindToggles();
}

// Each toggle's click selects its own slot in the radio group. The index is captured by value and
// counts the group's slots, so empty ones are skipped without shifting the rest.
void EmotionalMemberDialog::BindToggles() {
  if (!m_MemberToggleButton) return;
  Engine::Ref<Tarsk::ToggleRadio> radio = m_MemberToggleButton;
  for (int i = 0; i < m_MemberToggleButton->ToggleCount(); ++i)
    if (auto* toggle = m_MemberToggleButton->GetToggle(i)) toggle->OnClick = System::Action<>([radio, i] {
      if (radio) radio->SelectToggle(i);
    });
}

void EmotionalMemberDialog::DoStart() {
  Engine::Ref<EmotionalMemberDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
                          if (self) self->Decide();
                        }));
  if (m_HelpButton) m_HelpButton->SetOnClick(Action([] { Tarsk::Navigation::OpenNavigationDialog("Event_EmotionalRanking", nullptr); }));
}

void EmotionalMemberDialog::Decide() {
  if (m_Sending) return;
  // Set before the checks below, so it remains even when no member is chosen and the dialog stays
  // open; DoOnClickEscapeButton overwrites it for that reason.
  SetResultCode(Tarsk::DialogResultCode::Append_0);
  if (m_IsViewOnly) return Close();
  if (m_SelectCharacterId == 0) return ShowMessage(Tarsk::TextMstTable::GetText("EventEmotionalSetting_SelectMember"));
  // An earlier confirmation is destroyed first, and the reference cleared, so a failed load below
  // cannot reopen the old one.
  if (m_ConfirmDialog) Engine::Object::Destroy(m_ConfirmDialog->sceneObject());
  m_ConfirmDialog = nullptr;
  Engine::Transform* parent = nullptr;
  // The confirmation goes under the main canvas if there is one, otherwise beside this dialog
  // under the same parent.
  if (auto* controller = Tarsk::UIController::Instance(); controller && controller->MainCanvas()) parent = controller->MainCanvas()->transform();
  else parent = sceneObject()->transform()->parent();
  // A template that fails to load is logged and leaves m_ConfirmDialog null; the method then
  // returns with nothing sent and the choice still open.
  try {
    auto* root = Engine::SceneTemplate::Load(FavoriteConfirmDialog::kTemplatePath)->Instantiate(parent);
    m_ConfirmDialog = root ? root->GetComponentInChildren<FavoriteConfirmDialog>(true) : nullptr;
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("favourite member: ") + e.what());
  }
  if (!m_ConfirmDialog) return;
  m_ConfirmDialog->Setup(Tarsk::CharacterMstTable::Get(m_SelectCharacterId));
  Engine::Ref<EmotionalMemberDialog> self(this);
  // Escaping the confirmation returns to the choice; any other result code sends it. The Ref
  // covers this dialog being destroyed while the confirmation is still up.
  m_ConfirmDialog->OnClosedOnce = ResultAction([self](Tarsk::DialogResultCode code) {
    if (self && code != Tarsk::DialogResultCode::Escape) self->Send();
  });
  m_ConfirmDialog->Open();
}

void EmotionalMemberDialog::Send() {
  if (!m_EventData || m_Sending) return;
  // Blocks a second Decide or Send until one of the two callbacks clears it.
  m_Sending = true;
  auto lock = Tarsk::InputManager::Lock();
  Engine::Ref<EmotionalMemberDialog> self(this);
  const std::uint32_t eventId = m_EventData->EventId();
  Tarsk::MngEventData::SendEventSetFavoriteMember(eventId, m_SelectCharacterId, Action([self, lock] {
                                                    // Input is unlocked before the test of self, in both
                                                    // callbacks, so the lock is released even if the
                                                    // dialog was destroyed while waiting for the reply.
                                                    Tarsk::InputManager::Unlock(lock);
                                                    if (!self) return;
                                                    self->m_Sending = false;
                                                    self->SetResultCode(Tarsk::DialogResultCode::Append_0);
                                                    self->Close();
                                                  }),
                                                  System::Action<Tarsk::RESULT_CODE>([self, lock](Tarsk::RESULT_CODE) {
                                                    // The transport has said why; the choice stays open to send again.
                                                    Tarsk::InputManager::Unlock(lock);
                                                    if (self) self->m_Sending = false;
                                                  }));
}

void EmotionalMemberDialog::ShowMessage(const std::string& text) {
  // The message dialog is created on first need and reused afterwards. Without a UIController, or
  // if it cannot be opened, ShowEventMessage shows the text instead.
  if (!m_MessageDialog && Tarsk::UIController::Instance())
    m_MessageDialog = Tarsk::UIController::OpenUI<Tarsk::ShortMessageDialog>("", false);
  if (!m_MessageDialog) return ShowEventMessage(text);
  m_MessageDialog->Initialize(text, kMessageSeconds);
  m_MessageDialog->Open();
}

void EmotionalMemberDialog::DoOnClickEscapeButton() {
  // The back key as the escape button: an earlier decide must not pass for a choice.
  SetResultCode(Tarsk::DialogResultCode::Escape);
  Close();
}

void EmotionalMemberDialog::DoOnOpen() {
  // Resets the scroll position on opening, so the list does not keep the place where it was last
  // left.
  if (auto* scroll = GetComponentInChildren<Engine::ScrollRect>(true)) scroll->setVerticalNormalizedPosition(1.0f);
}

void EmotionalMemberDialog::DoOnClose() { Drop(); }

// Undoes Build so that the next Open starts afresh. The radio group lets go of the toggles and its
// handler before the panels that own them are destroyed.
void EmotionalMemberDialog::Drop() {
  m_IsInitialized = false;
  if (m_MemberToggleButton) {
    m_MemberToggleButton->RemoveToggles(System::Action<Tarsk::ToggleButton*>([](Tarsk::ToggleButton*) {}));
    m_MemberToggleButton->OnSelected = nullptr;
  }
  if (m_ScrollRoot)
    for (int i = m_ScrollRoot->childCount() - 1; i >= 0; --i) {
      auto* child = m_ScrollRoot->GetChild(i)->sceneObject();
      if (m_GroupMemberViewPrefab && child == m_GroupMemberViewPrefab->sceneObject()) continue;
      Engine::Object::Destroy(child);
    }
  m_MemberList.clear();
}

void EmotionalMemberDialog::DoOnDestroy() {
  // The confirmation lives under the canvas or a shared parent, not under this dialog, so it has
  // to be destroyed explicitly.
  if (m_ConfirmDialog) Engine::Object::Destroy(m_ConfirmDialog->sceneObject());
}

}  // namespace Lumeva::Event

// Lists the fields set from the layout; m_CharacterMst is runtime state filled by Setup and is
// left out.
LUMEVA_COMPONENT_DEFINE(Lumeva::Favorite::FavoriteMember, "Lumeva.Favorite.FavoriteMember", m_Settings, m_ToggleButton, m_Character,
                        m_SelectedImage, m_NameText);
LUMEVA_COMPONENT_DEFINE(Lumeva::Favorite::FavoriteGroupMemberView, "Lumeva.Favorite.FavoriteGroupMemberView", m_Settings, m_GroupLogo,
                        m_Background, m_MemberRoot, m_MemberPrefab);
LUMEVA_DERIVED_COMPONENT_DEFINE(Lumeva::Favorite::FavoriteConfirmDialog, Tarsk::DialogBase, "Lumeva.Favorite.FavoriteConfirmDialog",
                                m_CharaImage, m_DescText);
// The runtime state, from m_IsInitialized to m_Sending, is likewise not listed here; Open, Build
// and the callbacks maintain it.
LUMEVA_DERIVED_COMPONENT_DEFINE(Lumeva::Event::EmotionalMemberDialog, Tarsk::DialogBase, "Lumeva.Event.EmotionalMemberDialog",
                                m_GroupMemberViewPrefab, m_ScrollRoot, m_MemberToggleButton, m_TitleText, m_TitleImage, m_HelpButton);

#pragma once
// The favourite member of an event with a member ranking: the dialog that lists the available
// characters group by group (a panel per band category, a tile per member, one selected at a
// time) and the confirmation that must be answered before the choice is sent; each group's
// backgrounds come from the shared favourite settings.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/favorite/FavoriteSettings.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Lumeva::Favorite {

// "BundleObjects/Favorite/Character/{0:D5}": the picture of a member in the choice.
std::string CharacterImagePath(std::uint32_t characterId);

class FavoriteMember : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const Tarsk::MstPtr<Tarsk::CharacterMst>& characterMst);
  void SetSelect(bool on);
  bool IsSelected() const;
  const Tarsk::MstPtr<Tarsk::CharacterMst>& CharacterMst() const { return m_CharacterMst; }
  Tarsk::ToggleButton* Toggle() const { return m_ToggleButton.Get(); }

 private:
  Engine::Ref<FavoriteSettings> m_Settings;
  Engine::Ref<Tarsk::ToggleButton> m_ToggleButton;
  Engine::Ref<Engine::Image> m_Character;
  Engine::Ref<Engine::Image> m_SelectedImage;
  Engine::Ref<Tarsk::TextMeshUI> m_NameText;
  Tarsk::MstPtr<Tarsk::CharacterMst> m_CharacterMst;

 public:
  LUMEVA_COMPONENT_DECLARE(FavoriteMember);
};

class FavoriteGroupMemberView : public Fenlow::FenlowBehaviour {
 public:
  // The members of the category whose release label is open now, by character id.
  static std::vector<Tarsk::MstPtr<Tarsk::CharacterMst>> MembersOf(Tarsk::BAND_CATEGORY bandCategory);
  void Setup(Tarsk::BAND_CATEGORY bandCategory);
  std::vector<FavoriteMember*> GetMemberList() const;
  bool IsAvailable() const { return m_IsAvailable; }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<FavoriteSettings> m_Settings;
  Engine::Ref<Engine::Image> m_GroupLogo;
  Engine::Ref<Engine::Image> m_Background;
  Engine::Ref<Engine::RectTransform> m_MemberRoot;
  Engine::Ref<FavoriteMember> m_MemberPrefab;
  bool m_IsAvailable = false;

 public:
  LUMEVA_COMPONENT_DECLARE(FavoriteGroupMemberView);
};

class FavoriteConfirmDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kTemplatePath = "event/FavoriteConfirmDialog";
  void Setup(const Tarsk::MstPtr<Tarsk::CharacterMst>& characterMst);
  std::string DescText() const;

 protected:
  void DoStart() override;
  void DoOnClose() override;

 private:
  Engine::Ref<Engine::Image> m_CharaImage;
  Engine::Ref<Tarsk::TextMeshUI> m_DescText;

 public:
  LUMEVA_COMPONENT_DECLARE(FavoriteConfirmDialog);
};

}  // namespace Lumeva::Favorite

namespace Lumeva::Event {

class EmotionalMemberDialog : public Tarsk::DialogBase {
 public:
  static constexpr float kMessageSeconds = 1.8f;
  // The band categories the dialog lists for the event: the main groups and those of the
  // characters the event names, by the group's sort priority (categories without a group row
  // first, equal keys in enumeration order).
  static std::vector<Tarsk::BAND_CATEGORY> CategoriesOf(const Tarsk::EventMst& eventMst);

  void Open(const std::shared_ptr<Tarsk::EventData>& eventData);
  void SetViewOnly(bool isViewOnly);
  bool IsViewOnly() const { return m_IsViewOnly; }
  std::uint32_t SelectCharacterId() const { return m_SelectCharacterId; }
  const std::vector<Engine::Ref<Favorite::FavoriteMember>>& Members() const { return m_MemberList; }
  Favorite::FavoriteConfirmDialog* ConfirmDialog() const { return m_ConfirmDialog.Get(); }
  // The decide button (appended button 0).
  void Decide();
  bool IsSending() const { return m_Sending; }

 protected:
  void DoStart() override;
  void DoOnDestroy() override;
  void DoOnOpen() override;
  void DoOnClose() override;
  void DoOnClickEscapeButton() override;

 private:
  void Build();
  void Drop();
  void Send();
  void ShowMessage(const std::string& text);
  void BindToggles();

  Engine::Ref<Favorite::FavoriteGroupMemberView> m_GroupMemberViewPrefab;
  Engine::Ref<Engine::RectTransform> m_ScrollRoot;
  Engine::Ref<Tarsk::ToggleRadio> m_MemberToggleButton;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Engine::Image> m_TitleImage;
  Engine::Ref<Tarsk::ButtonEvent> m_HelpButton;
  bool m_IsInitialized = false;
  std::shared_ptr<Tarsk::EventData> m_EventData;
  std::vector<Engine::Ref<Favorite::FavoriteMember>> m_MemberList;
  Engine::Ref<Tarsk::ShortMessageDialog> m_MessageDialog;
  Engine::Ref<Favorite::FavoriteConfirmDialog> m_ConfirmDialog;
  std::uint32_t m_SelectCharacterId = 0;
  bool m_IsViewOnly = false;
  bool m_Sending = false;

 public:
  LUMEVA_COMPONENT_DECLARE(EmotionalMemberDialog);
};

}  // namespace Lumeva::Event

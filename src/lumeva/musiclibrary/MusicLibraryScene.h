#pragma once
// The music library screen: every released song with its jacket, title, artist, author line
// and release date; a word search, the series and group filter, sorts by release date or
// reading in either direction, each song's detail card and preview, and a live of the song
// through the live selection helpers. Search text, sort and filters live in the music library
// save data. The sort bar is the shared sort menu (key dropdown, direction, filter); the screen's
// bar, list and count fade in and out with its menu tween.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/Renderers.h"
#include "engine/controls/InputField.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "lumeva/musiclibrary/MusicLibrarySearch.h"
#include "lumeva/musicselect/LiveSelectLackWindow.h"
#include "lumeva/musicselect/MusicFilterDialog.h"
#include "tarsk/scene/SceneBase.h"
#include "fenlow/tween/TweenNumbers.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/menus/SortMenu.h"

namespace Lumeva::MusicLibrary {

using SongPtr = Tarsk::MstPtr<Tarsk::MusicMst>;

// The music filter dialog bound to the library's save data: groups and categories only.
class MusicLibraryMusicFilterDialog : public MusicFilterDialog {
 public:
  void OnAllSelect() override;
  void OnAllRelease() override;
  void SaveFilterData() override;
  void LoadFilterData() override;
  void ApplyFilterData() override;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicLibraryMusicFilterDialog);
};

class MusicLibraryScrollCell : public Tarsk::ScrollItemBase {
 public:
  System::Action<int> OnClickSelectCell;
  System::Action<SongPtr, int> OnClickMusicDetail;
  System::Action<SongPtr> OnClickLive;
  void UpdateContent(const SongPtr& song, int selectedIndex);
  std::string TitleText() const { return m_Title ? m_Title->GetText() : std::string(); }
  std::string DateText() const;
  bool IsSelected() const { return m_Selected && m_Selected->activeSelf(); }
  Tarsk::ButtonEvent* LiveButton() const { return m_LiveButton.Get(); }
  Tarsk::ButtonEvent* DetailButton() const { return m_DetailButton.Get(); }
  Tarsk::ButtonEvent* Body() const { return m_Body.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Body;
  Engine::Ref<Tarsk::ButtonEvent> m_DetailButton;
  Engine::Ref<Tarsk::ButtonEvent> m_LiveButton;
  Engine::Ref<Engine::SceneObject> m_Selected;
  Engine::Ref<Engine::Image> m_Jacket;
  Engine::Ref<Engine::Image> m_SeriesLogo;
  Engine::Ref<Tarsk::TextMeshUI> m_Title;
  Engine::Ref<Tarsk::TextMeshUI> m_Artist;
  Engine::Ref<Tarsk::TextMeshUI> m_Author;
  Engine::Ref<Tarsk::TextMeshUI> m_ReleaseDate;
  SongPtr m_Song;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicLibraryScrollCell);
};

class MusicLibraryScroll : public Tarsk::ScrollBase<MusicLibraryScrollCell> {
 public:
  System::Action<SongPtr> OnSelectMusic;
  System::Action<SongPtr, int> OnMusicDetail;
  System::Action<SongPtr> OnLive;
  void SetItems(std::vector<SongPtr> songs, System::Action<> onBuilt);
  // Selects a position (reported when it changes) and refreshes the markers.
  void UpdateSelection(int index);
  void ResetSelectedIndex() { m_SelectedIndex = -1; RefreshCells(); }
  void JumpToPosition(int index);
  SongPtr GetSelectMusic() const;
  int SelectedIndex() const { return m_SelectedIndex; }
  const std::vector<SongPtr>& Items() const { return m_Items; }
  MusicLibraryScrollCell* CellOf(int index) const;

 private:
  void RefreshCells();
  std::vector<SongPtr> m_Items;
  std::vector<Engine::Ref<MusicLibraryScrollCell>> m_Cells;
  int m_SelectedIndex = -1;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicLibraryScroll);
};

// The detail card of a song of the shown list, with previous and next (wrapping).
class MusicLibraryMusicDetailDialog : public Tarsk::DialogBase {
 public:
  System::Action<SongPtr> OnLive;
  System::Action<SongPtr, int> OnChangeMusic;
  void OpenMusicDetail(int index, std::vector<SongPtr> songs);
  void Move(int step);
  int Index() const { return m_Index; }
  std::string TitleText() const { return m_Title ? m_Title->GetText() : std::string(); }
  Tarsk::ButtonEvent* PrevButton() const { return m_Prev.Get(); }
  Tarsk::ButtonEvent* NextButton() const { return m_Next.Get(); }
  Tarsk::ButtonEvent* LiveButton() const { return m_Live.Get(); }

 protected:
  void DoAwake() override;

 private:
  void Show();
  Engine::Ref<Tarsk::TextMeshUI> m_Title;
  Engine::Ref<Tarsk::TextMeshUI> m_Artist;
  Engine::Ref<Tarsk::TextMeshUI> m_Detail;
  Engine::Ref<Tarsk::TextMeshUI> m_Comment;
  Engine::Ref<Tarsk::TextMeshUI> m_Reference;
  Engine::Ref<Engine::Image> m_Attribute;
  Engine::Ref<Engine::Image> m_Jacket;
  Engine::Ref<Tarsk::ButtonEvent> m_Prev;
  Engine::Ref<Tarsk::ButtonEvent> m_Next;
  Engine::Ref<Tarsk::ButtonEvent> m_Live;
  std::vector<SongPtr> m_Songs;
  int m_Index = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicLibraryMusicDetailDialog);
};

class MusicLibraryScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MySave {
    std::uint32_t MusicId = 0;
  };
  static constexpr float kShortMessageTime = 1.8f;

  MusicLibraryScene();
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MusicLibraryScene; }
  std::any CreateSceneSaveData() override { return m_MySave; }
  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  // Search controller.
  void OnSubmit(const std::string& text);
  void OnOrder();
  void OnSort(SortType type);
  void OpenFilterDialog();
  bool IsDefaultFilter() const;
  // List controller.
  void UpdateMusicList(std::vector<SongPtr> songs, std::uint32_t prevMusicId);
  void OpenMusicDetailDialog(const SongPtr& song, int index);
  void LiveSelect(const SongPtr& song);

  MusicLibraryScroll* Scroll() const { return m_Scroll.Get(); }
  MusicLibraryMusicFilterDialog* FilterDialog() const { return m_FilterDialog.Get(); }
  MusicLibraryMusicDetailDialog* DetailDialog() const { return m_DetailDialog.Get(); }
  // The stamina lack window once the stamina check has shown it.
  StaminaBoostLackWindow* LackWindow() const { return m_LackWindow.Window(); }
  Engine::InputField* SearchField() const {
    return m_SearchMenu && m_SearchMenu->InputField() ? m_SearchMenu->InputField()->Field() : nullptr;
  }
  Tarsk::ButtonEvent* SearchButton() const { return m_SearchMenu ? m_SearchMenu->SearchButton() : nullptr; }
  Tarsk::ButtonEvent* FilterButton() const { return m_SortMenu ? m_SortMenu->FilterButton() : nullptr; }
  SortMenu* SortBar() const { return m_SortMenu.Get(); }
  Tarsk::MenuTween* ScreenTween() const { return m_MenuTween.Get(); }
  std::string CountText() const { return m_CountText ? m_CountText->GetText() : std::string(); }
  bool IsFilterMarkShown() const { return m_SortMenu && m_SortMenu->IsSortAdaptationImageActive(); }
  const std::vector<std::string>& ShownMessages() const { return m_ShownMessages; }
  std::uint32_t PlayingBgmId() const { return m_PlayingBgmId; }
  // The blurred jacket behind the list (back) and the one fading out over it (front).
  Engine::Image* BackJacket() const { return m_BackJacket.Get(); }
  Engine::Image* FrontJacket() const { return m_FrontJacket.Get(); }
  // A preview still preparing (its playback not started yet).
  bool IsPreviewPreparing() const { return m_PreparePlay != nullptr; }
  const MySave& Saved() const { return m_MySave; }

 protected:
  void DoOnDestroy() override;

 private:
  void Changed(std::vector<SongPtr> list);
  void RefreshSortButton();
  void ShowMessage(const std::string& text);
  void OnSelectMusic(const SongPtr& song);
  // The background jacket of `song`: the one shown stays in front and fades out once the new
  // one has loaded behind it.
  void SetJacket(const SongPtr& song);
  void CancelPreparation();
  std::optional<MusicList> Search(const std::string& text, const CategoryFilter& categories, const GroupFilter& groups) const;

  Engine::Ref<MusicLibraryScroll> m_Scroll;
  Engine::Ref<SearchMenu> m_SearchMenu;
  Engine::Ref<SortMenu> m_SortMenu;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Tarsk::TextMeshUI> m_CountText;
  Engine::Ref<Engine::Image> m_BackJacket;
  Engine::Ref<Engine::Image> m_FrontJacket;
  float m_FadeDuration = 0.25f;
  Engine::Ref<Engine::SceneTemplate> m_FilterDialogTemplate;
  Engine::Ref<Engine::SceneTemplate> m_DetailDialogTemplate;
  std::vector<std::string> m_IgnoreStrings;

  MySave m_MySave;
  std::optional<std::regex> m_IgnoreJoinText;
  std::string m_LatestSearchText;
  std::vector<SongPtr> m_LatestSearchMusicMsts;
  std::vector<SongPtr> m_Shown;
  std::uint32_t m_PrevMusicId = 0;
  SongPtr m_CurrentSong;
  std::uint32_t m_PlayingBgmId = 0;
  std::unique_ptr<Tarsk::SoundManager::PlaybackHandle> m_PlaybackHandle;
  // The pending preparation of the preview (none once it has ended).
  Tarsk::SoundManager::Disposable m_PreparePlay;
  Tarsk::SpriteLoadHandle m_JacketLoad;
  Engine::Ref<Fenlow::TweenValue> m_FrontFade;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  Engine::Ref<MusicLibraryMusicFilterDialog> m_FilterDialog;
  Engine::Ref<MusicLibraryMusicDetailDialog> m_DetailDialog;
  // Shown by the stamina check when a live is started short of stamina.
  LiveSelectLackWindow m_LackWindow;
  std::vector<std::string> m_ShownMessages;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicLibraryScene);
};

}  // namespace Lumeva::MusicLibrary

/*
 * Runs the music library screen: a searchable, sortable and filterable song list with a looping
 * preview, a blurred jacket behind it, a detail card and a way into a live. ReloadScene, a
 * submitted text, a sort or an applied filter produces a list, which goes through Changed and
 * UpdateMusicList into the scroll. The scroll's selection then comes back through OnSelectMusic,
 * which changes the jacket and the preview. Sort, filter and search settings live in the shared
 * save section and are changed in memory first, then written on apply, back or exit. Callbacks
 * hold a Ref to their owner and check it before use.
 */
#include "lumeva/musiclibrary/MusicLibraryScene.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/musicselect/LiveSelectSceneUtility.h"
#include "lumeva/musicselect/SideScreenTransition.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/decor/GroupMaterials.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva::MusicLibrary {

using Tarsk::BAND_CATEGORY;

namespace {

// Hands out the live section by reference: a change is seen by the next reader at once, but is
// stored only when WriteLibrarySave runs.
Tarsk::Data::SaveData::MusicLibrarySaveData& LibrarySave() { return Tarsk::MngSaveData::MusicLibrarySaveData(); }

void WriteLibrarySave() {
  // A failed write is only logged; the settings in memory stay in use.
  if (!LibrarySave().Save()) Engine::Log::Warning("music library: the save section was not written");
}

// The picture at `path` on `image`, hidden until it has loaded (and when it does not).
void LoadInto(const Engine::Component* owner, const Engine::Ref<Engine::Image>& image, const std::string& path, bool plain) {
  if (!image) return;
  image->setEnabled(false);
  // With plain false no load is started and the image stays hidden.
  if (!plain) return;
  Tarsk::SpriteLoader::TryLoadSprite(owner, path, [image](Engine::Sprite* sprite) {
    // The sprite can arrive after the image has gone, so the captured Ref is checked again here.
    if (!image || !sprite) return;
    image->setSprite(sprite);
    image->setEnabled(true);
  });
}

// Replaces every occurrence of `what`. The search resumes behind the inserted text, so a
// replacement that contains `what` is not replaced again. `what` must not be empty, since an empty
// text is found everywhere and the loop would not end. For example, "a<br>b" with "<br>" and "\n"
// becomes two lines.
std::string Without(std::string text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

// ---- the filter dialog on the library's filters ----

void MusicLibraryMusicFilterDialog::OnAllSelect() {
  for (const auto& [category, content] : Contents())
    if (content) content->AllCheck(true);
}

void MusicLibraryMusicFilterDialog::OnAllRelease() {
  for (const auto& [category, content] : Contents()) {
    if (!content) continue;
    content->AllCheck(false);
    content->SetGrayoutGroup(false);
  }
}

// Writes the whole library section, including sort and search text. The dialog's own filters are
// in it only after ApplyFilterData has copied them there.
void MusicLibraryMusicFilterDialog::SaveFilterData() { WriteLibrarySave(); }

// The dialog edits copies of the saved filters, so choices that are not applied leave the save,
// and the list built from it, as they were.
void MusicLibraryMusicFilterDialog::LoadFilterData() {
  auto& save = LibrarySave();
  // Cleared first, so a category that the save no longer has does not survive from an earlier
  // opening.
  m_MusicGroupFilter.clear();
  for (const auto& [category, flags] : save.MusicGroupFilter()) m_MusicGroupFilter[category] = flags;
  m_MusicCategoryFilter = save.MusicCategoryFilter();
}

void MusicLibraryMusicFilterDialog::ApplyFilterData() {
  auto& save = LibrarySave();
  save.MusicGroupFilter() = m_MusicGroupFilter;
  save.MusicCategoryFilter() = m_MusicCategoryFilter;
}

// ---- cells ----

void MusicLibraryScrollCell::Awake() {
  ScrollItemBase::Awake();
  Engine::Ref<MusicLibraryScrollCell> self(this);
  // Index and song are read at the click, not captured here, because a cell is given other rows as
  // the list scrolls.
  if (m_Body) m_Body->SetOnClick([self] { if (self) self->OnClickSelectCell.Call(self->Index()); });
  if (m_DetailButton) m_DetailButton->SetOnClick([self] { if (self && self->m_Song) self->OnClickMusicDetail.Call(self->m_Song, self->Index()); });
  if (m_LiveButton) m_LiveButton->SetOnClick([self] { if (self && self->m_Song) self->OnClickLive.Call(self->m_Song); });
}

// Reads back the text on the label, or an empty string when the label is missing or was hidden for
// a song without a date.
std::string MusicLibraryScrollCell::DateText() const {
  return m_ReleaseDate && m_ReleaseDate->sceneObject()->activeSelf() ? m_ReleaseDate->GetText() : std::string();
}

void MusicLibraryScrollCell::UpdateContent(const SongPtr& song, int selectedIndex) {
  // Done before the early return below: when only the selection moves, the song is the same but
  // the mark still has to change.
  if (m_Selected) m_Selected->SetActive(selectedIndex == Index());
  // The same song pointer skips the texts and, above all, the image loads, which would hide the
  // pictures again. A null song leaves the cell's content as it is.
  if (!song || song == m_Song) return;
  m_Song = song;
  if (m_Title) m_Title->SetText(Without(song->Name(), "\n", ""));
  if (m_Artist) m_Artist->SetText(Without(song->Artist(), "\n", ""));
  // Both forms of line break become the same spacing text, so the credits run on in one line.
  if (m_Author) m_Author->SetText(Without(Without(song->DetailInfo(), "<br>", "\xE3\x80\x80"), "\n", "\xE3\x80\x80"));
  if (m_ReleaseDate) {
    const auto& date = song->ReleaseDateTime();
    // A Unix time of 0 counts as no release date and hides the label.
    m_ReleaseDate->sceneObject()->SetActive(date.UnixTime() != 0);
    char text[16];
    // The month and day are padded to two digits: 5 March 2021 gives "2021/03/05", ten characters
    // and the terminator in the buffer of 16.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.Year(), date.Month(), date.Day());
    m_ReleaseDate->SetText(Tarsk::TextMstTable::GetText("MusicLibrary_ReleaseDate", std::string(text)));
  }
  LoadInto(this, m_Jacket, "BundleObjects/Music/Jacket/" + song->JacketImageName(), Tarsk::AssetNames::IsPlainName(song->JacketImageName()));
  char series[8];
  // The logo files carry a two-digit number: a category with the value 3 loads "seriouslogo_03".
  std::snprintf(series, sizeof series, "%02d", static_cast<int>(song->BandCategory()));
  LoadInto(this, m_SeriesLogo, std::string("BundleObjects/SeriesLogo/seriouslogo_") + series, true);
}

// ---- the list ----

void MusicLibraryScroll::SetItems(std::vector<SongPtr> songs, System::Action<> onBuilt) {
  // Replaced before Create, because the item callback below fills the cells from m_Items.
  m_Items = std::move(songs);
  Engine::Ref<MusicLibraryScroll> self(this);
  OnInitializeItem = System::Action<MusicLibraryScrollCell*>([self](MusicLibraryScrollCell* cell) {
    if (!self || !cell) return;
    // The callback can come many times for one cell. The search makes sure that a cell is recorded
    // and its events connected once, while its content is refreshed on each call.
    if (std::find(self->m_Cells.begin(), self->m_Cells.end(), Engine::Ref<MusicLibraryScrollCell>(cell)) == self->m_Cells.end()) {
      self->m_Cells.emplace_back(cell);
      cell->OnClickSelectCell = [self](int i) { if (self) self->UpdateSelection(i); };
      cell->OnClickMusicDetail = [self](SongPtr song, int i) { if (self) self->OnMusicDetail.Call(std::move(song), i); };
      cell->OnClickLive = [self](SongPtr song) { if (self) self->OnLive.Call(std::move(song)); };
    }
    const int index = cell->Index();
    if (index >= 0 && index < static_cast<int>(self->m_Items.size()))
      cell->UpdateContent(self->m_Items[static_cast<std::size_t>(index)], self->m_SelectedIndex);
  });
  Create(static_cast<int>(m_Items.size()), 0, std::move(onBuilt), false);
}

// Ignores an index outside the list, so selecting row 0 of an empty list does nothing. The cells
// are redrawn even when the index stays the same, but OnSelectMusic is called only when it
// changes. It compares indexes, not songs, which is why UpdateMusicList resets the selection when
// the song has left the list.
void MusicLibraryScroll::UpdateSelection(int index) {
  if (index < 0 || index >= static_cast<int>(m_Items.size())) return;
  const bool changed = index != m_SelectedIndex;
  m_SelectedIndex = index;
  RefreshCells();
  if (changed) OnSelectMusic.Call(m_Items[static_cast<std::size_t>(index)]);
}

// After a shorter list has been set, a cell may still carry an index past the end; such cells are
// skipped.
void MusicLibraryScroll::RefreshCells() {
  for (const auto& cell : m_Cells)
    if (cell && cell->Index() >= 0 && cell->Index() < static_cast<int>(m_Items.size()))
      cell->UpdateContent(m_Items[static_cast<std::size_t>(cell->Index())], m_SelectedIndex);
}

void MusicLibraryScroll::JumpToPosition(int index) {
  if (index >= 0 && index < static_cast<int>(m_Items.size())) ScrollItemToView(index);
}

// Gives null when nothing valid is selected. It looks into the current m_Items, so UpdateMusicList
// asks for the old selection before it calls SetItems.
SongPtr MusicLibraryScroll::GetSelectMusic() const {
  return m_SelectedIndex >= 0 && m_SelectedIndex < static_cast<int>(m_Items.size()) ? m_Items[static_cast<std::size_t>(m_SelectedIndex)]
                                                                                    : nullptr;
}

MusicLibraryScrollCell* MusicLibraryScroll::CellOf(int index) const {
  for (const auto& cell : m_Cells)
    if (cell && cell->Index() == index && cell->sceneObject()->activeInHierarchy()) return cell.Get();
  return nullptr;
}

// ---- the detail card ----

void MusicLibraryMusicDetailDialog::DoAwake() {
  Engine::Ref<MusicLibraryMusicDetailDialog> self(this);
  if (m_Prev) m_Prev->SetOnClick([self] { if (self) self->Move(-1); });
  if (m_Next) m_Next->SetOnClick([self] { if (self) self->Move(1); });
  if (m_Live)
    m_Live->SetOnClick([self] {
      // The song is looked up at the press, so it is the one reached with the arrows and not the
      // one the card was opened with.
      if (self && self->m_Index < static_cast<int>(self->m_Songs.size())) self->OnLive.Call(self->m_Songs[static_cast<std::size_t>(self->m_Index)]);
    });
}

void MusicLibraryMusicDetailDialog::OpenMusicDetail(int index, std::vector<SongPtr> songs) {
  m_Songs = std::move(songs);
  // An empty list leaves the card closed; Show and Move rely on a valid m_Index into a list with
  // at least one song.
  if (m_Songs.empty()) return;
  // An index outside the list is pulled to the nearest end: 7 in a list of five songs opens the
  // last one, index 4.
  m_Index = std::clamp(index, 0, static_cast<int>(m_Songs.size()) - 1);
  // With a single song the arrows would lead back to the same card, so they are hidden.
  const bool several = m_Songs.size() > 1;
  if (m_Prev) m_Prev->sceneObject()->SetActive(several);
  if (m_Next) m_Next->sceneObject()->SetActive(several);
  // Filled before Open, so the card does not appear with the previous song.
  Show();
  Open();
}

void MusicLibraryMusicDetailDialog::Move(int step) {
  if (m_Songs.empty()) return;
  const int count = static_cast<int>(m_Songs.size());
  // Wraps at both ends. The remainder of a negative number is negative in C++, hence the added
  // count: with five songs, a step of -1 from 0 gives -1, then 4, and a step of 1 from 4 gives 0.
  m_Index = ((m_Index + step) % count + count) % count;
  Show();
  // Lets the scene move the list's selection along, and with it the preview.
  OnChangeMusic.Call(m_Songs[static_cast<std::size_t>(m_Index)], m_Index);
}

void MusicLibraryMusicDetailDialog::Show() {
  const auto& song = m_Songs[static_cast<std::size_t>(m_Index)];
  if (m_Title) m_Title->SetText(song->Name());
  if (m_Artist) m_Artist->SetText(song->Artist());
  // Unlike the cell, the card has room for several lines, so the breaks are kept.
  if (m_Detail) m_Detail->SetText(Without(song->DetailInfo(), "<br>", "\n"));
  if (m_Comment) m_Comment->SetText(song->DictionaryComment());
  if (m_Reference) {
    m_Reference->sceneObject()->SetActive(!song->DictionaryReference().empty());
    m_Reference->SetText(Tarsk::TextMstTable::GetText("MusicDetail_Reference", song->DictionaryReference()));
  }
  if (m_Attribute) {
    // The first live row of this song decides the colour; a song without one is shown in white.
    Engine::Color color = Engine::Color::white();
    for (const auto& live : Tarsk::LiveMstTable::Items())
      if (live && live->MasterMusicId() == song->Id()) {
        color = LumevaColorUtil::ToColor(live->Type());
        break;
      }
    m_Attribute->setColor(color);
  }
  LoadInto(this, m_Jacket, "BundleObjects/Music/Jacket/" + song->JacketImageName(), Tarsk::AssetNames::IsPlainName(song->JacketImageName()));
}

// ---- the scene ----

MusicLibraryScene::MusicLibraryScene() : m_PlaybackHandle(std::make_unique<Tarsk::SoundManager::PlaybackHandle>()) {
  // Paired with Destroy in DoOnDestroy. ReloadScene repeats it when the data is no longer
  // initialised.
  MusicLibraryUtil::Initialize();
}

void MusicLibraryScene::DoOnDestroy() {
  m_JacketLoad.Dispose();
  if (m_FrontFade) m_FrontFade->Stop();
  // Cancelled before the handle is released, as the pending preparation came from that handle's
  // Play.
  CancelPreparation();
  m_PlaybackHandle.reset();
  MusicLibraryUtil::Destroy();
}

void MusicLibraryScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "MusicLibrary", true, true, false, false, Tarsk::SceneType::SizeOf, {});
  Engine::Ref<MusicLibraryScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (!self) return;
    WriteLibrarySave();
    // Holds input while the wipe is being prepared, so a second press on back cannot start another
    // pop.
    auto lock = Tarsk::InputManager::Lock(self.Get());
    WipeSystem::PreparePlay(1, [self, lock] {
      // Released before the scene is checked: even when the scene has gone by now, the input must
      // not stay locked.
      Tarsk::InputManager::Unlock(lock);
      if (self) self->PopScene();
    });
  });
}

// The filters are parameters, not read from the save, so that the filter dialog can try its choice
// before it is applied. Sort type and direction do come from the save. The result may hold no list
// at all, which callers have to check apart from an empty one.
std::optional<MusicList> MusicLibraryScene::Search(const std::string& text, const CategoryFilter& categories,
                                                   const GroupFilter& groups) const {
  const auto& save = LibrarySave();
  return SearchMusicData(text, categories, groups, save.SortType(), save.IsScrollAscending(), m_IgnoreJoinText);
}

void MusicLibraryScene::ReloadScene(bool isForward, Action onComplete) {
  if (!MusicLibraryUtil::IsInitialized()) MusicLibraryUtil::Initialize();
  m_IgnoreJoinText = MakeIgnoreJoinText(m_IgnoreStrings);
  m_PrevMusicId = 0;
  if (!isForward) {
    if (const auto* saved = std::any_cast<MySave>(&SaveData())) m_PrevMusicId = saved->MusicId;
    // A preview that stopped meanwhile plays again when its song is selected again.
    if (m_PlaybackHandle && !m_PlaybackHandle->IsPlaying()) {
      // Together with the cleared m_PlayingBgmId this lets the same song start again: an unchanged
      // index would not report a selection, and an unchanged preview id would make OnSelectMusic
      // return early.
      if (m_Scroll) m_Scroll->ResetSelectedIndex();
      CancelPreparation();
      m_PlaybackHandle = std::make_unique<Tarsk::SoundManager::PlaybackHandle>();
      m_PlayingBgmId = 0;
    }
  }
  Engine::Ref<MusicLibraryScene> self(this);
  // Connected before the first list is set further down, because setting it selects a row and that
  // selection has to reach the scene.
  if (m_Scroll) {
    m_Scroll->OnSelectMusic = [self](SongPtr song) { if (self) self->OnSelectMusic(song); };
    m_Scroll->OnMusicDetail = [self](SongPtr song, int i) { if (self) self->OpenMusicDetailDialog(song, i); };
    m_Scroll->OnLive = [self](SongPtr song) { if (self) self->LiveSelect(song); };
  }
  if (m_SearchMenu) m_SearchMenu->SetOnSubmit([self](const std::string& text) { if (self) self->OnSubmit(text); });
  // The search controller's first list, shown even when it is empty.
  auto& save = LibrarySave();
  if (m_SortMenu) {
    m_SortMenu->SetOnDirectionButton([self] { if (self) self->OnOrder(); });
    m_SortMenu->SetOnSortDropDown([self](int index) { if (self) self->OnSort(static_cast<SortType>(index)); });
    m_SortMenu->SetOnFilterButton([self] { if (self) self->OpenFilterDialog(); });
    // The options in the order of the sort types: the dropdown's index is the type.
    m_SortMenu->SetUp({Tarsk::TextMstTable::GetText("MusicLibrary_SortReleaseTime"), Tarsk::TextMstTable::GetText("MusicLibrary_SortMusicName")},
                      static_cast<int>(save.SortType()));
    m_SortMenu->SetIsAscend(save.IsScrollAscending());
  }
  // Reads filter, type and direction from the save, so it follows the same settings that the
  // search below uses.
  RefreshSortButton();
  const std::string text = ConvertSearchText(save.SearchText());
  if (m_SearchMenu) m_SearchMenu->SetText(text);
  auto list = Search(text, save.MusicCategoryFilter(), save.MusicGroupFilter());
  // Remembered even when the list is empty, so submitting the same text again does nothing.
  m_LatestSearchText = text;
  Changed(list ? std::move(*list) : MusicList{});
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  onComplete.Call();
}

void MusicLibraryScene::EnterScene(bool isForward, Action onComplete) {
  // Without a tween the step completes at once; otherwise the scene change would wait for a
  // callback that nobody calls.
  if (!m_MenuTween) return onComplete.Call();
  m_MenuTween->Enter(isForward, std::move(onComplete));
}

// The header is set up and enters while the prepared wipe plays out.
void MusicLibraryScene::PostEnterScene(bool isForward, Action onComplete) {
  Engine::Ref<MusicLibraryScene> self(this);
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([self, isForward](Action done) {
    // Only the setup depends on the scene. PlayEnter is called either way, so this task can still
    // report its end.
    if (self) self->SetMainHeader();
    Tarsk::MainHeader::PlayEnter(isForward, done);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { WipeSystem::Play(done); }));
  tasks.Process(std::move(onComplete));
}

void MusicLibraryScene::PreExitScene(bool isForward, Action onComplete) {
  // A new search text, sort type or direction has so far changed only the memory, so leaving the
  // screen stores it.
  WriteLibrarySave();
  SideScreenTransition::PreExit(isForward, std::move(onComplete));
}

void MusicLibraryScene::ExitScene(bool isForward, Action onComplete) {
  if (!m_MenuTween) return onComplete.Call();
  m_MenuTween->Exit(isForward, std::move(onComplete));
}

void MusicLibraryScene::Changed(std::vector<SongPtr> list) {
  // Kept as the base for OnOrder and OnSort, which rearrange this list without searching again.
  m_LatestSearchMusicMsts = list;
  UpdateMusicList(std::move(list), m_PrevMusicId);
  m_PrevMusicId = 0;  // only the first list after a return restores the position
}

void MusicLibraryScene::ShowMessage(const std::string& text) {
  m_ShownMessages.push_back(text);
  Tarsk::ShellPorts::ShowShortMessage(m_ShortMessageDialog, text);
  if (m_ShortMessageDialog) m_ShortMessageDialog->transform()->SetAsLastSibling();
}

void MusicLibraryScene::OnSubmit(const std::string& input) {
  const std::string text = ConvertSearchText(input);
  // Compares the converted texts, so an input that differs only in ways the conversion removes
  // starts no search.
  if (text == m_LatestSearchText) return;
  auto& save = LibrarySave();
  auto list = Search(text, save.MusicCategoryFilter(), save.MusicGroupFilter());
  // Without a hit the old list, the saved text and m_LatestSearchText all stay. The screen keeps
  // showing the last successful search, and the same failed text can be submitted again.
  if (!list || list->empty()) {
    ShowMessage(Tarsk::TextMstTable::GetText("MusicLibrary_MusicEmpty"));
    return;
  }
  save.SearchText(text);
  m_LatestSearchText = text;
  Changed(std::move(*list));
}

// The sort menu has flipped its direction already.
void MusicLibraryScene::OnOrder() {
  auto& save = LibrarySave();
  // The menu's direction is already the new one and is taken over as it is; without a menu the
  // saved direction is flipped here.
  save.IsScrollAscending(m_SortMenu ? m_SortMenu->IsAscend() : !save.IsScrollAscending());
  RefreshSortButton();
  if (auto list = Sort(m_LatestSearchMusicMsts, save.SortType(), save.IsScrollAscending())) Changed(std::move(*list));
}

void MusicLibraryScene::OnSort(SortType type) {
  auto& save = LibrarySave();
  save.SortType(type);
  RefreshSortButton();
  if (auto list = Sort(m_LatestSearchMusicMsts, type, save.IsScrollAscending())) Changed(std::move(*list));
}

// The filter counts as default when no flag is off, so empty maps count as default too. One group
// or category switched off is enough for false.
bool MusicLibraryScene::IsDefaultFilter() const {
  auto& save = LibrarySave();
  for (const auto& [category, flags] : save.MusicGroupFilter())
    for (const auto& [group, on] : flags)
      if (!on) return false;
  for (const auto& [category, on] : save.MusicCategoryFilter())
    if (!on) return false;
  return true;
}

void MusicLibraryScene::RefreshSortButton() {
  const auto& save = LibrarySave();
  if (m_SortMenu) m_SortMenu->SetSortButton(IsDefaultFilter(), static_cast<int>(save.SortType()), save.IsScrollAscending());
}

void MusicLibraryScene::OpenFilterDialog() {
  // The dialog is made from its template at the first opening and kept. Setup and the connection
  // of OnApplyData therefore happen once, while Initialize below runs at every opening.
  if (!m_FilterDialog && m_FilterDialogTemplate) {
    auto* root = m_FilterDialogTemplate->Instantiate(transform());
    m_FilterDialog = root ? root->GetComponent<MusicLibraryMusicFilterDialog>() : nullptr;
    if (m_FilterDialog) {
      m_FilterDialog->Setup();
      Engine::Ref<MusicLibraryScene> self(this);
      m_FilterDialog->OnApplyData = [self] {
        if (!self || !self->m_FilterDialog) return;
        auto* dialog = self->m_FilterDialog.Get();
        // Searches with the choice still held by the dialog; the save keeps the old filters until
        // Apply.
        auto list = self->Search(self->m_LatestSearchText, dialog->CategoryFilter(), dialog->GroupFilter());
        // A choice without songs leaves the dialog open and the save unchanged, so the player can
        // correct it.
        if (!list || list->empty()) {
          self->ShowMessage(Tarsk::TextMstTable::GetText("MusicLibrary_MusicEmpty"));
          return;
        }
        // Apply comes before Save, which writes the section, and before RefreshSortButton, which
        // reads the filters back from the save to decide whether they are default.
        dialog->Apply();
        dialog->Save();
        dialog->Close();
        self->RefreshSortButton();
        self->Changed(std::move(*list));
      };
    }
  }
  if (!m_FilterDialog) return Engine::Log::Error("music library: no filter dialog to open");
  m_FilterDialog->Initialize(BAND_CATEGORY::NONE);
  m_FilterDialog->OpenFilterDialog();
}

// Puts a new list on the screen while keeping the selected song where possible. The song selected
// before wins over prevMusicId, which counts when nothing is selected. If the wanted song is not
// in the list, row 0 is selected.
void MusicLibraryScene::UpdateMusicList(std::vector<SongPtr> songs, std::uint32_t prevMusicId) {
  if (!m_Scroll) return;
  const auto selected = m_Scroll->GetSelectMusic();
  const std::uint32_t keep = selected ? selected->Id() : prevMusicId;
  const auto at = std::find_if(songs.begin(), songs.end(), [keep](const SongPtr& s) { return s && s->Id() == keep; });
  const bool found = at != songs.end();
  const int select = found ? static_cast<int>(at - songs.begin()) : 0;
  // The list scrolls to the song only on a return to the screen. If the selected song is now at
  // row 7, a new sort keeps row 7 selected but shows the top, whereas with prevMusicId set the
  // list jumps to row 7.
  const int jump = found && prevMusicId != 0 ? select : 0;
  // Without this, an old selection at row 0 followed by a different song at row 0 would look
  // unchanged, and neither jacket nor preview would follow.
  if (!found) m_Scroll->ResetSelectedIndex();
  // The detail card gets this copy, so its indexes mean the same rows as those of the scroll.
  m_Shown = songs;
  // Taken before the list is moved into SetItems, after which songs can no longer be counted.
  const std::size_t count = songs.size();
  Engine::Ref<MusicLibraryScroll> scroll(m_Scroll.Get());
  m_Scroll->SetItems(std::move(songs), [scroll, jump] {
    if (scroll) scroll->JumpToPosition(jump);
  });
  m_Scroll->UpdateSelection(select);
  if (m_CountText)
    m_CountText->SetText(Tarsk::TextMstTable::GetText("MusicLibrary_MusicCount", count, MusicLibraryUtil::CopyMusicDataQuery().size()));
}

void MusicLibraryScene::OnSelectMusic(const SongPtr& song) {
  // A song whose preview is already the current one changes nothing, so the music runs on through
  // a new sort or search that keeps the selection.
  if (!song || song->PreviewMasterBgmId() == m_PlayingBgmId) return;
  // Songs that share a jacket file keep the picture, without a new load and fade.
  if (!m_CurrentSong || m_CurrentSong->JacketImageName() != song->JacketImageName()) SetJacket(song);
  m_CurrentSong = song;
  m_PlayingBgmId = song->PreviewMasterBgmId();
  if (!m_PlaybackHandle || !Tarsk::SoundManager::IsInitialize()) return;
  Tarsk::SoundManager::RemoveUnused(Tarsk::SOUND_TYPE::BGM);
  // A preview of the song before that is still preparing never starts.
  CancelPreparation();
  if (m_PlaybackHandle->IsPlaying()) m_PlaybackHandle->Pause();
  m_PlaybackHandle->Stop(Tarsk::SoundManager::DefaultBgmStopOption, nullptr);
  m_PlaybackHandle->Setup(Tarsk::SOUND_TYPE::BGM, Tarsk::Sound::SoundId::Create(m_PlayingBgmId));
  auto option = Tarsk::SoundManager::DefaultBgmPlayOption.Clone();
  // Set on a clone, so the shared default options keep their own loop setting.
  option.loopOption = Tarsk::SoundManager::LoopOption::ForceLoop;
  Engine::Ref<MusicLibraryScene> self(this);
  // Once the preparation has ended (maybe within Play) nothing is left to cancel.
  auto ended = std::make_shared<bool>(false);
  auto pending = std::make_shared<Tarsk::SoundManager::Disposable>();
  *pending = m_PlaybackHandle->Play(std::move(option), nullptr, System::Action<bool>([self, ended, pending](bool) {
                                      *ended = true;
                                      // The comparison matters for a late callback: if another
                                      // song has started preparing since, m_PreparePlay belongs to
                                      // that one and must stay.
                                      if (self && self->m_PreparePlay && self->m_PreparePlay == *pending) self->m_PreparePlay = nullptr;
                                    }),
                                    nullptr);
  // When the callback has already run inside Play, storing the returned object now would leave a
  // finished preparation to cancel, hence the flag.
  m_PreparePlay = *ended ? nullptr : *pending;
}

void MusicLibraryScene::CancelPreparation() {
  // The member is emptied before Dispose, so a callback made from within Dispose finds nothing to
  // clear, and a second call does nothing.
  if (auto pending = std::exchange(m_PreparePlay, nullptr)) pending->Dispose();
}

// Crossfades with two images: the front one takes over the present picture, the back one loads the
// new one behind it, and the front then fades out. Without a back image nothing is done.
void MusicLibraryScene::SetJacket(const SongPtr& song) {
  if (!m_BackJacket) return;
  // A fade still running from the last change would go on lowering the alpha of the picture copied
  // next.
  if (m_FrontFade) m_FrontFade->Stop();
  if (m_FrontJacket) {
    m_FrontJacket->setSprite(m_BackJacket->sprite());
    m_FrontJacket->setColor(m_BackJacket->color());
    // Nothing visible behind means nothing to fade from, so the front stays off.
    m_FrontJacket->sceneObject()->SetActive(m_BackJacket->enabled() && m_BackJacket->sprite() != nullptr);
  }
  // Drops the load of the previous selection; on fast scrolling a late picture would otherwise
  // replace a newer one.
  m_JacketLoad.Dispose();
  m_BackJacket->setEnabled(false);
  if (!Tarsk::AssetNames::IsPlainName(song->JacketImageName())) return;
  Engine::Ref<MusicLibraryScene> self(this);
  m_JacketLoad = Tarsk::SpriteLoader::TryLoadSprite(
      this, "BundleObjects/Music/Jacket/" + song->JacketImageName() + "_blur", [self](Engine::Sprite* sprite) {
        if (!self || !sprite || !self->m_BackJacket) return;
        self->m_BackJacket->setSprite(sprite);
        self->m_BackJacket->setEnabled(true);
        auto* front = self->m_FrontJacket.Get();
        // With no old picture in front, the new one simply appears.
        if (!front || !front->sceneObject()->activeSelf()) return;
        if (!self->m_FrontFade) self->m_FrontFade = self->sceneObject()->AddComponent<Fenlow::TweenValue>();
        auto* fade = self->m_FrontFade.Get();
        // Starts from the alpha copied with the old picture, so the fade begins without a jump.
        fade->setFrom(front->color().a);
        fade->setTo(0.0f);
        fade->setDurationBase(self->m_FadeDuration);
        Engine::Ref<Engine::Image> image(front);
        Engine::Ref<Fenlow::TweenValue> tween(fade);
        fade->setOnTweening([image, tween] {
          if (!image || !tween) return;
          Engine::Color c = image->color();
          c.a = tween->Value();
          image->setColor(c);
        });
        // The tween is kept and used again, so it is taken back to its start before it runs
        // forward.
        fade->ResetToBeginning();
        fade->BeginForward([image] {
          if (image) image->sceneObject()->SetActive(false);
        });
      });
}

void MusicLibraryScene::OpenMusicDetailDialog(const SongPtr& song, int index) {
  if (!m_DetailDialog && m_DetailDialogTemplate) {
    auto* root = m_DetailDialogTemplate->Instantiate(transform());
    m_DetailDialog = root ? root->GetComponent<MusicLibraryMusicDetailDialog>() : nullptr;
    if (m_DetailDialog) {
      Engine::Ref<MusicLibraryScene> self(this);
      m_DetailDialog->OnLive = [self](SongPtr s) { if (self) self->LiveSelect(s); };
      // Paging in the card selects the same row in the list, and that selection changes the
      // preview and the jacket.
      m_DetailDialog->OnChangeMusic = [self](SongPtr, int i) {
        if (!self || !self->m_Scroll) return;
        self->m_Scroll->UpdateSelection(i);
        self->m_Scroll->JumpToPosition(i);
      };
    }
  }
  if (!m_DetailDialog) return Engine::Log::Error("music library: no detail dialog to open");
  Engine::Ref<MusicLibraryScene> self(this);
  // Set anew for each opening because it carries the index. The row is selected once the card has
  // opened, not at the click.
  m_DetailDialog->OnOpenedOnce = [self, index] {
    if (!self || !self->m_Scroll) return;
    self->m_Scroll->UpdateSelection(index);
    self->m_Scroll->JumpToPosition(index);
  };
  m_DetailDialog->OpenMusicDetail(index, m_Shown);
}

void MusicLibraryScene::LiveSelect(const SongPtr& song) {
  if (!song) return;
  std::shared_ptr<Tarsk::LiveData> live;
  // Takes the first live of the song that is both unlocked and available; without one the button
  // has no effect.
  for (const auto& l : Tarsk::MngLiveData::LiveDataList())
    if (l && l->MusicId() == song->Id() && l->IsUnlocked() && l->IsAvailable()) {
      live = l;
      break;
    }
  if (!live) return;
  // Stored before leaving: on the way back ReloadScene takes the MusicId of the saved state to
  // find the row again.
  m_MySave.MusicId = song->Id();
  // The event route needs an available event row and an event in session. If either is missing,
  // the same live is opened as a free live below.
  if (const auto& row = live->EventLiveMst(); row && Tarsk::IGameMstExtensions::IsAvailable(*row)) {
    const auto event = Tarsk::MngEventData::GetEventData(row->MasterEventId());
    if (event && event->IsInSession())
      return Tarsk::LiveSelectSceneUtility::SelectEventLive(event, Tarsk::LIVE_LEVEL::NONE, false);
  }
  Tarsk::LiveSelectSceneUtility::SelectFreeLive(m_LackWindow.Under(transform()), live->LiveId(), Tarsk::LIVE_LEVEL::NONE, false);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MusicLibraryMusicFilterDialog, MusicFilterDialog, "Lumeva.MusicLibraryMusicFilterDialog");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicLibraryScrollCell, Tarsk::ScrollItemBase, "Lumeva.MusicLibraryScrollCell", m_Body, m_DetailButton,
                                m_LiveButton, m_Selected, m_Jacket, m_SeriesLogo, m_Title, m_Artist, m_Author, m_ReleaseDate);
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicLibraryScroll, Tarsk::ScrollBase<MusicLibraryScrollCell>, "Lumeva.MusicLibraryScroll");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicLibraryMusicDetailDialog, Tarsk::DialogBase, "Lumeva.MusicLibraryMusicDetailDialog", m_Title, m_Artist,
                                m_Detail, m_Comment, m_Reference, m_Attribute, m_Jacket, m_Prev, m_Next, m_Live);
LUMEVA_COMPONENT_DEFINE(MusicLibraryScene, "Lumeva.MusicLibraryScene", m_Scroll, m_SearchMenu, m_SortMenu, m_CountText,
                        m_BackJacket, m_FrontJacket, m_FadeDuration, m_FilterDialogTemplate, m_DetailDialogTemplate, m_MenuTween,
                        m_IgnoreStrings);

}  // namespace Lumeva::MusicLibrary

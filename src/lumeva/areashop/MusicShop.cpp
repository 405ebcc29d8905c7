/*
 * Leads a song from a list row to the result dialog, with a preview player beside that path. The
 * list fills its rows through OnInitializeItem and passes a row's click on as a request carrying
 * the song; BindBuyRequests turns that request into the confirmation, the purchase under an input
 * lock and, on success, the result. Prices come from PriceOf and held amounts from MngItemData,
 * read when a row refreshes or the confirmation opens, so rows need a Refresh after the player's
 * items or songs change. Callbacks that may run late hold an Engine::Ref and test it before use.
 */
#include "lumeva/areashop/MusicShop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/save/LiveSaveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicShopPriceMstTable.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundLoader.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/widgets/SpriteNumber.h"

namespace Tarsk::Scenes::AreaShop {

namespace {

using ItemRef = DataRef<ItemData>;

// A null object is skipped, so a mark left unwired needs no test at the call.
void Show(Engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
// Switches the button's whole scene object; this is separate from the enabled state that SetEnable
// changes.
void Show(ButtonEvent* button, bool shown) {
  if (button) button->sceneObject()->SetActive(shown);
}

// The song's price row, none without a song or a row.
MstPtr<MusicShopPriceMst> PriceOf(const SongRef& song) {
  // The row linked on the song wins; the table lookup by music id is the fallback. Callers have to
  // test the result for null.
  if (!song) return nullptr;
  if (const auto& row = song->MusicShopPriceMst()) return row;
  return MusicShopPriceMstTable::Get(song->MusicId());
}

// An item record of `itemId` holding nothing (item id 0 when the master has no such item).
ItemRef EmptyItem(std::uint32_t itemId) {
  // Zero is tested first, so it never reaches the table; an id unknown to the master is turned
  // into 0 as well.
  const std::uint32_t known = itemId != 0 && ItemMstTable::Get(itemId) ? itemId : 0;
  return std::make_shared<const ItemData>(ItemData::CreateEmptyData(known));
}

}  // namespace

// ---- list rows ----

void MusicShopScrollItem::Awake() {
  // The click handlers hold a reference instead of `this`, so a click that comes after the row is
  // gone does nothing.
  const Engine::Ref<MusicShopScrollItem> self(this);
  if (m_BuyButton)
    m_BuyButton->SetOnClick(System::Action<>([self] {
      // RequestBuy is read at the moment of the click, which lets the list put a new handler in it
      // when the row takes another song.
      if (self) self->RequestBuy.Call();
    }));
  if (m_DetailButton)
    m_DetailButton->SetOnClick(System::Action<>([self] {
      if (self) self->RequestDetail.Call();
    }));
}

void MusicShopScrollItem::OnDestroy() {
  // Drops the handlers and with them the list reference and the song they captured.
  RequestBuy = nullptr;
  RequestDetail = nullptr;
}

void MusicShopScrollItem::Setup(SongRef song, System::Action<> onComplete) {
  // An equal song skips both data nodes, so its picture is not loaded again, yet the marks still
  // follow the player's present items. onComplete is called on this path too.
  if (song == m_Music) {
    Refresh();
    onComplete.Call();
    return;
  }
  m_Music = std::move(song);
  Refresh();
  const auto price = PriceOf(m_Music);
  // The price node gets an empty record, so it shows which item is the price and not how many the
  // player holds. Without a price row the id passed is 0.
  if (m_PriceItemDataNode) m_PriceItemDataNode->Broadcast(EmptyItem(price ? price->Value() : 0), nullptr);
  // The completion goes to the song node when there is one; otherwise it is called here, so a
  // caller waiting for it is not left hanging.
  if (m_MusicDataNode) m_MusicDataNode->Broadcast(m_Music, std::move(onComplete));
  else onComplete.Call();
}

void MusicShopScrollItem::ItemEnter(int position) {
  // The flag is set before the animator is looked at, so a row without one counts as prepared too,
  // and a row used again for another song does not replay its entry.
  if (m_IsPrepared) return;
  m_IsPrepared = true;
  if (!m_Animator) return;
  m_Animator->Play(0);
  m_Animator->Pause();
  const Engine::Ref<AnimatorPlayerLite> animator(m_Animator.Get());
  // Rows start one after another: position 0 waits 0 s, position 3 waits 3 x 0.05 = 0.15 s. A
  // negative position is taken as 0.
  CallWaitForSeconds(static_cast<float>(std::max(0, position)) * EnterStepSeconds, System::Action<>([animator] {
                       if (animator) animator->Resume();
                     }));
}

void MusicShopScrollItem::SetNameMaskWidth(float width) {
  if (!m_NameTransform) return;
  // Only the width changes; the height is read back and kept.
  const auto size = m_NameTransform->sizeDelta();
  m_NameTransform->setSizeDelta({width, size.y});
}

void MusicShopScrollItem::Refresh() {
  // Set before the song test, so the tutorial also blocks the detail button of a row that has no
  // song yet.
  if (m_DetailButton) m_DetailButton->SetEnable(!TutorialController::IsTutorialDoing());
  if (!m_Music) return;
  Show(m_NewMark.Get(), !MngMusicData::IsMusicShopRead(m_Music->MusicId()));
  // An unlocked song is settled here without looking at its price. Over both branches one of the
  // three states is shown, sold out, buy or lack, and the other two are switched off, because a
  // recycled row may still show the last song's state.
  if (m_Music->IsUnlocked()) {
    Show(m_SoldOutMark.Get(), true);
    Show(m_BuyButton.Get(), false);
    Show(m_LackMark.Get(), false);
    // The sold-out mark stands where the long name would run; a recycled row keeps no width
    // from the song it showed before.
    SetNameMaskWidth(m_NameMaskWidthShort);
    return;
  }
  const auto price = PriceOf(m_Music);
  // Holding exactly the price is enough: with 5 items a price of 3 or 5 can be bought and a price
  // of 8 cannot. A song without a price row ends up with the lack mark.
  const bool canBuy = price && MngItemData::GetItemAmount(price->Value()) >= price->Amount();
  Show(m_SoldOutMark.Get(), false);
  Show(m_BuyButton.Get(), canBuy);
  Show(m_LackMark.Get(), !canBuy);
  SetNameMaskWidth(m_NameMaskWidthLong);
}

// ---- the list ----

void MusicShopScroll::Create(std::vector<SongRef> songs, System::Action<> onComplete) {
  // The songs are stored before the base builds its rows, since the row handler below reads them
  // by index.
  m_Songs = std::move(songs);
  const Engine::Ref<MusicShopScroll> self(this);
  OnInitializeItem = System::Action<MusicShopScrollItem*>([self](MusicShopScrollItem* item) {
    if (!self || !item) return;
    const Engine::Ref<MusicShopScrollItem> held(item);
    // The same row object can come through here more than once; the search keeps it in m_Items a
    // single time, so Refresh does not visit it twice.
    if (std::find(self->m_Items.begin(), self->m_Items.end(), held) == self->m_Items.end()) self->m_Items.push_back(held);
    const int index = item->Index();
    // With 5 songs the indices 0 to 4 pass; -1 or 5 leaves the row as it is.
    if (index < 0 || index >= static_cast<int>(self->m_Songs.size())) return;
    const SongRef song = self->m_Songs[static_cast<std::size_t>(index)];
    item->Setup(song, nullptr);
    // The song is captured by value and the handler replaced whenever the row is set up, so a
    // recycled row reports the song it shows now and not the one before. The list's own RequestBuy
    // is read at the click, so it may be assigned after Create.
    item->RequestBuy = System::Action<>([self, song] {
      if (self) self->RequestBuy.Call(song);
    });
    item->RequestDetail = System::Action<>([self, song] {
      if (self) self->RequestDetail.Call(song);
    });
    item->ItemEnter(index);
  });
  // Calls the base overload that takes a row count. OnInitializeItem must be in place by now, as
  // it is what gives the rows their songs.
  Create(static_cast<int>(m_Songs.size()), std::move(onComplete));
}

void MusicShopScroll::Refresh() {
  for (const auto& item : m_Items)
    if (item) item->Refresh();
}

MusicShopScrollItem* MusicShopScroll::ItemOf(int index) const {
  // An inactive row can still carry a matching index, so a row also has to be active in the
  // hierarchy to count.
  for (const auto& item : m_Items)
    if (item && item->Index() == index && item->sceneObject()->activeInHierarchy()) return item.Get();
  return nullptr;
}

void MusicShopScroll::OnDestroy() {
  RequestBuy = nullptr;
  RequestDetail = nullptr;
  // The override replaces the base's teardown, so that has to be called from here.
  ScrollBase<MusicShopScrollItem>::OnDestroy();
}

void BindBuyRequests(MusicShopScroll& list, MusicShopBuyConfirmDialog& confirm, MusicShopBuyResultDialog& result) {
  const Engine::Ref<MusicShopScroll> rows(&list);
  const Engine::Ref<MusicShopBuyConfirmDialog> ask(&confirm);
  const Engine::Ref<MusicShopBuyResultDialog> done(&result);
  // Three references are captured, since the purchase may finish after any of these components is
  // gone; each is tested where it is used.
  list.RequestBuy = System::Action<SongRef>([rows, ask, done](SongRef song) {
    if (!ask || !song) return;
    // Set before the dialog opens and replaced on every request, so the answer belongs to the song
    // just asked about.
    ask->OnClosedOnce = [rows, done, song](DialogResultCode code) {
      // Closing the dialog in another way sends nothing.
      if (code != DialogResultCode::Append_0) return;
      // Taken before the request goes out, so the player cannot start a second purchase while one
      // is running. Both handlers capture the lock and release it first, whether or not the list
      // still exists.
      const auto lock = InputManager::Lock();
      MngMusicData::SendMusicBuy(
          song->MusicId(), System::Action<>([rows, done, song, lock] {
            InputManager::Unlock(lock);
            if (rows) rows->Refresh();
            if (done) done->Open(song);
          }),
          System::Action<RESULT_CODE>([rows, lock](RESULT_CODE) {
            InputManager::Unlock(lock);
            // A refused purchase refreshes the rows as well but opens no result.
            if (rows) rows->Refresh();
          }));
    };
    ask->Open(song, nullptr);
  });
}

// ---- preview player ----

MusicShopMusicPlayer::MusicShopMusicPlayer() : m_Playback(std::make_unique<SoundManager::PlaybackHandle>()) {
  // Changes a clone, which keeps the forced loop and the cross-fade out of the shared default
  // options.
  m_PlayOption = SoundManager::DefaultBgmPlayOption.Clone();
  m_PlayOption.isLoop = true;
  m_PlayOption.loopOption = SoundOptions::LoopOption::ForceLoop;
  m_PlayOption.isCrossFade = true;
}

MusicShopMusicPlayer::~MusicShopMusicPlayer() = default;

void MusicShopMusicPlayer::Awake() {
  const Engine::Ref<MusicShopMusicPlayer> self(this);
  if (m_PlayButton)
    m_PlayButton->SetOnClick(System::Action<>([self] {
      if (self) self->OnClickPlay();
    }));
  if (m_StopButton)
    m_StopButton->SetOnClick(System::Action<>([self] {
      if (self) self->OnClickStop();
    }));
}

void MusicShopMusicPlayer::Update() {
  if (!m_MovieImage) return;
  Engine::Texture2D* texture = m_MoviePlayer ? m_MoviePlayer->Texture() : nullptr;
  // The picture follows the movie player frame by frame; the texture is assigned only when it
  // differs.
  if (m_MovieImage->texture() != texture) m_MovieImage->setTexture(texture);
  // A texture can only have come from a movie player, so the null test on the left also covers the
  // call on the right.
  m_MovieImage->setEnabled(texture != nullptr && m_MoviePlayer->IsVisible());
}

void MusicShopMusicPlayer::OnDestroy() {
  // Raising the run number makes pending movie steps see themselves as outdated.
  ++m_MovieRun;
  m_OnStopMusic = nullptr;
  if (m_BgmLoad) m_BgmLoad->Dispose();
  m_BgmLoad = nullptr;
  // A preview still loading holds the input lock; it is released here because the disposed load
  // may not call back.
  if (m_Lock) InputManager::Unlock(m_Lock);
  m_Lock = nullptr;
  if (m_MoviePlayer) {
    // The handlers are cleared before Dispose, so ending the movie cannot call into a player being
    // destroyed.
    m_MoviePlayer->OnPlayStart = nullptr;
    m_MoviePlayer->OnPlayEnd = nullptr;
    m_MoviePlayer->Dispose();
  }
}

void MusicShopMusicPlayer::Setup(SongRef song, bool isPlayMode, System::Action<> onStopMusic, System::Action<> onComplete) {
  m_Music = std::move(song);
  m_OnStopMusic = std::move(onStopMusic);
  if (!m_Music) {
    onComplete.Call();
    return;
  }
  // One preview load at a time: a newer song takes over the lock and the handle.
  if (m_BgmLoad) m_BgmLoad->Dispose();
  if (m_Lock) InputManager::Unlock(m_Lock);
  const auto lock = InputManager::Lock(this);
  // Stored before the load starts, so a load that completes at once already finds its own lock in
  // m_Lock.
  m_Lock = lock;
  const Sound::SoundId bgm = Sound::SoundId::Create(m_Music->PreviewBgmId());
  const Engine::Ref<MusicShopMusicPlayer> self(this);
  m_BgmLoad = SoundLoader::LoadBgm(bgm, System::Action<>([self, lock, bgm] {
                                     // The lock is released before the tests, so input comes back
                                     // even if the player is gone. Comparing m_Lock then tells
                                     // whether this load is still the current one; an outdated
                                     // load must not set up the playback over the newer song's.
                                     InputManager::Unlock(lock);
                                     if (!self || self->m_Lock != lock) return;
                                     self->m_Lock = nullptr;
                                     self->m_Playback->Setup(SOUND_TYPE::BGM, bgm);
                                   }));
  // The play button shows at once, but the input lock keeps it from being pressed until the
  // playback is set up.
  Show(m_PlayButton.Get(), isPlayMode);
  Show(m_StopButton.Get(), false);
  if (m_MoviePlayer) m_MoviePlayer->SetVisible(false);
  if (m_MusicDataNode) m_MusicDataNode->Broadcast(m_Music, std::move(onComplete));
  else onComplete.Call();
}

void MusicShopMusicPlayer::OnClickPlay() {
  Show(m_PlayButton.Get(), false);
  const Engine::Ref<MusicShopMusicPlayer> self(this);
  // The sound starts from the movie's completion, so both begin together; with no movie to show
  // the completion comes at once and the sound plays alone. PlayWithoutPrepare relies on the Setup
  // done when the preview finished loading.
  PlayMovie(m_Music, System::Action<>([self] {
    if (self) self->m_Playback->PlayWithoutPrepare(self->m_PlayOption, nullptr);
  }));
}

void MusicShopMusicPlayer::PlayMovie(SongRef song, System::Action<> onComplete) {
  // This start's number. If the first start gets 1 and StopMovie raises the counter to 2, steps
  // holding 1 no longer match.
  const std::uint64_t run = ++m_MovieRun;
  const auto& live = song ? song->DefaultLiveMst() : nullptr;
  if (!m_MoviePlayer || !live) {
    onComplete.Call();
    return;
  }
  m_MoviePlayer->sceneObject()->SetActive(true);
  m_MoviePlayer->Initialize();
  const Engine::Ref<MusicShopMusicPlayer> self(this);
  m_MoviePlayer->Prepare(live->LiveBgMovieMasterId(), false, System::Action<>([self, run, onComplete] {
                           if (!self || self->m_MovieRun != run || !self->m_MoviePlayer) return onComplete.Call();
                           auto* movie = self->m_MoviePlayer.Get();
                           // The picture stays hidden until OnPlayStart. Both handlers are set
                           // before Play, so a start reported at once is not missed.
                           movie->SetVisible(false);
                           movie->OnPlayStart = System::Action<>([self] {
                             if (self && self->m_MoviePlayer) self->m_MoviePlayer->SetVisible(true);
                           });
                           movie->OnPlayEnd = System::Action<>([self] {
                             if (self && self->m_MoviePlayer) self->m_MoviePlayer->SetVisible(false);
                           });
                           movie->Play(0, false);
                           // The stop button follows half a second after the start; the run test
                           // keeps it away if the movie was stopped or started again meanwhile.
                           self->CallWaitForSeconds(StopButtonDelaySeconds, System::Action<>([self, run] {
                                                      if (self && self->m_MovieRun == run) Show(self->m_StopButton.Get(), true);
                                                    }));
                           onComplete.Call();
                         }));
}

void MusicShopMusicPlayer::StopMovie() {
  // Raised even without a movie player. The buttons are not touched here; OnClickStop switches
  // them.
  ++m_MovieRun;
  if (!m_MoviePlayer) return;
  m_MoviePlayer->Stop(nullptr);
  m_MoviePlayer->SetVisible(false);
}

void MusicShopMusicPlayer::OnClickStop() {
  Show(m_PlayButton.Get(), true);
  Show(m_StopButton.Get(), false);
  StopMovie();
  // Called last, so the host finds the buttons and the movie already back in their stopped state.
  m_OnStopMusic.Call();
}

// ---- buy confirmation ----

void MusicShopBuyConfirmDialog::Open(SongRef song, System::Action<> onStopMusic) {
  (void)onStopMusic;
  const std::uint32_t musicId = song ? song->MusicId() : 0;
  for (std::size_t i = 0; i < m_LevelNumbers.size(); ++i) {
    if (!m_LevelNumbers[i]) continue;
    // Slot 0 shows level 1, slot 1 level 2 and so on; a level without a row shows 0.
    const auto level = MusicLevelMstTable::Get(musicId, static_cast<LIVE_LEVEL>(static_cast<int>(i) + 1));
    m_LevelNumbers[i]->SetNumber(level ? level->LevelNumber() : 0);
  }
  if (m_MusicDataNode) m_MusicDataNode->Broadcast(song, nullptr);
  const auto price = PriceOf(song);
  const std::int32_t amount = price ? price->Amount() : 0;
  const std::int32_t owned = price ? MngItemData::GetItemAmount(price->Value()) : 0;
  if (m_PriceItemDataNode) {
    // With no price row, or no record of the price item among the player's items, the first master
    // item of type MUSIC_PRICE stands in with an empty amount.
    ItemRef item = price ? MngItemData::GetItemData(price->Value()) : nullptr;
    if (!item) {
      for (const auto& row : ItemMstTable::Items())
        if (row && row->EffectType() == ITEM_EFFECT_TYPE::MUSIC_PRICE) {
          item = EmptyItem(row->Id());
          break;
        }
    }
    m_PriceItemDataNode->Broadcast(item, nullptr);
  }
  // Held to zero: 5 owned at a price of 3 leaves 2, while 5 owned at a price of 8 shows 0 and not
  // -3.
  if (m_RemainingText) m_RemainingText->SetText(std::to_string(owned >= amount ? owned - amount : 0));
  // Without a price row the song cannot be bought at all.
  const bool canBuy = price && owned >= amount;
  // The grey look and the enabled state are set separately, and on each opening, since the dialog
  // may be opened again for another song.
  SetAppendButtonGrayout(0, !canBuy);
  SetAppendButtonEnable(0, canBuy);
  const bool tutorial = TutorialController::IsTutorialDoing();
  // During the tutorial the escape button is off, so the player cannot back out through it.
  SetEscapeButtonEnable(!tutorial);
  SetEscapeButtonGrayout(tutorial);
  const Engine::Ref<MusicShopBuyConfirmDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
    if (self) self->Close();
  }));
  if (m_MessageText) m_MessageText->SetText(TextMstTable::GetText("MusicShop_ExchangeMessage", song ? song->MusicName() : std::string()));
  // Opened last, when the texts, numbers and buttons already belong to this song.
  DialogBase::Open();
}

// ---- buy result ----

void MusicShopBuyResultDialog::Open(SongRef song) {
  if (m_MusicDataNode) m_MusicDataNode->Broadcast(song, nullptr);
  DialogBase::Open();
  auto& save = MngSaveData::LiveSaveData();
  // Stored and saved as soon as the dialog is asked to open, without waiting for its opening to
  // end; without a song the selection becomes 0.
  save.SelectLiveIdOffline = song ? song->DefaultLiveId() : 0;
  save.Save();
}

// Hooked to the end of the opening, so the sound does not play at the call to Open.
void MusicShopBuyResultDialog::DoOnOpened() { UiSound::PlaySe(std::string(SoundKey::Shop::Se::Buy)); }

// The template references and the two mask widths are listed; m_Music and m_IsPrepared are
// run-time state and are not.
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicShopScrollItem, Tarsk::ScrollItemBase, "Tarsk.Scenes.AreaShop.MusicShopScrollItem", m_MusicDataNode,
                                m_PriceItemDataNode, m_NameTransform, m_NewMark, m_SoldOutMark, m_LackMark, m_DetailButton, m_BuyButton,
                                m_Animator, m_NameMaskWidthShort, m_NameMaskWidthLong);
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicShopScroll, Tarsk::ScrollBase<MusicShopScrollItem>, "Tarsk.Scenes.AreaShop.MusicShopScroll");
LUMEVA_COMPONENT_DEFINE(MusicShopMusicPlayer, "Tarsk.Scenes.AreaShop.MusicShopMusicPlayer", m_MusicDataNode, m_PlayButton, m_StopButton,
                        m_MoviePlayer, m_MovieImage);
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicShopBuyConfirmDialog, Tarsk::DialogBase, "Tarsk.Scenes.AreaShop.MusicShopBuyConfirmDialog",
                                m_RemainingText, m_MessageText, m_LevelNumbers, m_MusicDataNode, m_PriceItemDataNode);
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicShopBuyResultDialog, Tarsk::DialogBase, "Tarsk.Scenes.AreaShop.MusicShopBuyResultDialog",
                                m_MusicDataNode);

}  // namespace Tarsk::Scenes::AreaShop

#pragma once
// The pieces of the area's music shop, where songs are unlocked with a price item: the list of
// songs on sale (each row with its price, a detail and a buy button and the marks new, sold out
// and not enough items), the preview player (the song's preview over its live background
// movie), the buy confirmation and the buy result. A host screen opens them; BindBuyRequests
// leads the list's buy request through the confirmation and the music manager's request.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/widgets/SpriteNumber.h"

namespace Tarsk::Scenes::AreaShop {

using SongRef = DataRef<MusicData>;

class MusicShopScrollItem : public ScrollItemBase {
 public:
  static constexpr float EnterStepSeconds = 0.05f;

  // The same song again only refreshes; another one is shown and its price item given to the
  // price node (completes when the song node is done).
  void Setup(SongRef song, System::Action<> onComplete);
  // Plays the entry once per item: held on its first frame, let go after position x 0.05 s.
  void ItemEnter(int position);
  // The marks and buttons of the song as the player's items stand.
  void Refresh();

  const SongRef& Song() const { return m_Music; }
  bool IsPrepared() const { return m_IsPrepared; }
  ButtonEvent* BuyButton() const { return m_BuyButton.Get(); }
  ButtonEvent* DetailButton() const { return m_DetailButton.Get(); }
  Engine::SceneObject* NewMark() const { return m_NewMark.Get(); }
  Engine::SceneObject* SoldOutMark() const { return m_SoldOutMark.Get(); }
  Engine::SceneObject* LackMark() const { return m_LackMark.Get(); }
  Engine::RectTransform* NameMask() const { return m_NameTransform.Get(); }
  float NameMaskWidthShort() const { return m_NameMaskWidthShort; }
  float NameMaskWidthLong() const { return m_NameMaskWidthLong; }

  System::Action<> RequestBuy;
  System::Action<> RequestDetail;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetNameMaskWidth(float width);

  Engine::Ref<MusicDataNode> m_MusicDataNode;
  Engine::Ref<ItemDataNode> m_PriceItemDataNode;
  Engine::Ref<Engine::RectTransform> m_NameTransform;
  Engine::Ref<Engine::SceneObject> m_NewMark, m_SoldOutMark, m_LackMark;
  Engine::Ref<ButtonEvent> m_DetailButton, m_BuyButton;
  Engine::Ref<AnimatorPlayerLite> m_Animator;
  float m_NameMaskWidthShort = 267.0f;
  float m_NameMaskWidthLong = 340.0f;
  SongRef m_Music;
  bool m_IsPrepared = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicShopScrollItem);
};

class MusicShopScroll : public ScrollBase<MusicShopScrollItem> {
 public:
  using ScrollBase<MusicShopScrollItem>::Create;
  // One row per song; a row shown at index i carries song i and reports for it.
  void Create(std::vector<SongRef> songs, System::Action<> onComplete);
  void Refresh();
  const std::vector<SongRef>& Songs() const { return m_Songs; }
  // The row showing song `index`, none when it is out of view.
  MusicShopScrollItem* ItemOf(int index) const;

  System::Action<SongRef> RequestBuy;
  System::Action<SongRef> RequestDetail;

 protected:
  void OnDestroy() override;

 private:
  std::vector<SongRef> m_Songs;
  std::vector<Engine::Ref<MusicShopScrollItem>> m_Items;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicShopScroll);
};

class MusicShopMusicPlayer : public Fenlow::FenlowBehaviour {
 public:
  static constexpr float StopButtonDelaySeconds = 0.5f;

  MusicShopMusicPlayer();
  ~MusicShopMusicPlayer() override;

  // Readies the song's preview (the screen is locked until it is loaded) and shows the song;
  // in play mode the play button shows. `onStopMusic` is called when the player stops.
  void Setup(SongRef song, bool isPlayMode, System::Action<> onStopMusic, System::Action<> onComplete);
  // Shows the live background movie of the song's live; `onComplete` right after it starts.
  void PlayMovie(SongRef song, System::Action<> onComplete);
  void StopMovie();

  const SoundManager::PlayOption& BgmPlayOption() const { return m_PlayOption; }
  const SoundManager::PlaybackHandle& Playback() const { return *m_Playback; }
  ButtonEvent* PlayButton() const { return m_PlayButton.Get(); }
  ButtonEvent* StopButton() const { return m_StopButton.Get(); }
  Tarsk::MoviePlayer* Movie() const { return m_MoviePlayer.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnClickPlay();
  void OnClickStop();

  Engine::Ref<MusicDataNode> m_MusicDataNode;
  Engine::Ref<ButtonEvent> m_PlayButton, m_StopButton;
  Engine::Ref<Tarsk::MoviePlayer> m_MoviePlayer;
  // Shows the movie's frames while the movie is visible.
  Engine::Ref<Engine::RawImage> m_MovieImage;
  std::unique_ptr<SoundManager::PlaybackHandle> m_Playback;
  SoundManager::PlayOption m_PlayOption;
  SongRef m_Music;
  System::Action<> m_OnStopMusic;
  SoundManager::Disposable m_BgmLoad;
  InputManager::LockPtr m_Lock;
  // Raised by every start and stop of the movie: a late step of an earlier start does nothing.
  std::uint64_t m_MovieRun = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicShopMusicPlayer);
};

class MusicShopBuyConfirmDialog : public DialogBase {
 public:
  // Fills the dialog for the song and opens it; the buy button closes it (result Append_0).
  void Open(SongRef song, System::Action<> onStopMusic);
  using DialogBase::Open;

  std::string RemainingText() const { return m_RemainingText ? m_RemainingText->GetText() : std::string(); }
  std::string MessageText() const { return m_MessageText ? m_MessageText->GetText() : std::string(); }
  const std::vector<Engine::Ref<SpriteNumber>>& LevelNumbers() const { return m_LevelNumbers; }
  ItemDataNode* PriceItemNode() const { return m_PriceItemDataNode.Get(); }

 private:
  Engine::Ref<TextMeshUI> m_RemainingText;
  Engine::Ref<TextMeshUI> m_MessageText;
  std::vector<Engine::Ref<SpriteNumber>> m_LevelNumbers;
  Engine::Ref<MusicDataNode> m_MusicDataNode;
  Engine::Ref<ItemDataNode> m_PriceItemDataNode;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicShopBuyConfirmDialog);
};

class MusicShopBuyResultDialog : public DialogBase {
 public:
  // Shows the song and makes its live the selected one of the music selection.
  void Open(SongRef song);
  using DialogBase::Open;

 protected:
  void DoOnOpened() override;

 private:
  Engine::Ref<MusicDataNode> m_MusicDataNode;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicShopBuyResultDialog);
};

// The host's answer to the list's buy request: the confirmation for the song; its buy button
// sends the music manager's buy request under an input lock, which ends once either way; a
// bought song opens the result, and the list's rows follow the song and the price item.
void BindBuyRequests(MusicShopScroll& list, MusicShopBuyConfirmDialog& confirm, MusicShopBuyResultDialog& result);

}  // namespace Tarsk::Scenes::AreaShop

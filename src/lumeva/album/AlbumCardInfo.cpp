/*
 * Fills the album's card view and runs its animations, picture loads and paging. The manager keeps
 * the current unit and its place in the owned list, and hands the unit to the card, name, profile,
 * pair and party elements, which each fill themselves. A page change downloads the unit's archive,
 * plays the leaving state, sets up the new unit and plays the entering state. Callbacks run later,
 * so they test their captured references again, and picture loads also compare a generation
 * number. An input lock, once taken, must be released on every path out of such a chain.
 */
#include "lumeva/album/AlbumCardInfo.h"

#include <algorithm>

#include "lumeva/album/AlbumCardList.h"
#include "lumeva/album/AlbumDownloader.h"
#include "lumeva/album/MngAlbumData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/AlbumMemberTagMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitTypeMemberTagMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitTypeMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"

namespace Lumeva::Scripts::Album::CardInfo {

namespace {

using CardList::AlbumCardId;
using CardList::AlbumCardRow;

// Rich text is turned off so that markup characters in master-data strings appear as written. A
// label that is not assigned is skipped, so callers need no test of their own.
void AlbumInfoText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (!label) return;
  label->setRichText(false);
  label->setText(text);
}

}  // namespace

// Does the part of the move that no animation covers. The backdrop is toggled in both cases, but
// the scale is set only when the animator lacks the start state, since otherwise two owners would
// drive the same transform. With m_ForwardScale 1.2 and no such state the element goes to 1.2 and
// back to 1.
void CardInfoAnimBase::ShowForward(bool forward) {
  if (m_Forward) m_Forward->SetActive(forward);
  // The animator's states move the element themselves.
  if (Engine::Animator* animator = Animator(); animator && animator->HasState(0, AnimStartStateName())) return;
  const float scale = forward ? m_ForwardScale : 1.0f;
  sceneObject()->transform()->setLocalScale({scale, scale, 1});
}

// Brings the element forward: the backdrop comes on before the start state plays, and the element
// counts as forward only once that state has ended. OnClickTopCard relies on IsAnimComplete to
// tell a first tap from a later one. If the element is gone by the time the lock is granted, the
// lock is still released and onComplete still runs.
void CardInfoAnimBase::AnimStart(Engine::Behaviour* lifeCycle, Action onComplete) {
  Engine::Ref<CardInfoAnimBase> self(this);
  Engine::Ref<Engine::Behaviour> owner(lifeCycle);
  AlbumWithInputLock([self, owner, onComplete](Action release) {
    Tarsk::MainHeader::SetBackButtonActive(false);
    Tarsk::MainHeader::SetMenuButtonActive(false);
    if (!self) {
      release.Call();
      return onComplete.Call();
    }
    self->ShowForward(true);
    AlbumPlayState(self->Animator(), owner.Get(), self->AnimStartStateName(), Action([self, release, onComplete] {
                     if (self) self->m_IsAnimComplete = true;
                     release.Call();
                     onComplete.Call();
                   }));
  });
}

// Mirrors AnimStart with the order turned round: the header buttons return at once, while the
// backdrop and the forward flag stay until the end state has finished. The lock is released before
// onComplete, so a handler may start another locked step.
void CardInfoAnimBase::AnimReset(Engine::Behaviour* lifeCycle, Action onComplete) {
  Engine::Ref<CardInfoAnimBase> self(this);
  Engine::Ref<Engine::Behaviour> owner(lifeCycle);
  AlbumWithInputLock([self, owner, onComplete](Action release) {
    Tarsk::MainHeader::SetBackButtonActive(true);
    Tarsk::MainHeader::SetMenuButtonActive(true);
    if (!self) {
      release.Call();
      return onComplete.Call();
    }
    AlbumPlayState(self->Animator(), owner.Get(), self->AnimEndStateName(), Action([self, release, onComplete] {
                     if (self) {
                       self->ShowForward(false);
                       self->m_IsAnimComplete = false;
                     }
                     release.Call();
                     onComplete.Call();
                   }));
  });
}

void AlbumUnitCardInformation::Initialize(const UnitPtr& unit, System::Action<UnitPtr> onTap) {
  m_UnitMst = unit;
  if (m_Event) m_Event->SetOnClick([onTap, unit] { onTap.Call(unit); });
}

// Resolves the pair row to its unit and goes on as for a plain unit. With a null row the unit and
// tap handler set earlier stay in place.
void AlbumUnitCardInformation::Initialize(const Tarsk::AlbumUnitPairMMst* pair, System::Action<UnitPtr> onTap) {
  if (pair == nullptr) return;
  Initialize(Tarsk::AlbumUnitMMstTable::Get(pair->UnitId()), std::move(onTap));
}

void AlbumUnitCardInformation::Place(Engine::Image* image, Engine::Vector3 position, Engine::Sprite* sprite, bool show) {
  if (image == nullptr) return;
  image->sceneObject()->transform()->setLocalPosition(position);
  image->setSprite(sprite);
  image->sceneObject()->SetActive(show);
}

// Shows the unit given to Initialize, which must therefore come first. The generation is raised
// before any early return, so loads begun for an earlier card can no longer write to the images. A
// card with a separate background uses both images; otherwise the background image carries the
// whole card and the unit image is hidden.
void AlbumUnitCardInformation::Setup(AlbumConst::CardType form, bool hadCardCheck, bool forceUnsigned) {
  const std::uint64_t generation = ++m_Generation;
  if (!m_UnitMst) return;
  // The resting positions are taken once, before any offset is applied. Reading them on each call
  // would add the offsets up: with a rest x of 100, offsets of 20 and then -5 must give 120 and
  // then 95, not 115.
  if (!m_HasDefaults) {
    if (m_BgImage) m_DefaultBgPos = m_BgImage->sceneObject()->transform()->localPosition();
    if (m_UnitImage) m_DefaultUnitPos = m_UnitImage->sceneObject()->transform()->localPosition();
    m_HasDefaults = true;
  }
  const auto card = AlbumCardRow(AlbumCardId(*m_UnitMst, form));
  if (!card) return;
  // Without hadCardCheck the card counts as owned, as the large card does; the pair panel asks for
  // the check, since a partner may not be owned in this form.
  const bool loaded = !hadCardCheck || MngAlbumData::HadCard(m_UnitMst->UnitId(), form);
  // The signed picture needs all three: the card has one, the player holds it, and the caller does
  // not insist on the unsigned one.
  const bool isSigned = card->IsExistSigned() && MngAlbumData::HadSigned(m_UnitMst->UnitId()) && !forceUnsigned;
  const Engine::Vector3 offset(static_cast<float>(card->NaviMoveX()), static_cast<float>(card->NaviMoveY()), 0);
  auto* downloader = AlbumDownloader::Instance();
  Engine::Ref<AlbumUnitCardInformation> self(this);
  // Every card picture goes through this helper, whose guard drops the result if the element is
  // gone or a newer set-up has begun. That is why the handlers passed to it use self without
  // testing it. With no downloader the handler runs at once with null.
  auto picture = [self, generation, card, downloader](bool signedPicture, System::Action<Engine::Sprite*> onLoaded) {
    auto guarded = System::Action<Engine::Sprite*>([self, generation, onLoaded](Engine::Sprite* sprite) {
      if (self && self->m_Generation == generation) onLoaded.Call(sprite);
    });
    if (downloader == nullptr) return guarded.Call(nullptr);
    if (signedPicture) downloader->LoadCardSpriteSigned(*card, guarded);
    else downloader->LoadCardSpriteNotSigned(*card, guarded);
  };
  // CachingSprite and ViewedNotSignCard belong to the large card, not to the card shown: a
  // card change keeps them (the flip is undone whenever the card is put back, and only a signed
  // card, which loads its own, uses the cached picture).
  if (card->IsBgActive() != 0) {
    if (m_BgImage) {
      m_BgImage->sceneObject()->SetActive(false);
      // The image stays hidden until its load ends, so the previous card's background does not
      // show under the new one. A failed load falls back to the default sprite.
      Tarsk::SpriteLoader::TryLoadSprite(this, AlbumConst::GetBgPath(*m_UnitMst) + ".png", [self, generation](Engine::Sprite* sprite) {
        if (!self || self->m_Generation != generation || !self->m_BgImage) return;
        self->m_BgImage->setSprite(sprite ? sprite : self->m_DefaultBgSprite.Get());
        self->m_BgImage->sceneObject()->SetActive(true);
      });
    }
    if (!loaded) {
      if (m_UnitImage) Place(m_UnitImage.Get(), m_DefaultUnitPos + offset, nullptr, false);
    } else if (m_UnitImage) {
      m_UnitImage->sceneObject()->SetActive(false);
      m_UnitImage->sceneObject()->transform()->setLocalPosition(m_DefaultUnitPos + offset);
      picture(isSigned, [self](Engine::Sprite* sprite) {
        if (!self->m_UnitImage) return;
        self->m_UnitImage->setSprite(sprite);
        // A missing picture leaves this image hidden, because the background is still there to be
        // seen. In the branch without a separate background the default sprite is used instead, as
        // nothing else would be visible.
        self->m_UnitImage->sceneObject()->SetActive(sprite != nullptr);
      });
    }
  } else {
    if (m_UnitImage) m_UnitImage->sceneObject()->SetActive(false);
    if (!loaded) {
      Place(m_BgImage.Get(), m_DefaultBgPos, m_DefaultBgSprite.Get(), true);
    } else if (m_BgImage) {
      m_BgImage->sceneObject()->SetActive(false);
      m_BgImage->sceneObject()->transform()->setLocalPosition(m_DefaultBgPos + offset);
      picture(isSigned, [self](Engine::Sprite* sprite) {
        if (!self->m_BgImage) return;
        self->m_BgImage->setSprite(sprite ? sprite : self->m_DefaultBgSprite.Get());
        self->m_BgImage->sceneObject()->SetActive(true);
      });
    }
  }
  // Fetches the unsigned picture as the other side of the flip. It arrives separately from the
  // signed one, and until it does IsLoadedSign may be false and a tap then puts the card back
  // instead of flipping it.
  if (isSigned && loaded) picture(false, [self](Engine::Sprite* sprite) { self->CachingSprite = Engine::Ref<Engine::Sprite>(sprite); });
}

// Shows one party picture on the unit image, with the background hidden throughout. It shares the
// generation counter with Setup, so whichever was called last wins. A null sprite, or no
// downloader, gives the default sprite.
void AlbumUnitCardInformation::SetupPartyCard(const Tarsk::AlbumMultiUnitMMst& multi) {
  const std::uint64_t generation = ++m_Generation;
  if (m_BgImage) m_BgImage->sceneObject()->SetActive(false);
  if (m_UnitImage) m_UnitImage->sceneObject()->SetActive(false);
  Engine::Ref<AlbumUnitCardInformation> self(this);
  auto shown = System::Action<Engine::Sprite*>([self, generation](Engine::Sprite* sprite) {
    if (!self || self->m_Generation != generation || !self->m_UnitImage) return;
    self->m_UnitImage->setSprite(sprite ? sprite : self->m_DefaultBgSprite.Get());
    self->m_UnitImage->sceneObject()->SetActive(true);
  });
  if (auto* downloader = AlbumDownloader::Instance()) downloader->LoadCardSprite(multi, shown);
  else shown.Call(nullptr);
}

// Exchanges the displayed sprite with the cached one, so calling it twice restores the start. With
// signed S on show and unsigned U cached, one call shows U, caches S and sets ViewedNotSignCard;
// the next call undoes all three. With nothing cached it does nothing.
void AlbumUnitCardInformation::SwitchCachingCard() {
  if (!CachingSprite) return;
  // The picture swapped is the one shown: over a separate background the card image.
  Engine::Image* image = m_UnitImage && m_UnitImage->sceneObject()->activeSelf() && m_UnitImage->sprite() ? m_UnitImage.Get() : m_BgImage.Get();
  if (image == nullptr) return;
  ViewedNotSignCard = !ViewedNotSignCard;
  Engine::Sprite* shown = image->sprite();
  image->setSprite(CachingSprite.Get());
  CachingSprite = Engine::Ref<Engine::Sprite>(shown);
}

void AlbumCardInfoName::Setup(Engine::Behaviour* lifeCycle, const Tarsk::AlbumUnitMMst& unit, AlbumConst::CardType form) {
  if (Eponym) Eponym->sceneObject()->SetActive(!unit.Eponym().empty());
  AlbumInfoText(Eponym, unit.Eponym());
  AlbumInfoText(Name, unit.Name());
  CreateIcon(lifeCycle, unit.UnitTypeId());
  if (PairIcon) PairIcon->SetActive(unit.GetPairCardList(form).has_value());
}

// Collects the tags linked to the unit type that have an image, in the order of the tag table, and
// gives them to the icon slots one by one. A tag linked twice is still taken once. With five tags
// and three slots the last two are dropped; with one tag the other two slots stay hidden.
void AlbumCardInfoName::CreateIcon(Engine::Behaviour* lifeCycle, std::uint32_t unitTypeId) {
  const std::uint64_t generation = ++m_Generation;
  std::vector<Tarsk::MstPtr<Tarsk::AlbumMemberTagMMst>> tags;
  const auto links = Tarsk::AlbumUnitTypeMemberTagMMstTable::Items();
  for (const auto& tag : Tarsk::AlbumMemberTagMMstTable::Items())
    if (!tag->ImgAsset().empty() &&
        std::any_of(links.begin(), links.end(), [&](const auto& l) { return l->UnitTypeId() == unitTypeId && l->MemberTagId() == tag->MemberTagId(); }))
      tags.push_back(tag);
  Engine::Ref<AlbumCardInfoName> self(this);
  for (std::size_t i = 0; i < m_IconSetList.size(); ++i) {
    IconSet& set = m_IconSetList[i];
    if (set.Icon) set.Icon->sceneObject()->SetActive(false);
    if (set.Line) set.Line->SetActive(false);
    if (i >= tags.size()) continue;
    std::string asset = tags[i]->ImgAsset();
    // The length test must come first: size() is unsigned, so for a two-letter name size() - 4
    // would wrap to a huge offset and substr would throw. "abcd" becomes "abcd.png", while
    // "abcd.png" is left alone.
    if (asset.size() < 4 || asset.substr(asset.size() - 4) != ".png") asset += ".png";
    Tarsk::SpriteLoader::TryLoadSprite(lifeCycle ? lifeCycle : this, asset, [self, i, generation](Engine::Sprite* sprite) {
      // A slow icon from an earlier unit carries an old generation and is dropped here, so it
      // cannot land in a slot that now belongs to another tag.
      if (!self || self->m_Generation != generation || i >= self->m_IconSetList.size()) return;
      IconSet& shown = self->m_IconSetList[i];
      if (shown.Icon) {
        shown.Icon->setSprite(sprite);
        shown.Icon->sceneObject()->SetActive(sprite != nullptr);
      }
      if (shown.Line) shown.Line->SetActive(sprite != nullptr);
    });
  }
}

int AlbumCardInfoName::IconsShown() const {
  int shown = 0;
  for (const auto& set : m_IconSetList) shown += set.Icon && set.Icon->sceneObject()->activeSelf() ? 1 : 0;
  return shown;
}

// Hides the whole block when the unit type has no row; the labels then keep their old text,
// unseen. Height is passed as an argument to a text entry, while the other values are shown as
// stored.
void AlbumCardInfoProfile::Setup(const Tarsk::AlbumUnitMMst& unit) {
  const auto type = Tarsk::AlbumUnitTypeMstTable::Get(unit.UnitTypeId());
  if (Parent) Parent->SetActive(type != nullptr);
  if (!type) return;
  AlbumInfoText(Blood, type->BloodType());
  AlbumInfoText(Height, Tarsk::TextMstTable::GetText("Album_ZOL1_HeightExt", type->Height()));
  AlbumInfoText(Birth, type->Birthday());
  AlbumInfoText(CV, type->Cv());
}

void AlbumCardInfoPair::SetOnClick(Action onClick) {
  if (Event) Event->SetOnClick(std::move(onClick));
}

// Fills the two sides from the pair rows: the first row at position 0 goes left, the first at
// position 1 goes right, and further rows for a taken side are ignored. A unit without a pair
// leaves the panel untouched.
void AlbumCardInfoPair::UpdateCard(const Tarsk::AlbumUnitMMst& unit, AlbumConst::CardType form) {
  const auto pairs = unit.GetPairCardList(form);
  if (!pairs) return;
  Tarsk::MstPtr<Tarsk::AlbumUnitPairMMst> left, right;
  for (const auto& row : *pairs) {
    if (row->Position() == 0 && !left) left = row;
    if (row->Position() == 1 && !right) right = row;
  }
  Engine::Ref<AlbumCardInfoPair> self(this);
  // Tapping either card puts the whole panel back. AnimComplete and m_LifeCycle are read at the
  // time of the tap, so the manager may assign AnimComplete after calling UpdateCard.
  auto putBack = System::Action<UnitPtr>([self](UnitPtr) {
    if (self) self->AnimReset(self->m_LifeCycle, self->AnimComplete);
  });
  for (const auto& [row, side] : {std::pair{left, LeftCard}, std::pair{right, RightCard}}) {
    if (!row || !side) continue;
    Engine::Ref<AlbumUnitCardInformation> card = side;
    // The download result is ignored on purpose of display: Setup runs either way and falls back
    // by itself when a picture is lacking. The two sides load independently and may appear in
    // either order.
    auto shown = AlbumDownloader::Done([card, row, putBack, form](bool) {
      if (!card) return;
      card->Initialize(row.get(), putBack);
      card->Setup(form, true, true);
    });
    if (auto* downloader = AlbumDownloader::Instance()) downloader->DownloadAndUnZip(*row, form == AlbumConst::CardType::NORMAL, shown);
    else shown.Call(false);
  }
}

void AlbumCardInfoParty::SetOnClick(Action onClick) {
  if (Event) Event->SetOnClick(std::move(onClick));
}

// The panel's card gets the unit only for its tap handler; the picture itself comes from the party
// row through SetupPartyCard. A unit without a party card changes nothing.
void AlbumCardInfoParty::UpdateCard(const Tarsk::AlbumUnitMMst& unit) {
  const auto multi = unit.GetPartyCard();
  if (!multi || !Card) return;
  Engine::Ref<AlbumCardInfoParty> self(this);
  Card->Initialize(Tarsk::AlbumUnitMMstTable::Get(unit.UnitId()), [self](UnitPtr) {
    if (self) self->AnimReset(self->m_LifeCycle, self->AnimComplete);
  });
  Card->SetupPartyCard(*multi);
}

std::shared_ptr<const std::list<UnitPtr>> AlbumCardInfoManager::OwnedList() const {
  return AlbumController::CardType() == AlbumConst::CardType::NORMAL ? Tarsk::AlbumUnitMMstTable::LinkedHadItemsNormal()
                                                                     : Tarsk::AlbumUnitMMstTable::LinkedHadItemsRankUp();
}

// Replaces the list and the iterator together, since m_UnitNode is valid only for the list that
// m_OwnedList holds. The shared pointer keeps that list alive while the iterator points into it.
// Must run after any change of unit from outside or of form. Units are matched by id, so a
// different pointer to the same unit is still found.
void AlbumCardInfoManager::PlaceNode() {
  m_OwnedList = OwnedList();
  if (!m_OwnedList) m_OwnedList = std::make_shared<const std::list<UnitPtr>>();
  m_UnitNode = std::find_if(m_OwnedList->begin(), m_OwnedList->end(),
                            [this](const UnitPtr& u) { return m_CurrentUnit && u && u->UnitId() == m_CurrentUnit->UnitId(); });
  // A card outside the owned list of the form (a party member opened in normal form while the
  // rank-max tab is chosen) is shown alone.
  if (m_UnitNode == m_OwnedList->end() && m_CurrentUnit) {
    m_OwnedList = std::make_shared<const std::list<UnitPtr>>(1, m_CurrentUnit);
    m_UnitNode = m_OwnedList->begin();
  }
}

// Wires the form buttons and the arrows. Button index 0 stands for form value 1, index 1 for value
// 2, and UpdateTypeButton uses the same mapping, so the order of m_SwitchButtonList matters.
void AlbumCardInfoManager::Initialize() {
  AlbumSetupTabRow(m_SwitchButtonList, true);
  Engine::Ref<AlbumCardInfoManager> self(this);
  for (std::size_t i = 0; i < m_SwitchButtonList.size(); ++i) {
    if (!m_SwitchButtonList[i]) continue;
    const auto form = static_cast<AlbumConst::CardType>(static_cast<int>(i) + 1);
    m_SwitchButtonList[i]->SetOnClick([self, form] {
      // Tapping the form already shown does nothing, which avoids a needless download and fade-in.
      if (!self || AlbumController::CardType() == form || !self->m_CurrentUnit) return;
      AlbumController::SetCardType(form);
      self->UpdateTypeButton(*self->m_CurrentUnit);
      auto shown = AlbumDownloader::Done([self, form](bool) {
        if (!self || !self->m_CurrentUnit) return;
        if (self->m_Card) self->m_Card->Setup(form, false, false);
        if (self->m_PairCard) self->m_PairCard->UpdateCard(*self->m_CurrentUnit, form);
        if (self->m_AlbumInfo) self->m_AlbumInfo->Setup(self.Get(), *self->m_CurrentUnit, form);
        // The owned list differs between forms, so the node is placed again once the new form is
        // set; otherwise the arrows would go on stepping through the old form's cards.
        self->PlaceNode();
        self->CardInfoInAnim(nullptr);
      });
      if (auto* downloader = AlbumDownloader::Instance())
        downloader->DownloadAndUnZipCard(*self->m_CurrentUnit, form == AlbumConst::CardType::NORMAL, shown);
      else shown.Call(false);
    });
  }
  if (m_ArrowNext) m_ArrowNext->SetOnClick([self] {
    // The release action is handed on as the page change's completion, so input stays locked until
    // the new card has come in.
    if (self) AlbumWithInputLock([self](Action release) { self->UpdateAlbumPage(true, release); });
  });
  if (m_ArrowPrev) m_ArrowPrev->SetOnClick([self] {
    if (self) AlbumWithInputLock([self](Action release) { self->UpdateAlbumPage(false, release); });
  });
}

void AlbumCardInfoManager::UpdateTypeButton(const Tarsk::AlbumUnitMMst& unit) {
  for (std::size_t i = 0; i < m_SwitchButtonList.size(); ++i) {
    if (!m_SwitchButtonList[i]) continue;
    const auto form = static_cast<AlbumConst::CardType>(static_cast<int>(i) + 1);
    m_SwitchButtonList[i]->SetSelect(form == AlbumController::CardType());
    m_SwitchButtonList[i]->SetEnable(MngAlbumData::HadCard(unit.UnitId(), form));
  }
}

// The current unit is stored before PlaceNode, which searches for it. The card archive comes
// first, then for a party list the thumbnail archive, and only then is the view shown. A missing
// unit completes at once, so the caller is not left waiting.
void AlbumCardInfoManager::Setup(Tarsk::BAND_CATEGORY group, const ViewParam& param, Action onComplete) {
  if (!param.unitMst) return onComplete.Call();
  m_CurrentUnit = param.unitMst;
  PlaceNode();
  Engine::Ref<AlbumCardInfoManager> self(this);
  auto* downloader = AlbumDownloader::Instance();
  auto show = Action([self, onComplete] {
    if (!self || !self->m_CurrentUnit) return onComplete.Call();
    // The view's fade-in and the unit's set-up side by side.
    auto left = std::make_shared<int>(2);
    const Action part([left, onComplete] {
      if (--*left == 0) onComplete.Call();
    });
    self->CardInfoInAnim(part);
    self->UpdateUnit(self->m_CurrentUnit, part);
  });
  if (downloader == nullptr) return show.Call();
  // Whatever the archives give, the view is shown: a picture that could not be had shows the
  // default picture, and the input lock of the opening tap is released.
  const bool party = Tarsk::AlbumUnitMMstTable::IsPartyCard(*Tarsk::AlbumUnitMMstTable::TargetItems());
  const auto unit = m_CurrentUnit;
  downloader->DownloadAndUnZipCard(*unit, AlbumController::CardType() == AlbumConst::CardType::NORMAL,
                                   AlbumDownloader::Done([show, party, unit](bool) {
                                     auto* dl = AlbumDownloader::Instance();
                                     if (!party || dl == nullptr) return show.Call();
                                     dl->DownloadAndUnZipCardThumbnail(*unit, AlbumDownloader::Done([show](bool) { show.Call(); }));
                                   }));
}

// Hands one unit to every element, with both panels hidden first so that none opened for the
// previous unit stays on show. The pictures requested here are not waited for: onComplete means
// the set-up has been done, not that every sprite has arrived.
void AlbumCardInfoManager::UpdateUnit(const UnitPtr& unit, Action onComplete) {
  if (!unit) return onComplete.Call();
  const auto form = AlbumController::CardType();
  UpdateTypeButton(*unit);
  Engine::Ref<AlbumCardInfoManager> self(this);
  if (m_Card) {
    m_Card->Initialize(unit, [self](UnitPtr tapped) {
      if (self) self->OnClickTopCard(tapped);
    });
    m_Card->Setup(form, false, false);
  }
  if (m_AlbumInfo) m_AlbumInfo->Setup(this, *unit, form);
  if (m_Profile) m_Profile->Setup(*unit);
  if (m_PairCard) {
    m_PairCard->SetOnClick([self] {
      if (self && self->m_PairCard) self->m_PairCard->sceneObject()->SetActive(false);
    });
    m_PairCard->sceneObject()->SetActive(false);
    m_PairCard->m_LifeCycle = this;
    m_PairCard->UpdateCard(*unit, form);
    // Runs when the panel's end state has finished, so the panel stays visible while it moves away
    // and flicking returns only afterwards.
    m_PairCard->AnimComplete = [self] {
      if (!self) return;
      self->m_IsFrickActive = true;
      if (self->m_PairCard) self->m_PairCard->sceneObject()->SetActive(false);
    };
  }
  if (m_PartyCard) {
    m_PartyCard->SetOnClick([self] {
      if (self && self->m_PartyCard) self->m_PartyCard->sceneObject()->SetActive(false);
    });
    m_PartyCard->sceneObject()->SetActive(false);
    m_PartyCard->m_LifeCycle = this;
    m_PartyCard->UpdateCard(*unit);
    m_PartyCard->AnimComplete = [self] {
      if (!self) return;
      self->m_IsFrickActive = true;
      if (self->m_PartyCard) self->m_PartyCard->sceneObject()->SetActive(false);
    };
  }
  // Stepping needs at least two cards. For a lone card, such as the one-item list made by
  // PlaceNode, flicks are off and both arrows are hidden.
  m_IsFrickActive = m_OwnedList && m_OwnedList->size() >= 2;
  if (m_ArrowNext) m_ArrowNext->sceneObject()->SetActive(m_IsFrickActive);
  if (m_ArrowPrev) m_ArrowPrev->sceneObject()->SetActive(m_IsFrickActive);
  onComplete.Call();
}

// Each tap moves one stage on. For a signed card with its unsigned picture loaded, the first tap
// brings it forward, the second flips it, and the third puts it back and opens a panel if there is
// one. Other cards skip the flip, so their second tap puts them back.
void AlbumCardInfoManager::OnClickTopCard(const UnitPtr& unit) {
  if (!m_Card || !unit) return;
  if (!m_Card->IsAnimComplete()) {
    m_IsFrickActive = false;
    m_Card->AnimStart(this, nullptr);
    return;
  }
  const auto form = AlbumController::CardType();
  const auto card = AlbumCardRow(AlbumCardId(*unit, form));
  bool cached = false;
  if (card && card->IsExistSigned() && MngAlbumData::HadSigned(unit->UnitId())) {
    if (m_Card->IsLoadedSign() && !m_Card->ViewedNotSignCard) {
      m_Card->SwitchCachingCard();
      return;
    }
    // Stays false for a card that is not signed, even if CachingSprite still holds a picture from
    // an earlier card; swapping that in would show the wrong card.
    cached = m_Card->IsLoadedSign();
  }
  Engine::Ref<AlbumCardInfoManager> self(this);
  // The flip is undone only after the end state, so the picture does not change while the card is
  // still moving.
  m_Card->AnimReset(this, [self, cached] {
    if (self && cached && self->m_Card) self->m_Card->SwitchCachingCard();
  });
  CardInfoAnimBase* panel = nullptr;
  // The party panel takes precedence when a unit has both kinds. With neither, flicking is given
  // back at once; with a panel it stays off until the panel's AnimComplete.
  if (AlbumConst::HadBothPartyCard(*unit)) panel = m_PartyCard.Get();
  else if (unit->GetPairCardList(form)) panel = m_PairCard.Get();
  if (panel == nullptr) {
    m_IsFrickActive = true;
    return;
  }
  m_IsFrickActive = false;
  panel->sceneObject()->SetActive(true);
  panel->AnimStart(this, nullptr);
}

// Steps the node and wraps at both ends: in A, B, C next from C gives A, and previous from A goes
// to end() and then back one to C. The node must point at an element on entry, which PlaceNode
// ensures whenever there is a current unit.
UnitPtr AlbumCardInfoManager::ChangeUnit(bool isNext) {
  if (!m_OwnedList || m_OwnedList->empty()) return m_CurrentUnit;
  if (isNext) {
    ++m_UnitNode;
    if (m_UnitNode == m_OwnedList->end()) m_UnitNode = m_OwnedList->begin();
  } else {
    if (m_UnitNode == m_OwnedList->begin()) m_UnitNode = m_OwnedList->end();
    --m_UnitNode;
  }
  m_CurrentUnit = *m_UnitNode;
  return m_CurrentUnit;
}

// The unit changes at once, but the elements follow only after the download and the leaving
// animation. onComplete is usually the release of an input lock, so each early exit in the chain
// calls it too.
void AlbumCardInfoManager::UpdateAlbumPage(bool isNext, Action onComplete) {
  const auto unit = ChangeUnit(isNext);
  auto* downloader = AlbumDownloader::Instance();
  if (downloader) downloader->ClearTexturesMemory(AlbumConst::AdditionalDlType::Card);
  Engine::Ref<AlbumCardInfoManager> self(this);
  // The old card leaves, the new one is set up and comes in.
  auto show = AlbumDownloader::Done([self, unit, isNext, onComplete](bool) {
    if (!self) return onComplete.Call();
    AlbumPlayState(self->m_SwitchAnim.Get(), self.Get(), isNext ? "CardInfoNextStart" : "CardInfoPrevStart", Action([self, unit, isNext, onComplete] {
                     if (!self) return onComplete.Call();
                     self->UpdateUnit(unit, Action([self, isNext, onComplete] {
                       if (!self) return onComplete.Call();
                       AlbumPlayState(self->m_SwitchAnim.Get(), self.Get(), isNext ? "CardInfoNextEnd" : "CardInfoPrevEnd", onComplete);
                     }));
                   }));
  });
  if (downloader == nullptr || !unit) return show.Call(false);
  downloader->DownloadAndUnZipCard(*unit, AlbumController::CardType() == AlbumConst::CardType::NORMAL, show);
}

void AlbumCardInfoManager::CardInfoInAnim(Action onComplete) {
  AlbumPlayStateLocked(m_SwitchAnim.Get(), this, "CardInfoIn", std::move(onComplete));
}

void AlbumCardInfoManager::OnFlickEvent(Engine::Vector2 delta) {
  // Only mostly sideways flicks turn the page. (-30, 10) goes to the next card, (30, 10) to the
  // previous one, and (10, -30) is ignored; equal amounts count as sideways.
  if (!m_IsFrickActive || std::abs(delta.x) < std::abs(delta.y)) return;
  Engine::Ref<AlbumCardInfoManager> self(this);
  AlbumWithInputLock([self, delta](Action release) {
    if (!self) return release.Call();
    self->UpdateAlbumPage(delta.x < 0, release);
  });
}

// These lists name the element references and settings. Run-time state such as m_UnitMst, the
// generation counters and the resting positions is left out, and the panels' AnimComplete and
// m_LifeCycle are assigned by UpdateUnit instead.
LUMEVA_COMPONENT_DEFINE(CardInfoAnimBase, "", m_Forward, m_ForwardScale, m_Animator);
LUMEVA_DERIVED_COMPONENT_DEFINE(AlbumUnitCardInformation, CardInfoAnimBase, "Lumeva.Scripts.Album.CardInfo.AlbumUnitCardInformation",
                                m_BgImage, m_UnitImage, m_Event, m_DefaultBgSprite);
LUMEVA_COMPONENT_DEFINE(AlbumCardInfoName, "Lumeva.Scripts.Album.CardInfo.AlbumCardInfoName", Eponym, Name, m_IconSetList, PairIcon);
LUMEVA_COMPONENT_DEFINE(AlbumCardInfoProfile, "Lumeva.Scripts.Album.CardInfo.AlbumCardInfoProfile", Parent, Birth, Blood, Height, CV);
LUMEVA_DERIVED_COMPONENT_DEFINE(AlbumCardInfoPair, CardInfoAnimBase, "Lumeva.Scripts.Album.CardInfo.AlbumCardInfoPair", LeftCard,
                                RightCard, Event);
LUMEVA_DERIVED_COMPONENT_DEFINE(AlbumCardInfoParty, CardInfoAnimBase, "Lumeva.Scripts.Album.CardInfo.AlbumCardInfoParty", Card, Event);
LUMEVA_COMPONENT_DEFINE(AlbumCardInfoManager, "Lumeva.Scripts.Album.CardInfo.AlbumCardInfoManager", m_AlbumInfo, m_Profile, m_PairCard,
                        m_PartyCard, m_Card, m_SwitchButtonList, m_ArrowNext, m_ArrowPrev, m_SwitchAnim);

}  // namespace Lumeva::Scripts::Album::CardInfo

/*
 * Builds an album page from a series: AlbumCardListManager loads the series' units and the first
 * unit's thumbnail archive, then fills either the party layout or one of the numbered layouts,
 * whose slots each draw a card. Units flow from manager to pattern to thumbnail, and taps flow
 * back through the click action handed down the same way. Loading is asynchronous, so the manager
 * and the thumbnails count generations and drop results that belong to an earlier page. The card
 * form is kept in AlbumController and read when the page is filled. Setup must have chosen a
 * series before the arrows or flicks can turn the page.
 */
#include "lumeva/album/AlbumCardList.h"

#include <algorithm>

#include "lumeva/album/AlbumDownloader.h"
#include "lumeva/album/MngAlbumData.h"
#include "tarsk/mst/cards/AlbumMultiUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitSeriesMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitTypeMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"

namespace Lumeva::Scripts::Album::CardList {

// Scans the table in order and gives null when no row has the id, so callers must check the result
// before reading it.
Tarsk::MstPtr<Tarsk::AlbumCardMMst> AlbumCardRow(std::uint32_t cardId) {
  for (const auto& row : Tarsk::AlbumCardMMstTable::Items())
    if (row->CardId() == cardId) return row;
  return nullptr;
}

// Any form other than NORMAL gives the rank-max card id.
std::uint32_t AlbumCardId(const Tarsk::AlbumUnitMMst& unit, AlbumConst::CardType form) {
  return form == AlbumConst::CardType::NORMAL ? unit.NormalCardId() : unit.RankMaxCardId();
}

// The first setting for the attribute wins; an attribute without one falls back to opaque mid
// grey.
Engine::Color AlbumUnitCardThumbnail::NameColor(AlbumConst::CardAttribute attribute) const {
  for (const auto& setting : m_ColorList)
    if (setting.Attribute == attribute) return setting.Color;
  return Engine::Color(0.5f, 0.5f, 0.5f, 1);
}

// Last step of a picture load. A null sprite stands for a failed or impossible load and is
// replaced by the default background sprite, so the image is switched on either way. Setup hides
// the image before loading, which keeps a reused slot from showing the previous card's picture in
// the meantime.
void AlbumUnitCardThumbnail::Show(Engine::Image* image, Engine::Sprite* sprite) {
  if (image == nullptr) return;
  image->setSprite(sprite ? sprite : m_DefaultBgSprite.Get());
  image->sceneObject()->SetActive(true);
}

void AlbumUnitCardThumbnail::Setup(const UnitPtr& unit, AlbumConst::CardType form, System::Action<UnitPtr> onClick) {
  // Counted up before any early return, so loads started by an earlier Setup or SetupPartyCard no
  // longer match and cannot draw over the new card.
  const std::uint64_t generation = ++m_Generation;
  m_Unit = unit;
  // The resting positions are read once, before the first offset is applied. Reading them on later
  // calls would add the offsets up: with a resting x of 10 and a move of 5, the second Setup would
  // give 20 instead of 15.
  if (!m_HasDefaults) {
    if (m_BgImage) m_DefaultBgPos = m_BgImage->sceneObject()->transform()->localPosition();
    if (m_UnitImage) m_DefaultUnitPos = m_UnitImage->sceneObject()->transform()->localPosition();
    m_HasDefaults = true;
  }
  if (m_Event) m_Event->SetOnClick([onClick, unit] { onClick.Call(unit); });
  const auto card = unit ? AlbumCardRow(AlbumCardId(*unit, form)) : nullptr;
  if (!card) return;
  // The signed picture needs both a card that has one and a player who holds it for this unit. The
  // choice is made before the loader below reads the flag.
  m_ShowsSigned = card->IsExistSigned() && MngAlbumData::HadSigned(unit->UnitId());
  const bool owned = MngAlbumData::HadCard(unit->UnitId(), form);
  // Ownership is checked for the unit in the requested form, so the same unit can be tappable on
  // one tab and covered on the other.
  if (m_Event) m_Event->SetEnable(owned);
  if (m_NoGetObject) m_NoGetObject->SetActive(!owned);
  auto* downloader = AlbumDownloader::Instance();
  const Engine::Vector3 offset(static_cast<float>(card->NaviMoveX()), static_cast<float>(card->NaviMoveY()), 0);
  Engine::Ref<AlbumUnitCardThumbnail> self(this);
  // Starts the load of the card picture and passes on only results for the current generation.
  // Without a downloader it answers null at once, which shows the default sprite. The callbacks
  // given to it below use self unchecked because the guard has already tested it.
  auto picture = [self, generation, card, downloader](System::Action<Engine::Sprite*> onLoaded) {
    if (downloader == nullptr) return onLoaded.Call(nullptr);
    auto guarded = System::Action<Engine::Sprite*>([self, generation, onLoaded](Engine::Sprite* sprite) {
      if (self && self->m_Generation == generation) onLoaded.Call(sprite);
    });
    if (self->m_ShowsSigned) downloader->LoadCardThumbnailSpriteSigned(*card, guarded);
    else downloader->LoadCardThumbnailSpriteNotSigned(*card, guarded);
  };
  // Two ways to compose the card. With an active background, the shared attribute and rarity image
  // lies in m_BgImage and the card picture goes to m_UnitImage; otherwise the card picture itself
  // fills m_BgImage and m_UnitImage stays hidden. The NaviMove offset goes to whichever image
  // carries the card picture.
  if (card->IsBgActive() != 0) {
    if (m_BgImage) {
      m_BgImage->sceneObject()->SetActive(false);
      Tarsk::SpriteLoader::TryLoadSprite(this, AlbumConst::GetBgPath(*unit) + ".png", [self, generation](Engine::Sprite* sprite) {
        if (self && self->m_Generation == generation) self->Show(self->m_BgImage.Get(), sprite);
      });
    }
    if (m_UnitImage) {
      m_UnitImage->sceneObject()->SetActive(false);
      m_UnitImage->sceneObject()->transform()->setLocalPosition(m_DefaultUnitPos + offset);
      picture([self](Engine::Sprite* sprite) { self->Show(self->m_UnitImage.Get(), sprite); });
    }
  } else {
    if (m_UnitImage) m_UnitImage->sceneObject()->SetActive(false);
    if (m_BgImage) {
      m_BgImage->sceneObject()->SetActive(false);
      m_BgImage->sceneObject()->transform()->setLocalPosition(m_DefaultBgPos + offset);
      picture([self](Engine::Sprite* sprite) { self->Show(self->m_BgImage.Get(), sprite); });
    }
  }
  if (m_NameText) {
    // Rich text is off so that markup characters in a name are shown as plain text.
    m_NameText->setRichText(false);
    if (const auto type = Tarsk::AlbumUnitTypeMstTable::Get(unit->UnitTypeId())) {
      m_NameText->setText(type->NameAlpha());
      m_NameText->setColor(NameColor(static_cast<AlbumConst::CardAttribute>(unit->AttributeId())));
    }
  }
}

void AlbumUnitCardThumbnail::SetupPartyCard(const UnitList& units, Action onClick) {
  // Thumbnail loads still running for this slot are made stale even when the list is refused on
  // the next line.
  ++m_Generation;
  if (units.size() != 2) return;  // a joint card is the card of a pair
  std::vector<Tarsk::MstPtr<Tarsk::AlbumMultiUnitMMst>> multi;
  // Collects the joint-card rows naming either unit, in table order; only the first of them
  // supplies the picture below.
  for (const auto& row : Tarsk::AlbumMultiUnitMMstTable::Items())
    if (std::any_of(units.begin(), units.end(), [&](const UnitPtr& u) { return u && u->UnitId() == row->UnitId(); })) multi.push_back(row);
  std::vector<std::string> names;
  // Walks the type table rather than the units, so the names come in table order whatever the
  // order of the units, and two units of the same type give one name.
  for (const auto& type : Tarsk::AlbumUnitTypeMstTable::Items())
    if (std::any_of(units.begin(), units.end(), [&](const UnitPtr& u) { return u && u->UnitTypeId() == type->UnitTypeId(); }))
      names.push_back(type->NameAlpha());
  // Both images go dark first. If no joint row is found, or its card name is empty, no picture is
  // requested and they stay hidden.
  if (m_BgImage) m_BgImage->sceneObject()->SetActive(false);
  if (m_UnitImage) m_UnitImage->sceneObject()->SetActive(false);
  auto* downloader = AlbumDownloader::Instance();
  Engine::Ref<AlbumUnitCardThumbnail> self(this);
  const std::uint64_t generation = m_Generation;
  if (!multi.empty() && !multi.front()->MultiCardName().empty() && m_UnitImage) {
    auto shown = System::Action<Engine::Sprite*>([self, generation](Engine::Sprite* sprite) {
      if (self && self->m_Generation == generation) self->Show(self->m_UnitImage.Get(), sprite);
    });
    if (downloader) downloader->LoadCardSprite(*multi.front(), shown);
    else shown.Call(nullptr);
  }
  if (m_NameText) {
    std::string joined;
    // The separator is put only before the second and later names: "A" and "B" become "A & B", and
    // a single name stays as it is.
    for (const auto& name : names) joined += (joined.empty() ? "" : " & ") + name;
    m_NameText->setRichText(false);
    m_NameText->setText(joined);
    m_NameText->setColor(NameColor(AlbumConst::CardAttribute::DEFAULT));
  }
  // The joint card opens only when the normal form of both units is held; a null unit counts as
  // not held.
  const bool all = std::all_of(units.begin(), units.end(),
                               [](const UnitPtr& u) { return u && MngAlbumData::HadCard(u->UnitId(), AlbumConst::CardType::NORMAL); });
  if (m_Event) {
    // An empty action replaces the handler when a card is missing, so one left from an earlier
    // pair cannot fire.
    m_Event->SetOnClick(all ? onClick : Action());
    m_Event->SetEnable(all);
  }
  if (m_NoGetObject) m_NoGetObject->SetActive(!all);
}

void AlbumUnitCardPattern::Setup(const UnitList& units, AlbumConst::CardType form, System::Action<UnitPtr> onClick) {
  // Every slot is hidden first, so slots beyond the number of units stay empty when a page with
  // fewer cards follows a fuller one.
  for (auto& card : m_CardList)
    if (card) card->sceneObject()->SetActive(false);
  // Slot i takes unit i. Units beyond the last slot are not shown, and a missing slot drops its
  // unit instead of moving the rest along.
  for (std::size_t i = 0; i < m_CardList.size() && i < units.size(); ++i) {
    if (!m_CardList[i]) continue;
    m_CardList[i]->sceneObject()->SetActive(true);
    m_CardList[i]->Setup(units[i], form, onClick);
  }
}

void AlbumUnitCardPatternParty::Setup(const UnitList& units, System::Action<UnitPtr> onClick) {
  // The member cards use the normal form whichever form tab is selected.
  AlbumUnitCardPattern::Setup(units, AlbumConst::CardType::NORMAL, onClick);
  // Back to the reduced state without playing the animation, so a page left expanded does not
  // reopen that way.
  m_AnimIndex = 0;
  if (m_Expanded) m_Expanded->sceneObject()->SetActive(false);
  if (!m_PartyCard) return;
  Engine::Ref<AlbumUnitCardPatternParty> self(this);
  m_PartyCard->SetupPartyCard(units, [self] {
    if (self) self->Toggle();
  });
  // The expanded party card repeats the picture.
  if (m_Expanded)
    if (auto* big = m_Expanded->sceneObject()->GetComponent<AlbumUnitCardThumbnail>()) big->SetupPartyCard(units, [self] {
        if (self) self->Toggle();
      });
}

// m_AnimIndex is 0 while reduced and 1 while expanded. Both the small and the big card call here,
// so a tap on either one reverses the state.
void AlbumUnitCardPatternParty::Toggle() {
  Engine::Ref<AlbumUnitCardPatternParty> self(this);
  AlbumWithInputLock([self](Action release) {
    if (!self) return release.Call();
    const bool expand = self->m_AnimIndex == 0;
    // The back button is off while the card is expanded and returns when the reduction starts.
    Tarsk::MainHeader::SetBackButtonActive(!expand);
    self->m_AnimIndex = expand ? 1 : 0;
    // The big card must be visible before the expansion plays, but is hidden only after the
    // reduction has ended; hiding it sooner would cut the animation short. The same end callback
    // releases the input lock, and AlbumPlayState calls it at once when the state cannot play.
    if (expand && self->m_Expanded) self->m_Expanded->sceneObject()->SetActive(true);
    AlbumPlayState(self->m_Animator.Get(), self.Get(), expand ? "CardListPartyCardExpansion" : "CardListPartyCardReducing",
                   Action([self, expand, release] {
                     if (self && !expand && self->m_Expanded) self->m_Expanded->sceneObject()->SetActive(false);
                     release.Call();
                   }));
  });
}

// Hides the layouts first, so a null series or a layout number that does not fit leaves an empty
// page rather than the previous one.
void AlbumUnitCardPatternManager::Setup(const Tarsk::AlbumSeriesMMst* series, const UnitList& units, AlbumConst::CardType form,
                                        System::Action<UnitPtr> onClick) {
  for (auto& pattern : m_PatternList)
    if (pattern) pattern->sceneObject()->SetActive(false);
  if (series == nullptr) return;
  const std::uint32_t layout = series->LayoutType();
  // Layout numbers count from 1 while the list counts from 0: layout 1 uses entry 0 and layout 17
  // uses entry 16. Zero must be refused before the subtraction, since the unsigned value would
  // wrap round.
  if (layout < 1 || layout > static_cast<std::uint32_t>(PATTERN_MAX) || layout > m_PatternList.size() || !m_PatternList[layout - 1]) return;
  auto* pattern = m_PatternList[layout - 1].Get();
  pattern->sceneObject()->SetActive(true);
  // Units with a placement, ordered by the position of their first placement (stable).
  std::vector<std::pair<std::uint32_t, UnitPtr>> placed;
  const auto placements = Tarsk::AlbumUnitSeriesMMstTable::Items();
  for (const auto& unit : units) {
    if (!unit) continue;
    // A unit without a placement row is left off the page.
    const auto it = std::find_if(placements.begin(), placements.end(), [&](const auto& row) { return row->UnitId() == unit->UnitId(); });
    if (it != placements.end()) placed.emplace_back((*it)->Position(), unit);
  }
  // Positions give only the order, not the slot: units at positions 5 and 2 land in slots 1 and 0.
  // Units with equal positions keep the order of the incoming list.
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  UnitList sorted;
  for (auto& [position, unit] : placed) sorted.push_back(unit);
  pattern->Setup(sorted, form, onClick);
}

// Relies on Setup leaving at most one layout active.
AlbumUnitCardPattern* AlbumUnitCardPatternManager::Shown() const {
  for (const auto& pattern : m_PatternList)
    if (pattern && pattern->sceneObject()->activeSelf()) return pattern.Get();
  return nullptr;
}

void AlbumCardListManager::Initialize() {
  AlbumSetupTabRow(m_SwitchButtonList, true);
  Engine::Ref<AlbumCardListManager> self(this);
  for (std::size_t i = 0; i < m_SwitchButtonList.size(); ++i) {
    if (!m_SwitchButtonList[i]) continue;
    // Button index plus one is the form's value, so the order of the buttons matters;
    // UpdateTypeButton uses the same mapping.
    const auto form = static_cast<AlbumConst::CardType>(static_cast<int>(i) + 1);
    m_SwitchButtonList[i]->SetOnClick([self, form] {
      // A tap on the form already shown does nothing, which avoids reloading the page.
      if (!self || AlbumController::CardType() == form) return;
      // The new form must be stored before the two updates, because both read it back from
      // AlbumController.
      AlbumController::SetCardType(form);
      self->UpdateTypeButton();
      self->UpdateView(self->CurrentSeries());
      self->CardFadeInAnim(nullptr);
    });
  }
  if (m_ArrowNext) m_ArrowNext->SetOnClick([self] {
    // The lock's release is the page turn's completion, so input returns only when both the
    // fade-out and the turn are over.
    if (self) AlbumWithInputLock([self](Action release) { self->UpdateAlbumPage(true, release); });
  });
  if (m_ArrowPrev) m_ArrowPrev->SetOnClick([self] {
    if (self) AlbumWithInputLock([self](Action release) { self->UpdateAlbumPage(false, release); });
  });
}

void AlbumCardListManager::UpdateTypeButton() {
  for (std::size_t i = 0; i < m_SwitchButtonList.size(); ++i)
    if (m_SwitchButtonList[i]) m_SwitchButtonList[i]->SetSelect(static_cast<int>(i) + 1 == static_cast<int>(AlbumController::CardType()));
}

// Null until Setup has chosen a series. The list is tested first because the iterator means
// nothing without it.
Tarsk::MstPtr<Tarsk::AlbumSeriesMMst> AlbumCardListManager::CurrentSeries() const {
  if (!m_SeriesList || m_SeriesNode == m_SeriesList->end()) return nullptr;
  return *m_SeriesNode;
}

void AlbumCardListManager::Setup(Tarsk::BAND_CATEGORY group, const ViewParam& param, Action onComplete) {
  if (m_TitleBg) m_TitleBg->Setup(group);
  UpdateTypeButton();
  if (!param.seriesMst) return onComplete.Call();
  // m_SeriesNode points into this list, and the shared pointer keeps the list alive for it. List
  // and iterator must be replaced together.
  m_SeriesList = Tarsk::AlbumSeriesMMstTable::LinkedSortedItems();
  m_SeriesNode = std::find(m_SeriesList->begin(), m_SeriesList->end(), param.seriesMst);
  if (m_SeriesNode == m_SeriesList->end()) {
    // A series opened from outside the tab's list is shown alone.
    auto alone = std::make_shared<std::list<Tarsk::MstPtr<Tarsk::AlbumSeriesMMst>>>(1, param.seriesMst);
    m_SeriesList = alone;
    m_SeriesNode = m_SeriesList->begin();
  }
  // The arrows and flicks turn through the tab's series, wrapping; a tab of one series turns
  // to that series again.
  if (m_ArrowNext) m_ArrowNext->sceneObject()->SetActive(true);
  if (m_ArrowPrev) m_ArrowPrev->sceneObject()->SetActive(true);
  // Starts the page without waiting for its archive; completion is reported straight afterwards,
  // and the cards appear when the download ends.
  UpdateView(param.seriesMst);
  onComplete.Call();
}

void AlbumCardListManager::UpdateView(const Tarsk::MstPtr<Tarsk::AlbumSeriesMMst>& series) {
  if (!series) return;
  // From here on, the fill of an earlier view finds a different number and gives up, so quick page
  // changes cannot lay out an old series.
  const std::uint64_t generation = ++m_ViewGeneration;
  auto* downloader = AlbumDownloader::Instance();
  if (downloader) downloader->DestroyImage();
  if (m_TitleText) {
    m_TitleText->setRichText(false);
    m_TitleText->setText(series->Name());
  }
  // Selects the units of the series inside the table; TargetItems must be read after it.
  Tarsk::AlbumUnitMMstTable::UpdateTargetItems(series->AlbumSeriesId());
  const auto target = Tarsk::AlbumUnitMMstTable::TargetItems();
  if (m_Party) m_Party->sceneObject()->SetActive(false);
  if (m_Pattern) m_Pattern->sceneObject()->SetActive(false);
  // Copied into a list of its own, which the delayed fill carries with it, so a later change of
  // the table's target cannot alter the page being filled.
  UnitList units(target->begin(), target->end());
  Engine::Ref<AlbumCardListManager> self(this);
  auto fill = Action([self, units, series, generation] {
    if (!self || self->m_ViewGeneration != generation) return;
    self->m_PendingLoads = 0;
    auto open = System::Action<UnitPtr>([self](UnitPtr unit) {
      if (self) self->OnClickUnitCard(unit);
    });
    // A party page shows only the party layout, otherwise only the numbered one; both were hidden
    // above. The form is read here, when the page is filled, not when the download began.
    if (Tarsk::AlbumUnitMMstTable::IsPartyCard(units)) {
      if (self->m_Party) {
        self->m_Party->sceneObject()->SetActive(true);
        self->m_Party->Setup(units, open);
      }
    } else if (self->m_Pattern) {
      self->m_Pattern->sceneObject()->SetActive(true);
      self->m_Pattern->Setup(series.get(), units, AlbumController::CardType(), open);
    }
  });
  // A series without units shows an empty page.
  if (units.empty() || downloader == nullptr) return fill.Call();
  const auto first = Tarsk::AlbumUnitMMstTable::Get(units.front()->UnitId());
  if (!first) return fill.Call();
  // Set before the request, so a callback that comes at once can still bring it back to 0.
  m_PendingLoads = 1;
  // Whatever the download gives, the page is laid out; missing pictures show the default one.
  downloader->DownloadAndUnZipCardThumbnail(*first, AlbumDownloader::Done([fill](bool) { fill.Call(); }));
}

// Moves through the list as a ring. With A, B, C, next from C reaches the end and goes to A;
// previous from A first jumps to the end and then steps back to C. The end itself is never left as
// the current node, which the next increment depends on.
Tarsk::MstPtr<Tarsk::AlbumSeriesMMst> AlbumCardListManager::ChangeSeries(bool isNext) {
  if (!m_SeriesList || m_SeriesList->empty()) return nullptr;
  if (isNext) {
    ++m_SeriesNode;
    if (m_SeriesNode == m_SeriesList->end()) m_SeriesNode = m_SeriesList->begin();
  } else {
    if (m_SeriesNode == m_SeriesList->begin()) m_SeriesNode = m_SeriesList->end();
    --m_SeriesNode;
  }
  return *m_SeriesNode;
}

// Clears the old thumbnails, then runs two parts at once: the fade-out followed by the new view,
// and the page turn. The shared counter starts at 2 and onComplete runs when it reaches 0, in
// whichever order the parts end. Each part must therefore report exactly once, even when it has
// nothing to play.
void AlbumCardListManager::UpdateAlbumPage(bool isNext, Action onComplete) {
  if (auto* downloader = AlbumDownloader::Instance()) downloader->ClearTexturesMemory(AlbumConst::AdditionalDlType::CardThumbnail);
  // The fade-out with the new series after it, and the page turn, side by side.
  auto left = std::make_shared<int>(2);
  const Action part([left, onComplete] {
    if (--*left == 0) onComplete.Call();
  });
  // The current series changes now, while the old cards are still fading out; the page itself
  // follows in the callback.
  const auto series = ChangeSeries(isNext);
  Engine::Ref<AlbumCardListManager> self(this);
  AlbumPlayState(m_CardFadeAnim.Get(), this, isNext ? "CardListFadeOut_Next" : "CardListFadeOut_Back", Action([self, series, part] {
                   if (self) self->UpdateView(series);
                   part.Call();
                 }));
  // Without a listener there is no turn to wait for, so this half counts as done at once.
  if (OnPageTurning) OnPageTurning.Call(isNext, part);
  else part.Call();
}

void AlbumCardListManager::OnClickUnitCard(const UnitPtr& unit) {
  if (!unit) return;
  Engine::Ref<AlbumCardListManager> self(this);
  ViewParam param;
  param.unitMst = unit;
  param.seriesMst = CurrentSeries();
  AlbumWithInputLock([self, param](Action release) {
    // The pointer refers to the captured copy, so a receiver must take what it needs during the
    // call, as SwitchView does when it merges the fields.
    if (!self || !self->OnChangeView) return release.Call();
    self->OnChangeView.Call(AlbumConst::ViewType::INFO, &param, release);
  });
}

void AlbumCardListManager::OnFlickEvent(Engine::Vector2 delta) {
  // Mainly vertical movement is ignored. Equal amounts count as horizontal, so (-5, 5) turns to
  // the next series.
  if (std::abs(delta.x) < std::abs(delta.y) || !m_SeriesList || m_SeriesList->empty()) return;
  Engine::Ref<AlbumCardListManager> self(this);
  AlbumWithInputLock([self, delta](Action release) {
    if (!self) return release.Call();
    self->UpdateAlbumPage(delta.x < 0, release);
  });
}

void AlbumCardListManager::CardFadeInAnim(Action onComplete) {
  // Input stays locked until the fade has ended, or is freed at once if it cannot play.
  AlbumPlayStateLocked(m_CardFadeAnim.Get(), this, "CardListFadeIn", std::move(onComplete));
}

// Working state such as m_Generation and the saved default positions is left out of the field
// list.
LUMEVA_COMPONENT_DEFINE(AlbumUnitCardThumbnail, "Lumeva.Scripts.Album.CardList.AlbumUnitCardThumbnail", m_BgImage, m_UnitImage,
                        m_NameText, m_Event, m_NoGetObject, m_DefaultBgSprite, m_ColorList);
LUMEVA_COMPONENT_DEFINE(AlbumUnitCardPattern, "Lumeva.Scripts.Album.CardList.AlbumUnitCardPattern", m_CardList);
// Names only the fields added by the party layout; m_CardList is listed with its base class.
LUMEVA_DERIVED_COMPONENT_DEFINE(AlbumUnitCardPatternParty, AlbumUnitCardPattern, "Lumeva.Scripts.Album.CardList.AlbumUnitCardPatternParty",
                                m_PartyCard, m_Expanded, m_Animator);
LUMEVA_COMPONENT_DEFINE(AlbumUnitCardPatternManager, "Lumeva.Scripts.Album.CardList.AlbumUnitCardPatternManager", m_PatternList);
LUMEVA_COMPONENT_DEFINE(AlbumCardListManager, "Lumeva.Scripts.Album.CardList.AlbumCardListManager", m_TitleBg, m_TitleText,
                        m_SwitchButtonList, m_Pattern, m_Party, m_ArrowNext, m_ArrowPrev, m_CardFadeAnim);

}  // namespace Lumeva::Scripts::Album::CardList

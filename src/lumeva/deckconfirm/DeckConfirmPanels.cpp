/*
 * Fills the deck confirmation's score gauge and event panels from data handed in by the caller.
 * The gauge works in two steps: Setup takes an input lock and asks for the chart, then Apply
 * places the marks and fills and reports the total estimate. The event panel writes its texts at
 * once, while its pictures come later through callbacks. Those callbacks hold an Engine::Ref and
 * test it first, because the component or icon may be gone by then. Scene fields are tested before
 * use, so a layout may leave some of them unset.
 */
#include "lumeva/deckconfirm/DeckConfirmPanels.h"

#include <charconv>
#include <string>

#include "lumeva/live/LiveUtils.h"
#include "lumeva/live/NoteData.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckEventBonus.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva::DeckConfirm {

namespace {

// Null stands both for an index outside the list and for an empty reference inside it, so callers
// need a single test. The range is checked before the cast, since a negative index would turn into
// a huge unsigned one.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}

// A banner row's value read as a whole number (0 when it is none).
std::uint32_t ReadNumber(const std::string& value) {
  std::uint32_t n = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  // The whole text must be digits that fit 32 bits: "120" gives 120, while "120a" stops before its
  // end and gives 0, as do an empty text and the too large "4294967296".
  return ec == std::errc() && end == value.data() + value.size() ? n : 0;
}

}  // namespace

// --- score estimate --------------------------------------------------------------------------

int DeckConfirmScoreEstimationGauge::getRankScore(int rank, const Tarsk::LiveData& liveData) {
  const Tarsk::LiveMst& row = liveData.LiveMst();
  switch (rank) {
    case 1: return row.ScoreC();
    case 2: return row.ScoreB();
    case 3: return row.ScoreA();
    case 4: return row.ScoreS();
    // Apply asks for rank i + 1 for each mark, so a fifth mark in the list would get 0 here and
    // stand at the gauge's left end.
    default: return 0;
  }
}

int DeckConfirmScoreEstimationGauge::getMultiRankScore(int rank, const Tarsk::LiveData& liveData) {
  const Tarsk::LiveMst& row = liveData.LiveMst();
  switch (rank) {
    case 1: return row.MultiScoreC();
    case 2: return row.MultiScoreB();
    case 3: return row.MultiScoreA();
    case 4: return row.MultiScoreS();
    default: return 0;
  }
}

void DeckConfirmScoreEstimationGauge::Setup(std::shared_ptr<const Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel,
                                            Tarsk::LIVE_TYPE, int basicStatus, int totalStatus, System::Action<int> onLoaded) {
  // Without a live nothing changes: no lock is taken, onLoaded is not called and a chart already
  // on its way stays valid.
  if (!liveData) return;
  // The new lock is taken before the old one is released, so a second set-up during loading leaves
  // no gap in which input is open.
  Tarsk::InputManager::Unlock(std::exchange(m_Lock, Tarsk::InputManager::Lock(this)));
  // Raising the number makes the callback of any earlier set-up fail its comparison below. Lock
  // and number are both in place before the load starts, so a chart delivered at once is handled
  // like a late one.
  const std::uint64_t request = ++m_Request;
  Engine::Ref<DeckConfirmScoreEstimationGauge> self(this);
  // The captured shared pointer keeps the live's data alive until the chart has come.
  const auto arrived = [self, request, liveData, liveLevel, basicStatus, totalStatus, onLoaded](std::shared_ptr<const NoteData> chart) {
    if (!self || request != self->m_Request) return;
    // Released before Apply, so IsLoading() is already false when onLoaded runs.
    Tarsk::InputManager::Unlock(std::exchange(self->m_Lock, nullptr));
    self->Apply(*liveData, liveLevel, basicStatus, totalStatus, chart.get(), onLoaded);
  };
  LiveUtils::LoadNoteData(this, *liveData, liveLevel, System::Action<std::shared_ptr<const NoteData>>(arrived));
}

void DeckConfirmScoreEstimationGauge::Apply(const Tarsk::LiveData& liveData, Tarsk::LIVE_LEVEL liveLevel, int basicStatus,
                                            int totalStatus, const NoteData* chart, const System::Action<int>& onLoaded) {
  // The gauge runs from -w/2 (score 0) to +w/2 (the live's maximum score).
  const float w = m_ScoreEstimationGaugeFrame ? m_ScoreEstimationGaugeFrame->rect().width : 0.0f;
  const int maxScore = liveData.MaxScore();
  for (int i = 0; i < static_cast<int>(m_ScoreEstimationGaugeMarkList.size()); ++i) {
    Engine::RectTransform* mark = Mark(i);
    if (!mark) continue;
    const float r = maxScore > 0 ? static_cast<float>(getRankScore(i + 1, liveData)) / static_cast<float>(maxScore) : 0.0f;
    Engine::Vector3 at = mark->localPosition();
    // With a width of 400, a maximum of 1,000,000 and a rank score of 250,000, r is 0.25 and x is
    // 100 - 200 = -100. Only x changes; the mark keeps its height and depth from the layout.
    at.x = w * r - w / 2.0f;
    mark->setLocalPosition(at);
  }
  // Without a chart both estimates are 0, yet the fills are still set and onLoaded still gets its
  // call, so the caller is not left waiting.
  const int basic = chart ? LiveUtils::EstimatePerfectScore(liveData, liveLevel, basicStatus, *chart) : 0;
  const int total = chart ? LiveUtils::EstimatePerfectScore(liveData, liveLevel, totalStatus, *chart) : 0;
  const int scoreS = getRankScore(4, liveData);
  // An estimate of 600,000 against an S score of 800,000 fills 0.75. The casts avoid an integer
  // division, which would give 0 below the S score; an estimate above it gives more than 1.
  const auto fill = [scoreS](int score) { return scoreS > 0 ? static_cast<float>(score) / static_cast<float>(scoreS) : 0.0f; };
  if (m_ScoreEstimationGaugeBasic) m_ScoreEstimationGaugeBasic->setFillAmount(fill(basic));
  if (m_ScoreEstimationGaugeBonus) m_ScoreEstimationGaugeBonus->setFillAmount(fill(total));
  onLoaded.Call(total);
}

Engine::RectTransform* DeckConfirmScoreEstimationGauge::Mark(int i) const { return At(m_ScoreEstimationGaugeMarkList, i); }

void DeckConfirmScoreEstimationGauge::OnDestroy() {
  // A chart that arrives after this no longer matches the number and is dropped, so the lock has
  // to be released here.
  ++m_Request;
  Tarsk::InputManager::Unlock(std::exchange(m_Lock, nullptr));
}

LUMEVA_COMPONENT_DEFINE(DeckConfirmScoreEstimationGauge, "Tarsk.Scenes.DeckConfirm.DeckConfirmScoreEstimationGauge",
                        m_ScoreEstimationGaugeFrame, m_ScoreEstimationGaugeMarkList, m_ScoreEstimationGaugeBasic,
                        m_ScoreEstimationGaugeBonus);

// --- event bonus -----------------------------------------------------------------------------

void DeckConfirmEventBonus::Start() {
  // The delegate is looked up at the click, so a handler assigned after Start still works.
  if (m_BonusDetailButton) m_BonusDetailButton->SetOnClick(System::Action<>([this] { OnClickBonusDetail.Call(); }));
}

void DeckConfirmEventBonus::OnDestroy() { OnClickBonusDetail = nullptr; }

void DeckConfirmEventBonus::Setup(const std::vector<const Tarsk::CardData*>& cardList, const Tarsk::EventData* eventData,
                                  std::uint32_t liveId, const std::vector<std::uint32_t>& eventBonusCharacterList, int bonusStatus) {
  Setup(cardList, eventData, liveId, false, eventBonusCharacterList, bonusStatus);
}

void DeckConfirmEventBonus::Setup(const std::vector<const Tarsk::CardData*>& cardList, const Tarsk::EventData* eventData,
                                  std::uint32_t, bool isLimitedLive, const std::vector<std::uint32_t>& eventBonusCharacterList,
                                  int bonusStatus) {
  const bool isEvent = eventData && eventData->IsInSession();
  // Done before the return below, so a set-up with a closed or missing event also switches off
  // what an earlier one had switched on.
  for (const auto* list : {&m_InSessionHideObject, &m_InSessionShowObject})
    for (const auto& o : *list)
      if (o) o->SetActive(isEvent);
  // Past this line eventData is not null, since isEvent needs one; the code below relies on that.
  if (isLimitedLive || !isEvent) return;
  if (m_EventBonusEventPointRateRoot) m_EventBonusEventPointRateRoot->SetActive(true);
  if (m_EventBonusTypeBonusIcon) {
    // Type NONE has no picture: the icon stands only with one.
    m_EventBonusTypeBonusIcon->OnReceive(Tarsk::CARD_TYPE::NONE, nullptr);
    const auto* image = m_EventBonusTypeBonusIcon->sceneObject()->GetComponent<Engine::Image>();
    m_EventBonusTypeBonusIcon->sceneObject()->SetActive(image && image->sprite());
  }
  if (m_EventBonusTotalPointRateValueText) m_EventBonusTotalPointRateValueText->SetText("+" + std::to_string(bonusStatus));
  // The division by 100 comes after the sum and drops the rest: cards with 650 and 600 points give
  // 1,250 and show 12 percent. An empty deck shows 0.
  std::int64_t points = 0;
  if (!cardList.empty())
    for (const auto& bonus : Tarsk::DeckUtils::CreateAllEventBonusDataList(eventData, cardList)) points += bonus.GetTotalBonusPoint();
  if (m_EventBonusEventPointRateValueText)
    m_EventBonusEventPointRateValueText->SetText(Tarsk::TextMstTable::GetText("Common_Percent", static_cast<long long>(points / 100)));
  const std::uint32_t eventId = eventData->EventId();
  Engine::Ref<DeckConfirmEventBonus> self(this);
  if (m_EventLogoImage) {
    m_EventLogoImage->sceneObject()->SetActive(true);
    // The content has no deck-confirmation banners: the template's picture stays without one.
    Tarsk::EventLoader::LoadDeckConfirmBanner(this, eventId, Tarsk::SpriteCallback([self](Engine::Sprite* sprite) {
                                                if (self && self->m_EventLogoImage && sprite) self->m_EventLogoImage->setSprite(sprite);
                                              }));
  }
  if (m_EventBannerImage)
    for (const auto& row : Tarsk::HomeBannerMstTable::Items()) {
      if (!row || row->Type() != Tarsk::HOME_BANNER_TYPE::EVENT || ReadNumber(row->Value()) != eventId) continue;
      Tarsk::HomeBannerLoader::LoadHomeBanner(this, row.get(), Tarsk::SpriteCallback([self](Engine::Sprite* sprite) {
                                                if (self && self->m_EventBannerImage && sprite) self->m_EventBannerImage->setSprite(sprite);
                                              }));
      // The first matching row wins; a second load could replace its picture in the same image.
      break;
    }
  // The loop runs over the icons, not the characters: with five icons and three characters the
  // last two icons are hidden, and characters beyond the last icon are not shown.
  for (int i = 0; i < static_cast<int>(m_EventBonusCharacterIconList.size()); ++i) {
    Engine::Image* icon = CharacterIcon(i);
    if (!icon) continue;
    if (i >= static_cast<int>(eventBonusCharacterList.size())) {
      icon->sceneObject()->SetActive(false);
      continue;
    }
    const auto character = Tarsk::CharacterMstTable::Get(eventBonusCharacterList[static_cast<std::size_t>(i)]);
    Engine::Ref<Engine::Image> target(icon);
    Tarsk::CharacterLoader::LoadIcon(this, character.get(), Tarsk::SpriteCallback([target](Engine::Sprite* sprite) {
                                       // A failed load leaves the icon as it was. The picture is
                                       // set before the object is switched on, so a hidden icon
                                       // does not appear with an old one.
                                       if (!target || !sprite) return;
                                       target->setSprite(sprite);
                                       target->sceneObject()->SetActive(true);
                                     }));
  }
}

Engine::SceneObject* DeckConfirmEventBonus::InSessionHideObject(int i) const { return At(m_InSessionHideObject, i); }
Engine::SceneObject* DeckConfirmEventBonus::InSessionShowObject(int i) const { return At(m_InSessionShowObject, i); }
Engine::Image* DeckConfirmEventBonus::CharacterIcon(int i) const { return At(m_EventBonusCharacterIconList, i); }

LUMEVA_COMPONENT_DEFINE(DeckConfirmEventBonus, "Tarsk.Scenes.DeckConfirm.DeckConfirmEventBonus", m_InSessionHideObject,
                        m_InSessionShowObject, m_EventBonusTypeBonusIcon, m_EventBonusEventPointRateRoot,
                        m_EventBonusEventPointRateValueText, m_EventBonusTotalPointRateRoot, m_EventBonusTotalPointRateValueText,
                        m_EventLogoImage, m_EventBonusCharacterIconList, m_EventBannerImage, m_BonusDetailButton);

// --- event currency --------------------------------------------------------------------------

void DeckConfirmEventConsum::Setup(const Tarsk::EventData* eventData, const Tarsk::LiveData* liveData, Tarsk::LIVE_TYPE liveType) {
  // The null tests come first, so the session check and the loop below can use both pointers.
  bool shown = eventData && liveData && liveType == Tarsk::LIVE_TYPE::EVENT && eventData->IsInSession();
  if (shown) {
    // The conditions so far are not enough: the flag starts again at false and only a row of the
    // event with this live's id sets it.
    shown = false;
    for (const auto& row : eventData->EventLiveMstList())
      if (row && row->MasterLiveId() == liveData->LiveId()) shown = true;
  }
  sceneObject()->SetActive(shown);
}

LUMEVA_COMPONENT_DEFINE(DeckConfirmEventConsum, "Tarsk.Scenes.DeckConfirm.DeckConfirmEventConsum", m_EventConsumValueText);

LUMEVA_COMPONENT_DEFINE(DeckConfirmLimitedLive, "Tarsk.Scenes.DeckConfirm.DeckConfirmLimitedLive");

}  // namespace Lumeva::DeckConfirm

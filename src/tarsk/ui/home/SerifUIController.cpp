/*
 * Drives the home character's balloon and the line display inside it. An accepted tap runs the
 * one-shot subscribers and starts the tap wait; text reaches the window separately, through
 * PlayTalkText and Play. Play stores a view-end action, Update runs it once the window has stopped
 * typing, and that action schedules the hide. CommonCreate puts the character image before Init
 * and PlaySerif when there is an image port, and CommonEnd undoes this by stopping voices,
 * clearing the image and resetting the balloon. GetShowCardData stands apart from that flow and
 * chooses a card from the installed source.
 */
#include "tarsk/ui/home/SerifUIController.h"

#include <algorithm>
#include <utility>

#include "engine/SceneObject.h"
#include "fenlow/text/Format.h"
#include "fenlow/text/StringExtensions.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/home/HomeCardSource.h"

namespace Tarsk::Scenes::MemberIllustrateCharaTop {

void SerifTextController::SetRootActive(bool active) {
  if (m_root) m_root->SetActive(active);
}

void SerifTextController::SetTalkCharacterName(const std::string& name) {
  if (name.empty()) return;
  m_talkCharacterName = name;
  for (const auto& label : m_characterNameUIs) {
    if (!label) continue;
    label->sceneObject()->SetActive(true);
    label->SetText(Fenlow::StringExtensions::AsFormat(TEXT_FORMAT, name));
  }
}

void SerifTextController::OnOpen() {
  if (m_messageUI) m_messageUI->ShowOnWindow();
}

void SerifTextController::HideWindow() {
  if (m_messageUI) m_messageUI->ShowOffWindow();
}

void SerifTextController::Play(const std::string& text, System::Action<> onViewEnd, System::Action<> onCompleted) {
  m_isPlay = true;
  // A hide left over from the previous line would otherwise close the window over this one.
  m_serifHideCoroutine.Dispose();
  if (m_messageUI) m_messageUI->ShowOnWindow();
  if (m_frameObj) m_frameObj->SetActive(true);
  std::string line = text;
  const std::string marker = KEY_CONTINUE;
  bool isContinue = false;
  // The erase closes the gap, so the search goes on from the same position: "a(+)b(+)" becomes
  // "ab". One marker anywhere in the line is enough to make it a continued line.
  for (auto at = line.find(marker); at != std::string::npos; at = line.find(marker, at)) {
    line.erase(at, marker.size());
    isContinue = true;
  }
  if (m_messageUI) m_messageUI->Play(line, !isContinue);
  m_onEnded = std::move(onCompleted);
  Engine::Ref<SerifTextController> self(this);
  // The caller's onViewEnd runs first and self is tested after it, because that callback may
  // destroy this component. The auto-hide switch is read here too, so a change made while the line
  // was typing still counts.
  m_onViewEnd = System::Action<>([self, onViewEnd] {
    onViewEnd.Call();
    if (!self || self->m_autoDisableSerifHide) return;
    const float wait = ConstMstTable::GetFloat(ConstId::SERIF_HIDE_TIME, 0.0f);
    // The handle is kept so that the next Play or OnDestroy can cancel the hide.
    self->m_serifHideCoroutine = self->CallWaitForSecondsRealtime(wait, [self] {
      if (!self) return;
      self->HideWindow();
      if (self->m_frameObj) self->m_frameObj->SetActive(false);
    });
  });
}

void SerifTextController::Skip() {
  if (m_messageUI && m_messageUI->IsPlaying()) m_messageUI->Skip();
}

bool SerifTextController::IsPlaying() const { return m_messageUI && m_messageUI->IsPlaying(); }

void SerifTextController::Update() {
  // Once per line, when the window has stopped typing.
  if (!m_isPlay || IsPlaying() || !m_onViewEnd) return;
  // The member is emptied before the call. A handler that starts the next line with Play stores a
  // new action there, and clearing it afterwards would lose that one.
  std::exchange(m_onViewEnd, System::Action<>()).Call();
}

void SerifTextController::End() {
  // Stops Update from running the view-end action of a line that is cut off while typing.
  m_isPlay = false;
  HideWindow();
  for (const auto& label : m_characterNameUIs)
    if (label) label->sceneObject()->SetActive(false);
}

void SerifTextController::OnDestroy() {
  m_onEnded = nullptr;
  m_onViewEnd = nullptr;
  m_serifHideCoroutine.Dispose();
}

}  // namespace Tarsk::Scenes::MemberIllustrateCharaTop

namespace Tarsk {

// Wires the main and the extra buttons to the same action. A running tap wait and the lock are
// left as they are.
void SerifUIController::Init(std::uint32_t id, const std::string&) {
  m_CharacterId = id;
  Engine::Ref<SerifUIController> self(this);
  auto tap = [self] {
    if (self) self->PlaySerif(DEFAULT_CATEGORY);
  };
  if (m_playButton) m_playButton->SetOnClick(tap);
  for (auto& button : m_AppendPlayButtonList)
    if (button) button->SetOnClick(tap);
}

void SerifUIController::PlaySerif(const std::string&) {
  if (m_IsLockPlaySerif || m_IsTapWaitTime) return;
  // The subscribers are taken out before they run, so a handler that subscribes again lands in the
  // fresh event and waits for the next accepted tap.
  auto handlers = std::exchange(m_TextPlayEvent, System::Event<>());
  handlers.Call();
  DisposeTapWaitCoroutine();
  m_IsTapWaitTime = true;
  Engine::Ref<SerifUIController> self(this);
  m_TapWaitCoroutine = CallWaitForSeconds(m_TapWaitTime, [self] {
    if (self) self->m_IsTapWaitTime = false;
  });
}

void SerifUIController::SetActiveTextController(bool isActive) {
  if (m_textController) m_textController->SetRootActive(isActive);
}

void SerifUIController::SetCharacterName() {
  // An unknown character yields an empty name, which SetTalkCharacterName ignores, so the previous
  // speaker's name stays in the labels.
  const auto row = CharacterMstTable::Get(m_CharacterId);
  if (m_textController) m_textController->SetTalkCharacterName(row ? row->Name() : std::string());
}

void SerifUIController::End() {
  DisposeTapWaitCoroutine();
  // Stopping the coroutine does not clear the flag; without this line taps would stay ignored
  // after End.
  m_IsTapWaitTime = false;
  m_TextPlayEvent = System::Event<>();
  if (m_textController) m_textController->End();
}

std::string SerifLineBreaks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // Near the end, compare looks only at the bytes that are left, so a text ending in "<br" is
    // copied as it stands. "A<br>B" becomes A, CR, LF, B. The match is exact: "<BR>" is not
    // replaced.
    if (text.compare(i, 4, "<br>") == 0) {
      out += "\r\n";
      i += 4;
    } else {
      out += text[i++];
    }
  }
  return out;
}

void SerifUIController::PlayTalkText(const std::string& text) {
  if (!m_textController) return;
  m_textController->OnOpen();
  m_textController->Play(SerifLineBreaks(text), nullptr, nullptr);
}

void SerifUIController::CommonCreate(std::uint32_t characterId, const std::string& categoryName,
                                     System::Action<> onComplete) {
  const std::string category =
      Fenlow::StringExtensions::IsNullOrWhiteSpace(categoryName) ? std::string(DEFAULT_CATEGORY) : categoryName;
  Engine::Ref<SerifUIController> self(this);
  // The path after a successful image creation, or without an image port. A failed creation gets
  // onComplete alone, so the caller hears of the end but no line is played. onComplete also runs
  // when this controller has gone in the meantime.
  auto completed = [self, characterId, category, onComplete] {
    if (self) {
      self->Init(characterId, category);
      self->PlaySerif(category);
    }
    onComplete.Call();
  };
  ICharacterImagePort* image = ImagePort();
  if (image == nullptr) {
    completed();
    return;
  }
  image->Create(characterId, completed, onComplete);
}

ICharacterImagePort* SerifUIController::ImagePort() const {
  if (m_ImagePort) return m_ImagePort.get();
  return m_advCharacterImageController.Get();
}

void SerifUIController::EventCreate(std::uint32_t eventId, std::uint32_t characterId, const std::string& categoryName,
                                    System::Action<> onComplete) {
  // Set before CommonCreate, which may run the subscribers and onComplete before it returns; they
  // already see the event mode.
  m_EventId = eventId;
  m_IsEvent = true;
  CommonCreate(characterId, categoryName, std::move(onComplete));
}

void SerifUIController::CommonEnd() {
  SoundManager::StopAllVoice();
  if (ICharacterImagePort* image = ImagePort()) image->Clear();
  End();
}

void SerifUIController::EventEnd() {
  m_IsEvent = false;
  m_EventId = 0;
  CommonEnd();
}

namespace {

// One of the present (non-null) cards at random; none when there is none.
std::shared_ptr<CardData> PickRandom(const std::vector<std::shared_ptr<CardData>>& cards, std::mt19937& random) {
  const auto present = static_cast<std::size_t>(std::count_if(cards.begin(), cards.end(), [](const auto& c) { return c != nullptr; }));
  // Needed before the draw: present is unsigned, and present - 1 would wrap round at 0.
  if (present == 0) return nullptr;
  auto pick = std::uniform_int_distribution<std::size_t>(0, present - 1)(random);
  // pick counts down over the present cards only, since the null test comes first. For {null, A,
  // null, B} and pick 1, A lowers it to 0 and B is returned.
  for (const auto& card : cards)
    if (card && pick-- == 0) return card;
  return nullptr;
}

}  // namespace

std::shared_ptr<CardData> SerifUIController::GetShowCardData() {
  const auto source = HomeCardSource::Get();
  if (!source) return nullptr;
  const auto& owned = source->OwnedCards();
  std::shared_ptr<CardData> card;
  // A favourite that is not owned leaves card empty and goes straight to a random owned card; the
  // main deck is not consulted in that case.
  if (source->IsShowFavoriteChara()) {
    const std::uint32_t favoriteId = source->FavoriteMasterCardId();
    const auto found = std::find_if(owned.begin(), owned.end(), [favoriteId](const auto& c) { return c && c->CardId() == favoriteId; });
    if (found != owned.end()) card = *found;
  } else {
    card = PickRandom(source->MainDeckCards(), m_Random);
  }
  return card ? card : PickRandom(owned, m_Random);
}

void UpperNameplateLayout::Setup(const CharacterMst* characterMst) {
  if (characterMst == nullptr) return;
  if (m_rubyText) m_rubyText->SetText(characterMst->NameRuby());
  if (m_nameText) m_nameText->SetText(characterMst->Name());
}

}  // namespace Tarsk

namespace Tarsk::Scenes::MemberIllustrateCharaTop {

LUMEVA_COMPONENT_DEFINE(SerifTextController, "Tarsk.Scenes.MemberIllustrateCharaTop.SerifTextController", m_messageUI,
                        m_characterNameUIs, m_root, m_frameObj, m_autoDisableSerifHide);

}  // namespace Tarsk::Scenes::MemberIllustrateCharaTop

namespace Tarsk {

// The listed fields can be filled from a template by name, as with "m_TapWaitTime":1.5. A port
// given through setCharacterImagePort is not among them and has to be set in code.
LUMEVA_COMPONENT_DEFINE(SerifUIController, "Tarsk.SerifUIController", m_textController, m_advCharacterImageController,
                        m_playButton, m_AppendPlayButtonList, m_TapWaitTime);
LUMEVA_COMPONENT_DEFINE(UpperNameplateLayout, "Tarsk.UpperNameplateLayout", m_rubyText, m_nameText);

}  // namespace Tarsk

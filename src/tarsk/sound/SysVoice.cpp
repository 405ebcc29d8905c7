/*
 * Picks a system voice line for a card or a character and hands it to the sound manager. Table
 * rows are filtered into Line values, one of them is drawn, and PlayLine looks up its voice row,
 * gives out the text and starts the voice. Forms that take a list of types draw a type first and
 * check dates; the one-type forms draw straight from the matching lines and check no date. Every
 * draw uses one shared generator, so after a Seed the order of calls decides the results.
 */
#include "tarsk/sound/SysVoice.h"

#include <algorithm>
#include <optional>
#include <random>

#include "system/Statics.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/sound/SoundManager.h"

namespace Tarsk {
namespace {

// Common shape of card and character rows, so that one chooser serves both. For a DAY line, value
// is the date id that must be among the caller's date ids.
struct Line {
  std::uint32_t voiceId;
  SYSTEM_VOICE_TYPE type;
  std::uint32_t value;
  std::string textJa;
};

// Built on the first draw or Seed call with a random seed, which Seed then overwrites.
std::mt19937& Random() {
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}

// The list must not be empty: size() - 1 would wrap to the largest index. The callers check first.
// The result refers into the list, so it must not outlive it.
template <class T>
const T& Pick(const std::vector<T>& items) {
  return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(Random())];
}

bool Contains(const SysVoice::Types& types, SYSTEM_VOICE_TYPE t) { return std::find(types.begin(), types.end(), t) != types.end(); }

// Many rows share one set id, so this scans the whole table. An empty list of types matches
// nothing.
std::vector<Line> CardLines(std::uint32_t setId, const SysVoice::Types& types) {
  std::vector<Line> lines;
  for (const auto& r : CardSysVoiceMstTable::Items())
    if (r->Id() == setId && Contains(types, r->SystemVoiceType()))
      lines.push_back({r->MasterVoiceId(), r->SystemVoiceType(), r->Value(), r->TextJa()});
  return lines;
}

std::vector<Line> CharaLines(std::uint32_t charaId, const SysVoice::Types& types) {
  std::vector<Line> lines;
  for (const auto& r : CharacterSysVoiceMstTable::Items())
    if (r->MasterCharacterId() == charaId && Contains(types, r->SystemVoiceType()))
      lines.push_back({r->MasterVoiceId(), r->SystemVoiceType(), r->Value(), r->TextJa()});
  return lines;
}

// A type drawn among the distinct types, then a line of it; DAY keeps lines of a date that holds.
std::optional<Line> Choose(const std::vector<Line>& candidates, const SysVoice::DateIds& dateIds) {
  if (candidates.empty()) return std::nullopt;
  // Drawing among distinct types keeps a type with many lines from crowding out the others: with
  // ten TOUCH lines and one TIME line, TIME still comes up half the time, not once in eleven.
  std::vector<SYSTEM_VOICE_TYPE> kinds;
  for (const auto& l : candidates)
    if (std::find(kinds.begin(), kinds.end(), l.type) == kinds.end()) kinds.push_back(l.type);
  const auto kind = Pick(kinds);
  std::vector<Line> lines;
  // Dates are checked after the type is drawn. If DAY is drawn and no date holds, the result is
  // empty; no other type is tried.
  for (const auto& l : candidates)
    if (l.type == kind && (kind != SYSTEM_VOICE_TYPE::DAY || std::find(dateIds.begin(), dateIds.end(), l.value) != dateIds.end()))
      lines.push_back(l);
  if (lines.empty()) return std::nullopt;
  return Pick(lines);
}

std::optional<Line> ChooseForCard(const CardMst* card, const SysVoice::DateIds& dateIds, const SysVoice::Types& types) {
  if (card == nullptr) return std::nullopt;
  // A set id of 0 means the card has no lines of its own. When its set yields nothing, the
  // character's lines get a draw with the same types and dates.
  if (card->MasterCardSysVoiceId() != 0)
    if (auto line = Choose(CardLines(card->MasterCardSysVoiceId(), types), dateIds)) return line;
  return Choose(CharaLines(card->MasterCharacterId(), types), dateIds);
}

// False when the line has no voice row (nothing plays).
bool PlayLine(const Line& line, bool stopAllVoice, const SysVoice::TextCallback& onPlay, const System::Action<>& onComplete) {
  auto row = VoiceMstTable::Get(line.voiceId, 0);
  // Both callbacks still run here, so a caller waiting for the end of the voice is not left
  // hanging.
  if (!row) {
    onPlay.Call(std::string());
    onComplete.Call();
    return false;
  }
  onPlay.Call(line.textJa);
  SoundManager::PlayVoice(row->SoundId(), SoundManager::DefaultVoicePlayOption, onComplete, nullptr, stopAllVoice);
  return true;
}

bool PlayOneOfType(std::vector<Line> lines, bool stopAllVoice, const SysVoice::TextCallback& onPlay) {
  if (lines.empty()) {
    onPlay.Call(std::string());
    return false;
  }
  return PlayLine(Pick(lines), stopAllVoice, onPlay, nullptr);
}

}  // namespace

void SysVoice::Seed(std::uint32_t seed) { Random().seed(seed); }

void SysVoice::PlaySysVoice(const CardMst* cardMst, bool stopAllVoice, TextCallback onPlayCallback,
                            System::Action<> onComplete, const DateIds& dateConditionIds, const Types& types) {
  // When no line is chosen, only the completion runs and the text callback stays silent; a chosen
  // line without a voice row sends an empty text instead.
  if (auto line = ChooseForCard(cardMst, dateConditionIds, types)) PlayLine(*line, stopAllVoice, onPlayCallback, onComplete);
  else onComplete.Call();
}

void SysVoice::PlaySysVoice(std::uint32_t cardId, bool stopAllVoice, TextCallback onPlayCallback, System::Action<> onComplete,
                            const DateIds& dateConditionIds, const Types& types) {
  // The temporary returned by Get lasts until the end of this full expression, so the raw pointer
  // holds for the whole call.
  PlaySysVoice(CardMstTable::Get(cardId).get(), stopAllVoice, std::move(onPlayCallback), std::move(onComplete),
               dateConditionIds, types);
}

void SysVoice::PlaySysVoice(std::uint32_t cardId, bool stopAllVoice, TextCallback onPlayCallback, const Types& types) {
  PlaySysVoice(cardId, stopAllVoice, std::move(onPlayCallback), nullptr, {}, types);
}

void SysVoice::PlaySysVoice(const CardMst* cardMst, bool stopAllVoice, TextCallback onPlayCallback, const Types& types) {
  PlaySysVoice(cardMst, stopAllVoice, std::move(onPlayCallback), nullptr, {}, types);
}

void SysVoice::PlaySysVoice(const CharacterSysVoiceMst& line, TextCallback onPlayCallback, System::Action<> onComplete,
                            bool stopAllVoice) {
  // The line is already given, so nothing is drawn and a DAY line plays whatever its date.
  PlayLine({line.MasterVoiceId(), line.SystemVoiceType(), line.Value(), line.TextJa()}, stopAllVoice, onPlayCallback,
           onComplete);
}

void SysVoice::PlayCharaSysVoice(std::uint32_t characterId, bool stopAllVoice, TextCallback onPlayCallback,
                                 System::Action<> onComplete, const DateIds& dateConditionIds, const Types& types) {
  if (auto line = Choose(CharaLines(characterId, types), dateConditionIds)) PlayLine(*line, stopAllVoice, onPlayCallback, onComplete);
  else onComplete.Call();
}

void SysVoice::PlayCardSysVoice(std::uint32_t cardId, SYSTEM_VOICE_TYPE type, bool stopAllVoice, TextCallback onPlayCallback) {
  auto card = CardMstTable::Get(cardId);
  // Unlike PlaySysVoice, this form does not fall back to the character's lines.
  if (!card || card->MasterCardSysVoiceId() == 0) {
    onPlayCallback.Call(std::string());
    return;
  }
  PlayOneOfType(CardLines(card->MasterCardSysVoiceId(), {type}), stopAllVoice, onPlayCallback);
}

bool SysVoice::PlayCharacterSysVoice(std::uint32_t characterId, SYSTEM_VOICE_TYPE type, bool stopAllVoice,
                                     TextCallback onPlayCallback) {
  return PlayOneOfType(CharaLines(characterId, {type}), stopAllVoice, onPlayCallback);
}

void SysVoice::LoadSysVoice(std::uint32_t cardId, System::Action<> onComplete, const DateIds& dateConditionIds,
                            const Types& types) {
  LoadSysVoice(CardMstTable::Get(cardId).get(), std::move(onComplete), dateConditionIds, types);
}

void SysVoice::LoadSysVoice(const CardMst* cardMst, System::Action<> onComplete, const DateIds& dateConditionIds,
                            const Types& types) {
  // The choice is not remembered: a later play call draws afresh.
  auto line = ChooseForCard(cardMst, dateConditionIds, types);
  // A missing line and a missing voice row both end as null, so one branch completes for both.
  auto row = line ? VoiceMstTable::Get(line->voiceId, 0) : nullptr;
  if (!row) {
    onComplete.Call();
    return;
  }
  SoundManager::PrepareSound(SOUND_TYPE::VOICE, row->SoundId(), nullptr, std::move(onComplete));
}

}  // namespace Tarsk

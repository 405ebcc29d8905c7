#pragma once
// Choosing and playing the system voice lines of cards and characters: a type drawn
// uniformly among the fitting types, then a line of that type (DAY lines only on a date that
// holds), card lines first, then the character's.

#include <cstdint>
#include <string>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/enums/SYSTEM_VOICE_TYPE.h"

namespace Tarsk {

struct CardMst;
struct CharacterSysVoiceMst;

class SysVoice {
 public:
  using TextCallback = System::Action<std::string>;
  using Types = std::vector<SYSTEM_VOICE_TYPE>;
  using DateIds = std::vector<std::uint32_t>;

  // `onPlayCallback` gets the line's text just before it plays (empty when the line has no
  // voice row); `onComplete` follows the voice, or is called at once when nothing plays.
  static void PlaySysVoice(const CardMst* cardMst, bool stopAllVoice, TextCallback onPlayCallback,
                           System::Action<> onComplete, const DateIds& dateConditionIds, const Types& types);
  // The card row of `cardId`.
  static void PlaySysVoice(std::uint32_t cardId, bool stopAllVoice, TextCallback onPlayCallback,
                           System::Action<> onComplete, const DateIds& dateConditionIds, const Types& types);
  // Without a completion and with no date condition holding.
  static void PlaySysVoice(std::uint32_t cardId, bool stopAllVoice, TextCallback onPlayCallback, const Types& types);
  static void PlaySysVoice(const CardMst* cardMst, bool stopAllVoice, TextCallback onPlayCallback, const Types& types);
  // Plays one given character line.
  static void PlaySysVoice(const CharacterSysVoiceMst& line, TextCallback onPlayCallback, System::Action<> onComplete,
                           bool stopAllVoice);
  static void PlayCharaSysVoice(std::uint32_t characterId, bool stopAllVoice, TextCallback onPlayCallback,
                                System::Action<> onComplete, const DateIds& dateConditionIds, const Types& types);
  static void PlayCardSysVoice(std::uint32_t cardId, SYSTEM_VOICE_TYPE type, bool stopAllVoice, TextCallback onPlayCallback);
  // False when the character has no line of that type with a voice to play.
  static bool PlayCharacterSysVoice(std::uint32_t characterId, SYSTEM_VOICE_TYPE type, bool stopAllVoice,
                                    TextCallback onPlayCallback);
  // Prepares (does not play) a line chosen the same way.
  static void LoadSysVoice(const CardMst* cardMst, System::Action<> onComplete, const DateIds& dateConditionIds,
                           const Types& types);
  static void LoadSysVoice(std::uint32_t cardId, System::Action<> onComplete, const DateIds& dateConditionIds,
                           const Types& types);
  // Seeds the shared generator (tests).
  static void Seed(std::uint32_t seed);
};

}  // namespace Tarsk

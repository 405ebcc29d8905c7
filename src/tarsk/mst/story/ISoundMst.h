#pragma once
// One playable cue: its kind and sound id, the cue sheet that holds it and the cue's name in
// the sheet, and whether it was appended at run time (and is dropped again).

#include <string>

#include "tarsk/enums/SOUND_TYPE.h"
#include "tarsk/mst/story/SoundId.h"

namespace Tarsk::Sound {

struct ISoundMst {
  virtual ~ISoundMst() = default;
  virtual ::Tarsk::Sound::SoundId SoundId() const = 0;
  virtual SOUND_TYPE Type() const = 0;
  virtual const std::string& CueSheetName() const = 0;
  virtual const std::string& CueName() const = 0;
  virtual bool IsAppend() const = 0;
};

}  // namespace Tarsk::Sound

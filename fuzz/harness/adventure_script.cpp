// Adventure scripts: the parser, then the typed reading of every command's arguments and the
// preload lists of the whole script.
#include "FuzzSupport.h"
#include "lumeva/adventure/AdvData.h"
#include "lumeva/adventure/CommandArgs.h"
#include "lumeva/adventure/ScriptParseSystem.h"

namespace {

using namespace Tarsk::Scenes::Adventure;

// Every reader runs on the command whatever its kind, so each also meets arguments meant for
// another. Some results are turned into text as well, which takes their formatting through the
// same input.
void ReadArgs(const NormalCommandData& c) {
  (void)ShowBackgroundArgs::Read(c), (void)ShowStillArgs::Read(c), (void)ShowMovieArgs::Read(c);
  (void)ScaleBackgroundArgs::Read(c), (void)MoveBackgroundArgs::Read(c).ToString(), (void)PlayColorFadeArgs::Read(c).ToString();
  (void)PlayDarkArgs::Read(c), (void)ShakeScreenArgs::Read(c), (void)ShowFilterArgs::Read(c);
  (void)ShowCharacterArgs::Read(c).ToString(), (void)MoveCharacterArgs::Read(c).ToString();
  (void)PlayCharacterFacialArgs::Read(c).ToString(), (void)MorphingCharacterArgs::Read(c), (void)TalkArgs::Read(c);
  (void)PlaySeArgs::Read(c).ToString(), (void)PlayBgmArgs::Read(c), (void)WaitArgs::Read(c);
  (void)c.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    const CommandList list = ScriptParseSystem().Read(LumevaFuzz::Text(data, size));
    // All steps share one RunParser call, so an exception from one command ends the work on this
    // input: later commands and the two whole-script steps below are skipped.
    for (const auto& c : list) ReadArgs(*c);
    (void)AdvData(list);
    (void)ScriptParseSystem::CreateEpisodeCommand(list);
  });
  return 0;
}

/*
 * Resolves a deck slot to its name by asking an installed source first and the default text
 * second.
 */
#include "tarsk/data/model/DeckNamePort.h"

#include "system/Statics.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

namespace {
// A function-local static is built on first use, so it exists even when another file's static
// initialisation calls in.
DeckNamePort::SavedNameSource& Source() {
  static DeckNamePort::SavedNameSource source;
  return source;
}
const System::StaticReset s_deckNamePortReset([] { Source() = nullptr; });
}  // namespace

void DeckNamePort::SetSavedNameSource(SavedNameSource source) { Source() = std::move(source); }
bool DeckNamePort::IsInstalled() { return static_cast<bool>(Source()); }

std::string DeckNamePort::FindDeckName(std::uint32_t deckSlot) {
  if (Source()) {
    // Only a missing value falls through to the default text; a saved empty string is returned as
    // it is.
    if (std::optional<std::string> saved = Source().Invoke(deckSlot)) return *std::move(saved);
  }
  return TextMstTable::GetText(TextId::DeckEdit_DefaultBandName, deckSlot);
}

}  // namespace Tarsk

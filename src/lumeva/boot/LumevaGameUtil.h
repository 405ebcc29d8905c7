#pragma once
// LumevaGameUtil: which phase of the service the client is in, from the three dates of the
// const master table (service end, refund start, refund end; UTC texts read as game-clock
// values in the display time zone) and the flag the title's server probe sets. A date counts
// only when its row exists, is released and its value is not empty. All tests compare unix
// seconds with the game clock's now; the flag lives for the process (a reset keeps it).

#include <optional>

#include "fenlow/time/GameTime.h"

namespace Lumeva {

class LumevaGameUtil {
 public:
  // Set by the server probe: true when the server was not reached.
  static bool IsServerNotFound();
  static void SetIsServerNotFound(bool notFound);

  // The service has ended: the flag, else now at or after the service end.
  static bool IsGameClosed();
  // The game can be played normally: never with the flag; always without a service-end date.
  static bool IsGamePlayable();
  // Refund start <= now < refund end (the flag is not consulted).
  static bool IsPaybackPeriod();
  // The flag, else now at or after the refund end.
  static bool IsEndPayback();

  // A usable date of the const master table by virtual constant id.
  static std::optional<Fenlow::GameTime> UsableDate(std::string_view virtualConstId);

  // The service end given at launch in place of the table's, for every phase test (the
  // closed caution included): At moves the service end to `end` and both refund dates by the
  // same amount, so the phases keep their order and lengths; Never leaves no service end and
  // no refund period. Table (the default) reads the const master table.
  enum class ServiceEnd { Table, At, Never };
  static void SetServiceEnd(ServiceEnd mode, std::int64_t endUnixTime = 0);
  static ServiceEnd ServiceEndMode();
  // The closing time the launch setting gives, when it gives one (At: the time; Never: none
  // is reached). Table: nullopt, and `closing` is what the caller has.
  static std::optional<std::optional<std::int64_t>> LaunchClosing();
};

}  // namespace Lumeva

#pragma once
// The movies the player owns, the one chosen for the home screen, and the calls that set
// that choice and report a watched movie.

#include <cstdint>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "system/Delegate.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngMovieData {
 public:
  static std::vector<std::uint32_t>& MovieDataList();
  static void MovieDataList(std::vector<std::uint32_t> value);
  static std::uint32_t HomeMovieId();
  static void HomeMovieId(std::uint32_t value);

  // Whether the player is logged in (the login manager's flag); until it is installed the
  // player counts as logged in.
  static void SetLoginStateSource(System::Func<bool> source);

  static void Init();
  static void UpdateMovieProtocolData(const ProtocolData::Movie& movie);
  static void AddMovieIds(const std::vector<std::uint32_t>& movieIds);

  // Neither calls back on a failed answer. No screen of the client lets the player choose the
  // home movie, so nothing sends SendHomeUpdateMovie: the home movie comes from the server's
  // pushed movie record.
  static void SendHomeUpdateMovie(std::uint32_t movieId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // Completes at once without a request while the player is not logged in.
  static void SendAnalysisMovie(std::uint32_t movieId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
};

}  // namespace Tarsk

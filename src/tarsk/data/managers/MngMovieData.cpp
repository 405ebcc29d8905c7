/*
 * Keeps the owned movie ids and the home movie in one file-local state, reached through Movie(),
 * which first makes sure the push handlers are subscribed. A pushed record replaces both values,
 * while a pushed id list only appends what is missing. The login source sits in the same state,
 * but Init leaves it installed.
 */
#include "tarsk/data/managers/MngMovieData.h"

#include <algorithm>
#include <utility>

#include "system/Statics.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

struct MovieState {
  std::vector<std::uint32_t> MovieDataList;
  std::uint32_t HomeMovieId = 0;
  System::Func<bool> IsLogin;
};
MovieState ms_Movie;

void ConstructMovie() {
  Protocol::OnUpdateMovieNotify() += [](const ProtocolData::Movie& movie) { MngMovieData::UpdateMovieProtocolData(movie); };
  Protocol::OnUpdateMovieListNotify() += [](const std::vector<std::uint32_t>& ids) { MngMovieData::AddMovieIds(ids); };
}

ManagerConstruction s_movie(&ConstructMovie);
// Assigns a whole new state, so the login source is dropped here as well, unlike in Init.
const System::StaticReset s_movieReset([] { ms_Movie = MovieState(); });

MovieState& Movie() {
  s_movie.Ensure();
  return ms_Movie;
}

}  // namespace

std::vector<std::uint32_t>& MngMovieData::MovieDataList() { return Movie().MovieDataList; }
void MngMovieData::MovieDataList(std::vector<std::uint32_t> value) { Movie().MovieDataList = std::move(value); }
std::uint32_t MngMovieData::HomeMovieId() { return Movie().HomeMovieId; }
void MngMovieData::HomeMovieId(std::uint32_t value) { Movie().HomeMovieId = value; }
void MngMovieData::SetLoginStateSource(System::Func<bool> source) { Movie().IsLogin = std::move(source); }

void MngMovieData::Init() {
  auto& movie = Movie();
  movie.MovieDataList.clear();
  movie.HomeMovieId = 0;
}

void MngMovieData::UpdateMovieProtocolData(const ProtocolData::Movie& record) {
  auto& movie = Movie();
  movie.MovieDataList = record.master_movie_ids;
  movie.HomeMovieId = record.home_master_movie_id;
}

void MngMovieData::AddMovieIds(const std::vector<std::uint32_t>& movieIds) {
  auto& list = Movie().MovieDataList;
  // Searches the list as it grows, so an id repeated within one push is added once: with 1, 2, 2
  // held, pushing 2, 3, 3 appends a single 3.
  for (const std::uint32_t id : movieIds)
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void MngMovieData::SendHomeUpdateMovie(std::uint32_t movieId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_movie.Ensure();
  Protocol::send_home_update_movie(movieId, System::Action<>([movieId, onComplete] {
                                     // Stored before the callback so that the caller already reads
                                     // the new choice; a failed answer leaves the old one.
                                     Movie().HomeMovieId = movieId;
                                     onComplete.Call();
                                   }), std::move(onError));
}

void MngMovieData::SendAnalysisMovie(std::uint32_t movieId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  const auto& isLogin = Movie().IsLogin;
  // An empty source skips this test and the request is sent. When logged out, the caller still
  // gets its normal completion.
  if (isLogin && !isLogin.Invoke()) {
    onComplete.Call();
    return;
  }
  Protocol::send_analysis_movie(movieId, std::move(onComplete), std::move(onError));
}

}  // namespace Tarsk

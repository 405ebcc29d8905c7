/*
 * Declares three row types and a table class for each, whose KeyOf picks the field that a row is
 * looked up by. Movie rows and background rows are keyed by number, key rows by text. Key rows and
 * background rows hold no movie data, only a MasterMovieId, so reaching the movie takes a second
 * lookup in MovieMstTable.
 */
#pragma once
// Movies: where each movie's file lies (folder path directly followed by file name), its
// frame and length class, names, characters and songs; text keys under which screens ask for
// a movie; and the common background movie rows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/GET_CATEGORY.h"
#include "tarsk/enums/MOVIE_LENGTH_TYPE.h"
#include "tarsk/enums/MOVIE_SCREEN_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

// The character list and the single MasterCharacterId are separate columns; this type does not tie
// one to the other.
struct MovieMst final : IGameMst {
  LUMEVA_MST_ROW(MovieMst, "Tarsk.MovieMst",
                 (std::uint32_t, Id, _id),
                 (MOVIE_LENGTH_TYPE, LengthType, _lengthType),
                 (MOVIE_SCREEN_TYPE, ScreenType, _screenType),
                 (std::string, MovieName, _movieName),
                 (std::string, MovieDetail, _movieDetail),
                 (std::vector<std::uint32_t>, MasterCharacterIdList, _masterCharacterIdList),
                 (std::uint32_t, MasterCharacterId, _masterCharacterId),
                 (std::string, FolderPath, _folderPath),
                 (std::string, FileName, _fileName),
                 (std::string, ThumbnailSpriteName, _thumbnailSpriteName),
                 (GET_CATEGORY, GetCategory, _getCategory),
                 (std::vector<std::uint32_t>, MasterMusicIdList, _masterMusicIdList),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MovieMstTable final : public GameMstTableBase<MovieMstTable, MovieMst, std::uint32_t> {
  LUMEVA_MST_TABLE(MovieMstTable, "Mst/movie");
  static std::uint32_t KeyOf(const MovieMst& row) { return row.Id(); }
};

// Many keys may lead to one movie, as only Key has to be distinct.
struct MovieKeyMst final : IGameMst {
  LUMEVA_MST_ROW(MovieKeyMst, "Tarsk.MovieKeyMst",
                 (std::string, Key, _key),
                 (std::uint32_t, MasterMovieId, _masterMovieId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MovieKeyMstTable final : public GameMstTableBase<MovieKeyMstTable, MovieKeyMst, std::string> {
  LUMEVA_MST_TABLE(MovieKeyMstTable, "Mst/movie_key");
  // The view points into the row's own string, so it must not outlive the row.
  static std::string_view KeyOf(const MovieKeyMst& row) { return row.Key(); }
};

// SceneType is plain text, so a misspelt scene in the data still makes a valid row.
struct CommonBgMovieMst final : IGameMst {
  LUMEVA_MST_ROW(CommonBgMovieMst, "Tarsk.CommonBgMovieMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, MasterMovieId, _masterMovieId),
                 (BAND_CATEGORY, BandCategory, _bandCategory),
                 (std::string, SceneType, _sceneType),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

// Keyed by row id, so several rows may share a movie, a band category or a scene.
class CommonBgMovieMstTable final : public GameMstTableBase<CommonBgMovieMstTable, CommonBgMovieMst, std::uint32_t> {
  LUMEVA_MST_TABLE(CommonBgMovieMstTable, "Mst/common_bg_movie");
  static std::uint32_t KeyOf(const CommonBgMovieMst& row) { return row.Id(); }
};

}  // namespace Tarsk

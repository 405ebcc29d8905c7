/*
 * Declares six small tables with the contents of login notices. Each is a row struct paired with a
 * table class that chooses the lookup key. Birthdays are found by the general notice id, cards and
 * songs by id and number because one id can own several rows, and the image tables by their row id
 * alone.
 */
#pragma once
// Contents of login notices about birthdays, cards, gacha and music: the character of a
// birthday notice, the cards a notice introduces, the images of card and gacha notices and
// the songs and loading images of music notices.

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

// The row has no id of its own: the general notice id is both the link to the notice and the key.
struct NoticeBirthdayMst final : IGameMst {
  LUMEVA_MST_ROW(NoticeBirthdayMst, "Tarsk.NoticeBirthdayMst",
                 (std::uint32_t, MasterNoticeGeneralId, _masterNoticeGeneralId),
                 (std::uint32_t, MasterCharacterId, _masterCharacterId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

// Keyed by the login notice the birthday belongs to.
class NoticeBirthdayMstTable final : public GameMstTableBase<NoticeBirthdayMstTable, NoticeBirthdayMst, std::uint32_t> {
  LUMEVA_MST_TABLE(NoticeBirthdayMstTable, "Mst/notice_birthday");
  // Two rows for the same notice would share a key, and a lookup returns one row, so a notice
  // leads to at most one character here.
  static std::uint32_t KeyOf(const NoticeBirthdayMst& row) { return row.MasterNoticeGeneralId(); }
};

// Rows with the same Id belong together and Number tells them apart, so introducing three cards
// takes three rows, each with its own text.
struct NoticeCardMst final : IGameMst {
  LUMEVA_MST_ROW(NoticeCardMst, "Tarsk.NoticeCardMst",
                 (std::uint32_t, Id, _id),
                 (std::int32_t, Number, _number),
                 (std::uint32_t, CardId, _cardId),
                 (std::string, IntroductionText, _introductionText),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class NoticeCardMstTable final
    : public GameMstTableBase<NoticeCardMstTable, NoticeCardMst, std::tuple<std::uint32_t, std::int32_t>> {
  LUMEVA_MST_TABLE(NoticeCardMstTable, "Mst/notice_card");
  // The tuple type is deduced from the getters and must agree with the key type named above.
  // Number is signed here, unlike in the reward tables.
  static auto KeyOf(const NoticeCardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

// The row carries no number and no card id, so the cards introduced have to come from
// NoticeCardMst.
struct NoticeCardImageMst final : IGameMst {
  LUMEVA_MST_ROW(NoticeCardImageMst, "Tarsk.NoticeCardImageMst",
                 (std::uint32_t, Id, _id),
                 (std::string, ImageName, _imageName),
                 (std::uint32_t, MasterLotteryId, _masterLotteryId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class NoticeCardImageMstTable final
    : public GameMstTableBase<NoticeCardImageMstTable, NoticeCardImageMst, std::uint32_t> {
  LUMEVA_MST_TABLE(NoticeCardImageMstTable, "Mst/notice_card_image");
  static std::uint32_t KeyOf(const NoticeCardImageMst& row) { return row.Id(); }
};

// The row stores only sprite names, so the code that shows the notice has to load the images by
// them.
struct NoticeGachaMst final : IGameMst {
  LUMEVA_MST_ROW(NoticeGachaMst, "Tarsk.NoticeGachaMst",
                 (std::uint32_t, Id, _id),
                 (std::string, SpriteName, _spriteName),
                 (std::string, TextSpriteName, _textSpriteName),
                 (std::string, EfTextSpriteName, _efTextSpriteName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class NoticeGachaMstTable final : public GameMstTableBase<NoticeGachaMstTable, NoticeGachaMst, std::uint32_t> {
  LUMEVA_MST_TABLE(NoticeGachaMstTable, "Mst/notice_gacha");
  static std::uint32_t KeyOf(const NoticeGachaMst& row) { return row.Id(); }
};

// The stop-loading image is stored per song, while the start-loading images are stored per id in
// NoticeMusicImageMst.
struct NoticeMusicMst final : IGameMst {
  LUMEVA_MST_ROW(NoticeMusicMst, "Tarsk.NoticeMusicMst",
                 (std::uint32_t, Id, _id),
                 (std::int32_t, Number, _number),
                 (std::uint32_t, MasterMusicId, _masterMusicId),
                 (std::string, StopLoadingImageName, _stopLoadingImageName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class NoticeMusicMstTable final
    : public GameMstTableBase<NoticeMusicMstTable, NoticeMusicMst, std::tuple<std::uint32_t, std::int32_t>> {
  LUMEVA_MST_TABLE(NoticeMusicMstTable, "Mst/notice_music");
  // The song is not part of the key, so one song may appear twice under the same id, for example
  // as (7, 1) and (7, 2).
  static auto KeyOf(const NoticeMusicMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

struct NoticeMusicImageMst final : IGameMst {
  // The strings in ColumnNames repeat the private names of the three image members, and the
  // compiler does not check that they match, so a renamed member must be changed there too.
  LUMEVA_MST_ROW(NoticeMusicImageMst, "Tarsk.NoticeMusicImageMst",
                 (std::uint32_t, Id, _id),
                 (std::string, StartLoadingImageName1, _startLoadingImageName1),
                 (std::string, StartLoadingImageName2, _startLoadingImageName2),
                 (std::string, StartLoadingImageName3, _startLoadingImageName3),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
  // The numbered columns keep the underscore before their digit; the members end in the bare digit.
  static constexpr MstColumnName ColumnNames[] = {{"_startLoadingImageName1", "start_loading_image_name_1"},
                                                  {"_startLoadingImageName2", "start_loading_image_name_2"},
                                                  {"_startLoadingImageName3", "start_loading_image_name_3"}};
};

class NoticeMusicImageMstTable final
    : public GameMstTableBase<NoticeMusicImageMstTable, NoticeMusicImageMst, std::uint32_t> {
  LUMEVA_MST_TABLE(NoticeMusicImageMstTable, "Mst/notice_music_image");
  // The three images are columns of a single row, so no number is needed in the key.
  static std::uint32_t KeyOf(const NoticeMusicImageMst& row) { return row.Id(); }
};

}  // namespace Tarsk

/*
 * Provides the definitions for the six notice content tables. A table added to
 * NoticeContentTables.h needs two lines here like the others, one for the table and one for its
 * row type.
 */
#include "tarsk/mst/home/NoticeContentTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeBirthdayMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeCardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeCardImageMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeGachaMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeMusicMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeMusicImageMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::NoticeBirthdayMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NoticeCardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NoticeCardImageMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NoticeGachaMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NoticeMusicMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NoticeMusicImageMst);

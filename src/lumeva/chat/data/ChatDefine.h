#pragma once
// The character chat's enumerations and the delegates its areas hand each other.

#include <cstdint>

#include "system/Delegate.h"

namespace Tarsk {
struct ChatChapterMst;
}

namespace Lumeva::Chat {

enum class SPEAKER : std::int32_t { SYSTEM = 0, PLAYER = 1, CHARACTER = 2 };
enum class MESSAGE : std::int32_t { TALK = 0, STAMP = 1, ATTACHMENT = 2, ITEM = 3, STILL = 4 };
enum class VIEWMODE : std::int32_t { WAIT = 0, VIEWED = 1 };
enum class CHAT_TYPE : std::int32_t { PERSONAL = 0, GROUP = 1, NUM = 2 };
enum class HEADER : std::int32_t { CHARACTER = 0, TEAM = 1, NUM = 2 };
enum class COLLECTION : std::int32_t { STAMP = 0, ATTACHMENT = 1 };
enum class HEADER_VIEW : std::int32_t { TAB = 0, TITLE = 1, COLLECTION = 2 };
enum class SELECT_VIEW : std::int32_t { CHARACTER = 0, TEAM = 1, COLLECTION = 2 };
enum class TALK_VIEW : std::int32_t { MAIN = 0 };
enum class GROUP_VIEW : std::int32_t { TAB = 0 };

using ChapterPtr = const Tarsk::ChatChapterMst*;
// Opens a chapter: (chapter, onComplete, onTalkExit).
using OnTalkStart = System::Action<ChapterPtr, System::Action<>, System::Action<>>;
// Switches the select view: (view, group index, sub index).
using OnSwitchView = System::Action<SELECT_VIEW, std::int32_t, std::int32_t>;

}  // namespace Lumeva::Chat

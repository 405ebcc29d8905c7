#pragma once
// What a chat notice shows of a chat room or chapter: its notice text, the name of the
// chat's partner and the group of its chat.

#include <string>

#include "tarsk/enums/BAND_CATEGORY.h"

namespace Tarsk {

struct IChatData {
  virtual ~IChatData() = default;
  virtual const std::string& NoticeValue() const = 0;
  virtual std::string CharacterName() const = 0;
  virtual BAND_CATEGORY Category() const = 0;
};

}  // namespace Tarsk

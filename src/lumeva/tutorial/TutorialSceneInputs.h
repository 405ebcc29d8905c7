#pragma once
// The input data of the first-run screens the tutorial pushes: each holds the callback the
// screen calls once its choice is stored (and, for the member choice, the band).

#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"

namespace Tarsk {

struct FavoriteBandSettingInput {
  System::Action<> OnComplete;
};

struct FavoriteMemberSettingInput {
  FavoriteMemberSettingInput() = default;
  FavoriteMemberSettingInput(BAND_CATEGORY category, System::Action<> onComplete)
      : Category(category), OnComplete(std::move(onComplete)) {}
  BAND_CATEGORY Category = BAND_CATEGORY::NONE;
  System::Action<> OnComplete;
};

struct NameInputInput {
  System::Action<> OnInputComplete;
};

}  // namespace Tarsk

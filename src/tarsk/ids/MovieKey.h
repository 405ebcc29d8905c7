#pragma once
// Keys of the movie-key master rows of background and effect movies. Each constant's value
// is its own name; All lists them in declaration order.

#include <array>
#include <string_view>

#define TARSK_MOVIE_KEYS(X) \
  X(Live_Bg_Truv) \
  X(Live_Bg_Plomre) \
  X(Live_Bg_Korvi) \
  X(Live_Bg_Ulvena) \
  X(Group_Render_Truv) \
  X(Group_Render_Plomre) \
  X(Group_Render_Korvi) \
  X(Group_Render_Ulvena) \
  X(Common_Sea_Dark) \
  X(Common_Sea_Blue) \
  X(Common_Grade_Blue_Pink) \
  X(Common_Grade_Blue_Purple) \
  X(Common_Grade_Yellow_Purple) \
  X(Group_Render_Valdu) \
  X(Group_Render_Oskrel) \
  X(Group_Render_Others) \
  X(Common_HomePreset) \
  X(Common_DeckEdit) \
  X(Common_Member) \
  X(Common_WaitingMember) \
  X(Common_Shop) \
  X(Common_Exchange) \
  X(Common_Profile) \
  X(Common_Friend) \
  X(Common_Gps) \
  X(Common_Item) \
  X(Common_Comic) \
  X(Common_MultiPlay) \
  X(GachaPlay_CardIn_R) \
  X(GachaPlay_CardIn_SR) \
  X(GachaPlay_CardIn_UR) \
  X(GachaPlay_Serif) \
  X(GachaPlay_Serif_Evolution)

namespace Tarsk {

struct MovieKey final {
#define TARSK_MOVIE_KEY_CONSTANT(Name) static constexpr std::string_view Name = #Name;
  TARSK_MOVIE_KEYS(TARSK_MOVIE_KEY_CONSTANT)
#undef TARSK_MOVIE_KEY_CONSTANT

#define TARSK_MOVIE_KEY_ENTRY(Name) Name,
  static constexpr std::array All{TARSK_MOVIE_KEYS(TARSK_MOVIE_KEY_ENTRY)};
#undef TARSK_MOVIE_KEY_ENTRY
};

}  // namespace Tarsk

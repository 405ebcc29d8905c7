#pragma once
// The result of a dialog: the escape button, the back key or no button give Escape; the
// appended button at index i gives i + 1.

namespace Tarsk {

enum class DialogResultCode : int {
  Escape = 0,
  Append_0 = 1,
  Append_1 = 2,
  Append_2 = 3,
  Append_3 = 4,
  Append_4 = 5,
  Append_5 = 6,
  Append_6 = 7,
  Append_7 = 8,
  Cancel = Escape,
  Ok = Append_0,
};

}  // namespace Tarsk

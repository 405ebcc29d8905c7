#pragma once
// What the download progress panel asks of the loading indicator placed on it: to show or
// hide, and to follow the download's progress (0..1) on its own bar. The indicator itself is
// a screen's piece (the shell's now-loading indicator implements this).

namespace Tarsk {

class INowLoadingView {
 public:
  virtual ~INowLoadingView() = default;
  virtual void SetDisp(bool isDisp) = 0;
  virtual void SetProgress(float value) = 0;
};

}  // namespace Tarsk

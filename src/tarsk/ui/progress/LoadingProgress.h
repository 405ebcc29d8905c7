#pragma once
// The models the loading indicator reads: whether to show the indicator and the progress bar,
// and the bar's value. The automatic model follows the loader's loading and download counts,
// showing the indicator only once loading has lasted a moment and hiding it only once it has
// stopped for a moment; the manual model eases towards targets the tutorial sets.
// The loading scene's list of files to prepare is its PrepareFileTable (lumeva/loading/LoadingScene.h).

#include <memory>

#include "system/Delegate.h"

namespace Lumeva::Loading {

class ILoadingProgress {
 public:
  virtual ~ILoadingProgress() = default;
  virtual bool IsLoadingEnable() const = 0;
  virtual bool IsProgressEnable() const = 0;
  virtual float Progress() const = 0;
  virtual void DoUpdate(float dt) = 0;
};

// Delayed show and hide of a flag.
class VisibleCalclator {
 public:
  enum class VisibleMode { On = 0, Off = 1 };

  VisibleCalclator(float dispBorderTime, float hideBorderTime)
      : m_dispBorderTime(dispBorderTime), m_hideBorderTime(hideBorderTime) {}
  void DoUpdate(bool isNowLoading, float dt);
  bool IsEnable() const { return m_IsEnable; }

 private:
  void SetMode(VisibleMode mode);
  void _UpdateOnMode();
  void _UpdateOffMode();

  float m_dispBorderTime;
  float m_hideBorderTime;
  VisibleMode m_mode = VisibleMode::Off;
  float m_timer = 0;
  bool m_IsEnable = false;
};

// The start-up code's fake download bar, behind an interface.
class IFakeProgress {
 public:
  virtual ~IFakeProgress() = default;
  virtual void DoUpdate(bool isDownloading, float dt) = 0;
  virtual bool IsVisible() const = 0;
  virtual float Value() const = 0;
};

class AutoLoadingProgress final : public ILoadingProgress {
 public:
  static constexpr float kShowDelay = 0.5f;
  static constexpr float kHideDelay = 0.8f;

  struct Counters {
    int Loading = 0;
    int Downloading = 0;
  };
  // `counters` reads the loader's counts; a null bar shows none.
  AutoLoadingProgress(System::Func<Counters> counters, std::unique_ptr<IFakeProgress> progress);

  bool IsLoadingEnable() const override { return m_IsLoadingEnable; }
  bool IsProgressEnable() const override { return m_IsProgressEnable; }
  float Progress() const override { return m_Progress; }
  void DoUpdate(float dt) override;

 private:
  System::Func<Counters> m_Counters;
  std::unique_ptr<IFakeProgress> m_progressCalclator;
  VisibleCalclator m_visibleCalclator{kShowDelay, kHideDelay};
  bool m_IsLoadingEnable = false;
  bool m_IsProgressEnable = false;
  float m_Progress = 0;
};

class ManualLoadingProgress final : public ILoadingProgress {
 public:
  bool IsLoadingEnable() const override { return m_IsLoadingEnable; }
  bool IsProgressEnable() const override { return true; }
  float Progress() const override { return m_Progress; }
  void DoUpdate(float dt) override;
  void SetProgress(float v) { m_targetProgress = v; }
  void SetEnable(bool isDisp) { m_IsLoadingEnable = isDisp; }

 private:
  bool m_IsLoadingEnable = false;
  float m_Progress = 0;
  float m_targetProgress = 0;
};

}  // namespace Lumeva::Loading

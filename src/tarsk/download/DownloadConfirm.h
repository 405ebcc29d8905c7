#pragma once
// DownloadConfirm: before a batch of downloads, the missing bytes are measured once, padded
// by FudgeDLSizeRate, shown in megabytes in a system dialog and checked against the free
// storage; too little storage shows DownloadNotEnoughFreeSpace and asks again. The
// confirmation holds the input lock until its callback has returned and calls it once.
// AdditionalDLConfirm and TutorialDLConfirm measure bundles, sounds and movies by their
// labels; DLCConfirm answers one content's size.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "system/Delegate.h"

namespace Tarsk {

// Made with std::make_shared: a running confirmation keeps itself alive until it has called back.
class DownloadConfirm : public std::enable_shared_from_this<DownloadConfirm> {
 public:
  static constexpr float FudgeDLSizeRate = 1.2f;

  struct Result {
    bool isAccept = false;
    std::vector<std::string> Categories;
  };

  virtual ~DownloadConfirm() = default;

  bool IsNeed();
  std::int64_t DLSize();
  // `msgParams` follow the padded size in megabytes as the message's parameters.
  void Play(Engine::Object* lifeCycle, std::vector<std::string> msgParams, System::Action<Result> onClosed);
  virtual void PlayCore(Engine::Object* lifeCycle, const std::string& dialogId, std::vector<std::string> msgParams,
                        System::Action<bool> onClosed);
  static void PlayNotEnoughFreeSpace(System::Action<> onClosed);

  // The size shown and compared: size x 1.2 in single precision, up to the next whole byte.
  static std::int64_t PaddedSize(std::int64_t size);
  // Free storage in bytes (the client installs the utility plug-in's free space of the data
  // partition; without a source, the persistent folder's file system). Null puts the default back.
  static void SetFreeSpaceSource(std::function<std::int64_t()> source);
  static bool IsFreeSpaceSourceInstalled();
  static std::int64_t GetStorageFreeSpace();

  virtual std::string Id() const = 0;

 protected:
  virtual std::int64_t GetDLSize() = 0;
  virtual Result GetResult(bool isAccept) = 0;

 private:
  std::int64_t Measured();

  bool m_isInit = false;
  std::int64_t m_size = 0;
};

// The missing bytes of the bundles, sounds and movies carrying any of the labels.
std::int64_t MeasureUncached(const std::vector<std::string>& bundleLabels, const std::vector<std::string>& soundLabels,
                             const std::vector<std::string>& movieLabels);

class AdditionalDLConfirm final : public DownloadConfirm {
 public:
  std::string Id() const override { return "AdditionalDownloadConfirm"; }

 protected:
  std::int64_t GetDLSize() override;
  Result GetResult(bool isAccept) override;
};

class TutorialDLConfirm final : public DownloadConfirm {
 public:
  std::string Id() const override { return "AdditionalDownloadConfirm"; }

 protected:
  std::int64_t GetDLSize() override;
  Result GetResult(bool isAccept) override;
};

// One optional content (the story screens' contents): its size, no categories.
class DLCConfirm final : public DownloadConfirm {
 public:
  DLCConfirm(std::string dialogId, std::int64_t downloadSize) : m_Id(std::move(dialogId)), m_DownloadSize(downloadSize) {}
  std::string Id() const override { return m_Id; }

 protected:
  std::int64_t GetDLSize() override { return m_DownloadSize; }
  Result GetResult(bool isAccept) override { return {isAccept, {}}; }

 private:
  std::string m_Id;
  std::int64_t m_DownloadSize;
};

}  // namespace Tarsk

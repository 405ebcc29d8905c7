#pragma once
// Sharing a text, optionally with a screenshot, through the platform share sheet. Each share
// runs on a worker of a pool of child objects of the manager, so a share waiting for its
// screenshot does not hold up the next. Every share reports exactly one result; a screenshot
// that has not appeared after five seconds reports Failed and frees its worker.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Engine {
class Camera;
}

namespace Lumeva {

// The platform's share sheet: a text, a link and optionally the path of a picture.
class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  // True when the sheet took the share.
  virtual bool Share(const std::string& text, const std::string& link, const std::filesystem::path& imagePath) = 0;
};

// The desktop has no share sheet: its form keeps the picture as a file in the user's picture
// folder and logs the text.
class DesktopShareSheet final : public IShareSheet {
 public:
  explicit DesktopShareSheet(std::filesystem::path folder);
  // "<home>/Pictures/Lumeva", or "<persistent>/Shared" without a home folder.
  static std::filesystem::path DefaultFolder();
  bool Share(const std::string& text, const std::string& link, const std::filesystem::path& imagePath) override;
  const std::filesystem::path& LastSaved() const { return m_LastSaved; }

 private:
  std::filesystem::path m_Folder;
  std::filesystem::path m_LastSaved;
  int m_Count = 0;
};

class ShareManager;

class ShareSendWorkerObject : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* imageName = "image.png";
  static std::filesystem::path imagePath();
  static constexpr float kScreenShotTimeOut = 5.0f;

  bool IsBusy() const { return m_IsBusy; }
  bool Setup(System::Action<int> onResult);
  void Send(const std::string& text, System::Action<int> onResult);
  void SendWithFullScreenShot(const std::string& text, System::Action<int> onResult);
  void SendWithScreenShot(const std::string& text, Engine::Camera* camera, int width, int height, System::Action<int> onResult);
  // Reports "Complete", "NotFound" or any other text (Failed) and frees the worker.
  void OnCatchNativeResult(const std::string& result);

 protected:
  void Update() override;

 private:
  void Begin(const std::string& text, Engine::Camera* camera, int width, int height, bool fullScreen);
  void SendNow(bool withImage);

  bool m_IsBusy = false;
  System::Action<int> m_OnResult;
  std::string m_Text;
  Engine::Camera* m_Camera = nullptr;
  int m_Width = 0, m_Height = 0;
  bool m_FullScreen = false;
  int m_Step = 0;  // 0 idle, 1 file deleted, 2 captured, 3 waiting for the file
  float m_Timer = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ShareSendWorkerObject);
};

class ShareManager : public Fenlow::FenlowBehaviour {
 public:
  enum class RESULT : int { Failed = 0, Complete = 1, NotFound = 2 };
  using ResultCallback = System::Action<RESULT>;

  static ShareManager* Instance() { return ms_Instance.Get(); }
  // Without a manager nothing is shared and the callback reports Failed at once.
  static void Send(const std::string& text, bool withScreenShot, ResultCallback onResult);
  static void SendWithScreenShot(const std::string& text, Engine::Camera* camera, int width, int height, ResultCallback onResult);
  ShareSendWorkerObject* SetupWorker();
  const std::vector<Engine::Ref<ShareSendWorkerObject>>& Workers() const { return m_worker; }

  // The platform's share sheet (the client installs its form at boot).
  static void SetSheet(std::shared_ptr<IShareSheet> sheet);
  static IShareSheet* Sheet();
  static bool IsInstalled();
  static void InstallDesktop();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<ShareManager> ms_Instance;
  std::vector<Engine::Ref<ShareSendWorkerObject>> m_worker;

 public:
  LUMEVA_COMPONENT_DECLARE(ShareManager);
};

}  // namespace Lumeva

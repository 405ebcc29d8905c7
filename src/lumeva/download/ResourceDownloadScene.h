#pragma once
// ResourceDownloadScene: the full screen on which every missing bundle, sound bank and movie
// of a set of asset labels is downloaded in bulk (after the download confirmation at the
// title, and at the end of the first-run tutorial). One task per missing file runs on the
// progress panel, at most 20 at a time; the player watches the member profile carousel (every
// member of the main bands, from a random start, one page on at a fixed interval), or a band
// background that changes at the same interval while the profile pictures are not on the
// device yet. When
// everything is in place the screen moves on to the loading screen, back to the previous
// scene, or to an application reset.
//
// While the download runs the small now-loading indicator is suppressed; the suppression is
// lifted exactly once per run, also when downloads fail. Failed downloads (after the
// pipeline's own retries, which report them through its error route) stop the screen from
// moving on: the download error dialog offers a retry of what is still missing.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/firstrun/MemberProfileList.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/progress/ResourceDLProgress.h"

namespace Lumeva {

class ResourceDownloadScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using IResourceDownload = Tarsk::Scenes::ResourceDownload::IResourceDownload;
  struct MyInput {
    std::vector<std::string> Categories;
    bool IsReset = false;
    bool IsBackBeforeScene = false;
  };
  // The profile pictures that tell the screens apart: one picture found for any of these ids,
  // and every found one on the device, gives the carousel. The sample carries a picture under
  // each id (content/ui/firstrun/bundle/Character/Profile/pr_0?001_*), which ships in the
  // package's BundleObjects bundle.
  static inline const std::vector<std::string> kProfileMemberIds{"01001", "02001", "03001", "04001"};
  static constexpr const char* kProfileSearchKey = "BundleObjects/Character/Profile/*";
  static constexpr const char* kDownloadErrorDialog = "Error_Download";
  static constexpr const char* kRestartDialog = "DownloadComplete_Restart";

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::ResourceDownloadScene; }
  bool IsCachable() const override { return false; }

  // Each fades the screen out to black first.
  static void ProcessToLoadingScene(std::vector<std::string> categories);
  static void ProcessToReset(std::vector<std::string> categories);
  static void ProcessToLoadingSceneStoryMovieDownload();

  // The profile pictures of the four members when every one found is on the device; none
  // (the fallback screen) otherwise.
  static std::vector<std::string> CachedProfilePaths();
  // Whether the profile pictures are on the device, which gives the normal screen.
  static bool HasCachedProfiles() { return !CachedProfilePaths().empty(); }

  void LoadScene(bool isForward, Action onComplete) override { Setup(std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override { Setup(std::move(onComplete)); }
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;

  bool IsNormalScreen() const { return m_CurrentDLProgress && m_CurrentDLProgress.Get() == m_DownloadProgress.Get(); }
  Tarsk::ResourceDLProgress* CurrentProgress() const { return m_CurrentDLProgress.Get(); }
  const std::vector<std::shared_ptr<IResourceDownload>>& DownloadTaskList() const { return m_DownloadTaskList; }
  MemberProfileListParent* MemberList() const { return m_Scroll.Get(); }
  MemberProfileListBg* Background() const { return m_NoResourceBackground.Get(); }
  int Runs() const { return m_Runs; }
  bool IsDownloading() const { return m_IsDownloading; }

 protected:
  void DoOnDestroy() override;

 private:
  static void Process(MyInput input, bool additive);
  void Setup(Action onComplete);
  void SetupNormal(Action onComplete);
  void SetupNoResource();
  void StopChangeBg();
  void RunDownload();
  void OnDownloaded();
  void Finish();
  void ClearTasks();
  // The tasks of what is missing now, handed to the panel in use.
  void BuildTasks();
  // Lifts this screen's disable request of the now-loading indicator, once.
  void Unsuppress();

  Engine::Ref<Engine::RectTransform> m_CanvasRoot;
  Engine::Ref<Tarsk::ResourceDLProgress> m_DownloadProgress;
  Engine::Ref<MemberProfileListParent> m_Scroll;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_Animator;
  Engine::Ref<Engine::RectTransform> m_NoResourceCanvasRoot;
  Engine::Ref<Tarsk::ResourceDLProgress> m_NoResourceDownloadProgress;
  Engine::Ref<MemberProfileListBg> m_NoResourceBackground;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_NoResourceAnimator;
  float m_BgChangeSecond = 15.0f;
  std::vector<std::string> m_Categories;
  bool m_IsReset = false;
  bool m_isBackBeforeScene = false;
  std::vector<std::shared_ptr<IResourceDownload>> m_DownloadTaskList;
  Fenlow::CoroutineShell m_CoroutineChangeBG;
  Engine::Ref<Tarsk::ResourceDLProgress> m_CurrentDLProgress;
  bool m_IsDownloading = false;
  bool m_Suppressing = false;  // holds one disable request of the now-loading indicator
  int m_Runs = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ResourceDownloadScene);
};

}  // namespace Lumeva

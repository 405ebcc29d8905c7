#pragma once
// The wipe between two screens: the leaving screen prepares (a cover is loaded and closes
// over the screen, then onReady), changes scenes, and the entering screen plays (the cover
// opens, then onEnded). WipeSystem is the static facade over the registered system object;
// without it every callback runs at once. WipeController does the work.

#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/anim/WipeImage.h"
#include "tarsk/ui/anim/WipeObject.h"

namespace Tarsk::WipeId {
inline constexpr const char* WIPE_1 = "1";
inline constexpr const char* WIPE_2 = "2";
inline constexpr const char* WIPE_3 = "3";
inline constexpr const char* WIPE_4 = "4";
inline constexpr const char* WIPE_5 = "5";
inline constexpr const char* WIPE_6 = "6";
inline constexpr const char* WIPE_7 = "7";
inline constexpr const char* WIPE_8 = "8";
inline constexpr const char* WIPE_9 = "9";
}  // namespace Tarsk::WipeId

namespace Lumeva {

class WipeController final : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  // The cover template, loaded through the asset loader.
  static constexpr const char* kWipeTemplatePath = "BundleObjects/Wipe/Comic/Wipe_Comic.json";
  static constexpr std::uint32_t kClearedWipeId = 3;

  void PreparePlay(Action onReady, std::uint32_t wipeId);
  void Play(Action onEnded);
  void Clear();
  bool IsActive() const;
  bool IsReady() const;
  std::uint32_t PrevWipeId() const { return m_PrevWipeId; }
  WipeObject* CurrentWipeObject() const { return m_currentWipeObject.Get(); }
  // Takes a screenshot for the before-images (replacing the one held), then calls back; with
  // a camera, of what that camera draws.
  void CaptureScreenshot(Action onCompleted, Engine::Camera* targetCamera = nullptr);
  Engine::Texture2D* BeforeScreenshot() const { return m_beforeScreenshot.Get(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Coroutine Prepare(Action onReady, std::uint64_t generation);
  void ReplaceWipeObject(const std::string& templateText);

  Engine::Ref<Engine::Canvas> m_wipeCanvas;
  Engine::Ref<ScreenCapturer> m_screenCapturer;
  Engine::Ref<Engine::Texture2D> m_beforeScreenshot;
  Engine::Ref<WipeObject> m_currentWipeObject;
  std::uint32_t m_PrevWipeId = kClearedWipeId;
  std::uint64_t m_Generation = 0;
  System::Action<> m_LoadDispose;

 public:
  LUMEVA_COMPONENT_DECLARE(WipeController);
};

class WipeSystem final : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;

  static void PreparePlay(Action onReady) { PreparePlay(0, std::move(onReady)); }
  static void PreparePlay(std::uint32_t wipeId, Action onReady);
  // An id drawn from the play list's row (the first row when there is none).
  static void PreparePlayWithPlayList(std::uint32_t playListId, Action onReady);
  static void Play(Action onEnded);
  // Plays the prepared wipe while `alongside` runs (an entrance given its own completion);
  // `onBoth` once both have ended.
  static void PlayAlongside(System::Action<Action> alongside, Action onBoth);
  static void Play(std::uint32_t wipeId, Action onReady, Action onEnded);
  static void PlayWithPlayList(std::uint32_t playListId, Action onReady, Action onEnded);
  static void Clear();
  static bool IsActive();
  static bool IsReady();
  static std::uint32_t PrevWipeId();
  // 0 when the table has no row or the row no id.
  static std::uint32_t GetWipeIdFromPlayList(std::uint32_t playListId);

  static WipeSystem* Instance();
  WipeController* Controller() const { return m_controller.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static WipeController* UsableController();
  Engine::Ref<WipeController> m_controller;

 public:
  LUMEVA_COMPONENT_DECLARE(WipeSystem);
};

}  // namespace Lumeva

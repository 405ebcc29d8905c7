#pragma once
// The now-loading indicator shown over any screen while requests or downloads run, and the
// one controller that drives it every frame.
//
// NowLoadingUI has two complete variants, with the small character figure and without it
// (plain); each goes In -> Loop -> Out -> None. A hide while In plays waits for Loop. A show
// while the object is still active (its out phase included) changes nothing: the controller
// repeats its wish every frame, so the indicator comes back once the out phase has ended.
//
// LoadingProgressUI reads a progress source (automatic: the loading manager's counts with the
// fake download bar; manual: tutorial steps) and shows the indicator only while no disable
// request is outstanding (IsEnableLoading). The tutorial's controller switches it to the manual
// model with its step while a step loads (SetMaualMode, SetTutorial), and back after.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/figure/SDCharacter.h"
#include "tarsk/ui/progress/LoadingProgress.h"
#include "tarsk/ui/progress/NowLoadingView.h"

namespace Lumeva {

class NowLoadingUI : public Fenlow::FenlowBehaviour, public Tarsk::INowLoadingView {
 public:
  enum class AnimState { In = 0, Loop = 1, Out = 2, None = 3 };
  // The variants' animator states: loop, in, out. The in and out phases last as long as
  // their states and end at the states' end notices; a state that sends none ends at once.
  static constexpr int kLoopState = 0, kInState = 1, kOutState = 2;
  // The character the indicator shows: by default PickFigureCharacter.
  using CharaPicker = System::Func<std::uint32_t>;
  static void SetCharaPicker(CharaPicker picker);
  // A random character available by its release label and not of the OTHER band category; 0
  // when there is none.
  static std::uint32_t PickFigureCharacter();

  void SetDisp(bool isDisp) override;
  void SetDispProgress(bool isDisp);
  void SetProgress(float value) override;
  void SetInvalidCharaDisp(bool invalid);
  bool IsInvalidCharaDisp() const { return m_isInvalidCharaDisp; }

  AnimState State() const { return m_animState; }
  bool IsCharaLoading() const { return m_charaLoading; }
  Tarsk::AnimatorPlayerLite* CurrentVariant() const { return m_animatorPlayer.Get(); }
  Tarsk::AnimatorPlayerLite* PlainVariant() const { return m_firstAnimatorPlayer.Get(); }
  Tarsk::AnimatorPlayerLite* CharaVariant() const { return m_charaAnimatorPlayer.Get(); }

 protected:
  void Update() override;

 private:
  void SetChara(System::Action<> onComplete);
  void UseVariant(Tarsk::AnimatorPlayerLite* variant);
  void PlayIn();
  void PlayLoop();
  void PlayOut();
  void EndOut();
  // Plays `state` of the variant in use and calls `onEnd` at its end notice (at once when
  // the state sends none); a later phase drops the call of an earlier one.
  void PlayPhase(int state, System::Action<> onEnd);
  void PlayInPhase();
  void PlayOutPhase();

  Engine::Ref<Engine::Image> m_progressBarUI;
  Engine::Ref<Engine::SceneObject> m_progressGaugeRoot;
  float m_gaugeWidth = 0;
  Engine::Ref<SDCharacter> m_sdCharacter;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_charaAnimatorPlayer;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_firstAnimatorPlayer;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_animatorPlayer;
  AnimState m_animState = AnimState::None;
  bool m_outWaiting = false;  // the pending wait of the out phase
  int m_phaseRun = 0;          // raised by every phase, so the end of an older one is dropped
  bool m_charaLoading = false;
  bool m_isInvalidCharaDisp = false;
  int m_loadRun = 0;  // raised by every character load, so a late answer of an older one is dropped

 public:
  LUMEVA_COMPONENT_DECLARE(NowLoadingUI);
};

// The animated letters of "NOW LOADING" and the thunder mark: every frame three letters take a
// sprite of a random set and a random squash, and so does the thunder mark.
class NowLoadingAnimation : public Fenlow::FenlowBehaviour {
 public:
  struct SpriteArray {
    std::vector<Engine::Ref<Engine::Sprite>> m_Sprites;
    LUMEVA_STRUCT_FIELDS(SpriteArray, m_Sprites);
  };
  static constexpr int kLetters = 10;
  static constexpr int kSets = 3;
  void SetUp() {}
  // Animations made from now on draw their letters from this seed (a fixed seed repeats the
  // same letters frame by frame, as pictures of the screens need); none: a random seed.
  static void UseSeed(std::optional<std::uint32_t> seed) { ms_Seed = seed; }

 protected:
  void Update() override;

 private:
  std::vector<SpriteArray> m_WordSpriteSet;
  std::vector<Engine::Ref<Engine::Image>> m_WordImages;
  Engine::Ref<Engine::Image> m_ThunderImage;
  std::vector<Engine::Ref<Engine::Sprite>> m_ThunderSprites;
  static inline std::optional<std::uint32_t> ms_Seed;
  std::mt19937 m_random{ms_Seed ? *ms_Seed : std::random_device{}()};

 public:
  LUMEVA_COMPONENT_DECLARE(NowLoadingAnimation);
};

class LoadingProgressUI : public Fenlow::FenlowBehaviour {
 public:
  enum class ProgressMode { Auto = 0, Manual = 1 };
  // The tutorial step's bar value in percent and whether the step shows the bar; none when
  // the step has no entry. The tutorial settings install it.
  struct TutorialProgress {
    float Percent = 0;
    bool Enabled = false;
  };
  using TutorialProgressSource = System::Func<std::optional<TutorialProgress>, int>;
  static void SetTutorialProgressSource(TutorialProgressSource source);
  static bool IsTutorialProgressSourceInstalled();
  // What the installed source answers for a tutorial step; none without a source.
  static std::optional<TutorialProgress> TutorialProgressOf(int progress);

  // Reading: no disable request outstanding. false adds a request, true removes one (never
  // below zero).
  static bool IsEnableLoading() { return ms_disableCount < 1; }
  static void IsEnableLoading(bool enable);
  static int DisableCount() { return ms_disableCount; }
  // Lets the indicator show while a request runs: lifts one disable request when one is
  // outstanding, and the returned action, called when the request has ended (on either of its
  // ends), puts that one back; the count is as before the request.
  static System::Action<> ShowWhileRequesting();
  static void Init();
  static void SetAutoMode();
  static void SetMaualMode();
  static void SetTutorial(int progress);
  static void ValidCharaDisp();
  static void InvalidCharaDisp();
  static bool IsEnablePortrait() { return m_isEnablePortrait; }
  static void IsEnablePortrait(bool enable);
  static LoadingProgressUI* Instance() { return ms_Instance.Get(); }
  static constexpr const char* kTemplate = "UI/Download/NowLoadingCanvas";
  // Makes the indicator's canvas from its template once; it stays across scene loads.
  static void Create();

  void SetCurrentNowLoadingUI() { ApplyMode(m_currentProgressMode); }
  void SetManualProgress(int progress);
  NowLoadingUI* CurrentLoadingUI() const { return m_currentLoadingUI.Get(); }
  ProgressMode CurrentMode() const { return m_currentProgressMode; }
  Loading::ILoadingProgress* CurrentProgress() const { return m_currentProgress; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ReInit();
  void ApplyMode(ProgressMode mode);

  static inline int ms_disableCount = 0;
  static inline bool m_isEnablePortrait = false;
  static inline Engine::Ref<LoadingProgressUI> ms_Instance;

  std::vector<Engine::Ref<NowLoadingUI>> m_nowLoadingList;
  std::shared_ptr<Loading::AutoLoadingProgress> m_autoLoading;  // made at start
  std::shared_ptr<Loading::ManualLoadingProgress> m_manualLoading;
  Loading::ILoadingProgress* m_currentProgress = nullptr;
  Engine::Ref<NowLoadingUI> m_currentLoadingUI;
  ProgressMode m_currentProgressMode = ProgressMode::Auto;

 public:
  LUMEVA_COMPONENT_DECLARE(LoadingProgressUI);
};

}  // namespace Lumeva

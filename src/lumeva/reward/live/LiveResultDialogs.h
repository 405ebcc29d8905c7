#pragma once
// The dialogs the live result shows after a live: GetKizunaPointDialog (the bond points the
// deck's characters gained, one row per main card in formation order, each gauge and number
// running from the old to the new value) and RankUpDialog (the user rank before and after,
// the stamina regained and the maximum stamina before and after).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/live/scene/LiveScene.h"
#include "system/Delegate.h"
#include "system/threading/CancellationToken.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

class KizunaContent : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr int kLeaderPosition = 4;

  void Initialize(const Tarsk::CardData& data, int position, std::uint64_t beforeExp, std::uint64_t afterExp,
                  bool isDistributed);
  void StartAddPointAnimation(System::Threading::CancellationToken token);
  // Shows the final points at once (when the row is active).
  void FinishAnimation();
  // Points over the maximum as a gauge fill; 0 when the maximum is not above 0.
  static float Fill(double points, std::int64_t max);
  // The gain of a row; 0 when the points went down.
  static std::uint64_t Gain(std::uint64_t beforeExp, std::uint64_t afterExp) {
    return afterExp > beforeExp ? afterExp - beforeExp : 0;
  }

  Tarsk::TextMeshUI* KizunaText() const { return kizunaText.Get(); }
  Tarsk::TextMeshUI* GetValueText() const { return kizunaGetValueText.Get(); }
  Engine::Image* Gauge() const { return gauge.Get(); }
  Engine::SceneObject* SameMember() const { return sameMember.Get(); }

 private:
  void SetPoints(double value);

  Engine::Ref<Tarsk::TextMeshUI> nameText;
  Engine::Ref<Engine::Image> memberIcon;
  Engine::Ref<Tarsk::TextMeshUI> kizunaText;
  Engine::Ref<Tarsk::TextMeshUI> kizunaMaxText;
  Engine::Ref<Engine::Image> gauge;
  Engine::Ref<Tarsk::TextMeshUI> kizunaGetValueText;
  Engine::Ref<Engine::SceneObject> sameMember;
  std::vector<Engine::Ref<Engine::SceneObject>> normalObj;
  std::vector<Engine::Ref<Engine::SceneObject>> centerObj;
  std::uint64_t beforeExp = 0;
  std::uint64_t afterExp = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(KizunaContent);
};

class GetKizunaPointDialog : public Tarsk::DialogBase {
 public:
  // Deck positions in display order: the leader, then outward left and right alternately.
  static constexpr std::array<int, 9> formationIndexs{4, 3, 5, 2, 6, 1, 7, 0, 8};

  void Initialize(const LiveResults& resultData);
  void StartAnimation();
  const std::vector<Engine::Ref<KizunaContent>>& Contents() const { return contents; }
  Tarsk::TextMeshUI* KizunaText() const { return kizunaText.Get(); }

 protected:
  // Closing cuts the running animations: every row stands at its final points.
  void DoOnClose() override;

 private:
  Engine::Ref<KizunaContent> kizunaContentPrefab;
  Engine::Ref<Engine::RectTransform> grid;
  Engine::Ref<Tarsk::TextMeshUI> kizunaText;
  std::vector<Engine::Ref<KizunaContent>> contents;
  std::shared_ptr<System::Threading::CancellationTokenSource> tokenSource;

 public:
  LUMEVA_COMPONENT_DECLARE(GetKizunaPointDialog);
};

class RankUpDialog : public Tarsk::DialogBase {
 public:
  void Initialize(const LiveResults& resultData);
  // Stamina regained by the rank-up, in 64 bits: now + used by the live - before the live.
  static std::int64_t RegainedStamina(std::int64_t staminaNow, std::int64_t usedByLive, std::int64_t beforeLive) {
    return staminaNow + usedByLive - beforeLive;
  }

  Tarsk::TextMeshUI* LpRecover() const { return LpRecoverText.Get(); }
  Tarsk::TextMeshUI* LpUp() const { return LpUpText.Get(); }
  Tarsk::TextMeshUI* BeforeLp() const { return BeforeLpText.Get(); }
  Tarsk::TextMeshUI* AfterLp() const { return AfterLpText.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> BeforeRankText;
  Engine::Ref<Tarsk::TextMeshUI> AfterRankText;
  Engine::Ref<Tarsk::TextMeshUI> LpRecoverText;
  Engine::Ref<Tarsk::TextMeshUI> BeforeLpText;
  Engine::Ref<Tarsk::TextMeshUI> AfterLpText;
  Engine::Ref<Tarsk::TextMeshUI> LpUpText;

 public:
  LUMEVA_COMPONENT_DECLARE(RankUpDialog);
};

// The live result's dialogs, each made from its template on the dialog canvas (none when it
// cannot be made). The rank-up step shows the rank change (when the rank changed; onComplete
// once it has closed, or at once); the bond points are the result screen's to open and keep.
class LiveResultDialogs {
 public:
  static constexpr const char* kKizunaPointDialogTemplate = "reward/GetKizunaPointDialog";
  static void ShowRankUp(const LiveResults& resultData, System::Action<> onComplete);
  static bool RankChanged(const LiveResults& resultData);
  static GetKizunaPointDialog* MakeKizunaPointDialog();
};

}  // namespace Lumeva

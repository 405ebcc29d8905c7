// The present box's list rebuilt over 1000 and 10 000 gifts (half received, a quarter with an
// expiry, gems, gold, cards and items mixed) with both filters on (gems and cards, with an
// expiry), beside the plain form it is measured against: every present copied, a
// std::stable_sort by acquisition time, then one pass keeping what passes the filters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "lumeva/presentbox/PresentBoxDialog.h"
#include "tarsk/data/model/PresentBoxData.h"

namespace {

using Lumeva::Scenes::PresentBox::PresentBoxDialog;
using Lumeva::Scenes::PresentBox::PresentBoxNarrowDownDialog;
using Lumeva::Scenes::PresentBox::PresentPtr;
using Kind = PresentBoxNarrowDownDialog::NarrowDownType;
using Expire = PresentBoxNarrowDownDialog::ExpireTimeType;

constexpr auto kKinds = static_cast<Kind>(static_cast<int>(Kind::Gem) | static_cast<int>(Kind::Card));
constexpr Expire kExpires = Expire::Limit;

std::vector<PresentPtr> Gifts(std::int64_t count) {
  static constexpr Tarsk::REWARD_TYPE kTypes[] = {Tarsk::REWARD_TYPE::GEM, Tarsk::REWARD_TYPE::POINT, Tarsk::REWARD_TYPE::CARD,
                                                  Tarsk::REWARD_TYPE::ITEM};
  std::vector<PresentPtr> gifts;
  for (std::int64_t i = 0; i < count; ++i) {
    Tarsk::ProtocolData::Gift g;
    g.id = static_cast<std::uint64_t>(i + 1);
    g.is_receive = i % 2 == 1 ? 1 : 0;
    g.SetRewardType(kTypes[(i * 7) % 4]);
    g.value = 1;
    g.amount = 10;
    g.created_date_time = 1798000000 + (i * 7919) % 100000;  // acquisition times out of list order, with ties
    g.expire_date_time = i % 4 == 0 ? 1799000000 : 0;
    g.received_date_time = g.is_receive ? 1798200000 + i : 0;
    gifts.push_back(std::make_shared<Tarsk::PresentBoxData>(g));
  }
  return gifts;
}

void BM_PresentBox_Rebuild(benchmark::State& state) {
  const auto gifts = Gifts(state.range(0));
  for (auto _ : state) {
    auto list = PresentBoxDialog::BuildPresentList(gifts, true, kKinds, kExpires);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PresentBox_StableSortThenOnePass(benchmark::State& state) {
  const auto gifts = Gifts(state.range(0));
  for (auto _ : state) {
    std::vector<PresentPtr> list(gifts.begin(), gifts.end());
    std::stable_sort(list.begin(), list.end(),
                     [](const PresentPtr& a, const PresentPtr& b) { return a->AcquiredDateTime().UnixTime() > b->AcquiredDateTime().UnixTime(); });
    std::erase_if(list, [](const PresentPtr& p) {
      if (p->IsReceived()) return true;
      if ((static_cast<int>(PresentBoxNarrowDownDialog::ToNarrowDownType(p->ToRewardData())) & static_cast<int>(kKinds)) == 0) return true;
      return (static_cast<int>(PresentBoxNarrowDownDialog::ToExpireTimeType(p->ExpireDateTime())) & static_cast<int>(kExpires)) == 0;
    });
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_PresentBox_Rebuild)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PresentBox_StableSortThenOnePass)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();

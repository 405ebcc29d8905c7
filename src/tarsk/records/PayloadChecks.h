#pragma once
// The payload checks of the PayloadFields*_test.cpp files. Each file takes one part of the
// answer types, by its call's place in FuncId order, so the parts compile side by side.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "system/EnumTraits.h"
#include "tarsk/records/RecordChecks.h"

namespace Tarsk::PayloadChecks {

using RecordJson::Json;
using namespace RecordSamples;

inline constexpr std::size_t kParts = 3;

// Requests and answers alternate in FuncId order: an answer's index halved is its call's.
template <class E>
constexpr std::size_t PartOf() {
  constexpr const auto& values = Fenlow::EnumTraits<FuncId>::Values;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == E::kFuncId) return i / 2 % kParts;
  return 0;
}

// Calls f(std::type_identity<Envelope>{}) for the envelopes of one part; the number called.
template <std::size_t Part, class F>
int ForEachRecvTypeOfPart(F&& f) {
  int called = 0;
  ForEachRecvType([&](auto type) {
    if constexpr (PartOf<typename decltype(type)::type>() == Part) {
      f(type);
      ++called;
    }
  });
  return called;
}

template <std::size_t Part>
void CheckReadingRules() {
  EXPECT_GT(ForEachRecvTypeOfPart<Part>([](auto type) { CheckFieldRules<typename decltype(type)::type::Payload>(); }), 0);
}

template <std::size_t Part>
void CheckRoundTrips() {
  EXPECT_GT(ForEachRecvTypeOfPart<Part>([](auto type) {
              using E = typename decltype(type)::type;
              SCOPED_TRACE(std::string(E::kName));
              E full;
              full.code = 1;
              full.server_time = 4102444800;
              full.data = Filled<typename E::Payload>(3);
              EXPECT_EQ(ReadJson<E>(WriteJson(full)), full);
              const auto read = ReadRecv(E::kFuncId, WriteJson(full));
              ASSERT_NE(dynamic_cast<const E*>(read.get()), nullptr);
              EXPECT_EQ(*dynamic_cast<const E*>(read.get()), full);

              E empty;
              empty.data.emplace();
              const E back = ReadJson<E>(WriteJson(empty));
              EXPECT_EQ(back, empty);
              EXPECT_EQ(Json::parse(WriteJson(empty))["data"], Json::object());
            }),
            0);
}

}  // namespace Tarsk::PayloadChecks

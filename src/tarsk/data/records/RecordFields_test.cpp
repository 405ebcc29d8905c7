// Reading rules checked field by field over every entity record and every payload: absent
// keys, null, wrong kinds, out-of-range numbers, unknown keys; and write-read round trips.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "tarsk/data/records/RecordSamples.h"

namespace Tarsk {
namespace {

using RecordJson::Json;
using namespace RecordSamples;

// Gives readable type names for failure traces. The demangler allocates its result with malloc,
// hence std::free as the deleter; if it fails, the mangled name is used.
template <class T>
std::string TypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() : typeid(T).name();
}

template <class T>
T ReadValue(const Json& j) {
  T value{};
  RecordJson::Read(j, value);
  return value;
}

// Writes a fully filled record once, then spoils one key at a time in a copy and checks what the
// reader makes of it. Keys, ResetField and AtField must number the fields in the same order, as
// index i ties them together.
template <class T>
void CheckFieldRules() {
  SCOPED_TRACE(TypeName<T>());
  const T full = Filled<T>();
  Json base;
  RecordJson::Write(base, full);
  const auto keys = Keys<T>();
  // Default values are left out when writing, so a field that Filled left at its default would
  // show up here as a missing key. The loop below relies on each key being present.
  ASSERT_EQ(base.size(), keys.size());
  EXPECT_EQ(ReadValue<T>(base), full);

  Json extra = base;
  extra["zz_unknown"] = {{"a", {1, 2}}};
  EXPECT_EQ(ReadValue<T>(extra), full);

  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string& key = keys[i];
    // An absent key and a null one must both give the default for that field and leave the other
    // fields as they were.
    T expected = full;
    ResetField(expected, i);
    Json absent = base;
    absent.erase(key);
    EXPECT_EQ(ReadValue<T>(absent), expected) << "without " << key;
    Json null = base;
    null[key] = nullptr;
    EXPECT_EQ(ReadValue<T>(null), expected) << key << " null";

    // Used only to learn the field's type F; the spoiled JSON is made from base, not from this
    // record.
    AtField(expected, i, [&](const char*, auto& field) {
      using F = std::remove_cvref_t<decltype(field)>;
      std::vector<Json> bad = OutOfRange<F>();
      // Added for each field, so there is at least one bad value to try even if no number is out
      // of range.
      bad.push_back(WrongKind<F>());
      for (const Json& value : bad) {
        Json j = base;
        j[key] = value;
        try {
          ReadValue<T>(j);
          // Reached only when the read did not throw. It is not fatal, so the remaining bad values
          // are still tried.
          ADD_FAILURE() << key << " took " << value.dump();
        } catch (const RecordReadError& e) {
          // The error must also name the spoiled key, so a failure raised for another field does
          // not pass.
          EXPECT_EQ(e.Path(), key) << e.what();
        }
      }
    });
  }
}

TEST(RecordFields, EveryEntityRecordFollowsTheReadingRules) {
  ProtocolData::ForEachRecordType([](auto type) { CheckFieldRules<typename decltype(type)::type>(); });
}

TEST(RecordFields, EveryPayloadFollowsTheReadingRules) {
  ForEachRecvType([](auto type) { CheckFieldRules<typename decltype(type)::type::Payload>(); });
}

TEST(RecordFields, EveryRequestFollowsTheReadingRules) {
  ForEachSendType([](auto type) { CheckFieldRules<typename decltype(type)::type>(); });
}

TEST(RecordFields, EveryRequestRoundTrips) {
  ForEachSendType([](auto type) {
    using T = typename decltype(type)::type;
    SCOPED_TRACE(TypeName<T>());
    const T value = Filled<T>(11);
    EXPECT_EQ(ReadJson<T>(WriteJson(value)), value);
  });
}

TEST(RecordFields, EveryEntityRecordRoundTrips) {
  ProtocolData::ForEachRecordType([](auto type) {
    using T = typename decltype(type)::type;
    SCOPED_TRACE(TypeName<T>());
    const T value = Filled<T>(7);
    EXPECT_EQ(ReadJson<T>(WriteJson(value)), value);
    // A default record must survive too, although its fields are left out of the text.
    EXPECT_EQ(ReadJson<T>(WriteJson(T{})), T{});
  });
}

TEST(RecordFields, EveryPayloadRoundTripsInItsEnvelope) {
  ForEachRecvType([](auto type) {
    using E = typename decltype(type)::type;
    SCOPED_TRACE(std::string(E::kName));
    E full;
    full.code = 1;
    full.server_time = 4102444800;
    full.data = Filled<typename E::Payload>(3);
    EXPECT_EQ(ReadJson<E>(WriteJson(full)), full);
    const auto read = ReadRecv(E::kFuncId, WriteJson(full));
    // The cast checks that the function id led to the right envelope type before the contents are
    // compared.
    ASSERT_NE(dynamic_cast<const E*>(read.get()), nullptr);
    EXPECT_EQ(*dynamic_cast<const E*>(read.get()), full);

    E empty;
    empty.data.emplace();
    const E back = ReadJson<E>(WriteJson(empty));
    EXPECT_EQ(back, empty);
    EXPECT_EQ(Json::parse(WriteJson(empty))["data"], Json::object());
  });
}

}  // namespace
}  // namespace Tarsk

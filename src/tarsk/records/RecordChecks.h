#pragma once
// Test checks of the reading rules, field by field over a record's field list: absent keys,
// null, wrong kinds, out-of-range numbers and unknown keys.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "tarsk/records/RecordSamples.h"

namespace Tarsk::RecordSamples {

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

template <class T>
void CheckFieldRules() {
  SCOPED_TRACE(TypeName<T>());
  const T full = Filled<T>();
  Json base;
  RecordJson::Write(base, full);
  const auto keys = Keys<T>();
  ASSERT_EQ(base.size(), keys.size());
  EXPECT_EQ(ReadValue<T>(base), full);

  Json extra = base;
  extra["zz_unknown"] = {{"a", {1, 2}}};
  EXPECT_EQ(ReadValue<T>(extra), full);

  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string& key = keys[i];
    T expected = full;
    ResetField(expected, i);
    Json absent = base;
    absent.erase(key);
    EXPECT_EQ(ReadValue<T>(absent), expected) << "without " << key;
    Json null = base;
    null[key] = nullptr;
    EXPECT_EQ(ReadValue<T>(null), expected) << key << " null";

    AtField(expected, i, [&](const char*, auto& field) {
      using F = std::remove_cvref_t<decltype(field)>;
      std::vector<Json> bad = OutOfRange<F>();
      bad.push_back(WrongKind<F>());
      for (const Json& value : bad) {
        Json j = base;
        j[key] = value;
        try {
          ReadValue<T>(j);
          ADD_FAILURE() << key << " took " << value.dump();
        } catch (const RecordReadError& e) {
          EXPECT_EQ(e.Path(), key) << e.what();
        }
      }
    });
  }
}

}  // namespace Tarsk::RecordSamples

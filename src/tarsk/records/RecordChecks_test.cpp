// lumeva: compile alone (every record type's functions: the heaviest unit of the records' tests)
// The type table and the checks of RecordChecks.h; holds no test itself. Each record, request
// body, payload and envelope type is instantiated here once, for all the tests that check it.

#include "tarsk/records/RecordChecks.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <type_traits>
#include <typeinfo>

#include "system/EnumTraits.h"
#include "system/Json.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecordSamples.h"
#include "tarsk/records/RecvPayloads.h"

namespace Tarsk::RecordSamples {
namespace {

using Json = nlohmann::json;

// __cxa_demangle allocates with malloc, hence std::free as the deleter. When it fails, the mangled
// name is used, so a type always has a name for messages.
std::string Demangled(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() : mangled;
}

// Strips one std::optional, so an optional integer field is judged by the rules of the integer
// inside.
template <class T>
struct Unwrap {
  using Type = T;
};
template <class T>
struct Unwrap<std::optional<T>> {
  using Type = T;
};

// What the reading rules ask of a field of type T.
struct FieldKind {
  enum { Text, Number, Integer, Record, Other } kind;
  bool isSigned = false;
  // Unsigned 64-bit for the upper bound and signed 64-bit for the lower, so the limits of every
  // integer type up to 64 bits fit.
  std::uint64_t max = 0;
  std::int64_t min = 0;
};

template <class T>
constexpr FieldKind KindOf() {
  using V = typename Unwrap<T>::Type;
  // The order matters: integers are arithmetic too and must be caught before the Number case, or
  // their range would go unchecked.
  if constexpr (std::is_same_v<V, std::string>) return {FieldKind::Text};
  else if constexpr (RecordJson::Integer<V>)
    return {FieldKind::Integer, std::is_signed_v<V>, static_cast<std::uint64_t>(std::numeric_limits<V>::max()),
            static_cast<std::int64_t>(std::numeric_limits<V>::min())};
  else if constexpr (std::is_arithmetic_v<V>) return {FieldKind::Number};
  else if constexpr (RecordJson::Record<V>) return {FieldKind::Record};
  else return {FieldKind::Other};
}

// The JSON texts a field must refuse: for an integer the numbers just outside its range and a
// fraction, and for every field a value of the wrong kind.
std::vector<std::string> Refused(const FieldKind& field) {
  std::vector<std::string> texts;
  if (field.kind == FieldKind::Integer) {
    // For a signed 32-bit field this gives 2147483648, and the lower bound below gives
    // -2147483649. The widest unsigned type is left out, as max + 1 would wrap to 0, a valid
    // value; the signed 64-bit minimum is left out because min - 1 would overflow.
    if (field.max < std::numeric_limits<std::uint64_t>::max()) texts.push_back(std::to_string(field.max + 1));
    if (!field.isSigned) texts.push_back("-1");
    else if (field.min > std::numeric_limits<std::int64_t>::min()) texts.push_back(std::to_string(field.min - 1));
    texts.push_back("1.5");
  }
  switch (field.kind) {
    case FieldKind::Text: texts.push_back("7"); break;
    case FieldKind::Number:
    case FieldKind::Integer: texts.push_back("\"7\""); break;
    // A record is read from an object, so an array is its wrong kind; for Other the object is the
    // wrong one.
    case FieldKind::Record: texts.push_back("[]"); break;
    case FieldKind::Other: texts.push_back("{}"); break;
  }
  return texts;
}

// The functions of a type, as RecordType holds them.
template <class T>
void* Make() {
  return new T{};
}
template <class T>
void* Copy(const void* value) {
  return new T(*static_cast<const T*>(value));
}
// The cast is unchecked, here and in the functions around it: the pointer must come from a
// function that made a value of the same T.
template <class T>
void Destroy(void* value) noexcept {
  delete static_cast<T*>(value);
}
template <class T>
bool Equal(const void* a, const void* b) {
  return *static_cast<const T*>(a) == *static_cast<const T*>(b);
}
template <class T>
std::string Write(const void* value) {
  return WriteJson(*static_cast<const T*>(value));
}
template <class T>
void Read(std::string_view text, void* value) {
  ReadJson(text, *static_cast<T*>(value));
}
template <class T>
void* MakeFilled(std::size_t skip, std::uint64_t seed) {
  return new T(FilledBut<T>(skip, seed));
}

template <class E>
void* MakeEnvelope(std::int32_t code, std::int64_t serverTime, const void* payload) {
  auto* envelope = new E();
  envelope->code = code;
  envelope->server_time = serverTime;
  // Copies the payload, which the caller keeps; the new envelope belongs to whoever receives the
  // pointer.
  envelope->data.emplace(*static_cast<const typename E::Payload*>(payload));
  return envelope;
}
template <class E>
const RecvData& AsRecv(const void* value) {
  // Goes through E first, so that the conversion to the base class is done by the compiler; a
  // direct cast from void* to RecvData would skip any pointer adjustment.
  return *static_cast<const E*>(value);
}
template <class E>
const void* FromRecv(const RecvData& answer) {
  // The pointer form of dynamic_cast gives null for another type instead of throwing. The result
  // points into `answer` and is not owned.
  return dynamic_cast<const E*>(&answer);
}

// Leaves keys, refused and filled empty. RecordTypeOf adds them, so for an envelope type
// RecordValue::Filled must not be called: its `filled` is null.
template <class T>
RecordType CommonType() {
  return {.name = Demangled(typeid(T).name()),
          .make = &Make<T>,
          .copy = &Copy<T>,
          .destroy = &Destroy<T>,
          .equal = &Equal<T>,
          .write = &Write<T>,
          .read = &Read<T>};
}

// Notes each field's key and what it must refuse (a visitor of the field's type only).
struct DescribeField {
  RecordType& type;
  template <class F>
  void operator()(const char* key, const F&) const {
    // Both lists grow in the same call, which keeps refused[i] in step with keys[i].
    type.keys.emplace_back(key);
    type.refused.push_back(Refused(KindOf<F>()));
  }
};

template <Record T>
RecordType RecordTypeOf() {
  RecordType type = CommonType<T>();
  const T value{};
  VisitFields(value, DescribeField{type});
  type.filled = &MakeFilled<T>;
  return type;
}

template <class E>
EnvelopeType EnvelopeTypeOf() {
  using P = typename E::Payload;
  return {.type = CommonType<E>(),
          .payload = RecordTypeOf<P>(),
          .funcId = E::kFuncId,
          .call = E::kName,
          .pushedKeys = P::kPushedKeys.size(),
          .makeWith = &MakeEnvelope<E>,
          .asRecv = &AsRecv<E>,
          .fromRecv = &FromRecv<E>};
}

}  // namespace

// Keeps the address of `type`, so the RecordType must outlive the value; entries of the static
// tables below do.
RecordValue::RecordValue(const RecordType& type) : m_type(&type), m_value(type.make()) {}
RecordValue::RecordValue(const RecordValue& other) : m_type(other.m_type), m_value(other.m_type->copy(other.m_value)) {}
RecordValue& RecordValue::operator=(const RecordValue& other) {
  if (this != &other) {
    // Copied before the old value is destroyed, so a copy that throws leaves this value whole. The
    // old value is destroyed by its own type's function, since the two sides may differ in type.
    void* value = other.m_type->copy(other.m_value);
    m_type->destroy(m_value);
    m_type = other.m_type;
    m_value = value;
  }
  return *this;
}
RecordValue::~RecordValue() { m_type->destroy(m_value); }

RecordValue RecordValue::Filled(const RecordType& type, std::uint64_t seed) {
  // The largest size_t matches no field number, so no field is skipped.
  return FilledBut(type, static_cast<std::size_t>(-1), seed);
}

RecordValue RecordValue::FilledBut(const RecordType& type, std::size_t skip, std::uint64_t seed) {
  return RecordValue(type, type.filled(skip, seed));
}

RecordValue RecordValue::Read(const RecordType& type, std::string_view text) {
  // Owns the new value before reading starts, so it is freed when the reader throws.
  RecordValue value(type);
  type.read(text, value.m_value);
  return value;
}

bool operator==(const RecordValue& a, const RecordValue& b) {
  // Types are compared by address: a value made from a copied RecordType is unequal to one made
  // from the table entry, whatever it holds.
  return a.m_type == b.m_type && a.m_type->equal(a.m_value, b.m_value);
}

void PrintTo(const RecordValue& value, std::ostream* out) { *out << value.m_type->name << " " << value.Json(); }

RecordValue EnvelopeType::Make(std::int32_t code, std::int64_t serverTime, const RecordValue& payloadValue) const {
  return RecordValue(type, makeWith(code, serverTime, payloadValue.Get()));
}

const std::vector<RecordType>& EntityRecordTypes() {
  static const std::vector<RecordType> types = [] {
    // The table is built once and not changed afterwards, so the addresses that RecordValue keeps
    // stay valid.
    std::vector<RecordType> all;
    ProtocolData::ForEachRecordType([&all](auto type) { all.push_back(RecordTypeOf<typename decltype(type)::type>()); });
    return all;
  }();
  return types;
}

const std::vector<RecordType>& RequestTypes() {
  static const std::vector<RecordType> types = [] {
    std::vector<RecordType> all;
    ForEachSendType([&all](auto type) { all.push_back(RecordTypeOf<typename decltype(type)::type>()); });
    return all;
  }();
  return types;
}

const std::vector<EnvelopeType>& EnvelopeTypes() {
  static const std::vector<EnvelopeType> types = [] {
    std::vector<EnvelopeType> all;
    ForEachRecvType([&all](auto type) { all.push_back(EnvelopeTypeOf<typename decltype(type)::type>()); });
    return all;
  }();
  return types;
}

void CheckFieldRules(const RecordType& type) {
  SCOPED_TRACE(type.name);
  // Filled and FilledBut share the default seed 1, so `expected` below differs from `full` in the
  // skipped field alone.
  const RecordValue full = RecordValue::Filled(type);
  const Json base = Json::parse(full.Json());
  // Each key must appear in the filled JSON; otherwise erasing it below would prove nothing. A
  // failure ends the check of this type only, and the caller's loop goes on.
  ASSERT_EQ(base.size(), type.keys.size());
  EXPECT_EQ(RecordValue::Read(type, base.dump()), full);

  Json extra = base;
  // The unknown key holds an object with a list inside, so the reader has to skip a nested value,
  // not just a single token.
  extra["zz_unknown"] = {{"a", {1, 2}}};
  EXPECT_EQ(RecordValue::Read(type, extra.dump()), full);

  for (std::size_t i = 0; i < type.keys.size(); ++i) {
    const std::string& key = type.keys[i];
    const RecordValue expected = RecordValue::FilledBut(type, i);
    Json absent = base;
    absent.erase(key);
    EXPECT_EQ(RecordValue::Read(type, absent.dump()), expected) << "without " << key;
    Json null = base;
    null[key] = nullptr;
    EXPECT_EQ(RecordValue::Read(type, null.dump()), expected) << key << " null";

    for (const std::string& value : type.refused[i]) {
      Json j = base;
      j[key] = Json::parse(value);
      // Another exception type is not caught here and fails the test. The path must be exactly the
      // field's key, so the error has to name the field that was refused.
      try {
        RecordValue::Read(type, j.dump());
        ADD_FAILURE() << key << " took " << value;
      } catch (const RecordReadError& e) {
        EXPECT_EQ(e.Path(), key) << e.what();
      }
    }
  }
}

// Requests and answers alternate in FuncId order: an answer's index halved is its call's.
std::size_t PayloadPartOf(FuncId request) {
  constexpr const auto& values = Fenlow::EnumTraits<FuncId>::Values;
  // A request and its answer halve to the same call, so either id gives the same part: indexes 8
  // and 9 both give 4, and 4 % 3 = 1. An id not found falls into part 0.
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == request) return i / 2 % kPayloadParts;
  return 0;
}

void CheckPayloadReadingRules(std::size_t part) {
  std::size_t checked = 0;
  for (const EnvelopeType& envelope : EnvelopeTypes()) {
    if (PayloadPartOf(envelope.funcId) != part) continue;
    CheckFieldRules(envelope.payload);
    ++checked;
  }
  // Without this, a part that matched no envelope would pass unnoticed.
  EXPECT_GT(checked, 0u);
}

namespace {

void CheckRoundTrip(const EnvelopeType& envelope) {
  SCOPED_TRACE(std::string(envelope.call));
  // The time is above 2147483647, so a reader or writer that cut it to signed 32 bits would be
  // noticed.
  const RecordValue full = envelope.Make(1, 4102444800, RecordValue::Filled(envelope.payload, 3));
  EXPECT_EQ(RecordValue::Read(envelope.type, full.Json()), full);
  const auto read = ReadRecv(envelope.funcId, full.Json());
  // Points into the answer that `read` owns. It is therefore compared through the type's function
  // and not wrapped in a RecordValue, which would delete it.
  const void* same = read ? envelope.fromRecv(*read) : nullptr;
  ASSERT_NE(same, nullptr);
  EXPECT_TRUE(envelope.type.equal(same, full.Get())) << full.Json() << " read as " << envelope.type.write(same);

  // A payload that is present but has only initial fields. It must be written as {}: neither the
  // initial fields nor a missing `data`, which would show as null here, are accepted.
  const RecordValue empty = envelope.Make(0, 0, RecordValue(envelope.payload));
  EXPECT_EQ(RecordValue::Read(envelope.type, empty.Json()), empty);
  EXPECT_EQ(Json::parse(empty.Json())["data"].dump(), "{}");
}

}  // namespace

void CheckPayloadRoundTrips(std::size_t part) {
  std::size_t checked = 0;
  for (const EnvelopeType& envelope : EnvelopeTypes()) {
    if (PayloadPartOf(envelope.funcId) != part) continue;
    // An assertion that fails inside returns from that call only, so the remaining envelopes of
    // the part are still checked.
    CheckRoundTrip(envelope);
    ++checked;
  }
  EXPECT_GT(checked, 0u);
}

}  // namespace Tarsk::RecordSamples

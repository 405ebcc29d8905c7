#pragma once
// The field checks of the record tests, over a table of every record, request body, payload and
// envelope type. A type's own functions (its sample values, field edits, comparison, and the
// library's JSON reader and writer for it) are instantiated once, in RecordChecks_test.cpp,
// behind RecordType; the checks are plain functions of a RecordType, so a test is one loop that
// names the type it is at.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/records/FuncId.h"

namespace Tarsk {
class RecvData;
}

namespace Tarsk::RecordSamples {

// One record, request body, payload or envelope type, with the type erased.
struct RecordType {
  std::string name;  // the C++ name, for messages
  // The field keys in field order, and per field the JSON values (as texts) it must refuse:
  // numbers just outside an integer's range, and a value of the wrong kind. None for envelopes.
  std::vector<std::string> keys{};
  std::vector<std::vector<std::string>> refused{};
  void* (*make)() = nullptr;  // a new value, T{}
  void* (*copy)(const void*) = nullptr;
  void (*destroy)(void*) noexcept = nullptr;
  bool (*equal)(const void*, const void*) = nullptr;
  std::string (*write)(const void*) = nullptr;      // WriteJson
  void (*read)(std::string_view, void*) = nullptr;  // ReadJson into a new value
  // A new FilledBut<T>(skip, seed) (RecordSamples.h); not for envelopes.
  void* (*filled)(std::size_t skip, std::uint64_t seed) = nullptr;
};

// A value of one RecordType; copies are deep.
class RecordValue {
 public:
  explicit RecordValue(const RecordType& type);  // a new value
  RecordValue(const RecordValue& other);
  RecordValue& operator=(const RecordValue& other);
  ~RecordValue();

  // Filled<T>(seed), and FilledBut<T>(skip, seed): field number `skip` left as in a new value
  // (RecordSamples.h).
  static RecordValue Filled(const RecordType& type, std::uint64_t seed = 1);
  static RecordValue FilledBut(const RecordType& type, std::size_t skip, std::uint64_t seed = 1);
  // ReadJson<T>(text); throws RecordReadError.
  static RecordValue Read(const RecordType& type, std::string_view text);

  // Takes `value`, made by one of the type's functions.
  RecordValue(const RecordType& type, void* value) : m_type(&type), m_value(value) {}

  const RecordType& Type() const { return *m_type; }
  const void* Get() const { return m_value; }
  void* Get() { return m_value; }
  std::string Json() const { return m_type->write(m_value); }

  // Of one type, and equal by the type's ==.
  friend bool operator==(const RecordValue& a, const RecordValue& b);
  // Its type's name and JSON text.
  friend void PrintTo(const RecordValue& value, std::ostream* out);

 private:
  const RecordType* m_type;
  void* m_value;
};

// An answer envelope type, with its payload's and its call's.
struct EnvelopeType {
  RecordType type;
  RecordType payload;
  FuncId funcId;
  std::string_view call;   // the call's name
  std::size_t pushedKeys;  // the payload's kPushedKeys
  // A new envelope of this code, server_time and data.
  void* (*makeWith)(std::int32_t code, std::int64_t serverTime, const void* payload);
  const RecvData& (*asRecv)(const void* envelope);
  // The answer as this envelope type; null when it is of another type.
  const void* (*fromRecv)(const RecvData& answer);

  RecordValue Make(std::int32_t code, std::int64_t serverTime, const RecordValue& payload) const;
};

// Every entity record, parts before wholes; every request body and every envelope, in FuncId order.
const std::vector<RecordType>& EntityRecordTypes();
const std::vector<RecordType>& RequestTypes();
const std::vector<EnvelopeType>& EnvelopeTypes();

// The reading rules, field by field over a filled value: absent keys and null leave the field
// initial, wrong kinds and out-of-range numbers fail naming the field, unknown keys are skipped.
void CheckFieldRules(const RecordType& type);

// The answer types fall into kPayloadParts parts by their call's place in FuncId order, each
// checked by a test of its own (PayloadFields*_test.cpp); the number of envelopes in `part`.
inline constexpr std::size_t kPayloadParts = 3;
std::size_t PayloadPartOf(FuncId request);
// CheckFieldRules over the payloads of one part.
void CheckPayloadReadingRules(std::size_t part);
// Filled and new payloads read back in their envelope, by ReadJson and ReadRecv.
void CheckPayloadRoundTrips(std::size_t part);

}  // namespace Tarsk::RecordSamples

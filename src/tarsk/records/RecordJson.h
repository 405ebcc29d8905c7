#pragma once
// JSON reading and writing of the server API records, payloads and envelopes (nlohmann-json
// stays inside the .cpp files). Every record, payload and envelope type is instantiated.
//
//   Tarsk::RecvUserGetR answer;
//   Tarsk::ReadJson(text, answer);             // throws RecordReadError naming the field
//   std::string text = Tarsk::WriteJson(answer);
//
// Reading rules: keys the type does not know are skipped; an absent key or null leaves an
// entity record's field at its initial value and a payload's field absent; integers must be
// JSON integers within the field's range (no fractions, no booleans, no texts); an envelope
// without "code" reads code 0, and one with code 0 must carry "data".

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "tarsk/records/FuncId.h"

namespace Tarsk {

class RecvData;

// A JSON text that does not fit the record: the path of the field ("data.card_list[2].exp")
// and what was wrong with it.
class RecordReadError : public std::exception {
 public:
  RecordReadError(std::string path, std::string reason);

  const char* what() const noexcept override { return m_what.c_str(); }
  const std::string& Path() const { return m_path; }
  const std::string& Reason() const { return m_reason; }

  // Puts an enclosing key ("data") or list index ("[2]") in front of the path.
  void Prepend(std::string_view part);

 private:
  std::string m_path;
  std::string m_reason;
  std::string m_what;
};

// Reads a JSON text into `out`, which should start as a new value.
template <class T>
void ReadJson(std::string_view text, T& out);

template <class T>
T ReadJson(std::string_view text) {
  T value;
  ReadJson(text, value);
  return value;
}

// The JSON text of a value: entity records with every field, payloads with their present
// fields, envelopes with "code", "server_time", "data" (when present) and "message" (when set).
template <class T>
std::string WriteJson(const T& value);

// Reads the answer of the request `request` into its envelope; null when `request` is no
// call's request FuncId. Throws RecordReadError for a text that does not fit the envelope.
std::unique_ptr<RecvData> ReadRecv(FuncId request, std::string_view text);

}  // namespace Tarsk

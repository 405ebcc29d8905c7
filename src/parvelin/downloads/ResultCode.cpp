/*
 * Builds the results of the asset pipeline: each factory fixes a code and a level and puts its
 * argument into the message. NetworkError and HttpError add the response code to the start of
 * their range, the others use a constant. Whether a caller sees a failure depends on the level
 * chosen here, so the Warning results do not count as errors.
 */
#include "parvelin/downloads/ResultCode.h"

#include "parvelin/downloads/AccessLocation.h"

namespace Parvelin::Downloads {

const char* ErrorLevelName(ErrorLevel level) {
  switch (level) {
    case ErrorLevel::None: return "None";
    case ErrorLevel::Success: return "Success";
    case ErrorLevel::Warning: return "Warning";
    case ErrorLevel::Error: return "Error";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "None";
}

std::string ResultCode::ToString() const {
  return std::string(ErrorLevelName(m_Level)) + "[Code=" + std::to_string(m_Code) + "]::" + m_Message;
}

// Folds the 64-bit code to 32 bits and mixes in the level; the message stays out, as in
// operator==. Code 5 at level Error (3) gives 5 ^ 3 = 6, plus 96, so 102. Code -1 folds to 0 and
// at level Success gives 33.
std::size_t ResultCode::GetHashCode() const {
  const auto u = static_cast<std::uint64_t>(m_Code);
  const auto h = static_cast<std::int32_t>(static_cast<std::uint32_t>(u) ^ static_cast<std::uint32_t>(u >> 32));
  const auto level = static_cast<std::int32_t>(m_Level);
  return static_cast<std::size_t>(static_cast<std::uint32_t>((h ^ level) + level * 32));
}

namespace {
// A null location still adds the line break, so "m" becomes "m\n".
std::string WithLocation(const std::string& message, const IAccessLocation* location) {
  return message + "\n" + (location != nullptr ? location->FullPath() : std::string());
}
}  // namespace

ResultCode ParvelinResult::NetworkError(const IAccessLocation* location, long responseCode, const std::string& message) {
  return {Code::NetworkErrorStart + responseCode, ErrorLevel::Error, WithLocation(message, location)};
}
// Status 404 becomes code 200404.
ResultCode ParvelinResult::HttpError(const IAccessLocation* location, long responseCode, const std::string& message) {
  return {Code::HttpErrorStart + responseCode, ErrorLevel::Error, WithLocation(message, location)};
}
ResultCode ParvelinResult::Timeout(const std::string& targetUrl) {
  return {Code::Timeout, ErrorLevel::Error, "Timeout : " + targetUrl};
}
ResultCode ParvelinResult::ClientError(const std::string& log) { return {Code::ClientErrorStart, ErrorLevel::Error, log}; }
ResultCode ParvelinResult::LoadError(const std::string& log, std::exception_ptr exception) {
  std::string what;
  try {
    // Rethrowing is the way to reach the text behind an exception_ptr. A null pointer skips it and
    // leaves the text empty, and something not derived from std::exception gets a fixed text.
    if (exception) std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  return {Code::LoadError, ErrorLevel::Error, log + "\n" + what + "\n"};
}
ResultCode ParvelinResult::NotFoundIdentifier(const std::string& identifier) {
  return {Code::NotFoundIdentifier, ErrorLevel::Warning, "Not Found Identifier. " + identifier};
}
ResultCode ParvelinResult::NotFoundSaveData(const std::string& identifier) {
  return {Code::NotFoundSaveData, ErrorLevel::Warning, "Not Found SaveData. " + identifier};
}
ResultCode ParvelinResult::FileNotFound(const std::string& path) {
  return {Code::FileNotFound, ErrorLevel::Warning, "File Not Found . " + path};
}
// The first number is the length found, the second the length expected.
ResultCode ParvelinResult::FileCheckError(std::int64_t length, std::int64_t previewSize) {
  return {Code::FileCheckError, ErrorLevel::Warning,
          "File Size Different. local::" + std::to_string(length) + " / remove::" + std::to_string(previewSize)};
}
ResultCode ParvelinResult::CantDeleteSaveData(const std::string& identifier) {
  return {Code::CantDeleteSaveData, ErrorLevel::Warning, "Can't Delete SaveData. " + identifier};
}
ResultCode ParvelinResult::FileMergeError(const std::string& identifier) {
  return {Code::FileMergeError, ErrorLevel::Error, "Can't Merge Files. " + identifier};
}
ResultCode ParvelinResult::FileValidationError(const std::string& identifier) {
  return {Code::FileValidationError, ErrorLevel::Error, "Checksum Validation Failed. " + identifier};
}

}  // namespace Parvelin::Downloads

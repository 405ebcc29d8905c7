/*
 * Carries the outcome of a pipeline step as a code, a level and a message. ParvelinResult makes
 * the records with matching codes and levels; callers then branch on IsError or IsSuccess, or
 * compare whole results. A message serves the reader only and has no part in comparison or hash.
 */
#pragma once
// The result record of the asset pipeline and the factory of every result code. Only the
// level Error counts as a failure.

#include <cstdint>
#include <exception>
#include <string>

namespace Parvelin::Downloads {

// Declared only, since the factories take a pointer; this keeps AccessLocation.h out of the
// header.
class IAccessLocation;

// The numbers enter GetHashCode, so changing them changes the hashes.
enum class ErrorLevel : std::int32_t { None = 0, Success = 1, Warning = 2, Error = 3 };
const char* ErrorLevelName(ErrorLevel level);

// A default result has code 0 and level None, so it is neither an error nor a success.
class ResultCode {
 public:
  ResultCode() = default;
  ResultCode(std::int64_t code, ErrorLevel level, std::string message)
      : m_Code(code), m_Level(level), m_Message(std::move(message)) {}
  std::int64_t Code() const { return m_Code; }
  ErrorLevel Level() const { return m_Level; }
  const std::string& Message() const { return m_Message; }
  // Tests for exactly this level: a Warning answers false here and in IsSuccess.
  bool IsError() const { return m_Level == ErrorLevel::Error; }
  bool IsSuccess() const { return m_Level == ErrorLevel::Success; }
  // "Error[Code=300100]::message"
  std::string ToString() const;
  // Equal results have equal hashes, because neither looks at the message.
  std::size_t GetHashCode() const;
  // Code and level only; the message is not compared.
  friend bool operator==(const ResultCode& a, const ResultCode& b) { return a.m_Code == b.m_Code && a.m_Level == b.m_Level; }

 private:
  std::int64_t m_Code = 0;
  ErrorLevel m_Level = ErrorLevel::None;
  std::string m_Message;
};

class ParvelinResult {
 public:
  // The network and HTTP starts are bases to which a response code is added; an offset of 100000
  // or more would run into the next range.
  struct Code {
    static constexpr std::int64_t Success = -1;
    static constexpr std::int64_t Generic = 0;
    static constexpr std::int64_t Invalid = 999999;
    static constexpr std::int64_t NetworkErrorStart = 100000;
    static constexpr std::int64_t HttpErrorStart = 200000;
    static constexpr std::int64_t ClientErrorStart = 300000;
    // The same number as ClientErrorStart, so the code alone cannot tell the two apart.
    static constexpr std::int64_t ExceptionGeneric = 300000;
    static constexpr std::int64_t Timeout = 300100;
    static constexpr std::int64_t LoadError = 300200;
    static constexpr std::int64_t NotFoundIdentifier = 300300;
    static constexpr std::int64_t NotFoundSaveData = 300400;
    static constexpr std::int64_t FileNotFound = 300500;
    static constexpr std::int64_t FileCheckError = 300600;
    static constexpr std::int64_t CantDeleteSaveData = 300700;
    static constexpr std::int64_t FileMergeError = 300800;
    static constexpr std::int64_t FileValidationError = 300900;
  };

  // Shares code 0 with Generic; only the level keeps the two unequal.
  static ResultCode Invalid() { return {0, ErrorLevel::None, "Invalid"}; }
  static ResultCode Generic() { return {0, ErrorLevel::Error, "Error Generic"}; }
  static ResultCode Success() { return {Code::Success, ErrorLevel::Success, "None"}; }

  // The location may be null; its path is copied into the message, so it need not outlive the
  // call.
  static ResultCode NetworkError(const IAccessLocation* location, long responseCode, const std::string& message);
  static ResultCode HttpError(const IAccessLocation* location, long responseCode, const std::string& message);
  static ResultCode Timeout(const std::string& targetUrl);
  static ResultCode ClientError(const std::string& log);
  // A null exception is allowed and adds no text of its own.
  static ResultCode LoadError(const std::string& log, std::exception_ptr exception);
  static ResultCode NotFoundIdentifier(const std::string& identifier);
  static ResultCode NotFoundSaveData(const std::string& identifier);
  static ResultCode FileNotFound(const std::string& path);
  static ResultCode FileCheckError(std::int64_t length, std::int64_t previewSize);
  static ResultCode CantDeleteSaveData(const std::string& identifier);
  static ResultCode FileMergeError(const std::string& identifier);
  static ResultCode FileValidationError(const std::string& identifier);
};

}  // namespace Parvelin::Downloads

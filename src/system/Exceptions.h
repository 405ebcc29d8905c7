/*
 * Builds a single-rooted exception hierarchy on std::runtime_error, so a handler for Exception or
 * std::exception catches every type here. The macro generates each class below the root and is
 * undefined at the end, so it does not reach includers.
 */
#pragma once
// Exception types of the client. Each stands for the platform failure of the same name;
// callers catch them by type.

#include <stdexcept>
#include <string>

namespace System {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
  // Virtual, so code holding an Exception& gets the thrown type's name.
  virtual const char* TypeName() const noexcept { return "Exception"; }
};

// Name is stringised for both the default message and TypeName(): TimeoutException() gives
// "TimeoutException" for each, while TimeoutException("x") changes only the message.
#define LUMEVA_DECLARE_EXCEPTION(Name, Base)                                  \
  class Name : public Base {                                                  \
   public:                                                                    \
    explicit Name(const std::string& message = #Name) : Base(message) {}      \
    const char* TypeName() const noexcept override { return #Name; }          \
  };

// A base has to be declared before the types that derive from it. The tree also decides what a
// handler takes: catching ArgumentException also takes ArgumentNullException, so a narrower
// handler has to come first.
LUMEVA_DECLARE_EXCEPTION(SystemException, Exception)
LUMEVA_DECLARE_EXCEPTION(ArgumentException, SystemException)
LUMEVA_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException)
LUMEVA_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException)
LUMEVA_DECLARE_EXCEPTION(KeyNotFoundException, SystemException)
LUMEVA_DECLARE_EXCEPTION(IndexOutOfRangeException, SystemException)
LUMEVA_DECLARE_EXCEPTION(InvalidOperationException, SystemException)
LUMEVA_DECLARE_EXCEPTION(InvalidCastException, SystemException)
LUMEVA_DECLARE_EXCEPTION(NullReferenceException, SystemException)
LUMEVA_DECLARE_EXCEPTION(FormatException, SystemException)
LUMEVA_DECLARE_EXCEPTION(OverflowException, SystemException)
LUMEVA_DECLARE_EXCEPTION(NotSupportedException, SystemException)
LUMEVA_DECLARE_EXCEPTION(NotImplementedException, SystemException)
LUMEVA_DECLARE_EXCEPTION(IOException, SystemException)
LUMEVA_DECLARE_EXCEPTION(FileNotFoundException, IOException)
LUMEVA_DECLARE_EXCEPTION(InvalidDataException, SystemException)
LUMEVA_DECLARE_EXCEPTION(CryptographicException, SystemException)
LUMEVA_DECLARE_EXCEPTION(SerializationException, SystemException)
LUMEVA_DECLARE_EXCEPTION(TimeoutException, SystemException)
// Access to an engine object that has been destroyed.
LUMEVA_DECLARE_EXCEPTION(MissingReferenceException, NullReferenceException)

#undef LUMEVA_DECLARE_EXCEPTION

}  // namespace System

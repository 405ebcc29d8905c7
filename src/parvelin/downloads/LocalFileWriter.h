#pragma once
// Writes a whole file in one step: the bytes go to "<path>.tmp", are flushed to the device
// and renamed over the path, so the path holds its old bytes or all new ones, also after a
// crash or a power cut. The folder is created when missing.

#include <cstdint>
#include <vector>

#include "parvelin/downloads/AccessLocation.h"

namespace Parvelin::Downloads {

class ILocalFileWriter {
 public:
  virtual ~ILocalFileWriter() = default;
  virtual bool Write(const IAccessLocation& location, const std::vector<std::uint8_t>& contents) = 0;
};

class LocalFileWriter final : public ILocalFileWriter {
 public:
  static constexpr const char* WRITE_TEMP_FILE_NAME = "{0}.tmp";
  // False for empty contents (nothing is written) and when the file cannot be replaced.
  bool Write(const IAccessLocation& location, const std::vector<std::uint8_t>& contents) override;
};

}  // namespace Parvelin::Downloads

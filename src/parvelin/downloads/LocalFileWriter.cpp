/*
 * Turns the outcome of replacing a file into a bool: empty contents are refused up front, and a
 * thrown std::exception becomes false.
 */
#include "parvelin/downloads/LocalFileWriter.h"

#include "parvelin/base/FileBuilder.h"

namespace Parvelin::Downloads {

bool LocalFileWriter::Write(const IAccessLocation& location, const std::vector<std::uint8_t>& contents) {
  if (contents.empty()) return false;
  try {
    detail::ReplaceFile(location.FullPath(), contents);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Parvelin::Downloads

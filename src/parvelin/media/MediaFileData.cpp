/*
 * Formats a media file record as one line of readable text.
 */
#include "parvelin/media/MediaFileData.h"

namespace Parvelin::Downloads::Media {

std::string MediaFileData::ToString() const {
  // Integer division drops the remainder: 1572864 bytes show as 1MB, 1000000 as 0MB.
  return m_identifier + "[[hash:" + m_hash + "," + m_name + "," + std::to_string(m_size / 1048576) + "MB]]";
}

}  // namespace Parvelin::Downloads::Media

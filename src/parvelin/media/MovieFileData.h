#pragma once
// Movie records: one usm file, whole or as primary and secondary parts.

#include <string>
#include <vector>

#include "parvelin/media/MediaFileData.h"

namespace Parvelin::Downloads::Media {

class IMovieFileData {
 public:
  virtual ~IMovieFileData() = default;
  virtual const std::string& Identifier() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::string& Hash() const = 0;
  virtual const IMediaFileData& Usm() const = 0;
  virtual const IMediaFileData& UsmPrimaryPart() const = 0;
  virtual const IMediaFileData& UsmSecondaryPart() const = 0;
  virtual bool EnableSplit() const = 0;
  virtual const std::vector<std::string>& Labels() const = 0;
  virtual bool IsInclude() const { return false; }
  // The package holds this movie.
  virtual bool HasLocal() const = 0;
  virtual void SetHasLocal(bool value) = 0;
};

}  // namespace Parvelin::Downloads::Media

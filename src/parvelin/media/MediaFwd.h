#pragma once
// The media library's types as headers name them by pointer, reference or handle only.

#include <memory>

namespace Parvelin::Downloads::Media {

class IMovieFileData;
class IMovieFileManager;
class ISoundFileData;
class ISoundFileManager;
class MediaPreloadOperation;
class MovieConfig;
class SoundConfig;

using MediaPreloadOperationPtr = std::shared_ptr<MediaPreloadOperation>;

}  // namespace Parvelin::Downloads::Media

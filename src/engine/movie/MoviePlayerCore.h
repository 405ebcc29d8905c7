#pragma once
// The movie player: a file or in-memory movie decoded into a Texture2D as its time passes,
// its sound track played through the audio port (the picture follows the heard time when
// there is sound). Driven by Update(deltaSeconds) once per frame.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/movie/MovieDecoder.h"
#include "engine/render/Texture.h"

namespace Engine::Audio {
class AudioPlayer;
}

namespace Engine::Movie {

enum class MovieStatus {
  Stop,
  Dechead,
  WaitPrep,
  Prep,
  Ready,
  Playing,
  PlayEnd,
  Error,
  StopProcessing,
  ReadyForRendering,
};

// When the picture is decoded into the texture: on every update, only while the target is
// visible, or never (the movie's time and end still run).
enum class RenderMode { Always, OnVisibility, Never };

class MoviePlayerCore {
 public:
  MoviePlayerCore();
  ~MoviePlayerCore();
  MoviePlayerCore(const MoviePlayerCore&) = delete;
  MoviePlayerCore& operator=(const MoviePlayerCore&) = delete;

  void SetFile(const std::filesystem::path& path);
  void SetData(std::vector<std::uint8_t> data, const std::string& name);
  // Opens the movie (synchronously): Ready, or Error with LastError.
  void Prepare();
  // Decodes up to the seek frame and holds it: ReadyForRendering.
  void PrepareForRendering();
  void Start();
  void Stop();
  void Pause(bool paused);
  bool IsPaused() const { return m_Paused; }
  void SetSeekPosition(std::int64_t frame) { m_SeekFrame = frame < 0 ? 0 : frame; }
  void SetLoop(bool loop) { m_Loop = loop; }
  void SetSpeed(float speed);
  void SetVolume(float volume);
  float Volume() const { return m_Volume; }
  void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
  RenderMode GetRenderMode() const { return m_RenderMode; }
  void SetVisible(bool visible) { m_Visible = visible; }
  bool IsVisible() const { return m_Visible; }
  // Releases the decoder, the texture and the sound track.
  void DiscardRenderResources();

  void Update(double deltaSeconds);

  MovieStatus Status() const { return m_Status; }
  const std::string& LastError() const { return m_Error; }
  bool HasInfo() const { return static_cast<bool>(m_Decoder); }
  const MovieInfo* Info() const { return m_Decoder ? &m_Decoder->Info() : nullptr; }
  std::int64_t DisplayedFrameNo() const { return m_Displayed; }
  // Playing time in microseconds.
  std::int64_t Time() const { return static_cast<std::int64_t>(m_Time * 1e6); }
  Texture2D* Texture() const { return m_Texture.Get(); }

 private:
  bool OpenDecoder();
  bool Renders() const {
    return m_RenderMode == RenderMode::Always || (m_RenderMode == RenderMode::OnVisibility && m_Visible);
  }
  bool ShowFrameAt(std::int64_t target);
  void StartSound(double atSeconds);
  void StopSound();

  std::filesystem::path m_Path;
  std::vector<std::uint8_t> m_Data;
  std::string m_Name;
  bool m_HasSource = false;
  std::unique_ptr<MovieDecoder> m_Decoder;
  Ref<Texture2D> m_Texture;
  std::vector<std::uint8_t> m_Rgba;
  std::unique_ptr<Audio::AudioPlayer> m_Sound;
  std::string m_SoundSheet;
  std::uint32_t m_SoundPlayback = 0;
  MovieStatus m_Status = MovieStatus::Stop;
  std::string m_Error;
  bool m_Paused = false;
  bool m_Loop = false;
  float m_Speed = 1;
  float m_Volume = 1;
  RenderMode m_RenderMode = RenderMode::Always;
  bool m_Visible = true;
  std::int64_t m_SeekFrame = 0;
  std::int64_t m_Displayed = -1;
  double m_Time = 0;
  double m_SoundStart = 0;
};

}  // namespace Engine::Movie

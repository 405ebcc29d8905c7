/*
 * Implements the movie interface on libav. OpenFile and OpenData fill an Impl, OpenInput attaches
 * a demuxer to the file or the memory block, and Impl::Open picks the streams and sets up the
 * video decoder. DecodeNext pulls frames through ReceiveFrame, numbers them by timestamp and
 * converts them to RGBA, while SeekFrame leaves a skip mark that DecodeNext honours. DecodeAudio
 * reads the whole track through a demuxer of its own. Impl owns the video side's libav objects, so
 * a failed opening releases them as the exception unwinds.
 */
#include "engine/movie/libav/LibavMovieDecoder.h"

#include "engine/movie/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Movie {
namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw std::runtime_error(where + ": " + what); }

// The byte source behind ReadMemory and SeekMemory. `pos` is the read position, kept between 0 and
// the data size.
struct Memory {
  std::vector<std::uint8_t> data;
  std::int64_t pos = 0;
};

// Read callback for libav. With 1000 bytes and `pos` at 900, a request for 65536 copies 100 and
// the next call reports the end. The end must be AVERROR_EOF, since libav does not take 0 as end
// of file.
int ReadMemory(void* opaque, std::uint8_t* buf, int size) {
  auto* m = static_cast<Memory*>(opaque);
  const auto left = static_cast<std::int64_t>(m->data.size()) - m->pos;
  if (left <= 0) return AVERROR_EOF;
  const int n = static_cast<int>(std::min<std::int64_t>(size, left));
  std::memcpy(buf, m->data.data() + m->pos, static_cast<std::size_t>(n));
  m->pos += n;
  return n;
}

std::int64_t SeekMemory(void* opaque, std::int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(opaque);
  const auto size = static_cast<std::int64_t>(m->data.size());
  // A size query, not a move: the position must stay as it is.
  if (whence & AVSEEK_SIZE) return size;
  // The mask drops libav's extra flag bits and leaves the plain SEEK_ value; SEEK_SET falls
  // through to base 0.
  std::int64_t base = (whence & 3) == SEEK_CUR ? m->pos : (whence & 3) == SEEK_END ? size : 0;
  const std::int64_t next = base + offset;
  // Landing exactly on the size is allowed, and the next read then reports the end.
  if (next < 0 || next > size) return -1;
  m->pos = next;
  return next;
}

// Opens a demuxer over the file `name`, or over `memory` when one is given; nullptr when open,
// else the reason. What it allocated is left in `format` and `io` for CloseInput either way.
const char* OpenInput(const std::string& name, Memory* memory, AVFormatContext*& format, AVIOContext*& io) {
  if (memory == nullptr)
    return avformat_open_input(&format, name.c_str(), nullptr, nullptr) < 0 ? "cannot open the movie" : nullptr;
  constexpr int kBuffer = 1 << 16;
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBuffer));
  io = buffer != nullptr ? avio_alloc_context(buffer, kBuffer, 0, memory, ReadMemory, nullptr, SeekMemory) : nullptr;
  if (io == nullptr) {
    // The buffer belongs to the I/O context only once that exists, so it is freed by hand here;
    // av_free accepts null.
    av_free(buffer);
    return "out of memory";
  }
  format = avformat_alloc_context();
  if (format == nullptr) return "out of memory";
  // Must be set before avformat_open_input, which otherwise would try to open a file by name. A
  // context supplied this way is not freed by libav, hence the separate step in CloseInput.
  format->pb = io;
  return avformat_open_input(&format, nullptr, nullptr, nullptr) < 0 ? "cannot open the movie" : nullptr;
}

// The demuxer closes first because it reads through `io`. The buffer is taken from io->buffer, as
// libav may have replaced the one first allocated. `io` is null for movies opened by file name.
void CloseInput(AVFormatContext*& format, AVIOContext*& io) {
  avformat_close_input(&format);
  if (io) {
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
}

struct Impl {
  std::string name;
  // Null for a file. The I/O context holds this object's raw address, so it must outlive `io`.
  std::unique_ptr<Memory> memory;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  int videoIndex = -1;
  int audioIndex = -1;
  SwsContext* sws = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  MovieInfo info;
  // Number given to a frame that carries no timestamp: one past the last delivered frame, or the
  // seek target.
  std::int64_t nextFrame = 0;
  // Frames numbered below this are decoded but not delivered; SeekFrame sets it.
  std::int64_t skipUntil = 0;
  // Set once the demuxer has run out and the decoder has been told so; cleared by a seek.
  bool drained = false;

  // Also runs when Open throws halfway, so some pointers may still be null, which these calls
  // accept. `memory` is destroyed after this body, so it is still there while CloseInput runs.
  ~Impl() {
    sws_freeContext(sws);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    CloseInput(format, io);
  }

  void Open() {
    if (avformat_find_stream_info(format, nullptr) < 0) Fail(name, "no stream information");
    videoIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) Fail(name, "no video stream");
    audioIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    AVStream* vs = format->streams[videoIndex];
    const AVCodec* codec = avcodec_find_decoder(vs->codecpar->codec_id);
    if (!codec) Fail(name, "no decoder for the video");
    video = avcodec_alloc_context3(codec);
    if (!video || avcodec_parameters_to_context(video, vs->codecpar) < 0 || avcodec_open2(video, codec, nullptr) < 0)
      Fail(name, "cannot open the video decoder");
    // Bounds the RGBA buffer: 4096 x 4096 x 4 bytes is 64 MiB at most.
    if (video->width <= 0 || video->height <= 0 || video->width > MovieDecoder::kMaxSide || video->height > MovieDecoder::kMaxSide)
      Fail(name, "video size out of range");
    info.width = video->width;
    info.height = video->height;
    AVRational rate = vs->avg_frame_rate.num > 0 ? vs->avg_frame_rate : vs->r_frame_rate;
    // Both parts of the rate must be positive, because frame and time conversions here and in the
    // player divide by them.
    if (rate.num <= 0 || rate.den <= 0) rate = {30, 1};
    info.frameRateN = rate.num;
    info.frameRateD = rate.den;
    double seconds = 0;
    // Stream duration counts in time-base units: 2000 at 1/1000 is 2 s. The container's own
    // duration is the second choice.
    if (vs->duration > 0 && vs->duration != AV_NOPTS_VALUE) seconds = vs->duration * av_q2d(vs->time_base);
    else if (format->duration > 0) seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    // Without a stored count it is duration times rate, so 2 s at 10 per second gives 20. With no
    // duration either it is 0.
    info.totalFrames = vs->nb_frames > 0 ? vs->nb_frames : static_cast<std::int64_t>(std::llround(seconds * av_q2d(rate)));
    info.hasAudio = audioIndex >= 0;
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (!frame || !packet) Fail(name, "out of memory");
  }

  // Turns a timestamp into a frame number relative to the stream's start. It rounds because
  // timestamps are themselves rounded to the time base: at 30 frames a second, frame 1 may be
  // stamped 33 ms, which is 0.99 frames and must give 1.
  std::int64_t FrameNoOf(const AVFrame* f) const {
    const std::int64_t pts = f->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) return nextFrame;
    AVStream* vs = format->streams[videoIndex];
    const double t = (pts - (vs->start_time == AV_NOPTS_VALUE ? 0 : vs->start_time)) * av_q2d(vs->time_base);
    return static_cast<std::int64_t>(std::llround(t * info.frameRateN / info.frameRateD));
  }

  // Takes a frame from the decoder and, when it asks for input, feeds it one more video packet and
  // tries again. One packet need not yield one frame, so both loops are needed. False means the
  // end or a decode error.
  bool ReceiveFrame() {
    for (;;) {
      const int r = avcodec_receive_frame(video, frame);
      if (r == 0) return true;
      if (r == AVERROR_EOF) return false;
      if (r != AVERROR(EAGAIN)) return false;
      if (drained) return false;
      for (;;) {
        const int rr = av_read_frame(format, packet);
        if (rr < 0) {
          drained = true;
          // A null packet makes the decoder hand out the frames it still holds back.
          avcodec_send_packet(video, nullptr);
          break;
        }
        // Read before the unref, which resets the packet's fields.
        const bool mine = packet->stream_index == videoIndex;
        if (mine) avcodec_send_packet(video, packet);
        av_packet_unref(packet);
        if (mine) break;
      }
    }
  }
};

// The libav decoder behind the engine's movie interface.
class LibavMovieDecoder final : public MovieDecoder {
 public:
  explicit LibavMovieDecoder(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}
  const MovieInfo& Info() const override;
  bool DecodeNext(std::vector<std::uint8_t>& rgba, std::int64_t* frameNo) override;
  bool SeekFrame(std::int64_t frame) override;
  std::shared_ptr<Audio::Wave> DecodeAudio(int sampleRate) override;

 private:
  std::unique_ptr<Impl> m_Impl;
};

std::unique_ptr<MovieDecoder> OpenDecoder(std::unique_ptr<Impl> impl) {
  // `impl` owns whatever OpenInput allocated, so throwing here frees it.
  if (const char* error = OpenInput(impl->name, impl->memory.get(), impl->format, impl->io)) Fail(impl->name, error);
  impl->Open();
  return std::make_unique<LibavMovieDecoder>(std::move(impl));
}

std::unique_ptr<MovieDecoder> OpenFile(const std::filesystem::path& path) {
  auto impl = std::make_unique<Impl>();
  impl->name = path.string();
  return OpenDecoder(std::move(impl));
}

std::unique_ptr<MovieDecoder> OpenData(std::vector<std::uint8_t> data, const std::string& name) {
  auto impl = std::make_unique<Impl>();
  impl->name = name;
  impl->memory = std::make_unique<Memory>();
  // The bytes must be in place before OpenDecoder, where libav starts reading them.
  impl->memory->data = std::move(data);
  return OpenDecoder(std::move(impl));
}

}  // namespace

const MovieInfo& LibavMovieDecoder::Info() const { return m_Impl->info; }

bool LibavMovieDecoder::DecodeNext(std::vector<std::uint8_t>& rgba, std::int64_t* frameNo) {
  auto& d = *m_Impl;
  for (;;) {
    if (!d.ReceiveFrame()) return false;
    const std::int64_t no = d.FrameNoOf(d.frame);
    // After a seek the decoder restarts at an earlier key frame. For target 15 with a key frame at
    // 0, frames 0 to 14 are dropped here without the cost of conversion.
    if (no < d.skipUntil) {
      av_frame_unref(d.frame);
      continue;
    }
    // The scaler is reused until the frame's size or format changes. Output keeps the size in
    // `info`, so a change in mid-stream does not alter the buffer the caller sees.
    d.sws = sws_getCachedContext(d.sws, d.frame->width, d.frame->height, static_cast<AVPixelFormat>(d.frame->format),
                                 d.info.width, d.info.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.sws) return false;
    rgba.resize(static_cast<std::size_t>(d.info.width) * d.info.height * 4);
    std::uint8_t* dst[1] = {rgba.data()};
    // Rows are packed without padding, 640 bytes for a width of 160, as the player's row copy
    // expects.
    const int stride[1] = {d.info.width * 4};
    sws_scale(d.sws, d.frame->data, d.frame->linesize, 0, d.frame->height, dst, stride);
    av_frame_unref(d.frame);
    d.nextFrame = no + 1;
    if (frameNo) *frameNo = no;
    return true;
  }
}

bool LibavMovieDecoder::SeekFrame(std::int64_t frameNo) {
  auto& d = *m_Impl;
  // With 20 frames the valid targets are 0 to 19; an unknown total of 0 leaves only frame 0.
  frameNo = std::clamp<std::int64_t>(frameNo, 0, std::max<std::int64_t>(0, d.info.totalFrames - 1));
  AVStream* vs = d.format->streams[d.videoIndex];
  const double seconds = static_cast<double>(frameNo) * d.info.frameRateD / d.info.frameRateN;
  // Frame 15 at 10 per second is 1.5 s, or 1500 in a 1/1000 time base. The stream's start is added
  // next, mirroring its subtraction in FrameNoOf.
  std::int64_t ts = static_cast<std::int64_t>(seconds / av_q2d(vs->time_base));
  if (vs->start_time != AV_NOPTS_VALUE) ts += vs->start_time;
  // The backward flag asks for a key frame at or before the target, from which decoding can begin.
  // If that fails, the stream's start is tried.
  if (av_seek_frame(d.format, d.videoIndex, ts, AVSEEK_FLAG_BACKWARD) < 0 &&
      av_seek_frame(d.format, d.videoIndex, vs->start_time == AV_NOPTS_VALUE ? 0 : vs->start_time, AVSEEK_FLAG_BACKWARD) < 0)
    return false;
  // Drops frames buffered from the old position and lets a drained decoder take packets again.
  avcodec_flush_buffers(d.video);
  d.drained = false;
  d.skipUntil = frameNo;
  d.nextFrame = frameNo;
  return true;
}

std::shared_ptr<Audio::Wave> LibavMovieDecoder::DecodeAudio(int sampleRate) {
  auto& d = *m_Impl;
  if (d.audioIndex < 0) return nullptr;
  // A second demuxer over the same source, so the video position is left alone.
  AVFormatContext* fmt = nullptr;
  AVIOContext* io = nullptr;
  // The second demuxer gets its own bytes and position. Declared at function level because `io`
  // points to it until CloseInput.
  Memory copy;
  if (d.memory) copy.data = d.memory->data;
  const bool opened = OpenInput(d.name, d.memory ? &copy : nullptr, fmt, io) == nullptr;
  auto wave = std::make_shared<Audio::Wave>();
  AVCodecContext* ctx = nullptr;
  SwrContext* swr = nullptr;
  AVFrame* f = av_frame_alloc();
  AVPacket* p = av_packet_alloc();
  // Counted in single floats, two per stereo frame, like samples.size() below.
  const std::size_t limit = static_cast<std::size_t>(Audio::CueSheet::kMaxWaveSeconds) * sampleRate * 2;
  // No step in here returns early; a failure falls through to the shared cleanup, and an empty
  // wave becomes null.
  if (opened && avformat_find_stream_info(fmt, nullptr) >= 0 && d.audioIndex < static_cast<int>(fmt->nb_streams)) {
    AVStream* as = fmt->streams[d.audioIndex];
    const AVCodec* codec = avcodec_find_decoder(as->codecpar->codec_id);
    ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (ctx && avcodec_parameters_to_context(ctx, as->codecpar) >= 0 && avcodec_open2(ctx, codec, nullptr) >= 0) {
      AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
      if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_FLT, sampleRate, &ctx->ch_layout, ctx->sample_fmt,
                              ctx->sample_rate, 0, nullptr) >= 0 &&
          swr_init(swr) >= 0) {
        std::vector<float> out;
        // Resamples one decoded frame and appends it; null flushes what the resampler still holds.
        auto drain = [&](const AVFrame* in) {
          // An upper bound that includes samples held from earlier calls. swr_convert reports the
          // real count n per channel, so 2 * n floats are kept.
          const int maxOut = swr_get_out_samples(swr, in ? in->nb_samples : 0);
          if (maxOut <= 0) return;
          out.resize(static_cast<std::size_t>(maxOut) * 2);
          std::uint8_t* o[1] = {reinterpret_cast<std::uint8_t*>(out.data())};
          const int n = swr_convert(swr, o, maxOut, in ? const_cast<const std::uint8_t**>(in->extended_data) : nullptr,
                                    in ? in->nb_samples : 0);
          // Once the wave holds `limit` floats, later blocks are still decoded but no longer
          // stored.
          if (n > 0 && wave->samples.size() < limit) wave->samples.insert(wave->samples.end(), out.begin(), out.begin() + 2 * n);
        };
        while (av_read_frame(fmt, p) >= 0) {
          if (p->stream_index == d.audioIndex && avcodec_send_packet(ctx, p) >= 0)
            while (avcodec_receive_frame(ctx, f) == 0) drain(f);
          av_packet_unref(p);
        }
        // Two flushes in order: the decoder first, since its last frames still pass through the
        // resampler, then the resampler itself.
        avcodec_send_packet(ctx, nullptr);
        while (avcodec_receive_frame(ctx, f) == 0) drain(f);
        drain(nullptr);
      }
    }
  }
  // Each of these accepts null, so the cleanup fits whichever step failed.
  swr_free(&swr);
  avcodec_free_context(&ctx);
  av_frame_free(&f);
  av_packet_free(&p);
  CloseInput(fmt, io);
  if (wave->samples.empty()) return nullptr;
  return wave;
}

void InstallLibavMovieDecoder() { MovieDecoder::Install({&OpenFile, &OpenData}); }

}  // namespace Engine::Movie

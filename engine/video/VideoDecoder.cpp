/*
 * Turns one video stream of a file into RGBA pictures with FFmpeg. open builds the demuxer, codec
 * and scaler in one State, and a decoder object exists only once they are all ready. next asks the
 * codec for a picture first and feeds it another packet only when it wants input. rewind seeks
 * back and undoes the end-of-file state, so the same object can be read again.
 */
#include "engine/video/VideoDecoder.h"

#include <mutex>

#include "engine/services/AtomicFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

std::string describe(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// A zero denominator gives 0 instead of a division by zero; 1/25 gives 0.04.
double seconds(AVRational rational) { return rational.den ? av_q2d(rational) : 0.0; }

}  // namespace

// Owns the FFmpeg objects while open is still filling it in, so an early return frees what exists
// so far; the free calls accept null for the rest.
struct VideoDecoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  double timeBase = 0.0;
  // In units of the stream's time base, not seconds.
  std::int64_t startTime = 0;
  // Set when the codec has been told that no more packets come; cleared by rewind.
  bool draining = false;

  ~State() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : _state(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::filesystem::path& file, std::string* error) {
  // FFmpeg's own console chatter stays quiet: failures reach our log with the file's name.
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  // FFmpeg opens the file by name: a FIFO or a device there would block it or never end.
  if (std::optional<std::string> why = whyNotRegularFile(file)) return fail("it " + *why);
  auto state = std::make_unique<State>();
  // On failure FFmpeg frees the context and nulls the pointer, so State does not close it a second
  // time.
  if (const int code = avformat_open_input(&state->format, file.c_str(), nullptr, nullptr); code < 0) {
    return fail(describe(code));
  }
  if (const int code = avformat_find_stream_info(state->format, nullptr); code < 0) return fail(describe(code));
  const AVCodec* decoder = nullptr;
  state->stream = av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (state->stream < 0) return fail("no video stream");
  if (!decoder) return fail("no decoder for its video stream");
  const AVStream* stream = state->format->streams[state->stream];
  state->codec = avcodec_alloc_context3(decoder);
  if (!state->codec) return fail("out of memory");
  if (const int code = avcodec_parameters_to_context(state->codec, stream->codecpar); code < 0) {
    return fail(describe(code));
  }
  if (const int code = avcodec_open2(state->codec, decoder, nullptr); code < 0) return fail(describe(code));
  // The scaler and the output buffers are sized from these values, so an unknown size or pixel
  // format has to end here.
  if (state->codec->width <= 0 || state->codec->height <= 0 || state->codec->pix_fmt == AV_PIX_FMT_NONE) {
    return fail("no picture size");
  }
  state->scaler = sws_getContext(state->codec->width, state->codec->height, state->codec->pix_fmt,
                                 state->codec->width, state->codec->height, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                                 nullptr, nullptr, nullptr);
  state->packet = av_packet_alloc();
  state->frame = av_frame_alloc();
  if (!state->scaler || !state->packet || !state->frame) return fail("cannot convert its pictures");
  state->timeBase = seconds(stream->time_base);
  state->startTime = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;

  VideoInfo info;
  info.width = state->codec->width;
  info.height = state->codec->height;
  // A zero average rate means unknown, so r_frame_rate stands in; 30000/1001 gives about 29.97.
  AVRational rate = stream->avg_frame_rate.num ? stream->avg_frame_rate : stream->r_frame_rate;
  info.frameRate = seconds(rate);
  // The stream counts its duration in its own time base, the container in millionths of a second:
  // 12500000 there gives 12.5. With neither, it stays 0.
  if (stream->duration != AV_NOPTS_VALUE) {
    info.duration = static_cast<double>(stream->duration) * state->timeBase;
  } else if (state->format->duration != AV_NOPTS_VALUE) {
    info.duration = static_cast<double>(state->format->duration) / AV_TIME_BASE;
  }

  std::unique_ptr<VideoDecoder> decoderObject(new VideoDecoder(std::move(state)));
  decoderObject->_info = info;
  return decoderObject;
}

std::optional<DecodedFrame> VideoDecoder::next() {
  State& s = *_state;
  while (true) {
    const int received = avcodec_receive_frame(s.codec, s.frame);
    if (received == 0) {
      const std::int64_t stamp = s.frame->best_effort_timestamp == AV_NOPTS_VALUE ? s.frame->pts
                                                                                   : s.frame->best_effort_timestamp;
      DecodedFrame decoded;
      // With a time base of 1/1000, a start of 40 and a stamp of 120, the time is 80 * 0.001 =
      // 0.08.
      decoded.time = stamp == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(stamp - s.startTime) * s.timeBase;
      decoded.rgba.resize(static_cast<std::size_t>(_info.width) * static_cast<std::size_t>(_info.height) * 4);
      std::uint8_t* planes[4] = {decoded.rgba.data(), nullptr, nullptr, nullptr};
      int strides[4] = {_info.width * 4, 0, 0, 0};
      sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, _info.height, planes, strides);
      av_frame_unref(s.frame);
      return decoded;
    }
    if (received == AVERROR_EOF) return std::nullopt;
    if (received != AVERROR(EAGAIN)) {
      _error = describe(received);
      return std::nullopt;
    }
    if (s.draining) return std::nullopt;
    const int read = av_read_frame(s.format, s.packet);
    if (read < 0) {
      // End of file (or a truncated one): flush what the decoder still holds.
      if (read != AVERROR_EOF) _error = describe(read);
      s.draining = true;
      // The null packet starts draining: the codec gives up its remaining pictures, then reports
      // AVERROR_EOF, which ends the loop above.
      avcodec_send_packet(s.codec, nullptr);
      continue;
    }
    if (s.packet->stream_index == s.stream) {
      const int sent = avcodec_send_packet(s.codec, s.packet);
      if (sent < 0 && sent != AVERROR(EAGAIN)) {
        av_packet_unref(s.packet);
        _error = describe(sent);
        return std::nullopt;
      }
    }
    av_packet_unref(s.packet);
  }
}

bool VideoDecoder::rewind() {
  State& s = *_state;
  if (const int code = av_seek_frame(s.format, s.stream, s.startTime, AVSEEK_FLAG_BACKWARD); code < 0) {
    _error = describe(code);
    return false;
  }
  // Without the flush a drained codec would go on reporting end of file, and pictures from before
  // the seek could still come out.
  avcodec_flush_buffers(s.codec);
  s.draining = false;
  _error.clear();
  return true;
}

}  // namespace engine

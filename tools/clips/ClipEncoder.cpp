/*
 * Encodes RGBA pictures as VP8 in a WebM file through FFmpeg. open builds the whole chain of
 * scaler, codec and container and writes the header; add scales one picture into a reused frame
 * and encodes it; finish drains the codec, then writes the trailer. The FFmpeg objects live in
 * State, whose destructor also cleans up a half-built chain when open gives up early. Failures
 * travel as text, where an empty string means success.
 */
#include "tools/clips/ClipEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace clips {
namespace {

std::string describe(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

struct ClipEncoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  // Owned by format and freed with it, so the destructor leaves it alone.
  AVStream* stream = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  int sourceWidth = 0;
  int sourceHeight = 0;

  ~State() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    // Closed before the context that holds the pointer is freed. After a finish that closed the
    // file it is already null.
    if (format && format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
  }

  // Sends frame (null to flush) and writes every packet the encoder hands back; empty or why not.
  std::string encode(const AVFrame* picture) {
    if (const int code = avcodec_send_frame(codec, picture); code < 0) return describe(code);
    while (true) {
      const int got = avcodec_receive_packet(codec, packet);
      // Neither is a failure: EAGAIN means the codec wants another picture first, EOF that a flush
      // has handed over its last packet.
      if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return {};
      if (got < 0) return describe(got);
      // The codec counts in frames, while the muxer may have chosen its own unit in the header.
      // With milliseconds, frame 3 at 15 a second becomes 200.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // The muxer takes over the packet's data and leaves it blank, ready for the next round.
      if (const int code = av_interleaved_write_frame(format, packet); code < 0) return describe(code);
    }
  }
};

ClipEncoder::ClipEncoder(std::unique_ptr<State> state) : _state(std::move(state)) {}

// A clip dropped without finish is still completed, though any failure then goes unreported.
ClipEncoder::~ClipEncoder() {
  if (!_finished) finish();
}

std::unique_ptr<ClipEncoder> ClipEncoder::open(const std::filesystem::path& file, const ClipSettings& settings,
                                               int sourceWidth, int sourceHeight, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  // 4:2:0 colour stores one chroma sample for each 2 by 2 block of pixels, hence the even sizes.
  if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 || settings.height % 2)
    return fail("the clip size must be positive and even");
  if (sourceWidth <= 0 || sourceHeight <= 0 || settings.framesPerSecond <= 0) return fail("empty source pictures");
  const AVCodec* encoder = avcodec_find_encoder_by_name("libvpx");
  if (!encoder) return fail("this FFmpeg build has no VP8 encoder (libvpx)");
  auto state = std::make_unique<State>();
  state->sourceWidth = sourceWidth;
  state->sourceHeight = sourceHeight;
  if (const int code = avformat_alloc_output_context2(&state->format, nullptr, "webm", file.c_str()); code < 0)
    return fail("cannot write WebM: " + describe(code));
  state->stream = avformat_new_stream(state->format, nullptr);
  state->codec = avcodec_alloc_context3(encoder);
  state->frame = av_frame_alloc();
  state->packet = av_packet_alloc();
  if (!state->stream || !state->codec || !state->frame || !state->packet) return fail("out of memory");
  AVCodecContext* codec = state->codec;
  codec->width = settings.width;
  codec->height = settings.height;
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick per frame, so a picture's timestamp is simply its index.
  codec->time_base = AVRational{1, settings.framesPerSecond};
  codec->framerate = AVRational{settings.framesPerSecond, 1};
  codec->bit_rate = settings.bitRate;
  // At most two seconds between key frames, 30 frames at 15 a second.
  codec->gop_size = settings.framesPerSecond * 2;
  // One thread: the same pictures give the same file.
  codec->thread_count = 1;
  // Such containers keep the codec's setup data in the file header; the flag has to be set before
  // the codec is opened.
  if (state->format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set(codec->priv_data, "deadline", "good", 0);
  if (const int code = avcodec_open2(codec, encoder, nullptr); code < 0)
    return fail("the VP8 encoder refused the settings: " + describe(code));
  // Copied after opening, once the codec has settled its parameters.
  if (const int code = avcodec_parameters_from_context(state->stream->codecpar, codec); code < 0)
    return fail(describe(code));
  state->stream->time_base = codec->time_base;
  state->stream->avg_frame_rate = codec->framerate;
  state->scaler = sws_getContext(sourceWidth, sourceHeight, AV_PIX_FMT_RGBA, settings.width, settings.height,
                                 AV_PIX_FMT_YUV420P, SWS_AREA, nullptr, nullptr, nullptr);
  if (!state->scaler) return fail("cannot scale the pictures");
  state->frame->format = codec->pix_fmt;
  state->frame->width = codec->width;
  state->frame->height = codec->height;
  if (av_frame_get_buffer(state->frame, 0) < 0) return fail("out of memory");
  // The file is created only after the codec and scaler are ready, so refused settings leave no
  // file behind.
  if (const int code = avio_open(&state->format->pb, file.c_str(), AVIO_FLAG_WRITE); code < 0)
    return fail("cannot create " + file.string() + ": " + describe(code));
  if (const int code = avformat_write_header(state->format, nullptr); code < 0)
    return fail("cannot write the header: " + describe(code));
  // The constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<ClipEncoder>(new ClipEncoder(std::move(state)));
}

bool ClipEncoder::fail(std::string why) {
  _error = std::move(why);
  return false;
}

bool ClipEncoder::add(std::span<const std::uint8_t> rgba) {
  State& s = *_state;
  if (_finished) return fail("the clip is already finished");
  // sws_scale reads sourceHeight rows of sourceWidth * 4 bytes without knowing where the span
  // ends.
  if (rgba.size() != std::size_t(s.sourceWidth) * std::size_t(s.sourceHeight) * 4)
    return fail("a picture of the wrong size");
  // The codec may still hold a reference to the previous picture; this gives the frame its own
  // buffer before it is overwritten.
  if (av_frame_make_writable(s.frame) < 0) return fail("out of memory");
  const std::uint8_t* source[1] = {rgba.data()};
  const int stride[1] = {s.sourceWidth * 4};
  sws_scale(s.scaler, source, stride, 0, s.sourceHeight, s.frame->data, s.frame->linesize);
  s.frame->pts = _frames;
  if (std::string why = s.encode(s.frame); !why.empty()) return fail("encoding failed: " + why);
  ++_frames;
  return true;
}

bool ClipEncoder::finish() {
  if (_finished) return _error.empty();
  // Set before the work, so after a failure the destructor does not try again.
  _finished = true;
  State& s = *_state;
  // The codec may be holding pictures back; their packets must be written before the trailer.
  if (std::string why = s.encode(nullptr); !why.empty()) return fail("encoding failed: " + why);
  if (const int code = av_write_trailer(s.format); code < 0) return fail("cannot finish the file: " + describe(code));
  if (const int code = avio_closep(&s.format->pb); code < 0) return fail("cannot close the file: " + describe(code));
  return true;
}

}  // namespace clips

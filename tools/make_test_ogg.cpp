// Writes the small Ogg Vorbis file the audio tests decode: 0.25 s of a 440 Hz tone, mono,
// 22050 Hz. Python's standard library has no Vorbis encoder, so this one uses FFmpeg's
// libvorbis wrapper. Build and run from the repository root:
//   g++ -std=c++20 tools/make_test_ogg.cpp -o /tmp/make_test_ogg $(pkg-config --cflags --libs libavformat libavcodec libavutil)
//   /tmp/make_test_ogg
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace {

constexpr int kRate = 22050;
// Integer division drops the half sample: 22050 / 4 gives 5512 samples, a hair under 0.25 s.
constexpr int kFrames = kRate / 4;
constexpr const char* kOutput = "tests/data/audio/tone.ogg";

int fail(const char* what) {
  std::fprintf(stderr, "make_test_ogg: %s\n", what);
  return 1;
}

// Moves the packets the encoder has ready into the muxer. A nonzero receive result ends the loop,
// which is the normal outcome when the encoder wants more input or has been fully flushed, so
// false comes only from a failed write.
bool drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
  while (avcodec_receive_packet(codec, packet) == 0) {
    // Writing the header may change the stream's time base, so timestamps are converted from the
    // codec's 1/22050 s units.
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    if (av_interleaved_write_frame(format, packet) < 0) return false;
  }
  return true;
}

}  // namespace

int main() {
  const AVCodec* encoder = avcodec_find_encoder_by_name("libvorbis");
  if (!encoder) return fail("no libvorbis encoder");
  AVFormatContext* format = nullptr;
  if (avformat_alloc_output_context2(&format, nullptr, "ogg", kOutput) < 0) return fail("no ogg muxer");
  format->flags |= AVFMT_FLAG_BITEXACT;
  AVStream* stream = avformat_new_stream(format, nullptr);
  AVCodecContext* codec = avcodec_alloc_context3(encoder);
  codec->sample_rate = kRate;
  codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
  av_channel_layout_default(&codec->ch_layout, 1);
  codec->time_base = {1, kRate};
  codec->flags |= AV_CODEC_FLAG_BITEXACT;
  // Quality is given in lambda units, hence the factor; the QSCALE flag selects quality 3 instead
  // of a target bitrate.
  codec->global_quality = 3 * FF_QP2LAMBDA;
  codec->flags |= AV_CODEC_FLAG_QSCALE;
  // Must be set before the encoder opens, so that its setup headers land in extradata, which is
  // then copied to the stream for the muxer.
  if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(codec, encoder, nullptr) < 0) return fail("cannot open the encoder");
  avcodec_parameters_from_context(stream->codecpar, codec);
  stream->time_base = codec->time_base;
  if (avio_open(&format->pb, kOutput, AVIO_FLAG_WRITE) < 0) return fail("cannot write the output");
  if (avformat_write_header(format, nullptr) < 0) return fail("cannot write the header");

  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  // A frame size of 0 means the encoder takes any length. With 1024, the loop sends five full
  // frames and a last one of 392 samples.
  const int chunk = codec->frame_size > 0 ? codec->frame_size : 1024;
  for (int done = 0; done < kFrames; done += chunk) {
    frame->nb_samples = std::min(chunk, kFrames - done);
    frame->format = codec->sample_fmt;
    av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
    frame->sample_rate = kRate;
    av_frame_get_buffer(frame, 0);
    auto* samples = reinterpret_cast<float*>(frame->data[0]);
    // Using done + i keeps the sine's phase continuous across frames.
    for (int i = 0; i < frame->nb_samples; ++i)
      samples[i] = 0.5f * std::sin(2.f * std::numbers::pi_v<float> * 440.f * static_cast<float>(done + i) / kRate);
    frame->pts = done;
    if (avcodec_send_frame(codec, frame) < 0 || !drain(codec, format, stream, packet)) return fail("encoding failed");
    // Unref also resets the frame's fields, so each pass sets them again.
    av_frame_unref(frame);
  }
  // A null frame signals end of input and releases the packets the encoder still holds, which must
  // be written before the trailer.
  avcodec_send_frame(codec, nullptr);
  if (!drain(codec, format, stream, packet)) return fail("encoding failed");
  av_write_trailer(format);
  avio_closep(&format->pb);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&codec);
  avformat_free_context(format);
  std::printf("wrote %s\n", kOutput);
  return 0;
}

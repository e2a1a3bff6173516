/*
 * Generates small video files with FFmpeg so that the video tests need no stored clips.
 * writeSolidClip opens an encoder and a Matroska output, fills one reused frame with each colour
 * in turn, and passes it to encode, which writes the resulting packets. A failure returns a reason
 * at once, leaving cleanup to Output.
 */
#include "TestClip.h"

#include <system_error>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace test {
namespace {

// Owns the FFmpeg objects so that an early return can leave at any stage; the free functions
// accept members that are still null. The file handle is closed first because it hangs off format,
// which is freed last.
struct Output {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  ~Output() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format && format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
  }
};

// Sends frame (null to flush) and writes every packet the encoder hands back.
bool encode(Output& out, AVStream* stream, const AVFrame* frame) {
  if (avcodec_send_frame(out.codec, frame) < 0) return false;
  while (true) {
    const int got = avcodec_receive_packet(out.codec, out.packet);
    // EAGAIN means the encoder wants another frame, EOF that a flush has drained it; both end this
    // call normally.
    if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
    if (got < 0) return false;
    out.packet->duration = 1;
    // The muxer may choose its own time base when the header is written. Matroska counts
    // milliseconds, so at 10 frames per second timestamp 3 becomes 300 and duration 1 becomes 100.
    av_packet_rescale_ts(out.packet, out.codec->time_base, stream->time_base);
    out.packet->stream_index = stream->index;
    // Takes over the packet's data and leaves the packet blank, so the loop can reuse it.
    if (av_interleaved_write_frame(out.format, out.packet) < 0) return false;
  }
}

}  // namespace

std::string writeSolidClip(const std::filesystem::path& file, std::span<const Rgb> colours, int framesPerSecond) {
  const AVCodec* encoder = avcodec_find_encoder_by_name("ffv1");
  if (!encoder) return "this FFmpeg build has no FFV1 encoder";
  // A folder that could not be created shows up later, when avio_open fails.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  Output out;
  if (avformat_alloc_output_context2(&out.format, nullptr, "matroska", file.c_str()) < 0) {
    return "this FFmpeg build cannot write Matroska";
  }
  AVStream* stream = avformat_new_stream(out.format, nullptr);
  out.codec = avcodec_alloc_context3(encoder);
  out.frame = av_frame_alloc();
  out.packet = av_packet_alloc();
  if (!stream || !out.codec || !out.frame || !out.packet) return "out of memory";
  out.codec->width = kClipSize;
  out.codec->height = kClipSize;
  // Packed B, G, R, unused: lossless, so the decoded colours come back exact.
  out.codec->pix_fmt = AV_PIX_FMT_0RGB32;
  out.codec->time_base = AVRational{1, framesPerSecond};
  out.codec->framerate = AVRational{framesPerSecond, 1};
  // Must be set before avcodec_open2, since the encoder decides there where its header data goes.
  if (out.format->oformat->flags & AVFMT_GLOBALHEADER) out.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(out.codec, encoder, nullptr) < 0) return "the FFV1 encoder refused the settings";
  // Copied after opening, so the stream also gets the header data the encoder produced.
  avcodec_parameters_from_context(stream->codecpar, out.codec);
  stream->time_base = out.codec->time_base;
  stream->avg_frame_rate = out.codec->framerate;
  if (avio_open(&out.format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0) return "cannot create " + file.string();
  if (avformat_write_header(out.format, nullptr) < 0) return "cannot write the header";

  out.frame->format = out.codec->pix_fmt;
  out.frame->width = kClipSize;
  out.frame->height = kClipSize;
  // Needs the format and size set above to know how much to allocate.
  if (av_frame_get_buffer(out.frame, 0) < 0) return "out of memory";
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // The encoder may still hold a reference to the previous picture's buffer; this gives the
    // frame its own copy in that case, so painting cannot alter an earlier picture.
    if (av_frame_make_writable(out.frame) < 0) return "out of memory";
    for (int y = 0; y < kClipSize; ++y) {
      // Rows are found through linesize because padding can make them longer than 32 * 4 = 128
      // bytes.
      std::uint8_t* row = out.frame->data[0] + y * out.frame->linesize[0];
      for (int x = 0; x < kClipSize; ++x) {
        row[x * 4 + 0] = colours[i][2];
        row[x * 4 + 1] = colours[i][1];
        row[x * 4 + 2] = colours[i][0];
        row[x * 4 + 3] = 0xff;
      }
    }
    // Counts in units of 1 / framesPerSecond, so at 10 per second frame 3 is due at 0.3 s.
    out.frame->pts = static_cast<std::int64_t>(i);
    if (!encode(out, stream, out.frame)) return "encoding failed";
  }
  // The flush must come before the trailer, or packets the encoder still holds would be missing
  // from the file.
  if (!encode(out, stream, nullptr)) return "encoding failed";
  if (av_write_trailer(out.format) < 0) return "cannot finish the file";
  return {};
}

}  // namespace test

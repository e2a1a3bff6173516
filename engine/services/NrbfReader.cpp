/*
 * Reads and writes a binary stream that wraps exactly one UTF-8 string. The reader walks the bytes
 * once through a cursor and returns a Failure at the first deviation, in most cases with the byte
 * position. The writer produces the same layout but does not check the encoding, so the reader
 * refuses its output if the text was not valid UTF-8.
 */
#include "engine/services/NrbfReader.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::uint8_t kSerializedStreamHeader = 0x00;
constexpr std::uint8_t kBinaryObjectString = 0x06;
constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kNoHeaders = -1;
constexpr std::size_t kMaxLengthBytes = 5;
constexpr std::uint32_t kMaxLength = 0x7FFFFFFF;

std::string hexByte(std::uint8_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

// Index of the first byte that breaks UTF-8 (RFC 3629: shortest form, no surrogates, at most
// U+10FFFF), or empty when the text is valid.
std::optional<std::size_t> firstInvalidUtf8(std::span<const std::uint8_t> text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::uint8_t lead = text[i];
    std::size_t extra = 0;
    std::uint8_t low = 0x80;   // allowed range of the first continuation byte
    std::uint8_t high = 0xBF;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
      // Reached by a stray continuation byte (80 to BF), by C0 and C1, which could only start
      // overlong forms, and by F5 and above.
      return i;
    }
    // In a 5-byte text, E2 at index 3 needs indexes 4 and 5; 3 + 2 >= 5, so it is refused before
    // anything is read past the end.
    if (i + extra >= text.size()) return i;  // cut short
    // Only the first continuation byte has a narrowed range. E0 9F BF would encode U+07FF, which
    // fits in two bytes, so 9F after E0 is refused.
    if (text[i + 1] < low || text[i + 1] > high) return i;
    for (std::size_t k = 2; k <= extra; ++k) {
      if (text[i + k] < 0x80 || text[i + k] > 0xBF) return i;
    }
    i += extra + 1;
  }
  return std::nullopt;
}

// Reads the stream front to back; every read checks the remaining length first.
class StreamCursor {
 public:
  explicit StreamCursor(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  std::size_t position() const { return _position; }
  std::size_t remaining() const { return _bytes.size() - _position; }

  std::optional<std::uint8_t> byte() {
    if (remaining() < 1) return std::nullopt;
    return _bytes[_position++];
  }

  // Takes four bytes, lowest first, or consumes nothing when fewer are left. FF FF FF FF is
  // assembled as 0xFFFFFFFF and the cast makes it -1.
  std::optional<std::int32_t> int32() {
    if (remaining() < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int k = 0; k < 4; ++k) value |= std::uint32_t{_bytes[_position++]} << (8 * k);
    return static_cast<std::int32_t>(value);
  }

  // Leaves the bounds check to the caller: count must not exceed remaining(), as subspan past the
  // end is undefined. The result is a view into the stream, not a copy.
  std::span<const std::uint8_t> take(std::size_t count) {
    std::span<const std::uint8_t> taken = _bytes.subspan(_position, count);
    _position += count;
    return taken;
  }

 private:
  std::span<const std::uint8_t> _bytes;
  std::size_t _position = 0;
};

Failure truncated(const StreamCursor& cursor, std::string_view what) {
  return Failure{"[Nrbf] stream ends at byte " + std::to_string(cursor.position()) +
                 " while reading " + std::string(what)};
}

Failure unexpectedRecord(std::uint8_t found, std::size_t at, std::string_view expected) {
  return Failure{"[Nrbf] record type " + hexByte(found) + " at byte " + std::to_string(at) +
                 " where " + std::string(expected) +
                 " was expected (only a stream holding one string is read)"};
}

// Shifts the unsigned form so that negative values come out as their two's complement bytes,
// lowest first: -1 becomes FF FF FF FF.
void appendInt32(Bytes& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
}

}  // namespace

Result<std::string> readNrbfString(std::span<const std::uint8_t> stream) {
  StreamCursor cursor(stream);

  std::optional<std::uint8_t> record = cursor.byte();
  if (!record) return truncated(cursor, "the SerializationHeaderRecord");
  if (*record != kSerializedStreamHeader) {
    return unexpectedRecord(*record, 0, "a SerializationHeaderRecord (0x00)");
  }
  const std::optional<std::int32_t> rootId = cursor.int32();
  // Must be present, but its value is not checked.
  const std::optional<std::int32_t> headerId = cursor.int32();
  const std::optional<std::int32_t> major = cursor.int32();
  const std::optional<std::int32_t> minor = cursor.int32();
  // A short int32 does not move the cursor, so every later one fails too and the reported position
  // is the start of the first incomplete field.
  if (!rootId || !headerId || !major || !minor) {
    return truncated(cursor, "the SerializationHeaderRecord");
  }
  if (*major != kMajorVersion || *minor != kMinorVersion) {
    return Failure{"[Nrbf] unsupported format version " + std::to_string(*major) + "." +
                   std::to_string(*minor) + " (1.0 expected)"};
  }
  if (*rootId == 0) return Failure{"[Nrbf] the stream has no root object (RootId 0)"};

  // Taken before byte() advances, so an error names the record's own position.
  const std::size_t stringAt = cursor.position();
  record = cursor.byte();
  if (!record) return truncated(cursor, "the root record");
  if (*record != kBinaryObjectString) {
    return unexpectedRecord(*record, stringAt, "a BinaryObjectString (0x06)");
  }
  const std::optional<std::int32_t> objectId = cursor.int32();
  if (!objectId) return truncated(cursor, "the string's ObjectId");
  if (*objectId != *rootId) {
    return Failure{"[Nrbf] the string's ObjectId " + std::to_string(*objectId) +
                   " is not the RootId " + std::to_string(*rootId)};
  }

  // Each byte adds 7 bits, lowest group first. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
  std::uint32_t length = 0;
  for (std::size_t k = 0;; ++k) {
    if (k == kMaxLengthBytes) return Failure{"[Nrbf] string length takes more than 5 bytes"};
    const std::optional<std::uint8_t> part = cursor.byte();
    if (!part) return truncated(cursor, "the string's length");
    // Four bytes already fill 28 bits, so the fifth may add only bits 28 to 30. The test also
    // refuses a continuation bit here, since 0x80 is above 0x07.
    if (k == kMaxLengthBytes - 1 && *part > 0x07) {
      return Failure{"[Nrbf] string length is larger than 2^31 - 1"};
    }
    length |= std::uint32_t{*part & 0x7Fu} << (7 * k);
    if ((*part & 0x80) == 0) break;
  }
  // Has to come before take(), which trusts its count.
  if (length > cursor.remaining()) {
    return Failure{"[Nrbf] string length " + std::to_string(length) + " runs past the end (" +
                   std::to_string(cursor.remaining()) + " bytes left)"};
  }
  const std::size_t textAt = cursor.position();
  const std::span<const std::uint8_t> text = cursor.take(length);
  if (const std::optional<std::size_t> bad = firstInvalidUtf8(text)) {
    // The index counts from the start of the text. With a one-byte length the text begins at 23
    // (17 header, 5 type and id, 1 length), so index 2 is reported as byte 25.
    return Failure{"[Nrbf] the string is not valid UTF-8 at byte " +
                   std::to_string(textAt + *bad)};
  }

  const std::size_t endAt = cursor.position();
  record = cursor.byte();
  if (!record) return truncated(cursor, "the MessageEnd record");
  if (*record != kMessageEnd) return unexpectedRecord(*record, endAt, "MessageEnd (0x0B)");
  if (cursor.remaining() != 0) {
    return Failure{"[Nrbf] " + std::to_string(cursor.remaining()) +
                   " bytes follow the MessageEnd record"};
  }
  return asText(text);
}

Bytes writeNrbfString(std::string_view text) {
  // Keeps the length within 31 bits, the most the reader accepts in its five length bytes.
  if (text.size() > kMaxLength) throw std::length_error("writeNrbfString: text too long");
  Bytes out;
  // 28 covers the largest framing: 17 header bytes, 5 for record type and id, up to 5 for the
  // length and 1 for the end.
  out.reserve(text.size() + 28);
  out.push_back(kSerializedStreamHeader);
  appendInt32(out, kRootId);
  appendInt32(out, kNoHeaders);
  appendInt32(out, kMajorVersion);
  appendInt32(out, kMinorVersion);
  out.push_back(kBinaryObjectString);
  // Repeats the root id, because the reader refuses a string whose id differs.
  appendInt32(out, kRootId);
  auto length = static_cast<std::uint32_t>(text.size());
  // The cast keeps the low 8 bits, with the high bit set to say that more follows. 300 gives AC,
  // then 300 >> 7 = 2 is written as 02. An empty text skips the loop and gets the single byte 00.
  while (length >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(length));
  const std::span<const std::uint8_t> bytes = asBytes(text);
  out.insert(out.end(), bytes.begin(), bytes.end());
  out.push_back(kMessageEnd);
  return out;
}

}  // namespace engine

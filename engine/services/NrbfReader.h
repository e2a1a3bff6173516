#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/Bytes.h"
#include "engine/services/Result.h"

namespace engine {

// The one shape of MS-NRBF (the .NET binary serialisation format) that legacy save files use:
// a stream whose root object is a single string. Exactly three records, in this order:
//   SerializationHeaderRecord  0x00, RootId, HeaderId, MajorVersion 1, MinorVersion 0 (int32 LE)
//   BinaryObjectString         0x06, ObjectId (int32 LE, equal to RootId), LengthPrefixedString
//   MessageEnd                 0x0B
// LengthPrefixedString is the UTF-8 byte count in 1 to 5 bytes of 7 bits each (high bit: more
// follows; a fifth byte holds at most 3 bits), then the UTF-8 bytes.
// This is deliberately not an object deserialiser: any other record type is refused.

// The root string. Refused with a reason: truncation, other record types, another version, an
// object id that is not the root id (or a root id of 0), a string length past the end or longer
// than 5 bytes, invalid UTF-8 (overlong forms and surrogates included), bytes after MessageEnd.
Result<std::string> readNrbfString(std::span<const std::uint8_t> stream);

// The stream readNrbfString accepts, as .NET writes it: RootId and ObjectId 1, HeaderId -1.
// `text` should be UTF-8; it is written as given. Throws std::length_error past 2^31 - 1 bytes.
Bytes writeNrbfString(std::string_view text);

}  // namespace engine

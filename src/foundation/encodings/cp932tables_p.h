#pragma once

// The code page 932 tables that the build generates from the platform's iconv (tools/cp932tablegen.cpp), for the
// converters of cp932codec.h only.
namespace zandrel::cp932 {

// What a byte is on its own.
enum ByteKind : unsigned char { Character = 0, LeadByte = 1, NoCharacter = 2 };
extern const unsigned char kByteKinds[256];
// The character of a byte of kind Character.
extern const char16_t kSingleBytes[256];
// The row of kPairs for a lead byte; 255 for other bytes.
extern const unsigned char kLeadIndexes[256];
extern const int kLeadCount;
// The character of a lead byte and a second byte, or 0 when the two make none (iconv then takes the lead byte
// alone as no character and reads on from the second).
extern const char16_t kPairs[][256];

// The bytes of a UTF-16 code unit outside the surrogates: one byte (below 0x100), a lead and a second byte
// (lead << 8 | second), or kNoBytes. No character beyond U+FFFF has bytes; iconv drops the language tags
// U+E0000-U+E007F without output.
constexpr unsigned short kNoBytes = 0xFFFF;
extern const unsigned short kEncoded[65536];

} // namespace zandrel::cp932

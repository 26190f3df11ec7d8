// Penwick's text files: bytes on disk <-> the editor's text. A file is UTF-8
// (with or without a byte-order mark) when it is valid UTF-8, else
// Windows-1252; it keeps the line break it was read with (the first one in
// the file decides) and whether it ended with one. Every byte of a
// Windows-1252 file survives a load and a save unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scrivona {

enum class TLineBreak { LF, CRLF, CR };
enum class TTextEncoding { Utf8, Windows1252 };

struct TTextFileFormat {
    TTextEncoding Encoding = TTextEncoding::Utf8;
    bool Bom = false;  // UTF-8 only
    TLineBreak LineBreak = TLineBreak::LF;
    bool FinalLineBreak = true;  // the last line is followed by a line break
    bool operator==(const TTextFileFormat&) const = default;
};

struct TDecodedText {
    std::string Utf8;  // lines separated by LF, without the final line break
    TTextFileFormat Format;
};

// Splits at LF, CR LF and CR alike; a text without any line break takes LF
// and counts as ending without one.
TDecodedText DecodeTextFile(std::string_view bytes);

struct TEncodeResult {
    std::string Bytes;
    std::size_t Unmappable = 0;  // characters Windows-1252 cannot hold (written as 0x1A)
};
// `utf8`: lines separated by LF. Each line is followed by the format's line
// break, the last one only when FinalLineBreak is set (so an empty text with
// it is one empty line; an empty file reads without it).
TEncodeResult EncodeTextFile(std::string_view utf8, const TTextFileFormat& format);

// The line break's characters, and its name for the status bar ("CR LF").
const char* LineBreakChars(TLineBreak lineBreak);
const char* LineBreakName(TLineBreak lineBreak);
const char* EncodingName(const TTextFileFormat& format);

}  // namespace scrivona

// The code pages of RTF text: the one a \fcharset names, and decoding
// \'hh bytes to UTF-8 (the suite's own tables for 1250-1252, iconv for the
// others RTF files name; any other number reads as Windows-1252).
#pragma once

#include <string>
#include <string_view>

namespace scrivona::rtf {

// The code page of a font's \fcharset number.
int charsetCodePage(int charset);
// Appends `bytes` in `codePage` to `out` as UTF-8.
void decodeCodePage(std::string& out, std::string_view bytes, int codePage);

}  // namespace scrivona::rtf

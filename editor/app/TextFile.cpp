#include "editor/app/TextFile.h"

#include "platform/core/CodePage.h"

namespace scrivona {

bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
        if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) lo = 0xA0;  // overlong
            if (c == 0xED) hi = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) lo = 0x90;  // overlong
            if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
        } else
            return false;
        if (n - i <= static_cast<std::size_t>(extra)) return false;  // cut short
        if (p[i + 1] < lo || p[i + 1] > hi) return false;
        for (int k = 2; k <= extra; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

TDecodedText DecodeTextFile(std::string_view bytes) {
    TDecodedText out;
    std::string_view body = bytes;
    if (IsValidUtf8(bytes)) {
        out.Format.Encoding = TTextEncoding::Utf8;
        if (body.size() >= 3 && body.substr(0, 3) == "\xEF\xBB\xBF") {
            out.Format.Bom = true;
            body.remove_prefix(3);
        }
    } else {
        out.Format.Encoding = TTextEncoding::Windows1252;
    }

    // The first line break decides the document's.
    const std::size_t first = body.find_first_of("\r\n");
    if (first == std::string_view::npos)
        out.Format.LineBreak = TLineBreak::LF;
    else if (body[first] == '\n')
        out.Format.LineBreak = TLineBreak::LF;
    else if (first + 1 < body.size() && body[first + 1] == '\n')
        out.Format.LineBreak = TLineBreak::CRLF;
    else
        out.Format.LineBreak = TLineBreak::CR;

    // Every CR LF and lone CR becomes LF.
    std::string lf;
    lf.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\r') {
            lf.push_back('\n');
            if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
        } else {
            lf.push_back(c);
        }
    }
    out.Format.FinalLineBreak = !lf.empty() && lf.back() == '\n';
    if (out.Format.FinalLineBreak) lf.pop_back();

    out.Utf8 = out.Format.Encoding == TTextEncoding::Utf8 ? std::move(lf) : toUtf8(lf, CodePage::Windows1252);
    return out;
}

TEncodeResult EncodeTextFile(std::string_view utf8, const TTextFileFormat& format) {
    TEncodeResult r;
    const std::string_view lineBreak = LineBreakChars(format.LineBreak);
    std::string text;
    text.reserve(utf8.size() + utf8.size() / 16 + 4);
    for (char c : utf8) {
        if (c == '\n')
            text.append(lineBreak);
        else
            text.push_back(c);
    }
    if (format.FinalLineBreak) text.append(lineBreak);

    if (format.Encoding == TTextEncoding::Windows1252) {
        r.Bytes = fromUtf8(text, CodePage::Windows1252, &r.Unmappable);
    } else {
        if (format.Bom) r.Bytes = "\xEF\xBB\xBF";
        r.Bytes += text;
    }
    return r;
}

const char* LineBreakChars(TLineBreak lineBreak) {
    switch (lineBreak) {
        case TLineBreak::CRLF: return "\r\n";
        case TLineBreak::CR: return "\r";
        case TLineBreak::LF: break;
    }
    return "\n";
}

const char* LineBreakName(TLineBreak lineBreak) {
    switch (lineBreak) {
        case TLineBreak::CRLF: return "CR LF";
        case TLineBreak::CR: return "CR";
        case TLineBreak::LF: break;
    }
    return "LF";
}

const char* EncodingName(const TTextFileFormat& format) {
    if (format.Encoding == TTextEncoding::Windows1252) return "Windows-1252";
    return format.Bom ? "UTF-8 BOM" : "UTF-8";
}

}  // namespace scrivona

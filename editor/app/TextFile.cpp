/*
 * Turns file bytes into the editor's LF-separated UTF-8 text and back again. Decoding picks the
 * encoding, removes a UTF-8 byte-order mark, records the first line break's kind and whether the
 * text ends with a break, and turns every break into LF. Encoding reverses these steps from the
 * recorded TTextFileFormat. The name helpers supply status-bar texts for a format.
 */
#include "editor/app/TextFile.h"

#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"

namespace scrivona {

TDecodedText DecodeTextFile(std::string_view bytes) {
    TDecodedText out;
    std::string_view body = bytes;
    if (isValidUtf8(bytes)) {
        out.Format.Encoding = TTextEncoding::Utf8;
        // The byte-order mark is looked for only after the whole input has passed as valid UTF-8.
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
            // A CR LF pair becomes a single LF, and a lone CR becomes an LF too: "a\r\n\rb" gives
            // "a\n\nb".
            if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
        } else {
            lf.push_back(c);
        }
    }
    out.Format.FinalLineBreak = !lf.empty() && lf.back() == '\n';
    // Only one final break is removed: "a\n\n" becomes "a\n" with FinalLineBreak set.
    if (out.Format.FinalLineBreak) lf.pop_back();

    out.Utf8 = out.Format.Encoding == TTextEncoding::Utf8 ? std::move(lf) : toUtf8(lf, CodePage::Windows1252);
    return out;
}

TEncodeResult EncodeTextFile(std::string_view utf8, const TTextFileFormat& format) {
    TEncodeResult r;
    const std::string_view lineBreak = LineBreakChars(format.LineBreak);
    std::string text;
    // The extra room allows for LF growing into CR LF on some lines.
    text.reserve(utf8.size() + utf8.size() / 16 + 4);
    for (char c : utf8) {
        if (c == '\n')
            text.append(lineBreak);
        else
            text.push_back(c);
    }
    if (format.FinalLineBreak) text.append(lineBreak);

    if (format.Encoding == TTextEncoding::Windows1252) {
        // The conversion runs after the line breaks are in place and counts characters it cannot
        // map in r.Unmappable.
        r.Bytes = fromUtf8(text, CodePage::Windows1252, &r.Unmappable);
    } else {
        // The byte-order mark is written only for UTF-8, before the text.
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

/*
 * Turns lines of text into an HTML page, RTF, or ANSI-coloured terminal output using a style table
 * and an optional compiled scheme. The constructor resolves each style record once into a Look:
 * colours relative to the "tnone" default, a CSS class name and RTF colour-table indices. It also
 * maps each scheme class to the style of the same name. Begin writes the header, Line highlights
 * one line and writes its spans while FState carries the scheme state between calls, and End
 * closes the document, so the three must be called in that order on one exporter. ExportText
 * drives all three over a whole text.
 */
#include "editor/syntax/SyntaxExport.h"

#include <cstdio>

namespace scrivona::syntax {

namespace {

// ASCII-only lower-casing for matching style and class names ignoring case.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// "#rrggbb" of a colour with red in the low byte.
std::string cssColor(int c) {
    char buf[8];
    // Bytes are printed in reverse storage order: 0x0000FF, red in the low byte, prints as
    // "#ff0000".
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buf;
}

// A style name as a CSS class name: letters, digits, "-" and "_" stay.
std::string cssName(const std::string& name) {
    std::string out;
    for (char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
            out += c;
        else
            out += '_';
    }
    // A CSS class cannot be empty or start with a digit, so "s" is prefixed: "3d" becomes "s3d";
    // "Active Selection" becomes "Active_Selection".
    if (out.empty() || (out[0] >= '0' && out[0] <= '9')) out.insert(0, "s");
    return out;
}

// Runs between special characters are copied with one append each; replacing & < > and the double
// quote covers text inside <pre> and <title>.
void appendHtmlEscaped(std::string_view text, std::string& out) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* rep = nullptr;
        switch (text[i]) {
            case '&': rep = "&amp;"; break;
            case '<': rep = "&lt;"; break;
            case '>': rep = "&gt;"; break;
            case '"': rep = "&quot;"; break;
            default: continue;
        }
        out.append(text.substr(start, i - start));
        out += rep;
        start = i + 1;
    }
    out.append(text.substr(start));
}

// RTF takes 7-bit text: other characters go as \uN? from their UTF-8 (a
// malformed byte as itself in the code page).
void appendRtfEscaped(std::string_view text, std::string& out) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    auto unicode = [&](unsigned cp) {
        auto one = [&](unsigned unit) {
            out += "\\u";
            out += std::to_string(static_cast<int>(static_cast<short>(unit)));
            out += '?';
        };
        // Above the BMP a surrogate pair is written: U+1F600 minus 0x10000 is 0xF600, giving units
        // 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            one(0xD800 + (cp >> 10));
            one(0xDC00 + (cp & 0x3FF));
        } else {
            one(cp);
        }
    };
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            // Backslash and braces are RTF syntax and need a backslash; the space after \tab ends
            // the control word so following text is not read into it.
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c == '\t') {
                out += "\\tab ";
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // Sequence length comes from the lead byte; a continuation byte (0x80-0xBF) in lead
        // position gets 0 and goes to the byte fallback.
        int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        unsigned cp = len == 4 ? c & 0x07 : len == 3 ? c & 0x0F : c & 0x1F;
        // A sequence cut short by the end of the text, or holding a byte not of the form 10xxxxxx,
        // falls back on its lead byte alone, and the next byte is examined afresh.
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= n;
        for (int k = 1; ok && k < len; ++k) {
            if ((s[i + static_cast<std::size_t>(k)] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (s[i + static_cast<std::size_t>(k)] & 0x3F);
        }
        // \'hh writes one byte in the document's code page; only that byte is consumed, so a stray
        // 0xE9 gives "\'e9".
        if (!ok || cp > 0x10FFFF) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\'%02x", c);
            out += buf;
            ++i;
            continue;
        }
        unicode(cp);
        i += static_cast<std::size_t>(len);
    }
}

// Control bytes other than the tab are shown as "?", so a file cannot
// steer the terminal it is shown on.
void AppendTerminalText(std::string_view text, std::string& out) {
    for (char c : text) out += (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F ? '?' : c;
}

}  // namespace

// Colours are resolved once here so that each span needs only a lookup. A colour equal to the
// "tnone" colour becomes -1, as does a background equal to the default or resolving to -1, so
// styles that look like plain text produce no markup.
TSyntaxExporter::TSyntaxExporter(TExportFormat Format, const std::vector<TStyleRecord>& Styles,
                                 const TSyntaxScheme* Scheme, std::string Title)
    : FFormat(Format), FScheme(Scheme), FTitle(std::move(Title)) {
    // When several records are named "tnone" the last wins; with none, the defaults are black on
    // white.
    const TStyleRecord* none = nullptr;
    for (const TStyleRecord& r : Styles)
        if (lower(r.Name) == "tnone") none = &r;
    const int defaultColor = none ? syscolor::ResolveColor(none->Color) : 0;
    const int defaultBackground = none ? syscolor::ResolveColor(none->BkColor) : 0xFFFFFF;
    // Colour-table entry 1 is the default foreground; entry 0 is the empty auto entry that Begin
    // writes before these.
    FRtfColors = {defaultColor};
    // Returns the 1-based table index, adding the colour the first time it is seen, so equal
    // colours share one entry.
    auto rtfIndex = [&](int color) {
        for (std::size_t i = 0; i < FRtfColors.size(); ++i)
            if (FRtfColors[i] == color) return static_cast<int>(i) + 1;
        FRtfColors.push_back(color);
        return static_cast<int>(FRtfColors.size());
    };
    for (const TStyleRecord& r : Styles) {
        Look l;
        l.name = cssName(r.Name);
        const int c = syscolor::ResolveColor(r.Color);
        const int b = syscolor::ResolveColor(r.BkColor);
        l.color = c == defaultColor ? -1 : c;
        l.background = (b == defaultBackground || b < 0) ? -1 : b;
        // Only the four TFontStyle bits are kept.
        l.fontStyles = r.FontStyles & 0x0F;
        l.plain = l.color < 0 && l.background < 0 && l.fontStyles == 0;
        // A look that inherits its colour still points at the default entry, so the \cf written
        // for it names a real table entry.
        l.rtfColor = rtfIndex(l.color < 0 ? defaultColor : l.color);
        // 0 stands for no \highlight; Write checks for it.
        l.rtfBackground = l.background < 0 ? 0 : rtfIndex(l.background);
        FLooks.push_back(std::move(l));
    }
    // FPlain keeps colour and background at -1 and plain at true, so it writes text without
    // markup; it serves when there is no scheme or a class has no style.
    FPlain.color = -1;
    if (FScheme) {
        // FClassLook is indexed by class number; a class with no style of the same name, ignoring
        // ASCII case, maps to -1 and is written plain.
        for (const std::string& cls : FScheme->ClassNames()) {
            int look = -1;
            for (std::size_t i = 0; i < Styles.size(); ++i)
                if (lower(Styles[i].Name) == lower(cls)) {
                    look = static_cast<int>(i);
                    break;
                }
            FClassLook.push_back(look);
        }
    }
    // Page colours fall back to white and black when the default resolved to -1.
    FBackground = defaultBackground < 0 ? 0xFFFFFF : defaultBackground;
    FForeground = defaultColor < 0 ? 0 : defaultColor;
}

// HTML gets one CSS rule per non-plain look, RTF the colour table built in the constructor, and
// ANSI nothing.
void TSyntaxExporter::Begin(std::string& Out) {
    switch (FFormat) {
        case TExportFormat::Html: {
            Out += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
            appendHtmlEscaped(FTitle, Out);
            Out += "</title>\n<style>\nbody { color: " + cssColor(FForeground) +
                   "; background: " + cssColor(FBackground) + "; }\npre { font-family: monospace; }\n";
            for (const Look& l : FLooks) {
                if (l.plain) continue;
                Out += "." + l.name + " {";
                if (l.color >= 0) Out += " color: " + cssColor(l.color) + ";";
                if (l.background >= 0) Out += " background: " + cssColor(l.background) + ";";
                if (l.fontStyles & fsBold) Out += " font-weight: bold;";
                if (l.fontStyles & fsItalic) Out += " font-style: italic;";
                if (l.fontStyles & (fsUnderline | fsStrikeOut)) {
                    Out += " text-decoration:";
                    if (l.fontStyles & fsUnderline) Out += " underline";
                    if (l.fontStyles & fsStrikeOut) Out += " line-through";
                    Out += ";";
                }
                Out += " }\n";
            }
            Out += "</style>\n</head>\n<body>\n<pre>";
            break;
        }
        case TExportFormat::Rtf: {
            Out += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\n{\\colortbl;";
            for (int c : FRtfColors) {
                // Each colour is split from red-low storage into \red, \green and \blue; a -1
                // entry is written as black.
                const int v = c < 0 ? 0 : c;
                Out += "\\red" + std::to_string(v & 0xFF) + "\\green" + std::to_string((v >> 8) & 0xFF) + "\\blue" +
                       std::to_string((v >> 16) & 0xFF) + ";";
            }
            Out += "}\n\\f0\\fs20\\uc1 ";
            break;
        }
        case TExportFormat::Ansi: break;
    }
}

// Plain text is only escaped; otherwise each format wraps it in one self-contained unit: a span,
// an RTF group, or an SGR sequence closed by a reset.
void TSyntaxExporter::Write(std::string_view Text, const Look& L, std::string& Out) {
    switch (FFormat) {
        case TExportFormat::Html:
            if (L.plain) {
                appendHtmlEscaped(Text, Out);
            } else {
                Out += "<span class=\"";
                Out += L.name;
                Out += "\">";
                appendHtmlEscaped(Text, Out);
                Out += "</span>";
            }
            break;
        case TExportFormat::Rtf:
            if (L.plain) {
                appendRtfEscaped(Text, Out);
            } else {
                // The braces limit the colour and font controls to this span; the space after the
                // controls ends the last control word.
                Out += "{\\cf" + std::to_string(L.rtfColor);
                if (L.rtfBackground) Out += "\\highlight" + std::to_string(L.rtfBackground);
                if (L.fontStyles & fsBold) Out += "\\b";
                if (L.fontStyles & fsItalic) Out += "\\i";
                if (L.fontStyles & fsUnderline) Out += "\\ul";
                if (L.fontStyles & fsStrikeOut) Out += "\\strike";
                Out += ' ';
                appendRtfEscaped(Text, Out);
                Out += '}';
            }
            break;
        case TExportFormat::Ansi:
            if (L.plain) {
                AppendTerminalText(Text, Out);
            } else {
                // Each code is added with a leading ';' and the first is cut off below; plain is
                // false here, so at least one code exists. Bold in colour 0x0000FF gives
                // "\x1b[1;38;2;255;0;0m".
                Out += "\x1b[";
                std::string codes;
                if (L.fontStyles & fsBold) codes += ";1";
                if (L.fontStyles & fsItalic) codes += ";3";
                if (L.fontStyles & fsUnderline) codes += ";4";
                if (L.fontStyles & fsStrikeOut) codes += ";9";
                if (L.color >= 0)
                    codes += ";38;2;" + std::to_string(L.color & 0xFF) + ";" + std::to_string((L.color >> 8) & 0xFF) +
                             ";" + std::to_string((L.color >> 16) & 0xFF);
                if (L.background >= 0)
                    codes += ";48;2;" + std::to_string(L.background & 0xFF) + ";" +
                             std::to_string((L.background >> 8) & 0xFF) + ";" +
                             std::to_string((L.background >> 16) & 0xFF);
                Out += codes.substr(1);
                Out += 'm';
                AppendTerminalText(Text, Out);
                // SGR 0 resets every attribute, so nothing carries into the next span or line.
                Out += "\x1b[0m";
            }
            break;
    }
}

// FSpans is reused between calls and its byte ranges index into `Text`; a class number beyond
// FClassLook is written plain.
void TSyntaxExporter::Line(std::string_view Text, std::string& Out) {
    if (!FScheme) {
        Write(Text, FPlain, Out);
    } else {
        FState = FScheme->HighlightLine(Text, FState, FSpans);
        for (const TSpan& s : FSpans) {
            const int look = s.Class < FClassLook.size() ? FClassLook[s.Class] : -1;
            Write(Text.substr(s.Start, s.Length), look < 0 ? FPlain : FLooks[static_cast<std::size_t>(look)], Out);
        }
    }
    // Every line is followed by a line break, the last one too.
    Out += FFormat == TExportFormat::Rtf ? "\\par\n" : "\n";
}

// ANSI needs no closing since every styled span resets itself.
void TSyntaxExporter::End(std::string& Out) {
    switch (FFormat) {
        case TExportFormat::Html: Out += "</pre>\n</body>\n</html>\n"; break;
        case TExportFormat::Rtf: Out += "}\n"; break;
        case TExportFormat::Ansi: break;
    }
}

// A final line end adds no empty line, so "a\nb\n" exports two lines, and an empty `Text` yields
// only Begin and End.
std::string TSyntaxExporter::ExportText(TExportFormat Format, const std::vector<TStyleRecord>& Styles,
                                        const TSyntaxScheme* Scheme, std::string_view Text, const std::string& Title) {
    TSyntaxExporter e(Format, Styles, Scheme, Title);
    std::string out;
    e.Begin(out);
    std::size_t start = 0;
    while (start < Text.size()) {
        std::size_t end = Text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = Text.size();
        e.Line(Text.substr(start, end - start), out);
        if (end < Text.size() && Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    e.End(out);
    return out;
}

}  // namespace scrivona::syntax

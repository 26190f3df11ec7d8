/*
 * Maps a font's \fcharset number to a code page and appends code-page bytes to a string as UTF-8.
 * Pure ASCII input is copied as it stands, and 1250 and 1251 go through the suite's own tables.
 * The code pages listed in isKnownCodePage go through iconv converters cached per thread. Anything
 * else, including a converter iconv cannot open, is read as Windows-1252. Bytes iconv rejects each
 * become U+FFFD, and the conversion goes on after them.
 */
#include "wordproc/rtf/RtfCodePages.h"

#include <iconv.h>

#include <cerrno>
#include <map>

#include "platform/core/CodePage.h"

namespace scrivona::rtf {

namespace {

// The code pages RTF files name that iconv is asked for (the suite's own
// tables serve 1250, 1251 and 1252); any other number reads as Windows-1252.
bool isKnownCodePage(int cp) {
    // 1252 is not listed, so it and any unlisted number take the Windows-1252 table in
    // decodeCodePage.
    switch (cp) {
        case 437:
        case 708:
        case 720:
        case 737:
        case 775:
        case 850:
        case 852:
        case 855:
        case 857:
        case 860:
        case 861:
        case 862:
        case 863:
        case 864:
        case 865:
        case 866:
        case 869:
        case 874:
        case 932:
        case 936:
        case 949:
        case 950:
        case 1253:
        case 1254:
        case 1255:
        case 1256:
        case 1257:
        case 1258:
        case 10000: return true;
        default: return false;
    }
}

// iconv converters, opened once per thread and code page.
class TConverters {
public:
    // Only converters that actually opened are closed. Failed opens are cached as kNone as well.
    ~TConverters() {
        for (auto& [cp, cd] : open_)
            if (cd != kNone) iconv_close(cd);
    }
    // Opens a converter to UTF-8 on first use and caches it, even when opening fails, so a failing
    // code page is not retried on every call.
    iconv_t Get(int codePage) {
        auto it = open_.find(codePage);
        if (it != open_.end()) return it->second;
        std::string name;
        switch (codePage) {
            // Most code pages are named "CP" plus the number, for example 437 as "CP437". Two need
            // other names.
            case 10000: name = "MACINTOSH"; break;
            case 950: name = "BIG5"; break;
            default: name = "CP" + std::to_string(codePage); break;
        }
        iconv_t cd = iconv_open("UTF-8", name.c_str());
        open_.emplace(codePage, cd);
        return cd;
    }
    // The value iconv_open returns on failure.
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

private:
    std::map<int, iconv_t> open_;
};

}  // namespace

// A 0 result means no code page of its own, so the caller uses the document's.
int charsetCodePage(int charset) {
    switch (charset) {
        case 0: return 1252;
        case 77: return 10000;
        case 128: return 932;
        case 129: return 949;
        case 134: return 936;
        case 136: return 950;
        case 161: return 1253;
        case 162: return 1254;
        case 163: return 1258;
        case 177: return 1255;
        case 178: return 1256;
        case 186: return 1257;
        case 204: return 1251;
        case 222: return 874;
        case 238: return 1250;
        default: return 0;  // default, symbol, OEM...: the document's code page
    }
}

// Decodes code-page bytes to UTF-8.
void decodeCodePage(std::string& out, std::string_view bytes, int codePage) {
    // A scan for bytes of 0x80 or above. Input without any is ASCII in every code page here and is
    // appended unconverted.
    bool ascii = true;
    for (unsigned char c : bytes)
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {
        out.append(bytes);
        return;
    }
    switch (codePage) {
        case 1250: out += toUtf8(bytes, CodePage::Windows1250); return;
        case 1251: out += toUtf8(bytes, CodePage::Windows1251); return;
        default: break;
    }
    if (!isKnownCodePage(codePage)) {
        out += toUtf8(bytes, CodePage::Windows1252);
        return;
    }
    // iconv descriptors carry conversion state, so each thread keeps its own set.
    thread_local TConverters converters;
    iconv_t cd = converters.Get(codePage);
    if (cd == TConverters::kNone) {
        out += toUtf8(bytes, CodePage::Windows1252);
        return;
    }
    // Resets any state left over from an earlier call on the same cached converter.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // iconv takes a non-const char** for its input, so the const is cast away.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        // Output comes in chunks of up to 1024 bytes. E2BIG only means the buffer filled, so the
        // chunk is appended and the loop continues.
        const std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        // On any other error, one input byte is replaced and skipped, and the state is reset.
        // Three bad bytes therefore give three U+FFFD.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An invalid or cut sequence: one replacement character per byte.
            appendUtf8(out, 0xFFFD);
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
}

}  // namespace scrivona::rtf

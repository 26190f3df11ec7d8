// Penwick's text-file reader and writer: any bytes decode, and the decoded
// text written back in the format it was read with gives the same bytes
// (up to the line breaks of a file that mixes them).
#include "editor/app/TextFile.h"
#include "platform/core/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace scrivona;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TDecodedText decoded = DecodeTextFile(bytes);
    if (!isValidUtf8(decoded.Utf8)) std::abort();
    const TEncodeResult encoded = EncodeTextFile(decoded.Utf8, decoded.Format);
    if (encoded.Unmappable != 0) std::abort();
    // Without CR, line breaks cannot be mixed: the bytes come back exactly.
    if (bytes.find('\r') == std::string_view::npos && encoded.Bytes != bytes) std::abort();
    return 0;
}

// Fuzzes the zip reading of downloaded dictionary archives: any bytes are
// read without fault, and every member handed on has a bare file name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "updater/list/ZipArchive.h"

namespace {

class CheckingSink : public scrivona::ZipSink {
public:
    bool beginMember(const scrivona::ZipMember& m, std::string&) override {
        const std::string& n = m.flatName;
        if (n.empty() || n == "." || n == ".." || n.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
            std::abort();
        open_ = true;
        return true;
    }
    bool write(const char*, std::size_t size, std::string&) override {
        if (!open_) std::abort();
        bytes_ += size;
        return true;
    }
    bool endMember(std::string&) override {
        open_ = false;
        return true;
    }

private:
    bool open_ = false;
    std::size_t bytes_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    scrivona::ExtractLimits limits;
    limits.maxMemberSize = 1 << 20;
    limits.maxTotalSize = 4 << 20;
    limits.maxMembers = 256;
    CheckingSink sink;
    std::string error;
    const bool ok = scrivona::readZipMemory(bytes, limits, sink, error);
    if (!ok && error.empty()) std::abort();
    scrivona::looksLikeZip(bytes);
    return 0;
}

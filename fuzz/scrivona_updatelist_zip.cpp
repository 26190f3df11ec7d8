// Fuzzes the zip reading of downloaded dictionary archives: any bytes are
// read without fault, every member handed on has a bare file name, and no
// more members or bytes are handed on than the limits allow (small here, so
// that small inputs reach them).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "updater/list/ZipArchive.h"

namespace {

class CheckingSink : public scrivona::ZipSink {
public:
    explicit CheckingSink(const scrivona::ExtractLimits& limits) : limits_(limits) {}

    bool beginMember(const scrivona::ZipMember& m, std::string&) override {
        const std::string& n = m.flatName;
        if (n.empty() || n == "." || n == ".." || n.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
            std::abort();
        if (open_ || ++members_ > limits_.maxMembers) std::abort();
        open_ = true;
        memberBytes_ = 0;
        return true;
    }
    bool write(const char*, std::size_t size, std::string&) override {
        if (!open_) std::abort();
        memberBytes_ += size;
        bytes_ += size;
        if (memberBytes_ > limits_.maxMemberSize || bytes_ > limits_.maxTotalSize) std::abort();
        return true;
    }
    bool endMember(std::string&) override {
        if (!open_) std::abort();
        open_ = false;
        return true;
    }
    bool open() const { return open_; }

private:
    const scrivona::ExtractLimits& limits_;
    bool open_ = false;
    std::size_t members_ = 0;
    std::uint64_t memberBytes_ = 0, bytes_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    scrivona::ExtractLimits limits;
    limits.maxMemberSize = 4096;
    limits.maxTotalSize = 3 * 4096;
    limits.maxMembers = 8;
    CheckingSink sink(limits);
    std::string error;
    const bool ok = scrivona::readZipMemory(bytes, limits, sink, error);
    if (!ok && error.empty()) std::abort();
    if (ok && sink.open()) std::abort();  // a whole read ends every member it began
    scrivona::looksLikeZip(bytes);
    return 0;
}

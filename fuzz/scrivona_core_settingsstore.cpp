// Opens arbitrary bytes as the settings store: the store must either open
// them or keep them aside as damaged, every key and value it then lists
// must read back without fault, and a value it accepts for writing must
// read back as written, then and after the store is opened again. The file lies in /dev/shm when there is one:
// the work is file I/O, and a disk would make every run wait on fsync.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/core/SettingsStore.h"

using namespace scrivona;

namespace {

void walk(const SettingsStore& store, RegRoot root, const std::string& key, int depth) {
    if (depth > 16) return;
    for (const std::string& name : store.valueNames(root, key)) {
        switch (store.valueType(root, key, name)) {
            case RegType::String: (void)store.readString(root, key, name); break;
            case RegType::DWord: (void)store.readDWord(root, key, name); break;
            case RegType::Binary: (void)store.readBinary(root, key, name); break;
            case RegType::None: break;
        }
    }
    for (const std::string& sub : store.subKeys(root, key))
        walk(store, root, key.empty() ? sub : key + "\\" + sub, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                    "/scrivona-fuzz-store-" + std::to_string(::getpid()) + ".db";
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The value written: the input's first bytes.
    const std::string value(reinterpret_cast<const char*>(data), size < 32 ? size : 32);
    bool written = false;
    {
        SettingsStore store(path);
        walk(store, RegRoot::CurrentUser, "", 0);
        walk(store, RegRoot::LocalMachine, "", 0);
        written = store.writeString(RegRoot::CurrentUser, "Software\\Fuzz", "v", value);
        if (written && store.readString(RegRoot::CurrentUser, "Software\\Fuzz", "v") != value) std::abort();
        if (store.damagedCopy()) {
            std::remove(store.damagedCopy()->c_str());
            std::remove((*store.damagedCopy() + "-wal").c_str());
        }
    }
    if (written) {
        const SettingsStore again(path);
        if (again.readString(RegRoot::CurrentUser, "Software\\Fuzz", "v") != value) std::abort();
    }
    std::remove(path.c_str());
    return 0;
}

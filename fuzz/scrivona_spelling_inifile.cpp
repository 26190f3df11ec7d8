// Reads bytes as a configuration file, then writes a value named by the
// input's tail: every value must read back the same after the text is
// written out and read again, and a written value must read as written.
#include "spelling/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

using scrivona::EIniFileError;
using scrivona::TIniFile;

namespace {

using Values = std::map<std::pair<std::string, std::string>, std::string>;

Values readAll(const TIniFile& ini) {
    Values values;
    for (const std::string& section : ini.ReadSections())
        for (const std::string& key : ini.ReadSection(section))
            values[{section, key}] = ini.ReadString(section, key, "");
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TIniFile ini;
    ini.LoadFromBytes(bytes);
    const Values before = readAll(ini);
    // Every listed key must be there: ask, rather than compare with a
    // default text the input could hold itself.
    for (const auto& [name, value] : before)
        if (!ini.ValueExists(name.first, name.second)) std::abort();

    TIniFile again;
    again.LoadFromBytes(ini.ToBytes());
    if (readAll(again) != before) std::abort();

    // Section, key and value from the last bytes, split at '|'.
    const std::string tail = bytes.substr(bytes.size() > 48 ? bytes.size() - 48 : 0);
    const std::size_t a = tail.find('|'), b = a == std::string::npos ? a : tail.find('|', a + 1);
    if (b == std::string::npos) return 0;
    const std::string section = tail.substr(0, a), key = tail.substr(a + 1, b - a - 1), value = tail.substr(b + 1);
    try {
        ini.WriteString(section, key, value);
    } catch (const EIniFileError&) {
        return 0;
    }
    if (!ini.ValueExists(section, key) || ini.ReadString(section, key, "") != value) std::abort();
    TIniFile written;
    written.LoadFromBytes(ini.ToBytes());
    if (!written.ValueExists(section, key) || written.ReadString(section, key, "") != value) std::abort();
    return 0;
}

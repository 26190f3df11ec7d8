// scrivona publish-dictionaries: packs the main dictionaries beside the
// programs into zip archives and writes the dictionary list that names them,
// ready to be served as /dl/dic/ by any static web server.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/AsciiCase.h"
#include "platform/core/CodePage.h"
#include "platform/core/Paths.h"
#include "tools/Command.h"
#include "updater/list/DictionaryList.h"
#include "updater/list/DownloadServer.h"
#include "updater/list/ZipArchive.h"

namespace {

// The command's name, used in every message it prints and in its registration at the end of the
// file.
constexpr const char* kName = "publish-dictionaries";

void printHelp() {
    std::cout << "Usage: scrivona publish-dictionaries [--from DIR] [--server URL] OUTDIR\n"
                 "Packs every main dictionary (*.qxm) of DIR, by default the program folder, into\n"
                 "OUTDIR/NAME.zip and writes OUTDIR/dictionaries.xml, the list the dictionary\n"
                 "wizard reads. Serve OUTDIR as /dl/dic/ on the download server.\n\n"
                 "  --from DIR    where the dictionaries are (default: the program folder)\n"
                 "  --server URL  the server's address, as in the list's download addresses\n"
                 "                (default: the DownloadServer setting or $SCRIVONA_DOWNLOAD_SERVER)\n";
}

// The length test needs at least one character before the extension, so an entry named just ".qxm"
// is not taken, and the extension match ignores case, so "British.QXM" counts as well.
bool hasQxmExtension(const std::string& name) { return name.size() > 4 && scrivona::endsWithNoCase(name, ".qxm"); }

// Returns bare file names, not paths, sorted so that the archives and the list entries always come
// out in the same order; a folder that cannot be opened yields an empty list, which the caller
// reports as having no main dictionaries.
std::vector<std::string> mainDictionaries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            // readdir gives names only, so the folder is joined in front before fileExists is
            // asked about the entry.
            if (hasQxmExtension(name) && scrivona::fileExists(scrivona::joinPath(folder, name))) names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The unreserved characters of an address stay; every other byte is %XX.
std::string percentEncode(const std::string& s) {
    std::string out;
    for (const char ch : s) {
        // The cast keeps isalnum away from negative values and makes %02X print a byte such as
        // 0xE9 as "E9" rather than a sign-extended number.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            // Four bytes hold "%XX" and the terminating NUL.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// A megabyte or more is shown with one decimal (1572864 bytes gives "1.5 MB"); anything smaller is
// rounded up to whole kilobytes, so 1 byte gives "1 KB", 1536 bytes "2 KB" and 0 bytes "0 KB".
std::string displaySize(std::uint64_t bytes) {
    char buf[32];
    if (bytes >= 1024 * 1024)
        std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    else
        std::snprintf(buf, sizeof buf, "%llu KB", static_cast<unsigned long long>((bytes + 1023) / 1024));
    return buf;
}

int runPublishDictionaries(int argc, char** argv) {
    std::string from = scrivona::programFolder();
    std::string server;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        }
        // "--from" or "--server" as the last argument has no value to take, so it falls through to
        // the unknown-option error below.
        if ((arg == "--from" || arg == "--server") && i + 1 < argc) {
            (arg == "--from" ? from : server) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return scrivona::cli::usageError(kName, "unknown option '" + arg + "'");
        } else if (out.empty()) {
            out = arg;
        } else {
            return scrivona::cli::usageError(kName, "one output folder only");
        }
    }
    if (out.empty()) return scrivona::cli::usageError(kName, "no output folder given (see --help)");
    // Trailing slashes are removed so the address joins with exactly one slash: "SERVER/" plus
    // "/dl/dic/" gives "SERVER/dl/dic/".
    if (server.empty()) server = scrivona::downloadServer();
    while (!server.empty() && server.back() == '/') server.pop_back();

    const std::vector<std::string> files = mainDictionaries(from);
    if (files.empty()) {
        std::cerr << "scrivona " << kName << ": no main dictionaries (*.qxm) in " << from << "\n";
        return scrivona::cli::kExitError;
    }
    ::mkdir(out.c_str(), 0755);
    if (!scrivona::isDirectory(out)) {
        std::cerr << "scrivona " << kName << ": cannot create the folder " << out << "\n";
        return scrivona::cli::kExitError;
    }

    scrivona::TDictionaryCollection list;
    list.Version = "1";
    for (const std::string& file : files) {
        const std::string path = scrivona::joinPath(from, file);
        std::ifstream in(path, std::ios::binary);
        // The whole dictionary is read into memory, because the zip entry is added from a string.
        const std::string data{std::istreambuf_iterator<char>(in), {}};
        struct stat st {};
        // A file that cannot be opened leaves failbit set without eofbit, which this test catches;
        // the iterator reads the buffer directly and leaves the stream's flags alone.
        if (!in.good() && !in.eof()) {
            std::cerr << "scrivona " << kName << ": cannot read " << path << "\n";
            return scrivona::cli::kExitError;
        }
        ::stat(path.c_str(), &st);

        // Drops the four characters of ".qxm": "British.qxm" gives "British".
        const std::string name = file.substr(0, file.size() - 4);
        // The list holds text of the ANSI code page; file names here are UTF-8.
        std::size_t unmapped = 0;
        // Both conversions add to the same counter, and the name is a prefix of the file name, so
        // any character that cannot be mapped in either one skips the dictionary.
        const std::string listName = scrivona::fromUtf8(name, scrivona::CodePage::Windows1252, &unmapped);
        const std::string listFile = scrivona::fromUtf8(file, scrivona::CodePage::Windows1252, &unmapped);
        if (unmapped > 0) {
            std::cerr << "scrivona " << kName << ": skipped " << path
                      << ": its name has characters the dictionary list cannot hold\n";
            continue;
        }
        const std::string zipName = name + ".zip";
        const std::string zipPath = scrivona::joinPath(out, zipName);
        scrivona::ZipWriter zip(zipPath);
        // The calls run left to right and stop at the first failure, so close is reached only
        // after a successful add.
        if (!zip.isOpen() || !zip.add(file, data, st.st_mtime) || !zip.close()) {
            std::cerr << "scrivona " << kName << ": cannot write " << zipPath << "\n";
            return scrivona::cli::kExitError;
        }
        // The size of the finished archive is the download size shown in the list.
        struct stat zst {};
        ::stat(zipPath.c_str(), &zst);

        scrivona::TDictionaryCollectionItem item;
        item.Name = listName;
        item.Description = listName + " main spelling dictionary (" + listFile + ", " +
                           displaySize(static_cast<std::uint64_t>(st.st_size)) + " unpacked).";
        item.Filename = listFile;
        item.URL = server + "/dl/dic/" + percentEncode(zipName);
        item.Size = displaySize(static_cast<std::uint64_t>(zst.st_size));
        list.Items.push_back(item);
        std::cout << zipPath << "\n";
    }

    // The list is written only after every archive has succeeded, because any write error above
    // returns before this point.
    const std::string listPath = scrivona::joinPath(out, "dictionaries.xml");
    std::ofstream xml(listPath, std::ios::binary | std::ios::trunc);
    const std::string doc = list.WriteToXML();
    xml.write(doc.data(), static_cast<std::streamsize>(doc.size()));
    // close flushes the stream, so testing it afterwards catches a failure to open, to write or to
    // flush.
    xml.close();
    if (!xml) {
        std::cerr << "scrivona " << kName << ": cannot write " << listPath << "\n";
        return scrivona::cli::kExitError;
    }
    std::cout << listPath << "\n";
    return 0;
}

}  // namespace

SCRIVONA_COMMAND(publish_dictionaries, kName, "pack the main dictionaries and write the wizard's dictionary list",
                 runPublishDictionaries);

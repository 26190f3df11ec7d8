// Lexaro, the word processor. Without options it opens its window (with the
// file named, if any); --convert-to converts documents without a window.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstring>

#include "wordproc/rtfqt/ConvertDocuments.h"
#ifdef SCRIVONA_HAVE_LEXARO_WINDOW
#include "wordproc/app/LexaroWindowMain.h"
#endif

namespace {

const char* const kUsage =
    "Usage: lexaro [FILE]\n"
    "       lexaro --convert-to FORMAT FILE... [--outdir DIR]\n"
    "\n"
    "Lexaro is the Scrivona word processor. Without options it opens its window,\n"
    "with FILE when one is given.\n"
    "\n"
    "  --convert-to FORMAT  convert each FILE to FORMAT (rtf, txt, odt, html or pdf)\n"
    "                       without opening a window; the result is named after the\n"
    "                       file with the format's extension\n"
    "  --outdir DIR         write the converted files into DIR (default: the\n"
    "                       current folder)\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "\n"
    "Files ending in .rtf are read as rich text, all others as plain text (UTF-8 or\n"
    "Windows-1252). The exit status is 0 when every file was converted, 1 when one\n"
    "could not be read or written, 2 for a usage error.\n";

// Prints the message and, when given, a blank and the detail; 2 is the usage-error exit status
// that kUsage lists.
int usageError(const char* message, const char* what = nullptr) {
    std::fprintf(stderr, "lexaro: %s%s%s\nTry 'lexaro --help' for more information.\n", message, what ? " " : "",
                 what ? what : "");
    return 2;
}

// Parses the whole command line again; after "--", every argument is taken as a file, even one
// starting with '-'.
int convert(int argc, char** argv) {
    QString format;
    QString outDir;
    QStringList files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!optionsEnded && std::strcmp(arg, "--") == 0) {
            optionsEnded = true;
        } else if (!optionsEnded && std::strcmp(arg, "--convert-to") == 0) {
            // ++i takes the next argument as the value; when none is left, this is a usage error.
            if (++i >= argc) return usageError("--convert-to needs a format");
            format = QString::fromLocal8Bit(argv[i]).toLower();
        } else if (!optionsEnded && std::strncmp(arg, "--convert-to=", 13) == 0) {
            format = QString::fromLocal8Bit(arg + 13).toLower();
        } else if (!optionsEnded && std::strcmp(arg, "--outdir") == 0) {
            if (++i >= argc) return usageError("--outdir needs a folder");
            outDir = QString::fromLocal8Bit(argv[i]);
        } else if (!optionsEnded && std::strncmp(arg, "--outdir=", 9) == 0) {
            outDir = QString::fromLocal8Bit(arg + 9);
        } else if (!optionsEnded && arg[0] == '-' && arg[1] != '\0') {
            return usageError("unknown option", arg);
        } else {
            files << QString::fromLocal8Bit(arg);
        }
    }
    // The format is compared in lower case, so "PDF" becomes "pdf"; a format that was never given
    // stays empty and fails here.
    if (!scrivona::convertFormats().contains(format))
        return usageError("unknown format (use rtf, txt, odt, html or pdf):", format.toLocal8Bit().constData());
    if (files.isEmpty()) return usageError("--convert-to needs at least one file");

    // Conversion shows no window: fonts and layout work without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created only after QT_QPA_PLATFORM is set, because the application picks its platform when
    // it is built.
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The exit status comes straight from convertDocuments.
    return scrivona::convertDocuments(files, format, outDir, out, err);
}

}  // namespace

int main(int argc, char** argv) {
    bool converting = false;
    // Scans for --help, --version and --convert-to before any real parsing and stops at "--", so
    // names after it are never taken as options.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("lexaro (Scrivona) %s\n", SCRIVONA_VERSION);
            return 0;
        }
        // The scan goes on after this, so a later --help or --version still wins over converting.
        if (std::strcmp(argv[i], "--convert-to") == 0 || std::strncmp(argv[i], "--convert-to=", 13) == 0)
            converting = true;
    }
    if (converting) return convert(argc, argv);
#ifdef SCRIVONA_HAVE_LEXARO_WINDOW
    // Any other command line, including a file name, opens the window.
    return runLexaroWindow(argc, argv);
#else
    // Without the window in the build, a plain file argument cannot be handled, so it ends with
    // the usage-error status.
    std::fputs("lexaro: the window is not part of this build; only --convert-to, --help and --version work\n", stderr);
    return 2;
#endif
}

// Penwick's code templates: named pieces of code with a description, kept in
// "templates.dat" beside the programs (or in the user's data folder when the
// programs are a shared installation).
//
// The file is UTF-8 text with LF line ends:
//
//   Scrivona code templates 1
//   template <name>
//   description <description>
//   code <line>            (one per code line, in order; none for empty code)
//   end
//
// Names, descriptions and code lines are escaped so that each stays on its
// line: "\\" for a backslash, "\n" for a line feed, "\r" for a carriage
// return, "\t" for a tab. The file is written to a temporary file first and
// then renamed over the old one, so a crash leaves either file whole.
// No Qt here.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scrivona {

struct TCodeTemplate {
    std::string Name;
    std::string Description;
    std::vector<std::string> Code;  // the lines of the code, without line ends
    bool operator==(const TCodeTemplate&) const = default;
};

using TCodeTemplates = std::vector<TCodeTemplate>;

// The code as one text, lines joined with "\n", and back (a final line end
// adds no empty line; CR LF and lone CR end lines too).
std::string JoinCodeLines(const std::vector<std::string>& Lines);
std::vector<std::string> SplitCodeLines(const std::string& Text);

// Serialises templates in the file's format, and back. ParseCodeTemplates
// throws ECodeTemplatesError naming the line of the first fault.
std::string FormatCodeTemplates(const TCodeTemplates& Templates);
TCodeTemplates ParseCodeTemplates(const std::string& Bytes);

class ECodeTemplatesError : public std::exception {
public:
    explicit ECodeTemplatesError(std::string Message) : message_(std::move(Message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Reads a templates file. A missing file gives no templates. A file that
// cannot be read or parsed throws ECodeTemplatesError (the message names the
// file and the line).
TCodeTemplates LoadCodeTemplates(const std::string& Path);
// Writes the file through a temporary file in the same folder and a rename;
// throws ECodeTemplatesError naming the file when it cannot be written (the
// old file then stays as it was).
void SaveCodeTemplates(const std::string& Path, const TCodeTemplates& Templates);

// "templates.dat" where the programs read it: the program folder, else the
// user's data folder; nothing when neither holds one.
std::optional<std::string> FindCodeTemplatesFile();
// Where the programs write "templates.dat" (writableDataFolder()).
std::string CodeTemplatesFileForWriting();

}  // namespace scrivona

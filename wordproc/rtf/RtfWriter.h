// Writes the document model as RTF: ASCII only, characters of Windows-1252
// as \'hh, every other character as \uN with "?" for readers without Unicode.
// Lists are written with their list table and the marker text (\listtext)
// for readers that do not number lists themselves.
#pragma once

#include <string>

#include "wordproc/rtf/RtfDocument.h"

namespace scrivona::rtf {

std::string writeRtf(const TDocument& doc);

}  // namespace scrivona::rtf

// Single-byte Windows code pages: the engines work on 8-bit strings of one of
// these; the user interface converts at its edge with the functions here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scrivona {

enum class CodePage { Windows1252 = 1252, Windows1250 = 1250, Windows1251 = 1251 };

// The byte given to a character the code page cannot hold. It is a control
// byte, so every engine treats it as a non-letter: a word containing such a
// character is never matched against a dictionary by mistake.
inline constexpr char kUnmappableByte = '\x1A';

// Code page bytes -> UTF-8. Never fails: every byte has a character.
std::string toUtf8(std::string_view bytes, CodePage cp = CodePage::Windows1252);

// UTF-8 -> code page bytes, one byte per code point. Characters the code page
// cannot hold, and malformed UTF-8 sequences, become kUnmappableByte; their
// number is added to *unmapped when given.
std::string fromUtf8(std::string_view utf8, CodePage cp = CodePage::Windows1252, std::size_t* unmapped = nullptr);

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t c);
// UTF-16 bytes (no byte-order mark) -> UTF-8; unpaired surrogates become U+FFFD
// and a trailing odd byte is dropped.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

// One code point -> its byte, or -1 when the code page cannot hold it.
int encodeChar(char32_t ch, CodePage cp = CodePage::Windows1252);
char32_t decodeByte(unsigned char byte, CodePage cp = CodePage::Windows1252);

// Case and letter tests of the code page (what the system's ANSI upper/lower
// case conversion and alphabetic test do). Letters without a single-byte
// counterpart in the other case (German sharp s) are left alone.
unsigned char cpUpper(unsigned char byte, CodePage cp = CodePage::Windows1252);
unsigned char cpLower(unsigned char byte, CodePage cp = CodePage::Windows1252);
bool cpIsAlpha(unsigned char byte, CodePage cp = CodePage::Windows1252);
std::string cpUpper(std::string_view s, CodePage cp = CodePage::Windows1252);
std::string cpLower(std::string_view s, CodePage cp = CodePage::Windows1252);

// The code page of a Windows language identifier's primary language
// (Czech, Polish, Slovak, Hungarian... -> 1250; Russian, Ukrainian... -> 1251).
CodePage codePageOfLanguage(unsigned langId);

}  // namespace scrivona

// The exceptions of the definitions engine: ESennicError for the database and
// everything read from it, ECompressError for the arithmetic coder.
#pragma once

#include <stdexcept>
#include <string>

namespace scrivona::definitions {

class ESennicError : public std::runtime_error {
public:
    explicit ESennicError(const std::string& message) : std::runtime_error(message) {}
};

class ECompressError : public std::runtime_error {
public:
    explicit ECompressError(const std::string& message = std::string()) : std::runtime_error(message) {}
};

// The one message for every structural fault found in a database file (an
// offset or length outside the file, a record that does not decode).
inline constexpr const char* kCorruptDatabase = "Sennic database error";
inline constexpr const char* kInvalidPointer = "Invalid database pointer";
inline constexpr const char* kIndexError = "Sennic index error";

}  // namespace scrivona::definitions

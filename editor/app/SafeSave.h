// Writing a file so that a failure never leaves less than the old file: the
// bytes go to a temporary file in the same folder, which is flushed to disk
// and then renamed over the old one. The old file's permission bits and owner
// are kept; a symbolic link stays a link and its target is replaced. When the
// owner cannot be kept (a file of another user that ours may write), the file
// is rewritten in place instead, since replacing it would give it to us.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace scrivona {

struct TSaveResult {
    bool Ok = false;
    int Error = 0;        // errno of the failed step
    std::string Message;  // "Cannot create ...: No space left on device"
};

TSaveResult SaveFileSafely(const std::string& path, std::string_view bytes);

// The file a path finally names: symbolic links followed (a dangling link
// names the file it would create). The path itself when it is no link.
std::string ResolveSaveTarget(const std::string& path);

// Tests make a step fail: the hook gets the step ("create", "write", "sync",
// "rename") and answers an errno to fail it with, or 0.
void SetSaveFaultForTesting(std::function<int(std::string_view step)> hook);

}  // namespace scrivona

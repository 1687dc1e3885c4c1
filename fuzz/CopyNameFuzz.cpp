// Feeds arbitrary bytes to the reader of a recovery copy's name file, which
// anyone may have put in the folder. A name it accepts is absolute and
// whole, and comes back the same from its own text.
#include "app/RecoveryCopy.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CopyName read = parseCopyName(std::string(reinterpret_cast<const char*>(data), size));
    if (read.name.empty()) {
        if (read.seen) std::abort();
        return 0;
    }
    if (read.name.front() != '/' || read.name.find('\0') != std::string::npos) std::abort();
    if (!(parseCopyName(copyNameText(read)) == read)) std::abort();
    return 0;
}

#pragma once

#include <link.h>

#include <filesystem>
#include <fstream>

namespace qerl {

/// False for a file that the loader must not be given: it crashes on a library cut short, and waits for ever on a pipe.
inline bool IsWholeLibraryFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    ElfW(Ehdr) header{};
    if (error || !std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header))
        return false;
    // The table of sections comes last.
    return header.e_shoff <= size && std::uintmax_t{header.e_shnum} * header.e_shentsize <= size - header.e_shoff;
}

} // namespace qerl

/*
 * Helpers that build paths, check names, read whole files and cut their text into lines, with a
 * missing or unusable path reported through the return value.
 */
#include "app/foundation/files.h"

#include "app/foundation/bytes.h"
#include "app/foundation/text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qerl {

std::string AddBackslash(std::string_view path) {
    return std::string(path).append(path.ends_with('/') ? "" : "/");
}

bool IsPlainFileName(std::string_view name) {
    const auto isForbidden = [](char c) { return ByteOf(c) < ' ' || c == '\x7F' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool CreateFolder(const std::string& path) {
    std::error_code error;
    // The call returns false for a folder that already exists, which is no failure here, so the
    // error code decides.
    std::filesystem::create_directories(path, error);
    return !error;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Also fails when the file could not be opened or has shrunk since its size was taken. An
    // empty file gives an empty text, not nullopt.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, "\n");
    // A line end at the very end would otherwise add an empty line after the last one.
    if (text.ends_with('\n'))
        lines.pop_back();
    for (std::string_view& line : lines)
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    return lines;
}

} // namespace qerl

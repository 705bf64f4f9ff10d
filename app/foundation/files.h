#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files are written through `Runtime::files`, which replaces them atomically.
namespace qerl {

/// The path with the folder separator at its end.
std::string AddBackslash(std::string_view path);

/// Whether the name can only ever mean a file directly inside a folder.
bool IsPlainFileName(std::string_view name);

bool FileExists(const std::string& path);
bool CreateFolder(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);
/// The lines of a file's text, ended by LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace qerl

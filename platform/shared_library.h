#pragma once

#include <dlfcn.h>

#include <memory>
#include <string>

namespace qerl {

/// A library loaded at run time, and unloaded with this object.
class SharedLibrary {
public:
    SharedLibrary() = default;
    explicit SharedLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_)
            error_ = dlerror();
    }

    bool IsLoaded() const { return handle_ != nullptr; }
    /// Why loading failed.
    const std::string& Error() const { return error_; }

    /// Null when the library does not export the name.
    template <class Function>
    Function* Find(const char* name) const {
        return handle_ ? reinterpret_cast<Function*>(dlsym(handle_.get(), name)) : nullptr;
    }

private:
    struct Unload {
        void operator()(void* handle) const { dlclose(handle); }
    };

    std::unique_ptr<void, Unload> handle_;
    std::string error_;
};

} // namespace qerl

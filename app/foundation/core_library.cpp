/*
 * Loads the shared library and binds its exports by ordinal, through the one lookup function that
 * is found by name. The first failure throws, so a constructed object has its pointers bound, and
 * the clock and random source are attached only after that.
 */
#include "app/foundation/core_library.h"

#include "platform/shared_library.h"

#include <stdexcept>

namespace qerl {
namespace {

template <class Function>
void Bind(Function*& pointer, core::ExportLookup* lookup, int ordinal) {
    // A missing lookup function is reported as a missing export, at the first ordinal bound.
    pointer = lookup ? reinterpret_cast<Function*>(lookup(ordinal)) : nullptr;
    if (!pointer)
        throw std::runtime_error("no export " + std::to_string(ordinal));
}

} // namespace

CoreLibrary::CoreLibrary(const std::string& path, const Clock& clock, RandomSource& random)
    : library_(std::make_unique<SharedLibrary>(path)) {
    if (!library_->IsLoaded())
        throw std::runtime_error(library_->Error());
    auto* const lookup = library_->Find<core::ExportLookup>(core::kLookupSymbol);
#define QERL_BIND(ordinal, name, signature) Bind(name, lookup, ordinal);
    QERL_CORE_EXPORTS(QERL_BIND)
#undef QERL_BIND
    AttachPlatform(&clock, &random);
}

// Defined here because unique_ptr needs the complete SharedLibrary to delete it, and the header
// only declares that class.
CoreLibrary::~CoreLibrary() = default;

} // namespace qerl

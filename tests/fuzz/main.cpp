/*
 * Connects the harness to libFuzzer. Start-up chooses the target and loads the libraries, after
 * which each input is run in a bot of its own. The mutators read inputs as scripts, change whole
 * steps or the bytes inside one, and write them back, so that most results still consist of steps.
 */
#include "platform/shared_library.h"
#include "tests/fuzz/harness.h"
#include "tests/fuzz/script.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <random>

// libFuzzer's entry points. QERL_FUZZ_TARGET names the target.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace qerl;
using namespace qerl::fuzz;

// How many bytes one mutation may add to a step.
constexpr std::size_t kMostGrowth = 128;

// Looked up on the first call and kept. Start-up makes that call, so a wrong name ends the process
// before any input runs.
const Target& ChosenTarget() {
    static const Target& chosen = []() -> const Target& {
        const char* name = std::getenv("QERL_FUZZ_TARGET");
        for (const Target& target : Targets())
            if (name && target.name == name)
                return target;
        fmt::print(stderr, "QERL_FUZZ_TARGET names no target.\n");
        std::exit(EXIT_FAILURE);
    }();
    return chosen;
}

/// libFuzzer holds on to a library's counters, so the library must be there first and must stay.
void KeepLoaded(std::string_view file) {
    // Static and never emptied, so the libraries stay until the process ends.
    static std::vector<SharedLibrary> libraries;
    libraries.emplace_back(test::BuiltProgramFolder().append(file));
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::size_t Store(const Script& script, std::uint8_t* data, std::size_t maxSize) {
    // Cuts off whatever doesn't fit into maxSize, so a long script loses its end.
    return WriteScript(script).copy(reinterpret_cast<char*>(data), maxSize);
}

void MutateBytes(std::string& bytes) {
    const std::size_t size = bytes.size();
    // The mutator works in place and needs the spare room beforehand. The second resize trims the
    // text to the size that it returns.
    bytes.resize(size + kMostGrowth);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

Step NewStep(std::minstd_rand& random) {
    const auto verb = static_cast<Verb>(random() % std::size(kVerbs));
    // The remainder is taken before the shift, so waits are powers of two from 1 to 524,288 ms.
    if (verb == Verb::Wait)
        return {verb, std::to_string(1 << random() % 20)};
    // For a Swell step this means a start of 0 to 63 and a piece of 1 to 8 bytes.
    return {verb, test::Byte(random() % 64) + test::Byte(random() % 8)};
}

/// Mostly the bytes of one step change, and sometimes the steps.
void Mutate(Script& script, std::minstd_rand& random) {
    // Puts a setup in first place, which also guarantees at least one step for any() to choose
    // from.
    if (script.empty() || script[0].verb != Verb::Setup)
        script.insert(script.begin(), {Verb::Setup, std::string(9, '\0')});
    const auto any = [&] { return script.begin() + static_cast<std::ptrdiff_t>(random() % script.size()); };
    switch (random() % 16) {
    case 0:
        // Inserting after the chosen step keeps the setup first.
        script.insert(any() + 1, NewStep(random));
        break;
    case 1:
        // Copies the step first, because inserting moves the steps that the iterator points into.
        script.insert(any() + 1, Step(*any()));
        break;
    case 2:
    case 3:
        // May take the setup itself. The next mutation then adds a blank one.
        script.erase(any());
        break;
    default:
        MutateBytes(any()->bytes);
    }
}

} // namespace

/// The font library hides pointers to what it keeps.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    KeepLoaded(kCoreLibraryFile);
    if (ChosenTarget().needsQt) {
        // Qt reads this when the application object is made, so it must be set before.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(*argc, *argv); // outlives the plug-in
        // The host and the plug-in that LoadTovrel will open for each input.
        KeepLoaded(hub::kHostLibraryFile);
        KeepLoaded(kTovrelFile);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool show = std::getenv("QERL_FUZZ_SHOW") != nullptr;
    const std::string shown = RunInput(ChosenTarget(), AsText(data, size));
    if (show)
        fmt::print("{}", shown);
    // Tells libFuzzer that the input may join the corpus.
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    Script script = ReadScript(AsText(data, size));
    Mutate(script, random);
    // The steps hold copies of their bytes, so data can be overwritten here.
    return Store(script, data, maxSize);
}

/// The first steps of one input, then a few of another's.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                                 const std::uint8_t* second, std::size_t secondSize, std::uint8_t* out,
                                                 std::size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    Script script = ReadScript(AsText(first, firstSize));
    const Script other = ReadScript(AsText(second, secondSize));
    // Keeps anything from no step to all of them.
    script.resize(random() % (script.size() + 1));
    // May equal the size of the other script, in which case nothing is added. Otherwise one to
    // eight steps follow, as far as there are that many.
    const std::size_t from = random() % (other.size() + 1);
    for (std::size_t i = from, end = std::min(other.size(), from + 1 + random() % 8); i < end; ++i)
        script.push_back(other[i]);
    return Store(script, out, maxSize);
}

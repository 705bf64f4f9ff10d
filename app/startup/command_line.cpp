#include "app/startup/command_line.h"

#include "app/foundation/files.h"

#include <stdexcept>

namespace qerl {

void ReadCommandLine(const std::vector<std::string>& arguments, ProgramInfo& program) {
    for (const std::string& word : arguments) {
        if (word == "-notray")
            program.ShowTrayIcon = false;
        else if (word == "-service")
            program.ServiceMode = true;
        else if (word.size() >= 2 && word.starts_with('"') && word.ends_with('"'))
            program.ProfileName = word.substr(1, word.size() - 2);
        else if (!word.starts_with('-'))
            program.ProfileName = word;
    }
    if (!program.ProfileName.empty() && !IsPlainFileName(program.ProfileName))
        throw std::invalid_argument("The profile name is not valid: " + program.ProfileName);
}

} // namespace qerl

#include "app/services/random_names.h"

// TODO: placeholders
namespace qerl::services {

std::string MakeRandomName(Session&, std::string_view) {
    return {};
}

} // namespace qerl::services

/*
 * Draws a length and then each character independently, from an alphabet without 0, 1, I, O and l.
 */
#include "app/foundation/random_code.h"

namespace qerl {

std::string GetRandomCode(RandomSource& random) {
    constexpr std::string_view kAlphabet = "-23456789<=>ABCDEFGHJKLMNPQRSTUVWXYZ_abcdefghijkmnopqrstuvwxyz~";
    std::string code(7 + random.Below(4), '\0');
    for (char& character : code)
        character = kAlphabet[random.Below(kAlphabet.size())];
    return code;
}

} // namespace qerl

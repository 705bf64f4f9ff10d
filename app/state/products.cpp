#include "app/state/products.h"

namespace qerl {

std::string_view GetProductName(int index, bool display) {
    if (index < 0 || index > kCHAT)
        return {};
    const ProductInfo& product = kProducts[index == 0 ? 0 : index - 1];
    return display ? product.displayName : product.code;
}

std::string GetProductFullName(std::string_view code) {
    for (const ProductInfo& product : kProducts)
        if (product.code == code)
            return std::string(product.fullName);
    return "unknown (" + std::string(code) + ")";
}

bool ProductUsesUDP(int index) {
    return index >= kSTAR && index <= kCHAT && kProducts[index - 1].usesUDP;
}

} // namespace qerl

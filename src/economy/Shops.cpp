#include "economy/Shops.h"

namespace canopia {

const char* shopWindowName(ShopId shop) {
    static const char* const names[] = {"dialog2", "Dialog4", "Dialog5", "Dialog7"};
    return names[static_cast<int>(shop)];
}

void closeShop(Game& g, ShopId shop) {
    g.s.shops[static_cast<int>(shop)] = ShopWindow{};
    g.closeWindow(shopWindowName(shop));
}

void copyCashToShops(Game& g) {
    for (auto& shop : g.s.shops) shop.budgetBox = g.s.main.budgetText;
}

} // namespace canopia

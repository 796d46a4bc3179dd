/*
 * Checks which of the eight ship pictures is left showing for a heading code, and that the ship
 * sits centred on its origin and ignores the mouse. The first test defines the clip's symbol
 * before it makes the ship, the second leaves it undefined. Both run pulses after a change, so
 * that the fades are over before the pictures are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/module/mainHarbor/NavigateShipSprite.h"
#include "rt/MovieClip.h"
#include "support/SymbolFixture.h"

using game::module::mainHarbor::NavigateShipSprite;

namespace {

class NavigateShipSpriteTest : public SymbolFixture {
protected:
    void defineShip() {
        std::string children;
        // Children ship1 to ship8 are written as a JSON list, with a comma before each but the
        // first.
        for (int k = 1; k <= 8; ++k)
            children += std::string(k > 1 ? "," : "") + R"({"name": "ship)" + std::to_string(k) +
                        R"(", "type": "MovieClip", "bounds": [0, 0, 41, 30]})";
        defineSymbols(R"([{"name": "navigateShip", "kind": "MovieClip", "bounds": [0, 0, 41, 30], "children": [)" + children + "]}]");
    }
    // The pictures showing after the fades, as their numbers.
    static std::string shown(const NavigateShipSprite& ship) {
        std::string out;
        const auto clip = ship.shipLayer->getChildByName(u"ship");
        for (int k = 1; k <= 8; ++k) {
            // A picture at partial alpha is not counted, and two left showing together would give
            // a string such as "24", so a fade that did not finish fails the comparison.
            const auto child = rt::as<rt::DisplayObjectContainer>(clip)->getChildByName(u"ship" + rt::numberToString(k));
            if (child && child->visible() && child->alpha() == 1) out += std::to_string(k);
        }
        return out;
    }
};

TEST_F(NavigateShipSpriteTest, TheHeadingChoosesADiagonalPicture) {
    defineShip();
    auto ship = rt::make<NavigateShipSprite>();
    pulses(10);
    EXPECT_EQ(shown(*ship), "4") << "heading right at first";
    EXPECT_FALSE(ship->mouseEnabled());
    EXPECT_FALSE(ship->mouseChildren());
    EXPECT_EQ(ship->shipLayer->x(), -21);  // half of 41, rounded up
    EXPECT_EQ(ship->shipLayer->y(), -15);
    // The codes share the even pictures: 0 to 2 give 2, 3 and 4 give 4, 5 and 6 give 6, 7 and 8
    // give 8. The codes 9 and -1 lie outside and leave no picture.
    const std::pair<int, const char*> cases[] = {{0, "2"}, {1, "2"}, {2, "2"}, {3, "4"}, {4, "4"}, {5, "6"},
                                                 {6, "6"}, {7, "8"}, {8, "8"}, {9, ""},  {-1, ""}};
    for (const auto& [code, picture] : cases) {
        ship->showShip(code);
        pulses(10);
        EXPECT_EQ(shown(*ship), picture) << "code " << code;
    }
}

TEST_F(NavigateShipSpriteTest, WithoutTheClipTheShipIsAnEmptyCentredContainer) {
    auto ship = rt::make<NavigateShipSprite>();
    ship->showShip(5);
    pulses(10);
    EXPECT_EQ(ship->shipLayer->x(), 0);
    EXPECT_EQ(ship->width(), 0);
    EXPECT_EQ(shown(*ship), "");
}

}  // namespace

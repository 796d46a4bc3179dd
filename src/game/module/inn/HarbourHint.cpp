/*
 * Words a rough direction from the player's harbour to a sought one. The lookup function handles
 * the cases that have no hint, takes the difference of the two map points and passes it on. The
 * wording function works from those two numbers and the language texts alone, so it needs neither
 * a harbour nor the map.
 */
#include "game/module/inn/HarbourHint.h"

#include <cmath>
#include <set>

#include "game/common/Lang.h"
#include "game/model/MainModelLocator.h"
#include "game/module/world/NavigateManager.h"
#include "game/utils/Log.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Point.h"

namespace game::module::inn {

namespace {

constexpr double NEAR = 50;
constexpr double FAR = 300;

const rt::String RED = u"<font color='#ff0000'>";
const rt::String END = u"</font>";

}  // namespace

rt::String harbourDirectionText(double dx, double dy) {
    using common::lang;
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    if (ax < NEAR && ay < NEAR) return u"\uFF0C" + lang(u"810421") + RED + lang(u"810430") + END + lang(u"810429");
    rt::String band;
    // Both offsets must fall in one band, limits excluded: 120 and -80 give the middle band with
    // 810424 and 810427, while 10 and 200, or 50 and 50, give an empty text.
    if (ax > NEAR && ax < FAR && ay > NEAR && ay < FAR) band = lang(u"810422");
    else if (ax > FAR && ay > FAR) band = lang(u"810423");
    else return rt::String::empty();
    // Neither offset can be 0 here, as both bands start above 50, so two words for each axis are
    // enough.
    const rt::String xWord = lang(dx > 0 ? u"810424" : u"810426");
    const rt::String yWord = lang(dy > 0 ? u"810425" : u"810427");
    return u"(" + lang(u"810421") + RED + band + xWord + yWord + lang(u"810428") + END + lang(u"810429") + u")";
}

rt::String getTargetHarborDirectionDescription(std::uint32_t targetHarborId) {
    const auto& locator = model::MainModelLocator::getInstance();
    if (locator->isDiscover(targetHarborId)) return rt::String::empty();
    const auto& navigate = world::NavigateManager::getInstance();
    const auto& main = locator->main;
    const auto harbor = main ? main->harbor() : nullptr;
    const auto target = navigate->getBigHarborPoint(targetHarborId);
    const auto current = harbor ? navigate->getBigHarborPoint(harbor->harbor_id) : nullptr;
    if (!target || !current) {
        static std::set<std::uint32_t> reported;
        // The target is the one named when both points are missing; 0 stands for no current
        // harbour.
        const std::uint32_t missing = !target ? targetHarborId : (harbor ? harbor->harbor_id : 0);
        if (reported.insert(missing).second)
            utils::Log::print(u"bargirl", u"no big map point for harbour", rt::Value(missing));
        return rt::String::empty();
    }
    return harbourDirectionText(target->x - current->x, target->y - current->y);
}

}  // namespace game::module::inn

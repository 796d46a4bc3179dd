/*
 * Turns reporting on for a test, then reads the tracker's recorded paths back as UTF-8 strings,
 * narrowing them in steps: all of them, those of one event, the step of a newbie path. With no
 * manager the lists are empty.
 */
#include "support/Analytics.h"

#include "game/common/CommonNew.h"
#include "game/utils/GoogleManager.h"
#include "rt/Sprite.h"
#include "rt/kit/GATracker.h"

namespace testsupport {

void startAnalytics() {
    game::common::CommonNew::isGoogle() = true;
    game::utils::GoogleManager::getInstance()->GOOGLE_ID = u"UA-fixture";
    game::utils::GoogleManager::getInstance()->start(rt::make<rt::Sprite>());
}

std::vector<std::string> pageviews() {
    std::vector<std::string> out;
    if (!game::utils::GoogleManager::exists()) return out;
    if (auto t = rt::as<rt::kit::GATracker>(game::utils::GoogleManager::getInstance()->tracker()))
        for (const auto& p : t->pageviews()) out.push_back(p.toUtf8());
    return out;
}

std::vector<std::string> pageviewsOf(const std::string& event) {
    // "/" + server key + "/" + event + "/" ...: the part after the key.
    std::vector<std::string> out;
    for (const auto& p : pageviews()) {
        // The search starts at 1 to pass the leading slash: "/s1/newbie/3/" has its key end at 3,
        // which leaves "newbie/3/".
        const auto key = p.find('/', 1);
        if (key == std::string::npos) continue;
        const std::string rest = p.substr(key + 1);
        if (rest.rfind(event + "/", 0) == 0) out.push_back(rest);
    }
    return out;
}

std::vector<std::string> newbieSteps() {
    std::vector<std::string> out;
    for (const auto& p : pageviewsOf("newbie")) {
        // "newbie/" is 7 characters long, so "newbie/3/" gives "3/" and then "3".
        const std::string step = p.substr(7);
        out.push_back(step.substr(0, step.find('/')));
    }
    return out;
}

}  // namespace testsupport

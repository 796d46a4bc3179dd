/*
 * Builds a region list from JSON text, then saves a record holding just the ids under
 * selectedBigArea; both use region 1 and the same serverId, so the saved choice matches the list.
 */
#include "support/LauncherChoice.h"

#include <string>

#include "game/app/AppSelectSevicePanel.h"
#include "game/common/AppConfig.h"
#include "game/utils/HashMap.h"
#include "game/vo/RegionalSimpleVO.h"
#include "rt/DynObject.h"
#include "support/Json.h"

namespace testsupport {

void chooseServer(const std::string& serverMembers, const std::string& regionMembers, int serverId) {
    using game::common::AppConfig;
    // A new map replaces the old one, so regions from an earlier call do not linger.
    AppConfig::regionalList() = rt::make<game::utils::HashMap>();
    // Extra members are spliced in as raw text, with a comma only when non-empty: "type":0 gives
    // {"serverID":7,"serverName":"S","type":0}.
    const std::string text = R"({"regionalID":1,"regionalName":"R","language":"en","isTest":0)" +
                             (regionMembers.empty() ? "" : "," + regionMembers) +
                             R"(,"serviceList":[{"serverID":)" + std::to_string(serverId) + R"(,"serverName":"S")" +
                             (serverMembers.empty() ? "" : "," + serverMembers) + "}]}";
    AppConfig::regionalList()->add(rt::Value(game::vo::RegionalSimpleVO::getInstanceByObject(json(text))));
    auto record = rt::make<rt::DynObject>();
    auto r = rt::make<rt::DynObject>();
    r->set(u"regionalID", 1);
    auto s = rt::make<rt::DynObject>();
    s->set(u"serverID", serverId);
    record->set(u"RegionalSimpleVO", rt::Value(r));
    record->set(u"ServerSimpleVO", rt::Value(s));
    game::app::AppSelectSevicePanel::sharedObjectWhrite(u"selectedBigArea", rt::Value(record));
}

}  // namespace testsupport

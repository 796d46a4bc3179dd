/*
 * Reads the login reply from disk and parses it anew on each call, so a test may change its object
 * freely, then builds a QQVO from that object and makes it the main model's qq.
 */
#include "support/QQFixture.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/main/QQVO.h"
#include "rt/JSON.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace testsupport {

rt::Ref<rt::DynObject> qqLoginInfo() {
    const std::string text = readFileBytes(sourceDir() / "tests" / "fixtures" / "qq" / "getlogininfo.json");
    auto reply = rt::JSON::parse(std::string_view(text)).as<rt::DynObject>();
    return reply->get(u"qq").as<rt::DynObject>();
}

rt::Ref<game::vo::main::QQVO> installQQ(const std::function<void(rt::DynObject& qq)>& change) {
    auto qq = qqLoginInfo();
    // An empty function, the default, leaves the object as parsed.
    if (change) change(*qq);
    auto vo = game::vo::main::QQVO::getInstanceByObject(rt::Value(qq));
    game::model::MainModelLocator::getInstance()->qq = vo;
    return vo;
}

}  // namespace testsupport

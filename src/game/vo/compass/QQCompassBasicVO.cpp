/*
 * Builds the address of a statistics report from two sources: the page name held by the object,
 * and the platform facts held in one CompassState that the reports share. getUrlString joins host,
 * page and a query collected from the report's getters. The getters here read their values when
 * the URL is built, not when the report is made, so the facts, the role and the service URL must
 * be in place before that call.
 */
#include "game/vo/compass/QQCompassBasicVO.h"

#include "com/norrik/utils/MyObjectUtils.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/CommonNew.h"
#include "game/common/Version.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Singletons.h"

namespace game::vo::compass {

namespace {

struct CompassState {
    std::uint32_t appID = 0;
    std::uint32_t domain = 0;
    bool isYellow = false;
    bool isBule = false;
    rt::String opOpenID;  // null
    rt::String source;    // null
};

// The lambda supplies a state with the defaults above when the registry needs one. Ask for it on
// each use instead of keeping the reference, which must not outlive a registry reset.
CompassState& state() {
    return *rt::Singletons::instance<CompassState>([] { return rt::make<CompassState>(); });
}

}  // namespace

// The registered names become the query's keys, so renaming one changes what the service receives.
RT_DEFINE_CLASS(QQCompassBasicVO, "game.vo.compass.QQCompassBasicVO") {
    c.getter(u"fullCommandName", &QQCompassBasicVO::fullCommandName)
        .getter(u"version", &QQCompassBasicVO::version)
        .getter(u"appid", &QQCompassBasicVO::appid)
        .getter(u"domain", &QQCompassBasicVO::domain)
        .getter(u"worldid", &QQCompassBasicVO::worldid)
        .getter(u"opuid", &QQCompassBasicVO::opuid)
        .getter(u"opopenid", &QQCompassBasicVO::opopenid)
        .getter(u"source", &QQCompassBasicVO::source);
}

QQCompassBasicVO::QQCompassBasicVO(const rt::String& commandName) : _commandName(commandName) {}

std::uint32_t& QQCompassBasicVO::APP_ID() { return state().appID; }
std::uint32_t& QQCompassBasicVO::DOMAIN() { return state().domain; }
bool& QQCompassBasicVO::isYellow() { return state().isYellow; }
bool& QQCompassBasicVO::isBule() { return state().isBule; }
rt::String& QQCompassBasicVO::OP_OPEN_ID() { return state().opOpenID; }
rt::String& QQCompassBasicVO::SOURCE() { return state().source; }

rt::String QQCompassBasicVO::COMPASS_SERVER_URL() { return game::common::CommonNew::compass_url() + u"/stat/"; }

void QQCompassBasicVO::setDomain(std::uint32_t value) {
    CompassState& s = state();
    // Stored ahead of the platform test, so reports carry the domain on other platforms too.
    s.domain = value;
    if (!game::common::CommonNew::is_QQ()) return;
    s.isBule = value == 4 || value == 5;
    s.isYellow = !s.isBule;
}

rt::String QQCompassBasicVO::getUrlString() {
    return fullCommandName() + u"?" + com::norrik::utils::MyObjectUtils::getRequestDataString(rt::Value(self<QQCompassBasicVO>()));
}

rt::String QQCompassBasicVO::fullCommandName() const { return COMPASS_SERVER_URL() + _commandName; }
std::int32_t QQCompassBasicVO::version() const { return game::common::Version::getIntVer(); }
std::uint32_t QQCompassBasicVO::appid() const { return state().appID; }
std::uint32_t QQCompassBasicVO::domain() const { return state().domain; }

std::uint32_t QQCompassBasicVO::worldid() const {
    const rt::String& service = game::common::CommonNew::service();
    const int dot = service.indexOf(u".");
    const rt::String first = dot < 0 ? service : service.substring(0, dot);
    rt::String digits = rt::String::empty();
    for (std::size_t i = 0; i < first.length(); ++i) {
        rt::String ch = first.charAt(static_cast<double>(i));
        if (com::norrik::utils::MyString::isOnlyUint(ch)) digits += ch;
    }
    if (digits.isEmpty()) return 0;
    return rt::toUint32(rt::toNumber(digits));
}

rt::String QQCompassBasicVO::opuid() const {
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    return role ? role->uid : rt::String(u"0");
}

// Not registered as a getter here, so a report sends a level only if its own class registers one,
// as the login and exchange reports do.
std::uint32_t QQCompassBasicVO::roleLevel() {
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    return role ? role->level : 0;
}

rt::String QQCompassBasicVO::opopenid() const { return state().opOpenID; }
rt::String QQCompassBasicVO::source() const { return state().source; }

}  // namespace game::vo::compass

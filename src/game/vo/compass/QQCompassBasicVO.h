#pragma once
// A report to the QQ platform's statistics service (the "compass"): the service's address, the
// page of the report kind and a query of the report's values, every public simple field and
// getter of the report by name (MyObjectUtils::getRequestDataString, values percent-encoded).
//
// The platform facts that every report carries come from the replies' "compass" blocks: the
// application id, the domain (which also tells a blue-diamond platform, domains 4 and 5, from
// a yellow-diamond one), the player's open id and the source. They start as 0, 0, null and
// null, and every registry reset gives them those values again.
//
// The statistics host is the configuration's "compass_url" (https only; CommonNew::compass_url).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::compass {

class QQCompassBasicVO : public rt::Object {
    RT_CLASS(QQCompassBasicVO, rt::Object)
public:
    explicit QQCompassBasicVO(const rt::String& commandName);

    // ---- the platform facts ----
    static std::uint32_t& APP_ID();
    static std::uint32_t& DOMAIN();
    static bool& isYellow();
    static bool& isBule();
    static rt::String& OP_OPEN_ID();
    static rt::String& SOURCE();
    // The configured host followed by "/stat/" ("/stat/" alone without a host).
    static rt::String COMPASS_SERVER_URL();

    // Stores the domain; on the QQ platform it also sets the two flags from it (blue for 4 and
    // 5, yellow for any other), so that exactly one of them holds. Elsewhere the flags stay.
    static void setDomain(std::uint32_t value);

    // fullCommandName + "?" + the query.
    rt::String getUrlString();

    // ---- the query's values ----
    rt::String fullCommandName() const;
    std::int32_t version() const;
    std::uint32_t appid() const;
    std::uint32_t domain() const;
    // The game server number: the digits of the first "."-separated part of the service URL
    // (0 without any).
    std::uint32_t worldid() const;
    // The role's uid, "0" without a role.
    rt::String opuid() const;
    rt::String opopenid() const;
    rt::String source() const;

protected:
    // The role's level, 0 without a role (the "level" of the login and exchange reports).
    static std::uint32_t roleLevel();

    rt::String _commandName;
};

}  // namespace game::vo::compass

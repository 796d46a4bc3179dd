#pragma once
// A compass report about one server action (page "report.php"): adds the action's statistics
// id and its path to the query.
#include <cstdint>

#include "game/vo/compass/QQCompassBasicVO.h"

namespace game::vo::compass {

class QQCompassActionBasicVO : public QQCompassBasicVO {
    RT_CLASS(QQCompassActionBasicVO, QQCompassBasicVO)
public:
    QQCompassActionBasicVO(const rt::String& action, std::uint32_t moduleID);

    // Takes what the report needs from the action's reply; nothing here.
    virtual void setData(const rt::Value& data);

    // ServiceActionIDUtil::getServiceActionID of the action and its module id.
    std::uint32_t actionid() const { return _actionid; }
    // The action path.
    rt::String reserve_6() const { return _action; }

protected:
    std::uint32_t _actionid = 0;
    rt::String _action;
};

}  // namespace game::vo::compass

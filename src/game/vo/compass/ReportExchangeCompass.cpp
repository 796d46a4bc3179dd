/*
 * Works out what a trade did to the role's purse by subtracting the role in the main model from
 * the role in the reply. The model is the "before" side, so the reply must reach setData before
 * the model takes the new role over; afterwards both differences would be 0. The four figures are
 * set together or not at all.
 */
#include "game/vo/compass/ReportExchangeCompass.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::vo::compass {

RT_DEFINE_CLASS(ReportExchangeCompass, "game.vo.compass.ReportExchangeCompass") {
    c.var(u"modifycoin", &ReportExchangeCompass::modifycoin)
        .var(u"totalcoin", &ReportExchangeCompass::totalcoin)
        .var(u"modifyfee", &ReportExchangeCompass::modifyfee)
        .var(u"totalfee", &ReportExchangeCompass::totalfee)
        .getter(u"level", &ReportExchangeCompass::level)
        .getter(u"reserve_1", &ReportExchangeCompass::reserve_1);
}

ReportExchangeCompass::ReportExchangeCompass(const rt::String& action, std::uint32_t moduleID, const rt::Value& data)
    : QQCompassActionBasicVO(action, moduleID) {
    if (!data.isNullish()) setData(data);
}

void ReportExchangeCompass::setData(const rt::Value& data) {
    const auto& current = model::MainModelLocator::getInstance()->main->role();
    if (!current) return;
    const rt::Value role = rt::getProperty(data, u"role");
    if (role.isNullish()) return;
    const rt::Ref<main::RoleVO> next = main::RoleVO::getInstanceByObject(role);
    if (!next) return;
    // Here "coin" carries gold and "fee" carries coins. Converting before subtracting lets a loss
    // come out negative: 500 gold held and 350 in the reply give modifycoin -150 and totalcoin
    // 350.
    modifycoin = static_cast<double>(next->gold) - static_cast<double>(current->gold);
    totalcoin = next->gold;
    modifyfee = next->coins - current->coins;
    totalfee = next->coins;
}

std::uint32_t ReportExchangeCompass::level() const { return roleLevel(); }

std::uint32_t ReportExchangeCompass::reserve_1() const {
    const auto& harbor = model::MainModelLocator::getInstance()->main->harbor();
    return harbor ? harbor->harbor_id : 0;
}

}  // namespace game::vo::compass

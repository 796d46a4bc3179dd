/*
 * Builds the platform state from one reply object and derives from it which pack offer to show.
 * The profile and the three pack lists must be read before that choice, which depends on them.
 * Everything is written straight to the underscored fields, so building the object goes through no
 * announcing setter.
 */
#include "game/vo/main/QQVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/vo/qq/QQPacksVO.h"
#include "game/vo/qq/QQYellowVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::main {

RT_DEFINE_CLASS(QQVO, "game.vo.main.QQVO") {
    c GAME_REGISTER_BINDABLE(info)
        GAME_REGISTER_BINDABLE(yellow)
        GAME_REGISTER_BINDABLE(showPack)
        GAME_REGISTER_BINDABLE(yellow_packs)
        GAME_REGISTER_BINDABLE(yellow_year_daily_packs)
        GAME_REGISTER_BINDABLE(yellow_daily_packs)
        .constructible();
}

namespace {
// An absent key leaves the list as it is, while a key that is present but holds no list empties
// it. The array is changed in place and never replaced.
void fillPacks(const rt::Ref<rt::DynObject>& o, const rt::String& key, const rt::Ref<rt::Array>& into) {
    if (!o->hasOwn(key)) return;
    into->items().clear();
    if (auto list = o->get(key).as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            into->push(rt::Value(qq::QQPacksVO::getInstanceByObject(list->get(i))));
}
}  // namespace

QQVO::QQVO()
    : _yellow_packs(rt::make<rt::Array>()),
      _yellow_year_daily_packs(rt::make<rt::Array>()),
      _yellow_daily_packs(rt::make<rt::Array>()) {}

rt::Ref<QQVO> QQVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<QQVO>(object);
    if (object.isNullish()) return nullptr;
    auto vo = rt::make<QQVO>();
    auto o = object.as<rt::DynObject>();
    // A value that is neither null nor a keyed object gives an object with its defaults, not null.
    if (!o) return vo;
    if (o->hasOwn(u"info")) vo->_info = qq::QQInfoVO::getInstanceByObject(o->get(u"info"));
    if (o->hasOwn(u"yellow")) vo->_yellow = qq::QQYellowVO::getInstanceByObject(o->get(u"yellow"));
    fillPacks(o, u"yellow_packs", vo->_yellow_packs);
    fillPacks(o, u"yellow_year_daily_packs", vo->_yellow_year_daily_packs);
    fillPacks(o, u"yellow_daily_packs", vo->_yellow_daily_packs);
    // The sort is numeric, so level 10 comes after level 9; as text it would come before.
    vo->_yellow_daily_packs->sortOn(rt::Value(u"yellow_vip_level"), rt::Value(double(rt::Array::NUMERIC)));

    // Membership packs take precedence over daily ones, and the yearly daily packs play no part in
    // the choice.
    if (vo->_yellow_packs->length() > 0) {
        vo->_showPack = 1;
    } else if (vo->_yellow_daily_packs->length() == 0) {
        vo->_showPack = 0;
    } else {
        // One takeable pack is enough: it must be allowed and match the profile's yellow or blue
        // level. With yellow 2 and blue 0, an allowed pack of level 2 gives 2, while a list with
        // only a level 3 pack gives 3.
        bool takeable = false;
        if (vo->_info)
            for (const rt::Value& e : vo->_yellow_daily_packs->items()) {
                auto p = e.as<qq::QQPacksVO>();
                if (p && p->is_allow_take &&
                    (p->yellow_vip_level == vo->_info->yellow_vip_level || p->yellow_vip_level == vo->_info->blue_vip_level))
                    takeable = true;
            }
        vo->_showPack = takeable ? 2 : 3;
    }
    return vo;
}

}  // namespace game::vo::main

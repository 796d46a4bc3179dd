#include "game/vo/main/QQVO.h"

#include "game/vo/qq/QQInfoVO.h"
#include "game/vo/qq/QQPacksVO.h"
#include "game/vo/qq/QQYellowVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::main {

namespace {
template <class B>
void describeQQ(B& c) {
    using V = QQVO;
    c.hiddenVar(u"_info", &V::_info)
        .hiddenVar(u"_yellow", &V::_yellow)
        .hiddenVar(u"_showPack", &V::_showPack)
        .hiddenVar(u"_yellow_packs", &V::_yellow_packs)
        .hiddenVar(u"_yellow_year_daily_packs", &V::_yellow_year_daily_packs)
        .hiddenVar(u"_yellow_daily_packs", &V::_yellow_daily_packs)
        .accessor(u"info", static_cast<V::Info (V::*)() const>(&V::info), static_cast<void (V::*)(const V::Info&)>(&V::info))
        .accessor(u"yellow", static_cast<V::Yellow (V::*)() const>(&V::yellow),
                  static_cast<void (V::*)(const V::Yellow&)>(&V::yellow))
        .accessor(u"showPack", static_cast<std::int32_t (V::*)() const>(&V::showPack),
                  static_cast<void (V::*)(std::int32_t)>(&V::showPack))
        .accessor(u"yellow_packs", static_cast<V::List (V::*)() const>(&V::yellow_packs),
                  static_cast<void (V::*)(const V::List&)>(&V::yellow_packs))
        .accessor(u"yellow_year_daily_packs", static_cast<V::List (V::*)() const>(&V::yellow_year_daily_packs),
                  static_cast<void (V::*)(const V::List&)>(&V::yellow_year_daily_packs))
        .accessor(u"yellow_daily_packs", static_cast<V::List (V::*)() const>(&V::yellow_daily_packs),
                  static_cast<void (V::*)(const V::List&)>(&V::yellow_daily_packs))
        .constructible();
}

void fillPacks(const rt::Ref<rt::DynObject>& o, const rt::String& key, const rt::Ref<rt::Array>& into) {
    if (!o->hasOwn(key)) return;
    into->items().clear();
    if (auto list = o->get(key).as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            into->push(rt::Value(qq::QQPacksVO::getInstanceByObject(list->get(i))));
}
}  // namespace

RT_DEFINE_CLASS(QQVO, "game.vo.main.QQVO") { describeQQ(c); }

QQVO::QQVO()
    : _yellow_packs(rt::make<rt::Array>()),
      _yellow_year_daily_packs(rt::make<rt::Array>()),
      _yellow_daily_packs(rt::make<rt::Array>()) {}
QQVO::~QQVO() = default;

void QQVO::info(const Info& v) { valueChanged(u"info", u"_info", rt::Value(v)); }
void QQVO::yellow(const Yellow& v) { valueChanged(u"yellow", u"_yellow", rt::Value(v)); }
void QQVO::showPack(std::int32_t v) { valueChanged(u"showPack", u"_showPack", rt::Value(v)); }
void QQVO::yellow_packs(const List& v) { valueChanged(u"yellow_packs", u"_yellow_packs", rt::Value(v)); }
void QQVO::yellow_year_daily_packs(const List& v) {
    valueChanged(u"yellow_year_daily_packs", u"_yellow_year_daily_packs", rt::Value(v));
}
void QQVO::yellow_daily_packs(const List& v) { valueChanged(u"yellow_daily_packs", u"_yellow_daily_packs", rt::Value(v)); }

rt::Ref<QQVO> QQVO::getInstanceByObject(const rt::Value& object) {
    if (object.isNullish()) return nullptr;
    auto vo = rt::make<QQVO>();
    auto o = object.as<rt::DynObject>();
    if (!o) return vo;
    if (o->hasOwn(u"info")) vo->_info = qq::QQInfoVO::getInstanceByObject(o->get(u"info"));
    if (o->hasOwn(u"yellow")) vo->_yellow = qq::QQYellowVO::getInstanceByObject(o->get(u"yellow"));
    fillPacks(o, u"yellow_packs", vo->_yellow_packs);
    fillPacks(o, u"yellow_year_daily_packs", vo->_yellow_year_daily_packs);
    fillPacks(o, u"yellow_daily_packs", vo->_yellow_daily_packs);
    vo->_yellow_daily_packs->sortOn(rt::Value(u"yellow_vip_level"), rt::Value(double(rt::Array::NUMERIC)));

    if (vo->_yellow_packs->length() > 0) {
        vo->_showPack = 1;
    } else if (vo->_yellow_daily_packs->length() == 0) {
        vo->_showPack = 0;
    } else {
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

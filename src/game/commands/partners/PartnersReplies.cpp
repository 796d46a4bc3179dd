#include "game/commands/partners/PartnersReplies.h"

#include "game/commands/partners/PartnersCommand.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/partners/IPartners.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Error.h"

namespace game::commands::partners {

namespace detail {

void guarded(const game::common::ServiceList::Record& record, const std::function<void()>& fun) {
    try {
        fun();
    } catch (const rt::Error& e) {
        utils::Log::print(u"PartnersCommand", record.actionText(), u"reply refused:", e.message());
    }
}

}  // namespace detail

namespace {

using vo::partners::PartnerSimpleVO;

const rt::Ref<vo::partners::PartnersVO>& model() { return model::PartnersModelLocator::getInstance()->partnersVO; }

constexpr double kNumeric = 16;
constexpr double kDescending = 2;

// The reply's value under key, which must be a list.
rt::Value listAt(const rt::Ref<rt::DynObject>& data, const char16_t* key) {
    rt::Value v = data->get(key);
    if (!v.is<rt::Array>()) throw rt::TypeError(rt::String(key) + u" is not a list");
    return v;
}

rt::Ref<utils::HashMap> copyOf(const rt::Ref<utils::HashMap>& map) {
    return map ? rt::as<utils::HashMap>(map->clone()) : nullptr;
}

}  // namespace

void sortPartners(utils::HashMap& map, std::uint32_t typeFlag) {
    auto names = rt::make<rt::Array>(std::initializer_list<rt::Value>{
        rt::Value(u"sort_job"), rt::Value(u"sort_captain"), rt::Value(u"route_id"), rt::Value(u"rare")});
    if (typeFlag == 0) {
        map.sortOn(rt::Value(names), rt::Value(rt::make<rt::Array>(std::initializer_list<rt::Value>{
                                         rt::Value(kNumeric), rt::Value(kNumeric), rt::Value(kNumeric),
                                         rt::Value(kNumeric + kDescending)})));
    } else if (typeFlag == 1) {
        map.sortOn(rt::Value(names), rt::Value(rt::make<rt::Array>(std::initializer_list<rt::Value>{
                                         rt::Value(kNumeric + kDescending), rt::Value(kNumeric + kDescending),
                                         rt::Value(kNumeric), rt::Value(kNumeric + kDescending)})));
    }
}

rt::Ref<PartnerSimpleVO> publishPartner(const rt::Value& value) {
    auto vo = PartnerSimpleVO::getInstanceByObject(value);
    const auto& m = model();
    if (auto map = m->partnersHashMap()) {
        auto& items = map->arr()->items();
        for (rt::Value& entry : items) {
            auto old = entry.as<PartnerSimpleVO>();
            if (old && old->role_partner_id == vo->role_partner_id) entry = rt::Value(vo);
        }
        m->partnersHashMap(map->length() > 0 ? copyOf(map) : nullptr);
    }
    m->seletePartner(vo);
    return vo;
}

rt::Ref<utils::HashMap> jobsOf(const rt::Ref<rt::DynObject>& data) {
    return model::PartnersModelLocator::getInstance()->getJobList(listAt(data, u"jobs"));
}

rt::Ref<utils::HashMap> cultivatesOf(const rt::Ref<rt::DynObject>& data) {
    return model::PartnersModelLocator::getInstance()->getCultivateList(listAt(data, u"enhances"));
}

void storeList(const rt::Ref<rt::DynObject>& data, std::uint32_t typeFlag, bool sort) {
    const auto& locator = model::PartnersModelLocator::getInstance();
    const auto& m = locator->partnersVO;
    if (data->hasOwn(u"partners")) {
        auto list = locator->getPartnersList(listAt(data, u"partners"));
        if (sort) sortPartners(*list, typeFlag);
        m->partnersHashMap(list);
    }
    if (data->hasOwn(u"jobs")) m->jobsHashMap(locator->getJobList(listAt(data, u"jobs")));
}

void storeCapacity(const rt::Ref<rt::DynObject>& data) {
    if (!data->hasOwn(u"cd")) return;
    auto cd = data->get(u"cd").as<rt::DynObject>();
    if (!cd || !cd->hasOwn(u"partner_capacity")) return;
    model()->addPantners(vo::main::CoolDownSimpleVO::getInstanceByObject(cd->get(u"partner_capacity")));
}

void storePotentials(const rt::Ref<rt::DynObject>& data) {
    if (!data->hasOwn(u"potentials")) return;
    auto map = model::ItemModelLocator::getInstance()->getPotentialList(data->get(u"potentials"));
    if (auto window = common::Common::ui() ? common::Common::ui()->iPartner() : nullptr) window->setPotentialsData(map);
}

void storeBooks(const rt::Ref<rt::DynObject>& data) {
    if (!data->hasOwn(u"books")) return;
    auto map = model::ItemModelLocator::getInstance()->getBookList(data->get(u"books"));
    if (auto window = common::Common::ui() ? common::Common::ui()->iPartner() : nullptr) window->setBooksData(map);
}

}  // namespace game::commands::partners

/*
 * Turns partner replies into changes of the shared partnersVO and of the partners window. A step
 * first reads its key, then builds the records or map, and calls a setter last, so a refusal on
 * the way leaves the held data in place. Refusals take two forms: a wrong shape comes back as
 * undefined and the step returns early, while a thrown rt::Error leaves the step and is caught by
 * guarded(), which the command base wraps around apply(). The steps need a non-null reply except
 * storeCapacity, which tests for it.
 */
#include "game/commands/partners/PartnersReplies.h"

#include "game/commands/common/ReplyRecords.h"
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

// Only rt::Error is caught here; any other exception passes through to the caller. Nothing is
// rolled back.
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

// Sort option bits, combined by addition: 16 + 2 = 18 asks for a numeric, descending key. Each bit
// may be added once only, or the sum means something else.
constexpr double kNumeric = 16;
constexpr double kDescending = 2;

using common::ReplyShape;


rt::Ref<utils::HashMap> copyOf(const rt::Ref<utils::HashMap>& map) {
    return map ? rt::as<utils::HashMap>(map->clone()) : nullptr;
}

}  // namespace

void sortPartners(utils::HashMap& map, std::uint32_t typeFlag) {
    // Options are matched to these keys by position, so a key added or moved here needs the same
    // change in both option lists below. Earlier keys decide first: rare counts only between
    // partners equal in the other three.
    auto names = rt::make<rt::Array>(std::initializer_list<rt::Value>{
        rt::Value(u"sort_job"), rt::Value(u"sort_captain"), rt::Value(u"route_id"), rt::Value(u"rare")});
    if (typeFlag == 0) {
        map.sortOn(rt::Value(names), rt::Value(rt::make<rt::Array>(std::initializer_list<rt::Value>{
                                         rt::Value(kNumeric), rt::Value(kNumeric), rt::Value(kNumeric),
                                         rt::Value(kNumeric + kDescending)})));
    } else if (typeFlag == 1) {
        // With 18 on the first two keys, a sort_job of 1 comes before 0 here, while type 0 puts
        // the 0 first.
        map.sortOn(rt::Value(names), rt::Value(rt::make<rt::Array>(std::initializer_list<rt::Value>{
                                         rt::Value(kNumeric + kDescending), rt::Value(kNumeric + kDescending),
                                         rt::Value(kNumeric), rt::Value(kNumeric + kDescending)})));
    }
}

rt::Ref<PartnerSimpleVO> publishPartner(const char16_t* owner, const common::ReplyOf& reply) {
    const rt::Value officer = common::readValue(owner, reply, u"partner", ReplyShape::of(common::OFFICER));
    // Returning before the first write keeps the map and the selection as they were.
    if (officer.isUndefined()) return nullptr;
    auto vo = PartnerSimpleVO::getInstanceByObject(officer);
    const auto& m = model();
    if (auto map = m->partnersHashMap()) {
        auto& items = map->arr()->items();
        // The loop has no break, so duplicates of the same role_partner_id are all replaced by the
        // one new record.
        for (rt::Value& entry : items) {
            auto old = entry.as<PartnerSimpleVO>();
            if (old && old->role_partner_id == vo->role_partner_id) entry = rt::Value(vo);
        }
        // The copy is taken after the swap so that it carries the new record. It is published even
        // when no entry matched.
        m->partnersHashMap(map->length() > 0 ? copyOf(map) : nullptr);
    }
    // Selected after the map is published, so a view reacting to the selection finds the new
    // record in the list as well.
    m->seletePartner(vo);
    return vo;
}

rt::Ref<utils::HashMap> officersOf(const char16_t* owner, const common::ReplyOf& reply) {
    const rt::Value officers = common::readValue(owner, reply, u"partners", ReplyShape::rowsOf(common::OFFICER));
    return officers.isUndefined() ? nullptr : model::PartnersModelLocator::getInstance()->getPartnersList(officers);
}

rt::Ref<utils::HashMap> jobsOf(const char16_t* owner, const common::ReplyOf& reply) {
    const rt::Value posts = common::readValue(owner, reply, u"jobs", ReplyShape::rowsOf(common::POST));
    return posts.isUndefined() ? nullptr : model::PartnersModelLocator::getInstance()->getJobList(posts);
}

rt::Ref<utils::HashMap> cultivatesOf(const rt::Ref<rt::DynObject>& data) {
    rt::Value v = data->get(u"enhances");
    // Thrown rather than returned as null, so that inside apply() the steps after this one are
    // skipped too.
    if (!v.is<rt::Array>()) throw rt::TypeError(u"enhances is not a list");
    return model::PartnersModelLocator::getInstance()->getCultivateList(v);
}

void storeList(const char16_t* owner, const common::ReplyOf& reply, std::uint32_t typeFlag, bool sort) {
    const auto& m = model();
    // The two keys are independent: when officersOf gives null the held partners stay, and the
    // posts are still stored. Sorting comes before the setter, so views are told once, with the
    // final order.
    if (auto list = officersOf(owner, reply)) {
        if (sort) sortPartners(*list, typeFlag);
        m->partnersHashMap(list);
    }
    if (auto posts = jobsOf(owner, reply)) m->jobsHashMap(posts);
}

void storeCapacity(const char16_t* owner, const common::ReplyOf& reply) {
    if (!reply.data || !reply.data->hasOwn(u"cd")) return;
    // "cd" itself the common update reads (and logs when it is no object); its capacity kind is
    // the command's.
    const common::ShapeRead cd = common::readShape(reply.data->get(u"cd"), ReplyShape::Object);
    if (!cd.read) return;
    const auto kinds = cd.value.as<rt::DynObject>();
    // The entry lies one level down, so a new ReplyOf is made around the inner object; it keeps
    // the action, so a refusal is logged under the same request.
    common::readReply(owner, {reply.action, kinds}, u"partner_capacity", ReplyShape::of(common::COOL_DOWN),
                      [&](const rt::Value& record) { model()->addPantners(vo::main::CoolDownSimpleVO::getInstanceByObject(record)); });
}

void storePotentials(const rt::Ref<rt::DynObject>& data) {
    if (!data->hasOwn(u"potentials")) return;
    // The map is built before the window is looked up, so a refused list is reported even while no
    // window exists.
    auto map = model::ItemModelLocator::getInstance()->getPotentialList(data->get(u"potentials"));
    if (auto window = game::common::Common::ui() ? game::common::Common::ui()->iPartner() : nullptr) window->setPotentialsData(map);
}

void storeBooks(const rt::Ref<rt::DynObject>& data) {
    if (!data->hasOwn(u"books")) return;
    auto map = model::ItemModelLocator::getInstance()->getBookList(data->get(u"books"));
    if (auto window = game::common::Common::ui() ? game::common::Common::ui()->iPartner() : nullptr) window->setBooksData(map);
}

}  // namespace game::commands::partners

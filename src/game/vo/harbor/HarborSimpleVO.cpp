/*
 * Fills a harbour from a reply or a static row, either a new one or one already in use. The plain
 * keys are written first, then the equity sum, then the static table's descriptive fields over
 * them, and last the nested objects and lists. The order matters: the table lookup needs the new
 * harbor_id, and the overlay has to follow the plain keys or they would overwrite it. An update in
 * place resets absent plain keys but keeps the equities and nested values whose keys are absent.
 */
#include "game/vo/harbor/HarborSimpleVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborFacilitiesVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::harbor {

// The registered names are the source's keys; only template differs from its member, template_,
// because template is a reserved word in C++.
RT_DEFINE_CLASS(HarborSimpleVO, "game.vo.harbor.HarborSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"harbor_id", &HarborSimpleVO::harbor_id)
        .var(u"next_scale_prosperity", &HarborSimpleVO::next_scale_prosperity)
        .var(u"name", &HarborSimpleVO::name)
        .var(u"title", &HarborSimpleVO::title)
        .var(u"region_id", &HarborSimpleVO::region_id)
        .var(u"coordinate_x", &HarborSimpleVO::coordinate_x)
        .var(u"coordinate_y", &HarborSimpleVO::coordinate_y)
        .var(u"tax", &HarborSimpleVO::tax)
        .var(u"last_bonus_time", &HarborSimpleVO::last_bonus_time)
        .var(u"prosperity", &HarborSimpleVO::prosperity)
        .var(u"scale", &HarborSimpleVO::scale)
        .var(u"introduction", &HarborSimpleVO::introduction)
        .var(u"specialties", &HarborSimpleVO::specialties)
        .var(u"route_id", &HarborSimpleVO::route_id)
        .var(u"top_user_id", &HarborSimpleVO::top_user_id)
        .var(u"top_user_nickname", &HarborSimpleVO::top_user_nickname)
        .var(u"top_user_header", &HarborSimpleVO::top_user_header)
        .var(u"equity", &HarborSimpleVO::equity)
        .var(u"investments", &HarborSimpleVO::investments)
        .var(u"template", &HarborSimpleVO::template_)
        .var(u"invest_equity", &HarborSimpleVO::invest_equity)
        .var(u"challenge_equity", &HarborSimpleVO::challenge_equity)
        .var(u"category", &HarborSimpleVO::category)
        .var(u"bargirl_id", &HarborSimpleVO::bargirl_id)
        .var(u"temp_harbor_id", &HarborSimpleVO::temp_harbor_id)
        .var(u"top_equity", &HarborSimpleVO::top_equity)
        .var(u"guild", &HarborSimpleVO::guild)
        .var(u"discoverer", &HarborSimpleVO::discoverer)
        .var(u"isCelebration", &HarborSimpleVO::isCelebration)
        GAME_REGISTER_BINDABLE(facilities)
        .var(u"staticCommodities", &HarborSimpleVO::staticCommodities)
        .getter(u"hashMapKey", &HarborSimpleVO::hashMapKey)
        .getter(u"hasRoute", &HarborSimpleVO::hasRoute)
        .constructible();
}

// The two lists and the facilities start as empty objects, so a harbour that no reply has filled
// can be read without null checks on them. guild and discoverer start null.
HarborSimpleVO::HarborSimpleVO()
    : specialties(rt::make<rt::Array>()),
      _facilities(rt::make<HarborFacilitiesVO>()),
      staticCommodities(rt::make<rt::Array>()) {}

// valueChanged gets the public name as well as the backing field's, so a change is announced under
// the name that views bind to.
void HarborSimpleVO::facilities(const rt::Ref<HarborFacilitiesVO>& value) {
    valueChanged(u"facilities", u"_facilities", _facilities, value);
}

rt::Value HarborSimpleVO::hashMapKey() const {
    return rt::Value(harbor_id);
}

rt::Ref<HarborSimpleVO> HarborSimpleVO::getInstanceByObject(const rt::Value& object) {
    return upDataInstanceByObject(object, rt::make<HarborSimpleVO>());
}

namespace {

// The static harbour of id; null when there is none or the table cannot be read (its failure
// is reported by the table). While the table is being made it finds no row, so a static row
// keeps its own values.
rt::Ref<HarborSimpleVO> staticHarbor(std::uint32_t id) {
    // A std::exception from the table ends here as null, so a harbour is still built from the
    // reply alone, with the reply's own texts.
    try {
        const auto& statics = common::StaticData::getInstance();
        return statics->entryOf(statics->harborsStaticData(), rt::Value(id)).as<HarborSimpleVO>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

rt::Ref<HarborSimpleVO> HarborSimpleVO::upDataInstanceByObject(const rt::Value& object,
                                                              const rt::Ref<HarborSimpleVO>& instance) {
    VOUtil::readByHand<HarborSimpleVO>(object);
    const auto row = object.as<rt::DynObject>();
    // Returns before the first write, so a source that is no object cannot wipe a filled harbour.
    // A null instance comes back as null.
    if (!row || !instance) return instance;
    HarborSimpleVO& h = *instance;
    // Members are read by their literal names in place (no text made, no value copied for a
    // check); an absent one reads as undefined.
    const auto at = [&](const char16_t* key) -> const rt::Value& {
        // Static because the lambda returns a reference, which would dangle if absent were an
        // ordinary local.
        static const rt::Value absent;
        const rt::Value* v = row->peek(key);
        return v ? *v : absent;
    };
    const auto has = [&](const char16_t* key) { return row->peek(key) != nullptr; };
    const auto uint = [&](const char16_t* key) { return rt::toUint32(at(key)); };
    const auto text = [&](const char16_t* key) { return rt::toStringOrNull(at(key)); };

    // From here to top_equity there is no check for the key: an update that lacks tax sets tax to
    // 0, and one that lacks scale sets scale to a null text. A partial reply therefore clears
    // whatever plain fields it leaves out.
    h.harbor_id = uint(u"harbor_id");
    h.next_scale_prosperity = uint(u"next_scale_prosperity");
    h.name = text(u"name");
    h.title = text(u"title");
    h.region_id = uint(u"region_id");
    h.coordinate_x = uint(u"coordinate_x");
    h.coordinate_y = uint(u"coordinate_y");
    h.tax = uint(u"tax");
    h.last_bonus_time = text(u"last_bonus_time");
    h.prosperity = uint(u"prosperity");
    h.scale = text(u"scale");
    h.introduction = text(u"introduction");
    h.route_id = uint(u"route_id");
    h.investments = text(u"investments");
    h.top_user_id = text(u"top_user_id");
    h.top_user_nickname = text(u"top_user_nickname");
    h.top_user_header = text(u"top_user_header");
    h.template_ = text(u"template");
    h.bargirl_id = uint(u"bargirl_id");
    h.top_equity = uint(u"top_equity");

    // The equities are the exception among the numbers: an absent key keeps the old value. With
    // 300 and 50 stored, a reply with only invest_equity 400 gives an equity of 450.
    if (has(u"invest_equity")) h.invest_equity = uint(u"invest_equity");
    if (has(u"challenge_equity")) h.challenge_equity = uint(u"challenge_equity");
    h.equity = h.invest_equity + h.challenge_equity;

    // Table values win over the reply's, including the 0 or null just written for absent keys. The
    // second test skips the copy when the instance being filled is itself the table's row.
    if (const auto known = staticHarbor(h.harbor_id); known && known != instance) {
        h.name = known->name;
        h.title = known->title;
        h.introduction = known->introduction;
        h.template_ = known->template_;
        h.bargirl_id = known->bargirl_id;
        h.region_id = known->region_id;
    }

    // Goes through the setter and not the field, so that views bound to facilities hear of the
    // change.
    if (const rt::Value v = at(u"facilities"); !v.isNullish())
        h.facilities(HarborFacilitiesVO::getInstanceByObject(v));
    // The new list is built in full before it replaces the old one, so a holder of the old array
    // sees no change in it. An empty array does replace the old goods with none.
    if (const auto list = at(u"specialties").as<rt::Array>()) {
        auto items = rt::make<rt::Array>();
        for (const rt::Value& e : list->items()) items->push(rt::Value(exchange::SpecialItemVO::getInstanceByObject(e)));
        h.specialties = items;
    }
    // Only the list's length counts, not its entries. An empty or absent list leaves the flag as
    // it was.
    if (const auto list = at(u"celebration").as<rt::Array>(); list && list->length() > 0) h.isCelebration = true;
    if (const rt::Value v = at(u"guild"); !v.isNullish()) h.guild = guild::GuildInfoVO::getInstanceByObject(v);
    // Tests for the key and not for null, unlike guild and facilities: a key that is present but
    // holds no array sets staticCommodities to null.
    if (has(u"staticCommodities")) h.staticCommodities = at(u"staticCommodities").as<rt::Array>();
    // Tests for truth, so null or false keeps the discoverer already known.
    if (const rt::Value v = at(u"discoverer"); rt::toBoolean(v)) h.discoverer = main::RoleVO::getInstanceByObject(v);
    return instance;
}

}  // namespace game::vo::harbor

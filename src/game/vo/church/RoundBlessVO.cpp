/*
 * Reads one round of a donation series into a record. The number and the sold-out state are copied
 * directly, while the priests and the drawn blessing pass through readReply, which checks their
 * shape before the callbacks build the objects. The two are judged separately, so refused priests
 * do not stop the blessing from being read.
 */
#include "game/vo/church/RoundBlessVO.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/PriestsVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::church {

RT_DEFINE_CLASS(RoundBlessVO, "game.vo.church.RoundBlessVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"round", &RoundBlessVO::round)
        .var(u"is_sellout", &RoundBlessVO::is_sellout)
        .var(u"priests", &RoundBlessVO::priests)
        .var(u"blessings", &RoundBlessVO::blessings)
        .getter(u"hashMapKey", &RoundBlessVO::hashMapKey)
        .constructible();
}

// Starts with an empty map because the callback in getInstanceByObject adds to it without a null
// check.
RoundBlessVO::RoundBlessVO() : priests(rt::make<utils::HashMap>()) {}

rt::Value RoundBlessVO::hashMapKey() const { return rt::Value(round); }

rt::Ref<RoundBlessVO> RoundBlessVO::getInstanceByObject(const rt::Value& object, const char16_t* owner, const rt::String& action) {
    namespace records = commands::common;
    auto vo = rt::make<RoundBlessVO>();
    // The nested members are kept out of the plain copy, as they need checking and conversion to
    // their own types.
    VOUtil::copyRow(*vo, object, {u"priests", u"blessings", u"blessing"});
    const auto data = object.as<rt::DynObject>();
    // Something that is no object gives a round with an empty priests map, not a null one.
    if (!data) return vo;
    const records::ReplyOf reply{action, data};
    const bool priestsRead = records::readReply(owner, reply, u"priests", records::ReplyShape::rowsOf(records::PRIEST).withoutEmptyRows(),
                                                [&](const rt::Value& rows) {
                                                    for (const rt::Value& row : rows.as<rt::Array>()->items())
                                                        vo->priests->add(rt::Value(PriestsVO::getInstanceByObject(row)));
                                                });
    // Null marks priests that were not read, as distinct from an empty map, so users of priests
    // must check for it.
    if (!priestsRead) vo->priests = nullptr;
    // A blessing of null is a round that drew none.
    if (!data->get(u"blessing").isNullish())
        records::readReply(owner, reply, u"blessing", records::ReplyShape::of(records::DRAWN_BLESSING),
                           [&](const rt::Value& drawn) { vo->blessings = BlessItemVO::getInstanceByObject(drawn); });
    return vo;
}

}  // namespace game::vo::church

/*
 * Reads a calendar entry from a reply object: first the texts through a table of keys and members,
 * then the week days with Sunday renumbered. The two reward maps are created empty here and are
 * not read from the object.
 */
#include "game/vo/assistent/AssistentGameSimpleVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentGameSimpleVO, "game.vo.assistent.AssistentGameSimpleVO") {
    using V = AssistentGameSimpleVO;
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"name", &V::name)
        .var(u"title", &V::title)
        .var(u"rewords", &V::rewords)
        .var(u"introduction", &V::introduction)
        .var(u"time", &V::time)
        .var(u"url", &V::url)
        .var(u"icon_url", &V::icon_url)
        .var(u"category", &V::category)
        .var(u"weekly", &V::weekly)
        .var(u"start_text", &V::start_text)
        .var(u"stop_text", &V::stop_text)
        .var(u"onlineRewards", &V::onlineRewards)
        .var(u"inviteRewards", &V::inviteRewards)
        .getter(u"hashMapKey", &V::hashMapKey)
        .getter(u"count", &V::count)
        .constructible();
}

// Each entry gets its own array and maps, so they can be filled without a null check and without
// touching another entry's.
AssistentGameSimpleVO::AssistentGameSimpleVO()
    : weekly(rt::make<rt::Array>()),
      onlineRewards(rt::make<utils::HashMap>()),
      inviteRewards(rt::make<utils::HashMap>()) {}

rt::Value AssistentGameSimpleVO::hashMapKey() const { return rt::Value(name); }

std::int32_t AssistentGameSimpleVO::count() const {
    std::int32_t n = 0;
    // The comparison adds 1 for each match: "10:00-20:00" gives 6.
    for (const char16_t c : time.view()) n += c == u'0';
    return n;
}

rt::Ref<AssistentGameSimpleVO> AssistentGameSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<AssistentGameSimpleVO>(object);
    using V = AssistentGameSimpleVO;
    auto vo = rt::make<V>();
    const auto row = object.as<rt::DynObject>();
    // Each key is paired with the member it fills. The loop overwrites the initial empty texts, so
    // a missing key, or an object that is no DynObject, leaves null and not the empty text.
    for (const auto& [key, field] : {std::pair{u"title", &V::title}, {u"name", &V::name}, {u"rewords", &V::rewords},
                                     {u"time", &V::time}, {u"introduction", &V::introduction}, {u"url", &V::url},
                                     {u"start_text", &V::start_text}, {u"stop_text", &V::stop_text},
                                     {u"category", &V::category}, {u"icon_url", &V::icon_url}})
        (*vo).*field = row ? row->getString(key) : rt::String::null();
    // Leaving early keeps the constructor's empty array, so weekly is not null even without days.
    if (!row || !row->hasOwn(u"weekly")) return vo;
    if (const auto days = row->get(u"weekly").as<rt::Array>()) {
        for (const rt::Value& d : days->items()) {
            // Only a numeric 0 counts as Sunday; a text "0" is kept. The order stays as sent, so
            // 0, 1, 3 becomes 7, 1, 3.
            const bool sunday = d.isNumber() && rt::toNumber(d) == 0;
            vo->weekly->push(sunday ? rt::Value(7) : d);
        }
    }
    return vo;
}

}  // namespace game::vo::assistent

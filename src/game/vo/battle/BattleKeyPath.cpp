/*
 * Renders key paths, raises the parse failure that names them, and reads single members with
 * conversion. Each link only points at its parent, so every link above must still be alive when
 * toString() or fail() runs.
 */
#include "game/vo/battle/BattleKeyPath.h"

#include <vector>

#include "rt/Error.h"

namespace game::vo::battle {

rt::String BattleKeyPath::toString() const {
    std::vector<const BattleKeyPath*> links;
    // Collects links from the innermost outwards and stops at the one without a parent, the report
    // itself, which has no text. For battles, 2, attack the list is attack, [2], battles, and the
    // reverse walk below gives "battles[2].attack".
    for (const BattleKeyPath* p = this; p && p->parent_; p = p->parent_) links.push_back(p);
    rt::String out = u"";
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        const BattleKeyPath& link = **it;
        if (link.name_) {
            if (!out.isEmpty()) out += u".";
            out += link.name_;
        } else {
            out += u"[" + rt::numberToString(link.index_) + u"]";
        }
    }
    return out;
}

void BattleKeyPath::fail(const char16_t* what) const {
    const rt::String where = toString();
    throw rt::Error(rt::String(u"battle report: ") + (where.isEmpty() ? rt::String(u"the report") : where) + u" is " +
                    what);
}

const rt::DynObject& BattleKeyPath::object(const rt::Value& value, const BattleKeyPath& path) {
    auto o = value.as<rt::DynObject>();
    if (!o) path.fail(value.isNullish() ? u"null" : u"not an object");
    // The local reference ends here, so the caller must keep value's object alive while using the
    // result.
    return *o;
}

namespace {
rt::Value valueOf(const rt::DynObject& o, const char16_t* key) {
    const rt::Value* v = o.peek(key);
    // A missing key becomes a default Value, so the four readers below convert it instead of
    // failing.
    return v ? *v : rt::Value();
}
}  // namespace

rt::String BattleKeyPath::text(const rt::DynObject& o, const char16_t* key) { return rt::toStringOrNull(valueOf(o, key)); }
std::int32_t BattleKeyPath::integer(const rt::DynObject& o, const char16_t* key) { return rt::toInt32(valueOf(o, key)); }
std::uint32_t BattleKeyPath::whole(const rt::DynObject& o, const char16_t* key) { return rt::toUint32(valueOf(o, key)); }
double BattleKeyPath::number(const rt::DynObject& o, const char16_t* key) { return rt::toNumber(valueOf(o, key)); }

}  // namespace game::vo::battle

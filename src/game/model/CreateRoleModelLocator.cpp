/*
 * Owns the role creation state and checks a typed name; checkOK trims, measures, then returns the
 * text of the first rule broken, or an empty string.
 */
#include "game/model/CreateRoleModelLocator.h"

#include "game/common/Lang.h"
#include "game/vo/createRole/CreateRoleVO.h"

namespace game::model {

RT_DEFINE_CLASS(CreateRoleModelLocator, "game.model.CreateRoleModelLocator") {
    c.var(u"createRole", &CreateRoleModelLocator::createRole);
}

CreateRoleModelLocator::CreateRoleModelLocator(Token) : createRole(rt::make<vo::createRole::CreateRoleVO>()) {}

rt::String CreateRoleModelLocator::checkOK(const rt::String& value) const {
    std::u16string_view v = value.view();
    std::size_t b = 0, e = v.size();
    while (b < e && rt::isTrimSpace(v[b])) ++b;
    while (e > b && rt::isTrimSpace(v[e - 1])) --e;
    // Only the view is trimmed; the caller's string keeps its outer spaces.
    v = v.substr(b, e - b);
    if (v.empty()) return common::lang(u"200700");
    std::size_t length = 0, digits = 0;
    for (char16_t ch : v) {
        // Two characters above 255 followed by "ab" count 2 + 2 + 1 + 1 = 6, which lies within 4
        // to 12.
        length += ch > 255 ? 2 : 1;
        if (ch >= u'0' && ch <= u'9') ++digits;
    }
    if (length < 4) return common::lang(u"200701");
    if (length > 12) return common::lang(u"200702");
    if (digits >= 5) return common::lang(u"200703");
    return rt::String::empty();
}

}  // namespace game::model

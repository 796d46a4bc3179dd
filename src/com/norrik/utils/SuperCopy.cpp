/*
 * Copies a graph of runtime values by recursion, choosing the method by the value's type. copy()
 * starts each run with an empty memo that maps source objects to their copies, and deepCopy()
 * passes it down, so shared references stay shared and cycles end.
 */
#include "com/norrik/utils/SuperCopy.h"

#include <unordered_map>

#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/Dictionary.h"
#include "rt/Error.h"
#include "rt/Reflection.h"
#include "rt/XML.h"

namespace com::norrik::utils {

RT_DEFINE_CLASS(SuperCopy, "com.norrik.utils.SuperCopy") {}

namespace {

using Memo = std::unordered_map<const rt::Object*, rt::Value>;

rt::Value deepCopy(const rt::Value& value, Memo& memo) {
    // Plain values need no copy. What is neither plain nor an object fails here, so a null inside
    // a list or dictionary stops the whole copy, whereas a null field of an object is skipped
    // before the recursion.
    if (value.isBoolean() || value.isNumber() || value.isString()) return value;
    if (!value.isObject()) rt::throwNullReference();
    const rt::Ref<rt::Object>& src = value.asObject();
    if (auto it = memo.find(src.get()); it != memo.end()) return it->second;

    // The built-in types are handled before the general path, which carries over declared
    // variables only.
    if (auto xml = rt::as<rt::XML>(src)) return memo[src.get()] = rt::Value(xml->copy());
    if (auto date = rt::as<rt::Date>(src)) return memo[src.get()] = rt::Value(rt::make<rt::Date>(date->getTime()));
    if (auto list = rt::as<rt::Array>(src)) {
        auto out = rt::make<rt::Array>();
        // Entered before the items are copied, so a list that contains itself finds this copy
        // instead of recursing forever. Dictionaries and other objects follow the same order.
        memo[src.get()] = rt::Value(out);
        // Leaving out undefined items shifts the later ones: [1, undefined, 3] becomes [1, 3].
        for (const rt::Value& item : list->items())
            if (!item.isUndefined()) out->push(deepCopy(item, memo));
        return rt::Value(out);
    }
    if (auto dict = rt::as<rt::Dictionary>(src)) {
        auto out = rt::make<rt::Dictionary>();
        memo[src.get()] = rt::Value(out);
        for (const rt::Value& key : dict->keys()) {
            if (!key.isNumber() && !key.isString())
                throw rt::Error(u"复制失败 深度复制Dictionary类型的KEY暂时只支持Number和String");
            out->set(key, deepCopy(dict->get(key), memo));
        }
        return rt::Value(out);
    }

    const rt::ClassInfo& info = src->classInfo();
    rt::Ref<rt::Object> made = rt::ClassRegistry::create(info.name());
    if (!made)
        throw rt::ArgumentError(u"Error #1063: Argument count mismatch on " + info.qualifiedName() +
                                u"(). Expected 1, got 0.", 1063);
    memo[src.get()] = rt::Value(made);
    for (const rt::MemberInfo* m : made->classInfo().members()) {
        if (m->kind != rt::MemberInfo::Kind::Variable || !m->readable || !m->writable) continue;
        rt::Value field = rt::getProperty(*src, m->name);
        // A null field is not written, so the new instance keeps whatever its constructor put
        // there.
        if (field.isNullish()) continue;
        m->set(*made, deepCopy(field, memo));
    }
    return rt::Value(made);
}

}  // namespace

SuperCopy::SuperCopy(Token) {}

rt::Value SuperCopy::copy(const rt::Value& value) {
    Memo memo;
    return deepCopy(value, memo);
}

}  // namespace com::norrik::utils

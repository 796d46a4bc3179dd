#pragma once
// Copies the matching properties of one object onto another, cloning each value on the way:
// value-object factories start a value object from another one.
//
//   SuperCopyObject::getInstance()->copyToNewObject(role, friendVO);
//
// The names are the source's public fields and readable properties (or, for a dynamic object,
// its members), taken in case-insensitive name order. A name is filled when the target has a
// property of that name of its own and the source's value is not null: numbers, texts and
// Booleans as they are, XML and dates as copies, lists as lists of clones (empty places left
// out), an ordered map as its clone (sharing the values), any other object as a new instance
// of its class filled the same way. A name that cannot be handled (read-only on the target, a
// value of the wrong type, a clone that fails) is skipped silently.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class SuperCopyObject : public rt::Object, public rt::Singleton<SuperCopyObject> {
    RT_CLASS(SuperCopyObject, rt::Object)
public:
    explicit SuperCopyObject(Token);

    // Returns target. A null src or target is the null-reference error.
    rt::Ref<rt::Object> copyToNewObject(const rt::Ref<rt::Object>& src, const rt::Ref<rt::Object>& target);

private:
    rt::Value getClone(const rt::Value& value);

    // The copy between two objects of C++ classes without dynamic members, worked out once per
    // pair of classes (their members are fixed): for each name, in order, the source's member
    // read and the target's member written.
    struct Step {
        const rt::MemberInfo* read;
        const rt::MemberInfo* write;
    };
    using Classes = std::pair<const rt::ClassInfo*, const rt::ClassInfo*>;
    struct ClassesHash {
        std::size_t operator()(const Classes& c) const noexcept;
    };
    // The steps from `from` to `to`, or null when their copy goes by name.
    const std::vector<Step>* stepsFor(const rt::Object& from, const rt::Object& to);
    std::unordered_map<Classes, std::vector<Step>, ClassesHash> steps_;
};

}  // namespace game::utils

#pragma once
// A callable that travels inside values (callbacks in parameter objects, tween vars).
#include <functional>
#include <vector>

#include "rt/Value.h"

namespace rt {

class Function : public Object {
public:
    using Fn = std::function<Value(const std::vector<Value>& args)>;
    explicit Function(Fn fn) : fn_(std::move(fn)) {}

    const ClassInfo& classInfo() const override;
    using Self = Function;
    using Super = Object;
    static void describeClass(ClassBuilder<Function>& c);
    static const ClassInfo& staticClassInfo();
    String toString() const override { return u"function Function() {}"; }

    Value call(const std::vector<Value>& args = {}) const { return fn_ ? fn_(args) : Value(); }
    Value operator()(const std::vector<Value>& args = {}) const { return call(args); }

private:
    Fn fn_;
};

// A Function value from any callable taking (const std::vector<Value>&) and returning Value or void.
template <class F>
Ref<Function> makeFunction(F f) {
    if constexpr (std::is_void_v<std::invoke_result_t<F, const std::vector<Value>&>>) {
        return make<Function>([f = std::move(f)](const std::vector<Value>& a) mutable -> Value {
            f(a);
            return Value();
        });
    } else {
        return make<Function>(Function::Fn(std::move(f)));
    }
}

}  // namespace rt

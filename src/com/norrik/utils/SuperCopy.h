#pragma once
// Deep copies that keep every object's type. A reply handler copies a model's selected value
// object, changes the copy and hands it back, so that the bound model sees a new object.
//
//   auto guild = SuperCopy::getInstance()->copy(model->guild).as<GuildVO>();
//
// Numbers, texts and Booleans come back unchanged; XML and dates as independent copies; a list
// as a dense list of copies (empty places left out); a dictionary keyed by numbers or texts as
// a dictionary of copies (any other key fails with "复制失败 深度复制Dictionary类型的KEY暂时只支持
// Number和String"); any other object as a new instance of its class (made by name, without
// constructor arguments; otherwise ArgumentError) whose declared public fields hold copies of
// the source's non-null fields. Properties served by accessors and dynamic members are not
// copied. Null fails with the null-reference error.
//
// Within one copy, an object reached twice is copied once: the copy of an ordered map keeps its
// key index pointing at the very objects of its copied sequence, and shared parts stay shared.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace com::norrik::utils {

class SuperCopy : public rt::Object, public rt::Singleton<SuperCopy> {
    RT_CLASS(SuperCopy, rt::Object)
public:
    explicit SuperCopy(Token);

    rt::Value copy(const rt::Value& value);
};

}  // namespace com::norrik::utils

#pragma once
// A harbour's tool tip on the sea chart: setData shows it for a harbour record, removeEvent takes it away. So far it
// keeps the record it shows (null when taken away); its panel comes with the sailing feature.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::navigate {

class HarborToolTip : public rt::Object, public rt::Singleton<HarborToolTip> {
    RT_CLASS(HarborToolTip, rt::Object)
public:
    explicit HarborToolTip(Token) {}

    void setData(const rt::Value& value);
    void removeEvent(const rt::Value& value = rt::null);
    // The record shown; null while none is.
    const rt::Value& data() const { return _data; }

private:
    rt::Value _data = rt::null;
};

}  // namespace game::module::navigate

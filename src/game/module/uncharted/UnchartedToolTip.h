#pragma once
// The uncharted cell tip, so far its title and introduction and whether it shows: setData shows
// it with them, removeEvent hides it. The tip panel comes with its feature.
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/String.h"
#include "rt/Value.h"

namespace game::module::uncharted {

class UnchartedToolTip : public rt::Object, public rt::Singleton<UnchartedToolTip> {
    RT_CLASS(UnchartedToolTip, rt::Object)
public:
    explicit UnchartedToolTip(Token) {}
    void setData(const rt::String& title, const rt::String& introduction);
    void removeEvent(const rt::Value& object = rt::null);
    bool visible() const { return _visible; }
    void setVisible(bool value) { _visible = value; }
    const rt::String& title() const { return _title; }
    const rt::String& introduction() const { return _introduction; }

private:
    rt::String _title, _introduction;
    bool _visible = false;
};

}  // namespace game::module::uncharted

#pragma once
// The church window's ship blessing slot tab. So far only what the slot requests report to it: a
// put-on that succeeded (the blessing's role_item_id), a put-on that failed, and a take-off that
// succeeded; the tab itself comes with the church window.
#include "rt/Reflection.h"

namespace game::module::church {

class AddtionTab : public rt::Object {
    RT_CLASS(AddtionTab, rt::Object)
public:
    AddtionTab();
    ~AddtionTab() override;

    virtual void putOnSuccessResult(const rt::String& role_item_id);
    virtual void sameBlessIsRequestPutOn();
    virtual void takeOffSuccessResult();
};

}  // namespace game::module::church

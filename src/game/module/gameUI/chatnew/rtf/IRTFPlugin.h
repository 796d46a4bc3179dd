#pragma once
// The contract of a rich text field's plug-in: set up once with its field, switched on and off.
#include "rt/Reflection.h"

namespace game::module::gameUI::chatnew::rtf {

class RichTextField;

class IRTFPlugin : public rt::Object {
    RT_CLASS(IRTFPlugin, rt::Object)
public:
    virtual void setup(const rt::Ref<RichTextField>& target) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
};

}  // namespace game::module::gameUI::chatnew::rtf

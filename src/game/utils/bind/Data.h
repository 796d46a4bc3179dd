#pragma once
// A bindable object: property setters report each real change as a DataChangeEvent.
//
// The convention of a derived class: a bindable property `info` has a backing field `_info`,
// a getter returning it and a setter calling valueChanged(u"info", u"_info", value). Register
// the backing field (hiddenVar) and the property (accessor) in the class's table; the base
// getProperty/setProperty reach every member of that table by name, private fields included.
// Inside a derived class these members hide the runtime's free functions: write
// rt::getProperty / rt::setProperty for by-name access to other objects.
#include "rt/EventDispatcher.h"

namespace game::utils::bind {

class Data : public rt::EventDispatcher {
    RT_CLASS(Data, rt::EventDispatcher)
public:
    Data();
    ~Data() override;

protected:
    // Stores newValue under privateAttributeName (always) and, when it is not loosely equal
    // to the value held before (undefined counting as null), dispatches a DataChangeEvent
    // named publicAttributeName; every listener has run when this returns.
    void valueChanged(const rt::String& publicAttributeName, const rt::String& privateAttributeName,
                      const rt::Value& newValue);
    // Read and write a member by name (the class's reflected members; dynamic members of a
    // dynamic class). A name the class cannot reach fails with the runtime's property error.
    virtual rt::Value getProperty(const rt::String& attributeName);
    virtual void setProperty(const rt::String& attributeName, const rt::Value& value);
};

}  // namespace game::utils::bind

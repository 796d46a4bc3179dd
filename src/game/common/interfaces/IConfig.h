#pragma once
// The layout and language tables as their users hold them (CommonNew::config()): the resource
// table by resource id, the UI layout documents with the component styles, and the texts of the
// language table by text id. Its events ("initLanguageComplete") are dispatched on the object.
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace game::common::interfaces {

class IConfig : public rt::EventDispatcher {
    RT_CLASS(IConfig, rt::EventDispatcher)
public:
    virtual void initUIConfig() = 0;
    virtual void loadXmlUIConfig() = 0;
    virtual void initLanguage() = 0;
    // The elements of the resource table for a resource id (empty when there is none).
    virtual rt::Ref<rt::XMLList> getResConfig(const rt::String& id) = 0;
    // The text of a text id.
    virtual rt::String getLanguage(const rt::String& textID) = 0;
    virtual void initResConfig() = 0;
    // The style object of a component id, or null.
    virtual rt::Value getStyle(const rt::String& name) = 0;
};

}  // namespace game::common::interfaces

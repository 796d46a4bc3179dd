/*
 * Turns the children of a layout node into display elements. The three-argument builders and
 * takeStaticText hand eachChild an element name and a lambda; the lambda reads one child's
 * attributes, makes the element, passes it through Initialization::init and, except for static
 * text, hands it to store last. Because of that order, an element whose property JSON fails to
 * decode never reaches the receiver. No state is kept between calls, so elements stack in the
 * order in which a view calls the builders.
 */
#include "game/utils/SimpleUIUtil.h"

#include <functional>

#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/ui/GameButton.h"
#include "game/ui/Pic.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"
#include "rt/SimpleButton.h"
#include "rt/XML.h"

namespace game::utils {

using rt::Ref;
using rt::String;
using Container = rt::DisplayObjectContainer;

namespace {

constexpr const char16_t* kTag = u"SimpleUIUtil";

// An empty ID gives empty text without a lookup. takeStaticText calls common::lang directly
// instead, so its textID is looked up even when empty.
String textOf(const String& id) { return id.length() == 0 ? String(u"") : common::lang(id); }

// A new instance of the class an element names; none, and no lookup, for an optional part the
// layout leaves unnamed.
Ref<rt::Object> named(const String& className) {
    return className.length() == 0 ? nullptr : Initialization::getInstance(className);
}

// Stores element on the receiver under name; the element's display name becomes that name. A
// write the receiver refuses is logged and skipped.
void store(const Ref<rt::Object>& element, const String& name, rt::Object& receiver) {
    // The cast yields null for a missing element, which skips the renaming but not the write
    // below: the receiver's property is then set to null.
    if (auto display = rt::as<rt::DisplayObject>(element); display && name.length() != 0) display->setName(name);
    try {
        rt::setProperty(receiver, name, rt::Value(element));
    } catch (const rt::Error& e) {
        Log::print(kTag, u"cannot store", name, e.message());
    }
}

// Runs build on each child of that element name, in order; a JSON text that does not decode
// ends the walk (logged), keeping what was built.
void eachChild(const Ref<rt::XML>& layout, const char16_t* element, const std::function<void(const rt::XML&)>& build) {
    if (!layout) return;
    auto children = layout->child(element);
    for (std::size_t i = 0; i < children->length(); ++i) {
        // The try sits inside the loop but its handler returns. With three children and bad JSON
        // in the second, the first stays, the second is not stored and the third is never visited.
        // Errors other than JSONError pass through to the view.
        try {
            build(*children->at(i));
        } catch (const rt::JSONError& e) {
            Log::print(kTag, element, i, e.message());
            return;
        }
    }
}

// Shared by takeText and takeStaticText. Both set the text after this returns, so the text they
// choose replaces one that the property JSON may have set.
Ref<display::GameTextField> dressedField(const rt::XML& node, Container& container) {
    auto field = rt::make<display::GameTextField>();
    Initialization::init(field, &container, common::style(node.attribute(u"style")), node.attribute(u"property"));
    return field;
}

}  // namespace

void SimpleUIUtil::takeDisplayObject(const Ref<rt::XML>& layout, Container& container,
                                     rt::Object& receiver) {
    eachChild(layout, DISPLAY_OBJECT, [&](const rt::XML& node) {
        auto object = Initialization::init(named(node.attribute(u"view")), &container, rt::null, node.attribute(u"property"));
        // Runs after init, so frame 1 wins over a frame chosen by the property JSON.
        if (auto clip = rt::as<rt::MovieClip>(object)) clip->gotoAndStop(1);
        String name = node.attribute(u"name");
        // An unnamed symbol is only placed in the container; the receiver is not touched.
        if (name.length() != 0) store(object, name, receiver);
    });
}

void SimpleUIUtil::takePic(const Ref<rt::XML>& layout, Container& container, rt::Object& receiver) {
    eachChild(layout, PIC, [&](const rt::XML& node) {
        // The frame and the loader are initialised with a null container because they become parts
        // of the Pic. Only the Pic itself is given the container, and both parts must be ready
        // before it is constructed.
        auto frame = rt::as<rt::DisplayObject>(Initialization::init(
            named(node.attribute(u"frame")), nullptr, rt::null, node.attribute(u"frameProp")));
        auto loader = Initialization::init(rt::make<components::GameLoader>(u"", 0, 0, true, false), nullptr, rt::null,
                                           node.attribute(u"picProp"));
        auto pic = Initialization::init(rt::make<ui::Pic>(loader, frame, node.attribute(u"effect")), &container, rt::null,
                                        node.attribute(u"property"));
        store(pic, node.attribute(u"name"), receiver);
    });
}

void SimpleUIUtil::takeText(const Ref<rt::XML>& layout, Container& container, rt::Object& receiver) {
    eachChild(layout, TEXT, [&](const rt::XML& node) {
        auto field = dressedField(node, container);
        // A named text starts empty, or with the text its textID names (a caption the view may hide).
        field->setText(textOf(node.attribute(u"textID")));
        store(field, node.attribute(u"name"), receiver);
    });
}

void SimpleUIUtil::takeButton(const Ref<rt::XML>& layout, Container& container,
                              rt::Object& receiver) {
    eachChild(layout, BUTTON, [&](const rt::XML& node) {
        // Style and label go in through the constructor, so init receives rt::null as the style
        // and applies just the property JSON.
        auto button = rt::make<components::Button>(common::style(node.attribute(u"style")),
                                                   textOf(node.attribute(u"labelID")), u"", u"", u"", u"");
        Initialization::init(button, &container, rt::null, node.attribute(u"property"));
        store(button, node.attribute(u"name"), receiver);
    });
}

void SimpleUIUtil::takeStaticText(const Ref<rt::XML>& layout, Container& container) {
    eachChild(layout, STATIC_TEXT, [&](const rt::XML& node) {
        auto field = dressedField(node, container);
        String tip = node.attribute(u"toolTipID");
        // The tip is set only when an ID is given, so a caption without one never has setToolTipID
        // called with an empty ID.
        if (tip.length() != 0) field->setToolTipID(tip);
        field->setText(common::lang(node.attribute(u"textID")));
    });
}

void SimpleUIUtil::takeGameButton(const Ref<rt::XML>& layout, Container& container,
                                  rt::Object& receiver) {
    eachChild(layout, GAME_BUTTON, [&](const rt::XML& node) {
        // The cast gives null both when btn is empty and when the named class is not a
        // SimpleButton, so one test covers the two cases.
        auto skin = rt::as<rt::SimpleButton>(Initialization::init(named(node.attribute(u"btn"))));
        if (!skin) {  // a game button cannot stand without its skin
            Log::print(kTag, u"no skin button", node.attribute(u"btn"));
            // Leaves only this lambda, so eachChild goes on with the next gameButton; a JSON error
            // would end the walk instead.
            return;
        }
        auto label = Initialization::init(rt::make<display::GameTextField>(), nullptr, rt::null,
                                          node.attribute(u"labelProp"));
        auto button = Initialization::init(rt::make<ui::GameButton>(skin, label), &container, rt::null,
                                           node.attribute(u"property"));
        String labelID = node.attribute(u"labelID");
        // Set after both init calls, so the labelID text wins over one from labelProp or property.
        // An empty labelID leaves the label as those calls left it.
        if (labelID.length() != 0) button->setText(common::lang(labelID));
        store(button, node.attribute(u"name"), receiver);
    });
}

// The two-argument forms pass the container twice, as parent and as receiver, for views that hold
// their elements as their own properties.
void SimpleUIUtil::takeDisplayObject(const Ref<rt::XML>& layout, Container& container) {
    takeDisplayObject(layout, container, container);
}
void SimpleUIUtil::takePic(const Ref<rt::XML>& layout, Container& container) { takePic(layout, container, container); }
void SimpleUIUtil::takeText(const Ref<rt::XML>& layout, Container& container) { takeText(layout, container, container); }
void SimpleUIUtil::takeButton(const Ref<rt::XML>& layout, Container& container) {
    takeButton(layout, container, container);
}
void SimpleUIUtil::takeGameButton(const Ref<rt::XML>& layout, Container& container) {
    takeGameButton(layout, container, container);
}

}  // namespace game::utils

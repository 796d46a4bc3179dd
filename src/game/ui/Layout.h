#pragma once
// A view's element of a layout document (content/assets/xml/UIConfigs/*.xml), read one way:
//
//   const auto layout = Layout::of(common::Constants::UIC_GAME_UI(), u"vip");
//   layout.build(*this, *this);                                   // the listed parts, into fields
//   page = layout.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this);   // a part made in code
//   scrollBar->setHeight(layout.entry(u"scrollBar").integer(u"height"), ...);
//
// `of` takes a copy of the element at a name or a path of names ("chatNew/textGo", each step
// the first child element of that name); a missing one (or a null document) gives an empty
// layout, logged once per path until the next registry reset. Everything on an empty layout
// reads "" and builds only the stand-in parts below, so a view with an incomplete document
// still builds.
//
// The key rule: a key of an element is its attribute of that name, else the text of its first
// child element of that name, else "" (`<scrollBar height="190"/>` and
// `<btn><property>{"x": 4}</property></btn>` both read).
//
// `build` makes the element's listed parts with the layout builders (game::utils::SimpleUIUtil):
// for each kind in order (by default display objects, pictures, static texts, texts, buttons,
// game buttons; a view whose parts stack otherwise passes its kinds), each child element of that
// kind in document order, added on top of the container and stored on the receiver under its
// `name` through the receiver's class table (`c.var(u"goldIcon", &VipPanel::goldIcon)`); a name
// the receiver does not take is built and logged. Then every display-object field the receiver's
// class table declares that is still empty (the document lacks its element, or the layout is
// empty) gets an empty, invisible part of the declared class, named after the field and kept out
// of the display list (a game button gets an empty skin and label; a field no part can stand
// in for stays empty, logged once until the next registry reset): a view never guards its own
// parts. A missing element is logged where the layout is taken (`of`), as above. A part made in code replaces it. Neither argument is kept, so a view builds into
// itself in its constructor. While a base class's constructor runs the class table is the base's:
// parts kept in a subclass's fields are built by the subclass's constructor.
//
// `place` is for parts made in code (pagers, scroll bars, lists, boxes): the part is dressed by
// its entry's `property` (a text that does not decode is logged and leaves it undressed), named
// after the entry unless the view gives it its field's name (its display name, so the input
// driver reaches it) and added on top of the container.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "rt/DisplayObject.h"
#include "rt/Forward.h"
#include "rt/String.h"

namespace game::ui {

class Layout {
public:
    // The builders' kinds, named by their element names ("displayObject", "pic", "staticText",
    // "text", "button", "gameButton").
    enum class Kind { DisplayObject, Pic, StaticText, Text, Button, GameButton };

    // A copy of the element at path of document; empty (logged once) when there is none.
    static Layout of(const rt::Ref<rt::XML>& document, const rt::String& path);

    Layout() = default;
    // The element itself (not copied); empty for null.
    explicit Layout(rt::Ref<rt::XML> element) : _xml(std::move(element)) {}

    bool empty() const { return !_xml; }
    // The element (null for an empty layout).
    const rt::Ref<rt::XML>& xml() const { return _xml; }

    // The first child element of that name (or at a path of names, "chatNew/textGo"); empty
    // when there is none (not logged: entries are often optional).
    Layout entry(const rt::String& name) const;
    // The key of the element under the key rule; "" without one.
    rt::String key(const rt::String& name) const;
    rt::String property() const { return key(u"property"); }
    // The key as a whole number, fallback when it is absent or not a finite number.
    std::int32_t integer(const rt::String& name, std::int32_t fallback = 0) const;
    // The key decoded as JSON (a text style, a property object); null when it is absent or does
    // not decode.
    rt::Value json(const rt::String& name) const;

    // Copies the element's own `property` onto target (logged when it does not decode).
    void dress(rt::Object& target) const;

    // The listed parts, as above; the receiver is the container when none is given.
    void build(rt::DisplayObjectContainer& container, rt::Object& receiver,
               std::initializer_list<Kind> kinds = {Kind::DisplayObject, Kind::Pic, Kind::StaticText, Kind::Text,
                                                    Kind::Button, Kind::GameButton}) const;
    void build(rt::DisplayObjectContainer& container) const;
    // Whether part is a stand-in build made for a field the document lacks (a view that makes
    // such a part itself replaces it).
    static bool isStandIn(const rt::Ref<rt::DisplayObject>& part);
    // No part at all, or a stand-in: what a view tests before making a part of its own.
    static bool missing(const rt::Ref<rt::DisplayObject>& part) { return !part || isStandIn(part); }

    // The part dressed by the entry, named name (the entry's name when none is given) and added
    // to container; the part itself. A null part is logged and placed nowhere.
    template <class T>
    rt::Ref<T> place(rt::Ref<T> part, const rt::String& entry, rt::DisplayObjectContainer& container,
                     const rt::String& name = u"") const {
        placePart(part, entry, container, name);
        return part;
    }
    // An instance of the class named by the entry's `view`, placed as above; null (logged) when the
    // entry names no class that can be made.
    rt::Ref<rt::DisplayObject> view(const rt::String& entry, rt::DisplayObjectContainer& container,
                                    const rt::String& name = u"") const;
    // The same into a field: the view when it is of the field's class, else (no view, or one of
    // another class) an invisible stand-in of that class as build makes, so the field is never
    // empty.
    template <class T>
    void viewInto(rt::Ref<T>& field, const rt::String& entry, rt::DisplayObjectContainer& container,
                  const rt::String& name = u"") const {
        if (auto made = rt::as<T>(view(entry, container, name))) {
            field = made;
            return;
        }
        field = rt::as<T>(standInFor(T::staticClassInfo(), name.isEmpty() ? entry : name));
    }
    // An invisible stand-in of that class named name, outside any display list; null when no
    // part can stand in for it.
    static rt::Ref<rt::DisplayObject> standInFor(const rt::ClassInfo& declared, const rt::String& name);

private:
    void placePart(const rt::Ref<rt::DisplayObject>& part, const rt::String& entry,
                   rt::DisplayObjectContainer& container, const rt::String& name) const;

    rt::Ref<rt::XML> _xml;
};

}  // namespace game::ui

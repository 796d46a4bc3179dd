#include "game/ui/Layout.h"

#include <cmath>
#include <algorithm>
#include <memory>
#include <set>
#include <unordered_map>
#include <string>

#include "game/display/GameTextField.h"
#include "game/ui/GameButton.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "game/utils/SimpleUIUtil.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/JSON.h"
#include "rt/Reflection.h"
#include "rt/SimpleButton.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/XML.h"

namespace game::ui {

namespace {

constexpr const char16_t* kTag = u"Layout";

rt::Ref<rt::XML> firstChild(const rt::Ref<rt::XML>& element, const rt::String& name) {
    return element ? element->firstChild(name) : nullptr;
}

// The element at a path of names below element; null when a step is missing.
rt::Ref<rt::XML> at(const rt::Ref<rt::XML>& element, const rt::String& path) {
    static const rt::String slash = u"/";
    if (!path.contains(slash)) return firstChild(element, path);  // one step: no split
    rt::Ref<rt::XML> node = element;
    for (const auto& step : path.split(u"/")) {
        node = firstChild(node, step);
        if (!node) break;
    }
    return node;
}

// The paths already reported missing since the last reset.
struct MissingPaths : rt::Object {
    std::set<std::string> paths;
};

void reportMissing(const rt::String& path) {
    const auto& missing = rt::Singletons::instance<MissingPaths>([] { return rt::make<MissingPaths>(); });
    if (missing->paths.insert(path.toUtf8()).second) utils::Log::print(kTag, u"no layout element", path);
}

// Copies a JSON text onto target; a text that does not decode is logged and changes nothing.
void dressWith(rt::Object& target, const rt::String& json, const rt::String& what) {
    if (json.isEmpty()) return;
    try {
        utils::Initialization::initJsonString(target, json);
    } catch (const rt::Error& e) {
        utils::Log::print(kTag, u"a property that does not decode:", what, e.message());
    }
}

// The declared fields already reported as having no stand-in since the last reset ("Class.field").
struct MissingFields : rt::Object {
    std::set<std::string> fields;
};

// The stand-ins made so far, by address (an address reused by a later object is told apart by
// its weak reference).
struct StandIns : rt::Object {
    std::unordered_map<const rt::Object*, std::weak_ptr<rt::Object>> parts;
    std::size_t purgeAt = 256;

    void add(const rt::Ref<rt::DisplayObject>& part) {
        if (parts.size() >= purgeAt) {
            std::erase_if(parts, [](const auto& entry) { return entry.second.expired(); });
            purgeAt = std::max<std::size_t>(256, parts.size() * 2);
        }
        parts[part.get()] = part.shared();
    }
};

StandIns& standIns() { return *rt::Singletons::instance<StandIns>([] { return rt::make<StandIns>(); }); }

// An empty part of the declared class: the class's own instance when it can be made without
// arguments, else a sprite where a sprite fits the field; null when neither serves.
rt::Ref<rt::DisplayObject> standIn(const rt::ClassInfo& declared) {
    rt::Ref<rt::DisplayObject> part;
    if (&declared == &GameButton::staticClassInfo())  // a game button needs a skin and a label
        return rt::make<GameButton>(rt::make<rt::SimpleButton>(), rt::make<display::GameTextField>());
    if (declared.constructible()) part = rt::as<rt::DisplayObject>(declared.create());
    if (!part && rt::Sprite::staticClassInfo().isA(declared)) part = rt::make<rt::Sprite>();
    return part;
}

// Every display-object field of the receiver's class table still empty gets an invisible part
// of its declared class, kept out of the display list and named after the field.
void fillDeclared(rt::Object& receiver) {
    const rt::ClassInfo& info = receiver.classInfo();
    const rt::ClassInfo& display = rt::DisplayObject::staticClassInfo();
    for (const rt::MemberInfo* member : info.members()) {
        if (member->kind != rt::MemberInfo::Kind::Variable || !member->classOf_ || !member->readable ||
            !member->writable)
            continue;
        const rt::ClassInfo& declared = member->classOf_();
        if (!declared.isA(display) || !member->get(receiver).isNullish()) continue;
        auto part = Layout::standInFor(declared, member->name);
        if (!part) {
            // Said once a field, however often a view of the class is built.
            const auto& missing = rt::Singletons::instance<MissingFields>([] { return rt::make<MissingFields>(); });
            if (missing->fields.insert((info.name() + u"." + member->name).toUtf8()).second)
                utils::Log::print(kTag, u"no part can stand in for", info.name(), member->name);
            continue;
        }
        member->set(receiver, rt::Value(part));
    }
}

}  // namespace

Layout Layout::of(const rt::Ref<rt::XML>& document, const rt::String& path) {
    const auto element = at(document, path);
    if (!element) {
        reportMissing(path);
        return Layout();
    }
    return Layout(element->copy());
}

Layout Layout::entry(const rt::String& name) const { return Layout(at(_xml, name)); }

rt::String Layout::key(const rt::String& name) const {
    if (!_xml) return u"";
    const rt::String attribute = _xml->attribute(name);
    if (!attribute.isEmpty()) return attribute;
    const auto child = firstChild(_xml, name);
    return child ? child->text()->toString() : rt::String(u"");
}

std::int32_t Layout::integer(const rt::String& name, std::int32_t fallback) const {
    const rt::String text = key(name);
    if (text.isEmpty()) return fallback;
    const double d = rt::toNumber(rt::Value(text));
    return std::isfinite(d) ? rt::toInt32(d) : fallback;
}

rt::Value Layout::json(const rt::String& name) const {
    const rt::String text = key(name);
    if (text.isEmpty()) return rt::null;
    try {
        return utils::MyJson::parse(text);
    } catch (const std::exception&) {
        return rt::null;
    }
}

void Layout::dress(rt::Object& target) const {
    if (_xml) dressWith(target, property(), _xml->name());
}

void Layout::build(rt::DisplayObjectContainer& container, rt::Object& receiver,
                   std::initializer_list<Kind> kinds) const {
    using utils::SimpleUIUtil;
    for (const Kind kind : _xml ? kinds : std::initializer_list<Kind>{}) {
        switch (kind) {
            case Kind::DisplayObject: SimpleUIUtil::takeDisplayObject(_xml, container, receiver); break;
            case Kind::Pic: SimpleUIUtil::takePic(_xml, container, receiver); break;
            case Kind::StaticText: SimpleUIUtil::takeStaticText(_xml, container); break;
            case Kind::Text: SimpleUIUtil::takeText(_xml, container, receiver); break;
            case Kind::Button: SimpleUIUtil::takeButton(_xml, container, receiver); break;
            case Kind::GameButton: SimpleUIUtil::takeGameButton(_xml, container, receiver); break;
        }
    }
    fillDeclared(receiver);
}

void Layout::build(rt::DisplayObjectContainer& container) const { build(container, container); }

rt::Ref<rt::DisplayObject> Layout::standInFor(const rt::ClassInfo& declared, const rt::String& name) {
    auto part = standIn(declared);
    if (!part) return nullptr;
    part->setName(name);
    part->setVisible(false);
    standIns().add(part);
    return part;
}

bool Layout::isStandIn(const rt::Ref<rt::DisplayObject>& part) {
    if (!part) return false;
    const auto& parts = standIns().parts;
    const auto found = parts.find(part.get());
    return found != parts.end() && found->second.lock().get() == part.get();
}

void Layout::placePart(const rt::Ref<rt::DisplayObject>& part, const rt::String& entryName,
                       rt::DisplayObjectContainer& container, const rt::String& name) const {
    if (!part) {
        utils::Log::print(kTag, u"nothing to place for", entryName);
        return;
    }
    part->setName(name.isEmpty() ? entryName : name);
    dressWith(*part, entry(entryName).property(), entryName);
    container.addChild(part);
}

rt::Ref<rt::DisplayObject> Layout::view(const rt::String& entryName, rt::DisplayObjectContainer& container,
                                        const rt::String& name) const {
    const Layout at = entry(entryName);
    const rt::String className = at.empty() ? rt::String() : at.key(u"view");
    auto made = utils::Initialization::instanceOf<rt::DisplayObject>(className);
    if (!made) {
        utils::Log::print(kTag, u"no view for the layout entry", entryName);
        return nullptr;
    }
    placePart(made, entryName, container, name);
    return made;
}

}  // namespace game::ui

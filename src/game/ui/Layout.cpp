#include "game/ui/Layout.h"

#include <cmath>
#include <set>
#include <string>

#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "game/utils/SimpleUIUtil.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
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
    if (!_xml) return;
    using utils::SimpleUIUtil;
    for (const Kind kind : kinds) {
        switch (kind) {
            case Kind::DisplayObject: SimpleUIUtil::takeDisplayObject(_xml, container, receiver); break;
            case Kind::Pic: SimpleUIUtil::takePic(_xml, container, receiver); break;
            case Kind::StaticText: SimpleUIUtil::takeStaticText(_xml, container); break;
            case Kind::Text: SimpleUIUtil::takeText(_xml, container, receiver); break;
            case Kind::Button: SimpleUIUtil::takeButton(_xml, container, receiver); break;
            case Kind::GameButton: SimpleUIUtil::takeGameButton(_xml, container, receiver); break;
        }
    }
}

void Layout::build(rt::DisplayObjectContainer& container) const { build(container, container); }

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
    auto made = at.empty() ? nullptr : rt::as<rt::DisplayObject>(utils::Initialization::getInstance(at.key(u"view")));
    if (!made) {
        utils::Log::print(kTag, u"no view for the layout entry", entryName);
        return nullptr;
    }
    placePart(made, entryName, container, name);
    return made;
}

}  // namespace game::ui

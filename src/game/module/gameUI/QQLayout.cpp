#include "game/module/gameUI/QQLayout.h"

#include "com/norrik/utils/MyAction.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/SinglePanel1.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/SimpleUIUtil.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/qq/QQYellowVO.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::qqlayout {

namespace {
rt::Ref<rt::XML> first(const rt::Ref<rt::XML>& layout, const rt::String& name) {
    if (!layout) return nullptr;
    const auto list = layout->child(name);
    return list && list->length() > 0 ? list->at(0) : nullptr;
}
void dress(const rt::Ref<rt::Object>& target, const rt::String& json) {
    if (json.isEmpty()) return;
    try {
        utils::Initialization::initJsonString(target, json);
    } catch (const rt::Error& e) {
        utils::Log::print(u"QQLayout", u"a layout property that does not decode:", e.message());
    }
}

}  // namespace

rt::Ref<rt::XML> element(const rt::String& name) {
    const auto entry = first(common::Constants::UIC_GAME_UI(), name);
    return entry ? entry->copy() : nullptr;
}

rt::String property(const rt::Ref<rt::XML>& layout, const rt::String& entry) {
    const auto node = first(layout, entry);
    return node ? node->attribute(u"property") : rt::String(u"");
}

rt::Ref<rt::DisplayObject> viewOf(const rt::Ref<rt::XML>& layout, const rt::String& entry, const rt::String& name,
                                  rt::DisplayObjectContainer& parent) {
    const auto node = first(layout, entry);
    auto obj = node ? rt::as<rt::DisplayObject>(utils::Initialization::getInstance(node->attribute(u"view"))) : nullptr;
    if (!obj) {
        utils::Log::print(u"QQLayout", u"no view for the layout entry", entry);
        return nullptr;
    }
    obj->setName(name);
    dress(obj, node->attribute(u"property"));
    parent.addChild(obj);
    return obj;
}

rt::Ref<rt::DynObject> buildParts(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& panel, bool statics) {
    auto parts = rt::make<rt::DynObject>();
    auto scratch = rt::make<rt::Sprite>();
    utils::SimpleUIUtil::takeDisplayObject(layout, *scratch, *parts);
    utils::SimpleUIUtil::takeButton(layout, *scratch, *parts);
    utils::SimpleUIUtil::takeText(layout, *scratch, *parts);
    if (statics) utils::SimpleUIUtil::takeStaticText(layout, *scratch);
    while (scratch->numChildren() > 0) panel.addChild(scratch->getChildAt(0));
    return parts;
}

rt::Ref<rt::Sprite> box(const rt::Ref<rt::XML>& layout, const rt::String& name, rt::DisplayObjectContainer& panel) {
    auto sprite = rt::make<rt::Sprite>();
    sprite->setName(name);
    dress(sprite, property(layout, name));
    panel.addChild(sprite);
    return sprite;
}

void openMembershipPage(bool yearly) {
    const auto& qq = model::MainModelLocator::getInstance()->qq;
    const auto yellow = qq ? qq->yellow() : nullptr;
    if (!yellow) return;
    com::norrik::utils::MyAction::gotoWebPage(yearly ? yellow->year_url : yellow->url, u"_blank");
}

void placeAndShow(const rt::Ref<SinglePanel1>& panel, bool made, const rt::Value& value) {
    const auto& ui = common::Common::ui();
    if (made && ui) ui->centerToStage(panel);
    panel->setValue(value);
    if (ui) ui->addToView3Layer(panel);
}

void show(const rt::Ref<rt::DisplayObject>& obj, bool visible) {
    if (obj) obj->setVisible(visible);
}

}  // namespace game::module::gameUI::qqlayout

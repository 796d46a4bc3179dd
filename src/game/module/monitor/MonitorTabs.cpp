#include "game/module/monitor/MonitorTabs.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/monitor/MonitorItems.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/SimpleUIUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/monitor/MonitorVO.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"

namespace game::module::monitor {

RT_DEFINE_CLASS(MonitorTab, "game.module.monitor.MonitorTab") {}
RT_DEFINE_CLASS(NetTab, "game.module.monitor.NetTab") {}
RT_DEFINE_CLASS(SocketTab, "game.module.monitor.SocketTab") {}

namespace {

rt::Ref<rt::XML> element(const rt::Ref<rt::XML>& node, const rt::String& name) {
    auto list = node ? node->child(name) : nullptr;
    return list && list->length() > 0 ? list->at(0) : nullptr;
}

rt::String text(const rt::Ref<rt::XML>& node) { return node ? node->toString() : rt::String(u""); }

std::int32_t integer(const rt::Ref<rt::XML>& node) { return rt::toInt32(rt::Value(text(node))); }

}  // namespace

MonitorTab::MonitorTab(const rt::String& layoutName, const rt::String& item, const rt::ClassInfo& rowClass,
                       const rt::String& list, const rt::String& flaggedList, bool flag)
    : _rowClass(&rowClass), _listName(list), _flaggedList(flaggedList), _flag(flag) {
    const auto& doc = common::Constants::UIC_GAME_UI();
    _config = element(doc, layoutName) ? element(doc, layoutName)->copy() : nullptr;
    // The named parts land here first (the tab has no reference of its own while it is made).
    auto view = rt::make<rt::Sprite>();
    view->setName(u"view");
    addChild(view);
    const auto parts = rt::make<rt::DynObject>();
    utils::SimpleUIUtil::takeDisplayObject(_config, *view, *parts);
    utils::SimpleUIUtil::takeText(_config, *view, *parts);
    utils::SimpleUIUtil::takeStaticText(element(_config, item), *view);
    bgShape = parts->get(u"bgShape").as<rt::DisplayObject>();
    clearText = parts->get(u"clearText").as<display::GameTextField>();
    _vo = MonitorManager::getInstance()->monitorVO();

    scrollBar = rt::make<components::MyScrollBar>();
    scrollBar->setName(u"scrollBar");
    utils::Initialization::init(scrollBar, nullptr, rt::null, text(element(element(_config, u"scrollBar"), u"property")));
    addChild(scrollBar);

    // Both bindings exist for the tab's life; only its own list's is bound, while it is shown.
    const auto setter = [this](const rt::Value& value) { setList(value); };
    _listBind = utils::bind::BindUtils::bindSetter(setter, _vo, list);
    _flaggedListBind = utils::bind::BindUtils::bindSetter(setter, _vo, flaggedList);
    _listBind->unbind();
    _flaggedListBind->unbind();
    init();
    if (clearText) clearText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"200813"), u"#"));
}

MonitorTab::~MonitorTab() {
    if (_listBind) _listBind->clear();
    if (_flaggedListBind) _flaggedListBind->clear();
}

void MonitorTab::init() { scrollBar->setHeight(integer(element(element(_config, u"config"), u"scrollHeight")), 20); }

void MonitorTab::startup() {
    GameSprite::startup();
    const auto value = rt::getProperty(*_vo, ownList());
    (_flag ? _flaggedListBind : _listBind)->bind();
    buildList(value.as<utils::HashMap>());
    if (clearText) _tabListeners.on(*clearText, rt::MouseEvent::CLICK, this, &MonitorTab::clearClickHandler);
}

void MonitorTab::reset() {
    _listBind->unbind();
    _flaggedListBind->unbind();
    GameSprite::reset();
    if (clearText) _tabListeners.off(*clearText, rt::MouseEvent::CLICK, this, &MonitorTab::clearClickHandler);
}

void MonitorTab::setList(const rt::Value& value) {
    const auto map = value.as<utils::HashMap>();
    if (!map || map->length() == 0) {
        if (_list) _list->setData(nullptr);
        return;
    }
    buildList(map);
}

void MonitorTab::buildList(const rt::Ref<utils::HashMap>& map) {
    const auto listElement = element(_config, u"list");
    auto list = rt::make<components::velmarComponents::List>(map ? map->length() : 0, 1, _rowClass, 0, 0);
    list->setName(u"list");
    utils::Initialization::init(list, nullptr, rt::null, text(element(listElement, u"property")));
    if (_list && _list->parent()) _list->parent()->removeChild(_list);
    _list = list;
    addChild(list);
    list->setData(map);
    scrollBar->setSource(list, integer(element(listElement, u"lineHeight")),
                         integer(element(element(_config, u"config"), u"width")), true);
}

void MonitorTab::clearClickHandler(rt::MouseEvent&) { rt::setProperty(*_vo, ownList(), rt::Value(rt::make<utils::HashMap>())); }

NetTab::NetTab(bool isError)
    : MonitorTab(u"netTab", u"netItem", NetItem::staticClassInfo(), u"netHashMap", u"errorHashMap", isError) {}

SocketTab::SocketTab(bool isReceive)
    : MonitorTab(u"socketTab", u"socketItem", SocketItem::staticClassInfo(), u"socketErrorHashMap",
                 u"socketReceiveHashMap", isReceive) {}

}  // namespace game::module::monitor

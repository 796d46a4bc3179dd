#include "game/module/gameUI/chatnew/ChatNew.h"

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/BottomToolsBar.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "game/net/HandlerRegister.h"
#include "game/ui/Layout.h"
#include "game/net/SocketResponseData.h"
#include "game/utils/Log.h"
#include "game/utils/SystemManager.h"
#include "rt/DynObject.h"
#include "rt/HtmlText.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChatNew, "game.module.gameUI.chatnew.ChatNew") { c.implements<IChat>(); }

ChatNew::ChatNew(Token) {
    _appSevicetimetext = rt::make<rt::TextField>();
    _appSevicetimetext->setName(u"appSevicetimetext");
    addChild(_appSevicetimetext);
    auto info = rt::make<rt::TextField>();
    info->setName(u"seviceInforTxt");
    addChild(info);
    _appChatLayer = rt::make<rt::Sprite>();
    _appChatLayer->setName(u"appChatLayer");
    addChild(_appChatLayer);
}

void ChatNew::onCreated(Token) {
    initAnnouncement();
    if (common::AppConfig::isApp()) takeBarClock();
    net::HandlerRegister::chatWindowHandler() = [](const rt::Ref<net::SocketResponseData>& data) {
        if (ChatNew::exists() && data) ChatNew::getInstance()->addMsg(messageOf(data));
    };
}

void ChatNew::initAnnouncement() {
    _announcement = rt::make<announcement::Announcement>();
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/announcement").dress(*_announcement);
    _announcement->setName(u"announcement");
    if (common::AppConfig::isApp()) {
        _announcement->setX(170);
        _announcement->setY(239 - 34 * common::Common::game_ui_scale());
    }
    addChild(_announcement);
    _announceY = rt::toInt32(_announcement->y() - 4);
    _announcement->init();
}

void ChatNew::takeBarClock() {
    const auto& main = common::CommonNew::mainMc();
    for (std::int32_t i = 0; main && i < main->numChildren(); ++i) {
        auto bar = rt::as<BottomToolsBar>(main->getChildAt(i));
        if (!bar || !bar->_timeGameTextfield) continue;
        removeChild(_appSevicetimetext);
        auto clock = bar->_timeGameTextfield;
        clock->setName(u"appSevicetimetext");
        clock->setStroke(0);
        clock->setSize(14);
        clock->setVisible(false);
        addChildAt(clock, 0);
        _appSevicetimetext = clock;
        return;
    }
}

rt::Value ChatNew::messageOf(const rt::Ref<net::SocketResponseData>& data) {
    auto msg = rt::make<rt::DynObject>();
    msg->set(u"sender", data->sender);
    msg->set(u"body", data->body);
    msg->set(u"type", data->type);
    msg->set(u"to", data->to);
    msg->set(u"sid", data->sid);
    msg->set(u"mine", data->mine);
    return rt::Value(msg);
}

void ChatNew::addMsg(const rt::Value& msg) {
    auto system = utils::SystemManager::getInstance();
    if (system->parseTextClickToDo(msg)) return;
    if (!msg.isObject()) return;
    const rt::Value bodyValue = rt::getProperty(msg, u"body");
    if (bodyValue.isNullish()) return;
    const rt::String body = rt::toString(bodyValue);
    const bool server = utils::SystemManager::isServerMessage(msg);
    rt::Value name = rt::getProperty(msg, u"sender");
    rt::String text;
    if (server) {
        if (body.contains(utils::SystemManager::SYSTEM_INFO_BS)) name = utils::SystemManager::getNotifyString(body);
        text = utils::SystemManager::serverText(system->initString(body, msg));
    } else {
        if (name.isString()) name = rt::HtmlText::escape(name.asString());
        text = rt::HtmlText::escape(body);
    }
    if (text.isEmpty()) return;
    auto line = rt::make<rt::DynObject>();
    line->set(u"channel", rt::getProperty(msg, u"type"));
    line->set(u"body", text);
    line->set(u"name", name);
    line->set(u"to", rt::getProperty(msg, u"to"));
    line->set(u"mine", rt::getProperty(msg, u"mine"));
    line->set(u"sid", rt::getProperty(msg, u"sid"));
    ShowMsg(rt::Value(line));
    utils::Log::print(this, msg);
}

void ChatNew::ShowMsg(const rt::Value& msg) { _shown.push_back(msg); }

void ChatNew::show() {
    _isShow = true;
    setVisible(true);
}

void ChatNew::hide() {
    _isShow = false;
    setVisible(false);
}

rt::Ref<rt::DisplayObject> ChatNew::appSevicetimetext() const { return _appSevicetimetext; }
rt::Ref<rt::DisplayObject> ChatNew::announcement() const { return _announcement; }

}  // namespace game::module::gameUI::chatnew

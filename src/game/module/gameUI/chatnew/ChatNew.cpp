#include "game/module/gameUI/chatnew/ChatNew.h"

#include "rt/TextField.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChatNew, "game.module.gameUI.chatnew.ChatNew") { c.implements<IChat>(); }

ChatNew::ChatNew(Token) {
    _appSevicetimetext = rt::make<rt::TextField>();
    _appSevicetimetext->setName(u"appSevicetimetext");
    addChild(_appSevicetimetext);
    _announcement = rt::make<rt::TextField>();
    _announcement->setName(u"announcement");
    addChild(_announcement);
    auto info = rt::make<rt::TextField>();
    info->setName(u"seviceInforTxt");
    addChild(info);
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

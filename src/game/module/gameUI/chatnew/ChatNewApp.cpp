// The app build's chat bar and full chat view.
#include <algorithm>

#include "assets/SymbolRegistry.h"
#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/components/MyScrollBar.h"
#include "game/utils/Log.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"

namespace game::module::gameUI::chatnew {

namespace {

// A clickable part: the skin's symbol when the library has it, else a plain area.
rt::Ref<rt::Sprite> part(const char16_t* name, const char16_t* symbol, double w, double h) {
    rt::Ref<rt::Sprite> s = symbol ? assets::Symbols::createFromData<rt::Sprite>(symbol) : nullptr;
    if (!s) {
        s = rt::make<rt::Sprite>();
        s->graphics()->beginFill(0x000000, 0.01);
        s->graphics()->drawRect(0, 0, w, h);
        s->graphics()->endFill();
    }
    s->setName(name);
    s->setButtonMode(true);
    return s;
}

rt::Ref<rt::MovieClip> tab(const char16_t* name, double x) {
    const auto& symbols = assets::SymbolRegistry::getInstance();
    rt::Ref<rt::MovieClip> clip;
    if (symbols && symbols->definitionOf(u"gameUI.chat.channel")) clip = assets::Symbols::create<rt::MovieClip>(u"gameUI.chat.channel");
    if (!clip) {
        clip = rt::make<rt::MovieClip>();
        clip->graphics()->beginFill(0x000000, 0.01);
        clip->graphics()->drawRect(0, 0, 60, 22);
        clip->graphics()->endFill();
    }
    clip->setName(name);
    clip->setX(x);
    clip->gotoAndStop(1);
    return clip;
}

}  // namespace

void ChatNew::buildAppView() {
    const double h = common::AppConfig::APP_CHAT_USE_HEIGHT();
    _appChatShowBtn = part(u"appChatShowBtn", nullptr, 60, 40);
    _appChatBar->addChild(_appChatShowBtn);
    _appChatInfoLayer = rt::make<rt::Sprite>();
    _appChatInfoLayer->setName(u"appChatInfoLayer");
    _appChatInfoLayer->setY(40);
    _appChatLayer->addChild(_appChatInfoLayer);
    const std::pair<const char16_t*, std::uint32_t> tabs[] = {{u"worldchatBtn", ChatManager::CHANNEL_ALL},
                                                              {u"guildchatBtn", ChatManager::CHANNEL_GUILD},
                                                              {u"personalchatBtn", ChatManager::CHANNEL_PRIVATE},
                                                              {u"gmchatBtn", ChatManager::CHANNEL_TIP}};
    double x = 0;
    for (const auto& [name, channel] : tabs) {
        auto t = tab(name, x);
        x += 70;
        _appChatLayer->addChild(t);
        _appTabs.emplace_back(t, channel);
        rt::Weak<rt::MovieClip> weak(t);
        t->addEventListener(rt::MouseEvent::CLICK, rt::weakly(this, [this, weak](rt::Event&) {
            if (auto clip = weak.lock()) setAppShowClick(clip);
        }));
    }
    const double rowY = h > 33 ? h - 33 : 0;
    _appChannelBtn = part(u"appChannelBtn", nullptr, 80, 30);
    _appChannelName = rt::make<rt::TextField>();
    _appChannelName->setName(u"channelName");
    _appChannelName->setMouseEnabled(false);
    _appChannelBtn->addChild(_appChannelName);
    _appFaceIcon = part(u"appFaceIcon", nullptr, 30, 30);
    _appChatInputText = rt::make<rtf::RichTextField>();
    _appChatInputText->setName(u"appChatInputText");
    _appChatInputText->textfield()->setType(u"input");
    _appChatInputText->setSize(400, 30);
    _appChatSendBtn = part(u"appChatSendBtn", nullptr, 80, 30);
    _appClearBtn = part(u"appClearBtn", nullptr, 30, 30);
    _appChatBack = part(u"appChatBack", nullptr, 60, 30);
    double rowX = 0;
    for (const rt::Ref<rt::Sprite>& p : {_appChannelBtn, _appFaceIcon, rt::Ref<rt::Sprite>(_appChatInputText), _appChatSendBtn,
                                         _appClearBtn}) {
        p->setX(rowX);
        p->setY(rowY);
        rowX += p == _appChatInputText ? 410 : 90;
        _appChatLayer->addChild(p);
    }
    _appChatBack->setX(300);
    _appChatLayer->addChild(_appChatBack);
    // The list's scroll bar (app build): the list goes into it when it is first filled. Without
    // the layout's scroll bar skin the list stays as it is.
    if (common::AppConfig::isApp()) {
        try {
            auto bar = rt::make<components::MyScrollBar>();
            bar->setName(u"appscrollBar");
            const double w = common::AppConfig::APP_CHAT_USE_WIDTH();
            bar->setX(w > 30 ? w - 30 : 0);
            bar->setY(_appChatInfoLayer->y());
            bar->setHeight(static_cast<std::int32_t>(std::max(30.0, rowY - _appChatInfoLayer->y() - 5)), 30);
            bar->clear();
            _appChatLayer->addChild(bar);
            _appscrollBar = bar;
        } catch (const std::exception& e) {
            utils::Log::print(this, rt::String(u"no scroll bar for the app chat list: ") + rt::String::fromUtf8(e.what()));
        }
    }
    _appChatLayer->setVisible(false);

    auto on = [this](const rt::Ref<rt::Sprite>& target, void (ChatNew::*fn)()) {
        target->addEventListener(rt::MouseEvent::CLICK, rt::weakly(this, [this, fn](rt::Event& e) {
            (this->*fn)();
            e.stopPropagation();
        }));
    };
    on(_appChatShowBtn, &ChatNew::showAppChatView);
    on(_appChatBack, &ChatNew::hideAppChatView);
    on(_appChatSendBtn, &ChatNew::appsendMessage);
    on(_appChannelBtn, &ChatNew::appChangeChannelClick);
    on(_appClearBtn, &ChatNew::appClearClick);
    on(_appFaceIcon, &ChatNew::eipClickHandler);
}

void ChatNew::showAppChatView() {
    const auto& ui = common::Common::ui();
    if (ui) ui->hideGuide();
    common::Common::IS_HIDE_APP_CHAT() = true;
    if (ui) ui->addToTopLayer(_appChatLayer);
    _appChatLayer->setVisible(true);
    _appChatBar->setVisible(false);
    _appChatShowBtn->setVisible(false);
    _appChatCentent->setVisible(false);
    if (ui) ui->hideGuide();
}

void ChatNew::hideAppChatView() {
    common::Common::IS_HIDE_APP_CHAT() = false;
    _appChatLayer->setVisible(false);
    guide::GuideManager::getInstance()->checkData();
    appShowBottomChat();
}

void ChatNew::appShowBottomChat() {
    _appChatBar->setVisible(true);
    _appChatShowBtn->setVisible(true);
    _appChatCentent->setVisible(true);
    _input->clear();
}

void ChatNew::setAppShowClick(const rt::Ref<rt::DisplayObject>& target) {
    for (const auto& [clip, channel] : _appTabs) {
        if (clip != target) continue;
        showChannelId = channel;
        sendChannelId = channel;
    }
    if (common::AppConfig::isApp()) setAppShowBtn();
}

void ChatNew::setAppShowBtn() {
    if (!_appChatInfoLayer) return;
    for (const auto& [clip, channel] : _appTabs) clip->gotoAndStop(channel == showChannelId ? 2 : 1);
    _appChatInfoLayer->removeChildren();
    bool listed = false;
    for (const auto& [clip, channel] : _appTabs) listed = listed || channel == showChannelId;
    auto view = getChatContainer();
    std::uint32_t lines = 0;
    for (std::int32_t i = 0; listed && i < view->numChildren(); ++i) {
        auto line = rt::as<ChatItem>(view->getChildAt(i));
        if (!line) continue;
        const bool belongs = showChannelId == ChatManager::CHANNEL_ALL
                                 ? line->channel != ChatManager::CHANNEL_TIP && line->checkItem()
                                 : line->channel == showChannelId;
        if (!belongs) continue;
        auto copy = rt::make<ChatItem>(line->data, true, true);
        copy->setY(30.0 * lines);
        lines += copy->appChatItemLine();
        _appChatInfoLayer->addChild(copy);
    }
    ShowChannelMsg(showChannelId);
    ShowScrollBar();
    if (_appscrollBar) {
        _appscrollBar->source(_appChatInfoLayer);
        _appscrollBar->setMaxY();
    }
}

void ChatNew::appClearClick() {
    _appChatInputText->clear();
    _appChatInfoLayer->removeChildren();
    _appChatCentent->removeChildren();
    auto view = getChatContainer();
    while (view->numChildren() > 0) view->removeChildAt(0);
}

void ChatNew::appChangeChannelClick() {
    auto options = ChatUserOptionTipPanel::getInstance();
    options->clearChatSendChannelOption();
    options->initChatSendChannelOption();
}

void ChatNew::eipClickHandler() {
    auto options = ChatUserOptionTipPanel::getInstance();
    options->clear();
    options->initChatEipOption();
}

void ChatNew::appsendMessage() { sendFrom(_appChatInputText, false); }

}  // namespace game::module::gameUI::chatnew

#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatNewHelpers.h"
#include "game/module/achievement/finding/FindingToolTip.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/module/gameUI/chatnew/ChatEipItem.h"
#include "game/module/gameUI/chatnew/ChatEipSimpleVO.h"
#include "game/utils/HashMap.h"
#include "game/module/gameUI/chatnew/rtf/ShortcutPlugin.h"
#include "game/common/Config.h"
#include "com/norrik/utils/MyAction.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/BottomToolsBar.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "game/vo/main/MainVO.h"
#include "rt/Point.h"
#include "game/net/HandlerRegister.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/net/SocketResponseData.h"
#include "game/utils/Log.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/net/ChatControl.h"
#include "rt/MouseEvent.h"
#include "rt/tween/TweenLite.h"
#include "rt/tween/TweenMax.h"
#include "rt/Stage.h"
#include "rt/HtmlText.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/XML.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChatNew, "game.module.gameUI.chatnew.ChatNew") {
    c.implements<IChat>();
    c.var(u"_chat", &ChatNew::_chat).var(u"eipBtn", &ChatNew::_eipBtn).var(u"chatSetBtn", &ChatNew::_chatSetBtn);
    c.var(u"gmBtn", &ChatNew::_gmBtn).var(u"forumBtn", &ChatNew::_forumBtn).var(u"expandBtn", &ChatNew::_expandBtn);
}

namespace chatnewhelpers {
rt::String lang(const char16_t* id) {
    const auto& config = common::CommonNew::config();
    return config ? config->getLanguage(id) : rt::String(id);
}
}  // namespace chatnewhelpers

using namespace chatnewhelpers;

ChatNew::ChatNew(Token) {
    _appSevicetimetext = rt::make<rt::TextField>();
    _appSevicetimetext->setName(u"appSevicetimetext");
    addChild(_appSevicetimetext);
    auto info = rt::make<display::GameTextField>();
    info->setName(u"seviceInforTxt");
    info->setVisible(false);
    addChild(info);
    _appChatLayer = rt::make<rt::Sprite>();
    _appChatLayer->setName(u"appChatLayer");
    addChild(_appChatLayer);
    auto named = [](const char16_t* name) {
        auto s = rt::make<rt::Sprite>();
        s->setName(name);
        return s;
    };
    const auto chatLayout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew");
    // The web panel: the layout's clip "_chat" holds the line container, the scroll bar, the send
    // button and the input background; a child the clip lacks is made in it under its name.
    // Without the clip these are plain parts of the window.
    chatLayout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    const bool panel = !ui::Layout::missing(_chat);
    auto panelPart = [&](const rt::Ref<rt::Sprite>& holder, const char16_t* child) {
        auto part = rt::as<rt::Sprite>(holder->getChildByName(child));
        if (!part) {
            part = named(child);
            holder->addChild(part);
        }
        return part;
    };
    if (panel) {
        _msgContainer = panelPart(_chat, u"MsgContainer");
        _msgContainer->removeChildren();  // it holds chat lines only
    } else {
        _msgContainer = named(u"MsgContainer");
        addChild(_msgContainer);
    }
    _tipContainer = named(u"tipContainer");
    _tipContainer->setVisible(false);
    if (panel) _chat->addChild(_tipContainer);
    else addChild(_tipContainer);
    _appChatBar = rt::make<rt::Sprite>();
    _appChatBar->setName(u"appChatBar");
    addChild(_appChatBar);
    _appChatCentent = rt::make<rt::Sprite>();
    _appChatCentent->setName(u"appChatCentent");
    _appChatCentent->setVisible(false);
    _appChatBar->addChild(_appChatCentent);
    _input = rt::make<rtf::RichTextField>();
    _input->setName(u"input");
    _input->textfield()->setType(u"input");
    addChild(_input);
    // The clips the layout names by view, dressed by their property; a plain part without one.
    auto viewOf = [&](const char16_t* name) {
        const auto entry = chatLayout.entry(name);
        const rt::String view = entry.key(u"view");
        rt::Ref<rt::Sprite> made;
        if (!view.isEmpty()) made = rt::as<rt::Sprite>(utils::Initialization::getInstance(view));
        if (!made) return named(name);
        if (!entry.property().isEmpty()) entry.dress(*made);
        made->setName(name);
        return made;
    };
    _chatBG = viewOf(u"chatBG");
    _chatBG->setAlpha(0);  // transparent until the pointer enters the window
    _mask = viewOf(u"mask");
    addChildAt(_chatBG, 0);  // at the bottom
    addChild(_mask);
    // A clip masks one object: the tip lines get a mask of their own, of the same view.
    if (_mask->width() > 0 && _mask->height() > 0) {
        _tipMask = viewOf(u"mask");
        _tipMask->setName(u"tipMask");
        addChild(_tipMask);
        _msgContainer->setMask(_mask);
        _tipContainer->setMask(_tipMask);
    }
    if (!chatLayout.entry(u"sendType").key(u"view").isEmpty()) {
        _sendType = viewOf(u"sendType");
        addChild(_sendType);
    }
    if (panel) {
        _scrollBar = panelPart(_chat, u"ScrollBar");
        _barBG = panelPart(_scrollBar, u"BG");
        _up = panelPart(_scrollBar, u"Up");
        _down = panelPart(_scrollBar, u"Down");
        _bar = panelPart(_scrollBar, u"Bar");
    } else {
        _scrollBar = named(u"ScrollBar");
        _up = named(u"Up");
        _down = named(u"Down");
        _bar = named(u"Bar");
        _barBG = named(u"BG");
        for (const auto& part : {_barBG, _up, _down, _bar}) _scrollBar->addChild(part);
        _up->setHeight(0);
    }
    // The buttons are the layout's display objects of their names (a plain part without one).
    auto button = [&](rt::Ref<rt::Sprite>& part, const char16_t* name) {
        if (ui::Layout::missing(part)) part = named(name);
    };
    button(_expandBtn, u"expandBtn");
    _chatSetting = viewOf(u"chatSetting");
    // Without its skin in the layout the clear link is a stand-in with nothing drawn: nothing a
    // player could tap, so it takes no mouse.
    if (chatLayout.entry(u"chatSetting").key(u"view").isEmpty()) _chatSetting->setMouseEnabled(false);
    button(_chatSetBtn, u"chatSetBtn");
    button(_eipBtn, u"eipBtn");
    _eipData = rt::make<utils::HashMap>();
    for (int n = 1; n <= 25; ++n) _eipData->add(rt::Value(rt::make<ChatEipSimpleVO>(rt::String(ChatEipItem::EIP) + rt::numberToString(n), n)));
    button(_gmBtn, u"gmBtn");
    button(_forumBtn, u"forumBtn");
    _sendBtn = panel ? panelPart(_chat, u"SendBtn") : named(u"sendBtn");
    for (const auto& button : {_expandBtn, _chatSetting, _chatSetBtn, _eipBtn, _gmBtn, _forumBtn, _sendBtn}) {
        button->setButtonMode(true);
        // The panel's own send button stays in it, and the settings clip goes into the panel.
        if (panel && button == _sendBtn) continue;
        if (panel && button == _chatSetting) _chat->addChild(button);
        else addChild(button);
    }
    _down->setY(initCmcMaxHeight - 20);
    _scrollBar->setVisible(false);
    if (!panel) addChild(_scrollBar);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew");
    if (!layout.property().isEmpty()) layout.dress(*this);  // the HUD applies it again when it adds the window
    // The line area's width: the mask's from the layout, the background's the mask's.
    if (const auto maskWidth = layout.entry(u"config").integer(u"maskWidth"); maskWidth > 0 && _tipMask) {
        _mask->setWidth(maskWidth);
        _tipMask->setWidth(maskWidth);
        _chatBG->setWidth(_mask->width());
    }
    // The tip lines lie where the message lines do.
    _tipContainer->setX(_msgContainer->x());
    _tipContainer->setY(_msgContainer->y());
    _maxChars = layout.entry(u"input").integer(u"maxChars", 60);
    _appMaxChars = layout.entry(u"appinput").integer(u"maxChars", 60);
    _inputInitY = layout.entry(u"input").integer(u"inity");
    _inputLift = layout.entry(u"input").integer(u"initHeight");
    _appLift = layout.entry(u"appinput").integer(u"initHeight");
    _input->setY(_inputInitY);
    if (const auto& chatConfig = common::Constants::UIC_CHAT()) {
        const rt::String words = chatConfig->elements(u"item")->toString();
        if (!words.isEmpty()) stringTestArr = words.split(u"|");
    }
    // The send-channel link and the send button's label stand in the send row, placed by their
    // layout entries.
    _sendChannel = rt::make<rt::TextField>();
    _sendChannel->setName(u"sendChannel");
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/sendChannel").dress(*_sendChannel);
    addChild(_sendChannel);
    if (panel) {
        _inputBg = panelPart(_chat, u"inputBg");
    } else {
        _inputBg = named(u"inputBg");
        addChildAt(_inputBg, 1);
    }
    auto sendLab = rt::make<rt::TextField>();
    sendLab->setName(u"sendLab");
    sendLab->setMouseEnabled(false);
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/sendLab").dress(*sendLab);
    const auto& texts = common::CommonNew::config();
    sendLab->setText(texts ? texts->getLanguage(u"190117") : rt::String(u"190117"));
    addChild(sendLab);
    _sendLab = sendLab;
    refreshSendChannel();
}

ChatNew::~ChatNew() {
    net::HandlerRegister::chatWindowHandler() = nullptr;
    // The full view waits on the top layer: it goes with the window.
    if (auto layer = _appChatLayer->parent()) layer->removeChild(_appChatLayer);
}

void ChatNew::onCreated(Token) {
    buildAppView();
    refreshSendChannel();  // the app view's channel button, made just now, names the channel too
    initChannel();
    initIcon();
    initChatEip();
    wireInput(_input, false);
    wireInput(_appChatInputText, true);
    initAnnouncement();
    if (common::AppConfig::isApp()) {
        takeBarClock();
        initServerInfo();
    }
    net::HandlerRegister::chatWindowHandler() = [](const rt::Ref<net::SocketResponseData>& data) {
        if (ChatNew::exists() && data) ChatNew::getInstance()->receiveMsg(messageOf(data));
    };
    if (const auto& main = model::MainModelLocator::getInstance()->main) {
        _bindings.setter(main, u"chatKey", this, &ChatNew::setChatKey);
        _bindings.setter(main, u"role", this, &ChatNew::roleUpdate);
        _bindings.setter(main, u"nowScene", [this](const rt::Value& v) { sceneChange(rt::toInt32(v)); });
    }
}

void ChatNew::startup() {
    try {
        // The app build shows the bar and answers the full view's buttons; the web build its
        // own panel, with its send row and channel tabs, and the panel's background (in the app
        // build they would only lie, unseen, over the cool-down list and the HUD's buttons below
        // the bar). The app build's forum button shows with the right-hand menu only (the HUD's
        // toggle), as the bottom bar lies over it. The block list stays for the run.
        const bool app = common::AppConfig::isApp();
        for (const auto& part : {rt::Ref<rt::DisplayObject>(_appChatShowBtn), rt::Ref<rt::DisplayObject>(_appChatBar),
                                 rt::Ref<rt::DisplayObject>(_appChatCentent)})
            part->setVisible(app);
        // The web panel's parts: its send row, its button column and its channel tabs.
        for (const auto& part : {rt::Ref<rt::DisplayObject>(_eipBtn), rt::Ref<rt::DisplayObject>(_sendChannel),
                                 rt::Ref<rt::DisplayObject>(_input), rt::Ref<rt::DisplayObject>(_sendLab),
                                 rt::Ref<rt::DisplayObject>(_expandBtn), rt::Ref<rt::DisplayObject>(_sendBtn),
                                 rt::Ref<rt::DisplayObject>(_inputBg), rt::Ref<rt::DisplayObject>(_chatBG),
                                 rt::Ref<rt::DisplayObject>(_channelList), rt::Ref<rt::DisplayObject>(_forumBtn)})
            part->setVisible(!app);
        _chat->setVisible(!app);
        appClickHandlers(app);
        initEvent();
        tabClickHandlers(true);
        if (!common::CommonNew::canChat())
            for (const auto& part : {rt::Ref<rt::DisplayObject>(_sendBtn), rt::Ref<rt::DisplayObject>(_inputBg),
                                     rt::Ref<rt::DisplayObject>(_input), rt::Ref<rt::DisplayObject>(_sendLab),
                                     rt::Ref<rt::DisplayObject>(_eipBtn), rt::Ref<rt::DisplayObject>(_sendChannel)})
                part->setVisible(false);
        if (displayStatus) setDisplayStatus(true);  // the fading tick again
    } catch (const std::exception& e) {
        utils::Log::print(this, rt::String(u"chatnew ") + rt::String::fromUtf8(e.what()));
    }
}

void ChatNew::initEvent() {
    resetEvent();
    hoverListeners(true);
    const auto& ui = common::Common::ui();
    if (const auto stage = ui->stage()) {
        _events.add(*stage, rt::MouseEvent::MOUSE_UP, this, u"StopDrag", [this](rt::Event&) { StopDrag(); });
        _stageClick.add(*stage, rt::MouseEvent::CLICK, this, u"HideChatSet",
                        [this](rt::Event& e) { HideChatSet(e.target()); });
    }
    auto click = [this](const rt::Ref<rt::Sprite>& target, const char16_t* key, void (ChatNew::*fn)()) {
        _events.add(*target, rt::MouseEvent::CLICK, this, key, [this, fn](rt::Event&) { (this->*fn)(); });
    };
    click(_up, u"ScrollUp", &ChatNew::ScrollUp);
    click(_down, u"ScrollDown", &ChatNew::ScrollDown);
    click(_expandBtn, u"ChatExpand", &ChatNew::ChatExpand);
    click(_chatSetting, u"ClearAllMsg", &ChatNew::ClearAllMsg);
    click(_chatSetBtn, u"ClearAllMsg", &ChatNew::ClearAllMsg);
    click(_gmBtn, u"serviceHandler", &ChatNew::serviceHandler);
    click(_forumBtn, u"forumBtnClick", &ChatNew::forumBtnClick);
    click(_sendBtn, u"sendMessage", &ChatNew::sendMessage);
    _events.add(*_sendChannel, rt::MouseEvent::CLICK, this, u"setSendChannel", [this](rt::Event&) { setSendChannel(); });
    _events.add(*_eipBtn, rt::MouseEvent::CLICK, this, u"eipClickHandler", [this](rt::Event& e) {
        eipClickHandler();
        e.stopPropagation();
    });
    _events.add(*_bar, rt::MouseEvent::MOUSE_DOWN, this, u"StartDrag", [this](rt::Event&) { StartDrag(); });
    _events.add(*_bar, rt::MouseEvent::MOUSE_UP, this, u"StopDrag", [this](rt::Event&) { StopDrag(); });
    for (const auto& area : {_chatBG, _msgContainer, _tipContainer}) {
        _events.add(*area, rt::MouseEvent::MOUSE_WHEEL, this, u"MouseWheel", [this](rt::Event& e) {
            if (auto* wheel = dynamic_cast<rt::MouseEvent*>(&e)) MouseWheel(wheel->delta);
        });
        // The wheel over the chat scrolls the lines, not the scene.
        _events.add(*area, rt::MouseEvent::MOUSE_OVER, this, u"scrollMouseOverHandler", [](rt::Event&) {
            common::Common::ui()->setMouseWheelSceneChangeHandler(false, u"scrollMouseOverHandler");
        });
    }
}

void ChatNew::resetEvent() {
    _events.clear();
    _stageClick.clear();
    _hover.clear();
}

void ChatNew::hoverListeners(bool on) {
    _hover.clear();
    if (!on) return;
    _hover.add(*this, rt::MouseEvent::MOUSE_OVER, this, u"displayBG", [this](rt::Event& e) { displayBG(e.target()); });
    _hover.add(*this, rt::MouseEvent::MOUSE_OUT, this, u"undisplayBG", [this](rt::Event&) { undisplayBG(mouseX()); });
}

bool ChatNew::scrollBarWanted() const { return _chatBG->scaleY() > 0 && _cmcMaxHeight < cmcHeight; }

void ChatNew::displayBG(rt::Object* target) {
    // Over a part of a faded line in the fading mode the window stays as it is.
    if (displayStatus) {
        auto* part = dynamic_cast<rt::DisplayObject*>(target);
        for (int up = 0; part && up < 2; ++up) {
            part = part->parent().get();
            if (auto* line = dynamic_cast<ChatItem*>(part)) {
                if (!line->chatItemAlpha) return;
                break;
            }
        }
    }
    rt::tween::TweenMax::Targets targets{_channelList, _chatBG, _chatSetting};
    if (scrollBarWanted()) {
        rt::tween::TweenLite::killTweensOf(_scrollBar);
        targets.push_back(_scrollBar);
    }
    rt::tween::TweenMax::allTo(targets, 1, {{u"autoAlpha", 1}});
}

void ChatNew::undisplayBG(double x) {
    for (const auto& part : {rt::Ref<rt::DisplayObject>(_channelList), rt::Ref<rt::DisplayObject>(_chatBG),
                             rt::Ref<rt::DisplayObject>(_chatSetting)})
        fadeOut(part);
    // Leaving over the strip between the scroll bar and the background keeps the bar.
    if (!(x >= _scrollBar->x() && x <= _chatBG->x())) fadeOut(_scrollBar);
}

void ChatNew::fadeOut(const rt::Ref<rt::DisplayObject>& part) {
    if (!part) return;
    rt::tween::TweenLite::killTweensOf(part);
    // A part already hidden stays hidden: no fade from its last alpha.
    if (!part->visible()) {
        part->setAlpha(0);
        return;
    }
    rt::tween::TweenMax::to(part, 1, {{u"autoAlpha", 0}});
}

void ChatNew::fadeScrollBar(bool on) {
    if (!on) {
        fadeOut(_scrollBar);
        return;
    }
    rt::tween::TweenLite::killTweensOf(_scrollBar);
    _scrollBar->setVisible(true);
    // Already in full sight (every new line asks again): nothing to fade.
    if (_scrollBar->alpha() >= 1) return;
    rt::tween::TweenMax::to(_scrollBar, 1, {{u"autoAlpha", 1}});
}

void ChatNew::HideChatSet(rt::Object* target) {
    try {
        const auto& main = model::MainModelLocator::getInstance()->main;
        if (main && !main->nowWindow().isNullish()) return;
        auto* field = dynamic_cast<rt::TextField*>(target);
        const rt::String html = field ? field->htmlText() : rt::String::empty();
        const bool keepsMenu = html.contains(ChatItem::SHOW_ROLE) || (target && target == _sendChannel.get()) ||
                               (target && target == _appChannelBtn.get()) || (target && target == _appFaceIcon.get()) ||
                               (target && target == _eipBtn.get());
        if (!keepsMenu) ChatUserOptionTipPanel::getInstance()->clear();
        if (target && rt::hasProperty(*target, u"data")) {
            const rt::Value held = rt::getProperty(*target, u"data");
            if (held.as<vo::inn::RecruitPartnerSimpleVO>() || held.as<vo::partners::PartnerSimpleVO>()) return;
        }
        for (const char16_t* kind : {ChatItem::SHOW_EQUIPITEM, ChatItem::SHOW_PARTNER, ChatItem::SHOW_SHIP, ChatItem::SHOW_MIRACLE})
            if (html.contains(kind)) return;
        ItemTipPanel::getInstance()->clearBind();
        partners::PatnerTipPanel::getInstance()->clearBind();
        ShipInfoToolTip::getInstance()->clearBind();
        achievement::finding::FindingToolTip::getInstance()->removeEvent(rt::Value(true));
    } catch (const std::exception& e) {
        utils::GoogleManager::getInstance()->sendErrorFunction(u"chat", u"HideChatSet", rt::String::fromUtf8(e.what()));
    }
}

void ChatNew::sceneChange(std::int32_t scene) {
    const bool displayOnly = scene == 5 || scene == 130 || scene == 11 || scene == 131;
    _displayOnly = displayOnly;
    auto view = getChatContainer();
    view->setMouseEnabled(!displayOnly);
    view->setMouseChildren(!displayOnly);
    if (!common::AppConfig::isApp()) _chatBG->setVisible(!displayOnly);
    setMouseEnabled(!displayOnly);
    _stageClick.clear();
    const auto& ui = common::Common::ui();
    const auto stage = ui->stage();
    hoverListeners(!displayOnly);
    if (displayOnly) {
        // The tabs and the settings (and a needed scroll bar) stay in sight; the background not.
        _channelList->setAlpha(1);
        rt::tween::TweenMax::Targets targets{_channelList, _chatSetting};
        if (scrollBarWanted()) targets.push_back(_scrollBar);
        for (const auto& t : targets) rt::tween::TweenLite::killTweensOf(t);
        rt::tween::TweenMax::allTo(targets, 1, {{u"autoAlpha", 1}});
        HideChatSet();
    } else if (stage) {
        _stageClick.add(*stage, rt::MouseEvent::CLICK, this, u"HideChatSet",
                        [this](rt::Event& e) { HideChatSet(e.target()); });
    }
}

void ChatNew::reset() {
    resetEvent();
    appClickHandlers(false);
    tabClickHandlers(false);
    for (const auto& [line, id] : _fades) _timers.cancel(id);
    _fades.clear();
    if (_actionTick) _timers.cancel(_actionTick);
    _actionTick = 0;
    if (_btnMcTimer) _timers.cancel(_btnMcTimer);
    _btnMcTimer = 0;
}

void ChatNew::setChatKey(const rt::Value& key) {
    if (key.isNullish()) return;
    net::ChatControl::getInstance()->sendCode(rt::Value(rt::String(u"00:") + rt::toString(key)));
}

void ChatNew::initAnnouncement() {
    _announcement = rt::make<announcement::Announcement>();
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/announcement").dress(*_announcement);
    _announcement->setName(u"announcement");
    if (common::AppConfig::isApp()) {
        _announcement->setX(170);
        placeAnnouncement(239 - 34 * common::Common::game_ui_scale());
        // The HUD starts with the bottom bar, which hides the strip; the toggle shows it with
        // the right-hand menu.
        _announcement->setVisible(false);
    }
    addChild(_announcement);
    placeAnnouncement(_announcement->y());
    _announcement->init();
}

void ChatNew::placeAnnouncement(double y) {
    if (!_announcement) return;
    _announcement->setY(y);
    _announceY = rt::toInt32(y - 4);
}

void ChatNew::initServerInfo() {
    auto info = rt::as<display::GameTextField>(getChildByName(u"seviceInforTxt"));
    if (!info) return;
    // The region and the server the launcher chose; a part it did not store stays empty.
    const rt::Value stored = common::AppConfig::sharedObjectRead(u"selectedBigArea");
    auto part = [&](const char16_t* record, const char16_t* key) {
        const rt::Value r = stored.isObject() ? rt::getProperty(stored, record) : rt::Value();
        const rt::Value v = r.isObject() ? rt::getProperty(r, key) : rt::Value();
        return v.isNullish() ? rt::String::empty() : rt::toString(v);
    };
    info->setText(part(u"RegionalSimpleVO", u"regionalName") + u"  " + part(u"ServerSimpleVO", u"serverName"));
    info->setScaleX(common::AppConfig::guss());
    info->setScaleY(common::AppConfig::guss());
    info->setTextColor(0xFFFFFF);
    info->setStroke(0);
    info->setSize(14);
    const rt::Point at(common::CommonNew::gameStageWidth() - info->width() * common::Common::game_ui_scale(), 0);
    info->setX(globalToLocal(at).x);
    info->setVisible(false);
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
        // Its box follows its text here (the bar's width for it goes), and it shows the time
        // from now on, so the HUD places it by its text.
        clock->setWidth(0);
        clock->setText(BottomToolsBar::clockText());
        clock->setVisible(false);
        addChildAt(clock, 0);
        _appSevicetimetext = clock;
        return;
    }
}

void ChatNew::addAppChatCentent() {
    auto view = showChannelId == ChatManager::CHANNEL_TIP ? _tipContainer : _msgContainer;
    const auto n = view->numChildren();
    auto lineAt = [&](std::int32_t i) { return rt::as<ChatItem>(view->getChildAt(i)); };
    if (n >= 2 && common::AppConfig::isApp() && _previewSources.size() == 2 &&
        _appChatCentent->numChildren() == 2) {
        // A preview of the same lines stays; after one new line the newer preview moves up and
        // only the new line is built.
        const auto older = lineAt(n - 2), newer = lineAt(n - 1);
        if (_previewSources[0].lock() == older && _previewSources[1].lock() == newer) {
            _appChatCentent->setVisible(true);
            return;
        }
        if (older && _previewSources[1].lock() == older) {
            _appChatCentent->removeChildAt(0);
            _appChatCentent->getChildAt(0)->setY(-6);
            auto item = rt::make<ChatItem>(newer ? newer->data : rt::Value(), true, false);
            item->setMouseEnabled(false);  // the preview takes no tap, nor do its lines
            item->setMouseChildren(false);
            item->setX(20);
            item->setY(16);
            _appChatCentent->addChild(item);
            _previewSources = {rt::Weak<ChatItem>(older), rt::Weak<ChatItem>(newer)};
            _appChatCentent->setVisible(true);
            return;
        }
    }
    _appChatCentent->removeChildren();
    _previewSources.clear();
    if (n == 0) {
        _appChatCentent->setVisible(false);
        return;
    }
    if (!common::AppConfig::isApp()) return;
    _appChatCentent->setVisible(true);
    auto add = [&](std::int32_t i, bool newLine, double y) {
        const auto line = lineAt(i);
        auto item = rt::make<ChatItem>(line ? line->data : rt::Value(), true, newLine);
        item->setMouseEnabled(false);
        item->setMouseChildren(false);
        item->setX(20);
        item->setY(y);
        _appChatCentent->addChild(item);
        _previewSources.emplace_back(line);
    };
    if (n == 1) {
        add(0, true, 4);
    } else {
        add(n - 2, false, -6);
        add(n - 1, false, 16);
    }
}

void ChatNew::setDisplayStatus(bool on) {
    displayStatus = on;
    if (on && !_actionTick) _actionTick = _timers.every(2000, this, &ChatNew::actionTimerHandler);
    if (!on && _actionTick) {
        _timers.cancel(_actionTick);
        _actionTick = 0;
    }
}

void ChatNew::actionTimerHandler() {
    if (!displayStatus) return;
    auto view = getChatContainer();
    for (std::int32_t i = 0; i < view->numChildren(); ++i) {
        auto line = rt::as<ChatItem>(view->getChildAt(i));
        if (!line || !line->chatItemAlpha) continue;
        const bool inView = (line->channel == showChannelId && line->visible()) ||
                            (showChannelId == ChatManager::CHANNEL_ALL && line->channel == ChatManager::CHANNEL_WORLD);
        if (!inView) continue;
        // The first line of the set fades before the next is picked; a line already scheduled
        // keeps its own timer.
        if (_fades.count(line.get())) return;
        rt::Weak<ChatItem> weak(line);
        _fades[line.get()] = _timers.after(10000, this, [this, weak] {
            if (auto l = weak.lock()) alphaChatItemHandler(l);
        });
        return;
    }
}

void ChatNew::alphaChatItemHandler(const rt::Ref<ChatItem>& line) {
    auto fade = _fades.find(line.get());
    if (fade != _fades.end()) {
        _timers.cancel(fade->second);
        _fades.erase(fade);
    }
    if (displayStatus) {
        line->setAlpha(0);
        line->setVisible(false);
        line->chatItemAlpha = false;
    } else {
        line->setAlpha(1);
        line->setVisible(true);
    }
}

double ChatNew::appChatBarGlobalY() const {
    return localToGlobal(rt::Point(0, _appChatBar->y())).y;
}

void ChatNew::show() {
    _isShow = true;
    setVisible(true);
    startup();
}

void ChatNew::hide() {
    _isShow = false;
    setVisible(false);
    reset();
}

rt::Ref<rt::DisplayObject> ChatNew::appSevicetimetext() const { return _appSevicetimetext; }
rt::Ref<rt::DisplayObject> ChatNew::announcement() const { return _announcement; }

void ChatNew::initIcon() {
    for (const auto& [button, id] : std::vector<std::pair<rt::Ref<rt::DisplayObject>, const char16_t*>>{
             {_forumBtn, u"040301"},
             {_gmBtn, u"040303"},
             {_chatSetBtn, u"200813"},
             {_eipBtn, u"200846"},
             {_expandBtn, u"200847"},
             {_chatSetting, u"200813"},
             {_sendBtn, u"190117"},
             {_sendChannel, u"200848"}})
        utils::ToolTipUtil::getInstance(button)->setToolTip(lang(id));
}

void ChatNew::serviceHandler() {
    com::norrik::utils::MyAction::gotoWebPage(common::CommonNew::service() + u"bug_report", u"_blank");
}

void ChatNew::forumBtnClick() {
    com::norrik::utils::MyAction::gotoWebPage(common::Config::getInstance()->forumUrl, u"_blank");
}

void ChatNew::setSendChannel() {
    HideChatSet();
    auto options = ChatUserOptionTipPanel::getInstance();
    options->clearChatSendChannelOption();
    options->initChatSendChannelOption();
}

void ChatNew::initChatEip() {
    // The desktop input: placed, sized and formatted by the layout's "input", one plain line.
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/input");
    if (!layout.empty()) {
        if (!layout.property().isEmpty()) layout.dress(*_input);
        const double width = rt::toNumber(rt::Value(layout.key(u"width")));
        const double height = rt::toNumber(rt::Value(layout.key(u"height")));
        if (width > 0 && height > 0) _input->setSize(width, height);
        auto format = rt::make<rt::TextFormat>();
        const rt::String font = layout.key(u"font");
        if (!font.isEmpty()) format->setFontValue(font);
        if (const auto size = layout.integer(u"siz"); size > 0) format->setSizeValue(size);
        if (!layout.key(u"color").isEmpty()) format->setColorValue(rt::toNumber(rt::Value(layout.key(u"color"))));
        format->setBoldValue(false);
        format->setItalicValue(false);
        format->setUnderlineValue(false);
        _input->setDefaultTextFormat(format);
    }
    _input->html = false;
    _input->textfield()->setMultiline(false);
    _input->textfield()->setWordWrap(false);
    // In the web build a typed code becomes its face in the desktop input: the 25 of the chooser,
    // and the two markers. The app types into its own input, which takes no shortcuts.
    if (common::AppConfig::isApp()) return;
    std::vector<rtf::ShortcutPlugin::Shortcut> shortcuts;
    auto code = [](int n) {
        const char16_t digits[2] = {static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10)};
        return rt::String(ChatEipItem::CODE) + rt::String(digits, 2);
    };
    for (int n = 1; n <= 25; ++n) shortcuts.push_back({code(n), rt::String(ChatEipItem::EIP) + rt::numberToString(n)});
    shortcuts.push_back({code(99), rt::String(ChatEipItem::EIP) + u"99"});
    shortcuts.push_back({code(98), rt::String(ChatEipItem::EIP) + u"98"});
    auto plugin = rt::make<rtf::ShortcutPlugin>();
    plugin->addShortcut(shortcuts);
    _input->addPlugin(plugin);
}

}  // namespace game::module::gameUI::chatnew

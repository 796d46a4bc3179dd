// The app build's chat bar and full chat view.
#include <algorithm>

#include "assets/SymbolRegistry.h"
#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/components/MyScrollBar.h"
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
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/TextFormat.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IConfig.h"
#include "game/ui/Layout.h"
#include <cmath>
#include <tuple>
#include <vector>

namespace game::module::gameUI::chatnew {

namespace {

// The caption fields of a part cover its drawing, not a default 100 x 100 box reaching past it.
void fitCaptions(rt::DisplayObjectContainer& part) {
    std::vector<std::pair<std::int32_t, rt::Ref<rt::TextField>>> fields;
    for (std::int32_t i = 0; i < part.numChildren(); ++i)
        if (auto field = rt::as<rt::TextField>(part.getChildAt(i))) fields.emplace_back(i, field);
    for (const auto& [at, field] : fields) part.removeChild(field);
    const double w = std::max(1.0, part.width()), h = std::max(1.0, part.height());
    for (const auto& [at, field] : fields) {
        field->setWidth(w);
        field->setHeight(h);
        part.addChildAt(field, at);
    }
}

// A clickable part: the skin's symbol when the library has it, else a plain area.
// The caption of a skin part: its child text field tabname (one made when it has none).
void setCaption(rt::DisplayObjectContainer& target, const rt::String& caption) {
    auto field = rt::as<rt::TextField>(target.getChildByName(u"tabname"));
    if (!field) {
        field = rt::make<rt::TextField>();
        field->setName(u"tabname");
        field->setMouseEnabled(false);
        target.addChild(field);
    }
    fitCaptions(target);
    field->setText(caption.isNull() ? rt::String::empty() : caption);
}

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

// A tab of the full chat view: the skin's "app.chat.TypeBg" with its caption field tabname
// (one made when the skin has none), or a plain area.
rt::Ref<rt::MovieClip> tab(const char16_t* name, double x, const rt::String& caption) {
    const auto& symbols = assets::SymbolRegistry::getInstance();
    rt::Ref<rt::MovieClip> clip;
    if (symbols && symbols->definitionOf(u"app.chat.TypeBg")) clip = assets::Symbols::create<rt::MovieClip>(u"app.chat.TypeBg");
    if (!clip) {
        clip = rt::make<rt::MovieClip>();
        clip->graphics()->beginFill(0x000000, 0.01);
        clip->graphics()->drawRect(0, 0, 90, 30);
        clip->graphics()->endFill();
    }
    clip->setName(name);
    clip->setX(x);
    clip->setY(8);
    clip->setButtonMode(true);
    clip->setMouseChildren(false);
    clip->gotoAndStop(1);
    setCaption(*clip, caption);
    return clip;
}

double right(const rt::DisplayObject& d) { return d.x() + d.width(); }
double bottom(const rt::DisplayObject& d) { return d.y() + d.height(); }

rt::String langOf(const char16_t* id) {
    const auto& config = common::CommonNew::config();
    return config ? config->getLanguage(id) : rt::String(id);
}

}  // namespace

void ChatNew::buildAppBar() {
    // The bar on the game screen: its background, the button that opens the full chat and the
    // strip of the last lines, bottom centre of the stage once the window is on it.
    _appChatBar->setMouseEnabled(false);
    const double w = common::AppConfig::APP_CHAT_USE_WIDTH();
    auto bg = part(u"appChatBg", u"gameUI.chat.AppChatBg", 100, 50);
    bg->setButtonMode(false);
    bg->setMouseEnabled(false);
    bg->setMouseChildren(false);
    bg->setWidth(std::floor(w * 0.65));
    bg->setHeight(50);
    _appChatBar->addChildAt(bg, 0);
    _appChatBg = bg;
    _appChatShowBtn = part(u"appChatShowBtn", u"app.chat.ShowInfoBtn", 40, 40);
    _appChatShowBtn->setX(5);
    _appChatShowBtn->setY((bg->height() - _appChatShowBtn->height()) / 2);
    _appChatBar->addChild(_appChatShowBtn);
    _appChatCentent->setX(22);
    _appChatCentent->setY(0);
    _appChatCentent->setMouseEnabled(false);
    _appChatCentent->setMouseChildren(false);
    _appChatCentent->setScrollRect(rt::make<rt::Rectangle>(0, 0, std::max(0.0, bg->width() - 22 - 5), bg->height()));
    _appChatBar->addChild(_appChatCentent);
    _appChatBar->setScaleX(common::AppConfig::APP_CHAT_SCALE());
    _appChatBar->setScaleY(common::AppConfig::APP_CHAT_SCALE());
    _barPlace.add(*this, rt::Event::ADDED_TO_STAGE, this, u"placeAppChatBar", [this](rt::Event& e) {
        if (e.target() != this) return;
        _barPlace.clear();
        placeAppChatBar();
    });
}

void ChatNew::fitAppChatBar(double left, double right) {
    _barLeft = left;
    _barRight = right;
    placeAppChatBar();
}

void ChatNew::placeAppChatBar() {
    constexpr double gap = 5;
    const double scale = std::fabs(_appChatBar->scaleX()) > 0 ? std::fabs(_appChatBar->scaleX()) : 1;
    const bool app = common::AppConfig::isApp();
    // The chat's button column beside the bar (app build): as wide as its widest button.
    double column = 0;
    if (app)
        for (const auto& b : {_chatSetBtn, _gmBtn, _forumBtn}) column = std::max(column, b->width());
    const double from = _barLeft + gap, to = _barRight - gap - (column > 0 ? column + gap : 0);
    // The bar's width on the stage: 0.65 of the chat's width, the stretch's at most.
    const double full = std::floor(common::AppConfig::APP_CHAT_USE_WIDTH() * 0.65) * scale;
    const double width = std::max(0.0, std::min(full, to - from));
    _appChatBg->setWidth(width / scale);
    _appChatCentent->setScrollRect(
        rt::make<rt::Rectangle>(0, 0, std::max(0.0, _appChatBg->width() - 22 - 5), _appChatBg->height()));
    const double x = std::max(from, std::min((common::CommonNew::gameStageWidth() - width) / 2, to - width));
    // Above the bottom bar's reputation line (30 above the bar, which stands 44 above the
    // stage's bottom), with a gap.
    const double y = common::CommonNew::gameStageHeight() - 76 * common::AppConfig::guss() - _appChatBar->height();
    const auto p = _appChatBar->parent();
    const rt::Point local = p ? p->globalToLocal(rt::Point(x, y)) : rt::Point(x, y);
    _appChatBar->setX(local.x);
    _appChatBar->setY(local.y);
    if (column <= 0) return;
    // The column keeps its layout's arrangement, its top at the bar's, its left edge after it.
    const rt::Point top = globalToLocal(rt::Point(x + width + gap, y));
    const double dx = top.x - _chatSetBtn->x(), dy = top.y - _chatSetBtn->y();
    for (const auto& b : {_chatSetBtn, _gmBtn, _forumBtn}) {
        b->setX(b->x() + dx);
        b->setY(b->y() + dy);
    }
}

void ChatNew::buildAppView() {
    buildAppBar();
    const double stageW = common::CommonNew::gameStageWidth(), stageH = common::CommonNew::gameStageHeight();
    _appChatLayer->graphics()->beginFill(0x000000, 0.9);
    _appChatLayer->graphics()->drawRect(0, 0, stageW, stageH);
    _appChatLayer->graphics()->endFill();
    _appChatBody = rt::make<rt::Sprite>();
    _appChatBody->setName(u"appChatBody");
    _appChatLayer->addChild(_appChatBody);
    const double w = common::AppConfig::APP_CHAT_USE_WIDTH();
    const double h = common::AppConfig::APP_CHAT_USE_HEIGHT();
    _appChatInfoLayer = rt::make<rt::Sprite>();
    _appChatInfoLayer->setName(u"appChatInfoLayer");
    _appChatInfoLayer->setY(40);
    _appChatBody->addChild(_appChatInfoLayer);
    _appChatInputbg = part(u"appChatInputbg", u"app.chat.Input", 100, 40);
    _appChatInputbg->setButtonMode(false);
    _appChatInputbg->setY(h - 49);
    _appChatInputbg->setWidth(std::max(0.0, w - 230));
    _appChatBody->addChild(_appChatInputbg);
    _appChannelBtn = part(u"appChannelBtn", u"app.chat.ChannelBtn", 50, 30);
    _appChannelBtn->setMouseChildren(false);
    _appChannelBtn->setX(5);
    _appChannelBtn->setY(h - 42);
    // The send channel's name: the skin's own field, one made where the skin has none.
    _appChannelName = rt::as<rt::TextField>(_appChannelBtn->getChildByName(u"channelName"));
    if (!_appChannelName) {
        _appChannelName = rt::make<rt::TextField>();
        _appChannelName->setName(u"channelName");
        _appChannelBtn->addChild(_appChannelName);
    }
    _appChannelName->setMouseEnabled(false);
    fitCaptions(*_appChannelBtn);
    _appChatBody->addChild(_appChannelBtn);
    _appFaceIcon = part(u"appFaceIcon", u"app.chat.FaceIcon", 30, 30);
    _appFaceIcon->setMouseChildren(false);
    _appFaceIcon->setX(right(*_appChatInputbg) + 10);
    _appFaceIcon->setY(h - 43);
    _appChatBody->addChild(_appFaceIcon);
    _appChatSendBtn = part(u"appChatSendBtn", u"app.chat.SendBtn", 80, 40);
    _appChatSendBtn->setMouseChildren(false);
    _appChatSendBtn->setX(right(*_appFaceIcon) + 10);
    _appChatSendBtn->setY(h - 49);
    setCaption(*_appChatSendBtn, langOf(u"190117"));
    _appChatBody->addChild(_appChatSendBtn);
    // The list's scroll bar needs the layout's scroll bar skin; without it the list stays as it is.
    _appscrollBar = components::MyScrollBar::create();
    _appscrollBar->setName(u"appscrollBar");
    _appscrollBar->setX(right(*_appChatSendBtn) - 35);
    _appscrollBar->setY(40);
    _appscrollBar->setHeight(static_cast<std::int32_t>(std::max(30.0, h - 90)), 30);
    _appscrollBar->clear();
    _appChatBody->addChild(_appscrollBar);
    _appClearBtn = part(u"appClearBtn", u"app.chat.ClearBtn", 30, 30);
    _appClearBtn->setX(400);
    _appClearBtn->setY(5);
    _appChatBody->addChild(_appClearBtn);
    _appChatBack = part(u"appChatBack", u"app.backBtn", 60, 30);
    _appChatBack->setX(right(*_appChatSendBtn) - _appChatBack->width() - 30);
    _appChatBack->setY(5);
    _appChatBody->addChild(_appChatBack);
    const std::tuple<const char16_t*, std::uint32_t, double, const char16_t*> tabs[] = {
        {u"worldchatBtn", ChatManager::CHANNEL_ALL, 0, u"200803"},
        {u"guildchatBtn", ChatManager::CHANNEL_GUILD, 100, u"200804"},
        {u"personalchatBtn", ChatManager::CHANNEL_PRIVATE, 200, u"200806"},
        {u"gmchatBtn", ChatManager::CHANNEL_TIP, 300, u"200807"}};
    for (const auto& [name, channel, x, caption] : tabs) {
        auto t = tab(name, x, langOf(caption));
        _appChatBody->addChild(t);
        _appTabs.emplace_back(t, channel);
    }
    // The lines' area and its scroll bar start below the top row (the tabs, clear and back),
    // whose skins may stand taller than the area's usual 40, and end above the input row.
    double top = 40;
    for (const rt::Sprite* d : {_appClearBtn.get(), _appChatBack.get()})
        top = std::max(top, std::ceil(bottom(*d)) + 2);
    for (const auto& [clip, channel] : _appTabs) top = std::max(top, std::ceil(bottom(*clip)) + 2);
    _appChatInfoLayer->setY(top);
    _appscrollBar->setY(top);
    _appscrollBar->setHeight(static_cast<std::int32_t>(std::max(30.0, h - 50 - top)), 30);
    _appChatBody->addChild(_appscrollBar);  // in front
    _appChatBody->addChild(_appChatBack);
    _appChatShowBtn->setButtonMode(true);
    _appChatInputText = rt::make<rtf::RichTextField>();
    _appChatInputText->setName(u"appChatInputText");
    _appChatInputText->setX(_appChannelBtn->x() + 55);
    _appChatInputText->setY(_appChannelBtn->y() + 8);
    const auto appinput = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/appinput");
    _appChatInputText->setSize(std::max(0.0, w - 300), appinput.integer(u"height", 30));
    _appChatInputText->html = false;
    _appChatInputText->textfield()->setMultiline(false);
    _appChatInputText->textfield()->setWordWrap(false);
    _appChatInputText->setType(rtf::RichTextField::INPUT);
    auto format = rt::make<rt::TextFormat>();
    if (const rt::String font = appinput.key(u"font"); !font.isEmpty()) format->setFontValue(font);
    if (const auto size = appinput.integer(u"siz"); size > 0) format->setSizeValue(size);
    if (!appinput.key(u"color").isEmpty()) format->setColorValue(rt::toNumber(rt::Value(appinput.key(u"color"))));
    _appChatInputText->setDefaultTextFormat(format);
    _appChatBody->addChild(_appChatInputText);
    // A line's body ends where the list's view does, at the scroll bar: a wrapped line's first
    // rows fill its width.
    const double view = _appscrollBar->x() - _appChatInfoLayer->x() - ChatItem::appBodyX();
    common::AppConfig::APP_CHAT_TEXT_WIDTH() =
        static_cast<std::uint32_t>(std::max(0.0, std::min(_appChatBody->width() - 30, view)));
    _appChatBody->setScaleX(common::AppConfig::APP_CHAT_BIG_SCALE());
    _appChatBody->setScaleY(common::AppConfig::APP_CHAT_BIG_SCALE());
    // Placed by its frame (w x h): its measured bounds start below its top (the buttons at y 5)
    // and end short of its width, so placing by them would push the bottom row off the stage.
    _appChatBody->setX((stageW - w * _appChatBody->scaleX()) / 2);
    _appChatBody->setY(stageH - h * _appChatBody->scaleY());
    common::Common::ui()->addToTopLayer(_appChatLayer);
    _appChatLayer->setVisible(false);  // until the mobile chat is opened
}

void ChatNew::appClickHandlers(bool on) {
    _appEvents.clear();
    if (!on) return;
    auto click = [this](const rt::Ref<rt::Sprite>& target, const char16_t* key, void (ChatNew::*fn)()) {
        _appEvents.add(*target, rt::MouseEvent::CLICK, this, key, [this, fn](rt::Event& e) {
            (this->*fn)();
            e.stopPropagation();
        });
    };
    click(_appChatShowBtn, u"showAppChatView", &ChatNew::showAppChatView);
    click(_appChatBack, u"hideAppChatView", &ChatNew::hideAppChatView);
    click(_appChatSendBtn, u"sendAppShowClick", &ChatNew::appsendMessage);
    click(_appChannelBtn, u"appChangeChannelClick", &ChatNew::appChangeChannelClick);
    click(_appFaceIcon, u"appFaceIconClick", &ChatNew::eipClickHandler);
    click(_appClearBtn, u"appClearClick", &ChatNew::appClearClick);
}

void ChatNew::tabClickHandlers(bool on) {
    _appTabEvents.clear();
    if (!on) return;
    for (const auto& [clip, channel] : _appTabs) {
        rt::Weak<rt::MovieClip> weak(clip);
        _appTabEvents.add(*clip, rt::MouseEvent::CLICK, this, u"setAppShowClick", [this, weak](rt::Event&) {
            if (auto c = weak.lock()) setAppShowClick(c);
        });
    }
}

void ChatNew::showAppChatMin() {
    _appChatMin = true;
    _appChatBar->setVisible(true);
    _appChatShowBtn->setVisible(true);
    _appChatCentent->setVisible(true);
}

void ChatNew::showAppChatView() {
    // The UI manager is there once the game runs.
    const auto& ui = common::Common::ui();
    ui->hideGuide();
    common::Common::IS_HIDE_APP_CHAT() = true;
    ui->addToTopLayer(_appChatLayer);
    _appChatLayer->setVisible(true);
    _appChatBar->setVisible(false);
    _appChatShowBtn->setVisible(false);
    _appChatCentent->setVisible(false);
    ui->hideGuide();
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
        refreshSendChannel();  // the channel button names where the input goes now
    }
    if (common::AppConfig::isApp()) setAppShowBtn();
}

bool ChatNew::appListed() const {
    for (const auto& [clip, channel] : _appTabs)
        if (channel == showChannelId) return true;
    return false;
}

void ChatNew::addAppCopy(const rt::Ref<ChatItem>& line) {
    const bool belongs = showChannelId == ChatManager::CHANNEL_ALL
                             ? line->channel != ChatManager::CHANNEL_TIP && line->checkItem()
                             : line->channel == showChannelId;
    if (!belongs) return;
    std::uint32_t above = 0;
    for (const auto& c : _appCopies) above += c.lines;
    auto copy = rt::make<ChatItem>(line->data, true, true);
    copy->setY(ChatItem::APP_ROW_HEIGHT * above);
    _appChatInfoLayer->addChild(copy);
    _appCopies.push_back({rt::Weak<ChatItem>(line), copy, copy->appChatItemLine()});
}

void ChatNew::scrollAppListToEnd() {
    _appscrollBar->source(_appChatInfoLayer);
    _appscrollBar->setMaxY();
}

void ChatNew::setAppShowBtn() {
    if (!_appChatInfoLayer) return;
    for (const auto& [clip, channel] : _appTabs) clip->gotoAndStop(channel == showChannelId ? 2 : 1);
    _appChatInfoLayer->removeChildren();
    _appCopies.clear();
    auto view = getChatContainer();
    for (std::int32_t i = 0; appListed() && i < view->numChildren(); ++i)
        if (auto line = rt::as<ChatItem>(view->getChildAt(i))) addAppCopy(line);
    ShowChannelMsg(showChannelId);
    ShowScrollBar();
    scrollAppListToEnd();
}

void ChatNew::appLineAdded() {
    if (!_appChatInfoLayer) return;
    auto view = getChatContainer();
    std::vector<AppCopy> kept;
    kept.reserve(_appCopies.size());
    for (auto& c : _appCopies) {
        const auto source = c.source.lock();
        if (source && source->parentPtr() == view.get()) kept.push_back(std::move(c));
        else _appChatInfoLayer->removeChild(c.copy);
    }
    if (kept.size() != _appCopies.size()) {
        std::uint32_t above = 0;
        for (const auto& c : kept) {
            c.copy->setY(ChatItem::APP_ROW_HEIGHT * above);
            above += c.lines;
        }
    }
    _appCopies = std::move(kept);
    // The lines after the newest one copied are the new ones.
    std::int32_t i = 0;
    if (!_appCopies.empty()) i = view->getChildIndex(_appCopies.back().source.lock()) + 1;
    for (; appListed() && i < view->numChildren(); ++i)
        if (auto line = rt::as<ChatItem>(view->getChildAt(i))) addAppCopy(line);
    scrollAppListToEnd();
}

void ChatNew::appClearClick() {
    _appChatInputText->clear();
    _appChatInfoLayer->removeChildren();
    _appCopies.clear();
    _appChatCentent->removeChildren();
    _previewSources.clear();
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

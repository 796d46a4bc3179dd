/*
 * Turns monitor records into rows of text. The base constructor lays out what both kinds share
 * (the cell box, the two links and the separator), and each derived constructor then builds its
 * own text fields. When a row is given a record, dataChanged formats it into those fields and
 * hands the raw request and reply texts to setStrings, where they wait until a link is clicked.
 */
#include "game/module/monitor/MonitorItems.h"

#include <cmath>

#include "com/norrik/utils/MyDateFormat.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/utils/debug/Debug.h"
#include "game/utils/ServerTimeManager.h"
#include "game/ui/Layout.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "rt/Date.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

namespace game::module::monitor {

RT_DEFINE_CLASS(MonitorItem, "game.module.monitor.MonitorItem") {}
RT_DEFINE_CLASS(NetItem, "game.module.monitor.NetItem") {
    using I = NetItem;
    c.var(u"action", &I::action)
        .var(u"requestDateTime", &I::requestDateTime)
        .var(u"serverGetDateTime", &I::serverGetDateTime)
        .var(u"serverRuningTime", &I::serverRuningTime)
        .var(u"serverResponeDateTime", &I::serverResponeDateTime)
        .var(u"responeDateTime", &I::responeDateTime)
        .var(u"clintRuningTime", &I::clintRuningTime)
        .constructible();
}
RT_DEFINE_CLASS(SocketItem, "game.module.monitor.SocketItem") {
    using I = SocketItem;
    c.var(u"action", &I::action)
        .var(u"code", &I::code)
        .var(u"type", &I::type)
        .var(u"param", &I::param)
        .var(u"serverResponeDateTime", &I::serverResponeDateTime)
        .var(u"responeDateTime", &I::responeDateTime)
        .constructible();
}

namespace {

// A time or a figure the record does not know (NaN: the reply gave no "in" or "out", a failure
// has no server time) shows nothing.
rt::String time(double ms) {
    return std::isnan(ms) ? rt::String(u"") : com::norrik::utils::MyDateFormat::getDateStringByTime(rt::make<rt::Date>(ms));
}

// NaN is the mark for an unknown figure throughout these helpers, so callers can do arithmetic on
// unknown times and still end with an empty text: NaN plus a gap stays NaN.
rt::String number(double value) { return std::isnan(value) ? rt::String(u"") : rt::toString(rt::Value(value)); }

// A figure in its brackets ("(+300)"), or nothing when the record does not know it.
rt::String bracketed(const char16_t* open, double value) {
    // The caller passes the opening part with its sign, so open "(+" and value 300 give "(+300)",
    // while open "(" gives "(300)".
    return std::isnan(value) ? rt::String(u"") : open + number(value) + u")";
}

rt::String escaped(const rt::String& text) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text); }

}  // namespace

// Both names together pick the layout element, for example "netTab/netItem". The text fields are
// not built here, because the fields of the derived row do not exist yet while this constructor
// runs.
MonitorItem::MonitorItem(const rt::String& tab, const rt::String& item) {
    _layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), tab + u"/" + item);
    _cells = rt::make<rt::Sprite>();  // the row kind builds its text fields here
    _cells->setName(u"cells");
    addChild(_cells);
    const char16_t* names[] = {u"requestTextLink", u"responeTextLink"};
    const char16_t* labels[] = {u"请求", u"返回"};
    // Pointers to the two members let one loop create both links and still store each in its own
    // field; the three arrays must keep the same order.
    rt::Ref<components::TextLink>* links[] = {&requestTextLink, &responeTextLink};
    for (int i = 0; i < 2; ++i) {
        auto link = _layout.place(rt::make<components::TextLink>(), names[i], *this);
        link->setText(labels[i]);
        _itemListeners.on(*link, rt::MouseEvent::CLICK, this, &MonitorItem::onClick);
        *links[i] = link;
    }
    // The separator below the row's last line (a row of two lines names its own place).
    const double separatorY = _layout.entry(u"line").integer(u"y", 24);
    auto line = rt::make<rt::Shape>();
    line->setName(u"line");
    line->graphics()->lineStyle(1, 0xBDB597, 1);
    line->graphics()->moveTo(0, separatorY);
    line->graphics()->lineTo(660, separatorY);
    addChild(line);
}

// The texts are only stored here; onClick reads them at the time of the click, so a link prints
// the record the row holds then.
void MonitorItem::setStrings(const rt::String& request, const rt::String& respone) {
    _requestString = request;
    _responeString = respone;
}

// One handler serves both links and tells them apart by the event's target; a click with another
// target leaves the console untouched.
void MonitorItem::onClick(rt::MouseEvent& e) {
    rt::String text;
    if (e.target() == requestTextLink.get()) text = _requestString;
    else if (e.target() == responeTextLink.get()) text = _responeString;
    else return;
    // Cleared first, so the console holds only the text of this click.
    utils::debug::Debug::clear();
    utils::debug::Debug::trace(text);
}

// The build runs here and not in the base, since it fills fields that belong to NetItem.
NetItem::NetItem() : MonitorItem(u"netTab", u"netItem") { _layout.build(*_cells, *this, {ui::Layout::Kind::Text}); }

void NetItem::dataChanged() {
    const auto vo = data().as<vo::monitor::MonitorNetVO>();
    // Without a record of this kind the row keeps the texts it had.
    if (!vo) return;
    // Subtracting the gap moves a server time onto the client's clock. With a gap of 5000, a reply
    // stamped 16300 by the server is shown as 11300, and if the client received it at 11400 the
    // bracket reads (+100).
    const double gap = utils::ServerTimeManager::getInstance()->getGap();
    const auto set = [](const rt::Ref<display::GameTextField>& f, const rt::String& text, const rt::String& tip,
                        bool html = false) {
        // A field that is null is skipped, text and tooltip alike.
        if (f) {
            html ? f->setHtmlText(text) : f->setText(text);
            f->setToolTip(tip);
        }
    };
    set(action, vo->action, u"业务名称(请求id:" + number(vo->_id) + u")");
    set(requestDateTime, time(vo->requestDateTime), u"请求发出时间");
    set(serverGetDateTime,
        time(vo->serverGetDateTime - gap) + bracketed(u"(+", vo->requestDateTime - vo->serverGetDateTime + gap),
        u"服务器接收时间(+网络消耗)");
    set(serverResponeDateTime, time(vo->serverResponeDateTime - gap) + bracketed(u"(+", vo->serverRuningTime()),
        u"服务器返回时间(+业务处理时间)");
    set(responeDateTime,
        time(vo->responeDateTime) + bracketed(u"(+", vo->responeDateTime - vo->serverResponeDateTime + gap),
        u"客户端接收到返回的时间(+网络消耗)");
    // The figure picks the colour: 1200 with a processing time of 35 gives a red "1200(35)". NaN
    // fails the comparison and takes the red tag, but number() then leaves no figure to colour.
    const double clientTime = vo->netClintTime();
    set(clintRuningTime,
        rt::String(clientTime <= 1000 ? u"<font color='#999999'>" : u"<font color='#ff0000'>") + number(clientTime) +
            bracketed(u"(", vo->clintRuningTime) + u"</font>",
        u"客户端统计的请求发出至收到的时间(客户端解析处理业务数据的时间)", true);
    setStrings(vo->request, vo->respone);
}

// Built here for the same reason as in NetItem: the target fields are this class's own.
SocketItem::SocketItem() : MonitorItem(u"socketTab", u"socketItem") {
    _layout.build(*_cells, *this, {ui::Layout::Kind::Text});
}

void SocketItem::dataChanged() {
    const auto vo = data().as<vo::monitor::MonitorSocketVO>();
    if (!vo) return;
    if (const auto& f = action) f->setText(u"Socket");
    if (const auto& f = responeDateTime) {
        rt::String shown = u"";
        // When both times are above zero the request time wins, as it is assigned last. Zero and
        // NaN fail both tests and leave the field blank.
        if (vo->responeDateTime > 0) shown = time(vo->responeDateTime);
        if (vo->requestDateTime > 0) shown = time(vo->requestDateTime);
        f->setText(shown);
    }
    // Received texts are shown as markup: escaped, so a message cannot restyle or link the row.
    if (const auto& f = code) f->setHtmlText(escaped(vo->code));
    if (const auto& f = type) f->setHtmlText(escaped(vo->type));
    if (const auto& f = param) f->setHtmlText(escaped(vo->param));
    setStrings(vo->request, vo->respone);
    // Set both ways for each record, so a row that gets a new record shows a link again that an
    // earlier one had hidden. It must follow setStrings, whose stored texts it tests.
    requestTextLink->setVisible(!_requestString.isEmpty());
    responeTextLink->setVisible(!_responeString.isEmpty());
}

}  // namespace game::module::monitor

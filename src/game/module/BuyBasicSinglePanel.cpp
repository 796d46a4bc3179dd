/*
 * Asks the player to confirm a price and runs the matching function of the request. setValue()
 * copies the request into fields, picks the price row through setPay(), then either confirms at
 * once from the saved auto-buy setting or sizes and raises the panel. The clicks end in onClick()
 * or onCancelClick(), which work from those fields, and reset() puts most of them back for the
 * next question. Since a confirm function may call setValue() again while it runs, the code copies
 * what it needs before the call and compares _asked afterwards.
 */
#include "game/module/BuyBasicSinglePanel.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/QQManager.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/utils/GameFormat.h"
#include "game/ui/Layout.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/kit/GBox.h"

namespace game::module {

// The constructor uses okBtn, goldIcon and the other parts right after building the layout, so a
// name here has to match both the member and the layout element. Parts the constructor makes
// itself, such as isShowCheckBox, need no entry.
RT_DEFINE_CLASS(BuyBasicSinglePanel, "game.module.BuyBasicSinglePanel") {
    // The parts of the layout, stored by name.
    c.var(u"goldText1", &BuyBasicSinglePanel::goldText1)
        .var(u"goldText2", &BuyBasicSinglePanel::goldText2)
        .var(u"goldText3", &BuyBasicSinglePanel::goldText3)
        .var(u"goldIcon", &BuyBasicSinglePanel::goldIcon)
        .var(u"qdianIcon", &BuyBasicSinglePanel::qdianIcon)
        .var(u"coinsIcon", &BuyBasicSinglePanel::coinsIcon)
        .var(u"okBtn", &BuyBasicSinglePanel::okBtn)
        .var(u"cancelBtn", &BuyBasicSinglePanel::cancelBtn)
        .var(u"tipTextField", &BuyBasicSinglePanel::tipTextField);
}

using common::Common;
using common::CommonNew;
using common::lang;
using gameUI::setting::AutoBuySettingManager;

namespace {

constexpr std::uint32_t WIDTH = 420;
constexpr std::uint32_t PADDING = 30;
constexpr std::uint32_t MIN_HEIGHT = 227;
constexpr double BODY_GAP = 8;  // between the body's lowest text and the bottom box

// Returns the view it was given, so that creating and naming fit in one expression.
template <class T>
rt::Ref<T> named(const rt::Ref<T>& view, const rt::String& name) {
    view->setName(name);
    return view;
}

void tip(const rt::Ref<rt::DisplayObject>& target, const rt::String& value) {
    utils::ToolTipUtil::getInstance(target)->setToolTip(value);
}

// The panel at the top of its parent (the last child).
void toTop(const rt::Ref<rt::DisplayObject>& view) {
    // The view is still counted among the children, so the last index is numChildren() - 1: with 5
    // children it moves to index 4.
    if (auto parent = view->parent()) parent->addChildAt(view, parent->numChildren() - 1);
}

}  // namespace

void BuyBasicSinglePanel::showPanel(const rt::Value& value) { open<BuyBasicSinglePanel>(value); }

BuyBasicSinglePanel::BuyBasicSinglePanel(Token)
    : BuyBasicSinglePanel(u"确定", u"buyBasicSinglePanel", u"010301", u"010605") {}

BuyBasicSinglePanel::BuyBasicSinglePanel(const rt::String& title, const rt::String& panelName,
                                         const rt::String& confirmLabelID, const rt::String& canelLabelID)
    : SinglePanel1(title, panelName, 1, 1, u"singlePanel2") {
    using Kind = ui::Layout::Kind;
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"buyPanel");
    const auto line1 = layout.entry(u"line1");
    const auto line2 = layout.entry(u"line2");

    body = named(rt::make<rt::Sprite>(), u"body");
    addChild(body);
    bottomBox = named(rt::make<rt::kit::GVBox>(), u"bottomBox");
    // The panel width less the padding on both sides: 420 - 2 * 30 = 360.
    bottomBox->boxWidth = WIDTH - 2 * PADDING;
    bottomBox->setX(PADDING);
    addChild(bottomBox);

    line1HBox = layout.place(rt::make<rt::kit::GView>(), u"line1", *bottomBox, u"line1HBox");
    const char16_t* names[] = {u"line11HBox", u"line12HBox", u"line13HBox"};
    const char16_t* layouts[] = {u"line11", u"line12", u"line13"};
    rt::Ref<rt::kit::GHBox>* boxes[] = {&line11HBox, &line12HBox, &line13HBox};
    for (int i = 0; i < 3; ++i) {
        auto box = named(rt::make<rt::kit::GHBox>(), names[i]);
        // Only the first row starts visible; setPay() later switches between the three, which
        // share the same place in line1HBox.
        box->setVisible(i == 0);
        line1HBox->addChild(box);
        line1.entry(layouts[i]).build(*box, *this, {Kind::StaticText, Kind::DisplayObject, Kind::Text});
        *boxes[i] = box;
    }

    line2HBox = layout.place(rt::make<rt::kit::GView>(), u"line2", *bottomBox, u"line2HBox");
    const auto checkStyle = CommonNew::config()->getStyle(line2.entry(u"isShowCheckBox").key(u"style"));
    isShowCheckBox = line2.place(rt::make<components::CheckBox>(checkStyle, u"", -1), u"isShowCheckBox", *line2HBox);
    isShowCheckBox->setLabel(lang(u"040137"));
    // Shown only for a request with an auto-buy key, as after every close.
    isShowCheckBox->setVisible(false);
    // Stores tipTextField in its member, so it has to come before the two lines that use it. The
    // buttons are built separately below because they go into a box of their own, which setSize()
    // moves as one.
    line2.build(*line2HBox, *this, {Kind::Text});
    tipTextField->setHtmlText(lang(u"010615"));
    tipTextField->setVisible(false);
    buttonHbox = named(rt::make<rt::kit::GView>(), u"buttonHbox");
    line2HBox->addChild(buttonHbox);
    line2.build(*buttonHbox, *this, {Kind::Button});

    tip(goldIcon, lang(u"810407"));
    if (CommonNew::is_QQ()) tip(qdianIcon, lang(u"2600113"));
    tip(coinsIcon, lang(u"810406"));

    okBtn->setLabel(lang(confirmLabelID));
    _buyListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &BuyBasicSinglePanel::okClicked);
    cancelBtn->setLabel(lang(canelLabelID));
    _buyListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &BuyBasicSinglePanel::cancelClicked);
    layoutBoxes();
    buttonHbox->setX(bottomBox->boxWidth - buttonHbox->width());
    // Adding them again fixes the order: the body below, the bottom box on top.
    addChild(body);
    addChild(bottomBox);
    review();
}

void BuyBasicSinglePanel::layoutBoxes() {
    bottomBox->layout();
}

double BuyBasicSinglePanel::heightForBody() {
    layoutBoxes();
    // Measured in the panel's coordinates, so the body's own offset is included. An empty body
    // counts as 0, leaving the other two terms to decide.
    const rt::Rectangle shown = body->getBounds(this);
    const double bodyBottom = body->numChildren() > 0 ? shown.y + shown.height : 0;
    // The 30 is the same bottom margin setSize() uses, and the two must change together. With the
    // body's lowest edge at 150, a bottom box 80 high and a body 110 high, the terms are 227, 245
    // and 268; at height 268 setSize() puts the box at 268 - 80 - 30 = 158, which is 8 below the
    // body.
    return std::ceil(std::max<double>({double(MIN_HEIGHT), body->height() + 135, bodyBottom + BODY_GAP + bottomBox->height() + 30}));
}

// A stored size of 0 means none was set, and each direction is decided on its own: a fixed width
// can go with a height that follows the body.
void BuyBasicSinglePanel::review() {
    auto height = static_cast<std::uint32_t>(heightForBody());
    std::uint32_t width = WIDTH;
    if (iWidth != 0) width = iWidth;
    if (iHeight != 0) height = iHeight;
    setSize(width, height);
}

// The size also holds for later review() calls, including the one in setValue(), and reset() does
// not clear it. The stored values lose their fraction, so 300.7 is applied now but 300 on the next
// review().
void BuyBasicSinglePanel::reviewBySize(double width, double height) {
    iWidth = static_cast<std::uint32_t>(width);
    iHeight = static_cast<std::uint32_t>(height);
    setSize(width, height);
}

void BuyBasicSinglePanel::setSize(double w, double h) {
    SinglePanel1::setSize(w, h);
    // The box must be laid out before its height is used to place it above the bottom edge.
    layoutBoxes();
    bottomBox->setY(std::ceil(h - bottomBox->height() - 30));
    // Measured inside line2HBox: at a panel width of 420 the right edge of the buttons lies at
    // 335. This replaces the position the constructor gave them.
    buttonHbox->setX(w - buttonHbox->width() - 85);
}

// Fills the texts of all three rows, then leaves exactly one row visible. Coins show line13HBox.
// Gold shows line12HBox if useQD() accepts the amount, else line11HBox. QD_TYPE does the same,
// except that on QQ it shows line12HBox whatever useQD() says.
void BuyBasicSinglePanel::setPay(std::int32_t gold, std::uint32_t payType) {
    const auto qq = common::QQManager::getInstance();
    const rt::String amount = utils::GameFormat::getMyriadNumber2(gold);
    const rt::String full = rt::toString(rt::Value(gold));
    const rt::String note = qq->QQVIPTip(gold);
    for (const auto& text : {goldText1, goldText3}) {
        text->setText(amount);
        text->setToolTip(full);
    }
    goldText2->setText(amount + note);
    goldText2->setToolTip(full + note);

    const bool useQD = payType != COINS_TYPE && qq->useQD(gold);
    line12HBox->setVisible(useQD);
    if (!useQD) {
        const bool gold1 = payType == GOLD_TYPE || payType == QD_TYPE;
        line11HBox->setVisible(gold1);
        line13HBox->setVisible(!gold1);
    } else {
        line11HBox->setVisible(false);
        line13HBox->setVisible(false);
    }
    // Comes after the general choice because it overrides it.
    if (payType == QD_TYPE && CommonNew::is_QQ()) {
        line11HBox->setVisible(false);
        line12HBox->setVisible(true);
        line13HBox->setVisible(false);
    }
    layoutBoxes();
}

// Sets only the fields that were asked for, because setValue() tests whether a key is present: an
// absent payType keeps the panel's current one. The empty key is set on purpose, as it is what
// makes setValue() hide the check box.
rt::Ref<rt::DynObject> BuyBasicSinglePanel::purchaseRequest(const rt::Value& gold, const rt::Ref<rt::Function>& confirm,
                                                            const Purchase& fields) {
    auto request = rt::make<rt::DynObject>();
    if (fields.noAutoBuy) request->set(u"info", rt::String::empty());
    request->set(u"gold", gold);
    request->set(u"confirmFun", rt::Value(confirm));
    if (fields.noAutoBuy) {
        request->set(u"key", rt::String::empty());
        request->set(u"type", rt::String::empty());
    }
    if (fields.payType) request->set(u"payType", *fields.payType);
    if (fields.keepOpen) request->set(u"isCloseNow", false);
    return request;
}

void BuyBasicSinglePanel::setValue(const rt::Value& value) {
    // Holds a reference to the panel until the method ends, since the confirm function run from
    // here may close it.
    auto keep = self<BuyBasicSinglePanel>();
    // Counted before anything else, so an onClick() that is still running further up the call
    // chain can tell that a new question has arrived.
    ++_asked;
    const auto v = value.as<rt::DynObject>();
    const auto has = [&](const char16_t* key) { return v && v->hasOwn(key); };
    if (has(u"gold")) _gold = rt::toInt32(v->get(u"gold"));
    if (has(u"payType")) _payType = rt::toUint32(v->get(u"payType"));
    // A price of -1 leaves the price line as it is.
    if (_gold != -1) setPay(_gold, _payType);

    if (has(u"confirmFun")) _confirmFun = v->get(u"confirmFun").as<rt::Function>();
    if (has(u"cancelFun")) _cancelFun = v->get(u"cancelFun").as<rt::Function>();
    if (has(u"isCloseNow")) _isCloseNow = rt::toBoolean(v->get(u"isCloseNow"));
    // Unlike the fields above, these two fall back to false when the request leaves them out, so
    // no value carries over from the previous question.
    _hasCD = has(u"hasCD") && rt::toBoolean(v->get(u"hasCD"));
    _requestHasCD = has(u"requestHasCD") && rt::toBoolean(v->get(u"requestHasCD"));

    // reset() hides the button, so each question shows it again unless the request says otherwise.
    okBtn->setVisible(true);
    if (has(u"isShowConfirmBtn")) {
        _isShowConfirmBtn = rt::toBoolean(v->get(u"isShowConfirmBtn"));
        okBtn->setVisible(_isShowConfirmBtn);
    }
    if (has(u"key")) {
        _key = rt::toString(v->get(u"key"));
        _type = rt::toString(v->get(u"type"));
        if (_key.isEmpty()) {
            isShowCheckBox->setVisible(false);
            if (_payType == QD_TYPE && CommonNew::is_QQ()) tipTextField->setVisible(true);
        } else {
            isShowCheckBox->setVisible(true);
            isShowCheckBox->setSelected(false);
            // These keys get no check box, but they stay in _key, so a saved setting is still
            // looked up below.
            for (const char16_t* story : {u"story_5", u"story_9", u"story_10", u"story_11", u"story_12"})
                if (_key == story) isShowCheckBox->setVisible(false);
            if (AutoBuySettingManager::getInstance()->getAutoSetting(_key, _type)) {
                // Must precede onClick(), which writes the state of the box back to the setting;
                // with the box still cleared from above, the automatic confirm would switch the
                // setting off.
                isShowCheckBox->setSelected(true);
                onClick();
                // Compares the fields as onClick() left them, so if the confirm function asked
                // another question, that question's key and type decide.
                if (_key == AutoBuySettingManager::FLEET_ENHANCE && _type == AutoBuySettingManager::FUNCTION) reset();
                return;
            }
        }
    }
    review();
    SinglePanel1::setValue(value);

    const auto& ui = Common::ui();
    // Done only while the dim layer is on display. The layer is raised first and the panel after
    // it; in the other order the layer would cover the panel.
    if (auto modal = ui->panelModalTransparency(); modal && modal->parent()) {
        ui->addToTopLayer(modal);
        toTop(modal);
        if (parent()) toTop(self<rt::DisplayObject>());
    }
}

void BuyBasicSinglePanel::okClicked(rt::MouseEvent&) { onClick(); }
void BuyBasicSinglePanel::cancelClicked(rt::MouseEvent&) { onCancelClick(); }

// Without a confirm function the click does nothing and the panel stays open. Otherwise it saves
// the check box state, calls the function and closes the panel if the question is still the same
// one.
void BuyBasicSinglePanel::onClick() {
    if (!_confirmFun) return;
    auto keep = self<BuyBasicSinglePanel>();
    // Saved before the call, because the confirm function may put another question's key and type
    // into these fields.
    if (!_key.isEmpty()) AutoBuySettingManager::getInstance()->setAutoSetting(_key, _type, isShowCheckBox->selected());
    const auto fun = _confirmFun;
    const std::uint64_t asked = _asked;
    if (_requestHasCD) fun->call({rt::Value(_hasCD)});
    else fun->call();
    // If question 4 is confirmed and its function calls setValue(), _asked becomes 5 and the panel
    // stays open for the new question. _isCloseNow is read after the call, so the function can
    // still change it.
    if (_isCloseNow && asked == _asked) click_closeBtn(nullptr);
}

void BuyBasicSinglePanel::onCancelClick() {
    auto keep = self<BuyBasicSinglePanel>();
    // Copied before closing, so that the call does not depend on _cancelFun surviving the close.
    // Calling it last also means that a question it opens is not closed by this click.
    const auto fun = _cancelFun;
    click_closeBtn(nullptr);
    if (fun) fun->call();  // a question may come without a cancel answer
}

// Restores the defaults that a later request relies on for fields it omits: gold as payment,
// closing on confirm, no key. The rows and the confirm button stay hidden until setValue() shows
// them again.
void BuyBasicSinglePanel::reset() {
    _confirmFun = nullptr;
    _cancelFun = nullptr;
    _type = u"";
    _key = u"";
    _gold = 0;
    _payType = GOLD_TYPE;
    _isCloseNow = true;
    _isShowConfirmBtn = false;
    okBtn->setVisible(false);
    line1HBox->setVisible(true);
    isShowCheckBox->setVisible(false);
    line11HBox->setVisible(false);
    line12HBox->setVisible(false);
    line13HBox->setVisible(false);
    tipTextField->setVisible(false);
    SinglePanel1::reset();
}

// Adds up the offsets of the nested boxes to get a point in the panel, 4 left of the button's
// centre and on its top edge, then converts it to the stage. With offsets 30, 0, 200 and 10 and a
// button 70 wide, x is 240 + 35 - 4 = 271. A box inserted between these levels has to be added to
// both sums.
std::optional<rt::Point> BuyBasicSinglePanel::getOkBtnPoint() {
    if (!line2HBox || !okBtn || !line2HBox->visible() || !okBtn->visible()) return std::nullopt;
    const rt::Point at(bottomBox->x() + line2HBox->x() + buttonHbox->x() + okBtn->x() + okBtn->width() / 2 - 4,
                       bottomBox->y() + line2HBox->y() + buttonHbox->y() + okBtn->y());
    return localToGlobal(at);
}

}  // namespace game::module

/*
 * Shows the worship figures and log, and sends a worship when the button is clicked. startup asks
 * for the information, and setList then redraws everything: the score, the cost through
 * initCoolDwonSimpleVO, the count left and button state through initTimeHandler, and a new list
 * for the log. A click goes through the cool-down manager, which is handed requestFun to send the
 * worship. The figures are read from the shared models and not passed in, so the models must be up
 * to date before setList is called.
 */
#include "game/module/guild/GuildWorShipPanel.h"

#include "game/common/CDRequestManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/GuildWorshipEvent.h"
#include "game/events/guild/GuildWorshipInfoEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guild/GuildWorShipLogItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module::guild {

using W = GuildWorShipPanel;
RT_DEFINE_CLASS(GuildWorShipPanel, "game.module.guild.GuildWorShipPanel") {
    c.var(u"okBtn", &W::okBtn).var(u"scoreText", &W::scoreText).var(u"useText", &W::useText).var(u"timeText", &W::timeText);
}

using common::lang;
using vo::common::ResourceResultVO;

namespace {

ui::Layout config() { return ui::Layout::of(common::Constants::UIC_GUILD(), u"guildWorShipPanel"); }

// The default of -1 lets a missing entry and a size of 0 or less take the same way to the
// fallback: no "width" gives 480. It is a free function because the sizes are needed for the base
// class, before the panel's own members exist.
double sizeOf(const char16_t* key, double fallback) {
    const auto value = config().entry(u"config").integer(key, -1);
    return value > 0 ? value : fallback;
}

rt::Ref<vo::main::CoolDownSimpleVO> worshipRecord() {
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    const auto record = cd ? cd->worship() : nullptr;
    // A blank record replaces a missing one, so callers can read tokens and token_price without a
    // null test.
    return record ? record : rt::make<vo::main::CoolDownSimpleVO>();
}

rt::Ref<rt::Sprite> icon(const ui::Layout& layout, const char16_t* entry, const rt::String& type,
                         rt::DisplayObjectContainer& parent) {
    // The empty holder is placed first and the picture is loaded into it, so the tooltip belongs
    // to the holder and does not depend on the load.
    auto holder = layout.place(rt::make<rt::Sprite>(), entry, parent, entry);
    holder->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(type)));
    utils::ToolTipUtil::getInstance(holder)->setToolTip(ResourceResultVO::getIconTip(type));
    return holder;
}

}  // namespace

void GuildWorShipPanel::showPanel(const rt::Value& value) { open<GuildWorShipPanel>(value); }

GuildWorShipPanel::GuildWorShipPanel(Token)
    : SinglePanel1(lang(u"3000142"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, sizeOf(u"width", 480),
                   sizeOf(u"height", 360), u"singlePanel2") {}

void GuildWorShipPanel::onCreated(Token) {
    using ui::Layout;
    // setList asks _list for its parent before it creates a new one, so _list must not be null
    // even on the first call.
    _list = rt::make<components::velmarComponents::List>();  // empty, on no layer, until the first log arrives
    _roleGuild = model::GuildModelLocator::getInstance()->guildVO->selectGuildInfo();
    const auto layout = config();
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _scoreImg = icon(layout, u"scoreImg", ResourceResultVO::SCORE, *this);
    _goldImg = icon(layout, u"goldImg", ResourceResultVO::GOLD, *this);
    scrollBar = layout.place(rt::make<components::MyScrollBar>(), u"scrollBar", *this, u"scrollBar");
    scrollBar->setHeight(layout.entry(u"scrollBar").integer(u"height"), 20);
}

// The value given by the caller is dropped and the base class gets a fresh empty object.
void GuildWorShipPanel::setValue(const rt::Value&) { SinglePanel1::setValue(rt::Value(rt::make<rt::DynObject>())); }

void GuildWorShipPanel::startup() {
    SinglePanel1::startup();
    // Prevents a second click handler, and so a second worship per click, if startup runs twice
    // without a reset.
    _shownListeners.clear();
    _shownListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &W::acceptBtnClick);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GUILD,
                                                    rt::make<events::guild::GuildWorshipInfoEvent>());
}

void GuildWorShipPanel::reset() {
    SinglePanel1::reset();
    _shownListeners.clear();
}

void GuildWorShipPanel::close(const rt::Ref<vo::guild::GuildInfoVO>& guild) {
    if (guild) _roleGuild = guild;
    click_closeBtn();
}

void GuildWorShipPanel::setList(const rt::Ref<utils::HashMap>& value) {
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    scoreText->setText(rt::numberToString(guild->worship_score));
    initCoolDwonSimpleVO();
    // Each log gets its own List, so the old one has to leave the display first or the two would
    // lie on top of each other.
    if (const auto p = _list->parent()) p->removeChild(_list);
    if (!value || value->length() == 0) {
        _list->setData(nullptr);
        scrollBar->clear();
    }
    // Null stops here with no list on display; an empty map goes on and gets a list of 0 rows.
    if (!value) return;
    // The row count is given when the List is made, which is why it cannot be reused for a log of
    // another length: 12 entries make 12 rows in 1 column.
    _list = config().place(rt::make<components::velmarComponents::List>(value->length(), 1,
                                                                         &GuildWorShipLogItem::staticClassInfo(), 0, 0,
                                                                         u"", false),
                           u"list", *this, u"list");
    _list->setData(value);
    scrollBar->source(_list);
    // The new list was placed after the scroll bar was built, so the bar is moved back to the top
    // of its parent.
    if (const auto parent = scrollBar->parent()) parent->setChildIndex(scrollBar, parent->numChildren() - 1);
}

void GuildWorShipPanel::initCoolDwonSimpleVO() {
    _worship = worshipRecord();
    // Any tokens make the next worship free: 2 tokens at a price of 10 show 0, no tokens show 10.
    const double cost = _worship->tokens != 0 ? 0 : _worship->token_price;
    useText->setText(rt::numberToString(cost));
    utils::ToolTipUtil::getInstance(useText)->setToolTip(ResourceResultVO::getValueTip(ResourceResultVO::GOLD, cost));
    initTimeHandler();
}

// The count left drives both the text and the button, so an enabled button means that the model
// has at least one worship left.
void GuildWorShipPanel::initTimeHandler() {
    const std::uint32_t left = model::GuildModelLocator::getInstance()->guildVO->worship_limit;
    timeText->setText(rt::numberToString(left));
    if (!okBtn) return;
    okBtn->setEnabled(left != 0);
    // The tip explaining the disabled state is taken off again, or it would stay on the button
    // after it is enabled.
    if (left != 0)
        utils::ToolTipUtil::clear(okBtn);
    else
        utils::ToolTipUtil::getInstance(okBtn)->setToolTip(lang(u"3000148"));
}

void GuildWorShipPanel::acceptBtnClick(rt::MouseEvent&) {
    // Read again at the click, because the model may hold another record than at the last redraw.
    _worship = worshipRecord();
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"3000142"), _worship, 0, vo::main::CoolDownSimpleVO::WORSHIP,
                                                       vo::main::firstQueueOrdinal(_worship), rt::weakly(this, &W::requestFun),
                                                       true);
}

// The flag from the cool-down check is not used. The score is read from the model at this moment,
// not from the text on the panel.
void GuildWorShipPanel::requestFun(bool) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_GUILD,
        rt::make<events::guild::GuildWorshipEvent>(model::GuildModelLocator::getInstance()->guildVO->worship_score));
}

}  // namespace game::module::guild

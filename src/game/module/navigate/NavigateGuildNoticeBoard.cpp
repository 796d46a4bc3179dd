/*
 * Shows a guild's title over a board that takes the pointer, and prepares the tip text for the
 * hover and the increase button. The constructor builds the layout, makes sure there is a bgimg
 * and connects the handlers; data may then be called again and again, each guild replacing the
 * title and tipString. The hover and the button read tipString at the moment of the event, so a
 * new guild reaches them without new connections. The click handlers likewise ask for the guild
 * feature at the click, not at construction.
 */
#include "game/module/navigate/NavigateGuildNoticeBoard.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/InfoOneLineTipPanel.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/module/guild/GuildOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"

namespace game::module::navigate {

using common::lang;
using vo::item::ItemBasicVO;

RT_DEFINE_CLASS(NavigateGuildNoticeBoard, "game.module.navigate.NavigateGuildNoticeBoard") {
    c.var(u"guildUserText", &NavigateGuildNoticeBoard::guildUserText)
        .var(u"bgimg", &NavigateGuildNoticeBoard::bgimg)
        .constructible();
}

namespace {
// A null string counts as empty. Titles and nicknames go through here because they end up inside
// HTML text, where a "<" in a name would otherwise be read as markup.
rt::String escaped(const rt::String& s) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(s.isNull() ? rt::String(u"") : s); }
bool guildShown() { return model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::GUILD_GUILDS); }
// The stand-in board's size: the guild line's field (x 10 to 160, y 10 to 30) with its margins
// and as much again below it.
constexpr double BOARD_WIDTH = 164, BOARD_HEIGHT = 64;

}  // namespace

NavigateGuildNoticeBoard::NavigateGuildNoticeBoard() {
    setName(u"guildNoticeBoard");
    const auto layout = ui::Layout::of(common::Constants::UIC_NAVIGATE(), u"guild/guildInfo");
    layout.dress(*this);
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    // The board takes the pointer even when the library lacks its picture: a clear area of the
    // board's size, the guild line over its upper half (the board is tapped below the line).
    if (ui::Layout::missing(bgimg)) {
        auto board = rt::make<rt::Sprite>();
        board->setName(u"bgimg");
        board->graphics()->beginFill(0x000000, 0);
        board->graphics()->drawRect(0, 0, BOARD_WIDTH, BOARD_HEIGHT);
        board->graphics()->endFill();
        // Index 0 puts the clear area behind the guild line, so the line stays in front and can
        // take its own clicks.
        addChildAt(board, 0);
        bgimg = board;
    }
    guildUserText->setHtmlText(lang(u"3000062"));
    // Gives the tip its champion line at once, so hovering has text to show before a guild has
    // come.
    initChampion();
    _listeners.on(*bgimg, rt::MouseEvent::MOUSE_OVER, this, &NavigateGuildNoticeBoard::onOver);
    _listeners.on(*bgimg, rt::MouseEvent::MOUSE_OUT, this, &NavigateGuildNoticeBoard::onOut);
    _listeners.on(*bgimg, rt::MouseEvent::CLICK, this, &NavigateGuildNoticeBoard::onBoardClick);
    // The button is the board's own child: its handler goes with the board.
    increaseBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 164, 3,
        [this](rt::Event&) { gameUI::InfoOneLineTipPanel::getInstance()->initAppString(tipString, tipInfo()); }, 32, 32);
}

rt::String NavigateGuildNoticeBoard::tipInfo() {
    return lang(u"3000070") + u"\n" + ItemBasicVO::getColor(lang(u"201407"), u"ff1e00");
}

void NavigateGuildNoticeBoard::initChampion() {
    // Assigns instead of appending: data calls this first and then puts the guild's lines in
    // front, so the lines of an earlier guild do not pile up.
    tipString = ItemBasicVO::getColor(lang(u"3000056"), u"ffc600") + u" " + lang(u"3000066");
}

void NavigateGuildNoticeBoard::data(const rt::Ref<vo::guild::GuildInfoVO>& value) {
    // Set before the null test, so a null guild also stops the title link: onGuildClick needs this
    // field for the id.
    guildInfoVO = value;
    // No guild (the reply's champion missing) keeps the board as it was before any guild.
    if (!value) return;
    guildUserText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(escaped(value->title), u"#"));
    // Taken off and put on again, so that repeated data calls leave one connection and a click
    // opens the guild window once.
    _listeners.off(*guildUserText, rt::MouseEvent::CLICK, this, &NavigateGuildNoticeBoard::onGuildClick);
    _listeners.on(*guildUserText, rt::MouseEvent::CLICK, this, &NavigateGuildNoticeBoard::onGuildClick);
    initChampion();
    if (!tipString.isEmpty())
        tipString = ItemBasicVO::getColor(lang(u"3000067"), u"ffc600") + u" " + escaped(value->title) + u"\n" +
                    ItemBasicVO::getColor(lang(u"3000059"), u"ffc600") + u" " + escaped(value->owner_nickname) +
                    u"\n" + tipString;
}

void NavigateGuildNoticeBoard::glow(double alpha) { utils::glow::light(bgimg, alpha); }

void NavigateGuildNoticeBoard::onOver(rt::MouseEvent&) {
    if (common::AppConfig::isApp()) return;
    glow(1);
    gameUI::InfoOneLineTipPanel::getInstance()->setString(tipString, tipInfo());
}

void NavigateGuildNoticeBoard::onOut(rt::MouseEvent&) {
    // The same test as in onOver, so the glow and the tip are set and taken back as a pair.
    if (common::AppConfig::isApp()) return;
    glow(0);
    gameUI::InfoOneLineTipPanel::getInstance()->removeEvent();
}

void NavigateGuildNoticeBoard::onBoardClick(rt::MouseEvent&) {
    // Needs no guild data, unlike onGuildClick, which also wants guildInfoVO.
    if (guildShown()) gameUI::worldActivity::guildBattle::GuildBattleInfoPanel::show();
}

void NavigateGuildNoticeBoard::onGuildClick(rt::MouseEvent&) {
    if (guildShown() && guildInfoVO) guild::showGuild(u"guildListTab", guildInfoVO->guild_id);
}

}  // namespace game::module::navigate

/*
 * Shows one contestant's details from a role object and copies the nickname on request. onCreated
 * builds the parts once; setValue first wipes the previous contestant through clear, then writes
 * the portrait, name, rank, force, guild, tag and server. The copy button's listener is attached
 * in startup and dropped in reset, so it is tied to the panel being in use rather than to its
 * making.
 */
#include "game/module/gameUI/worldActivity/interservice/KuafuUserInfoPanel.h"

#include "com/norrik/utils/MyDisplayObject.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/StaticTables.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/System.h"
#include "rt/XML.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuafuUserInfoPanel, "game.module.gameUI.worldActivity.interservice.KuafuUserInfoPanel") {
    using P = KuafuUserInfoPanel;
    c.var(u"cancelBtn", &P::cancelBtn)
        .var(u"nickNameText", &P::nickNameText)
        .var(u"levelText", &P::levelText)
        .var(u"designationText", &P::designationText)
        .var(u"guildtitleText", &P::guildtitleText)
        .var(u"forceText", &P::forceText)
        .var(u"tagText", &P::tagText)
        .var(u"serverText", &P::serverText)
        .var(u"copyBtn", &P::copyBtn)
        .var(u"roleHead", &P::roleHead);
}

using common::lang;

namespace {

// For texts that go into an HTML field, where markup characters in a player-made name would be
// read as tags.
rt::String escaped(const rt::String& s) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(s); }

rt::Value key(const rt::Value& value, const char16_t* name) {
    return value.as<rt::Object>() ? rt::getProperty(value, name) : rt::Value();
}

// Turns a missing or null property into "", which the callers below treat as nothing to show.
rt::String text(const rt::Value& value, const char16_t* name) {
    const rt::Value v = key(value, name);
    return v.isNullish() ? rt::String(u"") : rt::toString(v);
}

}  // namespace

void KuafuUserInfoPanel::show(const rt::Value& value) { open<KuafuUserInfoPanel>(value); }

KuafuUserInfoPanel::KuafuUserInfoPanel(Token)
    : SinglePanel1(lang(u"110810"), common::WindowName::KUAFU_PLAYERINFO_VIEW, 370, 230, u"singlePanel2") {}

void KuafuUserInfoPanel::onCreated(Token) {
    const auto layout = ui::Layout::of(common::Constants::UIC_KUAFU(), u"uesrinfopanel");
    config = layout.xml();
    // The order of these three steps sets the depth: backgrounds and fixed captions first, then
    // the portrait holder, then the texts and buttons, so a large portrait cannot cover the text
    // or the copy button.
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText});
    roleHead = layout.place(rt::make<rt::Sprite>(), u"roleHead", *this, u"roleHead");
    layout.build(*this, *this, {ui::Layout::Kind::Text, ui::Layout::Kind::Button});
}

void KuafuUserInfoPanel::startup() {
    SinglePanel1::startup();
    // Dropping the old connection first keeps one listener after repeated start-ups; otherwise one
    // click would copy and report several times.
    _clickListeners.clear();
    _clickListeners.on(*copyBtn, rt::MouseEvent::CLICK, this, &KuafuUserInfoPanel::copyNickNameHandler);
}

void KuafuUserInfoPanel::reset() {
    SinglePanel1::reset();
    _clickListeners.clear();
}

// Gives the fields the values they keep when a role lacks the data: setValue skips an absent force
// or server, which then read "0" and "" instead of the previous contestant's. Emptying roleHead
// keeps portraits from piling up.
void KuafuUserInfoPanel::clear() {
    com::norrik::utils::MyDisplayObject::removeAllChildren(roleHead);
    nickNameText->setText(u"");
    levelText->setText(u"");
    guildtitleText->setText(u"");
    tagText->setText(u"");
    serverText->setText(u"");
    forceText->setText(u"0");
}

void KuafuUserInfoPanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    clear();
    auto head =
        rt::make<components::GameLoader>(utils::ImgUrlUtil::getBattleDlgHeadPic(text(value, u"header")), 200, 200, true);
    // Mirrored by the negative scale, the picture runs left from its x: at 200 wide it covers -30
    // to 170.
    head->setX(170);
    head->setY(-50);
    head->setScaleX(-1);
    roleHead->addChild(head);
    nickNameText->setText(text(value, u"nickname"));
    // Must follow the nickname, whose field width it uses: a name field at 20 that is 80 wide puts
    // the button at 20 + 80 + 10 = 110.
    copyBtn->setX(nickNameText->x() + nickNameText->width() + 10);

    // A peerage level the table lacks shows no title.
    rt::String peerage = lang(u"040120");
    // A level of 0, or none at all, keeps the text "040120" set above; other levels take their
    // title from the table.
    if (const std::int32_t level = rt::toInt32(key(value, u"peerage_level")); level != 0) {
        const auto row =
            vo::main::StaticTables::row(u"peeragesStaticData", rt::Value(double(level))).as<vo::main::PeerageSimpleVO>();
        peerage = row ? row->title : rt::String(u"");
    }
    // A title "Baron" at level 30 reads "Baron（30）"; a role without a level shows 0 in the
    // brackets.
    levelText->setText(peerage + u"（" + rt::numberToString(rt::toInt32(key(value, u"level"))) + u"）");

    // NaN is unequal to itself, so the first test rejects a force that is no number and the "0"
    // from clear stays. It is kept as a double, so 3000000000, too big for a 32-bit int, still
    // shows in full.
    if (const double force = rt::toNumber(key(value, u"force")); force == force && force != 0)
        forceText->setText(rt::numberToString(force));

    const rt::String guild = text(value, u"guild_title");
    // The guild title is escaped for the HTML field; the fallback text "110822" goes in as it is.
    guildtitleText->setHtmlText(guild.isEmpty() ? lang(u"110822") : escaped(guild));

    module::rank::RankUserInfoWindow::writeTag(*tagText, rt::Value(rt::toInt32(key(value, u"tag_id"))));

    if (const rt::String server = text(value, u"server_title"); !server.isEmpty()) serverText->setText(server);
}

// Only the shown nickname goes on the clipboard.
void KuafuUserInfoPanel::copyNickNameHandler(rt::MouseEvent&) {
    // Taken from the field rather than from the role, so the copy matches what the player sees;
    // the message "110828" follows once the clipboard is set.
    rt::System::setClipboard(nickNameText->text());
    net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"110828")), u"");
}

}  // namespace game::module::gameUI::worldActivity::interservice

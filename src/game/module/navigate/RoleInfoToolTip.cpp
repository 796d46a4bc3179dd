/*
 * Fills one shared tip with the details of a role and shows it. onCreated builds the back, the
 * text fields and the place on the layer once; setData then runs for each role shown, empties the
 * fields, fills them, sizes the back and ends with init, which starts the show. A null role stops
 * after the emptying, without a call to init.
 */
#include "game/module/navigate/RoleInfoToolTip.h"

#include <cmath>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StaticTables.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(RoleInfoToolTip, "game.module.navigate.RoleInfoToolTip") {
    c.var(u"nickNameText", &RoleInfoToolTip::nickNameText)
        .var(u"levelText", &RoleInfoToolTip::levelText)
        .var(u"guildtitleText", &RoleInfoToolTip::guildtitleText)
        .var(u"forceText", &RoleInfoToolTip::forceText)
        .var(u"tagText", &RoleInfoToolTip::tagText)
        .var(u"sailorText", &RoleInfoToolTip::sailorText);
}

using display::GameTextField;
using common::lang;

namespace {
// The fields take HTML, so a name holding markup characters has to be escaped to appear as typed.
rt::String html(const rt::String& text) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text.isNull() ? rt::String(u"") : text); }
}  // namespace

void RoleInfoToolTip::onCreated(Token) {
    setName(u"roleInfoToolTip");
    _bg = rt::make<TipBg>();
    _bg->setName(u"bg");
    addChild(_bg);
    using ui::Layout;
    Layout::of(common::Constants::UIC_GAME_UI(), u"roleInfoToolTip")
        .build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Text});
    common::Common::ui()->addToView3Layer(self<RoleInfoToolTip>());
}

void RoleInfoToolTip::setData(const rt::Ref<vo::main::RoleVO>& role) {
    // The tip is reused, and a line such as the sailors' share may not be set for the next role;
    // without this it would keep the former role's text.
    for (const auto* field : {&nickNameText, &levelText, &forceText, &guildtitleText, &tagText, &sailorText})
        (*field)->setHtmlText(u"");
    if (!role) return;
    nickNameText->setHtmlText(html(role->nickname));
    const auto peerage = role->peerage();
    const rt::String peerageTitle = peerage ? peerage->title : lang(u"040120");
    // The level stands in full-width brackets right after the title; a role without a peerage gets
    // a fixed text as its title.
    levelText->setHtmlText(html(peerageTitle) + u"\uFF08" + rt::numberToString(role->level) + u"\uFF09");
    guildtitleText->setHtmlText(role->guild_title.isEmpty() ? lang(u"110822") : html(role->guild_title));
    // A crew size of 0 (or unreadable) leaves the line empty rather than dividing by it.
    if (role->total_sailors > 0 && std::isfinite(role->left_sailors)) {
        // Rounds the percentage to one decimal by working in tenths: 1 sailor left of 3 gives
        // 333.3, plus 0.5 and floored 333, divided by 10 33.3.
        const double share = std::floor(role->left_sailors * 1000 / role->total_sailors + 0.5) / 10;
        sailorText->setHtmlText(rt::numberToString(share) + u"%");
    }
    forceText->setHtmlText(rt::numberToString(role->force));
    // The title is escaped before getColor adds the colour, so that only the title's own
    // characters are escaped. An unknown tag id gets a fixed text.
    const auto tag = vo::main::StaticTables::row(u"achievementStaticData", rt::Value(role->tag_id))
                         .as<vo::achievement::AchievementVO>();
    if (tag)
        tagText->setHtmlText(vo::item::ItemBasicVO::getColor(
            html(tag->title), vo::item::ItemBasicVO::rareColorString(static_cast<std::int32_t>(tag->achieve_rare))));
    else
        tagText->setHtmlText(lang(u"201329"));
    _bgWidth = 150;
    _bgHeight = 140;
    _bg->setSize(_bgWidth, _bgHeight);
    init();
}

}  // namespace game::module::navigate

/*
 * Keeps a sprite around the guild notice board in step with the guild feature: show turns into
 * hide while the feature is not shown, and setData keeps the value and passes it down to the
 * board.
 */
#include "game/module/navigate/NavigateGuildInfo.h"

#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/navigate/NavigateGuildNoticeBoard.h"
#include "game/vo/guild/GuildInfoVO.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(NavigateGuildInfo, "game.module.navigate.NavigateGuildInfo") { c.constructible(); }

NavigateGuildInfo::NavigateGuildInfo() {
    setName(u"ngi");
    // The board places itself by its layout entry.
    _ngnb = rt::make<NavigateGuildNoticeBoard>();
    addChild(_ngnb);
}

void NavigateGuildInfo::show() {
    if (model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::GUILD_GUILDS)) {
        display::GameSprite::show();
        return;
    }
    hide();
}

void NavigateGuildInfo::hide() {
    display::GameSprite::hide();
    setVisible(false);
}

void NavigateGuildInfo::setData(const rt::Value& value) {
    data = value;
    // A value that holds no GuildInfoVO reaches the board as null, and the board then leaves its
    // text alone.
    _ngnb->data(value.as<vo::guild::GuildInfoVO>());
}

}  // namespace game::module::navigate

/*
 * Fills a small panel from a partner object. The constructor lays out the picture holder and the
 * fields, and every call of data starts with clear, so nothing of the captain shown before can
 * remain. The panel becomes visible only at the end of data, after the value has proved to be a
 * partner.
 */
#include "game/module/fight/CaptainInfo.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/Version.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"

namespace game::module::fight {

RT_DEFINE_CLASS(CaptainInfo, "game.module.fight.CaptainInfo") {
    c.constructible()
        .var(u"iconImg", &CaptainInfo::iconImg)
        .var(u"nameText", &CaptainInfo::nameText)
        .var(u"tejiText", &CaptainInfo::tejiText)
        .var(u"effectText", &CaptainInfo::effectText)
        .var(u"tipLine", &CaptainInfo::tipLine);
}

CaptainInfo::CaptainInfo() {
    setName(u"captainInfo");
    const auto layout = ui::Layout::of(common::Constants::UIC_FIGHT(), u"forceInfo/captain");
    iconImg = layout.place(rt::make<rt::Sprite>(), u"iconImg", *this, u"iconImg");
    // The text fields and tipLine are set nowhere else in this class, and clear uses them, so this
    // has to run before the first clear or data.
    layout.build(*this, *this, {ui::Layout::Kind::Text, ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText});
}

void CaptainInfo::clear() {
    iconImg->removeChildren();
    tipLine->setWidth(0);
    for (const auto& field : {nameText, tejiText, effectText}) field->setHtmlText(u"");
    setVisible(false);
}

void CaptainInfo::data(const rt::Ref<rt::Object>& value) {
    clear();
    auto partner = rt::as<vo::partners::PartnerSimpleVO>(value);
    if (!partner) return;
    // The key becomes part of a picture path, so a key that fails the check adds no loader, and
    // iconImg stays as empty as clear left it.
    if (model::FightModelLocator::isSafePictureKey(partner->header)) {
        auto head = rt::make<components::GameLoader>(utils::ImgUrlUtil::getImage(partner->header, u"png"), 50, 50,
                                                     true, false);
        head->setName(u"head");
        iconImg->addChild(head);
    }
    // The texts are set as HTML, so characters such as "<" in a title or skill have to be escaped.
    // A null string becomes an empty one before it reaches the escaping.
    const auto& escape = [](const rt::String& s) {
        return s.isNull() ? rt::String(u"") : com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(s);
    };
    nameText->setHtmlText(common::lang(u"1400341") + u": " + escape(partner->title));
    const bool shown = model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::FLEET_CAPTAIN) ||
                       (common::Version::initData() && common::Version::hasFid());
    if (shown && tejiText) {
        const rt::String magic = escape(partner->magic);
        // The colour is wrapped around text that is already escaped; escaping afterwards would
        // show the colour markup itself as text.
        tejiText->setHtmlText(common::lang(u"1400319") + u": " +
                              (partner->is_superman ? magic : vo::item::ItemBasicVO::getColor(magic, COMMON_SKILL_COLOR)));
        // Without a skill the label and its colon would stand alone, so the whole line is emptied.
        if (magic.isEmpty()) tejiText->setHtmlText(u"");
    }
    setVisible(true);
}

}  // namespace game::module::fight

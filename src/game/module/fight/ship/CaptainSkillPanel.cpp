/*
 * Shows a captain's picture and name with a skill name and a spoken line. The constructor builds
 * the background, the loader and the three texts once, and setData refills them for each captain,
 * so every refill has to replace or clear what the last one left.
 */
#include "game/module/fight/ship/CaptainSkillPanel.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FightModelLocator.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/vo/partners/PartnerSimpleVO.h"

namespace game::module::fight::ship {

using utils::Initialization;

RT_DEFINE_CLASS(CaptainSkillPanel, "game.module.fight.ship.CaptainSkillPanel") {
    c.constructible()
        .var(u"talktxt", &CaptainSkillPanel::talktxt)
        .var(u"headLoad", &CaptainSkillPanel::headLoad)
        .var(u"nameText", &CaptainSkillPanel::nameText)
        .var(u"skillTxt", &CaptainSkillPanel::skillTxt)
        .var(u"bg", &CaptainSkillPanel::_bg);
}

namespace {
rt::Ref<display::GameTextField> text(CaptainSkillPanel& panel, const rt::String& name, const ui::Layout& entry) {
    auto field = rt::make<display::GameTextField>();
    field->setName(name);
    Initialization::init(field, &panel, rt::null, entry.property());
    return field;
}
}  // namespace

CaptainSkillPanel::CaptainSkillPanel() {
    setName(u"captainSkillPanel");
    const auto layout = ui::Layout::of(common::Constants::UIC_FIGHT(), u"captainSkillPanel");
    const auto background = layout.entry(u"background");
    _bg = rt::as<rt::DisplayObject>(Initialization::getInstance(background.key(u"view")));
    // A missing background leaves _bg null and the panel works without it. It is added first so
    // that the picture and texts lie over it.
    if (_bg) {
        _bg->setName(u"bg");
        Initialization::init(_bg, this, rt::null, background.property());
    }
    headLoad = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    headLoad->setName(u"headLoad");
    headLoad->setX(10);
    headLoad->setY(10);
    addChild(headLoad);
    talktxt = text(*this, u"talktxt", layout.entry(u"talktxt"));
    nameText = text(*this, u"nameText", layout.entry(u"nameTxt"));
    skillTxt = text(*this, u"skillTxt", layout.entry(u"skillTxt"));
}

void CaptainSkillPanel::setData(const rt::Ref<vo::partners::PartnerSimpleVO>& partnerSimpleVO,
                                const rt::String& skillName, const rt::String& talk) {
    // Without a partner the panel keeps the former captain's contents.
    if (!partnerSimpleVO) return;
    // A key that fails the check unloads the loader, so the former captain's picture does not stay
    // beside the new name.
    if (model::FightModelLocator::isSafePictureKey(partnerSimpleVO->header))
        headLoad->loadElement(utils::ImgUrlUtil::getImage(partnerSimpleVO->header, u"png"));
    else
        headLoad->unload();
    // Only the spoken line is set as HTML; markup in the name or skill shows as plain characters.
    // A null string becomes empty, which wipes the former text.
    talktxt->setHtmlText(talk.isNull() ? rt::String(u"") : talk);
    nameText->setText(partnerSimpleVO->title.isNull() ? rt::String(u"") : partnerSimpleVO->title);
    skillTxt->setText(skillName.isNull() ? rt::String(u"") : skillName);
}

}  // namespace game::module::fight::ship

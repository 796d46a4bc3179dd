/*
 * Shows a tooltip with a title and a text on a background that fits them. onCreated() builds the
 * body once from the skills layout; each setData() then fills the texts and resizes the
 * background.
 */
#include "game/module/skills/SkillIconTip.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/TextField.h"

namespace game::module::skills {

RT_DEFINE_CLASS(SkillIconTip, "game.module.skills.SkillIconTip") {}

namespace {

// Gives null when the body is no container or has no text field of that name, so callers skip it.
rt::Ref<rt::TextField> field(const rt::Ref<rt::DisplayObject>& body, const char16_t* name) {
    auto box = rt::as<rt::DisplayObjectContainer>(body);
    return box ? rt::as<rt::TextField>(box->getChildByName(name)) : nullptr;
}

}  // namespace

void SkillIconTip::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_SKILLS(), u"tooltip");
    // A negative padding counts as 0, since the value is stored unsigned.
    _padding = static_cast<std::uint32_t>(std::max(0, layout.integer(u"padding")));
    _tooltip = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(layout.key(u"view")));
    if (_tooltip) {
        _tooltip->setName(u"tooltip");
        _tooltip->setX(_padding);
        _tooltip->setY(_padding);
        addChild(_tooltip);
        for (const char16_t* name : {u"detailText", u"titleText"})
            if (auto f = field(_tooltip, name)) f->setAutoSize(u"left");
    }
    common::Common::ui()->addToView3Layer(self<SkillIconTip>());
}

void SkillIconTip::setData(const rt::String& info, const rt::String& title) {
    if (auto f = field(_tooltip, u"detailText")) f->setText(info);
    if (auto f = field(_tooltip, u"titleText")) f->setText(title);
    // Must follow the texts: the fields size themselves to their content, and the body is measured
    // here.
    onResize();
    init();
}

// Padding counts on both sides: a 180 x 60 body with padding 10 gets a 200 x 80 background.
void SkillIconTip::onResize() {
    const double w = _tooltip ? _tooltip->width() : 0, h = _tooltip ? _tooltip->height() : 0;
    _bg->setSize(w + 2.0 * _padding, h + 2.0 * _padding);
}

}  // namespace game::module::skills

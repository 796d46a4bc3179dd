#include "game/module/uncharted/UnchartedToolTip.h"

#include <algorithm>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedToolTip, "game.module.uncharted.UnchartedToolTip") {
    c.var(u"nameText", &UnchartedToolTip::nameText)
        .var(u"infoText", &UnchartedToolTip::infoText)
        .var(u"rewardText", &UnchartedToolTip::rewardText);
}

void UnchartedToolTip::onCreated(Token) {
    initData();
    common::Common::ui()->addToView3Layer(self<UnchartedToolTip>());
}

void UnchartedToolTip::initData() {
    _bg = TipBg::addTo(*this);
    ui::Layout::of(common::Constants::UIC_UNCHARTED(), u"UnchartedToolTip").build(*this, *this, {ui::Layout::Kind::Text});
    // A layout without a text still gives a tip that fills and sizes.
    for (auto* field : {&nameText, &infoText, &rewardText}) {
        if (*field) continue;
        *field = rt::make<display::GameTextField>();
        addChild(*field);
    }
    // The tip grows to its texts: nothing is cut to a box.
    nameText->ellipsis = false;
    infoText->ellipsis = false;
    nameText->setName(u"nameText");
    infoText->setName(u"infoText");
    rewardText->setName(u"rewardText");
}

rt::String UnchartedToolTip::title() const { return nameText->text(); }
rt::String UnchartedToolTip::introduction() const { return infoText->text(); }

void UnchartedToolTip::clear() {
    nameText->setHtmlText(u"");
    infoText->setHtmlText(u"");
    rewardText->setHtmlText(u"");
}

void UnchartedToolTip::setData(const rt::String& title, const rt::String& introduction) {
    clear();
    nameText->setHtmlText(title);
    nameText->setTextColor(0xFFFFFF);
    infoText->setHtmlText(introduction);
    onResize();
    init();
}

void UnchartedToolTip::onResize() {
    // A description wrapped before stays in its 180 px box, whatever its lines measure now: the
    // tip keeps covering that box (a second hover on the same place measured the wrapped lines
    // and drew the tip narrower than its text).
    double w = std::max(nameText->textWidth(), infoText->textWidth());
    if (w > MAX_TEXT_WIDTH || infoText->wordWrap()) {
        nameText->setWidth(MAX_TEXT_WIDTH);
        infoText->setWidth(MAX_TEXT_WIDTH);
        infoText->setWordWrap(true);
        w = MAX_TEXT_WIDTH;
    }
    // A wrapped introduction (from this or an earlier, longer one) is as tall as its lines.
    if (infoText->wordWrap()) infoText->setHeight(infoText->textHeight() + 4);
    _bg->setSize(w + 2.0 * _padding, infoText->height() + 3.5 * _padding);
}

}  // namespace game::module::uncharted

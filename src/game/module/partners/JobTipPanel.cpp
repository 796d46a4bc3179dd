/*
 * Shows one post's title and introduction in a tip whose background follows the length of the
 * text. onCreated prepares background, fields and layer once; each setData then fills the texts,
 * resizes and calls init.
 */
#include "game/module/partners/JobTipPanel.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/vo/partners/JobSimpleVO.h"

namespace game::module::partners {

RT_DEFINE_CLASS(JobTipPanel, "game.module.partners.JobTipPanel") {
    c.var(u"titleText", &JobTipPanel::titleText).var(u"introductionText", &JobTipPanel::introductionText);
}

void JobTipPanel::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"JobTooltip").build(*this, *this, {ui::Layout::Kind::Text});
    // The field grows with its text, and onResize depends on that height.
    introductionText->setAutoSize(u"left");
    common::Common::ui()->addToView3Layer(self<JobTipPanel>());
}

void JobTipPanel::setData(const rt::Ref<vo::partners::JobSimpleVO>& job) {
    if (!job) return;
    titleText->setHtmlText(job->title);
    introductionText->setHtmlText(job->introduction);
    // Must follow the texts: an introduction 60 high gives a background of 186 x 100.
    onResize();
    init();
}

void JobTipPanel::onResize() { _bg->setSize(WIDTH, (introductionText ? introductionText->height() : 0) + PADDING_HEIGHT); }

}  // namespace game::module::partners

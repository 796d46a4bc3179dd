/*
 * Joins the post tab and the training tab in one window and passes outside calls on to whichever
 * tab owns the list or button asked for. onCreated makes both tabs, and the forwarding methods
 * rely on it having run. Nothing is stored here: the potentials and books are kept by the training
 * tab.
 */
#include "game/module/partners/Partners.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/controls/PartnersController.h"
#include "game/module/partners/PostTab.h"
#include "game/module/partners/TrainingTab.h"
#include "rt/Point.h"

namespace game::module::partners {

RT_DEFINE_CLASS(Partners, "game.module.partners.Partners") { c.implements<IPartners>().staticInstance(); }

using common::WindowName;

Partners::Partners(Token)
    : TabWindow(common::lang(u"610000"), npcOf(common::Constants::UIC_PARTNERS()),
                WindowName::PARTNERS_WINDOW) {}

void Partners::onCreated(Token) {
    // Installed once, as the window is a singleton, and ahead of the tabs, so a request sent while
    // they are being built would already find its controller.
    mvc::control::FrontController::install<controls::PartnersController>();
    _post = rt::make<PostTab>();
    _training = rt::make<TrainingTab>();
    using common::lang;
    addPanel(_post, WindowName::PARTNERS_POST_TAB, lang(u"610100"), lang(u"610101"), true);
    addPanel(_training, WindowName::PARTNERS_TRAINING_TAB, lang(u"610200"), lang(u"610201"), true);
    _closeListeners.on(*_post, rt::Event::CLOSE, this, &Partners::onClose);
    _closeListeners.on(*_training, rt::Event::CLOSE, this, &Partners::onClose);
}

// A tab's close event takes the same path as the window's own close button; there is no click to
// hand on, hence the null.
void Partners::onClose(rt::Event&) { click_closeBtn(nullptr); }

void Partners::setPotentialsData(const rt::Ref<utils::HashMap>& potentials) { _training->setPotentialsData(potentials); }
void Partners::setBooksData(const rt::Ref<utils::HashMap>& books) { _training->setBooksData(books); }
const rt::Ref<utils::HashMap>& Partners::potentialsData() const { return _training->potentialsData(); }
const rt::Ref<utils::HashMap>& Partners::booksData() const { return _training->booksData(); }
rt::Ref<rt::Point> Partners::getDistributionBtn() { return _post->getDistributionBtn(); }
rt::Ref<rt::Point> Partners::getTrainBtnPoint() { return _training->getTrainBtnPoint(); }
rt::Ref<rt::Point> Partners::getPotentialBtnPoint() { return _training->getPotentialBtnPoint(); }

}  // namespace game::module::partners

/*
 * Switches between the prop row and a cancel link, with setStatus as the one switch. CorpsProps
 * calls it with false when a picked prop needs a target, and a click on the link calls it with
 * true. Each startup also has the row reload its data.
 */
#include "game/module/corps/CorpsPropsInfo.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/model/CorpsModelLocator.h"
#include "game/module/corps/CorpsProps.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/vo/corps/CorpsVO.h"
#include "rt/MouseEvent.h"

namespace game::module::corps {

RT_DEFINE_CLASS(CorpsPropsInfo, "game.module.corps.CorpsPropsInfo") {
    c.constructible().var(u"cancelText", &CorpsPropsInfo::cancelText);
}

CorpsPropsInfo::CorpsPropsInfo() {
    const auto layout = ui::Layout::of(common::Constants::UIC_CORPS(), u"corps/corpsPropsInfo");
    cancelText = rt::make<components::TextLink>(true, rt::null, -1);
    cancelText->setName(u"cancelText");
    utils::Initialization::init(cancelText, this, rt::null, layout.entry(u"cancelText").property());
    _corpsProps = rt::make<CorpsProps>();
    utils::Initialization::init(_corpsProps, this, rt::null, u"");
    cancelText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"3000112")));
    _listeners.on(*cancelText, rt::MouseEvent::CLICK, this, &CorpsPropsInfo::cancelTextClickHandler);
    // Matches the initial _status of true. Calling setStatus(true) instead would also clear the
    // model's choice.
    cancelText->setVisible(false);
}

void CorpsPropsInfo::setStatus(bool flag) {
    _status = flag;
    _corpsProps->setVisible(flag);
    cancelText->setVisible(!flag);
    // Cleared only on the way back to the row; on the way out CorpsProps sets the choice right
    // after this call.
    if (flag) model::CorpsModelLocator::getInstance()->corpsVO->selectCorpsPropVO(nullptr);
}

void CorpsPropsInfo::startup() {
    GameSprite::startup();
    _corpsProps->setDebugList();
}

void CorpsPropsInfo::reset() { GameSprite::reset(); }

void CorpsPropsInfo::cancelTextClickHandler(rt::MouseEvent&) { setStatus(true); }

}  // namespace game::module::corps

// The new-player guide's opener, registered with the UI manager's opener table.
#include "game/module/guide/GuideOpener.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/OpenerCall.h"
#include "game/common/UIManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/IGuide.h"
#include "game/module/guide/IGuideArrow.h"
#include "game/utils/Log.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "rt/DynObject.h"

namespace game::module::guide {

namespace {

using common::UIManager;

// The key must match the one showGuide passes to open.
const UIManager::Opener guideOpener{UIManager::OpenerRow{
    .key = u"guide",
    .libraries = {{u"guideView", u"0020114"}, {u"guide", u"0020113"}},
    .className = common::Constants::MN_GUIDE,
    .kind = UIManager::OpenerKind::Panel,
    .slot = UIManager::slot(&UIManager::Modules::guide),
    .show =
        [](UIManager& m, const rt::Ref<rt::Object>& module, const rt::Value& args) {
            // The position is handed over before show(), so the view already has its step when it
            // appears. The module has to implement IGuide, since the cast's result is used
            // directly.
            auto guide = rt::as<module::guide::IGuide>(module);
            guide->guidePositionVO(rt::getProperty(args, u"guidePosition").as<vo::guide::GuidePositionVO>());
            if (auto view = rt::as<rt::DisplayObject>(module)) m.guideLayer()->addChild(view);
            guide->show();
        },
}};

}  // namespace

// The position travels as the property "guidePosition", the name the row's show function reads
// back; the two must change together.
void showGuide(const rt::Ref<vo::guide::GuidePositionVO>& guidePosition, const rt::String& src) {
    common::opener::record("showGuide", src);
    utils::Log::print(u"UIManager", u"showGuide src:", src);
    common::opener::open(u"guide", {{u"guidePosition", rt::Value(rt::as<rt::Object>(guidePosition))}});
}

// Switches only the arrow's visibility, without the guide's own show() or hide(); with no guide or
// no arrow it does nothing.
void showOrHideGuideByVisible(bool flag) {
    auto m = rt::as<UIManager>(common::Common::ui());
    if (!m->guide()) return;
    if (auto arrow = m->guide()->guideArrow()) arrow->setVisible(flag);
}

void hideGuideView(const rt::Ref<IGuide>& guide) {
    if (guide) guide->hide();  // no guide before the first one is shown
}

// Sets the flag alone and starts no check; checkGuide does that.
void canShowGuide(bool value) { GuideManager::getInstance()->canShowGuide = value; }

// Calls close together merge into one delayed check: calls at 0 and 60 ms give one check at about
// 160 ms.
void checkGuide() { GuideManager::getInstance()->checkData(); }

}  // namespace game::module::guide

#include "game/module/gameUI/worldActivity/qq/QQActivityIcon.h"

#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/QQLayout.h"
#include "game/utils/SimpleUIUtil.h"
#include "game/vo/main/QQVO.h"
#include "rt/Event.h"
#include "rt/XML.h"

namespace game::module::gameUI::worldActivity::qq {

RT_DEFINE_CLASS(QQActivityIcon, "game.module.gameUI.worldActivity.qq.QQActivityIcon") {}

QQActivityIcon::QQActivityIcon(const rt::String& layoutName, bool texts) {
    takeModel();
    config = qqlayout::element(layoutName);
    _parts = rt::make<rt::DynObject>();
    auto scratch = rt::make<rt::Sprite>();
    utils::SimpleUIUtil::takeDisplayObject(config, *scratch, *_parts);
    if (texts) utils::SimpleUIUtil::takeText(config, *scratch, *_parts);
    while (scratch->numChildren() > 0) addChild(scratch->getChildAt(0));
    setVisible(false);
    _stage.on(*this, rt::Event::ADDED_TO_STAGE, this, &QQActivityIcon::onAdded);
    _stage.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &QQActivityIcon::onRemoved);
}

QQActivityIcon::~QQActivityIcon() = default;

rt::Ref<rt::DisplayObject> QQActivityIcon::part(const rt::String& name) const {
    return qqlayout::part<rt::DisplayObject>(_parts, name);
}

void QQActivityIcon::takeModel() { _qqVO = model::MainModelLocator::getInstance()->qq; }

void QQActivityIcon::onAdded(rt::Event& e) {
    if (e.target() == this) attach();
}

void QQActivityIcon::onRemoved(rt::Event& e) {
    if (e.target() == this) pointer.clear();
}

}  // namespace game::module::gameUI::worldActivity::qq

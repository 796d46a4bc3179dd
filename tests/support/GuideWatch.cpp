/*
 * Feeds a guide document into the game's guide singletons and reads back what the guide then
 * shows. The install and arm functions write shared state (the document, the manager's current
 * target, the main task id), so a later call replaces what an earlier one set. GuideWatch takes
 * the placement from the guide instance and clears it there, so one shown arrow answers one query.
 */
#include "support/GuideWatch.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/common/UIManager.h"
#include "game/module/guide/Guide.h"
#include "game/module/guide/GuideManager.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace testsupport {

void installGuideDocument(const std::string& xml) {
    game::common::Constants::UIC_GUIDE() = rt::XML::parseUtf8(xml);
    game::module::guide::GuideManager::getInstance()->init();
}

// The scene and tab go into the attributes unescaped, so they must not hold quotes, ampersands or
// angle brackets.
void installGuideTarget(std::int32_t taskID, const std::string& scene, const std::string& tab) {
    installGuideDocument("<Guide><guide id=\"" + std::to_string(taskID) + "\" scene=\"" + scene + "\" tab=\"" + tab +
                         "\"/></Guide>");
    auto target = rt::make<game::vo::guide::GuideTragetVO>();
    target->id = taskID;
    target->scene = rt::String::fromUtf8(scene);
    target->tab = rt::String::fromUtf8(tab);
    game::model::MainModelLocator::getInstance()->main->taskID(taskID);
    game::module::guide::GuideManager::getInstance()->currentGuideTarget(target);
}

void armGuideCheck() {
    const auto task = game::model::MainModelLocator::getInstance()->main->taskID();
    installGuideDocument("<Guide><guide id=\"" + std::to_string(task) + "\" scene=\"2\"/></Guide>");
    game::module::guide::GuideManager::getInstance()->currentGuideTarget(nullptr);
}

// A current target or a pending check counts as asked. Only then is the check armed again; on
// false the earlier arming still stands.
bool guideAsked() {
    const auto& guide = game::module::guide::GuideManager::getInstance();
    const bool asked = guide->currentGuideTarget() || guide->checkPending();
    if (asked) armGuideCheck();
    return asked;
}

GuideWatch::GuideWatch(TestUI& ui) : ui_(ui) {
    auto& slot = ui.manager->modules().guide;
    if (!slot) slot = game::module::guide::Guide::instance();
}

rt::Ref<game::vo::guide::GuidePositionVO> GuideWatch::take() {
    auto guide = game::module::guide::Guide::instance();
    auto shown = guide->guidePositionVO();
    guide->guidePositionVO(nullptr);
    return shown;
}

std::string GuideWatch::arrow() {
    const auto p = take();
    if (!p) return "";
    return p->arrowTextID.toUtf8() + "|" + std::to_string(p->arrow) + "|" + std::to_string(p->arrowType);
}

// The placement holds the point less the stage offset, so the offset is added back: arrowX 100
// with gameStageX 20 gives 120.
std::string GuideWatch::operated() {
    const auto p = take();
    if (!p) return "";
    using game::common::CommonNew;
    return "guideOperate:" + rt::numberToString(p->arrowX + CommonNew::gameStageX()).toUtf8() + "," +
           rt::numberToString(p->arrowY + CommonNew::gameStageY()).toUtf8() + "|" + p->arrowTextID.toUtf8() + "|" +
           std::to_string(p->arrow) + "|" + std::to_string(p->arrowType);
}

// Counts the UI record, which take() does not touch, so arrows already read still count.
int GuideWatch::operations() const {
    int n = 0;
    for (const auto& call : ui_.opened) n += call == "showGuide:guideOperateHandler";
    return n;
}

}  // namespace testsupport

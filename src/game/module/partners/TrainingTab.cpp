/*
 * Draws the officers, one officer's trained abilities and the training options, and turns button
 * clicks into requests. Between startup() and reset(), the two bindings bring model changes to
 * setList() and enhanceTrain(). Clicking another officer writes it to the model, and the redraw
 * comes back through the binding. The request handlers change nothing on screen: they only send an
 * event, and a new state shows once the model brings it. enhanceTrain() starts from clear() and
 * then turns on what the officer needs. The chosen option and the radio group sit in one shared
 * object outside the tab.
 */
#include "game/module/partners/TrainingTab.h"

#include <cmath>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/partners/CancelCultivateEvent.h"
#include "game/events/partners/GetCultivateConfirmEvent.h"
#include "game/events/partners/GetCultivateEvent.h"
#include "game/events/partners/GetCultivateReviewEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/PostItem.h"
#include "game/module/partners/TrainBookSprite.h"
#include "game/module/partners/TrainPotentialPanel.h"
#include "game/module/partners/TraingRaido.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/partners/CultivateSimpleVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerEffectVO.h"
#include "game/vo/partners/PartnerPotentialInfoVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace game::module::partners {

// Registers the public fields under their own names. No method of the class assigns them, so the
// layout build in the constructor has to fill them before clear() first writes to them.
RT_DEFINE_CLASS(TrainingTab, "game.module.partners.TrainingTab") {
    c.var(u"trainBtn", &TrainingTab::trainBtn)
        .var(u"tranSaveBtn", &TrainingTab::tranSaveBtn)
        .var(u"trainCancelBtn", &TrainingTab::trainCancelBtn)
        .var(u"backUpBtn", &TrainingTab::backUpBtn)
        .var(u"gotoInnBtn", &TrainingTab::gotoInnBtn)
        .var(u"clearToken", &TrainingTab::clearToken)
        .var(u"titleText", &TrainingTab::titleText)
        .var(u"limitText", &TrainingTab::limitText)
        .var(u"limitValueText", &TrainingTab::limitValueText)
        .var(u"currentText", &TrainingTab::currentText)
        .var(u"trainText", &TrainingTab::trainText)
        .var(u"magicText", &TrainingTab::magicText)
        .var(u"leadershipPText", &TrainingTab::leadershipPText)
        .var(u"leadershipPDText", &TrainingTab::leadershipPDText)
        .var(u"leadershipNText", &TrainingTab::leadershipNText)
        .var(u"leadershipNDText", &TrainingTab::leadershipNDText)
        .var(u"knowledgePText", &TrainingTab::knowledgePText)
        .var(u"knowledgePDText", &TrainingTab::knowledgePDText)
        .var(u"knowledgeNText", &TrainingTab::knowledgeNText)
        .var(u"knowledgeNDText", &TrainingTab::knowledgeNDText)
        .var(u"insightPText", &TrainingTab::insightPText)
        .var(u"insightPDText", &TrainingTab::insightPDText)
        .var(u"insightNText", &TrainingTab::insightNText)
        .var(u"insightNDText", &TrainingTab::insightNDText)
        .var(u"fencingPText", &TrainingTab::fencingPText)
        .var(u"fencingPDText", &TrainingTab::fencingPDText)
        .var(u"fencingNText", &TrainingTab::fencingNText)
        .var(u"fencingNDText", &TrainingTab::fencingNDText)
        .var(u"leaderMainText", &TrainingTab::leaderMainText)
        .var(u"knowledgeMainText", &TrainingTab::knowledgeMainText)
        .var(u"insightMainText", &TrainingTab::insightMainText)
        .var(u"fencingMainText", &TrainingTab::fencingMainText);
}

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::partners::CultivateSimpleVO;
using vo::partners::PartnerAttributesVO;
using vo::partners::PartnerSimpleVO;

namespace {

// Held in a singleton and not in the tab, so a tab built later still finds the last chosen option.
// The group is replaced by the constructor and by each rebuildOptions().
struct Statics : rt::Object {
    rt::Ref<components::RadioButtonGroup> group;
    rt::Ref<CultivateSimpleVO> selectTrain;
};

Statics& statics() { return *rt::Singletons::instance<Statics>([] { return rt::make<Statics>(); }); }

gameUI::chatnew::ChatUserOptionTipPanel& options() { return *gameUI::chatnew::ChatUserOptionTipPanel::getInstance(); }

// Asks for the existing panel, so closing a tip that was never opened does not create one.
void closePartnerTip() {
    if (auto tip = PatnerTipPanel::existing()) tip->removeEvent();
}

void message(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text)); }

void send(const rt::Ref<mvc::control::MvcEvent>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_PARTNERS, e);
}

// The object must not be null: callers pass fields the layout has filled.
void shown(const rt::Ref<rt::InteractiveObject>& d, bool visible) { d->setVisible(visible); }

void html(const rt::Ref<display::GameTextField>& t, const rt::String& text) { t->setHtmlText(text); }
// A name from the server, as written, in markup.
rt::String escaped(const rt::String& text) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text); }

bool feature(std::uint32_t id) { return model::FeatureModelLocator::getInstance()->isShowFeature(id); }

rt::String plus(std::int64_t n) { return u"+" + rt::numberToString(static_cast<double>(n)); }

using Ability = std::uint32_t PartnerAttributesVO::*;

// Replaces the first occurrence only and returns the text unchanged when there is none: in
// "a-b-a", replacing "a" with "x" gives "x-b-a".
rt::String firstReplaced(const rt::String& text, const rt::String& from, const rt::String& to) {
    const int at = text.indexOf(from);
    if (at < 0) return text;
    return text.substring(0, at) + to + text.substring(at + from.length());
}

}  // namespace

// Returned by reference, so that rebuildOptions() and the constructor can put a new group in
// place.
rt::Ref<components::RadioButtonGroup>& TrainingTab::group() { return statics().group; }
rt::Ref<CultivateSimpleVO>& TrainingTab::selectTrain() { return statics().selectTrain; }

TrainingTab::TrainingTab() {
    setName(u"trainingTab");
    _config = ui::Layout::of(common::Constants::UIC_PARTNERS(), u"trainingTab");
    _config.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    // The row highlight: above the pictures, under the texts and buttons.
    const ui::Layout box = _config.entry(u"config");
    _bgHigh = _config.place(rt::make<rt::Sprite>(), u"config", *this, u"bgHighMovieClip");
    const double w = box.integer(u"width"), h = box.integer(u"height");
    // Two strips of the same size, one per result column. They are filled once here and stay
    // invisible; later only their alpha and the height of their parent change.
    for (auto* shape : {&_left, &_right}) {
        *shape = rt::make<rt::Shape>();
        (*shape)->graphics()->beginFill(0xFCFF00, 1);
        (*shape)->graphics()->drawRect(0, 0, w, h);
        (*shape)->setAlpha(0);
        _bgHigh->addChild(*shape);
    }
    _left->setName(u"left");
    _right->setName(u"right");
    _right->setX(box.integer(u"rightX"));
    // The starting place is kept because enhanceTrain() counts the row offset from it and not from
    // the current position, so repeated redraws do not add up.
    _initX = _bgHigh->x();
    _initY = _bgHigh->y();
    _config.build(*this, *this, {ui::Layout::Kind::StaticText, ui::Layout::Kind::Text, ui::Layout::Kind::Button});
    // The 2 by 3 cells have to match partnerEachNum (6), which cuts the pages that fill this list.
    // Change both together.
    _list = _config.place(rt::make<List>(2, 3, &PostItem::staticClassInfo(), 8, 20), u"list", *this);
    _trainRaidoList = _config.place(rt::make<List>(3, 2, &TraingRaido::staticClassInfo(), 5, 30), u"traingRaido", *this);
    _page = _config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this);
    _main = model::PartnersModelLocator::getInstance()->partnersVO;
    group() = rt::make<components::RadioButtonGroup>();
    _bindings.setter(_main, u"partnersHashMap", [this](const rt::Value& v) { setList(v.as<utils::HashMap>()); });
    _bindings.setter(_main, u"seletePartner", [this](const rt::Value& v) { enhanceTrain(v.as<PartnerSimpleVO>()); });
    // The setters are registered here but left unbound, so model changes do not reach a tab that
    // is not on display; startup() binds them.
    _bindings.unbind();
    _trainBookSprite = _config.place(rt::make<TrainBookSprite>(), u"trainBook", *this, u"trainBookSprite");
    _trainBookSprite->setVisible(false);
    // Comes last because it writes to the texts, the buttons and both strips, which must all exist
    // by then.
    clear();
}

// Reads a colour from the layout's "config" entry as hexadecimal, after dropping a leading "#" and
// then a leading "0x". Both "#FCFF00" and "0xFCFF00" give 0xFCFF00. A text that is empty or does
// not parse gives 0, so a bad entry draws black and does not throw.
std::uint32_t TrainingTab::colour(const rt::String& key) const {
    std::string s = _config.entry(u"config").key(key).toUtf8();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.erase(0, 2);
    try {
        return s.empty() ? 0 : static_cast<std::uint32_t>(std::stoul(s, nullptr, 16));
    } catch (...) {
        return 0;
    }
}

// ---- lifecycle ----

void TrainingTab::startup() {
    GameSprite::startup();
    _bindings.bind();
    clearTrainData(true, true, true, true);
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &TrainingTab::itemSelected);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &TrainingTab::onRollOver);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &TrainingTab::onRollOut);
    _listeners.on(*_trainRaidoList, ListEvent::ITEM_SELECTED, this, &TrainingTab::optionSelected);
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &TrainingTab::pageFlip);
    _listeners.on(*trainBtn, rt::MouseEvent::CLICK, this, &TrainingTab::trainHandler);
    _listeners.on(*trainCancelBtn, rt::MouseEvent::CLICK, this, &TrainingTab::cancelHandler);
    _listeners.on(*tranSaveBtn, rt::MouseEvent::CLICK, this, &TrainingTab::saveHandler);
    _listeners.on(*backUpBtn, rt::MouseEvent::CLICK, this, &TrainingTab::backHandler);
    _listeners.on(*gotoInnBtn, rt::MouseEvent::CLICK, this, &TrainingTab::gotoInnHandler);
    _listeners.on(*clearToken, rt::MouseEvent::CLICK, this, &TrainingTab::potentialHandler);
    _listeners.on(*magicText, rt::MouseEvent::MOUSE_OVER, this, &TrainingTab::magicOver);
    _listeners.on(*magicText, rt::MouseEvent::MOUSE_OUT, this, &TrainingTab::magicOut);
    // The stage can be null, in which case a click outside the cells does not close the options
    // menu during this visit.
    if (auto stage = common::Common::ui()->stage()) _listeners.on(*stage, rt::MouseEvent::CLICK, this, &TrainingTab::stageClick);
    // Sent last, when the bindings and listeners are in place to take the answer.
    send(rt::make<events::partners::GetCultivateEvent>(u""));
}

void TrainingTab::reset() {
    GameSprite::reset();
    shown(trainBtn, false);
    shown(tranSaveBtn, false);
    shown(trainCancelBtn, false);
    clearTrainData(true, true, true, true);
    _list->setData(nullptr);
    _trainRaidoList->setData(nullptr);
    // Without a held officer, the next setList() picks the first one of the page.
    _selectPartner = nullptr;
    // Must come before the model's officer is set to null below; otherwise that change would come
    // back through the binding into enhanceTrain() during the teardown.
    _bindings.unbind();
    _main->seletePartner(nullptr);
    // clear() does not touch the four ability marks, so they are emptied here.
    for (const auto& t : {leaderMainText, knowledgeMainText, insightMainText, fencingMainText, magicText}) html(t, u"");
    clear();
    _listeners.clear();
    options().removeEvent(rt::Value(true));
    // clear() does not hide this button either; apart from here only enhanceTrain() sets its
    // visibility.
    shown(clearToken, false);
}

// ---- the officers ----

void TrainingTab::setList(const rt::Ref<utils::HashMap>& value) {
    _partnerData = value;
    // With no officers the cells are emptied and the pager and the rest of the panel stay as they
    // are.
    if (!value || value->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    // Rounds up: 13 officers give (13 + 5) / 6 = 3 pages, and 6 officers give 11 / 6 = 1.
    const std::int32_t pages = std::max<std::int32_t>(1, (value->length() + partnerEachNum - 1) / partnerEachNum);
    _page->setPageNum(pages);
    // Page 0 means that no page was set yet. On later updates the player's page is kept.
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    _list->setData(utils::PagesUtil::getCurrentPageData(_partnerData, partnerEachNum, _page->currentPage()));
    // Only a tab without an officer takes the first cell's. It is not written to the model here,
    // so itemSelected() can still treat a first click on it as a new selection.
    if (!_selectPartner && _list->numChildren() > 0)
        if (auto first = rt::as<PostItem>(_list->getChildAt(0))) _selectPartner = first->data().as<PartnerSimpleVO>();
    enhanceTrain(_selectPartner);
}

void TrainingTab::pageFlip(events::core::PageEvent& e) {
    // Set before the next line, which reads the pager's page to cut the right six officers.
    _page->setCurrentPage(e.currentPage);
    _list->setData(utils::PagesUtil::getCurrentPageData(_partnerData, partnerEachNum, _page->currentPage()));
    _list->setSelectedIndex(0);
}

// Compares ids and not objects, so an officer delivered again as a new object stays lit. Every
// cell with an icon gets its filters set, lit or not, which takes the glow off the previous pick.
void TrainingTab::glowCells() {
    for (int i = 0; i < _list->numChildren(); ++i) {
        auto cell = rt::as<PostItem>(_list->getChildAt(i));
        if (!cell || !cell->postIcon) continue;
        const auto p = cell->data().as<PartnerSimpleVO>();
        const bool lit = p && _selectPartner && p->role_partner_id == _selectPartner->role_partner_id;
        cell->postIcon->setFilters(utils::glow::filters(lit ? 1 : 0, utils::glow::PICK_COLOR, 10));
    }
}

// The first click on an officer selects it; a click on the officer that the model already holds
// opens the options menu beside its cell.
void TrainingTab::itemSelected(ListEvent& e) {
    auto cell = e.data.as<PostItem>();
    auto partner = cell ? cell->data().as<PartnerSimpleVO>() : nullptr;
    if (!partner) return;
    _selectPartner = partner;
    glowCells();
    const auto& before = _main->seletePartner();
    // Worked out before the model is written below, because afterwards the model holds the clicked
    // officer and each click would look like a second one.
    const bool again = before && before->role_partner_id == partner->role_partner_id;
    _main->seletePartner(partner);
    if (!again) {
        // A menu still open belongs to the officer selected before.
        options().removeEvent(rt::Value(true));
        return;
    }
    const auto& ui = common::Common::ui();
    auto stage = ui->stage();
    // The stage mouse minus the tab's own mouse gives the tab's offset on the stage. Added to it
    // are the list's and the cell's positions and 50 pixels into the cell, and the game stage's
    // offset is taken off. With mouse 500 and 200, list 20, cell 100 and stage offset 10: 300 + 20
    // + 100 + 50 - 10 = 460.
    const double x = (stage ? stage->mouseX() : 0) - mouseX() + _list->x() + cell->x() + 50 - common::CommonNew::gameStageX();
    const double y = (stage ? stage->mouseY() : 0) - mouseY() + _list->y() + cell->y() + 40 - common::CommonNew::gameStageY();
    options().setOptionToPosition(rt::toInt32(x), rt::toInt32(y));
    options().initDisplayPartnerOptionTipPanel(partner->canDismiss());
}

// Climbs from the clicked object to its ancestors. A click inside an officer cell is left to
// itemSelected(); without this check, the click that opens the menu would close it again on
// reaching the stage. Any other click closes the menu.
void TrainingTab::stageClick(rt::MouseEvent& e) {
    for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t; t = t->parent().get())
        if (dynamic_cast<PostItem*>(t)) return;
    options().removeEvent(rt::Value(true));
}

void TrainingTab::onRollOver(ListEvent& e) {
    auto render = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    if (auto partner = render ? render->data().as<PartnerSimpleVO>() : nullptr) PatnerTipPanel::getInstance()->setData(partner);
}

void TrainingTab::onRollOut(ListEvent&) { closePartnerTip(); }

// ---- the panel ----

void TrainingTab::clearTrainData(bool p, bool pd, bool n, bool nd) {
    // The four columns stand in the order of the four flags below, so a flag empties its column
    // for all four abilities. The rows hold pointers to the fields and copy nothing.
    const rt::Ref<display::GameTextField>* rows[4][4] = {
        {&leadershipPText, &leadershipPDText, &leadershipNText, &leadershipNDText},
        {&knowledgePText, &knowledgePDText, &knowledgeNText, &knowledgeNDText},
        {&insightPText, &insightPDText, &insightNText, &insightNDText},
        {&fencingPText, &fencingPDText, &fencingNText, &fencingNDText}};
    const bool which[4] = {p, pd, n, nd};
    for (auto& row : rows)
        for (int c = 0; c < 4; ++c)
            if (which[c]) html(*row[c], u"");
}

// The blank state that enhanceTrain() builds on: strips invisible, numbers empty, all three action
// buttons hidden. Because of it, the drawing code needs to show only what applies and never has to
// hide what the previous officer left.
void TrainingTab::clear() {
    for (const auto& t : {trainText, titleText, limitText, limitValueText, magicText}) html(t, u"");
    _left->setAlpha(0);
    _right->setAlpha(0);
    clearTrainData(true, true, true, true);
    shown(trainBtn, false);
    shown(trainCancelBtn, false);
    shown(tranSaveBtn, false);
    const ui::Layout buttons = _config.entry(u"buttonConfig");
    trainBtn->setX(buttons.integer(u"centerX"));
    tranSaveBtn->setX(buttons.integer(u"leftX"));
}

void TrainingTab::checkMain() {
    // Emptied before the checks, so an officer without a post, or with one beyond the table, shows
    // no marks from the officer before.
    for (const auto& t : {leaderMainText, knowledgeMainText, insightMainText, fencingMainText}) html(t, u"");
    if (!_selectPartner || _selectPartner->job_id == 0) return;
    // The first and the second ability of each post, 1..8.
    static const int kMarks[8][2] = {{3, 1}, {0, 2}, {3, 0}, {1, 3}, {1, 0}, {2, 3}, {2, 1}, {2, 0}};
    if (_selectPartner->job_id > 8) return;
    const rt::Ref<display::GameTextField> marks[4] = {leaderMainText, knowledgeMainText, insightMainText, fencingMainText};
    // Posts count from 1 and rows from 0. Post 2 uses row {0, 2}: leadership gets the text
    // "610084" in ff1e00 and insight gets "610085" in 00fe00.
    const auto& row = kMarks[_selectPartner->job_id - 1];
    using vo::item::ItemBasicVO;
    html(marks[row[0]], ItemBasicVO::getColor(common::lang(u"610084"), u"ff1e00"));
    html(marks[row[1]], ItemBasicVO::getColor(common::lang(u"610085"), u"00fe00"));
}

void TrainingTab::rebuildOptions(const rt::Ref<utils::HashMap>& options) {
    // Replaced before the list gets its data, so that the new cells join a fresh group and not the
    // one that holds the old buttons.
    group() = rt::make<components::RadioButtonGroup>();
    auto data = rt::make<utils::HashMap>();
    data->add(rt::Value(rt::make<rt::DynObject>()));
    for (int i = 0; i < options->length(); ++i) data->add(options->getValueByIndex(i));
    _trainRaidoList->setData(data);
}

// Redraws the whole panel for one officer; null leaves it in the state of clear(). The held
// officer is set first because checkMain(), glowCells() and the button handlers read it. The
// options are rebuilt before they are enabled or disabled, since that state goes onto the new
// cells.
void TrainingTab::enhanceTrain(const rt::Ref<PartnerSimpleVO>& partner) {
    clear();
    _selectPartner = partner;
    if (!common::AppConfig::isApp()) closePartnerTip();
    if (!partner) return;
    using feature::FeatureName;
    const auto& p = *partner;

    // The same condition as in magicTip(), so the book shows exactly when the tip has text.
    const bool book = !p.magic.isEmpty() && feature(FeatureName::FLEET_CAPTAIN);
    _trainBookSprite->setVisible(book);
    if (book) _trainBookSprite->setData(partner);

    const std::int32_t line = p.hightLine();
    if (line != -1) {
        _left->setAlpha(1);
        _bgHigh->setY(_initY + line * _config.entry(u"config").integer(u"height"));
    }
    // Overrides the row offset just set, so it has to stay after it.
    if (p.route_id != 0) _bgHigh->setY(_initY);
    checkMain();

    html(limitText, common::lang(u"610048"));
    html(titleText, escaped(p.title));
    html(limitValueText, plus(p.max_attributes_add));
    // Puts the label's end 10 pixels left of the value: value at 200 and label 60 wide give 130.
    // Both texts must be set first, because the width is measured from the text.
    if (limitText && limitValueText) limitText->setX(limitValueText->x() - limitText->textWidth() - 10);

    const auto& potential = p.partnerPotentialInfoVO;
    const bool canRaise = feature(FeatureName::PARTNER_POTENTIAL) && potential && potential->next_add != 0 && potential->require != 0;
    shown(clearToken, canRaise);
    // Follows the end of the limit value, so it too depends on that text being set already.
    if (canRaise && limitValueText) clearToken->setX(limitValueText->x() + limitValueText->textWidth() + 5);

    if (p.cultivateArray && p.cultivateArray->length() > 0) rebuildOptions(p.cultivateArray);
    glowCells();

    const auto& base = p.base;
    const auto& attributes = p.attributes;
    // The three buttons stay as clear() hid them, and the guide is not checked.
    if (!base || !attributes) return;  // an officer without its values: nothing more to draw
    // The member pointer names one ability, so the loops below read the same ability from the
    // base, the current and the pending values.
    struct Row {
        Ability a;
        rt::Ref<display::GameTextField> P, PD, N, ND;
    };
    const Row rows[4] = {
        {&PartnerAttributesVO::leadership, leadershipPText, leadershipPDText, leadershipNText, leadershipNDText},
        {&PartnerAttributesVO::knowledge, knowledgePText, knowledgePDText, knowledgeNText, knowledgeNDText},
        {&PartnerAttributesVO::insight, insightPText, insightPDText, insightNText, insightNDText},
        {&PartnerAttributesVO::fencing, fencingPText, fencingPDText, fencingNText, fencingNDText}};
    html(currentText, plus(static_cast<std::int64_t>(attributes->all()) - base->all()));
    const std::uint32_t maxColor = colour(u"maxColor"), leftColor = colour(u"leftColor");
    for (const Row& r : rows) {
        // The values are unsigned 32-bit; widened to signed 64-bit, their difference cannot wrap
        // around.
        const std::int64_t b = (*base).*r.a, now = (*attributes).*r.a;
        html(r.P, rt::numberToString(static_cast<double>(b)));
        html(r.PD, plus(now - b));
        // The maximum colour marks a gain that has reached the limit. With base 50 and limit 20, a
        // value of 70 gets it and 69 gets leftColor.
        r.PD->setTextColor(now >= static_cast<std::int64_t>(p.max_attributes_add) + b ? maxColor : leftColor);
    }

    // While a result waits for save or cancel, the options are locked in the group, in the list's
    // mouse handling and in each radio button; without a result the same lines unlock them.
    const bool pending = p.train != nullptr;
    if (auto g = group()) g->setEnabled(!pending);
    _trainRaidoList->setMouseChildren(!pending);
    for (int i = 0; i < _trainRaidoList->numChildren(); ++i)
        if (auto cell = rt::as<TraingRaido>(_trainRaidoList->getChildAt(i)))
            if (cell->radio()) cell->radio()->setEnabled(!pending);
    if (!pending) {
        shown(trainBtn, true);
        trainBtn->setX(_config.entry(u"buttonConfig").integer(u"centerX"));
        clearTrainData(false, false, true, true);
        // Called once the buttons have their final state, which getTrainBtnPoint() depends on.
        guide::GuideManager::getInstance()->checkData();
        return;
    }
    const auto& train = *p.train;
    html(trainText, plus(train.all()));
    // Compares the totals after saving with the present ones. With base 100 and present 130, a
    // pending gain of 30 gets the first colour and 29 the second.
    trainText->setTextColor(train.all() + base->all() >= attributes->all() ? 0x51964A : 0xFF6633);
    if (line != -1) _right->setAlpha(1);
    const ui::Layout buttons = _config.entry(u"buttonConfig");
    shown(tranSaveBtn, true);
    if (p.isShowSaveOnly()) {
        tranSaveBtn->setX(buttons.integer(u"centerX"));
    } else {
        shown(trainCancelBtn, true);
        tranSaveBtn->setX(buttons.integer(u"leftX"));
    }
    const std::uint32_t upColor = colour(u"upColor"), downColor = colour(u"downColor");
    for (const Row& r : rows) {
        // The pending result holds gains over the base, not totals, so the base is added before it
        // is compared with the present value.
        const std::int64_t b = (*base).*r.a, now = (*attributes).*r.a, gain = train.*r.a;
        html(r.N, rt::numberToString(static_cast<double>(b)));
        html(r.ND, plus(gain));
        // With base 50 and present 60, a gain of 8 gives 58 and the down colour; a gain of 10
        // equals the present value and counts as up. A gain at the limit takes the maximum colour
        // on the next line, even when it is lower than the present one.
        std::uint32_t c = now > gain + b ? downColor : upColor;
        if (gain >= static_cast<std::int64_t>(p.max_attributes_add)) c = maxColor;
        r.ND->setTextColor(c);
    }
    guide::GuideManager::getInstance()->checkData();
}

// ---- the options and the requests ----

void TrainingTab::optionSelected(ListEvent& e) {
    auto cell = e.data.as<TraingRaido>();
    // The placeholder cell holds a plain object and no option, so selecting it leaves the choice
    // unchanged.
    if (auto option = cell ? cell->data().as<CultivateSimpleVO>() : nullptr) selectTrain() = option;
}

rt::Ref<CultivateSimpleVO> TrainingTab::chosenOption() const {
    const auto& chosen = selectTrain();
    if (!chosen || !_selectPartner || !_selectPartner->cultivateArray) return nullptr;
    // Looked up by name in the shown officer's own options, so the price and title used by
    // trainHandler() are this officer's and not those of the officer where the choice was made.
    return _selectPartner->cultivateArray->getValueByKey(rt::Value(chosen->name)).as<CultivateSimpleVO>();
}

void TrainingTab::trainHandler(rt::MouseEvent&) {
    if (!_selectPartner) return message(common::lang(u"610036"));
    // The chosen option is kept across officers: only one the shown officer offers is sent.
    const auto option = chosenOption();
    if (!option) return message(common::lang(u"610037"));
    // Copied now and captured by value: the pay panel may run the callback after another officer
    // has been selected, and the request must still name the one the price was shown for.
    const rt::String id = _selectPartner->role_partner_id, name = option->name;
    auto sendPreview = [id, name] { send(rt::make<events::partners::GetCultivateReviewEvent>(id, name)); };
    if (option->golds == 0) return sendPreview();
    using gameUI::setting::AutoBuySettingManager;
    PayPanel::showPayPanel(utils::StringUtil::substitute(common::lang(u"610086"), escaped(option->title)),
                           static_cast<std::int32_t>(option->golds), sendPreview, AutoBuySettingManager::PARTNER_TRAINING,
                           AutoBuySettingManager::FUNCTION, 1);
}

// Checks for an officer only; enhanceTrain() shows this button only while a result is pending.
void TrainingTab::saveHandler(rt::MouseEvent&) {
    if (_selectPartner) send(rt::make<events::partners::GetCultivateConfirmEvent>(_selectPartner->role_partner_id));
}

void TrainingTab::cancelHandler(rt::MouseEvent&) {
    if (_selectPartner) send(rt::make<events::partners::CancelCultivateEvent>(_selectPartner->role_partner_id));
}

// The tab does not close itself: it announces the wish, and whoever listens for CLOSE acts on it.
void TrainingTab::backHandler(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE)); }

void TrainingTab::gotoInnHandler(rt::MouseEvent&) { inn::showInn(u"partnerTab"); }

void TrainingTab::potentialHandler(rt::MouseEvent&) { TrainPotentialPanel::show(_potentials); }

void TrainingTab::setBooksData(const rt::Ref<utils::HashMap>& books) {
    // Kept here for booksData() and also passed on to the book panel.
    _books = books;
    _trainBookSprite->setBooksData(books);
}

// ---- the magic tip ----

rt::String TrainingTab::magicTip(const rt::Ref<PartnerSimpleVO>& partner) {
    if (!partner || partner->magic.isEmpty() || !feature(feature::FeatureName::FLEET_CAPTAIN)) return u"";
    const auto& p = *partner;
    // The tip is built from top to bottom: the coloured magic name, a note while the officer is
    // not is_superman, the introduction, what is still required, then one line per effect. Empty
    // parts add no blank line.
    rt::String text = vo::item::ItemBasicVO::getColor(p.magic, u"d2ba6b", true);
    if (!p.is_superman) text = text + common::lang(u"610088");
    if (!p.magic_intro.isEmpty()) text = text + u"<br>" + p.magic_intro;
    if (!p.is_superman) {
        const rt::String needs = p.getSuperRequiresString();
        if (!needs.isEmpty()) text = text + u"<br>" + needs;
    }
    // Only the first 0b7200 in each effect's title becomes 00fe00; entries of another type are
    // skipped.
    if (p.effects)
        for (int i = 0; i < p.effects->length(); ++i)
            if (auto effect = p.effects->getValueByIndex(i).as<vo::partners::PartnerEffectVO>())
                text = text + u"<br>" + firstReplaced(effect->title, u"0b7200", u"00fe00");
    return text;
}

void TrainingTab::magicOver(rt::MouseEvent&) {
    const rt::String text = magicTip(_selectPartner);
    // An empty tip does not open the panel, nor create it.
    if (!text.isEmpty()) gameUI::ItemBlessTipPanel::getInstance()->setString(text);
}

void TrainingTab::magicOut(rt::MouseEvent&) {
    if (auto tip = gameUI::ItemBlessTipPanel::existing()) tip->removeEvent(rt::Value(true));
}

// ---- the guide ----

rt::Ref<rt::Point> TrainingTab::getTrainBtnPoint() {
    if (trainBtn && trainBtn->visible()) {
        // The button's local position, 10 pixels down, is turned into stage coordinates and handed
        // to the guide directly; the null below tells the caller that there is no point left to
        // use.
        guide::GuideManager::getInstance()->guideOperate(
            rt::make<rt::Point>(localToGlobal(rt::Point(trainBtn->x(), trainBtn->y() + 10))), u"040234", 4, 1);
        return nullptr;
    }
    if (!tranSaveBtn) return nullptr;
    // The point lies 4 pixels left of the button's middle, on its top edge: x 100 and width 80
    // give 136.
    return rt::make<rt::Point>(localToGlobal(rt::Point(tranSaveBtn->x() + tranSaveBtn->width() / 2 - 4, tranSaveBtn->y())));
}

rt::Ref<rt::Point> TrainingTab::getPotentialBtnPoint() {
    if (!clearToken || !clearToken->visible()) return nullptr;
    // A third of the way along the button and 5 pixels above it: x 90 and width 30 give 100.
    return rt::make<rt::Point>(localToGlobal(rt::Point(clearToken->x() + clearToken->width() / 3, clearToken->y() - 5)));
}

}  // namespace game::module::partners

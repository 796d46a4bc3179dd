/*
 * Draws one calendar entry, with its rewards either as text or as a strip of pictures. setData
 * clears the old strip, sets the texts and decides whether the rewards are codes; if so, it passes
 * them one by one to setRewards. That method finds the record behind a code, adds a picture at
 * _position and moves _position on, so codes that draw nothing leave no gap. The glows and the
 * pointer listeners belong to the current strip and go with it in clearPictures.
 */
#include "game/module/assistent/ActivityDetail.h"

#include <algorithm>
#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/church/BlessPicture.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/RewardCellTips.h"
#include "game/module/gameUI/RewardResourceCell.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::assistent {

using P = ActivityDetail;
RT_DEFINE_CLASS(ActivityDetail, "game.module.assistent.ActivityDetail") {
    c.var(u"activityTimeText", &P::activityTimeText)
        .var(u"activityRewardText", &P::activityRewardText)
        .var(u"activityIntroText", &P::activityIntroText)
        .var(u"activityTimeTitle", &P::activityTimeTitle);
}

using vo::assistent::AssistentGameSimpleVO;
using R = vo::common::ResourceResultVO;

namespace {

constexpr double PITCH = 60;

const char16_t* const RESOURCE_WORDS[] = {R::SAILOR,     R::SUPPLY, R::GOLD,  R::COINS, R::MILITARY,
                                          R::MIRACLE,    R::REPUTATION, R::SCORE, R::SPIRIT};

// Compares the whole word, unlike the kinds in setRewards, which are found anywhere in the code.
bool isResourceWord(const rt::String& type) {
    for (const char16_t* w : RESOURCE_WORDS)
        if (type == w) return true;
    return false;
}

// The id after a kind word: a whole number, or undefined for anything else.
rt::Value idOf(const rt::String& type, const char16_t* kind) {
    // "SHIP7" leaves "7" and gives 7; "SHIP" alone and "SHIP7a" give undefined, and the callers
    // then skip the lookup.
    const rt::String rest = type.replaceAll(kind, u"");
    if (rest.isEmpty()) return rt::undefined;
    for (const char16_t c : rest.view())
        if (c < u'0' || c > u'9') return rt::undefined;
    return rt::Value(rt::toNumber(rt::Value(rest)));
}

}  // namespace

ActivityDetail::ActivityDetail() {
    const auto config = ui::Layout::of(common::Constants::UIC_ASSISTENT(), u"activityTab/activityDetail");
    using Kind = ui::Layout::Kind;
    // Only the text kinds are built from the layout; the reward strip is an empty sprite placed by
    // hand below.
    config.build(*this, *this, {Kind::StaticText, Kind::Text});
    _rewardIcon = config.place(rt::make<rt::Sprite>(), u"rewardIcon", *this, u"rewardIcon");
}

bool ActivityDetail::restartPending() const {
    // Calls through each entry without a check, so _glows must not hold a null pointer.
    return std::any_of(_glows.begin(), _glows.end(), [](const auto& g) { return g->restartPending(); });
}

void ActivityDetail::clear() {
    // The caption and the picture strip are left as they are.
    for (const auto& t : {activityTimeText, activityRewardText, activityIntroText}) t->setHtmlText(u"");
}

rt::String ActivityDetail::dayText(const AssistentGameSimpleVO& value) {
    const auto& weekly = value.weekly;
    if (!weekly || weekly->length() == 0) return rt::String::empty();
    // Seven entries count as every day by their number alone; the values are not looked at.
    if (weekly->length() == 7) return common::lang(u"2700031");
    if (!weekly->items().front().isNumber()) return rt::String::empty();
    // The days in order, on a copy: the entry stays as sent.
    std::vector<double> days;
    // Only the first entry decides whether there is a text at all; later ones that are not numbers
    // are passed over.
    for (const rt::Value& d : weekly->items())
        if (d.isNumber()) days.push_back(rt::toNumber(d));
    // Sorted as numbers, so days sent as 5, 1, 3 read "1/3/5" after the caption.
    std::sort(days.begin(), days.end());
    rt::String text = common::lang(u"2700017");
    for (std::size_t i = 0; i < days.size(); ++i) text = text + (i ? u"/" : u"") + rt::numberToString(days[i]);
    return text;
}

rt::String ActivityDetail::resourceTip(const rt::String& word, const rt::String& title) {
    if (word == R::SAILOR) return common::lang(u"1400320");
    if (word == R::SUPPLY) return common::lang(u"1400321");
    if (word == R::GOLD) return common::lang(u"810407");
    if (word == R::COINS) return common::lang(u"810406");
    if (word == R::MILITARY) return common::lang(u"201112");
    if (word == R::MIRACLE) return common::lang(u"201410");
    if (word == R::SPIRIT) return title;
    return common::lang(u"3000071");  // SCORE, and REPUTATION as well
}

// Listeners and glows go before the pictures they were set on, and _position returns to the left
// edge for the next strip.
void ActivityDetail::clearPictures() {
    _pictureListeners.clear();
    _glows.clear();
    while (_rewardIcon->numChildren() > 0) _rewardIcon->removeChildAt(0);
    _position = 0;
}

void ActivityDetail::setData(const rt::Ref<AssistentGameSimpleVO>& value) {
    // Comes before the null check, so a missing entry also ends with an empty strip.
    clearPictures();
    if (!value) return;
    const rt::String days = dayText(*value);
    if (!days.isEmpty()) activityTimeText->setHtmlText(days + u" " + value->time);
    activityRewardText->setHtmlText(value->rewords);
    activityIntroText->setHtmlText(value->introduction);
    activityTimeTitle->setText(common::lang(u"2700011"));
    const double rewardY = activityRewardText->y();
    // Measured while the rewards text is still set, since it is emptied below for a strip. A
    // height of 33.7 counts as 33, and one of 12 as 20.
    const double h = std::max(20.0, std::floor(activityRewardText->height()));
    auto below = [&](double by) {
        for (const auto& t : {activityIntroText, activityTimeTitle}) t->setY(std::floor(rewardY + by));
    };
    below(h);
    if (value->count() == 8) activityTimeText->setHtmlText(days);
    // A lone gold or military reward draws as a one-code list.
    const rt::String& rewords = value->rewords;
    // A lone code has no "|" to mark it as a code, so these two words are recognised by name.
    const bool lone = rewords == R::MILITARY || rewords == R::GOLD;
    if (!lone && !rewords.contains(u"|")) return;
    activityRewardText->setHtmlText(u"");
    below(50);
    // Empty pieces are skipped: "GOLD||MILITARY" draws two pictures, at 0 and 60.
    for (const rt::String& code : lone ? std::vector<rt::String>{rewords} : rewords.split(u"|"))
        if (!code.isEmpty()) setRewards(code, value->title);
    _position = 0;
}

// Draws one code. A picture is made at the current _position, given its image, and only then
// added, which moves _position on by PITCH.
void ActivityDetail::setRewards(const rt::String& type, const rt::String& title) {
    auto& data = common::StaticData::getInstance();
    auto picture = [&](const rt::Ref<rt::Object>& record, bool tips) {
        auto pic = rt::make<gameUI::Pic50>();
        pic->setName(u"pic50");
        pic->setData(rt::Value(record));
        pic->setX(_position);
        pic->setY(0);
        // Without a record there is nothing for the pointer tip to show, so the random partner box
        // passes false and sets its own tool tip.
        if (tips) {
            _pictureListeners.on(*pic, rt::MouseEvent::MOUSE_OVER, this, &P::itemMouseOver);
            _pictureListeners.on(*pic, rt::MouseEvent::MOUSE_OUT, this, &P::itemMouseOut);
        }
        return pic;
    };
    auto add = [&](const rt::Ref<gameUI::Pic50>& pic) {
        _rewardIcon->addChild(pic);
        _position += PITCH;
    };
    using vo::item::ItemBasicVO;
    for (const char16_t* kind : {ItemBasicVO::EQUIPMENTS, ItemBasicVO::STUFFS, ItemBasicVO::DESIGNS}) {
        if (!type.contains(kind)) continue;
        const rt::Value id = idOf(type, kind);
        const auto record = id.isUndefined() ? nullptr : data->getItemData(kind, id);
        // An unknown id draws nothing and leaves _position alone, so the next picture takes the
        // place.
        if (!record) continue;
        auto pic = picture(record, true);
        pic->setImage(gameUI::recordText(record, u"name"), false);
        add(pic);
    }
    if (type.contains(R::SHIP)) {
        const rt::Value id = idOf(type, R::SHIP);
        if (const auto record = id.isUndefined() ? nullptr : data->getItemData(R::SHIP, id)) {
            auto pic = picture(record, true);
            pic->setShipImage(gameUI::recordText(record, u"name"));
            add(pic);
        }
    } else if (type.contains(R::PARTNER) && !type.contains(u"_")) {
        // No underscore means a particular partner by id; with one, the code names a grade and is
        // handled in the next branch.
        const rt::Value id = idOf(type, R::PARTNER);
        if (const auto record = id.isUndefined() ? nullptr : data->getItemData(R::PARTNER, id)) {
            auto pic = picture(record, true);
            pic->setPartnerImage(gameUI::recordText(record, u"header"));
            add(pic);
        }
    } else if (type.contains(R::PARTNER)) {
        const auto parts = type.split(u"_");
        // "PARTNER_3" splits into "PARTNER" and "3", giving the image "ibox_partner_rand3". A
        // grade that is not a whole number draws nothing.
        const rt::Value grade = parts.size() >= 2 ? idOf(parts[1], u"") : rt::Value(rt::undefined);
        if (!grade.isUndefined()) {
            const rt::String n = rt::numberToString(rt::toNumber(grade));
            auto pic = picture(nullptr, false);
            pic->setImage(rt::String(u"ibox_partner_rand") + n, false);
            utils::ToolTipUtil::getInstance(pic)->setToolTip(utils::StringUtil::substitute(common::lang(u"610111"), n));
            add(pic);
        }
    } else if (type.contains(ItemBasicVO::BLESSING)) {
        const rt::Value id = idOf(type, ItemBasicVO::BLESSING);
        const auto record = id.isUndefined() ? nullptr : data->getItemData(ItemBasicVO::BLESSING, id);
        // The name and rarity are read from the typed record, so a record of another type is
        // skipped.
        if (const auto bless = rt::as<ItemBasicVO>(record)) {
            auto pic = picture(record, true);
            church::BlessPicture::background(*pic);
            pic->setImage(bless->name, false);
            auto glow = std::make_unique<church::BlessPicture>();
            if (pic->loader) glow->draw(*this, *pic, bless->rare, *pic->loader);
            // Kept even when there was no loader to draw on. The strip owns the glow from here, so
            // it lives until clearPictures or the end of the panel.
            _glows.push_back(std::move(glow));
            add(pic);
        }
    }
    if (!isResourceWord(type)) return;
    // The cell puts itself into the strip, so it does not go through add: its back and amount are
    // moved into place and _position is advanced here.
    const auto [bg, icon, amount] = gameUI::addResourceCell(*_rewardIcon, type, gameUI::rewardAmountProperty());
    bg->setX(_position);
    amount->setX(_position);
    _position += PITCH;
    utils::ToolTipUtil::getInstance(icon)->setToolTip(resourceTip(type, title));
}

void ActivityDetail::itemMouseOver(rt::MouseEvent& e) {
    // The tip is built from the data of the picture the listener was set on.
    if (const auto* cell = dynamic_cast<gameUI::Pic50*>(e.currentTarget())) gameUI::showRewardCellTip(cell->data);
}

void ActivityDetail::itemMouseOut(rt::MouseEvent&) { gameUI::hideRewardCellTips(); }

}  // namespace game::module::assistent

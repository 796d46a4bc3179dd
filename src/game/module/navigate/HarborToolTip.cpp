/*
 * Fills the harbour tip with name, scale, specialties, ship's cargo and occupant, and sizes its
 * background to the texts. Both entry points call initDataHandler before onResize, because the
 * size is measured from the texts just written; setDataApp then adds the close button, scaling and
 * position. isHaveGoodsInfo carries the choice between the full and the short form from one step
 * to the other, and _bgWidth and _bgHeight carry the size on to setDataApp. The same tip is
 * refilled for each harbour, so old content is cleared first.
 */
#include "game/module/navigate/HarborToolTip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/WindowParts.h"
#include "game/ui/Layout.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/InteractiveObject.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(HarborToolTip, "game.module.navigate.HarborToolTip") {
    c.var(u"harborGoodsLabe", &HarborToolTip::harborGoodsLabe)
        .var(u"shipGoodsLabe", &HarborToolTip::shipGoodsLabe)
        .var(u"investLabe", &HarborToolTip::investLabe)
        .var(u"nameText", &HarborToolTip::nameText)
        .var(u"scaleText", &HarborToolTip::scaleText)
        .var(u"specialtyText", &HarborToolTip::specialtyText)
        .var(u"occupantText", &HarborToolTip::occupantText)
        .var(u"investText", &HarborToolTip::investText);
}

using common::lang;
using display::GameTextField;
using vo::exchange::CargolItemVO;
using vo::exchange::SpecialItemVO;

namespace {

// The entries of a list that are of type T, sorted by price (cheapest first, stable).
template <class T>
std::vector<rt::Ref<T>> byPrice(const rt::Ref<rt::Array>& list) {
    // A null list gives an empty result and entries of other types are dropped, so callers need no
    // checks of their own.
    std::vector<rt::Ref<T>> out;
    if (!list) return out;
    for (const rt::Value& v : list->items())
        if (auto e = v.as<T>()) out.push_back(e);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->price < b->price; });
    return out;
}

// Cuts towards zero: 12.7 becomes 12 and -12.7 becomes -12.
double whole(double v) { return std::trunc(v); }

void setText(const rt::Ref<GameTextField>& field, const rt::String& text) { field->setText(text); }

}  // namespace

void HarborToolTip::onCreated(Token) {
    setName(u"HarborToolTip");
    _bg = TipBg::addTo(*this);
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_NAVIGATE(), u"harborToolTip");
    layout.build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Text});
    // An empty container at the layout's place; initDataHandler fills it with one text field per
    // cargo item.
    shipGoods = layout.place(rt::make<rt::Sprite>(), u"shipGoods", *this, u"shipGoods");
    setText(harborGoodsLabe, lang(u"200111"));
    setText(shipGoodsLabe, lang(u"200112"));
    setText(investLabe, lang(u"200114"));
    _closeBtn = WindowParts::appCloseButton(
        200, 0, *this, rt::weakly(this, &HarborToolTip::closeBtnClickHandler));
    common::Common::ui()->addToView3Layer(self<HarborToolTip>());
}

// A null harbour leaves the tip's present content and size untouched.
void HarborToolTip::setData(const rt::Ref<vo::harbor::HarborSimpleVO>& value) {
    if (!value) return;
    initDataHandler(value);
    init();
    onResize();
}

void HarborToolTip::setDataApp(const rt::Ref<vo::harbor::HarborSimpleVO>& value) {
    if (!value) return;
    initDataHandler(value);
    onResize();
    // Valid only after onResize, which stores the size. The width also serves as the close
    // button's x, putting it at the right edge.
    const double w = whole(_bgWidth), h = whole(_bgHeight);
    _closeBtn->setX(w);
    _closeBtn->setY(0);
    _closeBtn->setVisible(true);
    common::AppManager::getInstance()->initTipScaleHandler(self<HarborToolTip>(), rt::toUint32(w), rt::toUint32(h), 0, 0,
                                                          true);
    // The position is read after the scale handler has run, so a place set by it is the one used.
    initOptionToPosition(whole(x()), whole(y()));
}

void HarborToolTip::initDataHandler(const rt::Ref<vo::harbor::HarborSimpleVO>& h) {
    // Cargo fields are created anew on each call, so without removing the old children they would
    // pile up.
    for (const auto* field : {&nameText, &scaleText, &specialtyText, &occupantText, &investText}) setText(*field, u"");
    shipGoods->removeChildren();
    _harborVO = h;
    rt::String name = h->title;
    if (common::CommonNew::debug()) name = name + u"(" + rt::numberToString(h->harbor_id) + u")";
    nameText->setText(name);
    scaleText->setText(lang(u"200104") + u"： " + h->scale);

    // The specialties, cheapest first (the harbour's own list is reordered).
    const auto specialties = byPrice<SpecialItemVO>(h->specialties);
    // The sorted order is written back into the harbour's own array, so other holders of that
    // array see it too. Entries of other types follow the specialties in their old order, so none
    // is lost.
    if (h->specialties) {
        auto sorted = rt::make<rt::Array>();
        for (const auto& s : specialties) sorted->push(rt::Value(s));
        for (const rt::Value& v : h->specialties->items())
            if (!v.as<SpecialItemVO>()) sorted->push(v);
        h->specialties->items() = sorted->items();
    }
    // The number in brackets is what is left: a maximum of 100 with a quantity of 30 shows 70. The
    // subtraction is done in doubles, so a quantity above the maximum gives a negative number
    // instead of wrapping round.
    rt::String line;
    for (const auto& s : specialties)
        line = line + s->title + u"(" + rt::numberToString(static_cast<double>(s->max_quantity) - s->quantity) +
               u") ;    ";
    specialtyText->setText(line);
    investText->setText(h->investments);

    double goodsWidth = 0;
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Without the main data or its exchange info no cargo is listed and goodsWidth stays 0.
    if (const auto exchange = main ? main->exchangeInfoVO() : nullptr) {
        double x = 0;
        for (const auto& cargo : byPrice<CargolItemVO>(exchange->cargoes())) {
            auto field = rt::make<GameTextField>();
            field->setTextColor(0);
            field->setSelectable(false);
            field->setMultiline(false);
            field->setAutoSize(u"left");
            field->setText(cargo->title + u"(" + rt::numberToString(cargo->amount) + u") ;  ");
            shipGoods->addChild(field);
            field->setX(x);
            field->setTextColor(CARGO_COLOR);
            field->setStroke(CARGO_STROKE);
            // Each field starts 2 after the previous one, on a whole pixel: from 0, a field 45.6
            // wide puts the next at 47.
            x = whole(x + field->width() + 2);
            // Cargo is matched to the specialties by title, and a match replaces the ordinary
            // cargo colour.
            for (const auto& s : specialties)
                if (s->title == cargo->title) field->setTextColor(SPECIALTY_CARGO_COLOR);
        }
        goodsWidth = whole(shipGoods->width());
    }
    // Only specialties count here: a harbour without them gets the short form even when the ship
    // carries cargo.
    isHaveGoodsInfo = !specialties.empty();

    // Takes the wider of the two goods lines. With specialties at x 60 and 300 wide, and both
    // labels at 10 and 40 wide, 410 exceeds 10 + 40 + 200 + 10 = 260 for cargo 200 wide, so w
    // becomes 360.
    double w = goodsWidth;
    if (specialtyText->x() + specialtyText->textWidth() + harborGoodsLabe->x() + harborGoodsLabe->textWidth() >
        shipGoodsLabe->x() + shipGoodsLabe->textWidth() + goodsWidth + 10)
        w = whole(specialtyText->x() + specialtyText->textWidth());
    // The scale text goes near the right end of the goods line if that reaches past the name, else
    // 60 beyond the name. Its place matters for the whole tip, since onResize derives the width
    // from it.
    if (w + harborGoodsLabe->x() + harborGoodsLabe->width() > nameText->x() + nameText->textWidth())
        scaleText->setX(w + harborGoodsLabe->x() + harborGoodsLabe->width() - 50);
    else
        scaleText->setX(nameText->x() + nameText->width() + 60);

    // In the new sea the occupant is a guild, and the investment texts set earlier are emptied.
    // Elsewhere equity is in tenths of a percent, so 455 shows as 45.5%, and the label is written
    // again because an earlier call may have emptied it.
    if (model::MainModelLocator::getInstance()->isNewSea2()) {
        if (h->guild) occupantText->setText(lang(u"9100008") + h->guild->title);
        investText->setText(u"");
        investLabe->setText(u"");
    } else {
        occupantText->setText(lang(u"200105") + rt::numberToString(h->equity / 10.0) + u"%");
        investLabe->setText(lang(u"200114"));
    }
}

void HarborToolTip::onResize() {
    double width = 0, height = 0;
    if (isHaveGoodsInfo) {
        // The tip may last have been shown in the short form, which hides these parts.
        for (const auto* part : {&harborGoodsLabe, &shipGoodsLabe, &investLabe, &occupantText, &investText})
            (*part)->setVisible(true);
        width = scaleText->x() + scaleText->width() + 2 * _padding;
        // With the investment line empty in the new sea, the height ends below the specialties,
        // plus one line when a guild occupies the harbour.
        if (model::MainModelLocator::getInstance()->isNewSea2()) {
            height = specialtyText->y() + specialtyText->height() + 15 + _padding;
            if (_harborVO && _harborVO->guild) height += occupantText->height();
        } else {
            height = investText->y() + investText->height() + _padding;
        }
    } else {
        // The short form keeps name and scale on one line. specialtyText need not be hidden, as
        // its text is empty without specialties. The scale text is moved again, 40 beyond the
        // name, replacing the place chosen in initDataHandler.
        for (const auto* part : {&harborGoodsLabe, &shipGoodsLabe, &investLabe, &occupantText, &investText})
            (*part)->setVisible(false);
        scaleText->setX(nameText->x() + nameText->width() + 40);
        width = scaleText->x() + scaleText->width() + 20;
        height = 38;
    }
    _bgWidth = width;
    _bgHeight = height;
    _bg->setSize(width, height);
}

// The scale is put back to 1 so that the enlargement made for setDataApp does not carry over to
// the next showing. The tip itself is only hidden, at once through the zero duration, and stays
// available for reuse.
void HarborToolTip::closeBtnClickHandler(rt::Event&) {
    _closeBtn->setVisible(false);
    setScaleX(1);
    setScaleY(1);
    if (auto modal = common::Common::ui()->panelModalTransparency()) modal->setVisible(false);
    rt::tween::TweenMax::to(self<HarborToolTip>(), 0, {{u"autoAlpha", 0}});
}

}  // namespace game::module::navigate

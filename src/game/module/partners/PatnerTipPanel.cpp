/*
 * Fills one shared pop-up card from an officer's record or from a recruit kind, then sizes the
 * background to the texts. Each fill begins with clear, which undoes what the previous subject
 * left, then sets the skill block, attribute lines, introduction, stars, radar and portrait.
 * initBaseData lays the card out before it returns, while initData leaves that to a timer pass.
 * The entry points mainly differ in how they show the result: the hover calls go to init, the
 * selection calls to initOption and the tap calls to showAppTip. Layout reads measured text sizes,
 * so it must follow the filling.
 */
#include "game/module/partners/PatnerTipPanel.h"

#include <algorithm>
#include <cmath>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/partners/Radar.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/ShownCount.h"
#include "game/utils/StringUtil.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerEffectVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnerSuitableVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/InteractiveObject.h"
#include "rt/Shape.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::partners {

using common::lang;
using vo::inn::RecruitPartnerSimpleVO;
using vo::item::ItemBasicVO;
using vo::partners::PartnerAttributesVO;
using vo::partners::PartnerBasiceVO;
using vo::partners::PartnerSimpleVO;

// The layout build finds these fields by name, so an entry here and the element's name in the
// interface document have to change together.
RT_DEFINE_CLASS(PatnerTipPanel, "game.module.partners.PatnerTipPanel") {
    c.var(u"suitText", &PatnerTipPanel::suitText)
        .var(u"leadershipText", &PatnerTipPanel::leadershipText)
        .var(u"knowledgeText", &PatnerTipPanel::knowledgeText)
        .var(u"insightText", &PatnerTipPanel::insightText)
        .var(u"fencingText", &PatnerTipPanel::fencingText)
        .var(u"skillEffectText", &PatnerTipPanel::skillEffectText)
        .var(u"skillTipLine", &PatnerTipPanel::skillTipLine);
}

namespace {

// Null and empty count alike, so an absent record text and an empty one both drop their line.
bool blank(const rt::String& s) { return s.isNull() || s.isEmpty(); }

// For record texts that go into HTML fields: a "<" or "&" in a name then shows as itself instead
// of being read as markup. Fields filled through setText take plain text and get the string
// unescaped.
rt::String escaped(const rt::String& s) {
    return blank(s) ? rt::String::empty() : com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(s);
}

rt::String number(std::uint32_t n) { return rt::numberToString(n); }

// The signed difference of two attribute values.
std::int32_t gain(std::uint32_t current, std::uint32_t base) {
    // Both values are unsigned, so they are widened before subtracting: 80 against 95 gives -15,
    // which getStringColor turns into no text at all.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(current) - static_cast<std::int64_t>(base));
}

// The first "0b7200" of an effect's title turned into "00fe00".
rt::String brightened(const rt::String& title) {
    // A null title becomes empty text, so fillSkill can join the result without testing it; a
    // title without that colour comes back unchanged.
    if (title.isNull()) return rt::String::empty();
    std::u16string s(title.view());
    const auto at = s.find(u"0b7200");
    if (at != std::u16string::npos) s.replace(at, 6, u"00fe00");
    return rt::String(s);
}

}  // namespace

PatnerTipPanel::PatnerTipPanel(Token) { setName(u"partnerTipPanel"); }

void PatnerTipPanel::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    _config = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"partnerTipPanel");
    const ui::Layout lower = _config.entry(u"bitIcon");
    _bitIcon = _config.place(rt::make<rt::Sprite>(), u"bitIcon", *this, u"bitIcon");
    const auto kinds = {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text};
    lower.build(*_bitIcon, *this, kinds);
    _initY = lower.integer(u"initY");
    _config.build(*this, *this, kinds);
    _starContainer = _config.place(rt::make<rt::Sprite>(), u"starContainer", *this, u"starContainer");
    _starView = _config.entry(u"starContainer").key(u"starView");
    const rt::Ref<display::GameTextField>* lines[] = {&suitText, &leadershipText, &knowledgeText, &insightText,
                                                      &fencingText};
    // Read before the first fill, because initBaseData paints the strongest lines red. clear
    // restores the colours by index, so its array must list the fields in this same order.
    for (std::size_t i = 0; i < std::size(lines); ++i) _lineColors[i] = (*lines[i])->textColor();
    setMouseEnabled(false);
    _listeners.on(*this, rt::Event::RESIZE, this, &PatnerTipPanel::resized);
    _main = model::PartnersModelLocator::getInstance()->partnersVO;
    // The setter is registered and then switched off at once, so the newly made card does not
    // follow the selected partner until the binding is turned on again.
    _bindings.setter(_main, u"seletePartner", this, &PatnerTipPanel::selectionChanged);
    _bindings.unbind();
    makeCloseBtn(200);
    common::Common::ui()->addToView3Layer(self<PatnerTipPanel>());
}

// ---- texts -------------------------------------------------------------------------------------

rt::String PatnerTipPanel::getStringColor(std::int32_t n) {
    if (n <= 0) return rt::String::empty();
    return rt::String(u" <font color='#0cffe5'>+ ") + rt::numberToString(n) + u"</font>";
}

rt::String PatnerTipPanel::getBaseStringColor(std::int32_t n) {
    if (n <= 0) return rt::String::empty();
    return rt::String(u"<font color='#ff1e00'>") + rt::numberToString(n) + u"</font>";
}

bool PatnerTipPanel::captainShown() {
    return model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::FLEET_CAPTAIN);
}

// An entry may hold either the displayed ability text or the record's key, so both are tried: the
// text of 610025 and PartnerAttributesVO::KNOWLEDGE both give Knowledge. An entry that is no
// string, or matches neither set, gives None, and the callers then mark no line.
PatnerTipPanel::Ability PatnerTipPanel::strongest(const rt::Value& entry) {
    if (!entry.isString()) return Ability::None;
    const rt::String s = rt::toString(entry);
    // The card's own table (the language texts) first, then the ability keys of the records.
    if (s == lang(u"610023")) return Ability::None;
    if (s == lang(u"610024")) return Ability::Leadership;
    if (s == lang(u"610025")) return Ability::Knowledge;
    if (s == lang(u"610026")) return Ability::Insight;
    if (s == lang(u"610027")) return Ability::Fencing;
    if (s == lang(u"610028")) return Ability::None;
    if (s == PartnerAttributesVO::LEADERSHIP) return Ability::Leadership;
    if (s == PartnerAttributesVO::KNOWLEDGE) return Ability::Knowledge;
    if (s == PartnerAttributesVO::INSIGHT) return Ability::Insight;
    if (s == PartnerAttributesVO::FENCING) return Ability::Fencing;
    return Ability::None;
}

// Returns a reference, so the None case needs an object that outlives the call: the static null
// reference. Callers test the result before using it.
const rt::Ref<display::GameTextField>& PatnerTipPanel::fieldOf(Ability a) const {
    static const rt::Ref<display::GameTextField> none;
    switch (a) {
        case Ability::Leadership: return leadershipText;
        case Ability::Knowledge: return knowledgeText;
        case Ability::Insight: return insightText;
        case Ability::Fencing: return fencingText;
        case Ability::None: break;
    }
    return none;
}

// ---- filling -----------------------------------------------------------------------------------

void PatnerTipPanel::clear() {
    // Drops a layout pass still waiting from the previous fill, so it cannot run against the new
    // subject.
    _passes.clear();
    // fillSkill adds the skill text's height to this position, so without the reset the lower
    // block would sink further with each officer shown.
    _bitIcon->setY(0);
    if (skillEffectText) {
        skillEffectText->setHtmlText(u"");
        skillEffectText->setY(_initY);
        // The width is set while the text is still empty, so that the height fillSkill reads later
        // comes from text laid out at this width.
        if (introductionText) skillEffectText->setWidth(introductionText->width());
        skillEffectText->setVisible(false);
    }
    if (skillTipLine) {
        skillTipLine->setY(_initY + 5);
        skillTipLine->setVisible(false);
    }
    // The lines of the previous officer go, and a kind's red lines take their own colour again.
    const rt::Ref<display::GameTextField>* lines[] = {&suitText, &leadershipText, &knowledgeText, &insightText,
                                                      &fencingText};
    for (std::size_t i = 0; i < std::size(lines); ++i)
        if (const auto& field = *lines[i]) {
            field->setHtmlText(u"");
            field->setTextColor(_lineColors[i]);
        }
    if (_header) {
        _header->removeChildren();
        if (_header->parent()) _header->parent()->removeChild(_header);
        _header = nullptr;
    }
}

// Builds the skill block as one HTML text: heading, skill description, requirements, then one line
// per effect. With no skill, or with the captain feature not shown, it returns early and the block
// stays hidden as clear left it, with the lower block at 0.
void PatnerTipPanel::fillSkill(const PartnerBasiceVO& b, const rt::String& head, const rt::String& requires_) {
    if (blank(b.magic) || !captainShown() || !skillEffectText) return;
    rt::String s = head + lang(u"610092");
    if (!blank(b.magic_intro)) s = s + u"\n" + escaped(b.magic_intro);
    if (!blank(requires_)) s = s + u"\n" + requires_;
    if (b.effects) {
        for (const rt::Value& entry : b.effects->arr()->items())
            if (auto effect = entry.as<vo::partners::PartnerEffectVO>()) s = s + u"\n" + brightened(effect->title);
    }
    skillEffectText->setHtmlText(s);
    skillEffectText->setVisible(true);
    skillTipLine->setVisible(true);
    // Makes room for the skill text: clear left the block at 0, so a text 60 high puts it at 60.
    // The text must already be set, as its height is what counts.
    _bitIcon->setY(_bitIcon->y() + skillEffectText->height());
}

// Joins the description and the source, leaving out the line break when only the source exists.
// When both are blank the field ends up empty, which also removes the previous officer's text.
void PatnerTipPanel::fillIntroduction(const PartnerBasiceVO& b) {
    if (!introductionText) return;
    introductionText->setHtmlText(escaped(b.introduction));
    if (blank(b.source)) return;
    const rt::String line = ItemBasicVO::getColor(lang(u"710123") + escaped(b.source), u"dfcc94", false);
    if (blank(b.introduction)) introductionText->setHtmlText(line);
    else introductionText->setHtmlText(introductionText->htmlText() + u"\n" + line);
}

// Expects clear to have run: it takes the old portrait off the card, while _header is simply
// replaced here. The old stars and radar are removed in this method itself, even when set is null
// and no new radar follows.
void PatnerTipPanel::fillStarsRadarPortrait(const PartnerBasiceVO& b, const rt::Ref<PartnerAttributesVO>& set) {
    if (_starContainer) {
        _starContainer->removeChildren();
        const std::uint32_t stars = utils::shownCount(b.rare, utils::MAX_STARS);
        for (std::uint32_t k = 0; k < stars; ++k) {
            auto star = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(_starView));
            // Every star comes from the same symbol, so once one cannot be made the rest are not
            // tried.
            if (!star) break;
            _starContainer->addChild(star);
            // Three stars stand at 0, 25 and 50.
            star->setX(STAR_GAP * k);
        }
    }
    if (_radar) {
        // The previous officer's chart goes with its drawing.
        _radar->clear();
        if (auto shape = _radar->shape(); shape && shape->parent()) shape->parent()->removeChild(shape);
        _radar = nullptr;
    }
    if (set && _bitIcon) {
        _radar = rt::make<Radar>(*set);
        // Index 0 puts the chart beneath the block's other children, so it does not cover them.
        _bitIcon->addChildAt(_radar->main(), 0);
    }
    using utils::ImgUrlUtil;
    _header =
        rt::make<components::GameLoader>(ImgUrlUtil::ifNamed(&ImgUrlUtil::getImage, b.header, u"png"), 50, 50, true, false);
    _header->setName(u"header");
    addChild(_header);
    if (titleText) _header->setY(titleText->y());
}

// Fills the card from an officer's record, which the callers have checked for null. The title,
// skill and attribute fields are set as HTML because one line can mix colours, which is why the
// record's own texts are escaped first.
void PatnerTipPanel::initData(const rt::Ref<PartnerSimpleVO>& o) {
    clear();
    static const char16_t* const kPosts[] = {u"610049", u"610050", u"610051", u"610052",
                                             u"610053", u"610054", u"610055", u"610056"};
    if (titleText) {
        rt::String title = escaped(o->title);
        // Post numbers start at 1 and the table at 0: job_id 3 takes kPosts[2], the text 610051.
        // Any number outside 1 to 8 leaves the title without a post and keeps the index inside the
        // table.
        if (o->job_id >= 1 && o->job_id <= 8) title = title + u"(" + lang(kPosts[o->job_id - 1]) + u")";
        titleText->setHtmlText(title);
        titleText->setTextColor(ItemBasicVO::rareColor(static_cast<std::int32_t>(o->rare)));
    }
    const rt::String magic = escaped(o->magic);
    // An officer with is_superman set gets the brighter skill colour and no requirements; for
    // others the 610088 text follows the name, and fillSkill adds the requirements line.
    const rt::String head = o->is_superman
                                ? lang(u"380001") + u" " + ItemBasicVO::getColor(magic, u"d2ba6b", true)
                                : lang(u"380001") + u" " + ItemBasicVO::getColor(magic, u"708499", true) + lang(u"610088");
    fillSkill(*o, head, o->is_superman ? rt::String::empty() : o->getSuperRequiresString());
    if (o->suitable && suitText)
        suitText->setHtmlText(utils::StringUtil::substitute(lang(u"610039"), escaped(o->suitable->suitableJobString)));
    // The bonus is the difference between the two sets, so both are needed. With either one
    // absent, the attribute lines stay empty and no radar is drawn.
    const bool sets = o->attributes && o->base;
    if (sets) {
        const PartnerAttributesVO& a = *o->attributes;
        const PartnerAttributesVO& b = *o->base;
        // Writes the base value followed by the gain over it: base 50 and current 62 read "50 +
        // 12", while equal values read just "50". In the red form the base goes through
        // getBaseStringColor instead of number.
        auto line = [](const rt::Ref<display::GameTextField>& field, std::uint32_t base, std::uint32_t current, bool red) {
            if (!field) return;
            const rt::String value = red ? getBaseStringColor(gain(base, 0)) : number(base);
            field->setHtmlText(value + getStringColor(gain(current, base)));
        };
        line(leadershipText, b.leadership, a.leadership, false);
        line(knowledgeText, b.knowledge, a.knowledge, false);
        line(insightText, b.insight, a.insight, false);
        line(fencingText, b.fencing, a.fencing, false);
        // All four lines are already written in the plain form; the strongest ones are written
        // again in red, replacing the whole line, so a repeated entry does no harm.
        if (o->suitable && o->suitable->strongest_ability) {
            for (const rt::Value& entry : o->suitable->strongest_ability->items()) {
                switch (strongest(entry)) {
                    case Ability::Leadership: line(leadershipText, b.leadership, a.leadership, true); break;
                    case Ability::Knowledge: line(knowledgeText, b.knowledge, a.knowledge, true); break;
                    case Ability::Insight: line(insightText, b.insight, a.insight, true); break;
                    case Ability::Fencing: line(fencingText, b.fencing, a.fencing, true); break;
                    case Ability::None: break;
                }
            }
        }
    }
    fillIntroduction(*o);
    fillStarsRadarPortrait(*o, sets ? o->attributes : nullptr);
    // The pass runs after the caller has returned, so isFight may still be set after the fill and
    // count for this layout. An earlier waiting pass was dropped by clear.
    _passes.after(0, this, &PatnerTipPanel::deferredPass);
}

// Fills the card from a recruit kind, which has base values only and so no bonus part. Title,
// posts and attributes go in through setText, hence unescaped; the skill and introduction are HTML
// and use the shared helpers.
void PatnerTipPanel::initBaseData(const rt::Ref<RecruitPartnerSimpleVO>& b) {
    if (!b) return;
    clear();
    titleText->setText(blank(b->title) ? rt::String::empty() : b->title);
    fillSkill(*b, lang(u"380001") + u" " + ItemBasicVO::getColor(escaped(b->magic), u"d2ba6b", true),
              b->getSuperRequiresString());
    if (b->suitable && suitText)
        suitText->setText(utils::StringUtil::substitute(lang(u"610039"), b->suitable->suitableJobString));
    if (b->base) {
        const std::pair<Ability, std::uint32_t> values[] = {{Ability::Leadership, b->base->leadership},
                                                            {Ability::Knowledge, b->base->knowledge},
                                                            {Ability::Insight, b->base->insight},
                                                            {Ability::Fencing, b->base->fencing}};
        for (const auto& [ability, value] : values)
            if (const auto& field = fieldOf(ability)) field->setText(number(value));
    }
    fillIntroduction(*b);
    titleText->setTextColor(ItemBasicVO::rareColor(static_cast<std::int32_t>(b->rare)));
    // The lines are plain text here, so the whole field is coloured rather than wrapped in a font
    // tag. clear puts the layout's colour back before the next fill.
    if (b->base && b->suitable && b->suitable->strongest_ability) {
        for (const rt::Value& entry : b->suitable->strongest_ability->items())
            if (const auto& field = fieldOf(strongest(entry))) field->setTextColor(0xFF1E00);
    }
    fillStarsRadarPortrait(*b, b->base);
    // Laid out at once, unlike initData, so isFight has to be set before this method is called.
    onResize();
    initFightHandler();
}

// ---- layout ------------------------------------------------------------------------------------

void PatnerTipPanel::onResize() {
    double w = WIDTH;
    if (suitText && titleText && skillEffectText) {
        w = std::trunc(std::max({WIDTH, suitText->width(), titleText->width(), skillEffectText->width()}));
        utils::Log::print(u"_width", w);
        w += 20;
    }
    introductionText->setWidth(w - 20);
    tipLine->setWidth(w - 10);
    if (_header) _header->setX(w - 65);  // a card without a portrait has none
    // The lower block's offset is added to the introduction's bottom edge: y 180, height 40 and a
    // block at 60 give 10 + 220 + 60 = 290.
    double h = 10;
    if (introductionText) h += introductionText->y() + introductionText->height();
    if (_bitIcon) h += _bitIcon->y();
    h = std::trunc(h);
    if (captainShown() && skillEffectText && !skillEffectText->htmlText().isEmpty() && skillTipLine && tipLine)
        skillTipLine->setWidth(tipLine->width());
    // Keeps the background beneath everything else on the card before it is stretched.
    setChildIndex(_bg, 0);
    _bg->setSize(w, h);
}

void PatnerTipPanel::initFightHandler() {
    if (!isFight) {
        // The card is shared, so a battle may have left these two hidden; the normal form has to
        // show them again.
        _bitIcon->setVisible(true);
        introductionText->setVisible(true);
        onResize();
        return;
    }
    _bitIcon->setVisible(false);
    introductionText->setVisible(false);
    double w = FIGHT_WIDTH;
    if (suitText && titleText && skillEffectText) {
        w = std::trunc(std::max({FIGHT_WIDTH, suitText->width(), titleText->width(), skillEffectText->width()}));
        utils::Log::print(u"_width", w);
        w += 20;
    }
    introductionText->setWidth(w - 20);
    tipLine->setWidth(w - 10);
    if (_header) _header->setX(w - 65);  // a card without a portrait has none
    // The compact form ends 10 below the skill text, since what follows is hidden: a text at 150
    // with height 60 gives 220.
    const double h = skillEffectText ? std::trunc(skillEffectText->y() + skillEffectText->height() + 10) : 10;
    if (captainShown() && skillEffectText && !skillEffectText->htmlText().isEmpty() && skillTipLine && tipLine)
        skillTipLine->setWidth(tipLine->width());
    setChildIndex(_bg, 0);
    _bg->setSize(width(), h);
}

void PatnerTipPanel::resized(rt::Event&) { onResize(); }

// Started by initData's 0 ms timer. initFightHandler goes last because it decides between the
// normal and the battle form, and so replaces the size onResize has just set.
void PatnerTipPanel::deferredPass() {
    onResize();
    initFightHandler();
}

// ---- showing -----------------------------------------------------------------------------------

void PatnerTipPanel::setData(const rt::Ref<PartnerSimpleVO>& value) {
    if (!value) return;
    initData(value);
    hideCloseBtn();
    // The close button belongs to the tap form, so it is hidden before init shows the card as a
    // hover tip.
    init();
}

void PatnerTipPanel::setBaseData(const rt::Ref<RecruitPartnerSimpleVO>& value) {
    if (!value) return;
    initBaseData(value);
    hideCloseBtn();
    init();
}

void PatnerTipPanel::selectionChanged(const rt::Value& v) { selectChange(v.as<PartnerSimpleVO>()); }

// The selection is stored before the null test, so deselecting empties currentPartner although the
// card's content is left as it was. In the app build the tap form takes over.
void PatnerTipPanel::selectChange(const rt::Ref<PartnerSimpleVO>& value) {
    _currentPartner = value;
    if (common::AppConfig::isApp()) {
        selectChangeApp(value);
        return;
    }
    if (!value) return;
    initData(value);
    initOption();
}

// Unlike selectChange this stores nothing: currentPartner holds an officer's record, and a recruit
// kind is of another type.
void PatnerTipPanel::selectBaseChange(const rt::Ref<RecruitPartnerSimpleVO>& value) {
    if (!value) return;
    if (common::AppConfig::isApp()) {
        selectBaseChangeApp(value);
        return;
    }
    initBaseData(value);
    initOption();
}

// Lays the card out before showing it, because initData's own pass would only come later and
// showAppTip would otherwise find the old size.
void PatnerTipPanel::showApp() {
    onResize();
    initFightHandler();
    showAppTip();
}

void PatnerTipPanel::selectChangeApp(const rt::Ref<PartnerSimpleVO>& value) {
    if (!value) return;
    initData(value);
    showApp();
}

void PatnerTipPanel::selectChangeBaseApp(const rt::Ref<RecruitPartnerSimpleVO>& value) {
    if (!value) return;
    initBaseData(value);
    showApp();
}

void PatnerTipPanel::selectBaseChangeApp(const rt::Ref<RecruitPartnerSimpleVO>& value) { selectChangeBaseApp(value); }

void PatnerTipPanel::forgetShown() { _currentPartner = nullptr; }

}  // namespace game::module::partners

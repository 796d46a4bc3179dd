/*
 * Reads view settings from the "feature" elements of an XML document into a map by viewkey. Each
 * element's attributes are converted once, in the constructor; the list of scenes is split off
 * later, on first use. Scales are halved on the way in, and flags count as set only when their
 * number is 1.
 */
#include "game/vo/feature/FeatureViewSettingVO.h"

#include "rt/Array.h"
#include "rt/XML.h"

namespace game::vo::feature {

RT_DEFINE_CLASS(FeatureViewSettingVO, "game.vo.feature.FeatureViewSettingVO") {
    c.var(u"viewkey", &FeatureViewSettingVO::viewkey)
        .var(u"x", &FeatureViewSettingVO::x)
        .var(u"y", &FeatureViewSettingVO::y)
        .var(u"scaleX", &FeatureViewSettingVO::scaleX)
        .var(u"scaleY", &FeatureViewSettingVO::scaleY)
        .var(u"scene", &FeatureViewSettingVO::scene)
        .var(u"moveX", &FeatureViewSettingVO::moveX)
        .var(u"moveY", &FeatureViewSettingVO::moveY)
        .var(u"labelID", &FeatureViewSettingVO::labelID)
        .var(u"appX", &FeatureViewSettingVO::appX)
        .var(u"appY", &FeatureViewSettingVO::appY)
        .var(u"gameScale", &FeatureViewSettingVO::gameScale)
        .var(u"leftTopScale", &FeatureViewSettingVO::leftTopScale)
        .getter(u"showMovie", &FeatureViewSettingVO::showMovie)
        .constructible();
}

namespace {
// The configured scales are stored at this factor (FeatureViewManager::SCAL).
constexpr double SCAL = 0.5;
}  // namespace

// A null element leaves every member at its default.
FeatureViewSettingVO::FeatureViewSettingVO(const rt::Ref<rt::XML>& xml) {
    if (!xml) return;
    auto number = [&xml](const char16_t* name) { return rt::toNumber(xml->attribute(name)); };
    // Compares the number, not the text, so a flag of 2 or one that is not a number does not count
    // as set.
    auto isOne = [&number](const char16_t* name) { return number(name) == 1; };
    viewkey = xml->attribute(u"viewkey");
    scene = xml->attribute(u"scene");
    labelID = xml->attribute(u"labelID");
    x = number(u"x");
    y = number(u"y");
    moveX = number(u"moveX");
    moveY = number(u"moveY");
    // A configured scaleX of 2 is stored as 1.0, so code that uses these two fields must allow for
    // the factor. The positions above are stored unscaled.
    scaleX = number(u"scaleX") * SCAL;
    scaleY = number(u"scaleY") * SCAL;
    _showMovie = rt::toUint32(number(u"showMovie"));
    // The flags are written only when the attribute is 1; with other values the member keeps its
    // default.
    if (isOne(u"appX")) appX = true;
    if (isOne(u"appY")) appY = true;
    if (isOne(u"leftTopScale")) leftTopScale = 1;
    // Zero means no choice, so the default gameScale stays; a 3 would be stored as 3.
    if (std::uint32_t id = rt::toUint32(number(u"gameScale"))) gameScale = id;
}

// A null document gives an empty map. Only "feature" elements directly under "features" are read.
FeatureViewSettingVO::ByKey FeatureViewSettingVO::readAll(const rt::Ref<rt::XML>& document) {
    ByKey settings;
    if (!document) return settings;
    const rt::Ref<rt::XMLList> elements = document->child(u"features")->child(u"feature");
    for (const rt::Ref<rt::XML>& element : *elements) {
        auto setting = rt::make<FeatureViewSettingVO>(element);
        // When two elements have the same viewkey, the later one in the document replaces the
        // earlier.
        settings[setting->viewkey] = setting;
    }
    return settings;
}

// Values other than 1 read as false, though the stored number is kept as it was.
bool FeatureViewSettingVO::showMovie() const { return _showMovie == 1; }

// Splits scene at each bar on the first call, so "a|b" gives two entries, and returns the kept
// array afterwards. A later change to scene is not picked up, and callers share the one array, so
// they should not alter it.
const rt::Ref<rt::Array>& FeatureViewSettingVO::sceneList() const {
    if (!_sceneList) {
        _sceneList = rt::make<rt::Array>();
        for (const rt::String& id : scene.split(u"|")) _sceneList->push(id);
    }
    return _sceneList;
}

}  // namespace game::vo::feature

#include "game/module/gameUI/chatnew/ChatItem.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/effects/ASStyle.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "game/module/achievement/finding/FindingToolTip.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/StaticData.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/NotifyManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/StringUtil.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/HtmlText.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/TextMetrics.h"
#include "rt/XML.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChatItem, "game.module.gameUI.chatnew.ChatItem") {}

namespace {

using common::AppConfig;

rt::Ref<rt::DynObject> copyOf(const rt::Value& msg) {
    auto copy = rt::make<rt::DynObject>();
    if (auto src = msg.as<rt::DynObject>())
        for (const auto& [k, v] : src->members()) copy->set(k, v);
    return copy;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

rt::String twoDigits(int n) {
    const char16_t d[2] = {static_cast<char16_t>(u'0' + (n / 10) % 10), static_cast<char16_t>(u'0' + n % 10)};
    return rt::String(d, 2);
}

rt::String link(const rt::String& text) { return rt::String(u"<a href='event:null'>") + text + u"</a>"; }

std::uint32_t colorOf(const rt::String& text, std::uint32_t fallback = 0xFFFFFF) {
    if (text.isEmpty()) return fallback;
    rt::String t = text;
    if (t.startsWith(u"#")) t = t.substring(1);
    else if (t.startsWith(u"0x") || t.startsWith(u"0X")) t = t.substring(2);
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < t.length(); ++i) {
        const char16_t c = t[i];
        int d = isDigit(c) ? c - u'0' : (c >= u'a' && c <= u'f') ? c - u'a' + 10 : (c >= u'A' && c <= u'F') ? c - u'A' + 10 : -1;
        if (d < 0) return fallback;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    return v & 0xFFFFFFu;
}

rt::Ref<vo::main::RoleVO> ownRole() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? main->role() : nullptr;
}

}  // namespace

bool ChatItem::isHasEip(const rt::String& value) {
    const auto v = value.view();
    for (std::size_t i = 0; i + 3 < v.size(); ++i)
        if (v[i] == u'/' && v[i + 1] == u':' && isDigit(v[i + 2]) && isDigit(v[i + 3])) return true;
    return false;
}

std::vector<ChatItem::Face> ChatItem::faces(const rt::String& value, rt::String* stripped) {
    std::vector<Face> out;
    std::u16string text;
    const auto v = value.view();
    text.reserve(v.size());
    for (std::size_t i = 0; i < v.size();) {
        if (i + 3 < v.size() && v[i] == u'/' && v[i + 1] == u':' && isDigit(v[i + 2]) && isDigit(v[i + 3])) {
            const int n = (v[i + 2] - u'0') * 10 + (v[i + 3] - u'0');
            out.push_back({rt::String(u"eip") + rt::String::fromUtf8(std::to_string(n)),
                           static_cast<std::int32_t>(text.size())});
            i += 4;
        } else {
            text.push_back(v[i++]);
        }
    }
    if (stripped) *stripped = rt::String(std::move(text));
    return out;
}

rt::String ChatItem::lang(const char16_t* id) const {
    const auto& config = common::CommonNew::config();
    return config ? config->getLanguage(id) : rt::String(id);
}

ChatItem::ChatItem(const rt::Value& msg, bool isApp, bool isNewLine) {
    // 1. The copy kept with the line and the layout.
    auto copy = copyOf(msg);
    data = rt::Value(copy);
    const ui::Layout config = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/chatItem");
    _config = config.xml();
    // 2. Sizes.
    if (isApp) {
        _size = static_cast<std::uint32_t>(AppConfig::APP_CHAT_TEXT_SIZE());
        _aheight = static_cast<std::uint32_t>(AppConfig::APP_CHAT_TEXT_HEIGHT());
        _bwidth = static_cast<std::uint32_t>(AppConfig::APP_CHAT_TEXT_WIDTH());
        _leading = 1;
    } else {
        const auto body = config.entry(u"body");
        _size = static_cast<std::uint32_t>(std::max(0, body.integer(u"siz", 12)));
        _aheight = static_cast<std::uint32_t>(std::max(0, body.integer(u"height", 18)));
        _bwidth = static_cast<std::uint32_t>(std::max(0, body.integer(u"width", 300)));
        _leading = static_cast<std::uint32_t>(std::max(0, body.integer(u"leading", 0)));
    }
    if (!isNewLine) _bwidth = 40000;
    _oneLine = !isNewLine;
    // 3. The time of arrival, kept in the copy.
    const rt::String given = copy->getString(u"timeString");
    if (given.isEmpty()) {
        rt::Date now(utils::ServerTimeManager::getInstance()->serverTime());
        const rt::String clock = twoDigits(now.getHours()) + u":" + twoDigits(now.getMinutes()) + u":" +
                                 twoDigits(now.getSeconds());
        timeString = utils::StringUtil::substitute(lang(u"200871"), clock);
        copy->set(u"timeString", timeString);
    } else {
        timeString = given;
    }
    // 4. The working copy.
    _obj = copyOf(msg);
    const rt::String body = _obj->getString(u"body");
    mBody = rt::make<rtf::RichTextField>();
    mBody->setName(u"mBody");
    // An app line's pictures (the closing one every app line gets) stand within the text's
    // height, so a line stays as tall as its text and the chat bar's two lines clear of each other.
    if (isApp) mBody->lineHeight = static_cast<std::int32_t>(_size);
    if (body.isEmpty()) return;
    // 5. System lines.
    tipFlag = tipFlagOf(*_obj);
    const rt::String name = _obj->getString(u"name");
    if ((name.isNull() || name == u"null") && !_obj->hasOwn(u"tip") && _obj->getInt(u"channel") != 5)
        _obj->set(u"channel", 0);
    // 6.
    if (_obj->hasOwn(u"isBroadCast")) isBroadCast = _obj->getBoolean(u"isBroadCast");
    // 7. Body substitutions.
    if (body == lang(u"200895")) {
        _obj->set(u"body", lang(u"200880"));
    } else if (body == utils::NotifyManager::CHAT_LOGIN_SUCCESS) {
        const auto role = ownRole();
        const rt::String own = role ? rt::HtmlText::escape(role->nickname) : rt::String::empty();
        _obj->set(u"body", vo::item::ItemBasicVO::getColor(own, u"66ffff") + lang(u"200896"));
    }
    // 8. Fields.
    mChannel = rt::make<rtf::RichTextField>();
    mChannel->setName(u"mChannel");
    mName = rt::make<rtf::RichTextField>();
    mName->setName(u"mName");
    for (const auto& [field, key] : {std::pair{mBody, u"body"}, std::pair{mChannel, u"mChannel"}, std::pair{mName, u"mName"}}) {
        addChild(field);
        config.entry(key).dress(*field);
    }
    if (AppConfig::isApp()) mBody->setX(AppConfig::APP_BODY_X());
    mBody->setSize(_bwidth, _aheight);
    // The static texts of the layout.
    config.build(*this, *this, {ui::Layout::Kind::Text});
    // All three fields carry the layout's outline.
    const auto stroke = colorOf(config.entry(u"body").key(u"stroke"), 0);
    for (const auto& field : {mBody, mChannel, mName}) {
        auto filters = rt::make<rt::Array>();
        filters->push(rt::Value(effects::ASStyle::getStrokeFilter(stroke)));
        field->textfield()->setFilters(filters);
    }
    user_id = _obj->getString(u"sid");
    nickname = _obj->getString(u"name");
    channel = _obj->getUint(u"channel");
    const std::int32_t id = _obj->getInt(u"channel");
    const rt::String to = _obj->getString(u"to");
    const bool mine = _obj->getBoolean(u"mine");
    // 9. Tag.
    // An HTML text takes the field's default format (an append's format is for plain text).
    mChannel->html = true;
    mChannel->setDefaultTextFormat(format(getColor(id)));
    mChannel->append(getChanelName(id, nickname, to, mine), {}, false, mChannel->defaultTextFormat());
    auto tagField = mChannel->textfield();
    tagField->setAutoSize(u"left");
    tagField->setSelectable(false);
    tagField->setWordWrap(false);
    tagField->setMultiline(false);
    const double tagWidth = tagField->textWidth();
    mChannel->setSize(tagWidth + 5, _aheight);
    tagField->addEventListener(u"click", [this](rt::Event&) { channelClickHandler(); });
    // 10. Name.
    // The name stands nameDistance after the tag, a space of the line's size at least (the app
    // build's larger text would run the two together); the app build's names stand in a column
    // at 59, or after a tag that reaches past it.
    const double nameGap = std::max<double>(config.integer(u"nameDistance"), rt::textmetrics::advance(u' ', _size));
    const double afterTag = mChannel->x() + tagWidth + nameGap;
    mName->setX(AppConfig::isApp() ? std::max(59.0, afterTag) : afterTag);
    mName->html = true;
    auto nameFormat = format(colorOf(config.key(u"nameColor"), 0xFFFFFF));
    nameFormat->setUnderlineValue(true);
    mName->setDefaultTextFormat(nameFormat);
    mName->append(getNameByChannelAndName(id, nickname, to, mine), {}, false, mName->defaultTextFormat());
    mName->textfield()->setAutoSize(u"left");
    mName->textfield()->setSelectable(false);
    mName->setSize(mName->textfield()->textWidth() + 5, _aheight);
    // 11.
    toName = to;
    isSelf = mine;
    setBodyFormat();
    // 12.
    mBody->textfield()->setMultiline(false);
    mBody->textfield()->setWordWrap(false);
    addEventListener(u"click", [this](rt::Event&) { chatItemClickHandler(); });
    // 13.
    specialEvent();
    addTimeString();
    // 14. Emoticons.
    rt::String faced = _obj->getString(u"body");
    if (isHasEip(faced)) checkFaces(faced);
    if (isApp) {
        faced = faced + APP_END;
        _obj->set(u"body", faced);
        checkFaces(faced);
    }
    // 15. Wrapping and height.
    auto inner = mBody->textfield();
    if (inner->textWidth() >= _bwidth) {
        inner->setMultiline(true);
        inner->setWordWrap(true);
    }
    // The field wraps at the body's width (a field fitted to one long line is wider); the body is
    // then as high as the fitted field, its text and the gutters round it, so the last line shows
    // whole (its text height alone cuts the gutter off its bottom).
    mBody->setSize(_bwidth, inner->height());
    const double fieldHeight = inner->textHeight() + 2 * rt::textmetrics::kGutter;
    itemHeight = std::max<std::int32_t>(static_cast<std::int32_t>(fieldHeight), static_cast<std::int32_t>(_aheight));
    mBody->setSize(_bwidth, itemHeight);
    // 16. Vertical placement.
    if (AppConfig::isApp()) {
        if (appChatItemLine() > 1) {
            // A body of several lines stands at the app's place for them; where the gutter under
            // its last line would reach into the next line's row, it stands that much higher
            // (at most the gutter), so its box ends within its own rows.
            mBody->setY(AppConfig::APP_BODY_Y2());
            const double box = inner->textHeight() + 2 * rt::textmetrics::kGutter;
            mBody->setY(std::min(mBody->y(), APP_ROW_HEIGHT * appChatItemLine() - box));
        }
        // The tag and the name, of the body's size, stand on the body's first line (5 below it
        // a text of that size reaches into the row below).
        mChannel->setY(mBody->y());
        mName->setY(mBody->y());
        mBody->setX(appBodyX());
        // The full view stacks its lines by their rows (APP_ROW_HEIGHT each): a field's box ends
        // with its text, and by the line's own rows, so it takes no tap of the line below; the
        // rows hold the body's box whole.
        const double pitch = APP_ROW_HEIGHT * appChatItemLine();
        for (const auto& field : {mBody, mChannel, mName}) {
            const double fitted = field->textfield()->textHeight() + 2 * rt::textmetrics::kGutter;
            field->setSize(field->fieldWidth(), std::max(0.0, std::min(fitted, pitch - field->y())));
        }
    } else {
        double y = config.integer(u"inity");
        if (isHasEip(faced) && spriteLine() == 0) y += config.integer(u"initHeight");
        mChannel->setY(y);
        mName->setY(y);
    }
}

rt::Ref<rt::TextFormat> ChatItem::format(std::uint32_t color) const {
    const ui::Layout config(_config);
    auto f = rt::make<rt::TextFormat>();
    const rt::String font = config.entry(u"body").key(u"font");
    if (!font.isEmpty()) f->setFontValue(font);
    f->setSizeValue(static_cast<double>(_size));
    f->setColorValue(static_cast<double>(color));
    f->setLeadingValue(static_cast<double>(_leading));
    return f;
}

std::uint32_t ChatItem::getColor(std::int32_t id) const {
    const ui::Layout config(_config);
    const auto sys = colorOf(config.entry(u"systemColor").key(u"color"));
    switch (id) {
        case 1: return colorOf(config.entry(u"config").key(u"channelColor1"));
        case 2: return colorOf(config.entry(u"config").key(u"channelColor2"));
        case 3: return colorOf(config.entry(u"mapColor").key(u"color"));
        case 4: return colorOf(config.entry(u"config").key(u"channelColor4"));
        case 5: return colorOf(config.entry(u"GMColor").key(u"color"));
        case 6: return 0xF01F73;
        case 7: return 0x33C400;
        default: return sys;
    }
}

rt::String ChatItem::getChanelName(std::int32_t id, const rt::String&, const rt::String&, bool) {
    rt::String label;
    if (id == 0 || id == static_cast<std::int32_t>(ChatManager::CHANNEL_TIP)) {
        label = lang(u"200837");
        if (tipFlag == ChatManager::SYSTEM_NOTIFY) label = lang(u"200831");
        if (isBroadCast) label = lang(u"200897");
        nickname = label;
        return label;
    }
    if (id == 1) return link(lang(u"200853"));
    if (id == 2) return link(lang(u"200833"));
    if (id == 4) return link(lang(u"200834"));
    label = id == 5 ? lang(u"200817") : lang(u"200800");
    nickname = label;
    return label;
}

bool ChatItem::checkSelf() const {
    const auto role = ownRole();
    return role && !nickname.isNull() && nickname == rt::HtmlText::escape(role->nickname);
}

rt::String ChatItem::getNameByChannelAndName(std::int32_t id, const rt::String& name, const rt::String& to, bool self) {
    rt::String text = rt::String::empty();
    if (id == 0) {
        nickname = lang(u"200837");
    } else if (id == 1 || id == 2) {
        checkTag();
        text = checkSelf() ? vo::item::ItemBasicVO::getColor(name, u"66ffff") : name;
        text = text + getTagString() + u":";
    } else if (id == 4) {
        text = self ? utils::StringUtil::substitute(lang(u"200835"), to) : utils::StringUtil::substitute(lang(u"200836"), name);
        text = text + u":";
    }
    if (id != 0 && !checkSelf()) return link(text);
    if (auto f = mName->defaultTextFormat()) {
        f->setUnderlineValue(false);
        mName->setDefaultTextFormat(f);
    }
    return text;
}

rt::String ChatItem::getTagString() const {
    if (tag_id == 0 || !model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::EQUIP_ACHIEVE))
        return rt::String::empty();
    const auto table = common::StaticData::getInstance()->achievementStaticData();
    if (!table) return rt::String::empty();
    auto vo = table->getValueByKey(rt::Value(static_cast<double>(tag_id))).as<vo::achievement::AchievementVO>();
    if (!vo) return rt::String::empty();
    return vo::item::ItemBasicVO::getColor(rt::String(u"(") + vo->title + u")",
                                          vo::item::ItemBasicVO::rareColorString(static_cast<std::int32_t>(vo->achieve_rare)));
}

void ChatItem::checkTag() {
    // The prefix: the tag, then the app marker when it is the next field; the text after it
    // stays as typed.
    const rt::String body = _obj->getString(u"body");
    const int bar = body.isNull() ? -1 : body.indexOf(u"|");
    if (bar < 0) return;
    const rt::String head = body.substring(0, bar);
    rt::String rest = body.substring(bar + 1);
    const std::int32_t tag = rt::toInt32(rt::Value(head));
    const rt::String mark = rt::String(APP_MARK) + u"|";
    bool app = false;
    if (rest.startsWith(mark)) {
        app = true;
        rest = rest.substring(static_cast<double>(mark.length()));
        _obj->set(u"app", rt::String(APP_MARK));
    }
    const rt::String code = rest.substring(0, 8);
    if (code == u"BATTLE00") initBattle(rest.substring(8), _obj.get());
    else if (code == u"DISPLAY0") initDisplay(rest.substring(8), _obj.get());
    _obj->set(u"body", app ? rest + APP_MARK : rest);
    if (tag > 0 && tag_id == 0) tag_id = static_cast<std::uint32_t>(tag);
}

void ChatItem::initBattle(const rt::String& value, rt::DynObject* obj) {
    const int at = value.indexOf(u"@");
    if (at < 0 || !obj) return;
    if (value.substring(0, at) != BATTLE_SHARE) return;
    const auto p = value.substring(at + 1).split(u"|");
    if (p.size() > 0) obj->set(u"battle_id", p[0]);
    if (p.size() > 1) obj->set(u"leftName", p[1]);
    if (p.size() > 2) obj->set(u"rightName", p[2]);
}

void ChatItem::initDisplay(const rt::String& value, rt::DynObject* obj) {
    const int at = value.indexOf(u"@");
    if (at < 0 || !obj) return;
    const rt::String kind = value.substring(0, at);
    const char16_t* key = kind == DISPLAY_EQUIP     ? u"equip_id"
                          : kind == DISPLAY_PARTNER ? u"partner_id"
                          : kind == DISPLAY_SHIP    ? u"ship_id"
                          : kind == DISPLAY_BLESS   ? u"bless_id"
                                                    : nullptr;
    if (!key) return;
    const auto p = value.substring(at + 1).split(u"|");
    if (p.size() > 0) obj->set(key, p[0]);
    if (p.size() > 1) obj->set(u"title", p[1]);
    if (p.size() > 2) obj->set(u"rare", rt::toInt32(rt::Value(p[2])));
}

void ChatItem::setBodyFormat() {
    const ui::Layout config(_config);
    mBody->html = true;
    const double nameWidth = mName ? mName->textfield()->textWidth() : 0;
    if (nameWidth > 0) {
        _indent = static_cast<std::int32_t>(nameWidth + config.entry(u"config").integer(u"bodyDistance"));
        if (AppConfig::isApp()) _indent += 10;
    } else if (AppConfig::isApp()) {
        _indent = 10;
    }
    if (AppConfig::isApp()) _indent -= 10;
    // The body's first line shares its row with the tag and the name: it starts after both (a
    // line without a name, a system line, would otherwise print over its own tag).
    const double tagEnd = mChannel ? mChannel->x() + mChannel->textfield()->textWidth() : 0;
    const double nameEnd = nameWidth > 0 ? mName->x() + nameWidth : 0;
    const double after = std::max(tagEnd, nameEnd) + config.entry(u"config").integer(u"bodyDistance") - mBody->x();
    if (_indent < after) _indent = static_cast<std::int32_t>(std::ceil(after));
    auto f = format(getColor(_obj->getInt(u"channel")));
    f->setIndentValue(static_cast<double>(_indent));
    mBody->setDefaultTextFormat(f);
    mBody->textfield()->setAutoSize(u"left");
    mBody->textfield()->setSelectable(false);
    _bodyHtml = _obj->getString(u"body");
    mBody->append(shown(_bodyHtml), {}, false, f);
}

void ChatItem::specialEvent() {
    auto field = mBody->textfield();
    const bool app = _obj->hasOwn(u"app");
    auto shared = [&](const rt::String& text) {
        const rt::String body = app ? text + APP_MARK : text;
        _bodyHtml = body;
        mBody->clear();
        mBody->append(shown(body), {}, false, mBody->defaultTextFormat());
        _obj->set(u"body", body);
    };
    if (_obj->hasOwn(u"battle_id")) {
        battle_id = _obj->getString(u"battle_id");
        shared(utils::StringUtil::substitute(lang(u"200850"), _obj->getString(u"leftName"), _obj->getString(u"rightName")));
    } else if (_obj->hasOwn(u"task_id")) {
        _bodyHtml = utils::StringUtil::substitute(lang(u"200851"), _obj->getString(u"body"));
        mBody->clear();
        mBody->append(shown(_bodyHtml), {}, false, mBody->defaultTextFormat());
    } else {
        struct Kind {
            const char16_t* key;
            rt::String* field;
            const char16_t* text;
        };
        for (const Kind& k : {Kind{u"equip_id", &equip_id, u"200875"}, Kind{u"partner_id", &partner_id, u"200877"},
                              Kind{u"ship_id", &ship_id, u"200878"}, Kind{u"bless_id", &bless_id, u"200875"}}) {
            if (!_obj->hasOwn(k.key)) continue;
            *k.field = _obj->getString(k.key);
            // The title comes in the poster's share code as text.
            const rt::String title = vo::item::ItemBasicVO::getColor(
                com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(_obj->getString(u"title")),
                vo::item::ItemBasicVO::rareColorString(_obj->getInt(u"rare")));
            shared(utils::StringUtil::substitute(lang(k.text), title));
            break;
        }
    }
    if (auto f = field->defaultTextFormat()) {
        f->setIndentValue(static_cast<double>(_indent));
        field->setTextFormat(f);
    }
}

void ChatItem::addTimeString() {
    if (timeString.isEmpty()) return;
    _bodyHtml = _bodyHtml + timeString;
    mBody->clear();
    mBody->append(shown(_bodyHtml), {}, false, mBody->defaultTextFormat());
}

void ChatItem::checkFaces(const rt::String& value) {
    rt::String stripped;
    auto found = faces(value, &stripped);
    if (found.empty()) return;
    mBody->clear();
    mBody->html = true;
    const rt::String text = stripped + timeString;
    // Pictures go by characters of the shown text, not of its markup.
    auto shownLength = [&](const rt::String& html) {
        return static_cast<std::int32_t>(rt::HtmlText::parse(html, {}).units.size());
    };
    std::vector<rtf::RichTextField::Picture> pictures;
    const auto end = shownLength(text);
    for (const auto& f : found)
        pictures.push_back({f.src, f.src == u"eip99" || f.src == u"eip98" ? end
                                                                           : shownLength(stripped.substring(0, f.index))});
    mBody->append(shown(text), pictures, false, mBody->defaultTextFormat());
}

std::int32_t ChatItem::spriteLine() const {
    auto field = mBody->textfield();
    for (const auto& p : mBody->sprites()) {
        const auto line = field->getLineIndexOfChar(std::min<std::int32_t>(p.index, std::max(0, field->length() - 1)));
        if (line == 0 || line == 1) return line;
    }
    return -1;
}

rt::String ChatItem::shown(const rt::String& html) const {
    // A line kept on one line (the app bar's preview) shows a message of several lines as it
    // shows a long one: in one line, cut where its row ends, clear of the line below. The
    // pictures keep their places: each break is one unit, as the space is.
    return _oneLine ? rt::HtmlText::withoutLineBreaks(html) : html;
}

bool ChatItem::isFromApp() const { return _obj && _obj->hasOwn(u"app"); }

rt::String ChatItem::tipFlagOf(const rt::DynObject& record) {
    const rt::String name = record.getString(u"name");
    if ((name.isNull() || name == u"null") && record.hasOwn(u"tip")) return record.getString(u"tip");
    return {};
}

bool ChatItem::checkItem() const { return mBody && !mBody->text().isEmpty(); }

double ChatItem::appBodyX() { return AppConfig::APP_BODY_X() + 10; }

std::uint32_t ChatItem::appChatItemLine() const {
    if (!AppConfig::isApp()) return 1;
    // The lines as the runtime lays them out: the text's height in units of a set line height
    // (APP_CHAT_TEXT_LINE_HEIGHT) counts a line short wherever the laid-out lines are lower than
    // that unit, and its rows would cut the body's last line off. The rows end where the last
    // line's text does: the gutter under it adds no row (a body of two lines would take a blank
    // third for it); the body stands higher instead (the constructor's placing).
    const auto field = mBody->textfield();
    const auto lines = static_cast<std::uint32_t>(std::max(1, field->numLines()));
    const double lastLineEnd = mBody->y() + rt::textmetrics::kGutter + field->textHeight();
    const auto rows = static_cast<std::uint32_t>(std::ceil(lastLineEnd / APP_ROW_HEIGHT));
    return std::max(lines, rows);
}

void ChatItem::channelClickHandler() {
    gameUI::ItemTipPanel::getInstance()->removeEvent();
    partners::PatnerTipPanel::getInstance()->removeEvent();
    gameUI::ShipInfoToolTip::getInstance()->removeEvent();
    if (nickname == lang(u"200837") || !ChatNew::exists()) return;
    auto chat = ChatNew::getInstance();
    if (channel != ChatManager::CHANNEL_WORLD && channel != ChatManager::CHANNEL_GUILD &&
        channel != ChatManager::CHANNEL_PRIVATE)
        return;
    chat->setRecChannelById(channel == ChatManager::CHANNEL_WORLD ? ChatManager::CHANNEL_ALL : channel);
    if (channel == ChatManager::CHANNEL_PRIVATE) chat->setPrivateChat(isSelf ? toName : nickname);
}

void ChatItem::chatItemClickHandler() {
    // A click on the line keeps the tip its link opens and closes the others.
    const rt::String html = mBody ? mBody->textfield()->htmlText() : rt::String::empty();
    if (!html.contains(SHOW_EQUIPITEM)) gameUI::ItemTipPanel::getInstance()->removeEvent();
    if (!html.contains(SHOW_PARTNER)) partners::PatnerTipPanel::getInstance()->removeEvent();
    if (!html.contains(SHOW_SHIP)) gameUI::ShipInfoToolTip::getInstance()->removeEvent();
    const auto role = ownRole();
    const bool otherRole = html.contains(SHOW_ROLE) && (!role || user_id != role->uid);
    if (!otherRole) ChatUserOptionTipPanel::getInstance()->removeEvent();
    if (!html.contains(SHOW_MIRACLE)) achievement::finding::FindingToolTip::getInstance()->removeEvent();
}

}  // namespace game::module::gameUI::chatnew

// Every picture the bundled content names is bundled: the static tables, the replies and the
// layouts name pictures by path ("assets/img/feed/task1.png") or by an id that the client turns
// into a URL (an item's name into assets/img/items/<name>.png, a role's head into
// assets/img/portraits/55/<head>.png, ...). Each rule below says which member names which kind
// of picture, by the client's own URL functions, in each bundled language (the Japanese client
// takes its portraits from another folder). The test fails once per picture missing from
// content/, naming the path and the first member that names it, and once per object that names
// no picture where its view always shows one (a story target without its head).
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/utils/ImgUrlUtil.h"
#include "rt/BitmapData.h"
#include "rt/ImageDecoder.h"
#include "rt/String.h"
#include "support/SourceDir.h"

namespace {

namespace fs = std::filesystem;
using game::utils::ImgUrlUtil;

using Url = std::function<rt::String(const rt::String&)>;

// A role's or an officer's head: a bare name is a portrait of the 55 folder; a path below
// assets/img/ ("portraits/55/partner_marco", a ship's "ships/ship_1") is a target's picture.
rt::String head(const rt::String& v) {
    return v.contains(u"/") ? ImgUrlUtil::getTargetImg(v) : ImgUrlUtil::getGeneralPic(v);
}

// An item of the replies by its id: the static item table's name of it, as the client takes it
// (an id the table lacks is an item without a name, whose picture is "items/.png").
rt::String itemPicture(const rt::String& id) {
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> out;
        std::ifstream in(testsupport::bundledContent() / "static/items.json");
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document doc;
        doc.Parse(text.str().c_str());
        if (!doc.IsObject()) return out;
        for (auto kind = doc.MemberBegin(); kind != doc.MemberEnd(); ++kind)
            if (kind->value.IsArray())
                for (const auto& row : kind->value.GetArray())
                    if (row.IsObject() && row.HasMember("item_id") && row["item_id"].IsInt64() && row.HasMember("name") &&
                        row["name"].IsString())
                        out[std::to_string(row["item_id"].GetInt64())] = row["name"].GetString();
        return out;
    }();
    const auto found = names.find(id.toUtf8());
    return ImgUrlUtil::getGoodPic(rt::String::fromUtf8(found == names.end() ? "" : found->second));
}

// Which member names which pictures: in the files whose path below content/ starts with
// `files`, every object's member `key` (in an object that also has the member `beside`, where
// one is given) names the pictures of `urls`, by its text or its whole number (an empty URL:
// that value shows none). A rule of a picture every such object shows (`always`) also fails an
// object that names none: its view would ask for a picture by an empty name.
struct Rule {
    const char* files;
    const char* key;
    const char* beside;
    std::vector<Url> urls;
    bool always = false;
};

const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        // Goods of every kind: chests, props, fragments, designs, equipment, blessings, titles.
        {"static/items.json", "name", "", {ImgUrlUtil::getGoodPic}},
        {"static/commodities.json", "name", "", {ImgUrlUtil::getGoodPic}},
        // A ship: its picture, and the small head of the fleet's and the shipyard's lists.
        {"static/ships.json", "name", "ship_id",
         {ImgUrlUtil::getShipImg, [](const rt::String& v) { return ImgUrlUtil::getShipImg(v + u"_50"); }}},
        {"static/skills.json", "name", "skill_id", {ImgUrlUtil::getSkillPic}},
        {"static/guild_skills.json", "name", "guild_skill_id", {ImgUrlUtil::getSkillPic}},
        {"static/miracles.json", "name", "", {ImgUrlUtil::getMiraclesPic}},
        // A harbour's sea region: the discovery map shows its sea picture when it moves there.
        {"static/harbors.json", "region_id", "harbor_id", {ImgUrlUtil::getSeaImage}},
        // A kind of goods of the exchange's market list shows as a skill picture.
        {"static/category.json", "name", "", {ImgUrlUtil::getSkillPic}},
        {"static/spirit.json", "name", "card_id", {ImgUrlUtil::getCardImg}},
        {"static/partners.json", "header", "", {[](const rt::String& v) { return ImgUrlUtil::getImage(v); }}},
        // A story (its forts have no view): its row's small picture and its big background.
        {"static/story.json", "name", "view",
         {[](const rt::String& v) { return ImgUrlUtil::getStoryBg(v, true); },
          [](const rt::String& v) { return ImgUrlUtil::getStoryBg(v, false); }}},
        // A story target: its cell's head.
        {"static/story.json", "target_header", "target_id", {ImgUrlUtil::getTargetImg}, true},
        {"server/replies/", "item_id", "", {itemPicture}},
        {"server/replies/", "header", "", {head}},
        {"server/replies/", "from_header", "", {ImgUrlUtil::getGeneralPic}},
        // A captain's profile (the profile window's large portrait).
        {"server/replies/role/get_other.json", "header", "", {ImgUrlUtil::getBattleDlgHeadPic}},
        {"server/replies/", "target_header", "", {ImgUrlUtil::getTargetImg}},
        {"server/replies/", "name", "skill_id", {ImgUrlUtil::getSkillPic}},
        {"server/replies/", "name", "card_id", {ImgUrlUtil::getCardImg}},
        // The achievement window's classes of findings, each with its miracle picture.
        {"server/replies/mailbox/findings.json", "name", "findings", {ImgUrlUtil::getMiraclesPic}},
        // The cross-server champions' ranks: the first's large portrait.
        {"server/replies/kuafu/", "header", "rank", {ImgUrlUtil::getGeneral120Pic}},
        // The assistant's activity entries: each language's own banner.
        {"server/replies/assistant/games.json", "name", "category", {ImgUrlUtil::getAdImgByLanguage}},
        // A battle ship's grade badge; grade 0 shows none.
        {"server/replies/", "grade", "",
         {[](const rt::String& v) { return v == u"0" ? rt::String() : ImgUrlUtil::getIcon(u"grade" + v); }}},
    };
    return table;
}

// A picture's URL and the first member that names it ("static/items.json props[0].name").
using Named = std::map<std::string, std::string>;

bool isPicturePath(const std::string& v) {
    return v.starts_with("assets/") && (v.ends_with(".png") || v.ends_with(".jpg"));
}

void name(Named& out, const rt::String& url, const std::string& where) {
    out.emplace(url.toUtf8(), where);
}

void scanJson(const rapidjson::Value& v, const std::string& file, const std::string& path, Named& out) {
    if (v.IsArray()) {
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) scanJson(v[i], file, path + "[" + std::to_string(i) + "]", out);
        return;
    }
    if (v.IsString()) {
        if (isPicturePath(v.GetString())) name(out, rt::String::fromUtf8(v.GetString()), file + " " + path);
        return;
    }
    if (!v.IsObject()) return;
    for (const Rule& rule : rules()) {
        if (!file.starts_with(rule.files)) continue;
        if (*rule.beside && !v.HasMember(rule.beside)) continue;
        const rapidjson::Value* member = v.HasMember(rule.key) ? &v[rule.key] : nullptr;
        const std::string value = !member              ? std::string()
                                  : member->IsString() ? member->GetString()
                                  : member->IsInt64()  ? std::to_string(member->GetInt64())
                                                       : std::string();
        if (value.empty() && rule.always) ADD_FAILURE() << file << " " << path << " names no picture in " << rule.key;
        if (value.empty() || value.find("${") != std::string::npos) continue;  // none, or the server's template
        for (const Url& url : rule.urls)
            if (const rt::String u = url(rt::String::fromUtf8(value)); !u.isEmpty())
                name(out, u, file + " " + path + "." + rule.key);
    }
    for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m)
        scanJson(m->value, file, path + (path.empty() ? "" : ".") + m->name.GetString(), out);
}

void scanLayout(const pugi::xml_node& node, const std::string& file, Named& out) {
    for (const auto& a : node.attributes())
        if (isPicturePath(a.value()))
            name(out, rt::String::fromUtf8(a.value()), file + " " + node.path().substr(1) + "@" + a.name());
    for (const auto& child : node.children()) scanLayout(child, file, out);
}

std::vector<fs::path> filesUnder(const fs::path& dir, const char* extension) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Every picture the tables, the replies and the layouts name, in the client's current language.
Named namedPictures() {
    const fs::path content = testsupport::bundledContent();
    Named out;
    for (const char* folder : {"static", "server/replies"})
        for (const fs::path& file : filesUnder(content / folder, ".json")) {
            const std::string rel = fs::relative(file, content).generic_string();
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            rapidjson::Document doc;
            doc.Parse(text.str().c_str());
            if (doc.HasParseError()) {
                ADD_FAILURE() << rel << " does not parse";
                continue;
            }
            scanJson(doc, rel, "", out);
        }
    for (const fs::path& file : filesUnder(content / "assets/xml", ".xml")) {
        pugi::xml_document doc;
        if (!doc.load_file(file.c_str())) continue;  // the layouts' own content test reads each
        scanLayout(doc.document_element(), fs::relative(file, content).generic_string(), out);
    }
    return out;
}

class PictureContentTest : public ::testing::Test {
protected:
    void TearDown() override { game::common::CommonNew::setLanguage(before_); }
    rt::String before_ = game::common::CommonNew::language();
};

TEST_F(PictureContentTest, EveryPictureTheContentNamesIsBundled) {
    const fs::path content = testsupport::bundledContent();
    std::vector<std::string> languages;
    for (const auto& e : fs::directory_iterator(content / "assets/language"))
        if (e.is_directory()) languages.push_back(e.path().filename().string());
    std::sort(languages.begin(), languages.end());
    ASSERT_FALSE(languages.empty());
    Named all;
    for (const std::string& language : languages) {
        game::common::CommonNew::setLanguage(rt::String::fromUtf8(language));
        for (auto& [url, where] : namedPictures()) all.emplace(url, where + (language == languages.front() ? "" : " (" + language + ")"));
    }
    // The rules find what they look for: a good of the exchange, a ship's small head, a role's
    // head (and the Japanese client's), an officer's head by path, a story target's head, a skill
    // of a reply, a directly named picture, a language's own banner.
    for (const char* known : {"assets/img/items/wine.png", "assets/img/ships/m_0001_50.png",
                              "assets/img/portraits/55/ch_majormale1.png", "assets/img/portraits/outside/55/ch_majormale1.png",
                              "assets/img/portraits/55/partner_marco.png", "assets/img/ships/target_1_wn.png",
                              "assets/img/skills/sailing.png",
                              "assets/img/feed/task1.png", "assets/language/jp/img/ad/A_ARENA.jpg"})
        EXPECT_TRUE(all.contains(known)) << known;
    for (const auto& [url, where] : all) {
        if (!fs::is_regular_file(content / url)) {
            ADD_FAILURE() << "missing picture: " << url << " | named by " << where;
            continue;
        }
        // A bundled picture decodes as the image loaders decode it.
        std::ifstream in(content / url, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(static_cast<bool>(rt::decodeImage(bytes))) << url << " does not decode";
    }
}

}  // namespace

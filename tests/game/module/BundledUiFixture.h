#pragma once
// The window fixture on the bundled content: the start-up libraries the HUD and its panels draw
// from (UI, MainUI, GameUIView, QQView), the bundled styles, GameUI.xml and English texts.
#include <pugixml.hpp>

#include <string>

#include "WindowFixture.h"
#include "game/common/Constants.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

class BundledUiFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineFirst();
        loadContentStyles();
        for (const char* lib : {"UI", "MainUI", "GameUIView", "QQView"})
            defineContentLibrary(std::string("assets/swf/") + lib + ".swf", lib);
        pugi::xml_document language;
        ASSERT_TRUE(language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
        for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
        game::common::Constants::UIC_GAME_UI() =
            rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
    }
    // Symbols defined before the bundled libraries, which then keep them (the first definition
    // of a name wins): a test's own cut of a bundled skin.
    virtual void defineFirst() {}
};

/*
 * Prepares the symbols, styles, texts, layout and role that the purchase panels are built from.
 * SetUp runs the window fixture's own set-up first and then adds to it, and the styles refer to
 * the symbols by name. The tests make their panels afterwards, so the layout is in place when a
 * panel is built. A derived fixture that overrides SetUp has to call this one before adding its
 * own content.
 */
#pragma once
// The purchase panels' tests: the window fixture with a small GameUI.xml "buyPanel" and
// "payPanel" layout (16-px currency icons, 80-px price fields, 60 x 24 buttons), their skins
// and styles, and a role with 1000 gold.
#include "WindowFixture.h"
#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/XML.h"

class BuyPanelFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The braces stand for alternatives, so the first entry covers ten names, such as
        // buy.Btn$up and buy.Box$icon. The dollar sign is part of the name.
        defineSymbols(R"([
            {"name": "buy.{Btn,Box}${up,over,down,disabled,icon}", "kind": "MovieClip", "bounds": [0, 0, 60, 24]},
            {"name": "buy.{Gold,QDian,Coins}", "kind": "Sprite", "bounds": [0, 0, 16, 16]}])");
        setStyle("buyButton", R"({"upSkin": "buy.Btn$up", "overSkin": "buy.Btn$over", "downSkin": "buy.Btn$down"})");
        setStyle("checkBox1", R"({"iconSkin": "buy.Box$icon", "upSkin": "buy.Box$up", "overSkin": "buy.Box$over"})");
        setText("010308", "W");
        setText("010615", "Tip");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><buyPanel>
            <line1><property>{"y": 0}</property>
              <line11><displayObject view="buy.Gold" name="goldIcon"/><text name="goldText1" property='{"x": 20, "width": 80, "height": 20}'/></line11>
              <line12><displayObject view="buy.QDian" name="qdianIcon"/><text name="goldText2" property='{"x": 20, "width": 80, "height": 20}'/></line12>
              <line13><displayObject view="buy.Coins" name="coinsIcon"/><text name="goldText3" property='{"x": 20, "width": 80, "height": 20}'/></line13>
            </line1>
            <line2><property>{"y": 30}</property>
              <isShowCheckBox><style>checkBox1</style><property>{"x": 0, "y": 4}</property></isShowCheckBox>
              <text name="tipTextField" property='{"x": 0, "y": 30, "width": 200, "height": 20}'/>
              <button style="buyButton" name="okBtn" property='{"x": 0}'/>
              <button style="buyButton" name="cancelBtn" property='{"x": 70}'/>
            </line2></buyPanel>
            <payPanel><text name="infoText" property='{"x": 20, "y": 50, "width": 380, "height": 40, "multiline": true}'/></payPanel>
            </GameUI>)");
        // Set on every run, because role() keeps a role that already exists along with its old
        // amount.
        role()->gold = 1000;
    }
    static rt::Ref<game::vo::main::RoleVO> role() {
        // Held by reference to the shared model, so a role made here is the one that other readers
        // of the model get.
        auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        return main->role();
    }
};

// The layout and language tables: the input as the language table, the resource table or a
// layout document (the first byte chooses), installed and read as the views read them.
#include "fuzz/FakeResource.h"
#include "fuzz/FuzzSupport.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "rt/XML.h"

using game::common::CommonNew;

namespace {
// The order matters: the input's first byte picks an entry by its index, so moving one changes
// which layout an existing input reaches.
const char16_t* const kLayouts[] = {
    u"UIConfig", u"Component", u"MainUI", u"GameUI", u"MainCity", u"MainHarbor", u"Discover", u"Navigate",
    u"Shipyard", u"Fleet", u"Exchange", u"World", u"Story", u"Skills", u"Partners", u"Inn",
    u"AutoTrade", u"Fight", u"Task", u"Guild", u"Information", u"CreateRole", u"Item", u"Arena",
    u"Church", u"Guide", u"Governor", u"Feature", u"Achievement", u"Uncharted", u"Assistent", u"Version",
    u"Corsair", u"Corps", u"War", u"Chat", u"Kuafu"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::freshClient();
    fuzzsupport::Reader r{fuzzsupport::bytes(data, size)};
    // One byte makes both choices: the remainder by 3 is the kind of table and the quotient by 3
    // the layout. With 5, the remainder 2 leads to the layouts and the quotient 1 picks
    // "Component"; 113 gives quotient 37, which wraps round the 37 names to "UIConfig".
    const std::uint8_t choice = r.byte();
    auto fake = rt::make<fuzzsupport::FakeResource>();
    CommonNew::res() = fake;
    auto config = game::common::Config::getInstance();
    fuzzsupport::refusalsAllowed([&] {
        rt::Ref<rt::XML> doc = rt::XML::parseUtf8(r.rest);
        switch (choice % 3) {
            case 0:
                fake->cache[u"language"] = doc;
                config->initLanguage();
                for (const char16_t* id : {u"010110", u"010505", u"0101172", u""}) (void)config->getLanguage(id);
                break;
            case 1:
                fake->cache[u"resConfig"] = doc;
                config->initResConfig();
                // An id may have no entry in the input's table, so the result is tested before its
                // attribute is read.
                for (const char16_t* id : {u"mainUI", u"language", u""})
                    if (auto list = config->getResConfig(id)) (void)list->attribute(u"url");
                break;
            default: {
                const std::size_t which = (choice / 3) % std::size(kLayouts);
                // Every other layout gets a bare root element of its own name, such as <Fleet/>,
                // so that initUIConfig finds a document for each name and only the chosen one
                // comes from the input.
                for (std::size_t i = 0; i < std::size(kLayouts); ++i)
                    fake->cache[kLayouts[i]] = i == which ? doc : rt::XML::parse(u"<" + rt::String(kLayouts[i]) + u"/>");
                config->initUIConfig();
                (void)config->getStyle(u"Button");
            }
        }
    });
    rt::Singletons::reset();
    return 0;
}

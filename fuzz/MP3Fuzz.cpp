// The MP3 frame parser: a file from local storage, read frame by frame.
#include "com/norrik/mp3/ByteArraySegment.h"
#include "com/norrik/mp3/MP3Parser.h"
#include "fuzz/FuzzSupport.h"
#include "game/common/AppFileManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::freshClient();
    // The read handler captures this string by reference, so it has to outlive every read the
    // parser makes.
    const std::string file(fuzzsupport::bytes(data, size));
    // The file bridge serves the input as the one stored file.
    game::common::AppFileManager::getInstance()->addReadFileEvent([&](rt::Event& e) {
        auto request = static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>();
        auto complete = request->getAs<rt::Function>(u"complete");
        // Completes the request inside the event itself, echoing the requested url, so no event
        // loop turn is needed before frames are read.
        complete->call({rt::Value(rt::make<game::vo::AppReadFileVO>(request->getString(u"url"), u"", true,
                                                                    rt::ByteArray::fromBytes(file)))});
    });
    fuzzsupport::refusalsAllowed([&] {
        auto parser = rt::make<com::norrik::mp3::MP3Parser>();
        parser->loadAndroidFileRef(u"a.mp3");
        // A null frame ends the loop. The cap bounds the work on an input for which the parser
        // keeps returning frames.
        for (int frames = 0; frames < 100000; ++frames)
            if (!parser->getNextFrame()) break;
    });
    rt::Singletons::reset();
    return 0;
}

/*
 * Serves write and delete requests directly inside the event call. Both run their file work
 * through LocalFile::serve, so an exception becomes a failure reply, and then send the reply with
 * LocalFile::answer. A write first builds a temporary file and moves it over the target as its
 * last step.
 */
#include "app/WriteFileManager.h"

#include "app/LocalFile.h"
#include "game/common/AppFileManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/FileMode.h"
#include "rt/FileStream.h"

namespace app {

using game::vo::AppReadFileVO;

RT_DEFINE_CLASS(WriteFileManager, "app.WriteFileManager") {}

WriteFileManager::WriteFileManager(Token) {
    init();
}

void WriteFileManager::init() {
    game::common::AppFileManager::getInstance()->addWriteFileEvent(
        listeners_, [this](rt::Event& e) { writeFile(e); });
    game::common::AppFileManager::getInstance()->addDeleteFileEvent(
        listeners_, [this](rt::Event& e) { deleteFile(e); });
}

void WriteFileManager::deleteFile(rt::Event& e) {
    auto data = static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>();
    if (!data) return;
    auto reply = LocalFile::serve(*data, u"", [](const rt::String& name, const rt::Ref<rt::File>& file) {
        // Deleting a missing file would be an error, so it is tested first and answered as a
        // success.
        if (file->exists()) file->deleteFile();
        return rt::make<AppReadFileVO>(name, u"", true, nullptr, u"");
    });
    LocalFile::answer(*data, reply);
}

void WriteFileManager::writeFile(rt::Event& e) {
    auto data = static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>();
    if (!data) return;  // not a request of AppFileManager: nobody to answer
    airWriteFile(*data);
}

void WriteFileManager::airWriteFile(rt::DynObject& data) {
    auto reply = LocalFile::serve(data, u"", [&](const rt::String& name, const rt::Ref<rt::File>& file) {
        auto bytes = data.getAs<rt::ByteArray>(u"data");
        auto source = data.getAs<rt::File>(u"file");
        // Thrown before any file is touched; serve turns it into the failure reply. Past this
        // test, a request without a source file is sure to have bytes.
        if (!bytes && !(source && source->exists())) throw rt::ArgumentError(u"No data to write.");
        // "%" never ends a storage name, so the temporary name is nobody's file.
        auto part = LocalFile::fileOf(name + u"%");
        try {
            // A source file takes precedence when the request carries both. The overwrite flag
            // lets either move replace a file already there, such as a leftover temporary one.
            if (source) {
                source->moveTo(part, true);
            } else {
                auto stream = rt::make<rt::FileStream>();
                stream->open(part, rt::FileMode::WRITE);
                // Zero bytes are valid data: the write is skipped and the target becomes an empty
                // file.
                if (bytes->length() > 0) stream->writeBytes(*bytes, 0, bytes->length());
                stream->close();
            }
            // The target is first touched here, after the stream has been closed and the content
            // is complete.
            part->moveTo(file, true);
        } catch (...) {
            // Removing the temporary file may fail too. That error is dropped, so the rethrow
            // below passes on the original one, whose reason ends up in the reply.
            try {
                if (part->exists()) part->deleteFile();
            } catch (const rt::Error&) {
            }
            throw;
        }
        return rt::make<AppReadFileVO>(name, u"", true, nullptr, u"");
    });
    LocalFile::answer(data, reply);
}

}  // namespace app

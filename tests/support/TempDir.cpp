/*
 * Creates and removes the temporary folders of tests, reads and writes whole files, and points the
 * runtime's two storage roots into such a folder. The fixture owns its folder as a member, so the
 * folder exists before SetUp runs and goes with the fixture.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "rt/RuntimeSettings.h"

namespace fs = std::filesystem;

namespace testsupport {

TempDir::TempDir(std::string_view prefix) {
    std::string tmpl = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so tmpl holds the real path only after this
    // call.
    if (::mkdtemp(tmpl.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot create a temporary folder " + tmpl);
    path_ = tmpl;
}

TempDir::~TempDir() {
    // Collects errors instead of throwing, since this runs in a destructor.
    std::error_code ec;
    // A test may leave folders without write or search permission; open them up on the way down
    // so that nothing stays behind.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // A folder is opened up before the increment descends into it. Links are skipped because
        // permissions would change their target, which may lie outside this folder.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        ec.clear();
    }
    fs::remove_all(path_, ec);
}

std::string readFileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const fs::path& p, std::string_view bytes) {
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check makes a failed flush count as a write error.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace testsupport

void StorageFixture::SetUp() {
    ManualClockFixture::SetUp();
    fs::create_directories(appRoot());
    fs::create_directories(storageRoot());
    pointRootsAtTempDir();
}

void StorageFixture::pointRootsAtTempDir() const {
    rt::RuntimeSettings::setApplicationRoot(appRoot());
    rt::RuntimeSettings::setStorageRoot(storageRoot());
}

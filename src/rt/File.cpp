/*
 * Represents a path as a root plus text below it and carries out the file system operations on it.
 * The constructor and resolvePath turn outside text into that pair, refusing paths that leave the
 * application or storage folder, and nativePathUtf8 turns the pair back into an absolute path for
 * the operations. That check works on text alone, before the disk is touched. Operations use the
 * error_code forms of std::filesystem, so failures surface as the numbered errors thrown by the
 * helpers at the top.
 */
#include "rt/File.h"
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <cstdlib>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "rt/ByteArray.h"
#include "rt/Date.h"
#include "rt/Error.h"
#include "rt/FileStream.h"
#include "rt/RuntimeSettings.h"

namespace rt {

RT_DEFINE_CLASS(File, "flash.filesystem.File") {
    c.getter(u"nativePath", &File::nativePath)
        .getter(u"url", &File::url)
        .getter(u"name", &File::name)
        .getter(u"extension", &File::extension)
        .getter(u"exists", &File::exists)
        .getter(u"isDirectory", &File::isDirectory)
        .getter(u"size", &File::size);
}

namespace fs = std::filesystem;

namespace {

constexpr const char16_t* kAppScheme = u"app:/";
constexpr const char16_t* kStorageScheme = u"app-storage:/";
constexpr const char16_t* kFileScheme = u"file://";

[[noreturn]] void missing(const std::string& path) {
    throw IOError(u"Error #3003: File or directory does not exist. " + String::fromUtf8(path), 3003);
}
[[noreturn]] void systemFailure(const std::string& what, const std::error_code& ec) {
    throw IOError(u"Error #3001: File or directory access denied. " + String::fromUtf8(what + ": " + ec.message()),
                  3001);
}
// Carries the same number as systemFailure but another class, so a caller tells a confinement
// refusal from a system failure by catching SecurityError instead of IOError. Callers pass
// Application or Storage, never None.
[[noreturn]] void leaves(const String& path, File::Root root) {
    throw SecurityError(u"Error #3001: File or directory access denied: \"" + path + u"\" leads outside " +
                            String(root == File::Root::Application ? kAppScheme : kStorageScheme),
                        3001);
}

std::string rootPath(File::Root r) {
    fs::path p = r == File::Root::Application ? RuntimeSettings::applicationRoot()
                                                : RuntimeSettings::storageRoot();
    // Normalised by text, without resolving symbolic links, because inside() compares plain
    // strings. Trailing slashes go too: "/data/app/" becomes "/data/app", while "/" stays as it
    // is.
    fs::path n = fs::absolute(p).lexically_normal();
    std::string s = n.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Is `p` the folder `root` or inside it? Both absolute and normal. Returns the part below.
bool inside(const std::string& p, const std::string& root, std::string& below) {
    if (p == root) {
        below.clear();
        return true;
    }
    // The slash belongs to the prefix, otherwise "/data/app2/x" would count as lying inside
    // "/data/app". With it, "/data/app/a/b" gives "a/b" below. The root "/" already ends in one
    // and must not get a second.
    std::string prefix = root == "/" ? root : root + "/";
    if (p.size() > prefix.size() && p.compare(0, prefix.size(), prefix) == 0) {
        below = p.substr(prefix.size());
        return true;
    }
    return false;
}

// Applies a relative path to the parts in `parts`; false when ".." climbs above them.
bool applyRelative(std::vector<std::string>& parts, std::string_view rel) {
    std::size_t i = 0;
    // The bound includes rel.size() so that the last segment, or an empty one after a trailing
    // slash, is handled before i passes the end. Empty and "." segments add nothing. Starting from
    // {"d"}, "a/../x" pushes a, pops it and leaves {"d", "x"}; starting from nothing, "a/../../x"
    // fails at the second "..". After a false result the parts are left partly changed.
    while (i <= rel.size()) {
        std::size_t j = rel.find('/', i);
        if (j == std::string_view::npos) j = rel.size();
        std::string_view seg = rel.substr(i, j - i);
        if (seg == "..") {
            if (parts.empty()) return false;
            parts.pop_back();
        } else if (!seg.empty() && seg != ".") {
            parts.emplace_back(seg);
        }
        i = j + 1;
    }
    return true;
}

std::vector<std::string> split(const std::string& rel) {
    std::vector<std::string> parts;
    applyRelative(parts, rel);
    return parts;
}

std::string join(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) {
        if (!s.empty()) s += '/';
        s += p;
    }
    return s;
}

// A NUL character would end the path early in calls that take a C string, such as ::stat in
// size(), and the file reached would differ from the text given.
void checkText(const String& s) {
    for (char16_t c : s.view())
        if (c == 0) throw ArgumentError(u"Error #2004: One of the parameters is invalid.", 2004);
}

}  // namespace

// Stores the text unchecked and unnormalised. For a folder root the confinement depends on the
// caller passing a relative path without leading slash or ".." segments, as join() of applied
// parts gives; for Root::None the text must be absolute or empty.
File::File(Root root, std::string relative) : root_(root), rel_(std::move(relative)) {}

File::File(const String& pathOrUrl) {
    checkText(pathOrUrl);
    auto fromScheme = [&](const char16_t* scheme, Root r) {
        String rest = pathOrUrl.substring(String(scheme).length());
        // Decoding comes before the segments are applied, so an encoded "%2e%2e" or "%2F" counts
        // as the ".." or "/" it stands for and cannot slip past the climb check.
        std::string decoded = decodeURIComponent(rest).toUtf8();
        std::vector<std::string> parts;
        if (!decoded.empty() && decoded[0] == '/') leaves(rest, r);
        if (!applyRelative(parts, decoded)) leaves(rest, r);
        root_ = r;
        rel_ = join(parts);
    };
    if (pathOrUrl.startsWith(kAppScheme)) {
        fromScheme(kAppScheme, Root::Application);
        return;
    }
    if (pathOrUrl.startsWith(kStorageScheme)) {
        fromScheme(kStorageScheme, Root::Storage);
        return;
    }
    std::string raw = pathOrUrl.startsWith(kFileScheme)
                          ? decodeURIComponent(pathOrUrl.substring(String(kFileScheme).length())).toUtf8()
                          : pathOrUrl.toUtf8();
    if (raw.empty() || raw[0] != '/')
        throw ArgumentError(u"Error #2004: One of the parameters is invalid.", 2004);
    std::vector<std::string> parts;
    applyRelative(parts, raw);  // ".." at "/" stays at "/", as the system does
    std::string norm = "/" + join(parts);
    // The longer folder path first, so a storage folder inside the application folder wins.
    std::string app = rootPath(Root::Application), storage = rootPath(Root::Storage);
    std::pair<Root, std::string> roots[2] = {{Root::Application, app}, {Root::Storage, storage}};
    // With the application at "/data/app" and storage at "/data/app/store", the path
    // "/data/app/store/x" becomes "x" in Storage, not "store/x" in Application.
    if (storage.size() > app.size()) std::swap(roots[0], roots[1]);
    // A path written from a folder's path that climbs out of it ("<storage>/../x") is refused,
    // wherever it lands.
    for (auto& [r, rp] : roots) {
        std::string below;
        if (raw.compare(0, rp.size() + 1, rp + "/") == 0 && !inside(norm, rp, below)) leaves(pathOrUrl, r);
    }
    for (auto& [r, rp] : roots) {
        std::string below;
        if (inside(norm, rp, below)) {
            root_ = r;
            rel_ = below;
            return;
        }
    }
    root_ = Root::None;
    rel_ = norm;
}

Ref<File> File::applicationDirectory() { return make<File>(Root::Application, std::string()); }
Ref<File> File::applicationStorageDirectory() { return make<File>(Root::Storage, std::string()); }

Ref<File> File::createTempFile() {
    const char* dir = std::getenv("TMPDIR");
    // mkstemp overwrites the six X characters in this buffer with the name it chose and creates
    // the file, which reserves the name. A TMPDIR that is not absolute is ignored, since a
    // Root::None path must begin with "/".
    std::string pattern = std::string(dir && *dir == '/' ? dir : "/tmp") + "/rtXXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw IOError(u"Error #3001: A temporary file cannot be made. " + String::fromUtf8(std::strerror(errno)), 3001);
    ::close(fd);
    return make<File>(Root::None, pattern);
}

// Asks RuntimeSettings for the root on each call instead of caching it, so a File in a folder
// follows a later change of that root. The case of base "/" avoids a double slash.
std::string File::nativePathUtf8() const {
    if (root_ == Root::None) return rel_;
    std::string base = rootPath(root_);
    if (rel_.empty()) return base;
    return base == "/" ? base + rel_ : base + "/" + rel_;
}

String File::nativePath() const { return String::fromUtf8(nativePathUtf8()); }

String File::url() const {
    switch (root_) {
        case Root::Application: return String(kAppScheme) + encodeURI(String::fromUtf8(rel_));
        case Root::Storage: return String(kStorageScheme) + encodeURI(String::fromUtf8(rel_));
        case Root::None: break;
    }
    if (rel_.empty()) return String::empty();
    return String(u"file://") + encodeURI(String::fromUtf8(rel_));
}

String File::name() const {
    std::size_t slash = rel_.rfind('/');
    return String::fromUtf8(slash == std::string::npos ? rel_ : rel_.substr(slash + 1));
}

String File::extension() const {
    // Searching the name and not the whole path keeps dots in folders out: "v1.2/readme" has no
    // extension. "a.tar.gz" gives "gz", ".profile" gives "profile", and "a." gives an empty text,
    // not null.
    String n = name();
    int dot = n.lastIndexOf(u".");
    if (dot < 0) return String();
    return n.substring(dot + 1);
}

Ref<File> File::parent() const {
    if (root_ != Root::None) {
        if (rel_.empty()) return nullptr;
        std::size_t slash = rel_.rfind('/');
        // "a/b" gives "a", and "a" gives the folder root with empty text. For native paths below,
        // "/tmp" has its only slash at 0, and cutting there would leave an empty path, so "/" is
        // given instead.
        return make<File>(root_, slash == std::string::npos ? std::string() : rel_.substr(0, slash));
    }
    if (rel_.empty() || rel_ == "/") return nullptr;
    std::size_t slash = rel_.rfind('/');
    return make<File>(Root::None, slash == 0 ? std::string("/") : rel_.substr(0, slash));
}

Ref<File> File::resolvePath(const String& path) const {
    if (path.isEmpty()) return make<File>(root_, rel_);
    checkText(path);
    std::string p = path.toUtf8();
    if (root_ != Root::None) {
        if (p[0] == '/') leaves(path, root_);
        // Climbing is limited by the root folder, not by this File: from "a/b", "../../x" gives
        // "x", and one more ".." is refused.
        std::vector<std::string> parts = split(rel_);
        if (!applyRelative(parts, p)) leaves(path, root_);
        return make<File>(root_, join(parts));
    }
    // Native results go through the public constructor, so a path that lands in the application or
    // storage folder becomes a File of that folder, and the constructor's refusals apply here too.
    if (p[0] == '/') return make<File>(path);
    if (rel_.empty()) throw ArgumentError(u"Error #2004: One of the parameters is invalid.", 2004);
    return make<File>(String::fromUtf8(rel_ + "/" + p));
}

bool File::exists() const {
    std::error_code ec;
    // A failed query counts as not existing. Links are followed, so a link whose target is gone
    // gives false here, although deleteFile can still remove it.
    return !nativePathUtf8().empty() && fs::exists(nativePathUtf8(), ec);
}

bool File::isDirectory() const {
    std::error_code ec;
    return !nativePathUtf8().empty() && fs::is_directory(nativePathUtf8(), ec);
}

double File::size() const {
    std::string p = nativePathUtf8();
    struct stat st {};
    if (p.empty() || ::stat(p.c_str(), &st) != 0) missing(p);
    return S_ISDIR(st.st_mode) ? 0.0 : static_cast<double>(st.st_size);
}

Ref<Date> File::modificationDate() const {
    std::string p = nativePathUtf8();
    struct stat st {};
    if (p.empty() || ::stat(p.c_str(), &st) != 0) missing(p);
    // Whole milliseconds since the epoch, the rest cut off: 1 s and 500,000,000 ns give 1000 + 500
    // = 1500.
    double ms = static_cast<double>(st.st_mtim.tv_sec) * 1000.0 +
                static_cast<double>(st.st_mtim.tv_nsec / 1000000);
    return make<Date>(ms);
}

void File::createDirectory() const {
    std::string p = nativePathUtf8();
    std::error_code ec;
    // The folder test must precede the existence test, which is true for folders as well and would
    // turn the harmless repeat into #3002.
    if (fs::is_directory(p, ec)) return;
    if (fs::exists(p, ec))
        throw IOError(u"Error #3002: File or directory exists. " + String::fromUtf8(p), 3002);
    fs::create_directories(p, ec);
    if (ec) systemFailure(p, ec);
}

void File::deleteFile() const {
    std::string p = nativePathUtf8();
    std::error_code ec;
    // Looks at the link itself rather than its target, so a link to a folder passes the directory
    // test below and only the link is deleted.
    fs::file_status st = fs::symlink_status(p, ec);
    if (p.empty() || !fs::exists(st)) missing(p);
    if (fs::is_directory(st))
        throw IOError(u"Error #3012: Cannot delete file or directory. " + String::fromUtf8(p), 3012);
    // remove returns false without an error when the entry vanished after the check above; that is
    // reported as a failure too.
    if (!fs::remove(p, ec) || ec)
        throw IOError(u"Error #3012: Cannot delete file or directory. " + String::fromUtf8(p), 3012);
}

void File::deleteDirectory(bool deleteDirectoryContents) const {
    std::string p = nativePathUtf8();
    std::error_code ec;
    // A link to a folder is not accepted as a folder here and gives #3003.
    if (p.empty() || !fs::is_directory(fs::symlink_status(p, ec))) missing(p);
    // is_empty returns false when it fails, so a folder that cannot be read is treated as not
    // empty and kept.
    if (!deleteDirectoryContents && !fs::is_empty(p, ec))
        throw IOError(u"Error #3012: Cannot delete file or directory. " + String::fromUtf8(p), 3012);
    fs::remove_all(p, ec);
    if (ec) throw IOError(u"Error #3012: Cannot delete file or directory. " + String::fromUtf8(p), 3012);
}

namespace {

void transfer(const File& from, const Ref<File>& to, bool overwrite, bool move) {
    if (!to) throw TypeError(u"Error #2007: Parameter newLocation must be non-null.", 2007);
    std::string src = from.nativePathUtf8(), dst = to->nativePathUtf8();
    std::error_code ec;
    if (src.empty() || !fs::exists(fs::symlink_status(src, ec))) missing(src);
    if (dst.empty()) throw ArgumentError(u"Error #2004: One of the parameters is invalid.", 2004);
    // Must come before the overwrite step, which would otherwise delete the source as its own
    // target.
    if (src == dst) return;
    std::string below;
    // A recursive copy into its own subfolder would keep meeting the entries it has just made, so
    // "/a" to "/a/b" is refused for copies as well as moves.
    if (fs::is_directory(src, ec) && inside(dst, src, below))
        throw IOError(u"Error #3012: Cannot move or copy a folder into itself. " + String::fromUtf8(dst), 3012);
    // Tests the link itself, so a dangling link at the target also counts as existing and needs
    // overwrite.
    if (fs::exists(fs::symlink_status(dst, ec))) {
        if (!overwrite) throw IOError(u"Error #3002: File or directory exists. " + String::fromUtf8(dst), 3002);
        fs::remove_all(dst, ec);
        if (ec) systemFailure(dst, ec);
    }
    fs::create_directories(fs::path(dst).parent_path(), ec);
    if (ec) systemFailure(dst, ec);
    if (move) {
        fs::rename(src, dst, ec);
        if (!ec) return;
        // rename works only within one file system. A cross-device failure falls through to copy
        // and delete; any other error is final.
        if (ec != std::errc::cross_device_link) systemFailure(dst, ec);
        ec.clear();
    }
    // Links are copied as links, so the copy does not pull in what they point to.
    fs::copy(src, dst, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        // The clean-up of the partial copy has its own error code, so the error reported is the
        // one that stopped the copy.
        std::error_code ignore;
        fs::remove_all(dst, ignore);
        systemFailure(dst, ec);
    }
    // The source is removed only once the copy is complete. If that removal fails, the error is
    // thrown and the copy stays at the target.
    if (move) {
        fs::remove_all(src, ec);
        if (ec) systemFailure(src, ec);
    }
}

}  // namespace

void File::moveTo(const Ref<File>& destination, bool overwrite) const {
    transfer(*this, destination, overwrite, true);
}

void File::copyTo(const Ref<File>& destination, bool overwrite) const {
    transfer(*this, destination, overwrite, false);
}

std::vector<Ref<File>> File::getDirectoryListing() const {
    std::string p = nativePathUtf8();
    std::error_code ec;
    if (p.empty() || !fs::is_directory(p, ec)) missing(p);
    std::vector<std::string> names;
    // An error ends the loop and is examined after it, so a listing that broke off is thrown away
    // instead of returned short.
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) systemFailure(p, ec);
    // The iterator's order is unspecified. Sorting compares bytes, so "B" comes before "a" and
    // "f10" before "f2".
    std::sort(names.begin(), names.end());
    std::vector<Ref<File>> out;
    out.reserve(names.size());
    for (const std::string& n : names) {
        // Children take this File's root directly instead of being parsed from a native path, so
        // they stay in the same folder even through a link.
        if (root_ == Root::None)
            out.push_back(make<File>(Root::None, p == "/" ? "/" + n : p + "/" + n));
        else
            out.push_back(make<File>(root_, rel_.empty() ? n : rel_ + "/" + n));
    }
    return out;
}

Ref<ByteArray> File::readApplicationFile(const String& url) {
    String path = url;
    const int q = path.indexOf(u"?");
    // The query is cut before the path is resolved: "app:/a/b.xml?v=3" becomes "a/b.xml".
    // resolvePath then refuses a leading "/" or a climb before anything is opened.
    if (q >= 0) path = path.substring(0, q);
    if (path.startsWith(u"app:/")) path = path.substring(5);
    Ref<File> file = applicationDirectory()->resolvePath(path);
    if (path.isEmpty() || !file->exists() || file->isDirectory())
        throw IOError(u"File or directory does not exist.", 3003);
    FileStream stream;
    stream.open(file, u"read");
    auto bytes = make<ByteArray>();
    stream.readBytes(bytes);
    stream.close();
    bytes->setPosition(0);
    return bytes;
}

}  // namespace rt

/*
 * Reads and writes archives with libzip and turns its failures into exceptions. A reader lists
 * entries by their index and passes their contents through Stream, which holds them to their
 * stated size. Extraction goes over the entries three times: it checks them all, then writes them,
 * then syncs them. Writing first only registers the sources, and the archive comes into being when
 * it is closed.
 */
#include "platform/storage/Zip.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/storage/Descriptor.h"

namespace pemby {
namespace {

constexpr size_t kBlockSize = 256 * 1024;
constexpr int kBestCompression = 9;

using Handle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;  ///< As stated by the archive.

    bool IsFolder() const { return name.ends_with('/'); }
};

[[noreturn]] void Fail(std::string_view subject, std::string_view reason) {
    throw ZipError(fmt::format("{}: {}", subject, reason));
}

// Call it straight after the failed operation. It reads errno first, because building the message
// could change it.
[[noreturn]] void FailToWrite(const Path& file) {
    const int reason = errno;
    Fail(file.string(), std::generic_category().message(reason));
}

/// Takes over `source`, which is null when it could not be made; `error` then says why.
Handle OpenSource(zip_source_t* source, int flags, zip_error_t& error, std::string_view subject) {
    Handle zip(source ? zip_open_from_source(source, flags, &error) : nullptr, zip_discard);
    // Copied before the error is finished, since the library's text belongs to it.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (zip) return zip;
    // An open archive owns its source, but after a failed opening the source is still ours to
    // free. Null is allowed here.
    zip_source_free(source);
    Fail(subject, reason);
}

Handle OpenFile(const Path& archive, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    return OpenSource(zip_source_file_create(archive.c_str(), 0, -1, &error), flags, error, archive.string());
}

// The name is copied, because the one in the stat belongs to the archive.
Entry EntryAt(zip_t* zip, zip_uint64_t index) {
    zip_stat_t stat;
    if (zip_stat_index(zip, index, 0, &stat) != 0) Fail("archive", zip_strerror(zip));
    // The library would refuse it too, but then never free the archive.
    if (!zip_encryption_method_supported(stat.encryption_method, 0)) Fail(stat.name, "its encryption is unknown");
    return {index, stat.name, stat.size};
}

// One entry that EntryAt refuses fails the whole list, and with it Names and ExtractTo. Has does
// not look that closely, and Read examines only the entry it was asked for.
std::vector<Entry> Entries(zip_t* zip) {
    std::vector<Entry> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) entries.push_back(EntryAt(zip, zip_uint64_t(i)));
    return entries;
}

/// False for links, devices and pipes. Archives from systems without such things state no type.
bool IsFileOrFolder(zip_t* zip, const Entry& entry) {
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, entry.index, 0, nullptr, &attributes) != 0) return false;
    // The upper 16 bits hold a Unix mode. 0x81A40000 gives octal 100644, a regular file, which
    // passes; 0xA1FF0000 gives 120777, a symbolic link, which does not.
    const auto type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

/// Hands the entry's bytes to `take`, a `block` at a time. The library tests the checksum on reaching the end.
void Stream(zip_t* zip, const Entry& entry, std::string& block, const std::function<void(std::string_view)>& take) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    if (!in) Fail(entry.name, zip_strerror(zip));
    zip_uint64_t total = 0;
    // Goes on until a read gives 0 and does not stop at the stated size, since only reaching the
    // end tests the checksum. A failed read gives -1, which also enters the loop.
    while (const zip_int64_t count = zip_fread(in.get(), block.data(), block.size())) {
        if (count < 0) Fail(entry.name, zip_file_strerror(in.get()));
        total += zip_uint64_t(count);
        // Tested before the bytes are handed on, so `take` never gets more than the stated size.
        // With 100 stated and 300 read, it gets nothing and the check after the loop throws.
        if (total > entry.size) break;
        take({block.data(), size_t(count)});
    }
    if (total != entry.size) Fail(entry.name, "its size is not the stated one");
}

void MakeFolder(const Path& folder) {
    std::error_code error;
    // A folder that already exists is no error, so only the code is looked at and not the result.
    std::filesystem::create_directories(folder, error);
    if (error) Fail(folder.string(), error.message());
}

void AddEntry(zip_t* zip, const ZipSource& entry, const std::string& password) {
    if (entry.name.ends_with('/')) {
        if (zip_dir_add(zip, entry.name.c_str(), ZIP_FL_ENC_UTF_8) < 0) Fail(entry.name, zip_strerror(zip));
        return;
    }
    // The file's contents are read when the archive is closed, so the file must still be there
    // then.
    zip_source_t* source = zip_source_file(zip, entry.file.c_str(), 0, -1);
    const zip_int64_t added = source ? zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        // Adding takes the source over only when it succeeds. From then on the archive frees it,
        // which is why the failure further down does not.
        zip_source_free(source);
        Fail(entry.name, zip_strerror(zip));
    }
    const auto index = zip_uint64_t(added);
    const zip_uint16_t encryption = password.empty() ? ZIP_EM_NONE : ZIP_EM_AES_256;
    if (zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, kBestCompression) != 0 ||
        zip_file_set_encryption(zip, index, encryption, password.c_str()) != 0) {
        Fail(entry.name, zip_strerror(zip));
    }
}

}  // namespace

// Members are destroyed in reverse order, so `zip` goes before the bytes it reads; keep them in
// this order. Being on the heap, the bytes also keep their address when a ZipReader is moved,
// which even a short string would not do by itself.
struct ZipReader::Archive {
    std::string bytes;  ///< What `zip` reads from, when the archive is in memory.
    Handle zip{nullptr, zip_discard};
};

// These are defined here because deleting an Archive needs its full type, which the header only
// declares.
ZipReader::ZipReader(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

ZipReader ZipReader::Open(const Path& archive, const std::string& password) {
    auto opened = std::make_unique<Archive>();
    opened->zip = OpenFile(archive, ZIP_RDONLY);
    // This only remembers the password. A wrong one shows when an encrypted entry is read.
    if (!password.empty()) zip_set_default_password(opened->zip.get(), password.c_str());
    return ZipReader(std::move(opened));
}

ZipReader ZipReader::FromBytes(std::string bytes) {
    // The library would take no bytes at all for an archive without entries.
    if (bytes.empty()) Fail("archive", "it is empty");
    auto opened = std::make_unique<Archive>();
    // Moved to their final place before the source takes their address.
    opened->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells the library not to free the buffer, which stays with `bytes`.
    zip_source_t* source = zip_source_buffer_create(opened->bytes.data(), opened->bytes.size(), 0, &error);
    opened->zip = OpenSource(source, ZIP_RDONLY, error, "archive");
    return ZipReader(std::move(opened));
}

std::vector<std::string> ZipReader::Names() const {
    std::vector<std::string> names;
    for (Entry& entry : Entries(archive_->zip.get())) names.push_back(std::move(entry.name));
    return names;
}

bool ZipReader::Has(std::string_view name) const {
    return zip_name_locate(archive_->zip.get(), std::string(name).c_str(), 0) >= 0;
}

std::string ZipReader::Read(std::string_view name) const {
    zip_t* zip = archive_->zip.get();
    const zip_int64_t index = zip_name_locate(zip, std::string(name).c_str(), 0);
    if (index < 0) Fail(name, "the archive has no such entry");
    std::string bytes;
    std::string block(kBlockSize, '\0');
    Stream(zip, EntryAt(zip, zip_uint64_t(index)), block, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

void ZipReader::ExtractTo(const Path& folder, const Progress& progress) const {
    zip_t* zip = archive_->zip.get();
    const std::vector<Entry> entries = Entries(zip);
    double total = 0;
    // A pass of its own before anything is made, so that a bad last entry is found while the disk
    // is still untouched.
    for (const Entry& entry : entries) {
        if (!Files::Inside(folder, entry.name)) Fail(entry.name, "it would leave the target folder");
        if (!IsFileOrFolder(zip, entry)) Fail(entry.name, "it is neither a file nor a folder");
        total += double(entry.size);
    }

    MakeFolder(folder);
    double done = 0;
    std::string block(kBlockSize, '\0');
    for (const Entry& entry : entries) {
        const Path target = Files::JoinInside(folder, entry.name);
        // An archive need not list its folders, so a file's parent is made as well.
        MakeFolder(entry.IsFolder() ? target : target.parent_path());
        if (entry.IsFolder()) continue;
        // O_NOFOLLOW makes the opening fail if the target itself is a symbolic link. A name that
        // occurs twice is truncated and written again, so the later entry stays.
        const Descriptor out(target, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        if (out.fd < 0) FailToWrite(target);
        Stream(zip, entry, block, [&](std::string_view piece) {
            if (!out.Write(piece)) FailToWrite(target);
            // The disk starts on this block while the next is unpacked, which leaves little for the syncs below.
            sync_file_range(out.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            done += double(piece.size());
            // The total is not 0 here: a block has at least one byte and fits in its entry's
            // stated size. An archive of empty files never reports progress. Throwing from here
            // closes both the entry and the output.
            if (progress && !progress(float(done / total))) Fail("extraction", "cancelled");
        });
    }

    // Syncing comes after all the writing, so the disk can work on many files at once. Folders are
    // synced too, where the archive lists them.
    for (const Entry& entry : entries) {
        const Path target = Files::JoinInside(folder, entry.name);
        if (fdatasync(Descriptor(target, O_RDONLY).fd) != 0) FailToWrite(target);
    }
}

void WriteZip(const Path& archive, const std::vector<ZipSource>& entries, const std::string& password) {
    // Truncating only ignores the old entries. The file itself is not touched before closing, so a
    // failure while adding leaves it as it was.
    Handle zip = OpenFile(archive, ZIP_CREATE | ZIP_TRUNCATE);
    for (const ZipSource& entry : entries) AddEntry(zip.get(), entry, password);
    // Closing does the work: it writes beside the archive, renames, and frees the handle if all went well.
    if (zip_close(zip.get()) != 0) Fail(archive.string(), zip_strerror(zip.get()));
    // The successful close has freed the handle, and its deleter must not discard it again. After
    // a failed close the deleter still does.
    std::ignore = zip.release();
}

}  // namespace pemby

/*
 * Packs and unpacks archives in a temporary folder and checks both what reaches the disk and when
 * ZipError is thrown. MakeZip builds archives in memory, some of which are then altered by hand,
 * and Extract takes them through pack.zip into out. The fixture never creates out itself, so its
 * mere existence shows that an extraction has begun to write.
 */
#include "platform/storage/Zip.h"

#include "support/Disks.h"
#include "support/TempFolder.h"
#include "support/ZipBytes.h"

namespace pemby {
namespace {

namespace fs = std::filesystem;

class Zip : public testing::Test {
protected:
    void Extract(const std::string& bytes, const ZipReader::Progress& progress = {}) {
        Files::Replace(archive, bytes);
        ZipReader::Open(archive).ExtractTo(out, progress);
    }

    // Comes first because archive and out are built from it, and members are initialised in order
    // of declaration.
    TempFolder folder;
    const Path archive = folder / "pack.zip";
    const Path out = folder / "out";
    const std::string large = std::string(1'000'000, 'x');
};

TEST_F(Zip, ExtractsFilesAndFoldersAndTellsItsProgress) {
    std::vector<float> shares;
    Extract(MakeZip({{"empty/"}, {"그림/a/cat.png", large}, {"nothing", ""}}), [&](float share) {
        shares.push_back(share);
        return true;
    });
    EXPECT_TRUE(fs::is_directory(out / "empty"));
    EXPECT_TRUE(Files::Read(out / "그림/a/cat.png") == large);
    EXPECT_EQ(Files::Read(out / "nothing"), "");
    ASSERT_GT(shares.size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(shares.back(), 1);
}

TEST_F(Zip, WritesNothingOfAnArchiveWithAnUnsafeEntry) {
    // The escaping names lead to "escaped" beside out: a/../../escaped goes into a, then up twice.
    // The good entry comes first, so checking names only while writing would leave out behind.
    const std::vector<ZipItem> unsafe{
        {"../escaped", "x"}, {"a/../../escaped", "x"}, {folder / "escaped", "x"}, {"../escaped/"}, {"link", "..", true},
    };
    for (const ZipItem& item : unsafe) {
        EXPECT_THROW(Extract(MakeZip({{"good", "x"}, item})), ZipError) << item.name;
        EXPECT_FALSE(fs::exists(out) || fs::exists(folder / "escaped")) << item.name;
    }
}

TEST_F(Zip, FailsOnDamage) {
    const std::string whole = MakeZip({{"a", large}});
    std::string understated = whole;
    // The size is little-endian: 1,000,000 is 40 42 0F 00, so a cleared third byte leaves 0x4240,
    // or 16,960.
    understated[whole.rfind("PK\1\2") + 26] = 0;  // The third byte of the size in the directory.
    const std::vector<std::string> damaged{
        "", "<html>", whole.substr(0, whole.size() / 2), MakeZip({{"a", large, false, true}}), understated,
    };
    for (const std::string& bytes : damaged) {
        EXPECT_THROW(Extract(bytes), ZipError) << bytes.size();
        EXPECT_THROW(ZipReader::FromBytes(bytes).Read("a"), ZipError) << bytes.size();
    }
}

TEST_F(Zip, RefusesAnUnknownEncryptionWithoutALeak) {
    constexpr size_t kFlagsField = 8;
    std::string bytes = MakeZip({{"a", large}});
    bytes[bytes.rfind("PK\1\2") + kFlagsField] = 0x41;
    Files::Replace(folder / "strong.zip", bytes);
    // A password is given, so the refusal cannot be for want of one.
    EXPECT_THROW(ZipReader::Open(folder / "strong.zip", "secret").Read("a"), ZipError);
}

TEST_F(Zip, StopsWhenCancelled) {
    EXPECT_THROW(Extract(MakeZip({{"a", large}, {"b", "x"}}), [](float) { return false; }), ZipError);
    // file_size throws if there is no file, so this also needs the extraction to have begun.
    EXPECT_LT(fs::file_size(out / "a"), large.size());
    EXPECT_FALSE(fs::exists(out / "b"));
}

TEST_F(Zip, FailsWhenTheDiskTakesNoMore) {
    const ZipReader reader = ZipReader::FromBytes(MakeZip({{"a", large}}));
    // One byte short, so that only the end of the file fails to fit.
    const FileSizeLimit limit(large.size() - 1);
    EXPECT_THROW(reader.ExtractTo(out), ZipError);
}

TEST_F(Zip, ReadsBackWhatItPackedAndOnlyWithThePassword) {
    Files::Replace(folder / "file", large);
    const std::vector<ZipSource> entries{{"책/file", folder / "file"}, {"책/empty/"}};
    WriteZip(archive, entries);
    const ZipReader reader = ZipReader::FromBytes(Files::Read(archive));
    EXPECT_LT(fs::file_size(archive), large.size() / 100);
    EXPECT_THAT(reader.Names(), testing::ElementsAre("책/file", "책/empty/"));
    EXPECT_TRUE(reader.Has("책/file") && !reader.Has("file"));
    EXPECT_TRUE(reader.Read("책/file") == large);

    WriteZip(archive, entries, "secret");
    // A failed packing must leave the archive already at that path as it was; the next line reads
    // it back.
    EXPECT_THROW(WriteZip(archive, {{"gone", folder / "gone"}}), ZipError);
    EXPECT_TRUE(ZipReader::Open(archive, "secret").Read("책/file") == large);
    EXPECT_THROW(ZipReader::Open(archive).Read("책/file"), ZipError);
    EXPECT_THROW(ZipReader::Open(archive, "guess").Read("책/file"), ZipError);
}

}  // namespace
}  // namespace pemby

// The play record, word lists and built-in lists as files.

#include <gmock/gmock.h>
#include <malloc.h>

#include <atomic>

#include "app/App.h"
#include "kit/AudioManager.h"
#include "kit/CSV.h"
#include "kit/GameHistoryManager.h"
#include "kit/Utils.h"
#include "support/HeadlessApp.h"
#include "support/Photos.h"

namespace pemby {
namespace {

/// What `new` has taken, while a `PeakOfNew` counts.
std::atomic<bool> counting = false;
// The count is signed because a block taken before counting began can be freed during it, which
// takes the total below zero.
std::atomic<std::int64_t> taken = 0;
std::atomic<std::int64_t> mostTaken = 0;

// Both directions measure a block with malloc_usable_size, so a free subtracts exactly what its
// allocation added, even though the plain delete is told no size. Null blocks, and blocks handled
// while counting is off, leave the totals alone.
void Count(void* block, std::int64_t sign) {
    if (!block || !counting) return;
    // The atomic += returns this thread's own new total, so the comparison below does not read a
    // value that another thread has changed since.
    const std::int64_t now = taken += sign * std::int64_t(malloc_usable_size(block));
    // A failed exchange reloads `most` with the stored peak, and the loop then tests again. It
    // ends once this total is stored or another thread has stored one at least as high, so the
    // peak never goes down.
    for (std::int64_t most = mostTaken; now > most && !mostTaken.compare_exchange_weak(most, now);) {
    }
}

/// The most memory that `new` held at once, on any thread, beyond what it held when this began.
class PeakOfNew {
public:
    // The peak is net of older blocks: if 3 MB taken earlier are freed and 2 MB are then
    // allocated, the total stands at -1 MB and the peak stays 0. The counters are global, so two
    // of these objects must not overlap.
    PeakOfNew() {
        // The totals are cleared before counting is switched on, or a count from another thread
        // could be wiped out.
        taken = mostTaken = 0;
        counting = true;
    }
    ~PeakOfNew() { counting = false; }
    PeakOfNew(const PeakOfNew&) = delete;
    PeakOfNew& operator=(const PeakOfNew&) = delete;

    // The unit is 1 << 20 bytes. The peak stays readable after counting stops, until the next
    // PeakOfNew clears it.
    static double Megabytes() { return double(mostTaken) / (1 << 20); }
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// The record starts with the UTF-8 byte order mark, and the comparisons against this string are
// exact, so field order and the form of the times count too. Key joins ContentsType, GameId,
// UserId and ChildId with commas, which gives "0,,," when only the first has a value.
const std::string kFreshRecord =
    "\xEF\xBB\xBF"
    R"({"Key":"0,,,","ContentsType":0,"GameId":"","UserId":"","ChildId":"","StartTime":"2026-03-02T09:30:00+09:00",)"
    R"("EndTime":"2026-03-02T09:30:00+09:00","Score":0,"CorrectAnswers":0,"WrongAnswers":0,"SceneName":"",)"
    R"("GameExecutionMode":"G","ResourceName":"","EnableSound":true,"Additional1":"","Additional2":"",)"
    R"("Additional3":"","Additional4":"","Additional5":""})";

/// What the record file holds after a start, and perhaps a candy, when it held `before`.
std::string RecordAfter(const std::optional<std::string>& before, bool candy = false) {
    // The folder is declared before the app, so it is destroyed after it and outlives any use the
    // app makes of it.
    const TempFolder data;
    // The file has to be in place before the app starts. With nullopt nothing is written, which is
    // the case of a missing file.
    if (before) Files::Replace(data / "gamehistory.json", *before);
    const Headless app({.persistent = data.path()});
    StartApp({.firstScene = ""});
    if (candy) GameHistoryManager::instance->AddCorrect();
    return Files::Read(data / "gamehistory.json");
}

// The damaged inputs cover an empty file, JSON that is not an object, JSON cut short, a text where
// a number belongs and a text that is no time. One bad field is enough to discard the whole
// record.
TEST(PlayRecordTest, AMissingOrDamagedFileBecomesAFreshOne) {
    EXPECT_EQ(RecordAfter(std::nullopt), kFreshRecord);
    for (const char* damaged : {"", "null", "[]", R"({"Score":)", R"({"Score":"many"})", R"({"EndTime":"noon"})"}) {
        EXPECT_EQ(RecordAfter(damaged), kFreshRecord) << damaged;
    }
}

// The times fail on ranges (month 13, 29 February in a common year, 31 April, hour 24, year 0, an
// offset of 15 hours) or on form (a leading space, a point without digits, eight decimals, a
// one-digit offset hour). Null is damage for a number, flag or time, but not for a text such as
// SceneName.
TEST(PlayRecordTest, AnImpossibleTimeOrANullNumberOrFlagIsDamage) {
    for (const char* damaged : {
             R"({"StartTime":"2020-13-45T99:99:99+09:00"})",
             R"({"StartTime":"-5-1-2T3:4:5"})",
             R"({"StartTime":"2020-01-02T03:04:05+09:00xyz"})",
             R"({"Score":null,"EnableSound":null,"SceneName":null})",
             R"({"EndTime":"2023-02-29T12:00:00+09:00"})",
             R"({"EndTime":"2024-04-31T12:00:00+09:00"})",
             R"({"EndTime":"2024-01-01T24:00:00+09:00"})",
             R"({"EndTime":"0000-01-01T00:00:00+00:00"})",
             R"({"EndTime":" 2024-01-01T12:00:00+09:00"})",
             R"({"EndTime":"2024-01-01T12:00:00.+09:00"})",
             R"({"EndTime":"2024-01-01T12:00:00.12345678+09:00"})",
             R"({"EndTime":"2024-01-01T12:00:00+9:00"})",
             R"({"EndTime":"2024-01-01T12:00:00+15:00"})",
             R"({"EndTime":null})",
             R"({"ContentsType":null})",
             R"({"EnableSound":null})",
         }) {
        EXPECT_EQ(RecordAfter(damaged), kFreshRecord) << damaged;
    }
    // These are the accepted limits beside the refused ones: a real leap day, seven decimals and
    // an offset of 14 hours. The candy changes the record after it is read, so the checks do not
    // merely find an untouched file.
    const std::string kept =
        RecordAfter(R"({"StartTime":"2024-02-29T23:59:59.9999999+14:00","SceneName":null,"EnableSound":false})", true);
    EXPECT_THAT(kept, HasSubstr(R"("StartTime":"2024-02-29T23:59:59.9999999+14:00")"));
    EXPECT_THAT(kept, HasSubstr(R"("SceneName":null,)"));
    EXPECT_THAT(kept, HasSubstr(R"("EnableSound":false,)"));
}

// Key is worked out again from the other fields, so "ignored" becomes "3,,민준,", where a null
// GameId counts as empty. Trailing zeros of the fraction go (.1200000 becomes .12), the offset
// stays, and absent fields take their fresh values. The candy turns 41 correct answers into 42.
TEST(PlayRecordTest, ACandyIsCountedAndTheRestIsKeptAsItWasGiven) {
    const std::string after = RecordAfter(R"({"Key":"ignored", "ContentsType":3, "GameId":null, "UserId":"민준",
        "StartTime":"2020-01-02T03:04:05.1200000-03:30", "CorrectAnswers":41, "Unknown":[1]})",
                                          true);
    EXPECT_THAT(after, HasSubstr(R"({"Key":"3,,민준,","ContentsType":3,"GameId":null,"UserId":"민준","ChildId":"",)"
                                 R"("StartTime":"2020-01-02T03:04:05.12-03:30","EndTime":"2026-03-02T09:30:00+09:00",)"
                                 R"("Score":0,"CorrectAnswers":42,)"));
}

TEST(PlayRecordTest, ASaveThatFailsKeepsTheOldFileAndTheNewCount) {
    HeadlessApp app;
    const Path file = GameHistoryManager::instance->jsonFilePathAll;
    // A directory under the name with .part added is what makes the save fail, while the record
    // file itself stays writable.
    std::filesystem::create_directory(file.string() + ".part");
    GameHistoryManager::instance->AddWrong();
    EXPECT_EQ(Files::Read(file), kFreshRecord);
    EXPECT_EQ(GameHistoryManager::gh.WrongAnswers, 1);
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));
}

// The fixture builds a small book, L9B1, in the app's persistent folder, with one picture and one
// sound copied from the sample content. Tests add further files and then load a list from it.
class WordListTest : public testing::Test {
protected:
    WordListTest() {
        GameHistoryManager::instance->resourcePath = "L9B1";
        // PNG bytes are stored under an upper-case .JPG name, so the picture loads only if neither
        // the case of the extension nor its mismatch with the content matters.
        Files::Replace(book / "Images/cat.JPG", Files::Read(sample / "Images/cat.png"));
        Files::Replace(book / "Audios/cat.wav", Files::Read(sample / "Audios/cat.wav"));
    }

    // Each call overwrites the same list file and reads it back, so a test can load several lists
    // in turn. Exceptions from the loader pass through to the caller.
    Words Load(std::string_view list) {
        Files::Replace(book / "JSON/list.json", list);
        return Utils::LoadFromJSON("list", "word");
    }

    // Members are built in this order, so the app exists before `book` asks for the persistent
    // folder and before the constructor body uses the manager's instance.
    HeadlessApp app;
    Path sample = HeadlessApp::SampleContent() / "L1B1";
    Path book = Folders::Persistent() / "Resources/L9B1";
};

// Five entries go in and three come out: "Word" differs in case and {"name":"x"} has no type. An
// entry without audio gets the clip No_Sound. One that names a sound the book lacks keeps that
// name, and neither case logs an error.
TEST_F(WordListTest, EntriesOfOneTypeComeInOrderAndNeverWithoutASound) {
    const Words words =
        Load(R"([{"type":"word","name":"cat","image":"cat","audio":"cat"}, {"type":"Word"}, {"name":"x"},
                                 {"type":"word"}, {"type":"word","name":"dog","audio":"dog"}])");
    ASSERT_THAT(words, SizeIs(3));
    EXPECT_EQ(words[0].image->name, "cat");
    EXPECT_GT(words[0].audio->length, 0.2f);
    EXPECT_FALSE(words[1].image);
    EXPECT_EQ(words[1].audio->name, "No_Sound");
    EXPECT_EQ(words[2].audio->name, "dog");
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST_F(WordListTest, APhotoIsReadWithoutEverHoldingItsFullSizePixels) {
    Files::Replace(book / "Images/wide.jpg", JpegOf(Photo()));
    Photo({.width = kCameraHeight, .height = kCameraWidth}).SavePng(book / "Images/tall.png");
    // This is one photo uncompressed, at four bytes a pixel, in the unit of PeakOfNew.
    const double fullPixels = double(kCameraWidth) * kCameraHeight * 4 / (1 << 20);

    // The words are declared outside the block so that the pictures outlive the measurement and
    // can be checked after counting has stopped.
    Words words;
    {
        const PeakOfNew peak;
        words = Load(R"([{"type":"word","name":"wide","image":"wide"}, {"type":"word","name":"tall","image":"tall"}])");
        // The bytes of both files, a JPEG decoded at a quarter of its size and the two pictures as they are kept.
        EXPECT_LT(peak.Megabytes(), fullPixels / 4);
    }
    // The pictures keep the shape and the size in units of the full photo, at 100 pixels a unit,
    // although their longer side is cut to kLargestSide pixels. The tall photo has the two camera
    // sides swapped.
    ASSERT_THAT(words, SizeIs(2));
    for (const auto& [word, full] : {std::pair{words[0], Vec2{kCameraWidth, kCameraHeight}},
                                     std::pair{words[1], Vec2{kCameraHeight, kCameraWidth}}}) {
        const Sprite& picture = *word.image;
        EXPECT_EQ(std::max(picture.pixels.x, picture.pixels.y), Sprites::kLargestSide) << word.name;
        EXPECT_FLOAT_EQ(picture.pixels.x / picture.pixels.y, full.x / full.y) << word.name;
        EXPECT_NEAR(picture.Size().x, full.x / 100, 1e-3f) << word.name;
        EXPECT_NEAR(picture.Size().y, full.y / 100, 1e-3f) << word.name;
    }
}

// The lists are empty, not an array, an array without objects, and two whose picture is absent or
// cannot be decoded. A missing picture is therefore an error, where a missing sound is not.
TEST_F(WordListTest, ADamagedListOrPictureIsTheCallersError) {
    Files::Replace(book / "Images/torn.png", "not a picture");
    for (const char* list :
         {"", "{}", "[1]", R"([{"type":"word","image":"dog"}])", R"([{"type":"word","image":"torn"}])"}) {
        EXPECT_THROW(Load(list), std::runtime_error) << list;
    }
    EXPECT_THROW(Utils::LoadFromJSON("missing", "word"), std::runtime_error);
}

TEST_F(WordListTest, NoNameLeadsOutOfTheBook) {
    EXPECT_THROW(Load(R"([{"type":"word","image":"../../L1B1/Images/cat"}])"), std::runtime_error);
    EXPECT_THROW(Utils::LoadFromJSON("../../L1B1/JSON/L1B1W1_Olympic_Pic_To_Pic_G", "word"), std::runtime_error);
    // A sound name that leads out of the book does not throw as a picture or list name does; the
    // entry stays, with a clip that has no data.
    EXPECT_FALSE(Load(R"([{"type":"word","audio":"../../L1B1/Audios/cat"}])").at(0).audio->data);
    // With the book set to "..", Resources/../JSON/list.json is this very file. It exists and is a
    // valid empty list, so the error can only come from refusing the path.
    Files::Replace(Folders::Persistent() / "JSON/list.json", "[]");
    GameHistoryManager::instance->resourcePath = "..";
    EXPECT_THROW(Utils::LoadFromJSON("list", "word"), std::runtime_error);
}

TEST_F(WordListTest, TheDesktopBuildLeavesNoWavBehindAFailedConversion) {
    GameHistoryManager::instance->isWindow = true;
    Files::Replace(book / "Audios/torn.mp3", "not a sound");
    EXPECT_THROW(Load(R"([{"type":"word","audio":"torn"}])"), std::runtime_error);
    EXPECT_FALSE(Files::Exists(book / "Audios/torn.wav"));
}

// Two plays give two sounds but a single log line naming the file, so the second play did not read
// it again.
TEST_F(WordListTest, ASoundByNameIsReadOnceFromTheTopOfTheContentRoot) {
    for (int i = 0; i < 2; ++i) AudioManager::Instance->PlayEffAudio("p_a", 1);
    EXPECT_THAT(app.Sounds(), SizeIs(2));
    EXPECT_THAT(app.LogLines(), testing::Contains(HasSubstr("Resources/Audios/p_a.wav")).Times(1));
}

// The first row shows a quoted comma kept, a backslash dropped (c\d gives cd) and a field beyond
// the header ignored. CR and LF each end a line, so LF followed by CR leaves an empty line, which
// is skipped like ",skipped". The row "short" has a Name and no Image key at all.
TEST(CsvTest, QuotesKeepCommasAndLinesWithoutAFirstFieldAreSkipped) {
    const auto rows = CSV::Parse("Name,Image\r\n\"a,b\",c\\d,extra\n\r,skipped\rshort\n");
    EXPECT_THAT(rows,
                ElementsAre(ElementsAre(Pair("Image", "cd"), Pair("Name", "a,b")), ElementsAre(Pair("Name", "short"))));
    EXPECT_THAT(CSV::Parse("Name,Image"), IsEmpty());
}

}  // namespace
}  // namespace pemby

// Every form of new and delete that is not aligned, so that none of them pairs with another library's.

void* operator new(size_t size, const std::nothrow_t& /*unused*/) noexcept {
    // malloc may answer a request for 0 bytes with null, which the throwing form would take for
    // lack of memory, so at least one byte is asked for.
    void* block = std::malloc(std::max<size_t>(size, 1));
    pemby::Count(block, 1);
    return block;
}

// The work is left to the nothrow form, as in the array forms, so that each block is counted once.
void* operator new(size_t size) {
    void* block = operator new(size, std::nothrow);
    if (!block) throw std::bad_alloc();
    return block;
}

void* operator new[](size_t size) {
    return operator new(size);
}

void* operator new[](size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return operator new(size, std::nothrow);
}

void operator delete(void* block) noexcept {
    // The block must be counted before it is freed, because its usable size cannot be asked for
    // afterwards.
    pemby::Count(block, -1);
    std::free(block);
}

void operator delete(void* block, size_t /*size*/) noexcept {
    operator delete(block);
}

// The language calls this form when a constructor throws inside a nothrow new expression.
void operator delete(void* block, const std::nothrow_t& /*unused*/) noexcept {
    operator delete(block);
}

void operator delete[](void* block) noexcept {
    operator delete(block);
}

void operator delete[](void* block, size_t /*size*/) noexcept {
    operator delete(block);
}

void operator delete[](void* block, const std::nothrow_t& /*unused*/) noexcept {
    operator delete(block);
}

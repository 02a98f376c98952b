/*
 * Decrypts files that the openssl command has encrypted and compares the result with the plain
 * bytes, so that the format is checked against an independent implementation. The fixture writes a
 * salt followed by the ciphertext into one file, and each test opens that file or a damaged form
 * of it. Failures must come back as false with a logged error.
 */
#include "shell/services/DecryptFile.h"

#include "platform/storage/Cipher.h"
#include "support/Headless.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class DecryptFileTest : public testing::Test {
protected:
    /// Has the `openssl` command derive the key and encrypt, so that none of our code takes part.
    void Encrypt(const std::string& plain) {
        Files::Replace(folder / "plain", plain);
        // The file starts with the 32 bytes of salt, and the script reads them from there before
        // it appends the ciphertext. The fixed salt makes a wrong password fail alike in each run.
        Files::Replace(locked, "0123456789abcdef0123456789ABCDEF");
        // The 48 derived bytes are printed as 96 hex digits. The first 64 are the AES-256 key and
        // the other 32 the initialization vector.
        const std::string script = "cd '" + folder.path().string() + R"sh(' &&
            k=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt iter:5 -kdfopt 'pass:열쇠 key' \
                -kdfopt "salt:$(cat locked)" PBKDF2 | tr -d ':\n') &&
            openssl enc -aes-256-cbc -K "$(echo $k | cut -c1-64)" -iv "$(echo $k | cut -c65-96)" -in plain >>locked)sh";
        ASSERT_EQ(std::system(script.c_str()), 0);
    }

    Headless app;
    TempFolder folder;
    const Path locked = folder / "locked";
    const Path opened = folder / "opened";
    const std::string password = "열쇠 key";
};

TEST_F(DecryptFileTest, OpensWhatTheOpensslCommandEncrypted) {
    // The padding adds a whole block to 1 << 20 bytes, a single byte to 15, and makes one block
    // out of an empty file.
    for (const size_t size : {2'500'001, 1 << 20, 15, 0}) {
        const std::string plain = Cipher::RandomBytes(size);
        Encrypt(plain);
        ASSERT_TRUE(DecryptFile::FileDecrypt(locked, opened, password)) << size;
        EXPECT_TRUE(Files::Read(opened) == plain) << size;
    }
}

TEST_F(DecryptFileTest, ReportsEveryFailure) {
    // The locked file does not exist yet, and the failure must not leave an output file behind.
    EXPECT_FALSE(DecryptFile::FileDecrypt(locked, opened, password));
    EXPECT_FALSE(Files::Exists(opened));
    Encrypt("A lesson of more than one block.");
    // Opening /dev/full works, but writing to it reports a full disk.
    EXPECT_FALSE(DecryptFile::FileDecrypt(locked, "/dev/full", password));
    EXPECT_FALSE(DecryptFile::FileDecrypt(locked, locked, password));
    EXPECT_THAT(app.TakeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each(StartsWith("Error: "))));
    // Succeeds only if the attempt to decrypt the file onto itself left it intact.
    EXPECT_TRUE(DecryptFile::FileDecrypt(locked, opened, password));

    EXPECT_FALSE(DecryptFile::FileDecrypt(locked, opened, "wrong"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("CryptographicException error: ")));
    // After the 32 bytes of salt 28 remain, which is no multiple of the 16-byte block.
    std::filesystem::resize_file(locked, 60);
    EXPECT_FALSE(DecryptFile::FileDecrypt(locked, opened, password));
}

TEST_F(DecryptFileTest, SaltsAreFresh) {
    EXPECT_EQ(DecryptFile::GenerateRandomSalt().size(), 32u);
    EXPECT_NE(DecryptFile::GenerateRandomSalt(), DecryptFile::GenerateRandomSalt());
}

}  // namespace
}  // namespace pemby

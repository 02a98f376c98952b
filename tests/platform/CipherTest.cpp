/*
 * Checks key derivation and Rijndael with 256-bit blocks against published values, then the
 * chaining, the padding and the input that must be refused.
 */
#include "platform/storage/Cipher.h"

namespace pemby {
namespace {

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Cipher, DerivesTheKeyOfRfc6070) {
    // 25 bytes are more than the 20 that one SHA-1 block yields, so a second block is derived and
    // cut.
    EXPECT_EQ(Cipher::DeriveKey("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25),
              FromHex("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"));
}

// Brian Gladman's test value for a 256-bit key and block. With a vector of zeros, the first block of CBC is the bare
// cipher.
TEST(Cipher, RijndaelGivesThePublishedBlock) {
    const std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
    const std::string plain = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
    const std::string zeros(32, '\0');
    const std::string data = Cipher::RijndaelEncrypt(key, zeros, plain);
    // The text fills its block, so a whole block of padding follows.
    ASSERT_EQ(data.size(), 64u);
    EXPECT_EQ(data.substr(0, 32), FromHex("a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"));
    EXPECT_EQ(Cipher::RijndaelDecrypt(key, zeros, data), plain);
}

TEST(Cipher, RijndaelChainsPadsAndRefusesWhatDoesNotFit) {
    const std::string key(32, 'k');
    const std::string iv(32, 'v');
    for (const size_t size : {0, 31, 33}) {
        const std::string plain(size, 'a');
        EXPECT_EQ(Cipher::RijndaelDecrypt(key, iv, Cipher::RijndaelEncrypt(key, iv, plain)), plain);
    }
    // 64 bytes and a block of padding make 96. Cut to 64, the text ends in a 2 that looks like
    // padding, but the byte before it is 'a', so looking at the last byte alone is not enough.
    const std::string data = Cipher::RijndaelEncrypt(key, iv, std::string(63, 'a') + '\2');
    // Only the vector differs for this first block, so an equal result would mean that it is
    // ignored.
    EXPECT_NE(data.substr(0, 32), Cipher::RijndaelEncrypt(key, key, std::string(32, 'a')).substr(0, 32));
    for (const size_t kept : {0, 32, 64, 95}) {
        EXPECT_THROW(Cipher::RijndaelDecrypt(key, iv, data.substr(0, kept)), CipherError) << kept;
    }
    EXPECT_THROW(Cipher::RijndaelDecrypt(key, "short", data), CipherError);
}

}  // namespace
}  // namespace pemby

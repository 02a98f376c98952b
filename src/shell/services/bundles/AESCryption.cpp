#include "shell/services/bundles/AESCryption.h"

#include "platform/storage/Cipher.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace pemby {

AESConfig AESConfig::Load() {
    const Json config = Json::Parse(Files::ReadText(Folders::Installation() / "AESConfig.json"));
    return {config["password"].AsText(), config["salt"].AsText()};
}

std::string AESCryption::Decryption(std::string_view data) {
    constexpr int kIterations = 1000;
    constexpr size_t kShortestSalt = 8;
    constexpr size_t kKeyBytes = KEY_SIZE / 8;
    const AESConfig config = AESConfig::Load();
    if (config.Salt.size() < kShortestSalt) throw CipherError("the salt of AESConfig is shorter than 8 bytes");
    const std::string derived =
        Cipher::DeriveKey(config.Password, config.Salt, kIterations, kKeyBytes + BLOCK_SIZE / 8);
    return Cipher::RijndaelDecrypt(derived.substr(0, kKeyBytes), derived.substr(kKeyBytes), data);
}

}  // namespace pemby

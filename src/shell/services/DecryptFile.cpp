/*
 * Decrypts a file in pieces of one megabyte, so a large file needs no more memory than a small
 * one. `Decrypt` reads the salt and then the data from one stream, which fixes the order of its
 * steps, and reports trouble by throwing; `FileDecrypt` turns that into a log entry and false.
 */
#include "shell/services/DecryptFile.h"

#include <fstream>

#include "platform/core/Log.h"
#include "platform/storage/Cipher.h"

namespace pemby {
namespace {

constexpr size_t kSaltSize = 32;
constexpr int kIterations = 5;
constexpr size_t kChunkSize = 1 << 20;

/// Fewer bytes than `count` only at the end of the file.
std::string ReadUpTo(std::istream& in, size_t count) {
    std::string bytes(count, '\0');
    in.read(bytes.data(), std::streamsize(count));
    // Cut to what was read: with 1048580 bytes left, a full chunk is followed by one of 4 bytes.
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

void Decrypt(const Path& inputFile, const Path& outputFile, std::string_view password) {
    std::ifstream in(inputFile, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + inputFile.string());
    // From here a read error throws, while the end of the file merely ends the loop below.
    in.exceptions(std::ios::badbit);
    // Tested before the output is opened, since opening empties it. `equivalent` would throw on a
    // missing file, hence the test for existence.
    if (Files::Exists(outputFile) && std::filesystem::equivalent(inputFile, outputFile)) {
        throw std::runtime_error("decrypting " + inputFile.string() + " into itself would destroy it");
    }

    const std::string secret =
        Cipher::DeriveKey(password, ReadUpTo(in, kSaltSize), kIterations, Cipher::kKeySize + Cipher::kAesBlockSize);
    // One derivation supplies 48 bytes, 32 for the key and the last 16 for the initialisation
    // vector.
    Cipher::AesDecryptor decryptor(secret.substr(0, Cipher::kKeySize), secret.substr(Cipher::kKeySize));

    std::ofstream out(outputFile, std::ios::binary);
    while (in && out) out << decryptor.Update(ReadUpTo(in, kChunkSize));
    if (out) out << decryptor.Finish();
    // Closing writes out what is still buffered, so the test after it catches a failure there too.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + outputFile.string());
}

}  // namespace

std::string DecryptFile::GenerateRandomSalt() {
    return Cipher::RandomBytes(kSaltSize);
}

bool DecryptFile::FileDecrypt(const Path& inputFile, const Path& outputFile, std::string_view password) {
    try {
        Decrypt(inputFile, outputFile, password);
        return true;
    } catch (const CipherError& error) {
        Log::Error("CryptographicException error: {}", error.what());
    } catch (const std::exception& error) {
        Log::Error("Error: {}", error.what());
    }
    return false;
}

}  // namespace pemby

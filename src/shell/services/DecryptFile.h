// Content files that are delivered encrypted with a password.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/Files.h"

namespace pemby {

/// Such a file is 32 bytes of salt followed by AES-256-CBC with PKCS7 padding. Its key and then its initialisation
/// vector come from five rounds of PBKDF2-HMAC-SHA1.
class DecryptFile {
public:
    static std::string GenerateRandomSalt();

    /// True only when the whole file was decrypted and written. A failure is logged, and `outputFile` keeps what was
    /// written before it.
    static bool FileDecrypt(const Path& inputFile, const Path& outputFile, std::string_view password);
};

class DecryptManager {};

}  // namespace pemby

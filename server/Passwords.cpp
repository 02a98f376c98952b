/*
 * Hashes, checks and invents passwords through libsodium. Each function starts the library itself,
 * so callers need no set-up; starting it again does no harm.
 */
#include "server/Passwords.h"

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace pemby::server::Passwords {
namespace {

constexpr size_t kInventedLength = 12;
/// Without the characters that look like one another.
constexpr std::string_view kAlphabet = "abcdefghjkmnpqrstuvwxyz23456789";

void StartLibrary() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

}  // namespace

std::string Hash(const std::string& password) {
    StartLibrary();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The result is text that carries its own salt and cost settings. The same password therefore
    // hashes differently each time, and `Matches` needs nothing but that text.
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("there is no memory to hash a password");
    }
    return hash.data();
}

bool Matches(const std::string& hash, const std::string& password) {
    StartLibrary();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Invent() {
    StartLibrary();
    std::string password(kInventedLength, ' ');
    // Draws evenly from the 31 characters; a plain remainder would favour some.
    for (char& letter : password) letter = kAlphabet[randombytes_uniform(kAlphabet.size())];
    return password;
}

}  // namespace pemby::server::Passwords

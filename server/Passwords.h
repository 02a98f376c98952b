// Passwords, which the server keeps only as salted Argon2id hashes.
#pragma once

#include <string>

namespace pemby::server::Passwords {

std::string Hash(const std::string& password);
bool Matches(const std::string& hash, const std::string& password);
/// A random one that is easy to read and type.
std::string Invent();

}  // namespace pemby::server::Passwords

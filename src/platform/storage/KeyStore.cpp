/*
 * Reaches the running app's store through its service, and offers a store in a map that refuses
 * every operation while switched off but still holds its secrets.
 */
#include "platform/storage/KeyStore.h"

namespace pemby {

KeyStore& KeyStore::Current() {
    return *KeyStoreService::Current().store;
}

bool MemoryKeyStore::Store(const std::string& name, const std::string& secret) {
    if (available) secrets[name] = secret;
    return available;
}

std::optional<std::string> MemoryKeyStore::Load(const std::string& name) {
    const auto found = secrets.find(name);
    if (!available || found == secrets.end()) return std::nullopt;
    return found->second;
}

void MemoryKeyStore::Erase(const std::string& name) {
    if (available) secrets.erase(name);
}

}  // namespace pemby

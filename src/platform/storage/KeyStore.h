// The platform's protected storage, for the few secrets that must not be in a file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Service.h"

namespace pemby {

/// No operation throws: a store that cannot be reached keeps nothing and holds nothing.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    /// The running app's, from `EngineDef::keyStore`.
    static KeyStore& Current();

    /// Whether the secret is now kept.
    virtual bool Store(const std::string& name, const std::string& secret) = 0;
    virtual std::optional<std::string> Load(const std::string& name) = 0;
    virtual void Erase(const std::string& name) = 0;
};

/// The desktop's keyring. Secrets are kept apart by `owner`, usually the persistent data folder.
std::shared_ptr<KeyStore> OpenSystemKeyStore(std::string owner);

/// Keeps its secrets for as long as it lives, which may be longer than one engine.
class MemoryKeyStore : public KeyStore {
public:
    bool Store(const std::string& name, const std::string& secret) override;
    std::optional<std::string> Load(const std::string& name) override;
    void Erase(const std::string& name) override;

    /// Switched off, it behaves like a device without a key store.
    bool available = true;
    std::map<std::string, std::string> secrets;
};

/// The engine's hold on the store that it was given.
struct KeyStoreService : Service<KeyStoreService> {
    explicit KeyStoreService(std::shared_ptr<KeyStore> given) : store(std::move(given)) {}

    const std::shared_ptr<KeyStore> store;
};

}  // namespace pemby

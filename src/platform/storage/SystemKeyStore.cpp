/*
 * Keeps each secret in the desktop's keyring through libsecret's blocking calls, found again by
 * its owner and name together. Every operation hands its error to Report, which logs the first and
 * frees each one, so callers see only false or an empty result.
 */
#include <libsecret/secret.h>

#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/KeyStore.h"

namespace pemby {
namespace {

// The attribute names must match those passed in the calls below. Lookups also match the schema's
// name, so changing it would leave secrets that are already stored unfound.
constexpr SecretSchema kSchema{
    .name = "app.pembynook.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// Keeps secrets with the desktop's secret service, over the session bus.
class SystemKeyStore : public KeyStore {
public:
    explicit SystemKeyStore(std::string owner) : owner_(std::move(owner)) {}

    bool Store(const std::string& name, const std::string& secret) override {
        GError* error = nullptr;
        // The attributes are variable arguments and must end with a null pointer. Storing under
        // the same owner and name again replaces the secret.
        const bool stored =
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Pemby Nook", secret.c_str(), nullptr,
                                       &error, "owner", owner_.c_str(), "name", name.c_str(), nullptr);
        Report(error);
        return stored;
    }

    std::optional<std::string> Load(const std::string& name) override {
        GError* error = nullptr;
        // The library's own function must free this text, on every way out; the caller gets a
        // copy.
        const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
            secret_password_lookup_sync(&kSchema, nullptr, &error, "owner", owner_.c_str(), "name", name.c_str(),
                                        nullptr),
            secret_password_free);
        Report(error);
        // A name that was never stored also gives null, but without an error, so nothing is logged
        // for it.
        if (!secret) return std::nullopt;
        return secret.get();
    }

    void Erase(const std::string& name) override {
        GError* error = nullptr;
        secret_password_clear_sync(&kSchema, nullptr, &error, "owner", owner_.c_str(), "name", name.c_str(), nullptr);
        Report(error);
    }

private:
    /// Once only: a desktop without a keyring fails every call alike.
    void Report(GError* error) {
        if (!error) return;
        if (!std::exchange(warned_, true)) Log::Warning("The key store is not available: {}", error->message);
        g_error_free(error);
    }

    std::string owner_;
    bool warned_ = false;
};

}  // namespace

std::shared_ptr<KeyStore> OpenSystemKeyStore(std::string owner) {
    return std::make_shared<SystemKeyStore>(std::move(owner));
}

}  // namespace pemby

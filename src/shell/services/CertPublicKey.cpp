/*
 * Reads a public key from a certificate file in the installation folder and gives it to web
 * requests, whose handler compares it with the key the server presents. `checkCertif` pins the
 * first file and `Probe` then posts one request with that key. A handler copies the key when it is
 * made, so one handed out before the fallback was pinned goes on with the earlier key.
 */
#include "shell/services/CertPublicKey.h"

#include "kit/AppWide.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/net/Certificate.h"

namespace pemby {
namespace {

// The folder and the extension stay: "keys/a.cer" becomes "keys/a_2020.cer".
Path FallbackOf(Path file) {
    return file.replace_filename(file.stem().string() + "_2020" + file.extension().string());
}

}  // namespace

bool CertPublicKeyHandler::ValidateCertificate(std::string_view certificateData) const {
    try {
        // Both keys are hexadecimal text, so the case of the letters must not matter.
        return !PUB_KEY.empty() && ToLower(Certificate(certificateData).PublicKeyText()) == ToLower(PUB_KEY);
    } catch (const std::exception&) {
        return false;
    }
}

void CertPublicKey::OnCreate() {
    KeepFirst(instance, *this);
}

std::shared_ptr<const CertPublicKeyHandler> CertPublicKey::GetHandler() const {
    return std::make_shared<CertPublicKeyHandler>(pubkey);
}

void CertPublicKey::checkCertif() {
    Log::Info("--- checkCertif --- : ");
    if (Pin(settings_.pinFile)) StartCoroutine(Probe());
}

bool CertPublicKey::Pin(const Path& certificateFile) {
    try {
        pubkey = Certificate(Files::ReadText(Folders::Installation() / certificateFile)).PublicKeyText();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("-----------Error while checkCertif: {}", error.what());
        return false;
    }
}

Routine CertPublicKey::Probe() {
    const WebRequest request({.url = settings_.server + "/upload/certifcheckimg.jpg",
                              .method = WebMethod::Post,
                              .certificateHandler = GetHandler()});
    co_await AnswerOf(request);
    if (request.Response().Ok()) {
        Log::Info("------------Success");
    } else {
        // Any failed request leads here, a lost connection as well as a refused key.
        Log::Warning("-----------Error while Receiving: {}", request.Response().error);
        Pin(FallbackOf(settings_.pinFile));
    }
}

}  // namespace pemby

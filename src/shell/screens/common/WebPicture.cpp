/*
 * Prepares picture requests and runs them as a coroutine, which waits for the answer and decodes
 * its body into the image's sprite.
 */
#include "shell/screens/common/WebPicture.h"

#include "platform/core/Log.h"
#include "shell/services/CertPublicKey.h"

namespace pemby {

WebRequestDef PicturePost(std::string url, bool isSSL) {
    return {.url = std::move(url),
            .method = WebMethod::Post,
            .certificateHandler = isSSL ? CertPublicKey::instance->GetHandler() : nullptr};
}

// The definition is taken by value, as the coroutine still needs its URL after the wait:
// ".../cover.png" names the sprite "cover".
Routine DownloadPicture(WebRequestDef def, Ref<Image> image, Ref<GameObject> indicator) {
    const WebRequest request(def);
    co_await AnswerOf(request);
    if (!request.Response().Ok()) {
        Log::Warning("Error while Receiving: {}", request.Response().error);
        co_return;
    }
    Log::Info("Success");
    // Goes off before the decoding, so a faulty picture does not leave it on. After a failed
    // request it stays.
    if (indicator) indicator->SetActive(false);
    try {
        image->sprite = Sprites::Decode(request.Response().body, Path(def.url).stem());
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace pemby

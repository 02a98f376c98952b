// Pictures that a screen fetches from the server: covers and notices.
#pragma once

#include "platform/draw/Image.h"
#include "platform/net/WebRequest.h"

namespace pemby {

/// A POST, which with `isSSL` insists on the pinned key beyond the standard validation.
WebRequestDef PicturePost(std::string url, bool isSSL);

/// Shows the picture, named after its file. Every failure is logged and leaves the picture that was there.
/// `indicator`, if there is one, goes off once the server has answered.
Routine DownloadPicture(WebRequestDef def, Ref<Image> image, Ref<GameObject> indicator = {});

}  // namespace pemby

/*
 * Fills a button from its content record, with the picture read from the local thumbnails.
 */
#include "shell/screens/buttons/BaseButton.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "shell/screens/common/LessonContent.h"

namespace pemby {

void BaseButton::SetImage() {
    try {
        // Throws when there is no record, so that case ends in the handler below like a missing
        // picture.
        const Content& item = eduModel.value();
        if (titleText) titleText->text = fmt::format("{} => {}", item.title, item.thumb_img_path_l);
        loadImg->sprite = LoadThumbnail(item.thumb_img_path_l);
        if (txtMG && Contains(item.GAME_TYPE_G(), "G")) txtMG->text = std::string("G");
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        Log::Info("====>> 없음");
        loadImg->Object().SetActive(false);
    }
}

}  // namespace pemby

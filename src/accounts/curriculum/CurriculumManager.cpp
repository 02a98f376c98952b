#include "accounts/curriculum/CurriculumManager.h"

#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"

namespace pemby::PembyNook {

void CurriculumManager::Start() {
    EduDataController::instance->PrevScenesName = SceneNames::kCurriculum;
    level = EduDataController::instance->CurriculumLevel;
    const std::array levels{&curriImgs01, &curriImgs02, &curriImgs03, &curriImgs04};
    if (level >= 1 && level <= int(levels.size())) {
        const Pictures& pictures = *levels[size_t(level - 1)];
        loadImg01->sprite = pictures[0];
        loadImg02->sprite = pictures[1];
        loadImg03->sprite = pictures[2];
    }
    pTop->TopBgChange(level);
}

}  // namespace pemby::PembyNook

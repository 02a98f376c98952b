// The curriculum screen, which shows a parent what one level teaches.
#pragma once

#include "accounts/topbar/PTopBarManager.h"

namespace pemby::PembyNook {

class CurriculumManager : public Component {
public:
    using Pictures = std::array<SpritePtr, 3>;

    Pictures curriImgs01, curriImgs02, curriImgs03, curriImgs04;
    Ref<Image> loadImg01, loadImg02, loadImg03;
    Ref<PTopBarManager> pTop;
    int level = 1;

protected:
    void Start() override;
};

}  // namespace pemby::PembyNook

// A picture button that a tap switches on for good.
#pragma once

#include "platform/scene/GameObject.h"
#include "shell/services/ContentRecords.h"

namespace pemby {

class togleButton : public Component {
public:
    bool isToggle = false;
    Content eduModel;
    Ref<GameObject> tbtn;  ///< Takes the taps, and has the children "onImg" and "offImg".

    void btnClick(const std::string& str);
    void toggleChange();

protected:
    void Start() override;

private:
    Ref<GameObject> onImg;
    Ref<GameObject> offImg;
};

}  // namespace pemby

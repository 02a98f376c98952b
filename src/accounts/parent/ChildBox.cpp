/*
 * Fills a child's card from `userM`, which has to be set before SetChuildData is called.
 */
#include "accounts/parent/ChildBox.h"

#include "accounts/common/Requests.h"
#include "platform/core/Log.h"

namespace pemby::PembyNook {

void ChildBox::SetChuildData() {
    for (size_t i = 0; i < icons.size(); ++i) {
        // Levels are compared as text: "3" takes `icons[2]`, and a level without an icon leaves
        // the picture as it was.
        if (userM.learning_level == std::to_string(i + 1)) imgIcon->sprite = icons[i];
    }
    const std::string selected = Account().select_child;
    Log::Info("{} / {}", selected, userM.child_code);
    const bool learning = selected == userM.child_code;
    txtName->text = userM.cname + (learning ? "  학습중" : "");
    txtLevel->text = "LEVEL " + userM.learning_level;
    txtBuethday->text = userM.birthday;
    txtCandy->text = "준비중";
}

}  // namespace pemby::PembyNook

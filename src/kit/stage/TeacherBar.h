// The looks of the teacher's controls.
#pragma once

#include "kit/teacher/MaterialUIManager.h"
#include "kit/teacher/NavigationButtonManager.h"

namespace pemby {

enum class TeacherLayout {
    Horizontal,  ///< Along the bottom edge, on the right.
    Vertical     ///< Along the right edge, at the bottom.
};

/// A slide-out bar: previous, replay, next, the round, pause, music and exit.
class TeacherBar {
public:
    TeacherBar(GameObject& parent, TeacherLayout layout);

    /// For a game that steps its rounds by itself. An empty action leaves that button to the counter.
    void SetActions(Function onPrev, Function onReplay, Function onNext);
    /// One more button at the end of the bar, with a picture of "kit/controls".
    Button& AddButton(std::string name, std::string_view sign, Function onClick = {});

    GameObject& canvas;
    MaterialUIManager& menu;
    NavigationButtonManager& navigation;
    Button& prev;
    Button& replay;
    Button& next;
    Text& round;    ///< Switched off until a counter writes to it.
    Button& pause;  ///< A game's own subscribers run after the time scale has changed.

private:
    void AddOpenAndClose(bool vertical);
};

}  // namespace pemby

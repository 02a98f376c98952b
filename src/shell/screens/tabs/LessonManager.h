// The first tab, which plays the book's lesson movies as one list.
#pragma once

#include "shell/screens/tabs/TabManager.h"
#include "shell/screens/tabs/TopBarABManager.h"

namespace pemby {

/// The account flow arrives here, so this tab also fetches the child's lists when the store lacks them.
class LessonManager : public TabManager {
public:
    Ref<Image> picture;
    Ref<GameObject> playSign;
    Ref<Text> chalk;  ///< The sections of the lesson, or why there are none.
    Ref<TopBarABManager> topBar;

    /// Plays the lesson. Without one it tries again, and without a child it asks for a parent.
    void LessonClick();

protected:
    void ContentSorting() override;

private:
    bool HasChild() const { return !level.empty(); }
    /// Whether a list has been loaded, and for this book rather than one that was chosen before.
    bool IsCurrent(const List<Content>& list) const;
    bool HasLists() const;
    Routine Fetch();
    void ShowLesson();

    SubContentsModel lesson_;
    RoutineHandle fetch_;
};

}  // namespace pemby

/*
 * Shows the lesson of the chosen child's book on a board and plays it on a click. ContentSorting
 * picks one of three states: no child, lists at hand, or lists to be fetched. Fetch ends in
 * ShowLesson or in an invitation to click, and LessonClick acts on whichever state it finds.
 */
#include "shell/screens/tabs/LessonManager.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "shell/screens/common/LessonContent.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"

namespace pemby {

void LessonManager::ContentSorting() {
    playSign->SetActive(false);
    if (!HasChild()) {
        chalk->text = "부모님 페이지에서\n공부할 자녀를\n골라 주세요.";
    } else if (HasLists()) {
        ShowLesson();
    } else {
        fetch_ = StartCoroutine(Fetch());
    }
}

bool LessonManager::IsCurrent(const List<Content>& list) const {
    // An empty list counts as current, since a book may have no movies. Otherwise the first item
    // speaks for the whole list.
    return list && (list->empty() || (list->front().LEARNING_LEVEL() == level && list->front().BOOK_NO() == book));
}

bool LessonManager::HasLists() const {
    const EduDataController& store = *EduDataController::instance;
    return IsCurrent(store.ListMovieData) && IsCurrent(store.ListGameData);
}

Routine LessonManager::Fetch() {
    chalk->text = "수업을\n가져오고 있어요.";
    co_await UntilIdle();
    // The lists may have arrived during the first wait, so they are checked again before a load is
    // requested.
    if (!HasLists() && EduDataController::instance->DataAllLoad()) co_await UntilIdle();
    if (HasLists()) {
        ShowLesson();
    } else {
        chalk->text = "수업을\n가져오지 못했어요.\n여기를 눌러\n다시 해 보세요.";
    }
}

void LessonManager::ShowLesson() {
    lesson_.SubContentsList = EduDataController::instance->ListMovieData.value();
    std::string sections;
    // Each movie adds a line break even if its title is empty, so sections is empty just when
    // there are no movies.
    for (const Content& movie : lesson_.SubContentsList) sections += Text::Escape(movie.title) + "\n";
    chalk->text = sections.empty() ? "이 책에는\n수업 영상이 없어요." : Trim(sections);
    playSign->SetActive(!sections.empty());
    // Text and play sign are already set, so a picture that fails to load does not stop the
    // lesson.
    try {
        picture->sprite = LoadLessonPicture(level, book);
    } catch (const std::exception& error) {
        Log::Warning("The lesson keeps the built-in picture: {}", error.what());
    }
}

void LessonManager::LessonClick() {
    if (!HasChild()) {
        topBar->KeyPadOpen();
    } else if (!lesson_.SubContentsList.empty()) {
        ListVideoPlay(lesson_.SubContentsList.front(), lesson_);
    } else if (!fetch_.Running()) {
        ContentSorting();
    }
}

}  // namespace pemby

/*
 * Finds the movies for the song and listening tabs when their content is sorted, and plays them on
 * a click. Both managers keep the items they found in members, so the click handlers need no
 * further search.
 */
#include "shell/screens/tabs/MovieTabs.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "shell/screens/common/LessonContent.h"
#include "shell/services/EduDataController.h"

namespace pemby {

void SongManager::ContentSorting() {
    // Level "1" gives index 0. Text that is not a number gives 0 - 1, which wraps to the largest
    // size_t, fails both range checks and leaves the pictures alone.
    const auto index = size_t(ParseInt(level).value_or(0)) - 1;
    if (index < SongSprites.size()) SongImg->sprite = SongSprites[index];
    if (index < ChantSprites.size()) ChantImg->sprite = ChantSprites[index];
    SongEm = EduDataController::instance->FindMovieMyBook(MovieTypeMybookBIG::SONG);
    ChantEm = EduDataController::instance->FindMovieMyBook(MovieTypeMybookBIG::CHANT);
}

void SongManager::SongClick() {
    SingleVideoPlay(SongEm);
}

void SongManager::ChantClick() {
    SingleVideoPlay(ChantEm);
}

void ListenManager::ContentSorting() {
    using enum MovieTypeMybookBIG;
    // Pairs each movie type with the member it fills.
    const std::array slots{std::pair{WOR, &WordsEm},       std::pair{WORTEACHER, &WordsEmT},
                           std::pair{EXP, &ExpressionsEm}, std::pair{EXPTEACHER, &ExpressionsEmT},
                           std::pair{PHO, &PhonicsEm},     std::pair{PHOTEACHER, &PhonicsEmT}};
    const List<Content>& movies = EduDataController::instance->ListMyBookMovieData;
    // The slots stay empty then, and clicks do nothing.
    if (!movies) return;
    for (const Content& movie : *movies) {
        for (const auto& [type, slot] : slots) {
            // Level and type must both match, the type as a number in text form. Of several
            // matches the last one wins.
            if (movie.LEARNING_LEVEL() == level && movie.MOVIE_TYPE() == std::to_string(int(type))) *slot = movie;
        }
    }
}

void ListenManager::btnNomarlClick(const std::string& str) {
    Log::Info("{}", str);
    if (str == "W") SingleVideoPlay(WordsEm);
    if (str == "E") SingleVideoPlay(ExpressionsEm);
    if (str == "P") SingleVideoPlay(PhonicsEm);
}

void ListenManager::btnTeacherClick(const std::string& str) {
    Log::Info("Teacher :{}", str);
    if (str == "W") SingleVideoPlay(WordsEmT);
    if (str == "E") SingleVideoPlay(ExpressionsEmT);
    if (str == "P") SingleVideoPlay(PhonicsEmT);
}

void ListenManager::SingleVideoPlay(std::optional<Content>& em) const {
    if (!em) return;
    em->BOOK_NO() = book;
    // The qualifier is needed: without it the name would find this member function instead of the
    // free one.
    pemby::SingleVideoPlay(*em);
}

}  // namespace pemby

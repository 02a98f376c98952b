// The tabs that play movies.
#pragma once

#include "shell/screens/tabs/TabManager.h"

namespace pemby {

/// The book's song and chant.
class SongManager : public TabManager {
public:
    std::vector<SpritePtr> SongSprites;  ///< This and the next have one for each level, from level 1.
    std::vector<SpritePtr> ChantSprites;
    Ref<Image> SongImg;
    Ref<Image> ChantImg;

    void SongClick();
    void ChantClick();

protected:
    void ContentSorting() override;

private:
    Content SongEm;
    Content ChantEm;
};

/// The level's listen-and-repeat movies.
class ListenManager : public TabManager {
public:
    /// These take "W" for the words, "E" for the expressions and "P" for the phonics.
    void btnNomarlClick(const std::string& str);
    void btnTeacherClick(const std::string& str);

protected:
    void ContentSorting() override;

private:
    /// Does nothing for a movie that the level lacks.
    void SingleVideoPlay(std::optional<Content>& em) const;

    std::optional<Content> WordsEm, ExpressionsEm, PhonicsEm;
    std::optional<Content> WordsEmT, ExpressionsEmT, PhonicsEmT;  ///< With the teacher.
};

}  // namespace pemby

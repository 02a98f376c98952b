// Movies, games, notices and books, as the content server and the level packs list them.
#pragma once

#include "shell/services/RecordFields.h"

namespace pemby {

/// The kinds of lesson movie; `Content::MOVIE_TYPE` holds the number as text.
enum class MovieTypeMybookBIG {
    WOR = 21,
    WORTEACHER = 22,
    EXP = 23,
    EXPTEACHER = 24,
    PHO = 25,
    PHOTEACHER = 26,
    CHANT = 50,
    SONG = 51,
    WORDBOX = 52,
    STORYBOX = 53,
    PHONICS = 54,
    FUNBOX = 55,
    WRITE = 56,
    BUZZ = 57
};

/// What the generic columns mean for a movie and, ending in _G, for a game. Each role is an accessor of `Content`,
/// `movie.CONTENT_FILE()`, and a second JSON key of its column.
#define PEMBY_CONTENT_ROLES(ROLE)      \
    ROLE(LEARNING_LEVEL, int_1)        \
    ROLE(BOOK_NO, int_2)               \
    ROLE(WEEK_NO, int_3)               \
    ROLE(LESSON, int_4)                \
    ROLE(LESSON_NAME, int_5)           \
    ROLE(COMPENSATION_CANDY, int_6)    \
    ROLE(MOVIE_TYPE, string_1)         \
    ROLE(CONTENT_FILE, string_2)       \
    ROLE(SCENE_NAMES, text_1)          \
    ROLE(LEARNING_LEVEL_G, int_1)      \
    ROLE(BOOK_NO_G, int_2)             \
    ROLE(WEEK_NO_G, int_3)             \
    ROLE(GAME_GROUP_G, int_4)          \
    ROLE(MORE_FUN_G, int_5)            \
    ROLE(COMPENSATION_CANDY_G, int_6)  \
    ROLE(UNLOCK_CANDY_G, int_7)        \
    ROLE(IS_VOCABULARY_G, string_1)    \
    ROLE(IS_WRITING_G, string_2)       \
    ROLE(IS_PHONICS_G, string_3)       \
    ROLE(IS_LISTENING_G, string_4)     \
    ROLE(IS_COMPREHENSION_G, string_5) \
    ROLE(IS_READING_G, string_6)       \
    ROLE(GAME_TYPE_G, string_7)        \
    ROLE(SCENE_NAMES_G, text_1)        \
    ROLE(RESOURCE_PATH_G, text_3)

/// A movie, a game or a notice.
struct Content {
    NullableText current_num;
    NullableText contents_seq;  ///< Its place in a list.
    NullableText contents_type_code;
    NullableText title;
    NullableText creator;
    NullableText reg_date;
    NullableText reg_name;
    NullableText thumb_img_path_s;
    NullableText thumb_img_path_l;  ///< A file in the level pack's "Thumbnails".
    NullableText view_count;
    NullableText description;  ///< The text of a notice.
    NullableText contents;
    NullableText int_1, int_2, int_3, int_4, int_5, int_6, int_7, int_8;
    NullableText string_1, string_2, string_3, string_4, string_5, string_6, string_7, string_8;
    NullableText text_1, text_2, text_3;
    NullableText file_count;
    NullableText file_path;  ///< The address of a notice's picture.

#define PEMBY_ROLE_ACCESSORS(role, column) \
    NullableText& role() {                 \
        return column;                     \
    }                                      \
    const NullableText& role() const {     \
        return column;                     \
    }
    PEMBY_CONTENT_ROLES(PEMBY_ROLE_ACCESSORS)
#undef PEMBY_ROLE_ACCESSORS
};

struct ContentsModel : Page {
    List<Content> contents_list;
};

/// A list of movies that a screen puts together, and the one chosen from it.
struct SubContentsModel {
    std::vector<Content> SubContentsList;
    Content SubContent;
};

/// A book.
struct Product {
    NullableText current_num;
    NullableText product_seq;  ///< Its place in a list.
    NullableText product_type;
    NullableText name;
    NullableText reg_date;
    NullableText reg_code;
    NullableText reg_name;
    NullableText product_data1;  ///< A label.
    NullableText product_data2;  ///< The book's number, from "1".
    NullableText product_data3;
    NullableText description;
    NullableText file_count;
    NullableText file_path;  ///< The cover: a file in the level pack's "Thumbnails", or an address.
};

struct ProductsModel : Page {
    List<Product> contents_list;
};

}  // namespace pemby

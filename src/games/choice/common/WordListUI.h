// The strip of thumbnails that an arrow brings up, and that goes away again by itself.
#pragma once

#include "games/choice/common/Carousel.h"
#include "platform/draw/Image.h"

namespace pemby::Choice {

/// The opening and closing of a strip, whatever it lists. It starts closed.
class Strip : public Component {
public:
    enum class state { OPEN = 0, CLOSE = 1 };

    static constexpr float kFadeTime = 0.7f;
    static constexpr float kOpenTime = 3;

    state scrollState = state::CLOSE;
    Template itemPrefab;  ///< An object with an `Image` and a `Button`.
    Ref<GameObject> listContent;
    std::vector<Ref<Image>> itemImages;  ///< What fades.
    float openTime = 0;                  ///< Seconds until it closes; at 0 it stays open, unless `closesAtZero`.
    bool closesAtZero = false;
    ClipPtr arrowButtonSound;
    Event<bool> onToggle;  ///< With true when it opens.

    /// Opens a closed strip and closes an open one; with a sound when `isClick`.
    void ArrowButtonClick(bool isClick);
    /// Silently, and only if it is open.
    void Close();

protected:
    void OnAttach() override;
    void Update() override;
};

class WordListUI;

/// One thumbnail.
class WordListItem : public Component {
public:
    explicit WordListItem(WordListUI& strip);

    void Setup(int num, const Word& word);
    void OnClickItem();

private:
    Ref<WordListUI> strip_;
    int index = 0;
};

/// Lists the words of a carousel, and draws that for the first time: add it after the carousel.
class WordListUI : public Strip {
public:
    Ref<Carousel> mainImageController;

protected:
    void Start() override;
};

}  // namespace pemby::Choice

/*
 * Builds a book button and fills it from its product, with a cover from a local thumbnail or from
 * the web. AddBookStoreButton makes the parts and stores them in the component. The product must
 * be set before SetImage or SetImageWeb is called, while SetIcon works without one. The waiting
 * picture spins from the start, and goes once a cover is there.
 */
#include "shell/screens/buttons/BookStoreButton.h"

#include "kit/widgets/Scenery.h"
#include "platform/core/Log.h"
#include "platform/ui/Shapes.h"
#include "shell/screens/common/LessonContent.h"
#include "shell/screens/common/WebPicture.h"

namespace pemby {
namespace {

constexpr float kOtherBooksAlpha = 0.8f;

GameObject& AddCurrentMark(GameObject& book) {
    GameObject& mark = AddFrame(book, "Current", Frame::Stretched());
    AddImage(mark, "kit/ui/frame", {.frame = Frame::Stretched(-8), .color = Palette::kSun, .borderScale = 0.6f});
    const ImageDef star{.at = {-8, -6}, .frame = Frame::At(Anchor::kTopRight, {66, 66})};
    Sway(AddImage(mark, "screens/parts/rosette", star).Object(), {.turn = 10, .swell = 0.08f, .period = 1.6f});
    mark.SetActive(false);
    return mark;
}

}  // namespace

void BookStoreButton::SetImage() {
    try {
        loadImg->sprite = LoadThumbnail(product.value().file_path);
        loadingbar->SetActive(false);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

void BookStoreButton::SetImageWeb() {
    // Without a product this throws to the caller, since nothing catches it here as in SetImage.
    txtName->text = product.value().name;
    Log::Info("{}", product->file_path);
    StartCoroutine(DownloadPicture(PicturePost(product->file_path, isSSL), loadImg, loadingbar));
}

void BookStoreButton::SetIcon(bool b) {
    iconImg->SetActive(b);
    // Only the alpha changes, so the cover keeps its tint: 1 for the current book, 0.8 for the
    // others.
    loadImg->color.a = b ? 1 : kOtherBooksAlpha;
}

BookStoreButton& AddBookStoreButton(GameObject& parent, Vec2 coverSize) {
    constexpr float kPagesAndShadow = 14;
    GameObject& cell = AddFrame(parent, "BookStoreBox", {coverSize});
    auto& button = cell.Add<BookStoreButton>();
    GameObject& book = AddFrame(cell, "Book", {coverSize});
    // ClickWidget's Start puts the button on this object instead of the cell, so it must be set
    // before that runs.
    button.bbtn = book;
    AddImage(book, "screens/parts/book", {.frame = Frame::Stretched(-kPagesAndShadow), .raycastTarget = true});
    button.loadImg = AddImage(book, "", {.frame = Frame::Stretched()});
    AddImage(book, "screens/parts/book_gloss", {.frame = Frame::Stretched()});
    button.loadingbar = AddImage(book, "screens/parts/waiting", {.frame = {{64, 64}}}).Object();
    Spin(*button.loadingbar, -180);
    button.iconImg = AddCurrentMark(book);
    button.txtName = AddText(book, "",
                             {.at = {0, -26},
                              .frame = Frame::At(Anchor::kBottom, {coverSize.x + kPagesAndShadow, 0}),
                              .style = {.fontSize = 24, .outline = 0.12f, .richText = false}});
    return button;
}

}  // namespace pemby

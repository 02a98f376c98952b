// A book, shown by its cover.
#pragma once

#include <optional>

#include "platform/draw/Image.h"
#include "platform/draw/Text.h"
#include "shell/screens/buttons/ClickWidget.h"
#include "shell/services/ContentRecords.h"

namespace pemby {

/// A cover that cannot be had is logged, and leaves the loading indicator on.
class BookStoreButton : public ClickWidget {
public:
    std::optional<Product> product;
    Ref<Image> loadImg;
    Ref<GameObject> iconImg;  ///< Marks the current book.
    Ref<GameObject> loadingbar;
    Ref<Text> txtName;
    bool isSSL = true;  ///< Whether the download insists on the pinned key, beyond the standard validation.

    /// The cover from the installed level pack.
    void SetImage();
    /// The name, and the cover from its address.
    void SetImageWeb();
    void SetIcon(bool b);

protected:
    bool HasRecord() const override { return product.has_value(); }
};

/// A book with a cover of that size in canvas units, 3 wide to 4 high. Its name, if it is given one, stands below it.
BookStoreButton& AddBookStoreButton(GameObject& parent, Vec2 coverSize);

}  // namespace pemby

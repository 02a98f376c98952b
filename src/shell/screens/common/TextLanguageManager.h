// The built-in table of numbered interface texts, in Korean and English. Its source is art/texts/Texts.xml.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace pemby {

enum class Language { KR = 0, EN = 1 };

struct TextLocal {
    int Index = 0;
    std::string KR;
    std::string EN;
};

class TextLanguageManager : public Component {
public:
    Language language = Language::KR;
    std::vector<TextLocal> TextAll;

    /// Throws at a faulty entry, and keeps those before it.
    void LoadText();
    /// The first text of that number, or a line that says there is none.
    std::string GetLocalText(int n) const;

protected:
    void Start() override { LoadText(); }
};

}  // namespace pemby

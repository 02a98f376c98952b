#include "platform/draw/TextLayout.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "platform/core/Log.h"

namespace pemby {
namespace {

/// Everything is shaped unhinted at this many pixels to the em, and scaled when it is painted.
constexpr float kReferenceEm = 64;
constexpr float kPangoEm = kReferenceEm * PANGO_SCALE;

/// The fonts' own line heights differ widely, so every line gets these, in ems of its largest letters. They put the
/// middle of a line near the middle of Latin capitals and Hangul syllables.
constexpr float kAscent = 0.96f;
constexpr float kDescent = 0.29f;
constexpr float kMarkRadius = 0.16f;

/// A longer run without blanks, such as an address, may break anywhere.
constexpr int kLongestWholeWord = 16;
/// Bytes. Pango goes through the whole text for each word that it keeps whole.
constexpr size_t kLongestWithWholeWords = 4096;
constexpr size_t kLongestRun = 256;  ///< Bytes.
constexpr float kKerningRoom = 0.2f;
constexpr float kWidestWrap = 1000;
constexpr size_t kRememberedLayouts = 512;

constexpr const char* kFontFiles[] = {"Andika-Regular.ttf", "Andika-Bold.ttf", "Jua-Regular.ttf",
                                      "NanumSquareRoundR.ttf", "NanumSquareRoundB.ttf"};

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GlibPtr = std::unique_ptr<T, Unref>;

/// Letters of one font and style in one line.
struct Run {
    PangoGlyphItem* glyphs = nullptr;  ///< Owned by the Pango layout.
    LetterStyle style;
    Vec2 origin;  ///< On the baseline.
    float width = 0;
    Rect ink;

    Rect Box() const { return {origin - Vec2{0, kAscent * style.size}, origin + Vec2{width, kDescent * style.size}}; }
};

struct Mark {
    Rect box;
    Color color;
};

void AddAttribute(PangoAttrList* list, PangoAttribute* attribute, size_t begin, size_t end) {
    attribute->start_index = guint(begin);
    attribute->end_index = guint(end);
    pango_attr_list_insert(list, attribute);
}

/// Left alone, Pango would break a Korean word after any syllable.
void KeepWordsWhole(PangoAttrList* list, const std::string& plain) {
    for (size_t begin = 0; begin < plain.size();) {
        const size_t end = std::min(plain.find_first_of(" \t\r\n", begin), plain.size());
        const glong letters = g_utf8_strlen(&plain[begin], gssize(end - begin));
        if (letters > 1 && letters <= kLongestWholeWord)
            AddAttribute(list, pango_attr_allow_breaks_new(false), begin, end);
        begin = end + 1;
    }
}

/// To end a line, Pango shapes all the rest of its run anew, which for a very long paragraph would take many seconds.
void KeepRunsShort(PangoAttrList* list, const std::string& plain) {
    for (size_t at = kLongestRun; at < plain.size(); at += kLongestRun) {
        const char* letter = g_utf8_find_prev_char(plain.data(), &plain[at]);
        // It changes nothing, but a run ends wherever an attribute does.
        AddAttribute(list, pango_attr_fallback_new(true), size_t(letter - plain.data()),
                     size_t(g_utf8_next_char(letter) - plain.data()));
    }
}

/// Of the widest stretch without a place to break, in a layout that does not wrap yet. In Pango's units.
int WidestUnbreakable(PangoLayout* layout) {
    int count = 0;
    const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(layout, &count);
    const char* text = pango_layout_get_text(layout);
    int widest = 0;
    int stretch = 0;
    for (const char* letter = text; *letter; letter = g_utf8_next_char(letter), ++places) {
        PangoRectangle box;
        pango_layout_index_to_pos(layout, int(letter - text), &box);
        stretch = (places->is_char_break ? 0 : stretch) + std::abs(box.width);
        widest = std::max(widest, stretch);
    }
    return widest;
}

GlibPtr<PangoLayout> Shape(PangoContext* context, const Markup& markup, Font font, float wrapWidth) {
    GlibPtr<PangoLayout> layout(pango_layout_new(context));
    PangoAttrList* list = pango_attr_list_new();
    const char* families = font == Font::Child ? "Andika,Jua,NanumSquareRound" : "NanumSquareRound,Andika";
    pango_attr_list_insert(list, pango_attr_family_new(families));
    pango_attr_list_insert(list, pango_attr_size_new_absolute(int(kPangoEm)));
    pango_attr_list_insert(list, pango_attr_font_features_new("liga=0"));  // A child must see an f and an i.
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    guint16 number = 0;
    for (const auto& [begin, end, style] : markup.spans) {
        AddAttribute(list, pango_attr_weight_new(style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), begin, end);
        AddAttribute(list, pango_attr_size_new_absolute(int(kPangoEm * style.size)), begin, end);
        // Never painted: a colour of its own ends the run with the span, and keeps the kerning across it.
        AddAttribute(list, pango_attr_foreground_new(++number, 0, 0), begin, end);
    }
    const bool wholeWords = wrapWidth > 0 && markup.plain.size() <= kLongestWithWholeWords;
    if (wholeWords) KeepWordsWhole(list, markup.plain);
    if (wrapWidth > 0) KeepRunsShort(list, markup.plain);
    pango_layout_set_text(layout.get(), markup.plain.data(), int(markup.plain.size()));
    pango_layout_set_attributes(layout.get(), list);
    pango_attr_list_unref(list);
    if (wrapWidth > 0) {
        // Pango may abort on a word that neither fits nor may be broken. The text is shrunk to such a word anyway.
        const int least = wholeWords ? WidestUnbreakable(layout.get()) + int(kKerningRoom * kPangoEm) : 0;
        pango_layout_set_width(layout.get(), std::max(least, int(std::min(wrapWidth, kWidestWrap) * kPangoEm)));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    return layout;
}

/// With an empty configuration as the current one, Pango does not have the system's fonts scanned.
void HideSystemFonts() {
    static FcConfig* const kEmpty = FcConfigCreate();
    FcConfigSetCurrent(kEmpty);
}

void SetSource(cairo_t* cairo, Color color) {
    // Cairo keeps blue in the first byte, where a bitmap has red.
    cairo_set_source_rgba(cairo, color.b, color.g, color.r, color.a);
}

void MoveTo(cairo_t* cairo, const Run& run) {
    cairo_move_to(cairo, run.origin.x * kReferenceEm, run.origin.y * kReferenceEm);
}

void PaintMark(cairo_t* cairo, const Mark& mark) {
    const Rect box{mark.box.min * kReferenceEm, mark.box.max * kReferenceEm};
    const float radius = std::min({kMarkRadius * kReferenceEm, box.Size().x / 2, box.Size().y / 2});
    const Rect inner = Rect::Around(box.Centre(), box.Size() - Vec2{radius, radius} * 2);
    float angle = 0;
    for (const Vec2 centre : {inner.max, Vec2{inner.min.x, inner.max.y}, inner.min, Vec2{inner.max.x, inner.min.y}}) {
        cairo_arc(cairo, centre.x, centre.y, radius, angle, angle + kPi / 2);
        angle += kPi / 2;
    }
    SetSource(cairo, mark.color);
    cairo_fill(cairo);
}

void PaintOutline(cairo_t* cairo, const Run& run, const TextPaint& paint) {
    if (paint.outline <= 0) return;
    SetSource(cairo, paint.outlineColor.WithAlpha(paint.outlineColor.a * run.style.color.value_or(Color()).a));
    MoveTo(cairo, run);
    pango_cairo_glyph_string_path(cairo, run.glyphs->item->analysis.font, run.glyphs->glyphs);
    cairo_set_line_width(cairo, 2 * paint.outline * kReferenceEm);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
}

/// As paths, since Cairo would round the places of glyphs to pixels and keep a cache of them for every size.
void PaintLetters(cairo_t* cairo, const Run& run, const TextPaint& paint) {
    SetSource(cairo, run.style.color.value_or(paint.color));
    MoveTo(cairo, run);
    pango_cairo_glyph_string_path(cairo, run.glyphs->item->analysis.font, run.glyphs->glyphs);
    cairo_fill(cairo);
}

}  // namespace

struct TextLayout::Lines {
    Lines(GlibPtr<PangoLayout> shaped, const Markup& markup, float align) : layout(std::move(shaped)) {
        const GSList* first = pango_layout_get_lines_readonly(layout.get());
        for (const GSList* line = first; line; line = line->next) size.x = std::max(size.x, WidthOf(line));
        firstIndent = (size.x - WidthOf(first)) * align;
        for (const GSList* line = first; line; line = line->next) {
            Add(*static_cast<PangoLayoutLine*>(line->data), markup, (size.x - WidthOf(line)) * align);
        }
        ink = {{}, size};
        for (const Run& run : runs) ink = ink.Union(run.ink);
    }

    static float WidthOf(const GSList* line) {
        PangoRectangle extents;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &extents);
        return float(extents.width) / kPangoEm;
    }

    void Add(const PangoLayoutLine& line, const Markup& markup, float x) {
        const size_t firstRun = runs.size();
        float largest = line.runs ? 0 : 1;
        for (const GSList* link = line.runs; link; link = link->next) {
            auto* glyphs = static_cast<PangoGlyphItem*>(link->data);
            runs.push_back({glyphs, markup.StyleAt(size_t(glyphs->item->offset))});
            largest = std::max(largest, runs.back().style.size);
        }
        for (Run& run : std::span(runs).subspan(firstRun)) {
            PangoRectangle drawn;
            pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &drawn, nullptr);
            run.origin = {x, size.y + kAscent * largest};
            run.width = float(pango_glyph_string_get_width(run.glyphs->glyphs)) / kPangoEm;
            const Vec2 corner = run.origin + Vec2{float(drawn.x), float(drawn.y)} / kPangoEm;
            run.ink = run.Box().Union({corner, corner + Vec2{float(drawn.width), float(drawn.height)} / kPangoEm});
            if (run.style.mark) AddMark(run);
            x += run.width;
        }
        size.y += (kAscent + kDescent) * largest;
    }

    /// Runs that follow one another under one colour share a box.
    void AddMark(const Run& run) {
        const Rect box = run.Box();
        Mark* last = marks.empty() ? nullptr : &marks.back();
        if (last && last->color == run.style.mark && last->box.max == Vec2{box.min.x, box.max.y}) {
            last->box = last->box.Union(box);
        } else {
            marks.push_back({box, *run.style.mark});
        }
    }

    PangoLayoutLine* First() const { return pango_layout_get_line_readonly(layout.get(), 0); }

    GlibPtr<PangoLayout> layout;
    std::vector<Run> runs;
    std::vector<Mark> marks;
    Vec2 size;
    Rect ink;
    float firstIndent = 0;
};

TextLayout::TextLayout(Markup markup, std::unique_ptr<Lines> lines)
    : markup_(std::move(markup)), lines_(std::move(lines)) {}

TextLayout::~TextLayout() = default;

bool TextLayout::Coloured() const {
    return std::ranges::any_of(markup_.spans, [](const auto& span) { return span.style.color || span.style.mark; });
}

Vec2 TextLayout::Size() const {
    return lines_->size;
}

Rect TextLayout::Ink() const {
    return lines_->ink;
}

float TextLayout::CaretX(size_t offset) const {
    int x = 0;
    PangoLayoutLine* line = lines_->First();
    pango_layout_line_index_to_x(line, int(std::min(offset, size_t(line->length))), false, &x);
    return lines_->firstIndent + float(x) / kPangoEm;
}

size_t TextLayout::OffsetAt(float x) const {
    int index = 0;
    int lettersOn = 0;
    const float inLine = std::clamp(x - lines_->firstIndent, -1.0f, Size().x + 1);
    pango_layout_line_x_to_index(lines_->First(), int(inLine * kPangoEm), &index, &lettersOn);
    const char* plain = Plain().c_str();
    return size_t(g_utf8_offset_to_pointer(plain + index, lettersOn) - plain);
}

Bitmap TextLayout::Rasterise(const TextPaint& paint, float emPixels, const Rect& area) const {
    Bitmap bitmap = Bitmap::Transparent(int(area.Size().x), int(area.Size().y));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                   bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_translate(cairo, -area.min.x, -area.min.y);
    cairo_scale(cairo, emPixels / kReferenceEm, emPixels / kReferenceEm);
    const Vec2 reach{paint.outline, paint.outline};
    const Rect wanted{area.min / emPixels - reach, area.max / emPixels + reach};
    for (const auto layer : {PaintOutline, PaintLetters}) {
        for (const Run& run : lines_->runs) {
            if (run.ink.Overlaps(wanted)) layer(cairo, run, paint);
        }
    }
    for (const Mark& mark : lines_->marks) PaintMark(cairo, mark);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return bitmap;
}

struct Typesetter::Fonts {
    Fonts() {
        FcConfig* config = FcConfigCreate();
        for (const char* name : kFontFiles) {
            const Path file = Folders::Installation() / "fonts" / name;
            if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) {
                Log::Error("cannot read the font {}", file.string());
            }
        }
        HideSystemFonts();
        map.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config);
        FcConfigDestroy(config);

        context.reset(pango_font_map_create_context(map.get()));
        pango_context_set_language(context.get(), pango_language_from_string("en"));
        pango_context_set_round_glyph_positions(context.get(), false);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options);
        cairo_font_options_destroy(options);
    }

    /// They are never freed: Pango matches fonts on threads of its own, which nobody can wait for and which crash
    /// when their font map has gone.
    static Fonts& OfInstallation() {
        static auto& loaded = *new std::map<Path, Fonts>;
        return loaded[Folders::Installation()];
    }

    GlibPtr<PangoFontMap> map;
    GlibPtr<PangoContext> context;
};

std::shared_ptr<const TextLayout> Typesetter::Set(const std::string& text, const TextStyle& style, float wrapWidth) {
    Key key{text, style.font, style.bold, style.richText, style.fontSize, style.align.x, wrapWidth};
    if (const auto found = recent_.find(key); found != recent_.end()) return found->second;
    if (recent_.size() >= kRememberedLayouts) recent_.clear();

    Markup markup = Markup::Parse(text, style);
    auto lines = std::make_unique<TextLayout::Lines>(
        Shape(Fonts::OfInstallation().context.get(), markup, style.font, wrapWidth), markup, style.align.x);
    return recent_[std::move(key)] = std::make_shared<TextLayout>(std::move(markup), std::move(lines));
}

}  // namespace pemby

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps offsets in place of pointers, so the leak checker cannot see that the fonts are still held.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif

#include "ct_text_sizes.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/graphics.h>

#ifdef __WXGTK3__
#include <wx/fontutil.h>

#include <gdk/gdk.h>
#include <pango/pangocairo.h>
#endif

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Distinct labels of a session stay in the thousands, fonts in the tens; past these the sizes
// start again.
constexpr size_t kMaxTexts = 4096;
constexpr size_t kMaxFonts = 64;

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::wstring_view s) const { return std::hash<std::wstring_view>{}(s); }
};

#ifdef __WXGTK3__
// Shared, not unique: the records of the fonts are copied when their vector grows.
using LayoutPtr = std::shared_ptr<PangoLayout>;

// What a layout's context was last brought up to date with (see contextState).
struct ContextState {
    double xx = 0, yx = 0, xy = 0, yy = 0;
    unsigned long surfaceOptions = 0, options = 0;
    bool operator==(const ContextState&) const = default;
};

struct LaidOut {
    LayoutPtr layout;
    ContextState state;
};

// The parts of a cairo context that bringing a Pango context up to date reads: the linear part
// of the transformation and the font options. Bringing it up to date lays its texts out again
// even when nothing changed, which is most of what drawing a kept layout would cost.
ContextState contextState(cairo_t* cr)
{
    ContextState st;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    st.xx = m.xx;
    st.yx = m.yx;
    st.xy = m.xy;
    st.yy = m.yy;
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(cr), o);
    st.surfaceOptions = cairo_font_options_hash(o);
    cairo_get_font_options(cr, o);
    st.options = cairo_font_options_hash(o);
    cairo_font_options_destroy(o);
    return st;
}
#endif

struct FontSizes {
    // Holding the font keeps its data alive: while it lives no other font can take its address,
    // and a change to a font shared with it gives that font data of its own.
    wxFont font;
    double scale = 1;
    std::unordered_map<std::wstring, wxSize, TextHash, std::equal_to<>> extents;
    int charWidth = -1, charHeight = -1;
#ifdef __WXGTK3__
    // The texts drawn in the font, laid out once: laying out is most of what drawing a label costs.
    std::unordered_map<std::wstring, LaidOut, TextHash, std::equal_to<>> layouts;
#endif
};

std::vector<FontSizes>& fonts()
{
    static std::vector<FontSizes> all;
    return all;
}

size_t gTexts = 0;

// Sizes on a DC may be remembered when they follow from font and text alone: a memory DC drawn
// through cairo (the chart's off-screen bitmaps) without user or logical scaling.
bool remembered(wxDC& dc)
{
    if (!dynamic_cast<wxMemoryDC*>(&dc))
        return false;
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer())
        return false;
    double ux = 0, uy = 0, lx = 0, ly = 0;
    dc.GetUserScale(&ux, &uy);
    dc.GetLogicalScale(&lx, &ly);
    return ux == 1 && uy == 1 && lx == 1 && ly == 1;
}

FontSizes* sizesOf(wxDC& dc, const wxFont& font)
{
    if (!font.IsOk() || !remembered(dc))
        return nullptr;
    const double scale = dc.GetContentScaleFactor();
    for (FontSizes& f : fonts())
        if (f.font.GetRefData() == font.GetRefData() && f.scale == scale)
            return &f;
    if (gTexts >= kMaxTexts || fonts().size() >= kMaxFonts)
        ctForgetTextSizes();
    FontSizes f;
    f.font = font;
    f.scale = scale;
    fonts().push_back(std::move(f));
    return &fonts().back();
}

std::wstring_view keyOf(const wxString& text)
{
    return std::wstring_view(text.wc_str(), text.length());
}

class FontScope {
public:
    FontScope(wxDC& dc, const wxFont& font) : dc(dc), old(dc.GetFont())
    {
        if (font.IsOk())
            dc.SetFont(font);
    }
    ~FontScope()
    {
        if (old.IsOk())
            dc.SetFont(old);
        else
            dc.SetFont(wxNullFont);
    }

private:
    wxDC& dc;
    wxFont old;
};

wxSize remember(wxDC& dc, const wxFont& font, FontSizes* sizes, const wxString& text, const wxSize& size)
{
    // Texts only ever measured in one font would otherwise pile up without end.
    if (sizes && gTexts >= kMaxTexts) {
        ctForgetTextSizes();
        sizes = sizesOf(dc, font);
    }
    if (sizes) {
        sizes->extents.emplace(std::wstring(keyOf(text)), size);
        ++gTexts;
    }
    return size;
}

} // namespace

wxSize ctTextExtent(wxDC& dc, const wxString& text)
{
    const wxFont font = dc.GetFont();
    FontSizes* sizes = sizesOf(dc, font);
    if (sizes) {
        const auto it = sizes->extents.find(keyOf(text));
        if (it != sizes->extents.end())
            return it->second;
    }
    return remember(dc, font, sizes, text, dc.GetTextExtent(text));
}

wxSize ctTextExtent(wxDC& dc, const wxString& text, const wxFont& font)
{
    FontSizes* sizes = sizesOf(dc, font);
    if (sizes) {
        const auto it = sizes->extents.find(keyOf(text));
        if (it != sizes->extents.end())
            return it->second;
    }
    FontScope scope(dc, font);
    return remember(dc, font, sizes, text, dc.GetTextExtent(text));
}

int ctCharWidth(wxDC& dc)
{
    return ctCharWidth(dc, dc.GetFont());
}

int ctCharWidth(wxDC& dc, const wxFont& font)
{
    FontSizes* sizes = sizesOf(dc, font);
    if (sizes && sizes->charWidth >= 0)
        return sizes->charWidth;
    FontScope scope(dc, font);
    const int w = dc.GetCharWidth();
    if (sizes)
        sizes->charWidth = w;
    return w;
}

int ctCharHeight(wxDC& dc)
{
    return ctCharHeight(dc, dc.GetFont());
}

int ctCharHeight(wxDC& dc, const wxFont& font)
{
    FontSizes* sizes = sizesOf(dc, font);
    if (sizes && sizes->charHeight >= 0)
        return sizes->charHeight;
    FontScope scope(dc, font);
    const int h = dc.GetCharHeight();
    if (sizes)
        sizes->charHeight = h;
    return h;
}

void ctDrawLabel(wxDC& dc, const wxString& text, const wxRect& rect, int alignment)
{
    if (text.empty() || text.find('\n') != wxString::npos) {
        dc.DrawLabel(text, rect, alignment);
        return;
    }
    // The toolkit's placement of a single line without a bitmap.
    const wxSize size = ctTextExtent(dc, text);
    int x, y;
    if (alignment & wxALIGN_RIGHT)
        x = rect.GetRight() - size.x + 1;
    else if (alignment & wxALIGN_CENTRE_HORIZONTAL)
        x = (rect.GetLeft() + rect.GetRight() + 1 - size.x) / 2;
    else
        x = rect.GetLeft();
    if (alignment & wxALIGN_BOTTOM)
        y = rect.GetBottom() - size.y + 1;
    else if (alignment & wxALIGN_CENTRE_VERTICAL)
        y = (rect.GetTop() + rect.GetBottom() + 1 - size.y) / 2;
    else
        y = rect.GetTop();
    ctDrawText(dc, text, x, y, size);
}

namespace {

#ifdef __WXGTK3__
// Draws the text as the toolkit's cairo context does (a Pango layout of the font's description in
// the text colour, its top left at x, y), from a layout kept with the font. False where that
// drawing might differ from the toolkit's: fonts it scales to a screen resolution other than
// 96 dpi, underlined or struck-through fonts (which it draws with attributes of its own).
bool drawLaidOut(wxDC& dc, wxGraphicsContext& gc, const wxString& text, int x, int y)
{
    static const bool unscaled = [] {
        GdkScreen* screen = gdk_screen_get_default();
        return !screen || gdk_screen_get_resolution(screen) == 96.0;
    }();
    const wxFont& font = dc.GetFont();
    const wxColour colour = dc.GetTextForeground();
    if (!unscaled || !font.IsOk() || !colour.IsOk() || font.GetUnderlined() || font.GetStrikethrough() ||
        !font.GetNativeFontInfo())
        return false;
    FontSizes* sizes = sizesOf(dc, font);
    cairo_t* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    if (!sizes || !cr)
        return false;
    PangoLayout* layout = nullptr;
    const auto it = sizes->layouts.find(keyOf(text));
    const ContextState state = contextState(cr);
    if (it != sizes->layouts.end()) {
        layout = it->second.layout.get();
        // The layout follows the context it is drawn on (its transformation and font options).
        if (!(it->second.state == state)) {
            pango_cairo_update_layout(cr, layout);
            it->second.state = state;
        }
    } else {
        const wxScopedCharBuffer utf8 = text.utf8_str();
        if (!utf8.data())
            return false;
        if (gTexts >= kMaxTexts) {
            ctForgetTextSizes();
            sizes = sizesOf(dc, font);
            if (!sizes)
                return false;
        }
        LayoutPtr made(pango_cairo_create_layout(cr), g_object_unref);
        pango_layout_set_font_description(made.get(), font.GetNativeFontInfo()->description);
        pango_layout_set_text(made.get(), utf8.data(), int(utf8.length()));
        layout = made.get();
        sizes->layouts.emplace(std::wstring(keyOf(text)), LaidOut{std::move(made), state});
        ++gTexts;
    }
    cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    return true;
}
#endif

} // namespace

void ctDrawText(wxDC& dc, const wxString& text, int x, int y, const wxSize& size)
{
    // The toolkit measures every text it draws again, for the DC's bounding box only; on a DC
    // whose sizes are remembered the text goes to its graphics context directly (as the DC
    // would pass it on: transparent, copied, left to right) and the box is grown from the size.
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || text.empty() || text.find('\n') != wxString::npos || dc.GetBackgroundMode() != wxTRANSPARENT ||
        dc.GetLogicalFunction() != wxCOPY || dc.GetLayoutDirection() == wxLayout_RightToLeft || !remembered(dc)) {
        dc.DrawText(text, x, y);
        return;
    }
#ifdef __WXGTK3__
    if (!drawLaidOut(dc, *gc, text, x, y))
#endif
        gc->DrawText(text, x, y);
    dc.CalcBoundingBox(x, y);
    dc.CalcBoundingBox(x + size.x, y + size.y);
}

void ctForgetTextSizes()
{
    fonts().clear();
    gTexts = 0;
}

size_t ctRememberedTextCount()
{
    return gTexts;
}

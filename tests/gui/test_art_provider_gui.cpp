// The art provider's file rules, and the shipped art: every name the program asks for exists.
#include "ct_art_provider.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The picture is one flat colour, because the tests tell files apart by width alone.
void writePng(const fs::path& file, int size)
{
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), 10, 20, 30);
    ASSERT_TRUE(image.SaveFile(wxString(file.string()), wxBITMAP_TYPE_PNG));
}

} // namespace

// The three files have widths 16, 32 and 20, so the width of the result names the file picked. A
// 24 pixel request has no file of its own and gets the 32 one unscaled; the default size also
// takes 32 although 16 exists. A name that has just a plain file yields it at its own 20 pixels.
// Names match in any case, and an id without a file, or without a name after the prefix, gives a
// null bitmap.
TEST(ArtProvider, PicksTheRequestedSizeThenLargerKnownSizesThenThePlainName)
{
    tvltest::TempDir dir;
    ArtProvider art(wxString(dir.path().string()));
    writePng(dir.path() / "save-16X16.png", 16);
    writePng(dir.path() / "save-32X32.png", 32);
    writePng(dir.path() / "plain.png", 20);
    struct Case {
        const char* id;
        wxSize size;
        int width; // 0: null bitmap
    } cases[] = {
        {"CtART_save", wxSize(16, 16), 16},
        {"CTART_SAVE", wxSize(16, 16), 16},
        {"CtART_save", wxSize(24, 24), 32},
        {"CtART_save", wxDefaultSize, 32},
        {"CtART_plain", wxSize(16, 16), 20},
        {"CtART_missing", wxSize(16, 16), 0},
        {"wxART_INFORMATION", wxSize(32, 32), 0},
        {"CtART", wxSize(16, 16), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const wxBitmap bmp = art.CreateBitmap(c.id, wxART_OTHER, c.size);
        if (c.width == 0) {
            EXPECT_FALSE(bmp.IsOk());
        } else {
            ASSERT_TRUE(bmp.IsOk());
            EXPECT_EQ(bmp.GetWidth(), c.width);
        }
    }
    // The name is what follows the prefix, in lower case.
    EXPECT_EQ(ArtProvider::artName("wxART_INFORMATION"), "information");
}

TEST(ArtProvider, ShippedArtHasEveryNameTheProgramAsksFor)
{
    ArtProvider art(wxString(TVL_BINARY_DIR) + "/artworks");
    const char* names[] = {
        "new_chart", "open", "save", "database", "preference", "help", "indic_help", "stock_idea",
        "system_tester", "manage_systems", "price_bar", "price_candle", "price_line", "volume_bars",
        "log_scale", "daily", "weekly", "monthly", "quarterly", "yearly", "zoom_in_width", "zoom_out_width",
        "chart_frame", "copy_chart", "export_chart", "indicator", "template", "save_template", "signal_marker",
        "bulb", "corvanta_logo_main", "tavelor"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        for (int size : {16, 32}) {
            const wxBitmap bmp = art.CreateBitmap(wxString("CtART_") + name, wxART_OTHER, wxSize(size, size));
            ASSERT_TRUE(bmp.IsOk());
            // A fallback to a larger file would return that file's size, so this equality demands
            // art for both 16 and 32 pixels.
            EXPECT_EQ(bmp.GetWidth(), size);
            EXPECT_EQ(bmp.GetHeight(), size);
        }
    }
    // The wxART_ prefix reaches the program's own files too.
    EXPECT_EQ(art.CreateBitmap("wxART_tavelor", wxART_OTHER, wxSize(128, 128)).GetWidth(), 128);
    EXPECT_EQ(art.CreateBitmap("wxART_corvanta_logo_main", wxART_OTHER, wxSize(64, 64)).GetWidth(), 64);
    for (const char* ico : {"wxART_tavelor", "CtART_chart_frame"}) {
        const wxIconBundle bundle = art.CreateIconBundle(ico, wxART_OTHER);
        ASSERT_TRUE(bundle.IsOk()) << ico;
        EXPECT_GE(bundle.GetIconCount(), 2u) << ico;
        // Without a fallback the bundle must hold exactly 16 by 16; otherwise another size could
        // stand in for it.
        EXPECT_TRUE(bundle.GetIcon(wxSize(16, 16), wxIconBundle::FALLBACK_NONE).IsOk()) << ico;
    }
    EXPECT_FALSE(art.CreateIconBundle("CtART_missing", wxART_OTHER).IsOk());
}

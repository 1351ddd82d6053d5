#include "ct_config_gdi.h"
#include "test_support.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Store {
    tvltest::TempDir dir;
    std::unique_ptr<wxConfigEx> config = std::make_unique<wxConfigEx>(
        "Tavelor Evra 2010", "Corvanta", dir.file("local.conf"), dir.file("global.conf"));
};

// Built on use: toolkit objects must not outlive the toolkit, as statics would.
wxFont defaultFont()
{
    return wxFont(8, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "");
}

wxPen defaultPen()
{
    return wxPen(wxColour(1, 1, 1), 9, wxPENSTYLE_DOT_DASH);
}

void writeGoodFont(wxConfigBase* c)
{
    c->Write("f/size", 12L);
    c->Write("f/family", long(wxFONTFAMILY_ROMAN));
    c->Write("f/style", long(wxFONTSTYLE_ITALIC));
    c->Write("f/weight", long(wxFONTWEIGHT_BOLD));
    c->Write("f/underlined", true);
    c->Write("f/face", "DejaVu Serif");
    c->Write("f/encoding", long(wxFONTENCODING_DEFAULT));
}

} // namespace

TEST(ConfigGdi, FontNeedsEverySevenEntriesOfTheRightType)
{
    struct Case {
        const char* what;
        std::function<void(wxConfigBase*)> spoil;
        bool readsBack;
    } const cases[] = {
        {"all seven", [](wxConfigBase*) {}, true},
        {"weight as text", [](wxConfigBase* c) { c->Write("f/weight", "bold"); }, false},
        {"size as float", [](wxConfigBase* c) { c->Write("f/size", 12.5); }, false},
        {"no face", [](wxConfigBase* c) { c->DeleteEntry("f/face", false); }, false},
        {"numeric face", [](wxConfigBase* c) { c->Write("f/face", "1942"); }, false},
        {"no encoding", [](wxConfigBase* c) { c->DeleteEntry("f/encoding", false); }, false},
        {"encoding 90", [](wxConfigBase* c) { c->Write("f/encoding", 90L); }, false},
        {"encoding 89", [](wxConfigBase* c) { c->Write("f/encoding", 89L); }, true},
        {"style out of range", [](wxConfigBase* c) { c->Write("f/style", 7L); }, false},
        {"size 0", [](wxConfigBase* c) { c->Write("f/size", 0L); }, false},
        {"legacy bold weight", [](wxConfigBase* c) { c->Write("f/weight", 92L); }, true},
    };
    for (const Case& c : cases) {
        Store s;
        writeGoodFont(s.config.get());
        c.spoil(s.config.get());
        wxFont got = readConfigFont(defaultFont(), s.config.get(), "f");
        ASSERT_TRUE(got.IsOk()) << c.what;
        if (c.readsBack) {
            EXPECT_EQ(got.GetPointSize(), 12) << c.what;
            EXPECT_EQ(got.GetStyle(), wxFONTSTYLE_ITALIC) << c.what;
            EXPECT_EQ(got.GetWeight(), wxFONTWEIGHT_BOLD) << c.what;
            EXPECT_TRUE(got.GetUnderlined()) << c.what;
            EXPECT_EQ(got.GetFaceName(), "DejaVu Serif") << c.what;
        } else {
            EXPECT_EQ(got.GetPointSize(), 8) << c.what;
            EXPECT_EQ(got.GetFamily(), wxFONTFAMILY_TELETYPE) << c.what;
            EXPECT_FALSE(got.GetUnderlined()) << c.what;
        }
    }
}

TEST(ConfigGdi, FontWrittenIsTheFontRead)
{
    Store s;
    const wxFont font(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_SLANT, wxFONTWEIGHT_LIGHT, false, "DejaVu Sans");
    writeConfigFont("/axis/labelFont", font, s.config.get());
    wxFont got = readConfigFont(defaultFont(), s.config.get(), "/axis/labelFont");
    EXPECT_EQ(got.GetPointSize(), 14);
    EXPECT_EQ(got.GetStyle(), font.GetStyle());
    EXPECT_EQ(got.GetWeight(), wxFONTWEIGHT_LIGHT);
    EXPECT_EQ(got.GetFaceName(), "DejaVu Sans");
}

TEST(ConfigGdi, PenNeedsColourWidthAndStyle)
{
    struct Case {
        const char* what;
        std::function<void(wxConfigBase*)> write;
        bool readsBack;
    } const cases[] = {
        {"all three",
         [](wxConfigBase* c) {
             c->Write("p/color", "red");
             c->Write("p/width", 4L);
             c->Write("p/style", long(wxPENSTYLE_SHORT_DASH));
         },
         true},
        {"no width", [](wxConfigBase* c) { c->Write("p/color", "red"); c->Write("p/style", 100L); }, false},
        {"width as text",
         [](wxConfigBase* c) {
             c->Write("p/color", "red");
             c->Write("p/width", "four");
             c->Write("p/style", 100L);
         },
         false},
        {"unknown colour",
         [](wxConfigBase* c) {
             c->Write("p/color", "no such colour");
             c->Write("p/width", 4L);
             c->Write("p/style", 100L);
         },
         false},
        {"stipple without bitmap",
         [](wxConfigBase* c) {
             c->Write("p/color", "red");
             c->Write("p/width", 4L);
             c->Write("p/style", long(wxPENSTYLE_STIPPLE));
         },
         false},
    };
    for (const Case& c : cases) {
        Store s;
        c.write(s.config.get());
        wxPen got = readConfigPen(defaultPen(), s.config.get(), "p");
        ASSERT_TRUE(got.IsOk()) << c.what;
        if (c.readsBack) {
            EXPECT_EQ(got.GetColour(), *wxRED) << c.what;
            EXPECT_EQ(got.GetWidth(), 4) << c.what;
            EXPECT_EQ(got.GetStyle(), wxPENSTYLE_SHORT_DASH) << c.what;
        } else {
            EXPECT_EQ(got.GetColour(), wxColour(1, 1, 1)) << c.what;
            EXPECT_EQ(got.GetWidth(), 9) << c.what;
        }
    }
}

TEST(ConfigGdi, ColourIsStoredByNameWhenItHasOne)
{
    Store s;
    writeConfigColor("named", wxColour(255, 0, 0), s.config.get());
    writeConfigColor("plain", wxColour(0, 160, 0), s.config.get());
    EXPECT_EQ(s.config->Read("named", wxString()), "red");
    EXPECT_EQ(s.config->Read("plain", wxString()), "rgb(0, 160, 0)");

    wxColour out;
    readConfigColor(*wxBLUE, "plain", out, s.config.get());
    EXPECT_EQ(out, wxColour(0, 160, 0));
    readConfigColor(*wxBLUE, "missing", out, s.config.get());
    EXPECT_EQ(out, *wxBLUE);
    s.config->Write("garbage", "not a colour");
    readConfigColor(*wxBLUE, "garbage", out, s.config.get());
    EXPECT_FALSE(out.IsOk());
}

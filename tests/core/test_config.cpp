/*
 * Checks wxConfigEx, a settings store with the wxConfig interface that keeps its entries as text
 * in a local file and falls back to a global one for reading. Most tests write through one store,
 * let its destructor write the file and read through a second, so that what they compare has been
 * to disk and back. The others work on a single open store, or also look at the raw text of the
 * files.
 */
#include "test_support.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

namespace {

std::unique_ptr<wxConfigEx> openStore(const tvltest::TempDir& dir, const char* global = "global.conf")
{
    return std::make_unique<wxConfigEx>("Tavelor Evra 2010", "Corvanta", dir.file("local.conf"),
                                        dir.file(global));
}

// Reads the text past the store, so a test can check the form on disk. A missing file gives an
// empty string.
std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// With == the values -0.0 and 0.0 would be equal, which would hide a lost sign.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(WxConfigEx, ValuesWrittenAreReadBackByASecondStoreFromTheFile)
{
    tvltest::TempDir dir;
    {
        auto store = openStore(dir);
        EXPECT_TRUE(store->Write("/frame/width", 812L));
        EXPECT_TRUE(store->Write("/frame/maximized", false));
        EXPECT_TRUE(store->Write("/app/db/default_data_path", wxString::FromUTF8(" /tmp/Prix été.tvldb ")));
        EXPECT_TRUE(store->Write("/app/empty", wxString()));
        // No explicit Flush: destruction must write the file.
    }
    auto store = openStore(dir);
    // Each default below differs from the value written, so a lost entry cannot pass as a good
    // read.
    EXPECT_EQ(store->ReadLong("/frame/width", 0), 812);
    EXPECT_FALSE(store->ReadBool("/frame/maximized", true));
    EXPECT_EQ(store->Read("/app/db/default_data_path", wxString()),
              wxString::FromUTF8(" /tmp/Prix été.tvldb "));
    EXPECT_TRUE(store->HasEntry("/app/empty"));
    EXPECT_EQ(store->Read("/app/empty", "x"), "");
}

TEST(WxConfigEx, DoublesReadBackEqualToTheBit)
{
    const double cases[] = {0.1,
                            1.0 / 3.0,
                            -2.5,
                            -0.0,
                            1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            DBL_MAX,
                            -DBL_MIN,
                            123456789.123456789,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    tvltest::TempDir dir;
    {
        auto store = openStore(dir);
        for (size_t i = 0; i < std::size(cases); ++i)
            ASSERT_TRUE(store->Write(wxString::Format("/d/v%zu", i), cases[i]));
        // NaN stands apart from the list because its exact bits need not survive, only its being a
        // NaN.
        ASSERT_TRUE(store->Write("/d/nan", std::numeric_limits<double>::quiet_NaN()));
    }
    auto store = openStore(dir);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // 42 is not among the cases, so a read that reports success without storing a value is
        // caught.
        double got = 42;
        ASSERT_TRUE(store->Read(wxString::Format("/d/v%zu", i), &got)) << i;
        EXPECT_TRUE(sameBits(got, cases[i])) << i << ": wrote " << cases[i] << " read " << got;
    }
    double nan = 0;
    EXPECT_TRUE(store->Read("/d/nan", &nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(WxConfigEx, NumbersUseThePointWhateverTheUserLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string it returned.
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    tvltest::TempDir dir;
    {
        auto store = openStore(dir);
        store->Write("/d/x", 2.5);
    }
    double got = 0;
    {
        auto store = openStore(dir);
        store->Read("/d/x", &got);
    }
    // The locale belongs to the whole process, so it is put back before later tests run. Both
    // stores are closed by now, so writing the file and reading it back took place under the
    // decimal comma.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_NE(slurp(dir.file("local.conf")).find("x=2.5"), std::string::npos);
    EXPECT_EQ(got, 2.5);
}

TEST(WxConfigEx, EntryTypeFollowsTheText)
{
    using ET = wxConfigBase::EntryType;
    // The whole text has to parse: "12" is an integer, "12abc" a string. The long row of nines
    // exceeds a long and counts as a float; hexadecimal and a decimal comma are plain text.
    struct Case {
        const char* text;
        ET type;
    } const cases[] = {
        {"12", ET::Type_Integer},        {"-7", ET::Type_Integer},      {"+3", ET::Type_Integer},
        {"0", ET::Type_Integer},         {"2.5", ET::Type_Float},       {"-1e10", ET::Type_Float},
        {".5", ET::Type_Float},          {"99999999999999999999", ET::Type_Float},
        {"inf", ET::Type_Float},         {"abc", ET::Type_String},      {"12abc", ET::Type_String},
        {"2.5.1", ET::Type_String},      {"0x10", ET::Type_String},     {"1,5", ET::Type_String},
        {"", ET::Type_String},           {"red", ET::Type_String},      {"#FF0000", ET::Type_String},
        {"rgb(1, 2, 3)", ET::Type_String},
    };
    tvltest::TempDir dir;
    auto store = openStore(dir);
    for (const Case& c : cases) {
        ASSERT_TRUE(store->Write("/t/e", wxString(c.text)));
        EXPECT_EQ(store->GetEntryType("/t/e"), c.type) << '"' << c.text << '"';
        long l = 0;
        double d = 0;
        // The typed reads agree with the answer, so a check followed by a read never falls back.
        EXPECT_EQ(store->Read("/t/e", &l), c.type == ET::Type_Integer) << c.text;
        // An integer text also reads as a double, so "12" passes both reads and "2.5" only this
        // one.
        EXPECT_EQ(store->Read("/t/e", &d), c.type != ET::Type_String) << c.text;
    }
    store->Write("/t/n", 17L);
    EXPECT_EQ(store->GetEntryType("/t/n"), ET::Type_Integer);
    store->Write("/t/b", true);
    EXPECT_EQ(store->GetEntryType("/t/b"), ET::Type_Integer);
    store->Write("/t/d", 0.25);
    EXPECT_EQ(store->GetEntryType("/t/d"), ET::Type_Float);
    EXPECT_EQ(store->GetEntryType("/t/missing"), ET::Type_Unknown);
    EXPECT_EQ(store->GetEntryType("/t"), ET::Type_Unknown);
}

TEST(WxConfigEx, WritesWithoutAnEntryNameAreRefused)
{
    tvltest::TempDir dir;
    {
        auto store = openStore(dir);
        store->SetPath("/global");
        // The current path is /global, so an empty name would address the group itself; a name
        // that ends in a slash lacks an entry in the same way.
        EXPECT_FALSE(store->Write("", wxString("x")));
        EXPECT_FALSE(store->Write("/global/", 5L));
        EXPECT_FALSE(store->Write("sub/", 2.5));
        EXPECT_FALSE(store->Write("", true));
        EXPECT_TRUE(store->Write("ok", 1L));
        EXPECT_EQ(store->GetPath(), "/global");
    }
    auto store = openStore(dir);
    // Counts from the root through the subgroups as well, so a refused write that left a nameless
    // entry, or one in sub, would show.
    EXPECT_EQ(store->GetNumberOfEntries(true), 1u);
    EXPECT_EQ(store->ReadLong("/global/ok", 0), 1);
}

TEST(WxConfigEx, TextIsStoredAsWrittenWithoutExpandingVariables)
{
    tvltest::TempDir dir;
    // wxConfigBase expands $HOME and %PATH% on reading by default; here the text must come back as
    // written. A line break or a leading # or ; could be taken for the file's own syntax, so these
    // must survive as well.
    const wxString texts[] = {"$HOME/data", "${USER}", "%PATH%", "a\\b", "line1\nline2", "\"quoted\"",
                              "x=y", "#not a comment", "; nor this"};
    {
        auto store = openStore(dir);
        for (size_t i = 0; i < std::size(texts); ++i)
            store->Write(wxString::Format("/s/k%zu", i), texts[i]);
    }
    auto store = openStore(dir);
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(store->Read(wxString::Format("/s/k%zu", i), wxString()), texts[i]);
}

TEST(WxConfigEx, DefaultStoreLivesInTheUsersHome)
{
    tvltest::TempDir dir;
    // Points the home directory at the temporary one, so that the default constructor does not
    // open the real user's settings.
    tvltest::ScopedHome home(dir.path());
    {
        wxConfigEx store;
        EXPECT_EQ(store.GetAppName(), "Tavelor Evra 2010");
        EXPECT_EQ(store.GetVendorName(), "Corvanta");
        store.Write("/frame/height", 640L);
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ".Tavelor Evra 2010"));
    wxConfigEx again;
    EXPECT_EQ(again.ReadLong("/frame/height", 0), 640);
}

TEST(WxConfigEx, ReadsFallBackToTheGlobalFileAndWritesStayLocal)
{
    tvltest::TempDir dir;
    const std::string global = "[frame]\nwidth=1024\nheight=700\n";
    {
        std::ofstream out(dir.file("global.conf"));
        out << global;
    }
    {
        auto store = openStore(dir);
        EXPECT_EQ(store->ReadLong("/frame/width", 0), 1024);
        store->Write("/frame/height", 480L);
    }
    // Byte for byte the same: the store may not even rewrite the global file in another layout.
    EXPECT_EQ(slurp(dir.file("global.conf")), global);
    auto store = openStore(dir);
    // Height is in both files and the local 480 wins over 700; width is only in the global one.
    EXPECT_EQ(store->ReadLong("/frame/height", 0), 480);
    EXPECT_EQ(store->ReadLong("/frame/width", 0), 1024);
}

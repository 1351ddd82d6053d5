// Chart files as bytes and as files on disk: the zip, its document, and what the reader tells
// the user, against the real catalog indicators and the toolkit's zip and XML.
#include "../core/fake_data.h"
#include "ct_chart_file.h"
#include "ct_indicator_registry.h"
#include "ct_talib_indicator.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Converts through UTF-8 explicitly, so comparisons and failure messages do not depend on the
// locale.
std::string text(const wxString& s)
{
    return s.ToStdString(wxConvUTF8);
}

// A zip with the given entries, as another program might write it.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries)
{
    wxMemoryOutputStream out;
    {
        // The writer lives in its own block and is closed there, because closing writes the zip's
        // central directory. Bytes copied earlier would be an archive without its end.
        wxZipOutputStream zip(out);
        for (const auto& [name, body] : entries) {
            zip.PutNextEntry(name);
            zip.Write(body.data(), body.size());
        }
        zip.Close();
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A zip with one entry whose name is spelled as given: the toolkit's writer normalises names,
// so a stand-in of the same length is written and renamed in every header.
std::string zipWithRawName(const std::string& rawName, const std::string& body)
{
    // The same length keeps the name lengths and offsets stored in the archive valid, and the
    // checksum covers the body, not the name. The loop renames the local header and the central
    // directory alike. The name must be neither empty nor all q, since the search resumes at the
    // place just replaced, and the body must not put such a run of q into the archive.
    const std::string standIn(rawName.size(), 'q');
    std::string bytes = zipOf({{standIn, body}});
    for (std::size_t at = bytes.find(standIn); at != std::string::npos; at = bytes.find(standIn, at))
        bytes.replace(at, standIn.size(), rawName);
    return bytes;
}

std::vector<std::string> entryNames(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxZipInputStream zip(in);
    std::vector<std::string> names;
    // Each entry comes as a new object that the caller owns, so the smart pointer frees one when
    // it takes the next. Null marks the end of the archive.
    for (std::unique_ptr<wxZipEntry> e(zip.GetNextEntry()); e; e.reset(zip.GetNextEntry()))
        names.push_back(text(e->GetName()));
    return names;
}

// A label holds the indicator's name and parameters, as in "SMA(12)", so one list comparison
// checks kind, order and settings.
Names labels(const CtIndicatorVector& list)
{
    Names out;
    for (const auto& ind : list)
        out.push_back(text(ind->getLabel()));
    return out;
}

// One category holding one security, as a database answers by name and ticker.
class OneSecurityCategory : public tvlfake::Category {
public:
    wxString getName() const override { return "US.NYSE.STOCK"; }
    CtSecurity* getSecurity(const wxString& ticker) const override
    {
        // A new object for each request, as the caller takes it over. Tickers other than IBM give
        // null, which is how the reader's "could not be found" message for a security is reached.
        return ticker == "IBM" ? new tvlfake::Security(7, nullptr) : nullptr;
    }
};

class OneCategoryDatabase : public tvlfake::Database {
public:
    CtCategory* getCategory(const wxString& name) const override
    {
        // Names other than this one give null and lead to the message about the category.
        return name == "US.NYSE.STOCK" ? new OneSecurityCategory : nullptr;
    }
};

class ChartFile : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so the registry starts empty and is
    // filled here.
    void SetUp() override { addTaLibIndicators(registry); }

    CtObjectSmartPtr<CtIndicator> make(const char* name, int period = 0)
    {
        // Works on a clone, so that setting a parameter leaves the registry's prototype alone for
        // the next caller.
        CtObjectSmartPtr<CtIndicator> ind(registry.getIndicator(CtAtom(name))->clone(1));
        // A period of 0 keeps the indicator's defaults, which is how MACD comes out as (12, 26,
        // 9).
        if (period)
            EXPECT_EQ(0, ind->setOptParam(0, tvlfake::intValue(period)));
        return ind;
    }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = dir.file(name);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when the path is returned. Binary mode writes the zip's bytes unchanged, and an existing
        // file of that name is replaced.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    CtChartFileRead read(const std::string& path) const
    {
        // The full way a user's file takes: path, archive, document, then category and security
        // from the fake database. decodeChartFile, used directly in the round trip, starts from
        // the bytes and is given no database.
        return readChartFile(wxString::FromUTF8(path), &db, &registry);
    }

    static std::string chartXml(const std::string& attributes, const std::string& inner = "")
    {
        // Both arguments go in as they are, so the caller does any escaping the XML needs.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TavelorChart Version=\"1\"><CHART " + attributes + ">" +
               inner + "</CHART></TavelorChart>";
    }

    CtIndicatorRegistry registry;
    OneCategoryDatabase db;
    tvltest::TempDir dir;
};

TEST_F(ChartFile, WeeklyBarsWithHiddenVolumesAndIndicatorsRoundTrip)
{
    CtChartFileContent saved;
    saved.category = "US.NYSE.STOCK";
    saved.symbol = "IBM";
    // Style 2 is bars, where 1 is a line and 3 candles. Bars and weekly differ from what the
    // reader falls back to, candles and daily, so a lost attribute shows up as a wrong value.
    saved.style = 2;
    saved.period = Ct::eWeekly;
    saved.volumesShown = false;
    saved.indicators = {make("SMA", 12), make("RSI", 9), make("MACD")};

    const std::string bytes = encodeChartFile(saved);
    EXPECT_EQ(entryNames(bytes), (std::vector<std::string>{"chart.xml"}));

    CtChartFileContent back;
    ASSERT_EQ(decodeChartFile(bytes, back, &registry), CtChartFileStatus::eOk);
    EXPECT_EQ(back.category, "US.NYSE.STOCK");
    EXPECT_EQ(back.symbol, "IBM");
    EXPECT_EQ(back.style, 2);
    EXPECT_EQ(back.period, Ct::eWeekly);
    EXPECT_FALSE(back.volumesShown);
    EXPECT_EQ(labels(back.indicators), (Names{"SMA(12)", "RSI(9)", "MACD(12, 26, 9)"}));
    // The document read back writes the same document: nothing was lost on the way.
    EXPECT_EQ(chartFileXml(back), chartFileXml(saved));

    // Names outside ASCII come back as they went, whatever the locale.
    CtChartFileContent umlauts;
    umlauts.category = wxString::FromUTF8("DE.B\xC3\x96RSE");
    // The literal is split after \x9C because C is itself a hexadecimal digit: written in one
    // piece, the escape would swallow the letters CK.
    umlauts.symbol = wxString::FromUTF8("M\xC3\x9CNCHENER R\xC3\x9C" "CK");
    CtChartFileContent umlautsBack;
    ASSERT_EQ(decodeChartFile(encodeChartFile(umlauts), umlautsBack, &registry), CtChartFileStatus::eOk);
    EXPECT_EQ(text(umlautsBack.category), text(umlauts.category));
    EXPECT_EQ(text(umlautsBack.symbol), text(umlauts.symbol));

    // Every style and period comes back as it went.
    for (int style : {1, 2, 3})
        for (Ct::CtPeriod period : {Ct::eDaily, Ct::eWeekly, Ct::eMonthly, Ct::eQuarterly, Ct::eYearly}) {
            // New objects in each of the 15 combinations, so that nothing read earlier can pass
            // for a value read now.
            CtChartFileContent c, r;
            c.category = "C";
            c.symbol = "S";
            c.style = style;
            c.period = period;
            c.volumesShown = true;
            ASSERT_EQ(decodeChartFile(encodeChartFile(c), r, &registry), CtChartFileStatus::eOk);
            EXPECT_EQ(r.style, style);
            EXPECT_EQ(r.period, period);
            EXPECT_TRUE(r.volumesShown);
            EXPECT_TRUE(r.indicators.empty());
        }
}

TEST_F(ChartFile, DocumentIsTheGoldenXml)
{
    CtChartFileContent plain;
    plain.category = "DE.XETRA.STOCK";
    // Holds the four characters that need escaping in the attribute: the ampersand, both angle
    // brackets and the double quote.
    plain.symbol = "SAP & Co <\"1\">";
    plain.style = 1;
    plain.period = Ct::eMonthly;
    plain.volumesShown = true;
    // Only price and volume: no Indicators element at all.
    EXPECT_EQ(chartFileXml(plain), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<TavelorChart Version=\"1\">\n"
                                   "  <CHART CATEGORY=\"DE.XETRA.STOCK\" SYMBOL=\"SAP &amp; Co &lt;&quot;1&quot;&gt;\" "
                                   "STYLE=\"Line\" PERIODICITY=\"Monthly\" VOLUMES=\"Shown\"/>\n"
                                   "</TavelorChart>\n");

    CtChartFileContent withSma = plain;
    withSma.symbol = "SAP";
    withSma.style = 7; // any other value is written as candles
    // A period that is none of the five named ones is written as Daily, just as the unknown style
    // above becomes Candle.
    withSma.period = Ct::CtPeriod(3600);
    withSma.volumesShown = false;
    withSma.indicators = {make("SMA", 12)};
    // The indicator's own element is the indicator XML, indented one level deeper. A new
    // indicator's default line colour is chosen at random: it stands as a placeholder.
    const std::string xml = std::regex_replace(chartFileXml(withSma), std::regex(R"(rgb\([0-9, ]+\))"), "rgb(*)");
    EXPECT_EQ(xml, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<TavelorChart Version=\"1\">\n"
                   "  <CHART CATEGORY=\"DE.XETRA.STOCK\" SYMBOL=\"SAP\" STYLE=\"Candle\" "
                   "PERIODICITY=\"Daily\" VOLUMES=\"Hidden\">\n"
                   "    <Indicators>\n"
                   "      <SMA Index=\"0\">\n"
                   "        <Drawables>\n"
                   "          <SOLIDLINE Index=\"0\">\n"
                   "            <ColorScheme Name=\"UniColorScheme\">\n"
                   "              <Colors>\n"
                   "                <COLOR Color=\"rgb(*)\"/>\n"
                   "              </Colors>\n"
                   "            </ColorScheme>\n"
                   "            <Params>\n"
                   "              <DATA Type=\"Integer\" Value=\"0\"/>\n"
                   "            </Params>\n"
                   "          </SOLIDLINE>\n"
                   "        </Drawables>\n"
                   "        <OptionalParameters>\n"
                   "          <OptParam Name=\"Time Period\" Type=\"Integer\" Value=\"12\"/>\n"
                   "        </OptionalParameters>\n"
                   "      </SMA>\n"
                   "    </Indicators>\n"
                   "  </CHART>\n"
                   "</TavelorChart>\n");
}

// Attribute values match in any case. A style that is missing, empty or unknown reads as candles,
// and such a period as daily, without an error. Volumes are shown for "shown" alone, so "yes" and
// a missing attribute both hide them.
TEST_F(ChartFile, ReaderReadsAttributesAsTheFormatSays)
{
    struct Case {
        const char* attributes;
        int style;
        Ct::CtPeriod period;
        bool volumes;
    } cases[] = {
        {R"(CATEGORY="US.NYSE.STOCK" SYMBOL="IBM")", 3, Ct::eDaily, false},
        {R"(CATEGORY="US.NYSE.STOCK" SYMBOL="IBM" STYLE="bar" PERIODICITY="YEARLY" VOLUMES="shown")", 2,
         Ct::eYearly, true},
        {R"(CATEGORY="US.NYSE.STOCK" SYMBOL="IBM" STYLE="LINE" PERIODICITY="quarterly" VOLUMES="SHOWN")", 1,
         Ct::eQuarterly, true},
        {R"(CATEGORY="US.NYSE.STOCK" SYMBOL="IBM" STYLE="" PERIODICITY="hourly" VOLUMES="yes")", 3, Ct::eDaily,
         false},
        {R"(CATEGORY="US.NYSE.STOCK" SYMBOL="IBM" STYLE="Spline" PERIODICITY="" VOLUMES="Hidden")", 3, Ct::eDaily,
         false},
    };
    for (const Case& c : cases) {
        const CtChartFileRead r = read(write("c.tvlc", zipOf({{"chart.xml", chartXml(c.attributes)}})));
        EXPECT_EQ(text(r.error), "") << c.attributes;
        EXPECT_TRUE(r.security) << c.attributes;
        EXPECT_EQ(r.content.style, c.style) << c.attributes;
        EXPECT_EQ(r.content.period, c.period) << c.attributes;
        EXPECT_EQ(r.content.volumesShown, c.volumes) << c.attributes;
    }

    // The first CHART is the chart; the first Indicators element its list, in Index order.
    const std::string two = "<?xml version=\"1.0\"?><X><CHART CATEGORY=\"US.NYSE.STOCK\" SYMBOL=\"IBM\" "
                            "STYLE=\"Bar\"><Indicators><RSI Index=\"1\"/><SMA Index=\"0\"/></Indicators>"
                            "<Indicators><EMA Index=\"0\"/></Indicators></CHART><CHART CATEGORY=\"A\" SYMBOL=\"B\"/>"
                            "</X>";
    // The archive holds another entry first and the root element has a different name, and neither
    // may matter to the reader.
    const CtChartFileRead r = read(write("two.TVLC", zipOf({{"readme.txt", "hi"}, {"chart.xml", two}})));
    EXPECT_EQ(text(r.error), "") << "the extension in capitals, the entry not the first";
    EXPECT_EQ(r.content.style, 2);
    // The elements carry no parameters, so the defaults 30 and 14 apply. RSI stands first in the
    // file but has Index 1, so SMA with Index 0 comes before it, and EMA from the second list is
    // left out.
    EXPECT_EQ(labels(r.content.indicators), (Names{"SMA(30)", "RSI(14)"}));
}

TEST_F(ChartFile, ReaderTellsTheUserWhatIsWrong)
{
    const std::string good = chartXml(R"(CATEGORY="US.NYSE.STOCK" SYMBOL="IBM")");
    // The same text for every kind of damage below, so the cases differ in what is wrong and not
    // in what the user reads.
    const std::string corrupt = "Could not open because file supplied appears to be corrupt.";
    const std::string valid = zipOf({{"chart.xml", good}});
    // One byte over the limit. It is used twice: as the file itself, and as an entry, where the
    // blanks compress to a small archive. The size of the file then says nothing, and the entry's
    // unpacked size has to be caught.
    const std::string big(kMaxChartFileBytes + 1, ' ');
    std::string many;
    // The loop includes the limit itself and so makes one indicator too many. Each has its own
    // Index, which leaves the number as the one thing wrong and keeps this apart from the case of
    // two under one Index.
    for (unsigned i = 0; i <= kMaxChartIndicators; ++i)
        many += "<RSI Index=\"" + std::to_string(i) + "\"/>";
    std::string deep = "<TavelorChart><CHART CATEGORY=\"US.NYSE.STOCK\" SYMBOL=\"IBM\"><Indicators>";
    // Copied before any nested tags are added, so both documents start from the same valid
    // beginning.
    std::string hidden = deep;
    // A million open levels: the reader has to turn this into the ordinary message and not run out
    // of stack on the way.
    for (int i = 0; i < 1000000; ++i)
        deep += "<a>";
    // Start tags whose quoted value holds "/>" look closed to a count that ignores quotes.
    for (int i = 0; i < 200000; ++i)
        hidden += "<a b=\"/>\">";
    // The extension is judged apart from the content: the first two cases hold a valid archive and
    // still get "Invalid format.". The entry must be called exactly chart.xml, so another case, a
    // folder or a leading "./" or "/" counts as no chart at all.
    struct Case {
        const char* what;
        std::string name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"a zip with another extension", "c.zip", valid, "Invalid format."},
        {"no extension", "chart", valid, "Invalid format."},
        {"entry named in another case", "c.tvlc", zipOf({{"Chart.xml", good}}), corrupt},
        {"entry in a folder", "c.tvlc", zipOf({{"x/chart.xml", good}}), corrupt},
        {"entry named ./chart.xml", "c.tvlc", zipWithRawName("./chart.xml", good), corrupt},
        {"entry named /chart.xml", "c.tvlc", zipWithRawName("/chart.xml", good), corrupt},
        {"not a zip at all", "c.tvlc", "PK\x03\x04 this is not really a zip archive", corrupt},
        {"an empty file", "c.tvlc", "", corrupt},
        {"a zip cut short", "c.tvlc", valid.substr(0, valid.size() / 2), corrupt},
        {"an entry that is not XML", "c.tvlc", zipOf({{"chart.xml", "<TavelorChart><CHART"}}), corrupt},
        {"no CHART element", "c.tvlc", zipOf({{"chart.xml", "<TavelorChart Version=\"1\"/>"}}), corrupt},
        {"no CATEGORY", "c.tvlc", zipOf({{"chart.xml", chartXml(R"(SYMBOL="IBM")")}}), corrupt},
        {"no SYMBOL", "c.tvlc", zipOf({{"chart.xml", chartXml(R"(CATEGORY="US.NYSE.STOCK")")}}), corrupt},
        {"two indicators under one Index", "c.tvlc",
         zipOf({{"chart.xml", chartXml(R"(CATEGORY="US.NYSE.STOCK" SYMBOL="IBM")",
                                       R"(<Indicators><SMA Index="0"/><RSI Index="0"/></Indicators>)")}}),
         corrupt},
        {"more indicators than a chart can show", "c.tvlc",
         zipOf({{"chart.xml", chartXml(R"(CATEGORY="US.NYSE.STOCK" SYMBOL="IBM")", "<Indicators>" + many + "</Indicators>")}}),
         corrupt},
        {"a file too large to be a chart", "c.tvlc", big, corrupt},
        {"an entry too large to be a chart", "c.tvlc", zipOf({{"chart.xml", big}}), corrupt},
        {"an entry nested deeper than a chart", "c.tvlc", zipOf({{"chart.xml", deep}}), corrupt},
        {"deep nesting behind quoted values", "c.tvlc", zipOf({{"chart.xml", hidden}}), corrupt},
        // The parser takes time that grows with the square of one value's length.
        {"a value longer than any chart holds", "c.tvlc",
         zipOf({{"chart.xml", chartXml("CATEGORY=\"" + std::string(1 << 20, 'x') + "\" SYMBOL=\"IBM\"")}}), corrupt},
        {"unknown category", "c.tvlc", zipOf({{"chart.xml", chartXml(R"(CATEGORY="UK.LSE.STOCK" SYMBOL="IBM")")}}),
         "Category UK.LSE.STOCK could not be found."},
        {"unknown security", "c.tvlc", zipOf({{"chart.xml", chartXml(R"(CATEGORY="US.NYSE.STOCK" SYMBOL="KO")")}}),
         "Security KO could not be found."},
    };
    for (const Case& c : cases) {
        // Most cases share the name c.tvlc; each write replaces the file of the case before.
        const CtChartFileRead r = read(write(c.name, c.bytes));
        EXPECT_EQ(text(r.error), c.message) << c.what;
        // An error and a security exclude each other, so a caller may test either one.
        EXPECT_FALSE(r.security) << c.what;
    }

    // The renaming itself leaves a sound archive.
    EXPECT_EQ(text(read(write("raw.tvlc", zipWithRawName("chart.xml", good))).error), "");
    // The path is formed without writing a file there, and the missing file gets its own message
    // instead of the one for damage.
    EXPECT_EQ(text(read(dir.file("missing.tvlc")).error), "File does not exist.\nPlease select an existing file.");
    // The path runs on through a regular file as if it were a folder. Just the presence of an
    // error is checked, not its wording.
    const CtChartFileRead folder = read(write("folder.tvlc", valid) + "/..");
    EXPECT_FALSE(folder.error.empty()) << "a path that is no file";
}

// Slash and backslash each become an underscore while dots stay. "../../etc\x" has two slashes and
// one backslash and turns into ".._.._etc_x", a single name that can no longer lead into another
// folder.
TEST_F(ChartFile, TickerBecomesAFileNameWithoutSeparators)
{
    EXPECT_EQ(text(chartFileNameOf("IBM")), "IBM");
    EXPECT_EQ(text(chartFileNameOf("BRK/B")), "BRK_B");
    EXPECT_EQ(text(chartFileNameOf("../../etc\\x")), ".._.._etc_x");
}

} // namespace

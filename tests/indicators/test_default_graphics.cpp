// Default graphics of the catalog indicators and their XML documents, with the chart's real
// drawable kinds and colour schemes. Random colours come from a fixed source here.
#include "ct_color_scheme.h"
#include "ct_curve.h"
#include "ct_errors.h"
#include "ct_horz_line.h"
#include "ct_indicator_registry.h"
#include "ct_indicator_xml.h"
#include "ct_talib_indicator.h"
#include "ct_template.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <clocale>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Converts through UTF-8 and not through the current locale, so the result does not change while a
// test has switched the locale.
std::string text(const wxString& s)
{
    return s.ToStdString(wxConvUTF8);
}

// Takes the place of the random source. A line whose colour is drawn at random therefore shows up
// as rgb(12, 34, 56) in the expected texts.
wxColour fixedColour()
{
    return wxColour(12, 34, 56);
}

// Shortens a binding to one word: "-" for none, the number for a constant, "out0" for output 0 of
// self, "other0" for output 0 of another indicator, and "kind" with a number for the rest.
// Comparing the indicator by address is what lets the clone test tell a rebound copy from one
// still tied to its original.
std::string bindingText(const CtSeriesId& id, const CtIndicator* self)
{
    if (id.isInvalid()) return "-";
    if (id.kind == eConstant) {
        std::ostringstream s;
        // A stream prints 70.0 as "70" and 80.125 as "80.125", which is why the expected lines
        // carry no trailing zeros. With the default precision, constants that differ beyond six
        // significant digits would look equal.
        s << id.value;
        return s.str();
    }
    if (id.kind == eIndicatorOutput)
        return (id.indicator.get() == self ? "out" : "other") + std::to_string(id.outputIndex);
    return "kind" + std::to_string(id.kind);
}

// Serves drawables and colour schemes alike, since both offer getParamInfos and getSeries. Each
// pair starts with a space, so the result can be appended directly to a name. The order is that of
// getParamInfos.
template <class T>
std::string paramsText(const T& holder, const CtIndicator* self)
{
    std::string out;
    for (const CtDataInfo& info : holder.getParamInfos())
        out += " " + std::string(info.key) + "=" + bindingText(holder.getSeries(info.key), self);
    return out;
}

// One line per drawable: kind, bindings, scheme kind with its colours and bindings.
Lines describe(CtIndicator& ind)
{
    Lines out;
    // Asking with true makes the default drawables when the indicator has none, so describing an
    // indicator can change it. A test that wants to see just what was loaded has to use false.
    for (const auto& d : ind.getDrawables(true)) {
        std::string line = std::string(d->getName()) + paramsText(*d, &ind);
        // A drawable without a scheme gives null here, and its line then ends after the bindings,
        // with no " | " part.
        if (const CtColorScheme* scheme = d->getColorScheme(false)) {
            line += " | " + std::string(scheme->getName());
            for (const CtColorInfo& c : scheme->getColorInfos()) {
                wxColour colour;
                scheme->getColor(c.key, colour);
                // CSS syntax spells an opaque colour as rgb(r, g, b). The saved documents may use
                // a name for the same colour: red there is rgb(255, 0, 0) here.
                line += " " + std::string(c.key) + "=" + text(colour.GetAsString(wxC2S_CSS_SYNTAX));
            }
            // A scheme can have series of its own, as the SAR scheme does; they follow the colours
            // on the line.
            line += paramsText(*scheme, &ind);
        }
        out.push_back(line);
    }
    return out;
}

// Gives each test its own registry of the TA-Lib indicators, installs it for the whole application
// and fixes the random colours. Both global settings are undone afterwards, so the tests do not
// depend on the order in which they run.
class DefaultGraphics : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The earlier source is kept so that TearDown can put it back for other tests in the same
        // program.
        previous = setRandomColourSource(&fixedColour);
        addTaLibIndicators(registry);
        // The application now points at a member of this fixture. TearDown must clear that pointer
        // before the fixture is destroyed, or it would refer to a dead registry.
        setAppIndicatorRegistry(&registry);
    }
    void TearDown() override
    {
        setAppIndicatorRegistry(nullptr);
        setRandomColourSource(previous);
    }
    // Hands out a clone, so a test can change parameters and graphics without touching the
    // prototype that the registry keeps. An unknown name records a failure and gives a null
    // pointer.
    CtObjectSmartPtr<CtIndicator> make(const char* name)
    {
        CtIndicator* prototype = registry.getIndicator(CtAtom(name));
        EXPECT_TRUE(prototype) << name;
        return CtObjectSmartPtr<CtIndicator>(prototype ? prototype->clone(1) : nullptr);
    }
    std::string document(const CtIndicatorVector& list)
    {
        wxXmlDocument doc;
        // SetRoot passes the node to the document, which deletes it together with the rest of the
        // tree; it must not be freed here.
        wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "TavelorTemplate");
        root->AddAttribute("Version", "1");
        doc.SetRoot(root);
        writeIndicatorsXml(root, list);
        wxStringOutputStream out;
        // The indentation of two spaces is part of the golden texts and of the fragment searched
        // for in the bindings test. Changing it breaks them although the content stays the same.
        doc.Save(out, 2);
        return text(out.GetString());
    }

    CtIndicatorRegistry registry;
    CtRandomColourSource previous = nullptr;
};

TEST_F(DefaultGraphics, LayoutsOfTheWellKnownFunctions)
{
    // The expected lines are compared as a whole vector, so the order of the drawables counts as
    // well as their content.
    struct Case {
        const char* name;
        Lines drawables;
    };
    // Stops right after "ASC_COLOR=", so the SAR check covers the kind, the binding and the scheme
    // but leaves the colour values open.
    const std::string sar = "MARKS DATA=out0 | SarColorScheme ASC_COLOR=";
    // In the RSI case, each level comes as a dotted line followed by the area beyond it: 70 with a
    // mountain, 30 with an inverted one, and the curve comes last. In BBANDS, output 0 is the
    // upper edge, 1 the middle and 2 the lower edge, as the band's bindings show.
    const Case cases[] = {
        {"RSI",
         {"HORZLINE YOffset=70 | UniColorScheme COLOR=rgb(10, 0, 0)",
          "MOUNTAIN CLIFF=out0 BASE=70 | UniColorScheme COLOR=rgb(255, 0, 0)",
          "HORZLINE YOffset=30 | UniColorScheme COLOR=rgb(0, 10, 0)",
          "INVERTEDMOUNTAIN CLIFF=out0 BASE=30 | UniColorScheme COLOR=rgb(0, 255, 0)",
          "SOLIDLINE DATA=out0 | UniColorScheme COLOR=rgb(0, 0, 0)"}},
        {"BBANDS",
         {"MOUNTAINBAND LOWER_CLIFF=out2 UPPER_CLIFF=out0 | UniColorScheme COLOR=rgb(231, 231, 190)",
          "SHORTDASHLINE DATA=out1 | UniColorScheme COLOR=rgb(175, 175, 145)",
          "SOLIDLINE DATA=out0 | UniColorScheme COLOR=rgb(255, 0, 0)",
          "SOLIDLINE DATA=out2 | UniColorScheme COLOR=rgb(0, 0, 255)"}},
        {"ACCBANDS",
         {"MOUNTAINBAND LOWER_CLIFF=out2 UPPER_CLIFF=out0 | UniColorScheme COLOR=rgb(220, 220, 0)",
          "SHORTDASHLINE DATA=out1 | UniColorScheme COLOR=rgb(175, 175, 145)"}},
        {"ADX",
         {"MOUNTAIN CLIFF=out0 BASE=0 | UniColorScheme COLOR=rgb(228, 228, 200)",
          "MOUNTAIN CLIFF=out0 BASE=20 | UniColorScheme COLOR=rgb(255, 255, 0)",
          "SOLIDLINE DATA=out0 | UniColorScheme COLOR=rgb(0, 0, 0)",
          "SOLIDLINE DATA=out1 | UniColorScheme COLOR=rgb(0, 255, 0)",
          "SOLIDLINE DATA=out2 | UniColorScheme COLOR=rgb(255, 0, 0)"}},
        {"STOCH",
         {"SOLIDLINE DATA=out0 | UniColorScheme COLOR=rgb(0, 0, 255)",
          "SOLIDLINE DATA=out1 | UniColorScheme COLOR=rgb(255, 0, 0)"}},
        {"STOCHF",
         {"SOLIDLINE DATA=out0 | UniColorScheme COLOR=rgb(0, 0, 255)",
          "SOLIDLINE DATA=out1 | UniColorScheme COLOR=rgb(255, 0, 0)"}},
        // By the output flags and names.
        {"MACD",
         {"SOLIDLINE DATA=out0 | UniColorScheme COLOR=rgb(12, 34, 56)",
          "LONGDASHLINE DATA=out1 | UniColorScheme COLOR=rgb(255, 0, 0)",
          "HISTOGRAM DATA=out2 | UniColorScheme COLOR=rgb(200, 200, 0)"}},
        {"AROON",
         {"LONGDASHLINE DATA=out0 | UniColorScheme COLOR=rgb(255, 0, 0)",
          "SOLIDLINE DATA=out1 | UniColorScheme COLOR=rgb(0, 255, 0)"}},
        {"BOP", {"HISTOGRAM DATA=out0 | UniColorScheme COLOR=rgb(200, 200, 0)"}},
        {"SMA", {"SOLIDLINE DATA=out0 | UniColorScheme COLOR=rgb(12, 34, 56)"}},
    };
    for (const Case& c : cases) {
        CtObjectSmartPtr<CtIndicator> ind = make(c.name);
        EXPECT_EQ(c.drawables, describe(*ind)) << c.name;
    }
    // SAR and SAREXT: marks coloured by the SAR scheme, whose SAR series is the output itself.
    for (const char* name : {"SAR", "SAREXT"}) {
        CtObjectSmartPtr<CtIndicator> ind = make(name);
        const Lines d = describe(*ind);
        ASSERT_EQ(1u, d.size()) << name;
        // A find result of 0 means that the line begins with the text, not merely that it contains
        // it.
        EXPECT_EQ(0u, d[0].find(sar)) << d[0];
        EXPECT_NE(std::string::npos, d[0].find(" SAR=out0")) << d[0];
    }
}

TEST_F(DefaultGraphics, HorizontalLinesAreDottedAndDefaultsAreMadeOnce)
{
    CtObjectSmartPtr<CtIndicator> rsi = make("RSI");
    // A freshly cloned indicator has no drawables yet. They come into being on the first call with
    // true, and later calls return the same objects.
    EXPECT_TRUE(rsi->getDrawables(false).empty());
    const CtDrawableVector& d = rsi->getDrawables(true);
    ASSERT_EQ(5u, d.size());
    // Positions 0 and 2 are the level lines at 70 and 30. The cast also proves the class, since a
    // drawable of another kind would give null.
    for (unsigned i : {0u, 2u}) {
        const auto* line = dynamic_cast<const CtHorzLine*>(d[i].get());
        ASSERT_TRUE(line);
        EXPECT_EQ(wxPENSTYLE_DOT, line->getPenStyle());
    }
    EXPECT_EQ(d[4].get(), rsi->getDrawables(true)[4].get()) << "kept, not rebuilt";
    // Three bindings to its output besides the test's own reference.
    EXPECT_EQ(3u, rsi->numRefs() - 1);
}

TEST_F(DefaultGraphics, CloneRebindsTheDefaultGraphicsToTheCopy)
{
    CtObjectSmartPtr<CtIndicator> rsi = make("RSI");
    // The period is moved from its default of 14, so the label RSI(9) on the copy proves that the
    // parameters were cloned too.
    rsi->setOptParam(0, CtValue{eInt32, {.i32 = 9}});
    // Describing the original also makes its default graphics, so there is something for the clone
    // to copy.
    const Lines original = describe(*rsi);
    CtObjectSmartPtr<CtIndicator> copy(rsi->clone(7));
    // Each list is described relative to its own indicator. A copy whose curves still pointed at
    // the original would read "other0" where "out0" is expected.
    EXPECT_EQ(original, describe(*copy)) << "bound to the copy itself, constants kept";
    EXPECT_EQ("RSI(9)", text(copy->getLabel()));
    EXPECT_NE(rsi->getDrawables(false)[0].get(), copy->getDrawables(false)[0].get());
    EXPECT_NE(rsi->getDrawables(false)[0]->getColorScheme(false), copy->getDrawables(false)[0]->getColorScheme(false));
    // Both free themselves when their last outside holder lets go.
    copy = nullptr;
    rsi = nullptr;
}

// The colour depends on the current second, so two calls are equal just when they fall in the same
// one. That is why the other tests use a fixed source.
TEST(RandomColours, TimeSeededColoursOfOneSecondAreEqual)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const wxColour a = timeSeededRandomColour(), b = timeSeededRandomColour();
        // If the clock moved on between the two readings, the colours may differ for a good
        // reason, so the attempt is thrown away. After three such attempts the test ends without
        // having compared anything.
        if (std::time(nullptr) != before) continue;
        EXPECT_EQ(a, b);
        EXPECT_LT(a.Red(), 255);
        EXPECT_LT(a.Green(), 255);
        EXPECT_LT(a.Blue(), 255);
        return;
    }
}

// Pins the saved form to the last character. The DATA value is the output's index, not a reading
// of the series, and the parameter is stored under its display name with the default period of 30.
TEST_F(DefaultGraphics, GoldenSmaDocument)
{
    CtObjectSmartPtr<CtIndicator> sma = make("SMA");
    EXPECT_EQ(R"xml(<?xml version="1.0" encoding="UTF-8"?>
<TavelorTemplate Version="1">
  <SMA Index="0">
    <Drawables>
      <SOLIDLINE Index="0">
        <ColorScheme Name="UniColorScheme">
          <Colors>
            <COLOR Color="rgb(12, 34, 56)"/>
          </Colors>
        </ColorScheme>
        <Params>
          <DATA Type="Integer" Value="0"/>
        </Params>
      </SOLIDLINE>
    </Drawables>
    <OptionalParameters>
      <OptParam Name="Time Period" Type="Integer" Value="30"/>
    </OptionalParameters>
  </SMA>
</TavelorTemplate>
)xml",
              document(CtIndicatorVector{sma}));
}

TEST_F(DefaultGraphics, GoldenRsiDocumentUnderACommaLocale)
{
    // The returned pointer refers to storage that the next setlocale call may overwrite, so the
    // name is copied into a string before the locale is changed.
    const std::string previousLocale = std::setlocale(LC_ALL, nullptr);
    // When the locale is missing, setlocale returns null and changes nothing. The result is kept
    // and checked later, because the document check alone would then pass without proving anything
    // about commas.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    CtObjectSmartPtr<CtIndicator> rsi = make("RSI");
    // The document has to be produced while the comma locale is active: its reals must still read
    // 70.000000 and not 70,000000.
    const std::string xml = document(CtIndicatorVector{rsi});
    // The old locale comes back before the checks, so it is restored even when they fail.
    std::setlocale(LC_ALL, previousLocale.c_str());
    EXPECT_TRUE(german) << "the comma-decimal locale is generated on this machine";
    // Constants are stored as Real and outputs as Integer, and that type is what tells BASE from
    // CLIFF in the file. BASE is written before CLIFF although the drawable lists them the other
    // way round. Pure red and black appear by name, the other colours as rgb.
    EXPECT_EQ(R"xml(<?xml version="1.0" encoding="UTF-8"?>
<TavelorTemplate Version="1">
  <RSI Index="0">
    <Drawables>
      <HORZLINE Index="0">
        <ColorScheme Name="UniColorScheme">
          <Colors>
            <COLOR Color="rgb(10, 0, 0)"/>
          </Colors>
        </ColorScheme>
        <Params>
          <YOffset Type="Real" Value="70.000000"/>
        </Params>
      </HORZLINE>
      <MOUNTAIN Index="1">
        <ColorScheme Name="UniColorScheme">
          <Colors>
            <COLOR Color="red"/>
          </Colors>
        </ColorScheme>
        <Params>
          <BASE Type="Real" Value="70.000000"/>
          <CLIFF Type="Integer" Value="0"/>
        </Params>
      </MOUNTAIN>
      <HORZLINE Index="2">
        <ColorScheme Name="UniColorScheme">
          <Colors>
            <COLOR Color="rgb(0, 10, 0)"/>
          </Colors>
        </ColorScheme>
        <Params>
          <YOffset Type="Real" Value="30.000000"/>
        </Params>
      </HORZLINE>
      <INVERTEDMOUNTAIN Index="3">
        <ColorScheme Name="UniColorScheme">
          <Colors>
            <COLOR Color="rgb(0, 255, 0)"/>
          </Colors>
        </ColorScheme>
        <Params>
          <BASE Type="Real" Value="30.000000"/>
          <CLIFF Type="Integer" Value="0"/>
        </Params>
      </INVERTEDMOUNTAIN>
      <SOLIDLINE Index="4">
        <ColorScheme Name="UniColorScheme">
          <Colors>
            <COLOR Color="black"/>
          </Colors>
        </ColorScheme>
        <Params>
          <DATA Type="Integer" Value="0"/>
        </Params>
      </SOLIDLINE>
    </Drawables>
    <OptionalParameters>
      <OptParam Name="Time Period" Type="Integer" Value="14"/>
    </OptionalParameters>
  </RSI>
</TavelorTemplate>
)xml",
              xml);
}

TEST_F(DefaultGraphics, BindingsToPricesAndOtherIndicatorsAreNotCarried)
{
    CtObjectSmartPtr<CtIndicator> sar = make("SAR"), sma = make("SMA");
    CtDrawable* marks = sar->getDrawables(true)[0].get();
    // Binds the scheme's series to the closing price, which is no output of the indicator and so
    // has no index that the document could carry.
    marks->getColorScheme(false)->setSeries(CtAtom("SAR"), CtSeriesId(eClose, nullptr, -1, 0.0));
    // Here the line of one indicator follows an output of another. Writing just the index 0 would
    // wrongly tie it to SMA's own output after loading.
    sma->getDrawables(true)[0]->setSeries(CtAtom("DATA"), makeIndicatorSeriesId(sar.get(), 0));
    const std::string xml = document(CtIndicatorVector{sar, sma});
    // The two cases leave different traces: the scheme's series stays as an element without a
    // value, while the drawable's parameter is missing altogether and leaves an empty Params.
    EXPECT_NE(std::string::npos, xml.find("<DataParams>\n            <SAR/>\n          </DataParams>")) << xml;
    EXPECT_NE(std::string::npos, xml.find("<SOLIDLINE Index=\"0\">")) << xml;
    EXPECT_NE(std::string::npos, xml.find("<Params/>")) << xml;

    wxXmlDocument doc;
    wxStringInputStream in(wxString::FromUTF8(xml));
    ASSERT_TRUE(doc.Load(in));
    CtIndicatorVector back;
    // Loading the same text back shows that neither trace is read as a binding to output 0: both
    // series must come back unbound.
    ASSERT_EQ(eNoError, readIndicatorsXml(doc.GetRoot(), back));
    ASSERT_EQ(2u, back.size());
    const CtColorScheme* scheme = back[0]->getDrawables(false)[0]->getColorScheme(false);
    EXPECT_TRUE(scheme->getSeries(CtAtom("SAR")).isInvalid());
    EXPECT_TRUE(back[1]->getDrawables(false)[0]->getSeries(CtAtom("DATA")).isInvalid());
    // Cuts the tie from SMA's line to SAR, so neither indicator is held through the other when the
    // test ends.
    sma->getDrawables(false)[0]->setSeries(CtAtom("DATA"), CtSeriesId());
}

TEST_F(DefaultGraphics, ReaderBindsByOutputCountAndKeepsDefaultsForBadColours)
{
    wxXmlDocument doc;
    // MACD has outputs 0 to 2, so the Value 3 on the first solid line binds nothing. Index 1 is
    // used twice, first by a histogram and then by the solid line that stays. The unknown kind at
    // Index 2 leaves a gap that is closed up, and the DOTTEDLINE, which has no Index, does not
    // appear in the result.
    wxStringInputStream in(R"xml(<T>
      <MACD Index="0"><Drawables>
        <HISTOGRAM Index="1"><Params><DATA Type="Integer" Value="2"/></Params></HISTOGRAM>
        <HISTOGRAM Index="4"><Params><DATA Type="Integer" Value="2"/></Params>
          <ColorScheme Name="UniColorScheme"><Colors><COLOR Color="no such colour"/></Colors></ColorScheme></HISTOGRAM>
        <SOLIDLINE Index="0"><Params><DATA Type="Integer" Value="3"/></Params>
          <ColorScheme Name="UniColorScheme"><Colors><COLOR/><NOKEY Color="red"/></Colors></ColorScheme></SOLIDLINE>
        <SOLIDLINE Index="1"><Params><DATA Type="Integer" Value="1"/></Params>
          <ColorScheme Name="UniColorScheme"><Colors><COLOR Color="rgb(1, 2, 3)"/></Colors></ColorScheme></SOLIDLINE>
        <NOSUCHKIND Index="2"/>
        <DOTTEDLINE><Params><DATA Type="Integer" Value="0"/></Params></DOTTEDLINE>
        <DASHDOTLINE Index="3"><Params><DATA Type="Integer" Value="0"/></Params>
          <ColorScheme Name="NoSuchScheme"/></DASHDOTLINE>
      </Drawables></MACD>
      <EMA Index="1"><Drawables><NOSUCHKIND Index="0"/></Drawables></EMA>
    </T>)xml");
    ASSERT_TRUE(doc.Load(in));
    CtIndicatorVector list;
    ASSERT_EQ(eNoError, readIndicatorsXml(doc.GetRoot(), list));
    // EMA counts as read even though its one drawable is of an unknown kind: a bad graphic does
    // not cost the indicator or the document.
    ASSERT_EQ(2u, list.size());
    // Index order; a later element of the same Index replaces the earlier one; a kind or scheme
    // the program does not know is left out; an output index past the outputs binds nothing.
    EXPECT_EQ((Lines{"SOLIDLINE DATA=- | UniColorScheme COLOR=rgb(0, 0, 0)",
                     "SOLIDLINE DATA=out1 | UniColorScheme COLOR=rgb(1, 2, 3)",
                     "DASHDOTLINE DATA=out0",
                     "HISTOGRAM DATA=out2 | UniColorScheme COLOR=rgb(0, 0, 0)"}),
              [&] {
                  // Builds the lines by hand with getDrawables(false), so it shows what the reader
                  // made and never fills in defaults. An unreadable or missing colour comes out as
                  // rgb(0, 0, 0), the value the scheme had before.
                  Lines d;
                  for (const auto& dr : list[0]->getDrawables(false)) {
                      std::string line = std::string(dr->getName()) + paramsText(*dr, list[0].get());
                      if (const CtColorScheme* s = dr->getColorScheme(false)) {
                          wxColour c;
                          s->getColor(CtAtom("COLOR"), c);
                          line += " | " + std::string(s->getName()) + " COLOR=" + text(c.GetAsString(wxC2S_CSS_SYNTAX));
                      }
                      d.push_back(line);
                  }
                  return d;
              }());
    // Nothing readable: the defaults are made on first use.
    EXPECT_TRUE(list[1]->getDrawables(false).empty());
    // The empty list left by the reader does not block the defaults: the first call with true
    // still makes EMA's single line.
    EXPECT_EQ(1u, list[1]->getDrawables(true).size());
}

TEST_F(DefaultGraphics, TemplateRoundTripKeepsLabelsGraphicsBindingsAndColours)
{
    tvltest::TempDir dir;
    CtTemplate t;
    // The order fixes the positions used below: RSI is at 1, BBANDS at 2 and MACD at 3. A name put
    // in front of them would shift the later edits to the wrong indicators.
    for (const char* name : {"SMA", "RSI", "BBANDS", "MACD", "SAR", "ADX", "STOCHRSI", "HT_TRENDLINE"})
        t.addIndicator(make(name), 1000);
    // Some changes of the user's: parameters, a colour, a constant and a replaced graphic.
    CtIndicator* bb = const_cast<CtIndicator*>(t.indicAt(2));
    bb->setOptParam(1, CtValue{eDouble, {.d = 2.75}});
    // Drawable 2 of BBANDS is the solid line on output 0, red by default, so a file that lost the
    // change would show rgb(255, 0, 0) again.
    bb->getDrawables(true)[2]->getColorScheme(false)->setColor(CtAtom("COLOR"), wxColour(1, 200, 3));
    CtIndicator* rsi = const_cast<CtIndicator*>(t.indicAt(1));
    // 80.125 has an exact binary form and needs three decimals, so it survives being written as
    // text with six decimals and would reveal any shorter rounding.
    rsi->getDrawables(true)[0]->setSeries(CtAtom("YOffset"), CtSeriesId(eConstant, nullptr, -1, 80.125));
    CtIndicator* macd = const_cast<CtIndicator*>(t.indicAt(3));
    CtObjectSmartPtr<CtDrawable> dots(new CtDottedCurve);
    dots->setSeries(CtAtom("DATA"), makeIndicatorSeriesId(macd, 1));
    // MACD's three default graphics give way to a single dotted line on output 1. If the loader
    // made defaults in place of the stored list, the comparison would find three lines.
    macd->setDrawables(CtDrawableVector{dots});

    // Labels and drawable lines go into one flat list, so a single comparison covers the
    // parameters, the order of the indicators and their graphics.
    Lines before;
    for (unsigned i = 0; i < t.numIndics(); ++i) {
        CtIndicator* ind = const_cast<CtIndicator*>(t.indicAt(i));
        before.push_back(text(ind->getLabel()));
        for (const std::string& d : describe(*ind)) before.push_back(d);
    }

    const wxFileName f(wxString::FromUTF8(dir.file("all.tvlt")));
    ASSERT_EQ(eNoError, t.saveToFile(f));
    CtTemplate back;
    // Loads into a fresh template, so nothing from the saved one can hide a value missing from the
    // file.
    ASSERT_EQ(eNoError, back.loadFromFile(f));
    Lines after;
    for (unsigned i = 0; i < back.numIndics(); ++i) {
        CtIndicator* ind = const_cast<CtIndicator*>(back.indicAt(i));
        after.push_back(text(ind->getLabel()));
        for (const std::string& d : describe(*ind)) after.push_back(d);
    }
    EXPECT_EQ(before, after);
    EXPECT_EQ(1u, back.indicAt(0)->numRefs() - 1) << "the template and the line's binding";
}

} // namespace

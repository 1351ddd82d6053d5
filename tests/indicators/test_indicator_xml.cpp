// Indicator XML and template files, against the real catalog indicators and the toolkit's XML.
#include "ct_color_scheme.h"
#include "ct_errors.h"
#include "ct_indicator_registry.h"
#include "ct_indicator_xml.h"
#include "ct_ta_catalog.h"
#include "ct_talib_indicator.h"
#include "ct_template.h"
#include "ct_values.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tvltest::intValue;
using tvltest::realValue;

using Names = std::vector<std::string>;

// Converts through UTF-8 explicitly, so the comparisons do not depend on the process locale, which
// one test below changes.
std::string text(const wxString& s)
{
    return s.ToStdString(wxConvUTF8);
}

// An unknown name records a failure without ending the test, since the check is an EXPECT.
const CtTaFunction* function(const char* name)
{
    const CtTaFunction* h = nullptr;
    EXPECT_EQ(TA_SUCCESS, CtTaCatalog::getFuncHandle(name, &h)) << name;
    return h;
}

// A catalog indicator whose copies count themselves, to see that nothing read is leaked or
// freed twice.
struct Counted : TaLibIndicator {
    Counted(const char* name, int* live) : TaLibIndicator(::function(name)), live(live), fname(name) { ++*live; }
    ~Counted() override { --*live; }
    // A copy goes through the constructor and is counted there. It is built afresh from the
    // function name, so it starts with default parameters, not those of the object cloned.
    CtIndicator* clone(int) const override { return new Counted(fname, live); }
    // The counter belongs to the test and is written by every destructor, so tests declare it
    // before the registry that holds the prototypes and it is destroyed after them.
    int* live;
    const char* fname;
};

// Parses a document text; the root element, or null.
struct Doc {
    explicit Doc(const std::string& xml)
    {
        wxMemoryInputStream in(xml.data(), xml.size());
        ok = doc.Load(in, "UTF-8");
    }
    // The node belongs to doc, so the Doc must stay alive as long as the pointer or anything below
    // it is used.
    const wxXmlNode* root() const { return ok ? doc.GetRoot() : nullptr; }
    wxXmlDocument doc;
    bool ok = false;
};

// Indents by two spaces, which the text fragments compared below rely on.
std::string serialize(wxXmlDocument& doc)
{
    wxStringOutputStream out;
    doc.Save(out, 2);
    return text(out.GetString());
}

// Switches the locale of the whole process and puts the old one back on leaving the scope, also
// when a failed assertion returns early.
class ScopedLocale {
public:
    // Calling setlocale with null only asks for the current name. The answer is copied into a
    // string because a later setlocale call may overwrite the buffer it points to.
    explicit ScopedLocale(const char* name) : previous(std::setlocale(LC_ALL, nullptr))
    {
        // When the locale is not installed the call changes nothing and ok stays false, so the
        // test can skip itself.
        ok = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous.c_str()); }
    bool ok = false;

private:
    std::string previous;
};

// The application's registry holds the offered catalog indicators for each test.
class IndicatorXml : public ::testing::Test {
protected:
    void SetUp() override
    {
        addTaLibIndicators(registry);
        setAppIndicatorRegistry(&registry);
    }
    // The application pointer refers to a member of this fixture, so it is cleared before that
    // member is destroyed.
    void TearDown() override { setAppIndicatorRegistry(nullptr); }

    // Hands out a clone, so a test can change parameters without disturbing the prototype that
    // later reads are cloned from. The name must be registered, as the lookup result is used
    // directly.
    CtObjectSmartPtr<CtIndicator> make(const char* name)
    {
        return CtObjectSmartPtr<CtIndicator>(registry.getIndicator(CtAtom(name))->clone(1));
    }

    CtIndicatorRegistry registry;
};

// A label includes the parameter values, as in "SMA(12)", so one comparison checks which
// indicators were read, their order and their settings.
Names labels(const CtIndicatorVector& list)
{
    Names out;
    for (const auto& ind : list) out.push_back(text(ind->getLabel()));
    return out;
}

TEST_F(IndicatorXml, ReadListInIndexOrderSkippingWhatItDoesNotKnow)
{
    Doc doc(R"(<T>
      <SMA Index="2"><OptionalParameters><OptParam Name="Time Period" Type="Integer" Value="12"/></OptionalParameters></SMA>
      <NVIMA Index="3"/>
      <CDLDOJI Index="4"/>
      <NOSUCH Index="5"/>
      <RSI Index="0"/>
      <EMA/>
      <MACD Index="1x"/>
    </T>)");
    ASSERT_TRUE(doc.root());
    CtIndicatorVector list;
    EXPECT_EQ(eNoError, readIndicatorsXml(doc.root(), list));
    // RSI has index 0, MACD's "1x" is read as 1 and SMA has 2, so document order is not kept. EMA
    // has no Index and is dropped, and the names the registry does not offer vanish without an
    // error.
    EXPECT_EQ((Names{"RSI(14)", "MACD(12, 26, 9)", "SMA(12)"}), labels(list));
    for (const auto& ind : list) {
        EXPECT_EQ(1u, ind->numRefs()) << "only the list holds it";
        EXPECT_NE(registry.getIndicator(ind->getName()), ind.get()) << "a clone, not the prototype";
    }
}

TEST_F(IndicatorXml, DuplicateIndexFailsTheWholeListAndFreesWhatWasRead)
{
    int live = 0;
    CtIndicatorRegistry counting;
    counting.addIndicator(new Counted("SMA", &live));
    counting.addIndicator(new Counted("RSI", &live));
    ASSERT_EQ(2, live);
    // RSI and the second SMA both claim index 1. The list fails as a whole, although indices 0 and
    // 2 are used once.
    Doc doc(R"(<T><SMA Index="0"/><RSI Index="1"/><SMA Index="1"/><RSI Index="2"/></T>)");
    CtIndicatorVector list;
    EXPECT_EQ(eInconsistentData, readIndicatorsXml(doc.root(), list, &counting));
    EXPECT_TRUE(list.empty());
    // Two instances remain, which are the prototypes added above; a leaked copy would leave more
    // and a double release fewer.
    EXPECT_EQ(2, live) << "the indicators read were freed, the prototypes kept";
}

TEST_F(IndicatorXml, KeysADrawableDoesNotDeclareAreNotBound)
{
    // An output binding under a key the line does not have would hold the indicator from its
    // own drawable, where teardown (which looks at declared keys) never finds it.
    int live = 0;
    CtIndicatorRegistry counting;
    counting.addIndicator(new Counted("SMA", &live));
    // DATA is a key the line declares. EXTRA and MORE are not, and EXTRA is also tried on the
    // colour scheme, which keeps its own bindings.
    Doc doc(R"(<T><SMA Index="0"><Drawables><SOLIDLINE Index="0">
      <ColorScheme Name="UniColorScheme"><DataParams><EXTRA Type="Integer" Value="0"/></DataParams></ColorScheme>
      <Params><DATA Type="Integer" Value="0"/><EXTRA Type="Integer" Value="0"/><MORE Type="Real" Value="1.5"/></Params>
    </SOLIDLINE></Drawables></SMA></T>)");
    {
        // The inner block ends the list and the references into it before the last count is taken.
        // Inside it two instances live: the prototype and the indicator read.
        CtIndicatorVector list;
        ASSERT_EQ(eNoError, readIndicatorsXml(doc.root(), list, &counting));
        ASSERT_EQ(1u, list.size());
        ASSERT_EQ(2, live);
        const CtDrawableVector& drawables = list[0]->getDrawables(false);
        ASSERT_EQ(1u, drawables.size());
        // The declared key leads back to the indicator that owns the drawable. That is a reference
        // cycle, so freeing depends on teardown finding and releasing this binding.
        EXPECT_EQ(list[0].get(), drawables[0]->getSeries(CtAtom("DATA")).indicator.get());
        EXPECT_TRUE(drawables[0]->getSeries(CtAtom("EXTRA")).isInvalid());
        EXPECT_TRUE(drawables[0]->getSeries(CtAtom("MORE")).isInvalid());
        ASSERT_TRUE(drawables[0]->getColorScheme(false));
        EXPECT_TRUE(drawables[0]->getColorScheme(false)->getSeries(CtAtom("EXTRA")).isInvalid());
    }
    EXPECT_EQ(1, live) << "the indicator read and its drawables were freed";
}

TEST_F(IndicatorXml, OptionalParametersKeepTheirTypeAndDefaults)
{
    // Expected for BBANDS: the Real 7.0 is not taken for the integer period, leaving 20; 2.5 is
    // taken although its element is called Other; the Integer 3 is not taken for a real, leaving
    // 2.00; " 4 and more" reads as 4, and the Boolean after it does not replace that. For SMA,
    // "abc" holds no number, so 30 stays.
    Doc doc(R"(<T>
      <BBANDS Index="0"><OptionalParameters>
        <OptParam Name="Time Period" Type="Real" Value="7.0"/>
        <Other Name="Deviations up" Type="Real" Value="2.5"/>
        <OptParam Name="Deviations down" Type="Integer" Value="3"/>
        <OptParam Name="MA Type" Type="Integer" Value=" 4 and more"/>
        <OptParam Name="No such parameter" Type="Integer" Value="1"/>
        <OptParam Type="Integer" Value="1"/>
        <OptParam Name="MA Type" Type="Boolean" Value="1"/>
      </OptionalParameters></BBANDS>
      <SMA Index="1"><OptionalParameters><OptParam Name="Time Period" Type="Integer" Value="abc"/></OptionalParameters></SMA>
    </T>)");
    CtIndicatorVector list;
    ASSERT_EQ(eNoError, readIndicatorsXml(doc.root(), list));
    // Any element under OptionalParameters counts; a Real for an integer, an Integer for a real,
    // unknown names and unreadable values are ignored one by one.
    EXPECT_EQ((Names{"BBANDS(20, 2.50, 2.00, 4)", "SMA(30)"}), labels(list));
}

TEST_F(IndicatorXml, AListLongerThanAChartCanShowIsRefusedBeforeAnyIndicatorIsBuilt)
{
    // Elements without an Index are skipped anyway and do not count.
    const auto listOf = [](unsigned n) {
        std::string xml = "<T><Note/><EMA/>";
        for (unsigned i = 0; i < n; ++i) xml += "<RSI Index=\"" + std::to_string(i) + "\"/>";
        return xml + "</T>";
    };
    // Counts the instances made of it.
    struct Cloned : TaLibIndicator {
        explicit Cloned(int* made) : TaLibIndicator(::function("RSI")), made(made) {}
        // Only copies are counted; the prototype made by the test leaves the counter alone, so
        // zero means that no element was turned into an indicator.
        CtIndicator* clone(int) const override
        {
            ++*made;
            return new Cloned(made);
        }
        int* made;
    };
    int made = 0;
    CtIndicatorRegistry counting;
    counting.addIndicator(new Cloned(&made));
    {
        Doc full(listOf(kMaxChartIndicators));
        CtIndicatorVector list;
        EXPECT_EQ(eNoError, readIndicatorsXml(full.root(), list, &counting));
        EXPECT_EQ(kMaxChartIndicators, list.size());
    }
    // The list at the limit did build indicators, so the counter starts again for the one that is
    // too long.
    made = 0;
    Doc over(listOf(kMaxChartIndicators + 1));
    CtIndicatorVector list;
    EXPECT_EQ(eInconsistentData, readIndicatorsXml(over.root(), list, &counting));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(0, made) << "nothing was built";
}

TEST_F(IndicatorXml, DeviationsAndFactorsThatAreNoUsableNumberDrawNothing)
{
    // The two ordinary values are there to show that the check does not refuse everything. 1e300
    // is finite, so testing for nan and infinity alone would let it through.
    struct Case {
        const char* indicator;
        const char* param;
        const char* value;
        bool drawsNothing;
    } cases[] = {
        {"BBANDS", "Deviations up", "2.5", false},  {"BBANDS", "Deviations up", "nan", true},
        {"BBANDS", "Deviations down", "NaN", true}, {"BBANDS", "Deviations up", "inf", true},
        {"BBANDS", "Deviations down", "1e300", true}, {"SAR", "Acceleration Factor", "0.02", false},
        {"SAR", "Acceleration Factor", "nan", true}, {"SAR", "AF Maximum", "nan", true},
        {"SAR", "AF Maximum", "inf", true},
    };
    for (const Case& c : cases) {
        const std::string xml = std::string("<T><") + c.indicator + " Index=\"0\"><OptionalParameters><OptParam Name=\"" +
                                c.param + "\" Type=\"Real\" Value=\"" + c.value + "\"/></OptionalParameters></" +
                                c.indicator + "></T>";
        Doc doc(xml.c_str());
        CtIndicatorVector list;
        // Reading succeeds for the unusable values too. They are stored as given, and it is
        // whyIndicatorDrawsNothing that turns them down afterwards.
        ASSERT_EQ(eNoError, readIndicatorsXml(doc.root(), list)) << xml;
        ASSERT_EQ(1u, list.size()) << xml;
        const wxString why = whyIndicatorDrawsNothing(*list[0]);
        // A reason must be present exactly when the case expects nothing to be drawn; a reason for
        // 2.5 fails just as a missing one for nan does.
        EXPECT_EQ(c.drawsNothing, !why.empty()) << c.indicator << " " << c.param << "=" << c.value << ": " << why;
    }
}

TEST(IndicatorXmlElements, OptParamCodes)
{
    struct Case {
        const char* xml;
        int rc;
    };
    // A missing name has a code of its own. A missing type, a missing value and an unknown type
    // share eInconsistentData.
    const Case cases[] = {
        {R"(<OptParam Name="Time Period" Type="Integer" Value="30"/>)", eNoError},
        {R"(<OptParam Type="Integer" Value="30"/>)", eIncorrectFormat},
        {R"(<OptParam Name="Time Period" Value="30"/>)", eInconsistentData},
        {R"(<OptParam Name="Time Period" Type="Integer"/>)", eInconsistentData},
        {R"(<OptParam Name="Time Period" Type="Text" Value="30"/>)", eInconsistentData},
    };
    for (const Case& c : cases) {
        // Document, name and value are new for each case, so nothing left by an earlier element
        // can influence the result.
        Doc doc(c.xml);
        wxString name;
        CtValue v{};
        EXPECT_EQ(c.rc, readOptParamXml(doc.root(), name, v)) << c.xml;
    }
    Doc real(R"(<OptParam Name="Deviations up" Type="Real" Value="2.250000"/>)");
    wxString name;
    CtValue v{};
    ASSERT_EQ(eNoError, readOptParamXml(real.root(), name, v));
    EXPECT_EQ("Deviations up", text(name));
    EXPECT_EQ(eDouble, v.type);
    EXPECT_DOUBLE_EQ(2.25, v.value.d);
}

TEST(IndicatorXmlElements, FindChildMatchesElementsByExactName)
{
    // The text node and the lower-case element stand in front on purpose: both have to be passed
    // over, and of the two exact matches the first one counts.
    Doc doc(R"(<T>text<drawables/><Drawables Index="1"/><Drawables Index="2"/></T>)");
    const wxXmlNode* found = findXmlChild(doc.root(), "Drawables");
    ASSERT_TRUE(found);
    EXPECT_EQ("1", text(found->GetAttribute("Index")));
    EXPECT_EQ(nullptr, findXmlChild(doc.root(), "Params"));
    // A null parent is accepted and gives null, so lookups can be chained without a check in
    // between.
    EXPECT_EQ(nullptr, findXmlChild(nullptr, "Params"));
}

TEST_F(IndicatorXml, ParametersWrittenInParameterOrderWithCLocaleNumbers)
{
    // German writes a decimal comma, so formatting that follows the locale would produce
    // "2,500000" here.
    ScopedLocale german("de_DE.UTF-8");
    if (!german.ok) GTEST_SKIP() << "no German locale here";
    CtObjectSmartPtr<CtIndicator> bb = make("BBANDS");
    // Parameter 1 is "Deviations up". It alone is changed; the other three are expected in the
    // file with their defaults, so defaults are written as well.
    bb->setOptParam(1, realValue(2.5));
    wxXmlDocument doc;
    // The document takes ownership of the node and frees it.
    doc.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "T"));
    writeIndicatorsXml(doc.GetRoot(), CtIndicatorVector{bb});
    const std::string xml = serialize(doc);
    EXPECT_NE(std::string::npos,
              xml.find(R"(<OptionalParameters>
      <OptParam Name="Time Period" Type="Integer" Value="20"/>
      <OptParam Name="Deviations up" Type="Real" Value="2.500000"/>
      <OptParam Name="Deviations down" Type="Real" Value="2.000000"/>
      <OptParam Name="MA Type" Type="Integer" Value="0"/>
    </OptionalParameters>)")) << xml;

    // And read back under the same locale.
    CtIndicatorVector list;
    ASSERT_EQ(eNoError, readIndicatorsXml(doc.GetRoot(), list));
    ASSERT_EQ(1u, list.size());
    // Parsing that follows the German locale would stop at the point and give 2.
    EXPECT_DOUBLE_EQ(2.5, list[0]->getOptParams()[1].value.value.d);
    EXPECT_EQ(20, list[0]->getOptParams()[0].value.value.i32);
}

// --- templates

class TemplateFile : public IndicatorXml {
protected:
    // Only forms a path inside the test's temporary directory; nothing is created.
    wxFileName file(const char* name) const { return wxFileName(wxString::FromUTF8(dir.file(name))); }
    static std::string read(const wxFileName& f)
    {
        // A file that cannot be opened reads as an empty string, not as an error.
        std::ifstream in(f.GetFullPath().ToStdString());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const wxFileName& f, const std::string& content)
    {
        // The stream is a temporary and closes at the end of the statement, so the content is
        // complete before anything loads the file.
        std::ofstream(f.GetFullPath().ToStdString()) << content;
    }
    Names files() const
    {
        Names out;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            out.push_back(e.path().filename().string());
        // Directory iteration has no defined order. Subdirectories are listed but not entered.
        std::sort(out.begin(), out.end());
        return out;
    }
    static Names labelsOf(const CtTemplate& t)
    {
        Names out;
        for (unsigned i = 0; i < t.numIndics(); ++i) out.push_back(text(t.indicAt(i)->getLabel()));
        return out;
    }
    tvltest::TempDir dir;
};

TEST_F(TemplateFile, ListOperations)
{
    CtTemplate t;
    EXPECT_FALSE(t.isModified());
    EXPECT_EQ(eInvalidInput, t.addIndicator(nullptr, 0));
    CtObjectSmartPtr<CtIndicator> sma = make("SMA"), rsi = make("RSI"), x = make("MACD");
    ASSERT_EQ(eNoError, t.addIndicators(CtIndicatorVector{sma, rsi}));
    EXPECT_TRUE(t.isModified());
    // One reference is the test's own pointer and the other is the template's.
    EXPECT_EQ(2u, sma->numRefs()) << "held, not cloned";
    t.addIndicator(x, 0);
    EXPECT_EQ((Names{"MACD(12, 26, 9)", "SMA(30)", "RSI(14)"}), labelsOf(t));
    // Position 7 is past the end of three entries, so the indicator is appended and lands at 3
    // instead of being refused.
    t.addIndicator(make("EMA"), 7);
    EXPECT_EQ("EMA(30)", text(t.indicAt(3)->getLabel()));
    EXPECT_EQ(nullptr, t.indicAt(4));
    // With four entries the valid positions are 0 to 3. Removal is strict about the index where
    // insertion is not.
    EXPECT_EQ(eInvalidIndex, t.removeAt(4));
    EXPECT_EQ(eNoError, t.removeAt(1));
    EXPECT_EQ(1u, sma->numRefs());
    EXPECT_EQ((Names{"MACD(12, 26, 9)", "RSI(14)", "EMA(30)"}), labelsOf(t));

    // A null element stops the list there, keeping what came before it.
    CtTemplate u;
    EXPECT_EQ(eInvalidInput, u.addIndicators(CtIndicatorVector{sma, nullptr, rsi}));
    EXPECT_EQ(1u, u.numIndics());
}

TEST_F(TemplateFile, CopyClonesAndAssignmentShares)
{
    CtObjectSmartPtr<CtTemplate> source(new CtTemplate);
    source->addIndicator(make("SMA"), 0);
    CtObjectSmartPtr<CtTemplate> copy(new CtTemplate(*source));
    // The copy has not been saved anywhere, so it counts as modified from the start.
    EXPECT_TRUE(copy->isModified());
    EXPECT_EQ(1u, copy->numRefs());
    // indicAt gives const access. The cast lets the test change one template's indicator and see
    // whether the other one moves with it.
    const_cast<CtIndicator*>(copy->indicAt(0))->setOptParam(0, intValue(9));
    EXPECT_EQ("SMA(9)", text(copy->indicAt(0)->getLabel()));
    EXPECT_EQ("SMA(30)", text(source->indicAt(0)->getLabel()));

    CtObjectSmartPtr<CtTemplate> assigned(new CtTemplate);
    *assigned = *source;
    // Assignment leaves both templates pointing at the same object, so a parameter changed through
    // one would show in the other.
    EXPECT_EQ(source->indicAt(0), assigned->indicAt(0));
    EXPECT_EQ(1u, assigned->numRefs()) << "the count is not copied";
}

TEST_F(TemplateFile, SavedTemplateLoadsBack)
{
    CtTemplate t;
    CtObjectSmartPtr<CtIndicator> bb = make("BBANDS");
    bb->setOptParam(2, realValue(1.5));
    t.addIndicators(CtIndicatorVector{make("SMA"), bb});
    const wxFileName f = file("two.tvlt");
    ASSERT_EQ(eNoError, t.saveToFile(f));
    EXPECT_FALSE(t.isModified());
    const std::string xml = read(f);
    // Found at position 0, so the file must begin with exactly this text, including the line
    // breaks and the indentation.
    EXPECT_EQ(0u, xml.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TavelorTemplate Version=\"1\">\n  <SMA Index=\"0\">"))
        << xml;

    CtTemplate back;
    // An indicator already present shows that loading replaces the list and does not add to it.
    back.addIndicator(make("EMA"), 0);
    ASSERT_EQ(eNoError, back.loadFromFile(f));
    EXPECT_FALSE(back.isModified());
    EXPECT_EQ((Names{"SMA(30)", "BBANDS(20, 2.00, 1.50, 0)"}), labelsOf(back));
    EXPECT_EQ((Names{"two.tvlt"}), files()) << "no temporary file left behind";
}

TEST_F(TemplateFile, LoadErrorsLeaveTheListAsItWas)
{
    write(file("root.tvlt"), "<TavelorTemplate Version=\"1\"/>");
    write(file("broken.tvlt"), "<TavelorTemplate Version=\"1\"><SMA Index=\"0\">");
    write(file("empty.tvlt"), "");
    write(file("dup.tvlt"), "<TavelorTemplate><SMA Index=\"0\"/><RSI Index=\"0\"/></TavelorTemplate>");
    // Past the limits, refused before parsing: nesting that would overflow the stack when the
    // tree is freed, and an attribute that would take the parser most of a minute.
    std::string deep;
    // Opening tags first and closing tags after, which makes the elements nest 140000 deep instead
    // of lying side by side.
    for (int i = 0; i < 140000; ++i) deep += "<a>";
    for (int i = 0; i < 140000; ++i) deep += "</a>";
    write(file("deep.tvlt"), "<TavelorTemplate Version=\"1\">" + deep + "</TavelorTemplate>");
    // 8 << 20 is 8388608 characters in a single attribute value.
    write(file("huge.tvlt"), "<TavelorTemplate Version=\"1\"><SMA Index=\"0\" Note=\"" + std::string(8 << 20, 'x') +
                                 "\"/></TavelorTemplate>");
    // More indicators than a chart can show: refused as a whole, none built.
    std::string many;
    // The loop includes the limit itself, so it writes one indicator more than is allowed.
    for (unsigned i = 0; i <= kMaxChartIndicators; ++i) many += "<SMA Index=\"" + std::to_string(i) + "\"/>";
    write(file("many.tvlt"), "<TavelorTemplate Version=\"1\">" + many + "</TavelorTemplate>");
    struct Case {
        const char* name;
        int rc;
    };
    // Files that are missing, malformed or beyond the size and nesting limits report an opening
    // error. Files that parse but hold an unacceptable list report a syntax error.
    for (const Case& c : {Case{"missing.tvlt", eErrorInOpeningTemplateFile},
                          Case{"broken.tvlt", eErrorInOpeningTemplateFile},
                          Case{"empty.tvlt", eErrorInOpeningTemplateFile},
                          Case{"dup.tvlt", eSyntaxErrorInTemplateFile},
                          Case{"deep.tvlt", eErrorInOpeningTemplateFile},
                          Case{"huge.tvlt", eErrorInOpeningTemplateFile},
                          Case{"many.tvlt", eSyntaxErrorInTemplateFile}}) {
        CtTemplate t;
        t.addIndicator(make("EMA"), 0);
        EXPECT_EQ(c.rc, t.loadFromFile(file(c.name))) << c.name;
        EXPECT_EQ((Names{"EMA(30)"}), labelsOf(t)) << c.name;
        // The list was changed and not saved before the load, and a failed load must not clear
        // that state.
        EXPECT_TRUE(t.isModified()) << c.name;
    }
    // A bare root is a valid, empty template.
    CtTemplate t;
    t.addIndicator(make("EMA"), 0);
    EXPECT_EQ(eNoError, t.loadFromFile(file("root.tvlt")));
    EXPECT_EQ(0u, t.numIndics());
    EXPECT_FALSE(t.isModified());
}

TEST_F(TemplateFile, SaveErrors)
{
    CtTemplate empty;
    // The empty list is refused before the file is created, as the directory listing after it
    // shows.
    EXPECT_EQ(eEmptyIndicatorList, empty.saveToFile(file("empty.tvlt")));
    EXPECT_TRUE(files().empty()) << "nothing written";

    CtTemplate t;
    t.addIndicator(make("SMA"), 0);
    EXPECT_EQ(eErrorInSavingTemplate, t.saveToFile(file("no/such/dir/t.tvlt")));
    EXPECT_TRUE(t.isModified());
    // A folder in the way: the save fails and the folder is untouched.
    std::filesystem::create_directory(dir.path() / "taken.tvlt");
    // A file inside makes a difference visible: had the folder been removed or replaced, its
    // content would be gone.
    write(file("taken.tvlt/inside"), "x");
    EXPECT_EQ(eErrorInSavingTemplate, t.saveToFile(file("taken.tvlt")));
    EXPECT_EQ("x", read(file("taken.tvlt/inside")));
    // The folder is the single entry, so neither failed save left a temporary file beside it.
    EXPECT_EQ((Names{"taken.tvlt"}), files());
}

TEST_F(TemplateFile, FailedWriteLeavesTheEarlierTemplateWhole)
{
    const wxFileName f = file("t.tvlt");
    const std::string earlier = "<TavelorTemplate Version=\"1\"><RSI Index=\"0\"/></TavelorTemplate>";
    write(f, earlier);
    CtTemplate t;
    // Twenty indicators with four parameters each come to several thousand bytes, far over the 512
    // allowed below, so the write is certain to be cut short.
    for (int i = 0; i < 20; ++i) t.addIndicator(make("BBANDS"), 0);

    // The file-size limit makes the write fail part-way, as a full disk would.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    // Just the soft limit is lowered. The hard limit stays, so the process can raise the soft one
    // again without privileges.
    small.rlim_cur = 512;
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write return an error that saveToFile can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    // The result is kept and checked only after the limit and the handler are restored, because
    // the limit applies to every file the process writes, including a test log.
    const int rc = t.saveToFile(f);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(eErrorInSavingTemplate, rc);
    // Byte for byte the earlier text, so the failed save did not truncate or partly overwrite the
    // target.
    EXPECT_EQ(earlier, read(f));
    EXPECT_EQ((Names{"t.tvlt"}), files());
    CtTemplate back;
    ASSERT_EQ(eNoError, back.loadFromFile(f));
    EXPECT_EQ((Names{"RSI(14)"}), labelsOf(back));
}

} // namespace

TEST_F(TemplateFile, IndicatorsWhoseStoredParametersDrawNothingAreNamedWithTheReason)
{
    // Earlier builds stored one-bar MACD signal and TRIX periods, which compute nothing.
    CtObjectSmartPtr<CtIndicator> sma = make("SMA"), macd = make("MACD"), trix = make("TRIX");
    // Setting the parameter accepts 1 although the indicator cannot compute with it, and saving
    // and loading accept it too. Parameter 2 of MACD is the signal period.
    ASSERT_EQ(eNoError, macd->setOptParam(2, intValue(1)));
    ASSERT_EQ(eNoError, trix->setOptParam(0, intValue(1)));
    CtTemplate written;
    ASSERT_EQ(eNoError, written.addIndicators(CtIndicatorVector{sma, macd, trix}));
    const wxFileName file(dir.file("old.tvlt"));
    ASSERT_EQ(eNoError, written.saveToFile(file));

    CtTemplate t;
    ASSERT_EQ(eNoError, t.loadFromFile(file));
    EXPECT_EQ("", whyIndicatorDrawsNothing(*t.indicAt(0)).ToStdString());
    EXPECT_EQ("Value of Signal Period cannot be less than 2.00", whyIndicatorDrawsNothing(*t.indicAt(1)).ToStdString());
    EXPECT_EQ("Value of Time Period cannot be less than 2.00", whyIndicatorDrawsNothing(*t.indicAt(2)).ToStdString());
    // Gathers the reasons for the whole template, one line per indicator that draws nothing, made
    // of its label, a colon and the reason.
    const std::string warning = indicatorsDrawingNothing(indicatorsOf(t)).ToStdString();
    EXPECT_NE(std::string::npos, warning.find("MACD(12, 26, 1): Value of Signal Period cannot be less than 2.00\n"))
        << warning;
    EXPECT_NE(std::string::npos, warning.find("TRIX(1): Value of Time Period cannot be less than 2.00\n")) << warning;
    // SMA computes with its default period, so it must not be named among the others.
    EXPECT_EQ(std::string::npos, warning.find("SMA")) << warning;

    // A template whose indicators all compute gives no warning at all.
    EXPECT_EQ("", indicatorsDrawingNothing({sma.get(), nullptr}).ToStdString());
}

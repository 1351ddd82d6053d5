// The shared behaviour of indicators: labels, value conversions, setup of the drawables, the
// release hook, and clones that rebind their drawables. Real TA-Lib indicators throughout; the
// drawable kind below is a small fixture (the chart's own kinds draw, which is not tested here).
#include "ct_calculator.h"
#include "ct_color_scheme.h"
#include "ct_drawable.h"
#include "ct_errors.h"
#include "ct_ta_catalog.h"
#include "ct_talib_indicator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A failed lookup is reported but does not end the test, since EXPECT_EQ is non-fatal; the caller
// then gets the handle as the catalogue left it, which starts out null.
const CtTaFunction* function(const char* name)
{
    const CtTaFunction* h = nullptr;
    EXPECT_EQ(TA_SUCCESS, CtTaCatalog::getFuncHandle(name, &h)) << name;
    return h;
}

// A TA-Lib indicator that counts its deaths.
struct Probe : TaLibIndicator {
    // The leading :: picks the lookup helper above, whatever names the base class brings into
    // scope.
    Probe(const char* name, int* deaths) : TaLibIndicator(::function(name)), deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    // Not owned: the counter belongs to the test and must outlive the probe, because the
    // destructor writes through it. That is also how a death can be observed after the object is
    // gone.
    int* deaths;
};

// A drawable with two data parameters whose setup answers a programmed code.
class TestCurve : public CtDrawable {
public:
    explicit TestCurve(int setupResult = 0, std::vector<int>* log = nullptr, int tag = 0)
        : result(setupResult), log(log), tag(tag)
    {
    }
    // The copy keeps the programmed result, the tag and the log pointer, so a clone writes to the
    // same log as its source.
    CtDrawable* clone() const override { return new TestCurve(*this); }
    const CtAtom& getName() const override
    {
        static const CtAtom name("TestCurve");
        return name;
    }
    const wxString& getDisplayText() const override
    {
        static const wxString text("Test curve");
        return text;
    }
    const Corv_vector<CtDataInfo>& getParamInfos() const override
    {
        // Both parameters accept an indicator's output, but only BASE also accepts a constant.
        static const Corv_vector<CtDataInfo> infos = {
            CtDataInfo{CtAtom("DATA"), "Data", eIndicatorOutput},
            CtDataInfo{CtAtom("BASE"), "Base", eIndicatorOutput | eConstant}};
        return infos;
    }
    int display(wxDC&, unsigned, unsigned, const CtScale&, const CtScale&) const override { return 0; }
    int setup(const CtCalculator*) override
    {
        // Logged before the result is returned, so a setup that fails still leaves its tag behind.
        if (log) log->push_back(tag);
        return result;
    }

private:
    TestCurve(const TestCurve&) = default;
    int result;
    std::vector<int>* log;
    int tag;
};

const CtAtom kData("DATA");
const CtAtom kBase("BASE");

// The binding made here counts as a reference on the indicator. Once the indicator also lists the
// drawable, the two hold each other, and this is the cycle the teardown tests rely on.
CtObjectSmartPtr<CtDrawable> curveOn(CtIndicator* ind, unsigned output)
{
    CtObjectSmartPtr<CtDrawable> d(new TestCurve);
    d->setSeries(kData, makeIndicatorSeriesId(ind, output));
    return d;
}

// The number passes through a double, so integers are truncated toward zero and 64-bit values are
// exact only while a double can hold them. A type without its own case is stored as a double.
CtValue value(int type, double d)
{
    CtValue v{};
    v.type = type;
    switch (type) {
    case eInt32: v.value.i32 = static_cast<std::int32_t>(d); break;
    case eUInt32: v.value.u32 = static_cast<std::uint32_t>(d); break;
    case eInt64: v.value.i64 = static_cast<std::int64_t>(d); break;
    case eUInt64: v.value.u64 = static_cast<std::uint64_t>(d); break;
    case eFloat: v.value.f = static_cast<float>(d); break;
    default: v.value.d = d; break;
    }
    return v;
}

std::string utf8(const wxString& s)
{
    return s.ToStdString();
}

TEST(IndicatorLabel, NameAndCurrentParameters)
{
    struct Case {
        const char* name;
        std::string label;
    };
    // Integers print plainly and reals with two decimals, as in BBANDS, which mixes both.
    // HT_TRENDLINE has no optional parameters and so gets no parentheses.
    const Case cases[] = {
        {"SMA", "SMA(30)"},
        {"BBANDS", "BBANDS(20, 2.00, 2.00, 0)"},
        {"MACD", "MACD(12, 26, 9)"},
        {"MAMA", "MAMA(0.50, 0.05)"},
        {"HT_TRENDLINE", "HT_TRENDLINE"},
    };
    for (const Case& c : cases) {
        CtObjectSmartPtr<TaLibIndicator> ind(new TaLibIndicator(function(c.name)));
        EXPECT_EQ(c.label, utf8(ind->getLabel())) << c.name;
    }
    CtObjectSmartPtr<TaLibIndicator> sma(new TaLibIndicator(function("SMA")));
    // Replaces the default 30, to show that the label is built from the current value.
    ASSERT_EQ(eNoError, sma->setOptParam(0, value(eInt32, 14)));
    EXPECT_EQ("SMA(14)", utf8(sma->getLabel()));
}

TEST(IndicatorLabel, RealsKeepTheirPointUnderACommaLocale)
{
    // A null locale only queries the setting. The answer is copied into a string because a later
    // setlocale call may overwrite the buffer it points to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // A failed call returns null and leaves the locale as it was, so skipping here needs no
    // restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.utf8")) GTEST_SKIP() << "no German locale here";
    CtObjectSmartPtr<TaLibIndicator> bb(new TaLibIndicator(function("BBANDS")));
    const std::string label = utf8(bb->getLabel());
    // The locale is process-wide, so it is put back as soon as the label has been taken; otherwise
    // later tests would run with a decimal comma.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ("BBANDS(20, 2.00, 2.00, 0)", label);
}

TEST(IndicatorLabel, OutputLabels)
{
    CtObjectSmartPtr<TaLibIndicator> sma(new TaLibIndicator(function("SMA")));
    CtObjectSmartPtr<TaLibIndicator> macd(new TaLibIndicator(function("MACD")));
    struct Case {
        const CtIndicator* ind;
        unsigned index;
        std::string label;
    };
    // An indicator with one output uses its plain label, while one with several appends a dot and
    // the output's name. MACD has outputs 0 to 2, so index 3 is one past the end and still
    // succeeds with the plain label.
    const Case cases[] = {
        {sma.get(), 0, "SMA(30)"},
        {macd.get(), 0, "MACD(12, 26, 9).MACD"},
        {macd.get(), 1, "MACD(12, 26, 9).MACDSignal"},
        {macd.get(), 3, "MACD(12, 26, 9)"}, // index equal to the number of outputs
    };
    for (const Case& c : cases) {
        wxString label;
        EXPECT_TRUE(getIndicatorOutputLabel(c.ind, c.index, label));
        EXPECT_EQ(c.label, utf8(label));
    }
}

TEST(IndicatorValues, Conversions)
{
    struct Case {
        CtValue v;
        std::string text;
        double asDouble;
        std::uint32_t asUnsigned;
    };
    CtValue bigUnsigned{};
    bigUnsigned.type = eUInt32;
    bigUnsigned.value.u32 = 0xFFFFFFFFu;
    // Filled in directly: near 2^63 neighbouring doubles are 2048 apart, so going through value()
    // would lose the low 5 that the unsigned conversion must return.
    CtValue huge64{};
    huge64.type = eUInt64;
    huge64.value.u64 = 0x8000000000000005ull;
    CtValue badType{};
    // No known type has this number; the conversions must ignore the stored 77 and give empty text
    // and zeros.
    badType.type = 9;
    badType.value.i64 = 77;
    // Only eInt32 and eDouble produce text. The unsigned column drops the fraction and keeps the
    // low 32 bits: -2.7 becomes -2, which wraps to 0xFFFFFFFE, and 0x8000000000000005 becomes 5.
    const Case cases[] = {
        {value(eInt32, -3), "-3", -3.0, 0xFFFFFFFDu},
        {value(eDouble, 2.0), "2.00", 2.0, 2u},
        {value(eDouble, 0.126), "0.13", 0.126, 0u},
        {value(eDouble, -2.7), "-2.70", -2.7, 0xFFFFFFFEu},
        {value(eFloat, 1.5), "", 1.5, 1u},
        {bigUnsigned, "", 4294967295.0, 0xFFFFFFFFu},
        {huge64, "", 9223372036854775813.0, 5u},
        {value(eInt64, -1), "", -1.0, 0xFFFFFFFFu},
        {badType, "", 0.0, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.type);
        EXPECT_EQ(c.text, utf8(valueToText(c.v)));
        EXPECT_EQ(c.asDouble, valueToDouble(c.v));
        EXPECT_EQ(c.asUnsigned, valueToUnsigned(c.v));
    }
    // Casting NaN to an integer is undefined in C++, so the conversion needs an explicit answer
    // for it, which is 0.
    EXPECT_EQ(0u, valueToUnsigned(value(eDouble, std::nan(""))));
}

TEST(IndicatorSetup, StopsAtTheFirstFailure)
{
    CtObjectSmartPtr<TaLibIndicator> sma(new TaLibIndicator(function("SMA")));
    EXPECT_EQ(eInvalidInputObject, sma->setup(nullptr));

    std::vector<int> log;
    CtDrawableVector list;
    list.push_back(CtObjectSmartPtr<CtDrawable>(new TestCurve(0, &log, 1)));
    list.push_back(CtObjectSmartPtr<CtDrawable>(new TestCurve(eInvalidData, &log, 2)));
    list.push_back(CtObjectSmartPtr<CtDrawable>(new TestCurve(0, &log, 3)));
    sma->setDrawables(list);
    // TestCurve ignores the calculator; it is here because a null one is refused before any
    // drawable is reached, as checked above.
    CtObjectSmartPtr<CtCalculator> calc(new CtCalculator(nullptr, Ct::eDaily, nullptr));
    EXPECT_EQ(eInvalidData, sma->setup(calc.get()));
    // Tag 2 is present because the failing drawable logs before it answers; tag 3 is missing
    // because the loop ended there.
    EXPECT_EQ((std::vector<int>{1, 2}), log);

    list.erase(list.begin() + 1);
    sma->setDrawables(list);
    // Without this the tags 1 and 2 of the failed run would precede those of the second run.
    log.clear();
    EXPECT_EQ(eNoError, sma->setup(calc.get()));
    EXPECT_EQ((std::vector<int>{1, 3}), log);
}

// The zone's reference and two bindings of its outputs: the last outside release frees it.
TEST(IndicatorTeardown, DropsDrawablesWhenOnlyTheyHoldIt)
{
    int deaths = 0;
    auto* adx = new Probe("ADX", &deaths);
    CtObjectSmartPtr<CtIndicator> zone(adx);
    // The temporary smart pointers end with this statement, leaving the indicator as the only
    // holder of its drawables.
    adx->setDrawables({curveOn(adx, 0), curveOn(adx, 1)});
    // One reference from zone and one from each of the two bindings. Releasing zone leaves 2,
    // exactly the number held by the indicator's own drawables, so nobody outside needs it any
    // more.
    ASSERT_EQ(3u, adx->numRefs());
    zone.reset();
    EXPECT_EQ(1, deaths);
}

TEST(IndicatorTeardown, KeepsEverythingWhileAnotherHolderRemains)
{
    int deaths = 0;
    auto* sma = new Probe("SMA", &deaths);
    CtObjectSmartPtr<CtIndicator> zone(sma), templ(sma);
    sma->setDrawables({curveOn(sma, 0)});
    // Two outside holders and one binding. After zone goes, 2 references remain but only 1 is the
    // drawable's, so the list must stay; after templ goes, 1 remains and it is the drawable's.
    ASSERT_EQ(3u, sma->numRefs());
    zone.reset();
    EXPECT_EQ(0, deaths);
    EXPECT_EQ(1u, sma->getDrawables(false).size());
    templ.reset();
    EXPECT_EQ(1, deaths);
}

TEST(IndicatorTeardown, CountsADrawableListedTwiceOnceAndSchemeBindings)
{
    {
        int deaths = 0;
        auto* sma = new Probe("SMA", &deaths);
        CtObjectSmartPtr<CtIndicator> zone(sma);
        CtObjectSmartPtr<CtDrawable> d = curveOn(sma, 0);
        // The list has two entries but the drawable holds just one reference on the indicator.
        // Counting per entry would give 2 against the 1 left after zone is released, and the two
        // would not match.
        sma->setDrawables({d, d});
        d.reset();
        zone.reset();
        EXPECT_EQ(1, deaths) << "a drawable listed twice";
    }
    {
        int deaths = 0;
        auto* sar = new Probe("SAR", &deaths);
        CtObjectSmartPtr<CtIndicator> zone(sar);
        CtObjectSmartPtr<CtDrawable> marks = curveOn(sar, 0);
        CtObjectSmartPtr<CtColorScheme> scheme(new CtSarColorScheme);
        scheme->setSeries(CtAtom("SAR"), makeIndicatorSeriesId(sar, 0));
        marks->setColorScheme(scheme.get());
        scheme.reset();
        sar->setDrawables({marks});
        marks.reset();
        // One reference from zone, one from the drawable's DATA series and one from its colour
        // scheme. Counting only the drawable's own series would find 1 of the 2 left after the
        // release and keep the indicator alive.
        ASSERT_EQ(3u, sar->numRefs());
        zone.reset();
        EXPECT_EQ(1, deaths) << "a binding of the drawable's colour scheme";
    }
}

TEST(IndicatorClone, RebindsDrawablesToTheCopy)
{
    CtObjectSmartPtr<TaLibIndicator> sar(new TaLibIndicator(function("SAR")));
    CtObjectSmartPtr<TaLibIndicator> rsi(new TaLibIndicator(function("RSI")));
    CtObjectSmartPtr<CtDrawable> marks = curveOn(sar.get(), 0);
    // A second parameter bound to another indicator's output, and a constant.
    marks->setSeries(kBase, makeIndicatorSeriesId(rsi.get(), 0));
    CtObjectSmartPtr<TestCurve> constant(new TestCurve);
    constant->setSeries(kData, makeIndicatorSeriesId(rsi.get(), 0));
    constant->setSeries(kBase, CtSeriesId(eConstant, nullptr, -1, 70.0));
    CtObjectSmartPtr<CtColorScheme> scheme(new CtSarColorScheme);
    scheme->setSeries(CtAtom("SAR"), makeIndicatorSeriesId(sar.get(), 0));
    marks->setColorScheme(scheme.get());
    // Wrapping the raw pointer a second time works because the reference count is kept in the
    // object, so both smart pointers share it.
    sar->setDrawables({marks, CtObjectSmartPtr<CtDrawable>(constant.get())});
    // Differs from TA-Lib's default of 0.2, so finding 0.3 in a clone proves that the parameter
    // was copied and not just initialised.
    ASSERT_EQ(eNoError, sar->setOptParam(1, value(eDouble, 0.3)));

    CtObjectSmartPtr<CtIndicator> copy(sar->clone(7));
    const CtDrawableVector& drawables = copy->getDrawables(false);
    ASSERT_EQ(2u, drawables.size());
    EXPECT_NE(marks.get(), drawables[0].get());
    EXPECT_EQ(copy.get(), drawables[0]->getSeries(kData).indicator.get());
    EXPECT_EQ(0, drawables[0]->getSeries(kData).outputIndex);
    // The other indicator is cloned once, with its parameters, for both parameters naming it.
    CtIndicator* otherClone = drawables[0]->getSeries(kBase).indicator.get();
    ASSERT_NE(nullptr, otherClone);
    EXPECT_NE(rsi.get(), otherClone);
    // Same pointer in two different drawables: the mapping from source to clone has to span the
    // whole list, not a single drawable.
    EXPECT_EQ(otherClone, drawables[1]->getSeries(kData).indicator.get());
    EXPECT_EQ(eConstant, drawables[1]->getSeries(kBase).kind);
    EXPECT_EQ(70.0, drawables[1]->getSeries(kBase).value);
    // The scheme is the copy's own, bound to the copy.
    CtColorScheme* copiedScheme = drawables[0]->getColorScheme(false);
    ASSERT_NE(nullptr, copiedScheme);
    EXPECT_NE(scheme.get(), copiedScheme);
    EXPECT_EQ(copy.get(), copiedScheme->getSeries(CtAtom("SAR")).indicator.get());
    EXPECT_EQ(0.3, copy->getOptParams()[1].value.value.d);
    // The source is untouched.
    EXPECT_EQ(sar.get(), marks->getSeries(kData).indicator.get());
    EXPECT_EQ(sar.get(), scheme->getSeries(CtAtom("SAR")).indicator.get());

    // Flags 5 and 1 copy no drawables.
    CtObjectSmartPtr<CtIndicator> bare(sar->clone(5));
    EXPECT_TRUE(bare->getDrawables(false).empty());
    // The parameters are copied even when the drawables are left out.
    EXPECT_EQ(0.3, bare->getOptParams()[1].value.value.d);
}

TEST(IndicatorClone, CopyIsFreedWithItsDrawables)
{
    int deaths = 0;
    CtObjectSmartPtr<TaLibIndicator> sma(new TaLibIndicator(function("SMA")));
    sma->setDrawables({curveOn(sma.get(), 0)});
    {
        CtObjectSmartPtr<CtIndicator> copy(sma->clone(7));
        // Watch the copy die through a probe bound next to it.
        auto* probe = new Probe("SMA", &deaths);
        // This binding is the only reference on the probe, so the probe dies exactly when the
        // drawable does.
        CtObjectSmartPtr<CtDrawable> d(curveOn(probe, 0));
        d->setSeries(kBase, makeIndicatorSeriesId(copy.get(), 0));
        // A copy of the vector, so that appending does not touch the indicator's list until
        // setDrawables. Being declared after copy, it is destroyed first and no longer holds the
        // drawables when copy makes its release.
        CtDrawableVector list = copy->getDrawables(false);
        list.push_back(d);
        copy->setDrawables(list);
        d.reset();
    }
    // At the end of the block the copy is held only by its cloned curve and by the probe's curve,
    // both in its own list. Dropping that list frees the copy, the curve and with it the probe; a
    // leaked copy would leave the count at 0.
    EXPECT_EQ(1, deaths);
}

} // namespace

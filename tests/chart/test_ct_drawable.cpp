/*
 * Checks how drawables turn bound series ids into values, work out data ranges, and share or
 * create colour schemes. setSeries stores an id, setup resolves it through a calculator, and
 * getDataSeries and getDataRange then read the result; some tests skip setup by supplying a series
 * directly. Setup also prepares the attached scheme, but only once the parameters have been
 * resolved. The last test covers the prototype repository, whose state is shared and therefore
 * cleaned up at its end.
 */
#include "chart_fakes.h"
#include "ct_color_scheme.h"
#include "ct_drawable.h"

#include <gtest/gtest.h>

#include <cmath>

using tvltest::ChartData;
using tvltest::StubDrawable;
using tvltest::StubIndicator;

namespace {

// Uses the key as the display label too, as no test here looks at the label.
CtDataInfo param(const char* key, int mask)
{
    return CtDataInfo{CtAtom(key), key, mask};
}

// The address of the calculator's own close column, for checking that a series points into the
// history and is not a copy.
const double* closes(const ChartData& d)
{
    return d.calc->prices()->close();
}

} // namespace

TEST(CtDrawable, UnboundDataParameterDrawsTheClosePrices)
{
    ChartData data(10);
    CtObjectSmartPtr<StubDrawable> d(new StubDrawable);
    ASSERT_EQ(d->setup(data.calc), eNoError);
    CtSeries s;
    ASSERT_EQ(d->getDataSeries(CtAtom("DATA"), s), eNoError);
    EXPECT_EQ(s.data, closes(data));
    // The last index is inclusive: 10 bars end at 9.
    EXPECT_EQ(s.last, 9u);
}

// Only the first unbound parameter falls back to the close. The second ends setup early, yet the
// result is still eNoError, so success does not mean that every parameter has values.
TEST(CtDrawable, SecondUnboundParameterStopsSetupWithoutTheScheme)
{
    ChartData data(10);
    CtObjectSmartPtr<StubDrawable> band(
        new StubDrawable({param("LOWER_CLIFF", eIndicatorOutput), param("UPPER_CLIFF", eIndicatorOutput)}));
    CtObjectSmartPtr<CtColorScheme> scheme(new CtPriceColorScheme(*wxGREEN, *wxRED));
    band->setColorScheme(scheme);
    EXPECT_EQ(band->setup(data.calc), eNoError);
    CtSeries s;
    EXPECT_EQ(band->getDataSeries(CtAtom("LOWER_CLIFF"), s), eNoError);
    EXPECT_EQ(band->getDataSeries(CtAtom("UPPER_CLIFF"), s), eSeriesNotAvailable);
    EXPECT_EQ(scheme->getDataSeries(CtAtom("OPEN"), s), eSeriesNotAvailable) << "the scheme was not set up";
}

TEST(CtDrawable, SetupThatEndsEarlyLeavesTheSchemeWithoutBars)
{
    ChartData data(10); // every bar closes above its open
    CtObjectSmartPtr<StubDrawable> d(new StubDrawable);
    CtObjectSmartPtr<CtColorScheme> scheme(new CtPriceColorScheme(*wxGREEN, *wxRED));
    d->setColorScheme(scheme);
    ASSERT_EQ(d->setup(data.calc), eNoError);
    EXPECT_EQ(scheme->getBarColor(3), *wxGREEN);
    // Extending the list between two setups makes the second one stop early on the same drawable
    // and scheme.
    d->params.push_back(param("CLIFF", eIndicatorOutput)); // a second unbound parameter
    ASSERT_EQ(d->setup(data.calc), eNoError);
    // Red is the falling colour, which the scheme gives when it has no bars. Bar 3 itself rises
    // and was green before.
    EXPECT_EQ(scheme->getBarColor(3), *wxRED) << "nothing is read from the bars of the earlier setup";
}

// A parameter of a fixed kind such as eOpen ignores its binding. Here OPEN is bound to an
// indicator output, and the series still points at the open column.
TEST(CtDrawable, FixedPriceParametersReadTheirColumnWhateverIsBound)
{
    ChartData data(10);
    CtObjectSmartPtr<StubIndicator> ind(new StubIndicator);
    CtObjectSmartPtr<StubDrawable> bar(new StubDrawable({param("OPEN", eOpen), param("CLOSE", eClose)}));
    bar->setSeries(CtAtom("OPEN"), CtSeriesId(eIndicatorOutput, ind, 0, 0.0));
    ASSERT_EQ(bar->setup(data.calc), eNoError);
    CtSeries s;
    ASSERT_EQ(bar->getDataSeries(CtAtom("OPEN"), s), eNoError);
    EXPECT_EQ(s.data, data.calc->prices()->open());
}

TEST(CtDrawable, BoundIndicatorOutputIsResolvedThroughTheCalculator)
{
    ChartData data(10);
    CtObjectSmartPtr<StubIndicator> ind(new StubIndicator);
    StubDrawable* line = ind->addLine();
    ASSERT_EQ(line->setup(data.calc), eNoError);
    // The stub's output is three times the close, so closes 1 to 10 give 3 to 30, and bars 2 to 4
    // with closes 3 to 5 give 9 to 15.
    EXPECT_EQ(line->getDataRange(0, 9), CtRange<double>(3.0, 30.0));
    EXPECT_EQ(line->getDataRange(2, 4), CtRange<double>(9.0, 15.0));
}

// The two failures have different codes: a calculator without a security is invalid input, no
// calculator at all an invalid object.
TEST(CtDrawable, SetupErrorsComeFromTheCalculator)
{
    ChartData data(10);
    CtObjectSmartPtr<StubDrawable> d(new StubDrawable);
    CtObjectSmartPtr<CtCalculator> orphan(new CtCalculator(nullptr, Ct::eDaily, nullptr));
    EXPECT_EQ(d->setup(orphan), eInvalidInput) << "no cache entry without a security";
    EXPECT_EQ(d->setup(nullptr), eInvalidInputObject);
}

TEST(CtDrawable, DataRangeOfConstantsAndSeries)
{
    ChartData data(10); // closes 1..10
    CtObjectSmartPtr<StubDrawable> constant(new StubDrawable({param("BASE", eConstant)}));
    constant->setSeries(CtAtom("BASE"), CtSeriesId(eConstant, nullptr, -1, 5.0));
    ASSERT_EQ(constant->setup(data.calc), eNoError);
    EXPECT_EQ(constant->getDataRange(0, 9), CtRange<double>(5.0, 5.0));

    CtObjectSmartPtr<StubDrawable> nothing(new StubDrawable(Corv_vector<CtDataInfo>()));
    // With no parameters nothing contributes a value, and the range stays empty instead of
    // becoming 0 to 0.
    EXPECT_TRUE(nothing->getDataRange(0, 9).isEmpty());

    // A mountain-like drawable: a series and a base constant of 0.
    CtObjectSmartPtr<StubDrawable> mountain(new StubDrawable({param("DATA", eIndicatorOutput), param("BASE", eConstant)}));
    mountain->setSeries(CtAtom("BASE"), CtSeriesId(eConstant, nullptr, -1, 0.0));
    ASSERT_EQ(mountain->setup(data.calc), eNoError);
    // Bars 3 to 5 close at 4 to 6, and the base constant pulls the lower end down to 0.
    EXPECT_EQ(mountain->getDataRange(3, 5), CtRange<double>(0.0, 6.0));
    EXPECT_EQ(mountain->getDataRange(20, 30), CtRange<double>(0.0, 0.0))
        << "bars beyond the series leave the range as the constants made it";
    // Asked after the wider results above: the range is worked out anew for each call, so bars 0
    // and 1 give an upper end of 2.
    EXPECT_EQ(mountain->getDataRange(0, 1), CtRange<double>(0.0, 2.0))
        << "values of bars no longer asked for do not stretch the range";
}

TEST(CtDrawable, DataRangeSkipsNaN)
{
    // NaN comes first, last and in between. A minimum or maximum that started from the leading NaN
    // would never be replaced, since comparisons with NaN are false.
    const double values[] = {std::nan(""), 4.0, std::nan(""), -2.0, 7.0, std::nan("")};
    CtObjectSmartPtr<StubDrawable> d(new StubDrawable);
    ASSERT_EQ(d->setDataSeries(CtAtom("DATA"), CtSeries{0, 5, 0, values}), eNoError);
    EXPECT_EQ(d->getDataRange(0, 5), CtRange<double>(-2.0, 7.0));
    EXPECT_TRUE(d->getDataRange(0, 0).isEmpty()) << "only NaN in view";

    CtObjectSmartPtr<StubDrawable> c(new StubDrawable({param("YOffset", eConstant)}));
    c->setSeries(CtAtom("YOffset"), CtSeriesId(eConstant, nullptr, -1, std::nan("")));
    // A NaN constant is skipped like a NaN bar, leaving nothing to span a range.
    EXPECT_TRUE(c->getDataRange(0, 5).isEmpty());
}

// Refuses a missing value pointer and a first index beyond the last (2 > 1). Neither attempt
// leaves anything stored under the key.
TEST(CtDrawable, SeriesWithoutValuesIsRefused)
{
    const double v[] = {1, 2};
    CtObjectSmartPtr<StubDrawable> d(new StubDrawable);
    EXPECT_EQ(d->setDataSeries(CtAtom("DATA"), CtSeries{0, 1, 0, nullptr}), eInvalidInput);
    EXPECT_EQ(d->setDataSeries(CtAtom("DATA"), CtSeries{2, 1, 0, v}), eInvalidInput);
    CtSeries s;
    EXPECT_EQ(d->getDataSeries(CtAtom("DATA"), s), eSeriesNotAvailable);
}

TEST(CtDrawable, UnboundKeyGivesTheSharedInvalidId)
{
    CtObjectSmartPtr<StubDrawable> d(new StubDrawable);
    // Compares addresses: the lookup returns a reference, so a missing key must refer to an object
    // that outlives the call, not to a temporary.
    EXPECT_EQ(&d->getSeries(CtAtom("NOPE")), &invalidSeriesId());
    d->setSeries(CtAtom("DATA"), CtSeriesId(eClose, nullptr, -1, 0.0));
    EXPECT_EQ(d->getSeries(CtAtom("DATA")).kind, eClose);
}

// The scheme is one shared object, so recolouring through the copy shows in the original. Resolved
// series belong to one drawable, and the copy has neither values nor a range until its own setup.
TEST(CtDrawable, ClonesShareTheColourSchemeButNotTheResolvedSeries)
{
    ChartData data(10);
    CtObjectSmartPtr<StubDrawable> d(new StubDrawable);
    // Null is refused; a drawable without a scheme is one that was never given any.
    EXPECT_EQ(d->setColorScheme(nullptr), eInvalidObject);
    CtObjectSmartPtr<CtColorScheme> scheme(new CtUniColorScheme(*wxRED));
    ASSERT_EQ(d->setColorScheme(scheme), eNoError);
    ASSERT_EQ(d->setup(data.calc), eNoError);

    CtObjectSmartPtr<CtDrawable> copy(d->clone());
    EXPECT_EQ(copy->getColorScheme(false), scheme.get());
    copy->getColorScheme(false)->setColor(CtAtom("COLOR"), *wxBLUE);
    EXPECT_EQ(d->getColorScheme(false)->getBarColor(0), *wxBLUE);
    CtSeries s;
    EXPECT_EQ(copy->getDataSeries(CtAtom("DATA"), s), eSeriesNotAvailable);
    EXPECT_TRUE(copy->getDataRange(0, 9).isEmpty());
}

// The argument decides whether a missing scheme may be created. Once made it is stored, so both
// forms of the call return the same object. Handing out the prototype itself would let one
// drawable recolour others.
TEST(CtDrawable, DefaultSchemeIsMadeOnceFromTheUniColourPrototype)
{
    CtObjectSmartPtr<StubDrawable> d(new StubDrawable);
    EXPECT_EQ(d->getColorScheme(false), nullptr);
    CtColorScheme* made = d->getColorScheme(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(unsigned(made->getName()), unsigned(CtAtom("UniColorScheme")));
    EXPECT_NE(made, CtColorSchemeRepository::instance()->getObj(CtAtom("UniColorScheme")))
        << "a clone, never the prototype";
    EXPECT_EQ(d->getColorScheme(true), made);
    EXPECT_EQ(d->getColorScheme(false), made);
}

TEST(CtDrawable, BaseMarginsAndLegendAreAbsent)
{
    CtObjectSmartPtr<StubDrawable> d(new StubDrawable);
    wxPoint tl(1, 2), br(3, 4);
    // The stub keeps the base getMargins.
    EXPECT_EQ(d->CtDrawable::getMargins(0, 5, CtScale(), CtScale(), tl, br), eNotImplemented);
    EXPECT_EQ(tl, wxPoint(1, 2));
    EXPECT_FALSE(d->CtDrawable::getLegend(wxNullFont, *wxBLACK, *wxWHITE, 20).IsOk());
}

TEST(CtDrawableRepository, HoldsOnePrototypePerNameUntilCleanUp)
{
    CtDrawableRepository* repo = CtDrawableRepository::instance();
    EXPECT_EQ(repo, CtDrawableRepository::instance());
    EXPECT_EQ(repo->getObj(CtAtom("PRICE_BAR")), nullptr);

    // No smart pointer in the test holds this one. Once second replaces it under the same name, it
    // must not be touched again.
    StubDrawable* first = new StubDrawable;
    CtObjectSmartPtr<StubDrawable> second(new StubDrawable);
    EXPECT_EQ(repo->addObj(first), eNoError);
    EXPECT_EQ(repo->getObj(CtAtom("TEST_LINE")), first);
    EXPECT_EQ(repo->addObj(second), eNoError);
    EXPECT_EQ(repo->getObj(CtAtom("TEST_LINE")), second.get()) << "a later prototype replaces the earlier";
    // One reference is held by the test and one by the repository.
    EXPECT_EQ(second->numRefs(), 2u);
    EXPECT_EQ(repo->addObj(nullptr), eInvalidObject);

    const Corv_vector<CtAtom> names = repo->getObjNames();
    EXPECT_NE(std::find_if(names.begin(), names.end(), [](const CtAtom& a) { return unsigned(a) == unsigned(CtAtom("TEST_LINE")); }),
              names.end());
    // Names come in ascending order of their atom numbers, not alphabetically, and without
    // duplicates.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(unsigned(names[i - 1]), unsigned(names[i]));

    CtDrawableRepository::cleanUp();
    EXPECT_EQ(second->numRefs(), 1u) << "the prototype is released at clean-up";
    // Asks instance() again instead of using repo, which was obtained before the clean-up.
    EXPECT_EQ(CtDrawableRepository::instance()->getObj(CtAtom("TEST_LINE")), nullptr);
    // The lookup above brought a repository back, so it is cleaned up once more and later tests
    // start fresh.
    CtDrawableRepository::cleanUp();
}

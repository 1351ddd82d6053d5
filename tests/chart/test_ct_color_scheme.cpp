/*
 * Checks how colour schemes turn a bar index into a colour. The price and SAR schemes resolve two
 * series in setup and compare them in getBarColor, giving the falling colour whenever there is
 * nothing to compare; the uni scheme needs no data. Colours are read and set by key, and clones
 * carry colours but not resolved series. The last test covers the repository that holds one
 * prototype per kind and is rebuilt after cleanUp.
 */
#include "chart_fakes.h"
#include "ct_color_scheme.h"

#include <gtest/gtest.h>

using tvltest::ChartData;
using tvltest::StubIndicator;

namespace {

// A price history whose bar i has the given open and close.
struct OpenClose {
    double open, close;
};

// Starts from generated daily bars and overwrites only open and close, so the remaining columns
// keep their generated values. The list order gives the bar index.
CtObjectSmartPtr<tvlfake::Security> securityWith(std::initializer_list<OpenClose> bars)
{
    CtPriceHistory* h = tvlfake::makeDaily(unsigned(bars.size()));
    unsigned i = 0;
    for (const OpenClose& b : bars) {
        h->open()[i] = b.open;
        h->close()[i] = b.close;
        ++i;
    }
    return CtObjectSmartPtr<tvlfake::Security>(new tvlfake::Security(0x70100, h));
}

// Two clearly different colours, so a result shows which branch was taken.
const wxColour kRise(0, 200, 0), kFall(200, 0, 0);

} // namespace

// Equal prices count as falling: 10 to 10 gives kFall. A NaN close does too, since every ordered
// comparison with NaN is false.
TEST(CtColorScheme, PriceSchemeRisesOnlyWhenTheCloseIsAboveTheOpen)
{
    CtObjectSmartPtr<tvlfake::Database> db(new tvlfake::Database);
    auto sec = securityWith({{10, 11}, {10, 10}, {11, 10}, {10, std::nan("")}});
    CtObjectSmartPtr<CtCalculator> calc(new CtCalculator(sec, Ct::eDaily, db));
    CtObjectSmartPtr<CtColorScheme> s(new CtPriceColorScheme(kRise, kFall));
    ASSERT_EQ(s->setup(calc), eNoError);
    const wxColour expected[] = {kRise, kFall, kFall, kFall};
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(s->getBarColor(i), expected[i]) << "bar " << i;
    EXPECT_EQ(s->getBarColor(4), kFall) << "a bar the data does not cover is never read";
    // The largest unsigned index would wrap to 0 if a bounds check added 1 to it, and bar 0 is a
    // rising one.
    EXPECT_EQ(s->getBarColor(0xFFFFFFFF), kFall);
}

// A calculator without a security cannot deliver series, so setup fails. The scheme must then drop
// its earlier pointers, because the bars behind them may no longer exist when the next colour is
// asked for.
TEST(CtColorScheme, FailedSetupForgetsTheBarsOfTheLastOne)
{
    ChartData data(5); // every bar closes above its open
    CtObjectSmartPtr<CtColorScheme> s(new CtPriceColorScheme(kRise, kFall));
    ASSERT_EQ(s->setup(data.calc), eNoError);
    EXPECT_EQ(s->getBarColor(2), kRise);
    CtObjectSmartPtr<CtCalculator> orphan(new CtCalculator(nullptr, Ct::eDaily, nullptr));
    EXPECT_EQ(s->setup(orphan), eInvalidInput);
    EXPECT_EQ(s->getBarColor(2), kFall) << "nothing is read from the series of the earlier setup";
}

// With nothing bound, the SAR parameter falls back to the close. Both sides are then equal, and
// equal is not rising.
TEST(CtColorScheme, SarSchemeWithoutSarBindingComparesCloseWithItself)
{
    ChartData data(5);
    CtObjectSmartPtr<CtColorScheme> s(new CtSarColorScheme);
    ASSERT_EQ(s->setup(data.calc), eNoError);
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(s->getBarColor(i), wxColour(160, 0, 0));

    // Bound to an output three times the close: the close lies below the SAR, so falling.
    CtObjectSmartPtr<StubIndicator> ind(new StubIndicator);
    s->setSeries(CtAtom("SAR"), CtSeriesId(eIndicatorOutput, ind, 0, 0.0));
    // A new binding is only an id; setup has to run again to turn it into values. A close of 2,
    // for example, is then compared with an output of 6.
    ASSERT_EQ(s->setup(data.calc), eNoError);
    EXPECT_EQ(s->getBarColor(1), wxColour(160, 0, 0));
}

// A single colour under the key COLOR is all this scheme has, so the keys of the two-colour
// schemes are refused. With no parameters to resolve, setup succeeds even without a calculator.
TEST(CtColorScheme, UniSchemeColoursEveryBarAlsoBeforeSetup)
{
    CtObjectSmartPtr<CtColorScheme> s(new CtUniColorScheme(kRise));
    EXPECT_TRUE(s->isUniColor());
    EXPECT_EQ(s->getBarColor(0), kRise);
    EXPECT_EQ(s->getBarColor(123456), kRise);
    EXPECT_EQ(s->setColor(CtAtom("ASC_COLOR"), kFall), eInvalidInput);
    wxColour c;
    EXPECT_EQ(s->getColor(CtAtom("COLOR"), c), eNoError);
    EXPECT_EQ(c, kRise);
    EXPECT_EQ(s->getColor(CtAtom("DSC_COLOR"), c), eInvalidInput);
    EXPECT_EQ(s->setup(nullptr), eNoError);
    EXPECT_TRUE(s->getParamInfos().empty());
}

TEST(CtColorScheme, KindsDescribeTheirColoursAndParameters)
{
    CtObjectSmartPtr<CtColorScheme> price(new CtPriceColorScheme(kRise, kFall)), sar(new CtSarColorScheme);
    struct Expect {
        // Borrowed pointer; the smart pointers above the table own the schemes and outlive it.
        CtColorScheme* scheme;
        const char *name, *text, *colour0, *colour1, *param0;
        // Tells a fixed price column (eOpen) from a parameter that can be bound to an indicator
        // output.
        int mask0;
    } cases[] = {
        {price, "PriceColorScheme", "Price Color Scheme", "Higher Closing Color", "Lower Closing Color", "OPEN", eOpen},
        {sar, "SarColorScheme", "Sar Color Scheme", "Ascending Color", "Descending Color", "SAR", eIndicatorOutput},
    };
    for (const Expect& e : cases) {
        EXPECT_EQ(wxString(e.scheme->getName()), e.name);
        EXPECT_EQ(e.scheme->getDisplayText(), e.text);
        EXPECT_FALSE(e.scheme->isUniColor());
        // Fatal checks on the sizes, because the lines below index elements 0 and 1.
        ASSERT_EQ(e.scheme->getColorInfos().size(), 2u);
        EXPECT_EQ(e.scheme->getColorInfos()[0].label, e.colour0);
        EXPECT_EQ(e.scheme->getColorInfos()[1].label, e.colour1);
        EXPECT_EQ(wxString(e.scheme->getColorInfos()[0].key), "ASC_COLOR");
        ASSERT_EQ(e.scheme->getParamInfos().size(), 2u);
        EXPECT_EQ(wxString(e.scheme->getParamInfos()[0].key), e.param0);
        EXPECT_EQ(e.scheme->getParamInfos()[0].kindMask, e.mask0);
        EXPECT_EQ(wxString(e.scheme->getParamInfos()[1].key), "CLOSE");
    }
}

TEST(CtColorScheme, ClonesKeepTheirOwnColoursAndStartWithoutBars)
{
    ChartData data(5);
    CtObjectSmartPtr<CtColorScheme> s(new CtPriceColorScheme(kRise, kFall));
    ASSERT_EQ(s->setup(data.calc), eNoError);
    CtObjectSmartPtr<CtColorScheme> copy(s->clone());
    // The smart pointer is the clone's only owner, so clone adds no reference of its own.
    EXPECT_EQ(copy->numRefs(), 1u);
    EXPECT_EQ(copy->getBarColor(2), kFall) << "a clone reads none of the original's bars";
    // Changed after cloning, to show that the copy's colours are separate values and not a view of
    // the original's.
    s->setColor(CtAtom("ASC_COLOR"), *wxBLUE);
    wxColour c;
    copy->getColor(CtAtom("ASC_COLOR"), c);
    EXPECT_EQ(c, kRise);
    ASSERT_EQ(copy->setup(data.calc), eNoError);
    EXPECT_EQ(copy->getBarColor(2), kRise);
}

TEST(CtColorSchemeRepository, FreshRegistryHoldsTheThreeKinds)
{
    // The registry is shared by the whole process, so prototypes added by earlier tests have to go
    // before counting.
    CtColorSchemeRepository::cleanUp();
    CtColorSchemeRepository* repo = CtColorSchemeRepository::instance();
    const Corv_vector<CtAtom> names = repo->getObjNames();
    ASSERT_EQ(names.size(), 3u);
    // Strictly ascending atom numbers, which also rules out duplicate names.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(unsigned(names[i - 1]), unsigned(names[i]));
    CtColorScheme* uni = repo->getObj(CtAtom("UniColorScheme"));
    ASSERT_NE(uni, nullptr);
    EXPECT_EQ(uni->getBarColor(7), *wxBLACK);
    CtColorScheme* price = repo->getObj(CtAtom("PriceColorScheme"));
    ASSERT_NE(price, nullptr);
    wxColour c;
    price->getColor(CtAtom("ASC_COLOR"), c);
    EXPECT_EQ(c, *wxGREEN);
    EXPECT_NE(repo->getObj(CtAtom("SarColorScheme")), nullptr);
    EXPECT_EQ(repo->getObj(CtAtom("NoSuchScheme")), nullptr);

    // Takes a reference before clean-up so the object survives it. The pointers repo and price are
    // not protected in this way and must not be used afterwards.
    CtObjectSmartPtr<CtColorScheme> held(uni);
    CtColorSchemeRepository::cleanUp();
    EXPECT_EQ(held->numRefs(), 1u) << "clean-up releases the prototypes";
}

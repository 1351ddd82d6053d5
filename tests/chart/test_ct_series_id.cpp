/*
 * Checks how a chart series is identified and named. A CtSeriesId combines a kind, a counted
 * reference to an indicator, an output index and a constant, and isInvalid judges that
 * combination. getSeriesLabel turns an id into text and reports failure for an id it cannot name.
 * The stub indicators stand in for real ones, so output counts and names are fixed.
 */
#include "chart_fakes.h"
#include "ct_series_id.h"
#include "ct_series_label.h"

#include <gtest/gtest.h>

using tvltest::StubIndicator;

TEST(CtSeriesId, ValidityByKind)
{
    CtObjectSmartPtr<StubIndicator> ind(new StubIndicator); // one output
    // 0x300 and 0x5000 have two bits set and 0 has none, and all three are invalid. A single bit
    // is not enough either: 0x80 passes but 0x10000 does not. For an indicator output the index
    // must lie below the output count, so with one output only 0 is valid.
    struct Case {
        int kind;
        CtIndicator* indicator;
        int output;
        bool invalid;
    } cases[] = {
        {eOpen, nullptr, -1, false},          {eOpenInterest, nullptr, -1, false},
        {0x300, nullptr, -1, true},           {0, nullptr, -1, true},
        {0x10000, nullptr, -1, true},         {0x5000, nullptr, -1, true},
        {eConstant, nullptr, -1, false},      {eIndicatorOutput, nullptr, 0, true},
        {eIndicatorOutput, ind.get(), 0, false}, {eIndicatorOutput, ind.get(), 1, true},
        {eIndicatorOutput, ind.get(), -1, true}, {0x80, nullptr, -1, false},
    };
    // Each temporary id takes and drops a reference; the one held by ind keeps the stub alive
    // between cases.
    for (const Case& c : cases)
        EXPECT_EQ(CtSeriesId(c.kind, c.indicator, c.output, 0.0).isInvalid(), c.invalid)
            << std::hex << c.kind << " output " << c.output;
}

TEST(CtSeriesId, InvalidIdIsSharedAndMakeChecksTheOutputIndex)
{
    const CtSeriesId& inv = invalidSeriesId();
    EXPECT_EQ(&inv, &invalidSeriesId());
    EXPECT_EQ(inv.kind, eIndicatorOutput);
    EXPECT_FALSE(inv.indicator);
    EXPECT_EQ(inv.outputIndex, -1);
    EXPECT_TRUE(inv.isInvalid());

    CtObjectSmartPtr<StubIndicator> ind(new StubIndicator);
    const CtSeriesId ok = makeIndicatorSeriesId(ind, 0);
    EXPECT_FALSE(ok.isInvalid());
    EXPECT_EQ(ok.indicator.get(), ind.get());
    // An index past the last output yields an id without the indicator, not one that holds it with
    // a bad index.
    const CtSeriesId beyond = makeIndicatorSeriesId(ind, 1);
    EXPECT_FALSE(beyond.indicator);
    EXPECT_EQ(beyond.outputIndex, -1);
}

TEST(CtSeriesId, CopiesShareTheIndicatorByReference)
{
    CtObjectSmartPtr<StubIndicator> a(new StubIndicator), b(new StubIndicator);
    CtSeriesId id(eIndicatorOutput, a, 0, 0.0);
    EXPECT_EQ(a->numRefs(), 2u);
    // The temporary is gone by the end of this statement, so b is held by the variable and by id,
    // which makes two.
    id = CtSeriesId(eIndicatorOutput, b, 0, 0.0);
    EXPECT_EQ(a->numRefs(), 1u) << "assignment releases the old indicator";
    EXPECT_EQ(b->numRefs(), 2u);
    id = id; // self-assignment keeps it alive
    EXPECT_EQ(b->numRefs(), 2u);
}

TEST(SeriesLabel, PriceFieldsConstantsAndIndicatorOutputs)
{
    struct Case {
        int kind;
        const char* text;
    } prices[] = {{eOpen, "Open"}, {eHigh, "High"},     {eLow, "Low"},
                  {eClose, "Close"}, {eVolume, "Volume"}, {eOpenInterest, "Open Interest"}};
    for (const Case& c : prices) {
        wxString s;
        EXPECT_TRUE(getPriceFieldName(c.kind, s));
        EXPECT_EQ(s, c.text);
        EXPECT_TRUE(getSeriesLabel(CtSeriesId(c.kind, nullptr, -1, 0.0), s));
        EXPECT_EQ(s, c.text);
    }
    wxString untouched = "keep";
    EXPECT_FALSE(getPriceFieldName(eConstant, untouched));
    EXPECT_EQ(untouched, "keep");

    wxString s;
    EXPECT_TRUE(getSeriesLabel(CtSeriesId(eConstant, nullptr, -1, 2.5), s));
    EXPECT_EQ(s, "2.5");

    CtObjectSmartPtr<tvlfake::Indicator> sum(new tvlfake::Indicator("MSUM")); // two outputs, (3, 2.00)
    // The output name is added here because there are two outputs. The single-output stub below
    // gets neither that suffix nor empty parentheses.
    EXPECT_TRUE(getSeriesLabel(CtSeriesId(eIndicatorOutput, sum, 1, 0.0), s));
    EXPECT_EQ(s, "MSUM(3, 2.00).Scaled");
    CtObjectSmartPtr<StubIndicator> one(new StubIndicator("ONE")); // one output, no parameters
    EXPECT_TRUE(getSeriesLabel(CtSeriesId(eIndicatorOutput, one, 0, 0.0), s));
    EXPECT_EQ(s, "ONE");
    EXPECT_FALSE(getSeriesLabel(CtSeriesId(eIndicatorOutput, nullptr, 0, 0.0), s));
    EXPECT_FALSE(getSeriesLabel(CtSeriesId(0x300, nullptr, -1, 0.0), s));
}

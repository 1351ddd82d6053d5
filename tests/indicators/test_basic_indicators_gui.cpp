// The price and volume indicators over their real graphics.
#include "ct_basic_indicators.h"
#include "ct_color_scheme.h"
#include "ct_errors.h"
#include "ct_price_obj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Converts an atom explicitly to std::string, so the name checks below compare text and a failure
// prints the name itself.
std::string text(CtAtom a)
{
    return static_cast<std::string>(a);
}

TEST(BasicIndicators, NamesLabelsPlacesAndInputs)
{
    // Both are held as plain CtIndicator pointers, so the checks go through the common interface
    // and not through members of the two concrete classes.
    CtObjectSmartPtr<CtIndicator> price(new CtPrice), volume(new CtVolume);
    EXPECT_EQ("PRICE", text(price->getName()));
    EXPECT_EQ("VOLUME", text(volume->getName()));
    EXPECT_EQ("PRICE", price->getLabel().ToStdString());
    EXPECT_EQ("VOLUME", volume->getLabel().ToStdString());
    EXPECT_EQ("BASIC", text(price->getGroup()));
    EXPECT_EQ("BASIC", text(volume->getGroup()));
    EXPECT_EQ("Price History", price->getDisplayText().ToStdString());
    EXPECT_EQ("Price Volume History", volume->getDisplayText().ToStdString());
    EXPECT_EQ(eMainZone, price->getZoneType());
    EXPECT_EQ(eVolumeZone, volume->getZoneType());
    EXPECT_EQ((Corv_vector<int>{eOpen, eHigh, eLow, eClose, eVolume, eOpenInterest}), price->getInputs());
    EXPECT_EQ((Corv_vector<int>{eVolume}), volume->getInputs());
    for (CtIndicator* ind : {price.get(), volume.get()}) {
        EXPECT_TRUE(ind->getOptParamInfos().empty());
        EXPECT_TRUE(ind->getOptParams().empty());
        EXPECT_TRUE(ind->getOutputNames().empty());
        // Index 3 has no parameter behind it, since both lists are empty, and the answer is still
        // 0. The return value therefore does not tell a caller that anything was stored.
        EXPECT_EQ(0, ind->setOptParam(3, CtValue{}));
        EXPECT_TRUE(ind->configure(3));
        EXPECT_TRUE(ind->createDefaultDrawables().empty());
    }
}

// The list of one graphic is there without a request for defaults: getDrawables(false) already
// holds it, and getDrawables(true) gives the same object.
TEST(BasicIndicators, OneGraphicThatCannotBeReplaced)
{
    CtObjectSmartPtr<CtPrice> price(new CtPrice);
    CtObjectSmartPtr<CtVolume> volume(new CtVolume);
    ASSERT_EQ(1u, price->getDrawables(false).size());
    EXPECT_EQ(price->getPriceObj(), price->getDrawables(true)[0].get());
    ASSERT_EQ(1u, volume->getDrawables(false).size());
    EXPECT_EQ(volume->getVolumeObj(), volume->getDrawables(true)[0].get());
    EXPECT_EQ(2u, price->getPriceObj()->numRefs()) << "held as the graphic and in the list";

    // setDrawables answers 0 here although the list stays as it was, so a caller has to look at
    // getDrawables to learn what is held.
    EXPECT_EQ(0, price->setDrawables(CtDrawableVector()));
    EXPECT_EQ(1u, price->getDrawables(false).size());
    // The replacement is itself a CtVolumeObj, which shows that even a graphic of the same kind
    // does not displace the indicator's own.
    CtObjectSmartPtr<CtDrawable> other(new CtVolumeObj);
    EXPECT_EQ(0, volume->setDrawables(CtDrawableVector{other}));
    EXPECT_EQ(volume->getVolumeObj(), volume->getDrawables(false)[0].get());

    // The volume graphic reads the volume column, not an output of the indicator.
    const CtSeriesId& id = volume->getVolumeObj()->getSeries(volume->getVolumeObj()->getParamInfos()[0].key);
    // A binding to a price column carries the column as its kind and no indicator. It still counts
    // as valid, so a null indicator alone is no sign of an unbound series.
    EXPECT_EQ(eVolume, id.kind);
    EXPECT_EQ(nullptr, id.indicator.get());
    EXPECT_FALSE(id.isInvalid());
}

TEST(BasicIndicators, ClonesOwnTheirGraphic)
{
    CtObjectSmartPtr<CtPrice> price(new CtPrice);
    for (int flags : {0, 7}) {
        // clone returns a raw pointer. The inner smart pointer takes it over first, then the
        // conversion to CtPrice must succeed or the next check fails.
        CtObjectSmartPtr<CtPrice> copy(CtObjectSmartPtr<CtIndicator>(price->clone(flags)));
        ASSERT_TRUE(copy) << flags;
        // One reference means that the temporary has let go and that nothing inside the copy
        // refers back to it.
        EXPECT_EQ(1u, copy->numRefs());
        ASSERT_NE(price->getPriceObj(), copy->getPriceObj());
        // Changing the copy is the real test of separation: a shared graphic would turn the
        // original from candles to a line as well.
        copy->getPriceObj()->setType(Ct::eLine);
        EXPECT_EQ(Ct::eLine, copy->getPriceObj()->getType());
        EXPECT_EQ(Ct::eCandle, price->getPriceObj()->getType()) << flags;
    }
    CtObjectSmartPtr<CtVolume> volume(new CtVolume);
    CtObjectSmartPtr<CtVolume> copy(CtObjectSmartPtr<CtIndicator>(volume->clone(7)));
    ASSERT_TRUE(copy);
    ASSERT_NE(volume->getVolumeObj(), copy->getVolumeObj());
    const CtAtom key = copy->getVolumeObj()->getParamInfos()[0].key;
    EXPECT_EQ(eVolume, copy->getVolumeObj()->getSeries(key).kind);
}

TEST(BasicIndicators, CalculateTouchesNothingAndReleaseFreesThem)
{
    CtObjectSmartPtr<CtIndicator> price(new CtPrice);
    double buffer[3] = {1, 2, 3};
    // The range 0 to 2 covers the three values of the buffer. An output left alone must come back
    // with the same range and contents, even when the input list is empty.
    Corv_vector<CtSeries> outputs{CtSeries{0, 2, 0, buffer}};
    EXPECT_EQ(0, price->calculate(Corv_vector<CtSeries>(), outputs));
    EXPECT_EQ(0u, outputs[0].first);
    EXPECT_EQ(2u, outputs[0].last);
    EXPECT_EQ(2.0, buffer[1]);

    // A second holder's release keeps the graphic; the last one frees both.
    CtObjectSmartPtr<CtDrawable> graphic(price->getDrawables(false)[0]);
    {
        CtObjectSmartPtr<CtIndicator> second(price);
        EXPECT_EQ(2u, price->numRefs());
    }
    EXPECT_EQ(1u, price->getDrawables(false).size());
    // Before this the graphic has three holders: the test, the indicator's own member and the
    // indicator's list. Freeing the indicator drops two of them, which leaves the one counted
    // below.
    price = nullptr;
    EXPECT_EQ(1u, graphic->numRefs()) << "only the test holds the graphic now";
}

} // namespace

// The working list of the graphics page without a window: its operations, the descriptions it
// shows and the kinds the Add menu offers, over real indicators and drawables.
#include "ct_drawable_list.h"
#include "ct_ta_catalog.h"
#include "ct_talib_indicator.h"
#include "indicator_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tvltest::indicator;
using tvltest::kindNamed;

using Texts = std::vector<std::string>;

// Reduces the list to the display texts in order. This allows two lists to be compared by content
// when their drawables are different objects, as after a reset.
Texts kinds(const CtDrawableList& list)
{
    Texts out;
    for (const auto& d : list.items())
        out.push_back(d->getDisplayText().ToStdString());
    return out;
}

// Collects the labels that the Add menu would offer for this indicator, so the test can count them
// without opening a menu.
Texts addable(const CtIndicator& ind)
{
    Texts out;
    for (const CtAddableDrawable& a : addableDrawables(ind))
        out.push_back(a.label.ToStdString());
    return out;
}

} // namespace

TEST(DrawableList, StartsFromTheIndicatorsOwnDrawablesOrItsDefaults)
{
    CtObjectSmartPtr<TaLibIndicator> bbands = indicator("BBANDS");
    const CtDrawableList list(bbands.get());
    // Asking with false makes nothing, so a filled list here means that the constructor of the
    // working list had the defaults made.
    const CtDrawableVector& own = bbands->getDrawables(false);
    ASSERT_FALSE(own.empty()) << "the defaults were made";
    ASSERT_EQ(list.size(), own.size());
    // The same objects: a change made through the page is a change of the indicator's drawable.
    for (size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(list.at(long(i)), own[i].get());
    // A row outside the list, just past the end or -1 for no selection, gives null, so callers can
    // pass a row on without checking it first.
    EXPECT_EQ(list.at(long(own.size())), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);
}

TEST(DrawableList, RemoveAndMoveChangeTheListAsTheButtonsDo)
{
    CtObjectSmartPtr<TaLibIndicator> macd = indicator("MACD");
    CtDrawableList list(macd.get());
    const Texts start = kinds(list);
    ASSERT_EQ(start.size(), 3u);
    CtDrawable* first = list.at(0);
    CtDrawable* last = list.at(2);

    // A move returns the row where the drawable now stands, or -1 when it cannot move. The page
    // can use that result as its next selection.
    EXPECT_EQ(list.moveUp(0), -1) << "the first row cannot go up";
    EXPECT_EQ(list.moveDown(2), -1) << "the last row cannot go down";
    // With the rows named A, B and C, moving row 0 down gives B, A, C. Moving row 2 up then gives
    // B, C, A, which is why the former last is at 1 and the former first at 2.
    EXPECT_EQ(list.moveDown(0), 1);
    EXPECT_EQ(list.at(1), first);
    EXPECT_EQ(list.moveUp(2), 1);
    EXPECT_EQ(list.at(1), last);
    EXPECT_EQ(list.at(2), first);

    // Removal returns the row to select next. Taking row 2 out of B, C, A leaves two rows and
    // selects 1, and taking row 0 out of B, C leaves C at 0.
    EXPECT_EQ(list.remove(2), 1) << "the last row goes: the new last is selected";
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.remove(0), 0) << "the row now at the same position";
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0), last);
    EXPECT_EQ(list.remove(0), -1) << "the last drawable stays";
    EXPECT_EQ(list.size(), 1u);
    // The indicator's own list changes only when the dialog is accepted.
    EXPECT_EQ(macd->getDrawables(false).size(), 3u);

    list.reset();
    EXPECT_EQ(kinds(list), start);
    // The old object is still alive in the indicator's own list, so its address cannot have been
    // reused and the comparison is reliable.
    EXPECT_NE(list.at(0), first) << "reset makes new defaults";
}

TEST(DrawableList, ButtonsFollowTheSelection)
{
    // Each case gives the selected row, the number of rows and the four expected states. No
    // selection (-1) and a row past the end (5 of 3) switch everything off, while a single row can
    // be modified but not removed or moved.
    struct Case {
        long selected;
        size_t count;
        bool modify, remove, up, down;
    } cases[] = {
        {-1, 3, false, false, false, false}, {0, 1, true, false, false, false}, {0, 3, true, true, false, true},
        {1, 3, true, true, true, true},      {2, 3, true, true, true, false},   {5, 3, false, false, false, false},
    };
    for (const Case& c : cases) {
        const CtDrawableButtons b = CtDrawableList::buttonsFor(c.selected, c.count);
        EXPECT_EQ(b.modify, c.modify) << c.selected << "/" << c.count;
        EXPECT_EQ(b.remove, c.remove) << c.selected << "/" << c.count;
        EXPECT_EQ(b.moveUp, c.up) << c.selected << "/" << c.count;
        EXPECT_EQ(b.moveDown, c.down) << c.selected << "/" << c.count;
    }
}

TEST(DrawableList, DescriptionsNameTheBoundOutputsAndConstants)
{
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    // With one output the indicator's label is enough. MACD has several, so its description adds
    // the name of the bound output after a dot.
    EXPECT_EQ(describeDrawable(*sma->getDrawables(true)[0]), "Data= SMA(30)");
    CtObjectSmartPtr<TaLibIndicator> macd = indicator("MACD");
    EXPECT_EQ(describeDrawable(*macd->getDrawables(true)[1]), "Data= MACD(12, 26, 9).MACDSignal");

    CtObjectSmartPtr<TaLibIndicator> rsi = indicator("RSI");
    // newBoundDrawable returns a raw pointer that the smart pointer takes over. The constant
    // parameter starts at 0, while output parameters are already bound to the given indicator.
    CtObjectSmartPtr<CtDrawable> line(newBoundDrawable(kindNamed("Horizontal Line"), rsi.get()));
    ASSERT_TRUE(line);
    EXPECT_EQ(describeDrawable(*line), "Offset= 0.00");
    ASSERT_EQ(line->setSeries(line->getParamInfos()[0].key, CtSeriesId(eConstant, nullptr, -1, 70.0)), 0);
    EXPECT_EQ(describeDrawable(*line), "Offset= 70.00");

    CtObjectSmartPtr<CtDrawable> mountain(newBoundDrawable(kindNamed("Mountain"), rsi.get()));
    ASSERT_TRUE(mountain);
    // The mountain shows both sorts at once: its cliff took the RSI output and its base stayed a
    // constant of 0.
    EXPECT_EQ(describeDrawable(*mountain), "Cliff= RSI(14), Base= 0.00");
}

TEST(DrawableList, AddOffersWhatTheOutputsCanFillAndBindsInTurn)
{
    const Texts one = addable(*indicator("SMA"));
    EXPECT_EQ(std::count(one.begin(), one.end(), "Mountain Band"), 0);
    for (const char* kind : {"Solid Line", "Histogram", "Horizontal Line", "Mountain", "Marks"})
        EXPECT_EQ(std::count(one.begin(), one.end(), kind), 1) << kind;
    // One kind is missing for an indicator with a single output, and the check above shows that it
    // is the band, which needs two. A newly registered kind that needs more outputs than SMA has
    // would break this count.
    EXPECT_EQ(one.size() + 1, CtDrawableRepository::instance()->getObjNames().size());
    const Texts three = addable(*indicator("BBANDS"));
    EXPECT_EQ(std::count(three.begin(), three.end(), "Mountain Band"), 1);

    // Output parameters take the outputs in turn, wrapping round.
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    // The limit applies to the menu and not to the call itself: a band can still be made for SMA.
    // Its two parameters then both take output 0, since the second wraps round.
    CtObjectSmartPtr<CtDrawable> band(newBoundDrawable(kindNamed("Mountain Band"), sma.get()));
    ASSERT_TRUE(band);
    for (const CtDataInfo& p : band->getParamInfos()) {
        const CtSeriesId& id = band->getSeries(p.key);
        EXPECT_EQ(id.indicator.get(), sma.get()) << p.displayName;
        EXPECT_EQ(id.outputIndex, 0) << p.displayName;
    }
    CtObjectSmartPtr<TaLibIndicator> bb = indicator("BBANDS");
    CtObjectSmartPtr<CtDrawable> band3(newBoundDrawable(kindNamed("Mountain Band"), bb.get()));
    // BBANDS has three outputs, so the band's parameters get 0 and 1 with no wrapping. This
    // differs from the default graphics, where the band spans outputs 0 and 2.
    EXPECT_EQ(band3->getSeries(band3->getParamInfos()[0].key).outputIndex, 0);
    EXPECT_EQ(band3->getSeries(band3->getParamInfos()[1].key).outputIndex, 1);
    EXPECT_EQ(newBoundDrawable(CtAtom("NO_SUCH_KIND"), sma.get()), nullptr);
}

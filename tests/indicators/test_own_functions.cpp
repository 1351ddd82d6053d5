// The program's own indicator functions, against hand-computed values and the library functions
// they are built from. TA-Lib is used as the program uses it: never initialised.
#include "ct_own_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Feeds the CT_ functions short hand-made arrays and a generated wavy history, then compares the
// results with worked numbers, with figures rebuilt from TA-Lib calls, or with a second run over
// another range. The computing calls report their range through beg and nb: out[0] belongs to bar
// beg, and nb elements count from there. NVI and PVI are pinned by hand first, because the
// moving-average and MACD variants are then compared with their output. The history has no
// randomness, so two runs over the same bars can be compared bit for bit.
struct Bars {
    std::vector<double> open, high, low, close, volume;
    int size() const { return static_cast<int>(close.size()); }
};

// A deterministic, wavy price history with volumes that rise and fall.
Bars makeBars(int n)
{
    Bars b;
    for (int i = 0; i < n; ++i) {
        // Swings ten either way around 50 and climbs 0.05 a bar, so the close stays well above
        // zero where it serves as a divisor.
        const double c = 50.0 + 10.0 * std::sin(i * 0.3) + 0.05 * i;
        b.close.push_back(c);
        b.open.push_back(c - 0.5 * std::cos(i * 0.7));
        // The high is at least 0.7 above the close and the low at least 0.8 below it, while the
        // open strays at most 0.5. Open and close thus stay inside the bar, and high minus low is
        // never zero for the tests that divide by it.
        b.high.push_back(c + 1.0 + 0.3 * std::sin(i));
        b.low.push_back(c - 1.0 - 0.2 * std::cos(i));
        b.volume.push_back(1000.0 + 300.0 * std::sin(i * 1.3) + (i % 3) * 50.0);
    }
    return b;
}

TEST(VolumeIndex, FollowsTheCloseOnTheBarsItsVolumeTestPicks)
{
    // Volume falls at bar 1 (100 to 50), so NVI follows the close there: 100 * 11 / 10 = 110. It
    // rises at bar 2 (50 to 80), so NVI holds 110 while PVI, still at 100, moves to 100 * 12 / 11.
    const std::vector<double> close = {10, 11, 12}, volume = {100, 50, 80};
    struct Case {
        const char* name;
        // CT_PVI has the same signature, so one pointer type serves both rows.
        decltype(&CT_NVI) func;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"NVI", CT_NVI, {100.0, 110.0, 110.0}},
        {"PVI", CT_PVI, {100.0, 100.0, 100.0 * 12 / 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The -1 fill matches no expected value, so a bar that was not written fails the
        // comparison.
        std::vector<double> out(3, -1.0);
        int beg = -1, nb = -1;
        ASSERT_EQ(TA_SUCCESS, c.func(0, 2, close.data(), volume.data(), &beg, &nb, out.data()));
        EXPECT_EQ(0, beg);
        EXPECT_EQ(3, nb);
        // Allows a few units in the last place, because 100 * 12 / 11 can round differently when
        // the ratio is formed first.
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(c.expected[i], out[i]) << "bar " << i;
    }
    // No earlier bars are needed: the first bar of the range already has an output, the start
    // value.
    EXPECT_EQ(0, CT_NVI_Lookback());
    EXPECT_EQ(0, CT_PVI_Lookback());
}

TEST(VolumeIndex, OneBarGivesTheStartValue)
{
    // Plain doubles serve as one-element arrays, which is enough for the range 0 to 0.
    const double close = 7, volume = 3;
    double out = 0;
    int beg = -1, nb = -1;
    ASSERT_EQ(TA_SUCCESS, CT_NVI(0, 0, &close, &volume, &beg, &nb, &out));
    EXPECT_EQ(0, beg);
    EXPECT_EQ(1, nb);
    EXPECT_EQ(100.0, out);
}

TEST(VolumeIndex, ZeroPreviousCloseKeepsTheIndex)
{
    // Volume falls and rises on every bar so both indices move; the 0 close would give inf/NaN.
    const std::vector<double> close = {0, 10, 11, 0, 5}, fall = {100, 50, 40, 30, 20},
                              rise = {10, 20, 30, 40, 50};
    std::vector<double> nvi(5), pvi(5);
    int beg, nb;
    // NVI gets the falling volumes and PVI the rising ones, so one list of expected values fits
    // both.
    ASSERT_EQ(TA_SUCCESS, CT_NVI(0, 4, close.data(), fall.data(), &beg, &nb, nvi.data()));
    ASSERT_EQ(TA_SUCCESS, CT_PVI(0, 4, close.data(), rise.data(), &beg, &nb, pvi.data()));
    // Bar 1 follows a close of 0, so the index keeps 100. Bar 2 gives 100 * 11 / 10 = 110, bar 3
    // multiplies by 0 / 11 and gives 0, and bar 4 again follows a zero close and keeps that 0.
    const std::vector<double> expected = {100, 100, 110, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(expected[i], nvi[i]) << "bar " << i;
        EXPECT_DOUBLE_EQ(expected[i], pvi[i]) << "bar " << i;
    }
}

TEST(VolumeIndex, StartAboveZeroBeginsTheIndexThere)
{
    // The index is 100 at bar 2 whatever came before. At bar 3 volume falls from 80 to 40 and the
    // close halves, which gives 50. Carried on from bar 0 it would be 110 at bar 2 and 55 at bar
    // 3.
    const std::vector<double> close = {10, 11, 12, 6}, volume = {100, 50, 80, 40};
    // Sized to the range and not to the history: out[0] is bar 2 and out[1] is bar 3.
    std::vector<double> out(2);
    int beg, nb;
    ASSERT_EQ(TA_SUCCESS, CT_NVI(2, 3, close.data(), volume.data(), &beg, &nb, out.data()));
    EXPECT_EQ(2, beg);
    EXPECT_EQ(2, nb);
    EXPECT_DOUBLE_EQ(100.0, out[0]);
    EXPECT_DOUBLE_EQ(50.0, out[1]);
}

TEST(VolumeIndexMa, NvimaBeginsBothOutputsAtTheFirstAverage)
{
    const Bars b = makeBars(100);
    std::vector<double> nvi(100), outNvi(100), outMa(100);
    int beg, nb;
    // The plain index over all bars is the reference; nvi[i] belongs to bar i because it begins at
    // 0.
    ASSERT_EQ(TA_SUCCESS, CT_NVI(0, 99, b.close.data(), b.volume.data(), &beg, &nb, nvi.data()));
    ASSERT_EQ(TA_SUCCESS, CT_NVIMA(0, 99, b.close.data(), b.volume.data(), 30, 0, &beg, &nb,
                                   outNvi.data(), outMa.data()));
    // A 30-bar average is first complete at bar 29, which leaves 100 - 29 = 71 values.
    EXPECT_EQ(29, beg);
    EXPECT_EQ(71, nb);
    EXPECT_EQ(29, CT_NVIMA_Lookback(30, 0));
    // The index output is cut to start with the average, so outNvi[k] is nvi[29 + k] and the last
    // one, outNvi[70], is bar 99.
    EXPECT_DOUBLE_EQ(nvi[29], outNvi[0]);
    EXPECT_DOUBLE_EQ(nvi[99], outNvi[70]);
    double sum = 0;
    for (int i = 0; i < 30; ++i) sum += nvi[i];
    // The tolerance is for rounding: the function may add the thirty values in another way than
    // this loop.
    EXPECT_NEAR(sum / 30, outMa[0], 1e-9);
}

TEST(VolumeIndexMa, DefaultsAreThirtyBarsOfSimpleAverage)
{
    const Bars b = makeBars(100);
    std::vector<double> a1(100), a2(100), d1(100), d2(100);
    int beg, nb, dbeg, dnb;
    ASSERT_EQ(TA_SUCCESS, CT_PVIMA(0, 99, b.close.data(), b.volume.data(), 30, 0, &beg, &nb,
                                   a1.data(), a2.data()));
    // TA_INTEGER_DEFAULT in both places must act as the explicit 30 and 0 of the call above.
    ASSERT_EQ(TA_SUCCESS, CT_PVIMA(0, 99, b.close.data(), b.volume.data(), TA_INTEGER_DEFAULT,
                                   TA_INTEGER_DEFAULT, &dbeg, &dnb, d1.data(), d2.data()));
    EXPECT_EQ(beg, dbeg);
    EXPECT_EQ(nb, dnb);
    // Compares all 100 elements. Both vectors start filled with zeros, so the part behind the nb
    // results is equal too.
    EXPECT_EQ(a2, d2);
    EXPECT_EQ(29, CT_PVIMA_Lookback(TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT));
}

// With a start index the functions see only the bars of their range; the outputs are sized to
// the range exactly, so a read or write outside shows under the sanitizer build too.
TEST(OwnFunctions, StartAboveZeroComputesTheSubRange)
{
    const Bars b = makeBars(120);
    // Both ends belong to the range, so n is 119 - 17 + 1 = 103.
    const int s = 17, e = 119, n = e - s + 1;
    {
        SCOPED_TRACE("NVIMA");
        std::vector<double> i1(n), m1(n), i2(n), m2(n);
        int b1, n1, b2, n2;
        ASSERT_EQ(TA_SUCCESS, CT_NVIMA(s, e, b.close.data(), b.volume.data(), 10, 1, &b1, &n1,
                                       i1.data(), m1.data()));
        // The reference run moves the pointers on by s and starts at 0. It sees the same 103 bars
        // under the indexes 0 to 102, so its begin index is s lower.
        ASSERT_EQ(TA_SUCCESS, CT_NVIMA(0, n - 1, b.close.data() + s, b.volume.data() + s, 10, 1,
                                       &b2, &n2, i2.data(), m2.data()));
        // A ten-bar average that sees nothing before bar 17 is first complete at bar 26.
        EXPECT_EQ(s + 9, b1);
        EXPECT_EQ(b2 + s, b1);
        EXPECT_EQ(n2, n1);
        // Exact equality is fair here because both calls do the same arithmetic on the same bars.
        EXPECT_EQ(i2, i1);
        EXPECT_EQ(m2, m1);
    }
    {
        SCOPED_TRACE("PVI_MACD");
        std::vector<double> a1(n), a2(n), a3(n), c1(n), c2(n), c3(n);
        int b1, n1, b2, n2;
        // The parameters are fast, slow and signal period, each followed by its moving-average
        // type: 5 simple, 12 exponential, 3 simple.
        ASSERT_EQ(TA_SUCCESS, CT_PVI_MACD(s, e, b.close.data(), b.volume.data(), 5, 0, 12, 1, 3, 0,
                                          &b1, &n1, a1.data(), a2.data(), a3.data()));
        ASSERT_EQ(TA_SUCCESS,
                  CT_PVI_MACD(0, n - 1, b.close.data() + s, b.volume.data() + s, 5, 0, 12, 1, 3,
                              0, &b2, &n2, c1.data(), c2.data(), c3.data()));
        // Two empty results would pass the comparisons below, so there must be values.
        EXPECT_GT(n1, 0);
        EXPECT_EQ(b2 + s, b1);
        EXPECT_EQ(n2, n1);
        EXPECT_EQ(c1, a1);
        EXPECT_EQ(c3, a3);
    }
    {
        // The balance of power of a bar does not depend on where the call starts.
        SCOPED_TRACE("BOP");
        std::vector<double> full(120), part(n);
        int b1, n1, b2, n2;
        ASSERT_EQ(TA_SUCCESS, CT_BOP(0, e, b.open.data(), b.high.data(), b.low.data(),
                                     b.close.data(), 5, 0, &b1, &n1, full.data()));
        ASSERT_EQ(TA_SUCCESS, CT_BOP(s, e, b.open.data(), b.high.data(), b.low.data(),
                                     b.close.data(), 5, 0, &b2, &n2, part.data()));
        EXPECT_EQ(4, b1);
        // The start stays at 17 because the four bars before it are there to be read. This differs
        // from the volume indices, which begin afresh at the start index.
        EXPECT_EQ(s, b2);
        EXPECT_EQ(n, n2);
        // full[0] is bar 4, so bar 17 + k sits at full[13 + k]. The tolerance covers averages that
        // began summing at different bars.
        for (int k = 0; k < n2; ++k) EXPECT_NEAR(full[s - b1 + k], part[k], 1e-12) << k;
    }
    {
        // The RSI has an unstable period, so only the range is comparable here.
        SCOPED_TRACE("STOCHRSI");
        std::vector<double> pk(n), pd(n);
        int b2, n2;
        ASSERT_EQ(TA_SUCCESS, CT_STOCHRSI(40, e, b.close.data(), 14, 5, 3, 0, 3, 0, &b2, &n2,
                                          pk.data(), pd.data()));
        // The call needs 22 earlier bars (14 + 4 + 2 + 2), so a start of 40 is not moved.
        EXPECT_EQ(40, b2);
        EXPECT_EQ(e - 40 + 1, n2);
    }
}

TEST(Bop, FlatBarIsZeroAndPeriodOneGivesTheRawValues)
{
    // The raw value is (close - open) / (high - low). Bar 0 gives 1 / 3 and bar 2 gives -2 / 2 =
    // -1. Bar 1 has no height, so the division is skipped and the result is 0 although close and
    // open differ.
    const std::vector<double> open = {10, 10, 12}, high = {12, 11, 12}, low = {9, 11, 10},
                              close = {11, 11, 10};
    // While open and close lie within the bar, the raw value stays between -1 and 1, so -5 cannot
    // be mistaken for a result.
    std::vector<double> out(3, -5.0);
    int beg, nb;
    ASSERT_EQ(TA_SUCCESS, CT_BOP(0, 2, open.data(), high.data(), low.data(), close.data(), 1, 0,
                                 &beg, &nb, out.data()));
    EXPECT_EQ(0, beg);
    EXPECT_EQ(3, nb);
    EXPECT_DOUBLE_EQ(1.0 / 3.0, out[0]);
    EXPECT_DOUBLE_EQ(0.0, out[1]); // high == low
    EXPECT_DOUBLE_EQ(-1.0, out[2]);
}

TEST(Bop, DefaultSmoothingStartsAtBarThirteen)
{
    const Bars b = makeBars(50);
    std::vector<double> out(50);
    int beg, nb;
    ASSERT_EQ(TA_SUCCESS, CT_BOP(0, 49, b.open.data(), b.high.data(), b.low.data(), b.close.data(),
                                 TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT, &beg, &nb, out.data()));
    // The default period is 14, first complete at bar 13, which leaves 50 - 13 = 37 values.
    EXPECT_EQ(13, beg);
    EXPECT_EQ(37, nb);
    EXPECT_EQ(13, CT_BOP_Lookback(TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT));
    // The first output is the plain mean of the raw values of bars 0 to 13, which also shows that
    // the default average is the simple one.
    double sum = 0;
    for (int i = 0; i < 14; ++i) sum += (b.close[i] - b.open[i]) / (b.high[i] - b.low[i]);
    EXPECT_NEAR(sum / 14, out[0], 1e-12);
}

TEST(Bop, TooFewBarsComputeNothing)
{
    const Bars b = makeBars(10);
    std::vector<double> out(10);
    int beg = -1, nb = -1;
    // Fourteen bars are needed and ten are given. That is a success with an empty range, so
    // callers must look at nb and not just at the return code.
    EXPECT_EQ(TA_SUCCESS, CT_BOP(0, 9, b.open.data(), b.high.data(), b.low.data(), b.close.data(),
                                 14, 0, &beg, &nb, out.data()));
    EXPECT_EQ(0, beg);
    EXPECT_EQ(0, nb);
}

TEST(StochRsi, BeginIndexFollowsTheSlowStochastic)
{
    const Bars b = makeBars(100);
    struct Case {
        int fastK, slowK, begin;
    };
    // The begin index adds up what each stage uses: 14 for the RSI, fastK - 1, slowK - 1, and 2
    // for the three-bar slow-D. That is 14 + 4 + 2 + 2 = 22, and 14 + 4 + 6 + 2 = 26 for a slow-K
    // of 7.
    for (const Case c : {Case{5, 3, 22}, Case{5, 7, 26}}) {
        SCOPED_TRACE(c.slowK);
        std::vector<double> k(100), d(100);
        int beg = -1, nb = -1;
        ASSERT_EQ(TA_SUCCESS, CT_STOCHRSI(0, 99, b.close.data(), 14, c.fastK, c.slowK, 0, 3, 0,
                                          &beg, &nb, k.data(), d.data()));
        EXPECT_EQ(c.begin, beg);
        EXPECT_EQ(100 - c.begin, nb);
        EXPECT_EQ(c.begin, CT_STOCHRSI_Lookback(14, c.fastK, c.slowK, 0, 3, 0));
    }
}

TEST(StochRsi, IsTheSlowStochasticOfTheRsi)
{
    const Bars b = makeBars(100);
    std::vector<double> rsi(100), sk(100), sd(100), k(100), d(100);
    int rb, rn, sb, sn, beg, nb;
    ASSERT_EQ(TA_SUCCESS, TA_RSI(0, 99, b.close.data(), 14, &rb, &rn, rsi.data()));
    // The RSI stands in for high, low and close alike. Its first value is at index 0, so the range
    // runs to rn - 1 and not to bar 99.
    ASSERT_EQ(TA_SUCCESS, TA_STOCH(0, rn - 1, rsi.data(), rsi.data(), rsi.data(), 5, 3,
                                   TA_MAType_SMA, 3, TA_MAType_SMA, &sb, &sn, sk.data(), sd.data()));
    ASSERT_EQ(TA_SUCCESS, CT_STOCHRSI(0, 99, b.close.data(), TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT,
                                      TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT,
                                      TA_INTEGER_DEFAULT, &beg, &nb, k.data(), d.data()));
    // sb counts from the first RSI value, so rb turns it back into a bar number: 14 + 8 = 22.
    ASSERT_EQ(rb + sb, beg);
    ASSERT_EQ(sn, nb);
    for (int i = 0; i < nb; ++i) {
        EXPECT_NEAR(sk[i], k[i], 1e-9) << i;
        EXPECT_NEAR(sd[i], d[i], 1e-9) << i;
    }
}

TEST(PviMacd, IsTheMacdOfThePvi)
{
    const Bars b = makeBars(150);
    std::vector<double> pvi(150), m(150), s(150), h(150), om(150), os(150), oh(150);
    int beg, nb, mb, mn;
    ASSERT_EQ(TA_SUCCESS, CT_PVI(0, 149, b.close.data(), b.volume.data(), &beg, &nb, pvi.data()));
    // These explicit periods, 30, 50 and 5 with simple averages, are what the defaults in the next
    // call must amount to.
    ASSERT_EQ(TA_SUCCESS, TA_MACDEXT(0, 149, pvi.data(), 30, TA_MAType_SMA, 50, TA_MAType_SMA, 5,
                                     TA_MAType_SMA, &mb, &mn, m.data(), s.data(), h.data()));
    ASSERT_EQ(TA_SUCCESS,
              CT_PVI_MACD(0, 149, b.close.data(), b.volume.data(), TA_INTEGER_DEFAULT,
                          TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT,
                          TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT, &beg, &nb, om.data(), os.data(),
                          oh.data()));
    // The slow average is complete at bar 49 and the five-bar signal line needs four more. The PVI
    // begins at bar 0, so mb is already a bar number and needs no shift.
    EXPECT_EQ(53, beg);
    EXPECT_EQ(mb, beg);
    EXPECT_EQ(mn, nb);
    EXPECT_EQ(53, CT_PVI_MACD_Lookback(30, 0, 50, 0, 5, 0));
    EXPECT_EQ(m, om);
    EXPECT_EQ(s, os);
    EXPECT_EQ(h, oh);
}

// Every bad argument gives its code, an empty range and a lookback of -1.
TEST(OwnFunctions, BadArgumentsAreRefused)
{
    const Bars b = makeBars(100);
    const double* c = b.close.data();
    const double* v = b.volume.data();
    std::vector<double> o1(100), o2(100), o3(100);
    double* x = o1.data();
    double* y = o2.data();
    double* z = o3.data();
    struct Case {
        const char* what;
        TA_RetCode expected;
        // Holds the call back until the loop runs it with fresh range variables. The lambdas
        // capture by reference, so they must not outlive this test's locals.
        std::function<TA_RetCode(int*, int*)> call;
        int lookback; // -2: no lookback to check
    };
    // Periods just outside the limits (0 or 1, and 100001) and moving-average type 9, one past the
    // last type 8, probe the edges. The lookbacks are computed while the table is built, the calls
    // later in the loop.
    const Case cases[] = {
        {"NVIMA period 0", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_NVIMA(0, 99, c, v, 0, 0, bg, n, x, y); },
         CT_NVIMA_Lookback(0, 0)},
        {"PVIMA period 100001", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_PVIMA(0, 99, c, v, 100001, 0, bg, n, x, y); },
         CT_PVIMA_Lookback(100001, 0)},
        {"NVIMA MA type 9", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_NVIMA(0, 99, c, v, 30, 9, bg, n, x, y); },
         CT_NVIMA_Lookback(30, 9)},
        {"NVIMA without second output", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_NVIMA(0, 99, c, v, 30, 0, bg, n, x, nullptr); }, -2},
        {"PVI_MACD fast period 1", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_PVI_MACD(0, 99, c, v, 1, 0, 50, 0, 5, 0, bg, n, x, y, z); },
         CT_PVI_MACD_Lookback(1, 0, 50, 0, 5, 0)},
        {"PVI_MACD signal type 9", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_PVI_MACD(0, 99, c, v, 30, 0, 50, 0, 5, 9, bg, n, x, y, z); },
         CT_PVI_MACD_Lookback(30, 0, 50, 0, 5, 9)},
        {"BOP period 0", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_BOP(0, 99, c, c, c, c, 0, 0, bg, n, x); },
         CT_BOP_Lookback(0, 0)},
        {"BOP MA type 9", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_BOP(0, 99, c, c, c, c, 14, 9, bg, n, x); },
         CT_BOP_Lookback(14, 9)},
        {"BOP without open", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_BOP(0, 99, nullptr, c, c, c, 14, 0, bg, n, x); }, -2},
        {"STOCHRSI time period 1", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_STOCHRSI(0, 99, c, 1, 5, 3, 0, 3, 0, bg, n, x, y); },
         CT_STOCHRSI_Lookback(1, 5, 3, 0, 3, 0)},
        {"STOCHRSI slow-D 100001", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_STOCHRSI(0, 99, c, 14, 5, 3, 0, 100001, 0, bg, n, x, y); },
         CT_STOCHRSI_Lookback(14, 5, 3, 0, 100001, 0)},
        {"RMO long period 0", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_RMO(0, 99, c, c, c, 2, 30, 0, bg, n, x, y, z); },
         CT_RMO_Lookback(2, 30, 0)},
        {"NVI without volume", TA_BAD_PARAM,
         [&](int* bg, int* n) { return CT_NVI(0, 99, c, nullptr, bg, n, x); }, -2},
        {"PVI start -1", TA_OUT_OF_RANGE_START_INDEX,
         [&](int* bg, int* n) { return CT_PVI(-1, 99, c, v, bg, n, x); }, -2},
        {"NVI end before start", TA_OUT_OF_RANGE_END_INDEX,
         [&](int* bg, int* n) { return CT_NVI(5, 4, c, v, bg, n, x); }, -2},
        {"STOCHRSI end -1", TA_OUT_OF_RANGE_END_INDEX,
         [&](int* bg, int* n) { return CT_STOCHRSI(0, -1, c, 14, 5, 3, 0, 3, 0, bg, n, x, y); }, -2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Starting from 7 shows that the refused call itself wrote the zeros.
        int beg = 7, nb = 7;
        EXPECT_EQ(k.expected, k.call(&beg, &nb));
        EXPECT_EQ(0, beg);
        EXPECT_EQ(0, nb);
        if (k.lookback != -2) {
            EXPECT_EQ(-1, k.lookback);
        }
    }
}

TEST(Rmo, ComputesNothingAndSaysSo)
{
    const Bars b = makeBars(100);
    std::vector<double> o1(100), o2(100), o3(100);
    int beg = 7, nb = 7;
    // With valid parameters the answer is TA_NOT_SUPPORTED; a period of 0 gives TA_BAD_PARAM in
    // the table above, so the arguments are checked first.
    EXPECT_EQ(TA_NOT_SUPPORTED,
              CT_RMO(0, 99, b.high.data(), b.low.data(), b.close.data(), TA_INTEGER_DEFAULT,
                     TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT, &beg, &nb, o1.data(), o2.data(),
                     o3.data()));
    EXPECT_EQ(0, nb);
    // A lookback of 0 and not -1, since -1 is kept for bad parameters.
    EXPECT_EQ(0, CT_RMO_Lookback(TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT, TA_INTEGER_DEFAULT));
}

} // namespace

/*
 * Checks CtCab, a bag of typed values under normalised keys that may hold further bags, first in
 * memory and then through its saved form in a wxConfigEx store. A saved bag is one store group;
 * saveToConfig gives an entry a subgroup with a type and a value, from which loadFromConfig
 * rebuilds it. The store writes its file when destroyed, so a test that reads back from disk
 * closes one store before it opens another on the same directory. Bags are reference counted, so
 * one that is to be nested is created on the heap.
 */
#include "ct_cab.h"
#include "ct_errors.h"
#include "test_support.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <memory>

namespace {

std::unique_ptr<wxConfigEx> openStore(const tvltest::TempDir& dir)
{
    return std::make_unique<wxConfigEx>("Tavelor Evra 2010", "Corvanta", dir.file("local.conf"),
                                        dir.file("global.conf"));
}

// An object that is not a bag. It can sit in a bag in memory but has no saved form, so saving
// leaves its entry out.
struct Other : CtObject {};

// T{} makes out zero or empty before the read, so a failed read reports the key and hands back
// that default. The test goes on after such a failure, which is why a nested bag fetched this way
// is checked for null before use.
template <class T>
T valueOf(const CtCab& bag, const char* key)
{
    T out{};
    EXPECT_EQ(bag.getValue(key, out), eNoError) << key;
    return out;
}

// Built on use: toolkit objects must not outlive the toolkit, as statics would.
wxFont testFont()
{
    return wxFont(11, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, true, "DejaVu Sans");
}

void expectSameFont(const wxFont& got, const wxFont& want)
{
    ASSERT_TRUE(got.IsOk());
    EXPECT_EQ(got.GetPointSize(), want.GetPointSize());
    EXPECT_EQ(got.GetStyle(), want.GetStyle());
    EXPECT_EQ(got.GetWeight(), want.GetWeight());
    EXPECT_EQ(got.GetUnderlined(), want.GetUnderlined());
    EXPECT_EQ(got.GetFaceName(), want.GetFaceName());
}

} // namespace

TEST(CtCab, KeysDifferingInCaseBlanksOrPunctuationAreOneKey)
{
    CtObjectSmartPtr<CtCab> bag(new CtCab);
    // A key is reduced to its letters and digits in upper case, so "read-only mode" and
    // "Read.Only_Mode" both become READONLYMODE. A later add under the same key is refused
    // whatever its type, and the first value "a" stays.
    EXPECT_EQ(bag->addValue("read-only mode", wxString("a")), eNoError);
    EXPECT_EQ(bag->addValue("READONLYMODE", wxString("b")), eKeyAlreadyPresent);
    EXPECT_EQ(bag->addValue("Read.Only_Mode", CtCabValue(5)), eKeyAlreadyPresent);
    EXPECT_EQ(bag->numValues(), 1u);
    EXPECT_EQ(valueOf<wxString>(*bag, "readonly mode"), "a");
    EXPECT_EQ(bag->keys(), std::vector<wxString>{"READONLYMODE"});
}

TEST(CtCab, KeyWithoutLettersOrDigitsIsRefused)
{
    CtCab bag;
    // The last key is é in UTF-8: a letter outside ASCII does not count either. Such keys would
    // all reduce to nothing and could not be told apart.
    for (const char* key : {"", "--", " . ", "\xc3\xa9"}) {
        EXPECT_EQ(bag.addValue(wxString::FromUTF8(key), wxString("x")), eInvalidName) << key;
    }
    EXPECT_EQ(bag.numValues(), 0u);
}

TEST(CtCab, TypedReadsTellAbsentFromOtherKind)
{
    CtCab bag;
    bag.addValue("n", CtCabValue(7));
    int i = 0;
    long l = 0;
    EXPECT_EQ(bag.getValue("n", i), eNoError);
    EXPECT_EQ(i, 7);
    // Reads want the exact stored type: the int 7 would fit a long but is not widened. The error
    // codes tell a wrong type from a missing key, for which kindOf gives -1.
    EXPECT_EQ(bag.getValue("n", l), eValueStoredIsOfDifferentType);
    EXPECT_EQ(bag.getValue("m", i), eKeyNotPresent);
    EXPECT_EQ(bag.kindOf("n"), CtCabKind::eInt);
    EXPECT_EQ(bag.kindOf("m"), -1);
    // A literal is text, never the boolean a pointer would convert to.
    bag.addValue("lit", "text");
    EXPECT_EQ(bag.kindOf("lit"), CtCabKind::eString);
}

TEST(CtCab, NestedBagMustExistAndMustNotHoldItsHolder)
{
    CtObjectSmartPtr<CtCab> outer(new CtCab), inner(new CtCab);
    EXPECT_EQ(outer->addValue("null", static_cast<CtCab*>(nullptr)), eInvalidInput);
    EXPECT_EQ(outer->addValue("self", outer.get()), eInvalidInput);
    ASSERT_EQ(outer->addValue("inner", inner.get()), eNoError);
    EXPECT_EQ(inner->numRefs(), 2u);
    // A bag that held its holder would form a ring of references: neither count could reach zero
    // and neither bag would be freed. The next line wraps the same bag in a CtCabValue first,
    // which must not get round the check.
    EXPECT_EQ(inner->addValue("outer", outer.get()), eInvalidInput);
    EXPECT_EQ(inner->addValue("outer", CtCabValue(CtObjectSmartPtr<CtCab>(outer))), eInvalidInput);
    EXPECT_EQ(inner->numValues(), 0u);
    // Back to the one smart pointer: the refused adds kept no reference to outer.
    EXPECT_EQ(outer->numRefs(), 1u);
}

TEST(CtCab, NestingIsCappedWhenAddingSavingAndLoading)
{
    // A chain of bags kMaxDepth levels deep is the most a bag may span.
    auto chain = [](unsigned levels) {
        // Built from the innermost bag outwards, so an add sees the full depth of what it nests. A
        // bag counts as one level itself: chain(1) is a single bag with a leaf, chain(3) runs the
        // loop twice and wraps it in two more.
        CtObjectSmartPtr<CtCab> top(new CtCab);
        top->addValue("leaf", wxString("bottom"));
        for (unsigned i = 1; i < levels; ++i) {
            CtObjectSmartPtr<CtCab> up(new CtCab);
            EXPECT_EQ(up->addValue("inner", top.get()), eNoError) << i;
            top = up;
        }
        return top;
    };
    CtObjectSmartPtr<CtCab> full = chain(CtCab::kMaxDepth);
    EXPECT_EQ(full->depth(), CtCab::kMaxDepth);
    CtObjectSmartPtr<CtCab> holder(new CtCab);
    EXPECT_EQ(holder->addValue("inner", full.get()), eInvalidInput);
    EXPECT_EQ(holder->numValues(), 0u);

    tvltest::TempDir dir;
    auto store = openStore(dir);
    ASSERT_EQ(full->saveToConfig(store.get(), "/full"), eNoError);
    CtCab back;
    EXPECT_EQ(back.loadFromConfig(store.get(), "/full"), eNoError);
    EXPECT_EQ(back.depth(), CtCab::kMaxDepth);

    // Grown from the top down a bag can get deeper than that; saving leaves out what lies past the limit.
    CtCab* bottom = full.get();
    // bottom is a plain pointer and stays valid when next moves on, because each bag is kept alive
    // by the entry in its holder, up to full.
    CtObjectSmartPtr<CtCab> next;
    while (bottom->getValue("inner", next) == eNoError)
        bottom = next.get();
    // This add is accepted because bottom sees only itself and the empty bag, two levels; it does
    // not know its holders. Seen from full, the chain is now kMaxDepth + 1 levels deep.
    ASSERT_EQ(bottom->addValue("inner", new CtCab), eNoError);
    EXPECT_EQ(full->saveToConfig(store.get(), "/grown"), eInvalidInput);
    // The error does not mean that nothing was saved: the upper levels are in the store, so a
    // caller cannot take a failed save for an untouched group.
    EXPECT_EQ(store->Read("/grown/INNER/type", -1L), long(CtCabKind::eCab));

    // A store nested 2,000 levels deep (hand-edited or damaged) loads the bag's other
    // entries and refuses the deep one, without running out of stack. Written as text: the
    // store would take a minute to build it entry by entry.
    tvltest::TempDir deepDir;
    {
        std::ofstream conf(deepDir.file("local.conf"));
        conf << "[deep/NAME]\ntype=0\nvalue=kept\n";
        std::string group = "deep";
        for (int i = 0; i < 2000; ++i) {
            // An entry keeps its type in its own group and a nested bag's entries under value, so
            // a level adds two path parts: deep/NEST, then deep/NEST/value/NEST, and so on.
            group += "/NEST";
            conf << "[" << group << "]\ntype=10\n";
            group += "/value";
        }
        conf << "[" << group << "/LEAF]\ntype=0\nvalue=x\n";
    }
    store = openStore(deepDir);
    CtCab deep;
    EXPECT_EQ(deep.loadFromConfig(store.get(), "/deep"), eInvalidInput);
    EXPECT_EQ(deep.keys(), std::vector<wxString>{"NAME"});
    EXPECT_EQ(valueOf<wxString>(deep, "name"), "kept");
}

TEST(CtCab, EveryKindSurvivesARoundTripThroughTheFile)
{
    tvltest::TempDir dir;
    // One third has no exact binary or decimal form, so a save with too few digits would come back
    // as a different double.
    const double third = 1.0 / 3.0;
    const wxPen pen(wxColour(10, 20, 30), 3, wxPENSTYLE_DOT);
    const wxBrush brush(wxColour(200, 100, 0), wxBRUSHSTYLE_CROSS_HATCH);
    {
        CtObjectSmartPtr<CtCab> bag(new CtCab), nested(new CtCab), deeper(new CtCab);
        deeper->addValue("leaf", CtCabValue(-3L));
        nested->addValue("name", wxString::FromUTF8("Bourse de Zürich"));
        nested->addValue("deeper", deeper.get());
        ASSERT_EQ(bag->addValue("text", wxString::FromUTF8(" Prix été ")), eNoError);
        ASSERT_EQ(bag->addValue("int", CtCabValue(INT_MIN)), eNoError);
        ASSERT_EQ(bag->addValue("long", CtCabValue(2147483647L)), eNoError);
        ASSERT_EQ(bag->addValue("double", CtCabValue(third)), eNoError);
        ASSERT_EQ(bag->addValue("named colour", *wxRED), eNoError);
        ASSERT_EQ(bag->addValue("plain colour", wxColour(1, 2, 3)), eNoError);
        ASSERT_EQ(bag->addValue("clear colour", wxColour(1, 2, 3, 128)), eNoError);
        ASSERT_EQ(bag->addValue("font", testFont()), eNoError);
        ASSERT_EQ(bag->addValue("pen", pen), eNoError);
        ASSERT_EQ(bag->addValue("brush", brush), eNoError);
        ASSERT_EQ(bag->addValue("yes", CtCabValue(true)), eNoError);
        ASSERT_EQ(bag->addValue("no", CtCabValue(false)), eNoError);
        ASSERT_EQ(bag->addValue("ushort", CtCabValue(static_cast<unsigned short>(65535))), eNoError);
        ASSERT_EQ(bag->addValue("nested", nested.get()), eNoError);
        CtObjectSmartPtr<CtObject> other(new Other);
        ASSERT_EQ(bag->addValue("object", CtCabValue(other)), eNoError);

        auto store = openStore(dir);
        store->SetPath("/app");
        // The relative path is taken from the current path /app, so the bag lands in
        // /app/db/default_extra_param. The save must leave the current path as it was, or the
        // caller's next relative access would go elsewhere.
        bag->saveToConfig(store.get(), "db/default_extra_param");
        EXPECT_EQ(store->GetPath(), "/app");
        EXPECT_FALSE(store->HasGroup("/app/db/default_extra_param/OBJECT"));
    }

    auto store = openStore(dir);
    CtObjectSmartPtr<CtCab> bag(new CtCab);
    bag->loadFromConfig(store.get(), "/app/db/default_extra_param");
    EXPECT_EQ(store->GetPath(), "");
    // Fifteen entries were added; the plain object was not saved.
    EXPECT_EQ(bag->numValues(), 14u);

    EXPECT_EQ(valueOf<wxString>(*bag, "text"), wxString::FromUTF8(" Prix été "));
    EXPECT_EQ(valueOf<int>(*bag, "int"), INT_MIN);
    EXPECT_EQ(valueOf<long>(*bag, "long"), 2147483647L);
    double d = valueOf<double>(*bag, "double");
    EXPECT_EQ(std::memcmp(&d, &third, sizeof d), 0);
    EXPECT_EQ(valueOf<wxColour>(*bag, "named colour"), *wxRED);
    EXPECT_EQ(valueOf<wxColour>(*bag, "plain colour"), wxColour(1, 2, 3));
    EXPECT_EQ(valueOf<wxColour>(*bag, "clear colour").GetRGBA(), wxColour(1, 2, 3, 128).GetRGBA());
    expectSameFont(valueOf<wxFont>(*bag, "font"), testFont());
    wxPen gotPen = valueOf<wxPen>(*bag, "pen");
    ASSERT_TRUE(gotPen.IsOk());
    EXPECT_EQ(gotPen.GetColour(), pen.GetColour());
    EXPECT_EQ(gotPen.GetWidth(), 3);
    EXPECT_EQ(gotPen.GetStyle(), wxPENSTYLE_DOT);
    wxBrush gotBrush = valueOf<wxBrush>(*bag, "brush");
    ASSERT_TRUE(gotBrush.IsOk());
    EXPECT_EQ(gotBrush.GetColour(), brush.GetColour());
    EXPECT_EQ(gotBrush.GetStyle(), wxBRUSHSTYLE_CROSS_HATCH);
    EXPECT_TRUE(valueOf<bool>(*bag, "yes"));
    EXPECT_FALSE(valueOf<bool>(*bag, "no"));
    EXPECT_EQ(valueOf<unsigned short>(*bag, "ushort"), 65535);

    auto nested = valueOf<CtObjectSmartPtr<CtCab>>(*bag, "nested");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->numValues(), 2u);
    EXPECT_EQ(valueOf<wxString>(*nested, "name"), wxString::FromUTF8("Bourse de Zürich"));
    auto deeper = valueOf<CtObjectSmartPtr<CtCab>>(*nested, "deeper");
    ASSERT_TRUE(deeper);
    EXPECT_EQ(valueOf<long>(*deeper, "leaf"), -3L);
    EXPECT_EQ(bag->kindOf("object"), -1);
}

TEST(CtCab, EachEntryIsASubgroupWithTypeAndValue)
{
    tvltest::TempDir dir;
    auto store = openStore(dir);
    CtCab bag;
    bag.addValue("empty", wxString());
    bag.addValue("five", CtCabValue(5));
    bag.addValue("half", CtCabValue(2.5));
    bag.addValue("red", *wxRED);
    bag.saveToConfig(store.get(), "/bag");

    struct Want {
        const char* group;
        // The numbers are spelled out instead of taken from CtCabKind: they stand in saved files,
        // so renumbering the enum has to fail here and not pass unnoticed.
        long type;
        const char* value;
    } const want[] = {{"EMPTY", 0, ""}, {"FIVE", 1, "5"}, {"HALF", 3, "2.5"}, {"RED", 4, "red"}};
    store->SetPath("/bag");
    EXPECT_EQ(store->GetNumberOfGroups(), 4u);
    for (const Want& w : want) {
        EXPECT_EQ(store->ReadLong(wxString(w.group) + "/type", -1), w.type) << w.group;
        // The default "?" tells a missing value from the empty text stored for EMPTY.
        EXPECT_EQ(store->Read(wxString(w.group) + "/value", "?"), w.value) << w.group;
    }

    CtCab back;
    back.loadFromConfig(store.get(), "/bag");
    EXPECT_EQ(back.keys(), (std::vector<wxString>{"EMPTY", "FIVE", "HALF", "RED"}));
    EXPECT_EQ(back.kindOf("empty"), CtCabKind::eString);
    EXPECT_EQ(back.kindOf("five"), CtCabKind::eInt);
    EXPECT_EQ(back.kindOf("half"), CtCabKind::eDouble);
    EXPECT_EQ(back.kindOf("red"), CtCabKind::eColour);
}

TEST(CtCab, LoadSkipsWhatIsNotAWholeEntry)
{
    tvltest::TempDir dir;
    auto store = openStore(dir);
    // Two outcomes are mixed here. Without a usable type (none, 42, the word one, or the object
    // kind 11) the entry is dropped. With a usable type but a missing or unreadable value the
    // entry is kept and holds its type's default.
    store->Write("/bag/NOTYPE/value", "x");
    store->Write("/bag/BADKIND/type", 42L);
    store->Write("/bag/BADKIND/value", "x");
    store->Write("/bag/TEXTKIND/type", "one");
    store->Write("/bag/TEXTKIND/value", "x");
    store->Write("/bag/OBJECT/type", 11L);
    // A brush without its style is the default brush, not a brush of that colour.
    store->Write("/bag/HALFBRUSH/type", 7L);
    store->Write("/bag/HALFBRUSH/value/color", "red");
    // The style must be a number; the word solid makes the whole brush fall back to the default,
    // colour included.
    store->Write("/bag/TEXTSTYLE/type", 7L);
    store->Write("/bag/TEXTSTYLE/value/color", "red");
    store->Write("/bag/TEXTSTYLE/value/style", "solid");
    // "12abc" gives 0, not the 12 at its start.
    store->Write("/bag/BADINT/type", 1L);
    store->Write("/bag/BADINT/value", "12abc");
    // 70000 is beyond the 65535 an unsigned short can hold; it gives 0 and not the wrapped 70000 -
    // 65536 = 4464.
    store->Write("/bag/BIGUSHORT/type", 9L);
    store->Write("/bag/BIGUSHORT/value", 70000L);
    store->Write("/bag/KEPT/type", 0L);
    store->Write("/bag/KEPT/value", "from store");

    CtCab bag;
    bag.addValue("kept", wxString("in bag"));
    bag.loadFromConfig(store.get(), "/bag");
    // The store lists groups by name; a key already in the bag keeps its place and value.
    EXPECT_EQ(bag.keys(), (std::vector<wxString>{"KEPT", "BADINT", "BIGUSHORT", "HALFBRUSH", "TEXTSTYLE"}));
    EXPECT_FALSE(valueOf<wxBrush>(bag, "halfbrush").IsOk());
    EXPECT_FALSE(valueOf<wxBrush>(bag, "textstyle").IsOk());
    EXPECT_EQ(valueOf<int>(bag, "badint"), 0);
    EXPECT_EQ(valueOf<unsigned short>(bag, "bigushort"), 0);
    EXPECT_EQ(valueOf<wxString>(bag, "kept"), "in bag");

    CtCab none;
    none.loadFromConfig(store.get(), "/no/such/group");
    EXPECT_EQ(none.numValues(), 0u);
}

TEST(CtCab, InvalidGdiObjectsSaveAsNothingAndLoadAsDefaults)
{
    tvltest::TempDir dir;
    auto store = openStore(dir);
    CtCab first;
    first.addValue("pen", wxPen(*wxBLUE, 2));
    first.saveToConfig(store.get(), "/bag");
    // Saving an invalid pen over a valid one must not bring the old pen back.
    CtCab second;
    second.addValue("pen", wxPen());
    second.addValue("font", wxFont());
    second.addValue("brush", wxBrush());
    second.addValue("colour", wxColour());
    // The entries still get their type, which is why four come back below, but the old pen's
    // stored parts have to go; otherwise the load would put the blue pen together again.
    second.saveToConfig(store.get(), "/bag");

    CtCab back;
    back.loadFromConfig(store.get(), "/bag");
    EXPECT_EQ(back.numValues(), 4u);
    EXPECT_FALSE(valueOf<wxPen>(back, "pen").IsOk());
    EXPECT_FALSE(valueOf<wxFont>(back, "font").IsOk());
    EXPECT_FALSE(valueOf<wxBrush>(back, "brush").IsOk());
    EXPECT_FALSE(valueOf<wxColour>(back, "colour").IsOk());
}

/*
 * Registers stub indicators and checks how the registry lists, finds, refuses, removes and frees
 * them. Ownership is followed in two ways: by the reference count of indicators that a test holds
 * itself, and by a counter which a stub raises in its destructor. Atoms are compared by id, and
 * the atom names carry a different prefix in each test, since the id order of groups depends on
 * which atom was interned first.
 */
#include "ct_errors.h"
#include "fake_data.h"
#include "ct_indicator.h"
#include "ct_indicator_registry.h"

#include <gtest/gtest.h>

namespace {

// Only a name and a group matter to the registry; the rest answers emptily.
class Named : public tvlfake::DrawableHoldingIndicator {
public:
    // The counter belongs to the test and must outlive the indicator, which is why the tests
    // declare it before the pointers that hold counted stubs.
    Named(CtAtom name, CtAtom group, int* deaths = nullptr) : name(name), group(group), deaths(deaths) {}
    ~Named() override
    {
        if (deaths)
            ++*deaths;
    }
    // The clone gets no counter, so its end is not counted and the totals cover only the objects a
    // test made itself.
    CtIndicator* clone(int) const override { return new Named(name, group); }
    CtAtom getName() const override { return name; }
    CtAtom getGroup() const override { return group; }
    const wxString& getDisplayText() const override { return text; }
    int getZoneType() const override { return eIndicatorZone; }
    const Corv_vector<int>& getInputs() const override { return inputs; }
    const Corv_vector<CtOptParam>& getOptParamInfos() const override { return params; }
    const Corv_vector<CtOptParam>& getOptParams() const override { return params; }
    int setOptParam(unsigned, const CtValue&) override { return eInvalidIndex; }
    const Corv_vector<CtAtom>& getOutputNames() const override { return outputs; }
    int calculate(const Corv_vector<CtSeries>&, Corv_vector<CtSeries>&) const override { return eNoError; }

private:
    CtAtom name, group;
    int* deaths;
    wxString text;
    Corv_vector<int> inputs;
    Corv_vector<CtOptParam> params;
    Corv_vector<CtAtom> outputs;
};

// Atoms also convert to text, so vectors of them are compared by id.
std::vector<unsigned> ids(const Corv_vector<CtAtom>& atoms)
{
    // Compares plain numbers, which leaves no doubt whether ids or texts are being matched.
    return std::vector<unsigned>(atoms.begin(), atoms.end());
}

Corv_vector<CtAtom> namesOf(const CtIndicatorRegistry& reg, CtAtom group)
{
    Corv_vector<CtAtom> out;
    EXPECT_EQ(reg.getIndicatorNames(group, out), eNoError);
    return out;
}

Corv_vector<CtAtom> groupsOf(const CtIndicatorRegistry& reg)
{
    Corv_vector<CtAtom> out;
    EXPECT_EQ(reg.getIndicatorGroups(out), eNoError);
    return out;
}

} // namespace

TEST(CtIndicatorRegistry, ListsGroupsByAtomIdAndNamesInRegistrationOrder)
{
    // Interned in this order, so the "Overlap" group sorts before "Momentum" by id.
    const CtAtom overlap("Reg1 Overlap Studies"), momentum("Reg1 Momentum"), sma("Reg1 SMA"),
        rsi("Reg1 RSI"), ema("Reg1 EMA");
    CtIndicatorRegistry reg;
    CtObjectSmartPtr<CtIndicator> smaInd(new Named(sma, overlap));
    // The "Momentum" indicator is registered first, yet its group is listed second, since groups
    // follow the atom id. Within "Overlap" the order is that of registration: SMA, then EMA.
    EXPECT_EQ(reg.addIndicator(new Named(rsi, momentum)), eNoError);
    EXPECT_EQ(reg.addIndicator(smaInd), eNoError);
    EXPECT_EQ(reg.addIndicator(new Named(ema, overlap)), eNoError);

    EXPECT_EQ(ids(groupsOf(reg)), ids({overlap, momentum}));
    EXPECT_EQ(ids(namesOf(reg, overlap)), ids({sma, ema}));
    EXPECT_EQ(ids(namesOf(reg, momentum)), ids({rsi}));
    EXPECT_EQ(reg.getIndicator(sma), smaInd.get());
    const CtIndicatorRegistry& constReg = reg;
    EXPECT_EQ(constReg.getIndicator(sma), smaInd.get());
    EXPECT_EQ(reg.getIndicator(CtAtom("Reg1 unknown")), nullptr);
    // One reference is held by smaInd and one by the registry. The lookups above returned plain
    // pointers and added none, so a caller that wants to keep an indicator must take its own
    // reference.
    EXPECT_EQ(smaInd->numRefs(), 2u);
}

TEST(CtIndicatorRegistry, RefusedIndicatorsLeaveTheRegistryUnchanged)
{
    const CtAtom group("Reg2 Group"), name("Reg2 Name");
    CtIndicatorRegistry reg;
    int deaths = 0;
    CtObjectSmartPtr<CtIndicator> first(new Named(name, group, &deaths));
    ASSERT_EQ(reg.addIndicator(first), eNoError);

    struct Case {
        const char* what;
        CtAtom name, group;
        int code;
    } const cases[] = {
        {"same name", name, group, eIndicatorNameAlreadyExists},
        {"same name, other group", name, CtAtom("Reg2 Other"), eIndicatorNameAlreadyExists},
        {"no name", CtAtom(), group, eInvalidIndicatorName},
        {"name without group", CtAtom("Reg2 Lonely"), CtAtom(), eInvalidIndicatorGroupName},
    };
    for (const Case& c : cases) {
        CtObjectSmartPtr<CtIndicator> held(new Named(c.name, c.group, &deaths));
        EXPECT_EQ(reg.addIndicator(held), c.code) << c.what;
        // A refusal must leave no reference behind. With the count back at 1, held frees the
        // indicator at the end of each round.
        EXPECT_EQ(held->numRefs(), 1u) << c.what;
    }
    EXPECT_EQ(reg.addIndicator(nullptr), eInvalidInput);

    EXPECT_EQ(reg.getIndicator(name), first.get());
    EXPECT_EQ(reg.getIndicator(CtAtom("Reg2 Lonely")), nullptr);
    EXPECT_EQ(ids(groupsOf(reg)), ids({group}));
    EXPECT_EQ(ids(namesOf(reg, group)), ids({name}));
    // The four refused indicators have died, one for each case, while the first one is still
    // registered.
    EXPECT_EQ(deaths, 4);

    // A new prototype nobody holds is freed when refused rather than leaked.
    reg.addIndicator(new Named(name, group, &deaths));
    // Passed as a bare pointer with no other holder, the refused indicator had to be freed by
    // addIndicator() itself, which raises the count from 4 to 5.
    EXPECT_EQ(deaths, 5);
}

TEST(CtIndicatorRegistry, UnknownGroupLeavesTheVectorAndGroupsAreAppended)
{
    const CtAtom group("Reg3 Group"), name("Reg3 Name"), marker("Reg3 Marker");
    CtIndicatorRegistry reg;
    reg.addIndicator(new Named(name, group));

    Corv_vector<CtAtom> names{marker};
    // An unknown group is no error: the call returns eNoError and leaves the vector as it was, so
    // a caller that reuses a vector would still see the old names.
    EXPECT_EQ(reg.getIndicatorNames(CtAtom("Reg3 No such group"), names), eNoError);
    EXPECT_EQ(ids(names), ids({marker}));
    EXPECT_EQ(reg.getIndicatorNames(group, names), eNoError);
    // For a known group the names replace the old content, so the marker is gone.
    // getIndicatorGroups() below instead adds to what the vector holds.
    EXPECT_EQ(ids(names), ids({name}));

    Corv_vector<CtAtom> groups{marker};
    EXPECT_EQ(reg.getIndicatorGroups(groups), eNoError);
    EXPECT_EQ(ids(groups), ids({marker, group}));
}

TEST(CtIndicatorRegistry, RemovingTheLastIndicatorOfAGroupKeepsTheGroup)
{
    const CtAtom group("Reg4 Group"), name("Reg4 Name");
    CtIndicatorRegistry reg;
    int deaths = 0;
    reg.addIndicator(new Named(name, group, &deaths));

    EXPECT_EQ(reg.removeIndicator(CtAtom("Reg4 Unknown")), eIndicatorNotFound);
    EXPECT_EQ(reg.removeIndicator(name), eNoError);
    // The registry held the only reference, so removal frees the indicator at once. Pointers got
    // earlier from getIndicator() are then dangling.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(reg.getIndicator(name), nullptr);
    // The group stays listed with no names in it, so code that walks the groups must cope with an
    // empty one.
    EXPECT_EQ(ids(groupsOf(reg)), ids({group}));
    EXPECT_TRUE(namesOf(reg, group).empty());
    EXPECT_EQ(reg.removeIndicator(name), eIndicatorNotFound);
    // The name is free again.
    EXPECT_EQ(reg.addIndicator(new Named(name, group, &deaths)), eNoError);
    EXPECT_EQ(ids(namesOf(reg, group)), ids({name}));
}

TEST(CtIndicatorRegistry, DestructionReleasesEveryPrototype)
{
    int deaths = 0;
    CtObjectSmartPtr<CtIndicator> kept(new Named(CtAtom("Reg5 Kept"), CtAtom("Reg5 Group"), &deaths));
    {
        CtIndicatorRegistry reg;
        reg.addIndicator(new Named(CtAtom("Reg5 A"), CtAtom("Reg5 Group"), &deaths));
        reg.addIndicator(new Named(CtAtom("Reg5 B"), CtAtom("Reg5 Group"), &deaths));
        reg.addIndicator(kept);
    }
    // Only the two indicators without another holder die with the registry. The third goes back to
    // the single reference of kept, which lives on beyond the inner block.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(kept->numRefs(), 1u);
}

#include "ct_atom.h"
#include "ct_object.h"

#include <gtest/gtest.h>
#include <wx/string.h>

namespace {

struct Probe : CtObject {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    void teardown() const override { ++teardowns; }
    int* deaths;
    mutable int teardowns = 0;
};

// An object that holds itself through a part: the classic cycle teardown breaks.
struct SelfHolder : CtObject {
    struct Part : CtObject {
        CtObjectSmartPtr<SelfHolder> owner;
    };
    explicit SelfHolder(int* deaths) : deaths(deaths)
    {
        part = new Part;
        part->owner = this;
    }
    ~SelfHolder() override { ++*deaths; }
    void teardown() const override { part.reset(); }
    int* deaths;
    mutable CtObjectSmartPtr<Part> part;
};

// Drops a back-reference from its destructor, after the count has already reached 0.
struct DiesWithBackRef : CtObject {
    struct Child : CtObject {
        explicit Child(int* deaths) : deaths(deaths) {}
        const CtObject* parent = nullptr;
        int* deaths;
        ~Child() override
        {
            ++*deaths;
            if (parent) parent->release();
        }
    };
    explicit DiesWithBackRef(int* deaths) : deaths(deaths) {}
    ~DiesWithBackRef() override
    {
        ++*deaths;
        child.reset();
    }
    int* deaths;
    CtObjectSmartPtr<Child> child;
};

} // namespace

TEST(CtObject, NewObjectIsDeletedBySingleReleaseWithoutTeardown)
{
    int deaths = 0;
    auto* p = new Probe(&deaths);
    EXPECT_EQ(p->numRefs(), 0u);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST(CtObject, ReleaseLeavingReferencesRunsTeardownEachTime)
{
    int deaths = 0;
    auto* p = new Probe(&deaths);
    p->addRef();
    p->addRef();
    p->addRef();
    p->release();
    EXPECT_EQ(p->numRefs(), 2u);
    EXPECT_EQ(p->teardowns, 1);
    p->release();
    EXPECT_EQ(p->teardowns, 2);
    EXPECT_EQ(deaths, 0);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST(CtObject, TeardownBreaksACycleThroughItself)
{
    int deaths = 0;
    {
        CtObjectSmartPtr<SelfHolder> holder(new SelfHolder(&deaths));
        EXPECT_EQ(holder->numRefs(), 2u);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(CtObject, ReleaseFromInsideTheDestructorDoesNotDeleteTwice)
{
    int parentDeaths = 0, childDeaths = 0;
    auto* parent = new DiesWithBackRef(&parentDeaths);
    parent->child = new DiesWithBackRef::Child(&childDeaths);
    parent->child->parent = parent; // a back-reference counted as nothing
    parent->release();
    // A second delete would run the destructor again (and the sanitizer would report it).
    EXPECT_EQ(parentDeaths, 1);
    EXPECT_EQ(childDeaths, 1);
}

TEST(CtObject, CopyStartsWithItsOwnCount)
{
    int deaths = 0;
    Probe a(&deaths);
    a.addRef();
    Probe b(a);
    EXPECT_EQ(b.numRefs(), 0u);
    b = a;
    EXPECT_EQ(b.numRefs(), 0u);
}

TEST(CtObjectSmartPtr, SelfAssignmentKeepsTheObjectAliveAndHeldOnce)
{
    int deaths = 0;
    CtObjectSmartPtr<Probe> p(new Probe(&deaths));
    p = p.get();
    const auto& alias = p;
    p = alias;
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(p->numRefs(), 1u);
    p.reset();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(p);
}

TEST(CtObjectSmartPtr, DynamicCastViewsOnlyObjectsOfTheTargetClass)
{
    struct Other : CtObject {
        explicit Other(int* deaths) : deaths(deaths) {}
        ~Other() override { ++*deaths; }
        int* deaths;
    };
    int deaths = 0, otherDeaths = 0;
    {
        CtObjectSmartPtr<CtObject> base(new Probe(&deaths));
        CtObjectSmartPtr<Probe> probe(base);
        ASSERT_TRUE(probe);
        EXPECT_EQ(base->numRefs(), 2u);

        CtObjectSmartPtr<Other> other(base);
        EXPECT_FALSE(other);
        // An object of another class is not taken: its owner keeps it, and frees it.
        CtObjectSmartPtr<CtObject> owner(new Other(&otherDeaths));
        probe.assignDynamicCast(owner.get());
        EXPECT_FALSE(probe);
        EXPECT_EQ(owner->numRefs(), 1u);
        EXPECT_EQ(base->numRefs(), 1u);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(otherDeaths, 1);
}

TEST(CtAtom, InternsTextsInOrderAndKeepsCase)
{
    CtAtomTable table;
    EXPECT_EQ(table.getId(""), 0u);
    EXPECT_EQ(table.getId("close"), 1u);
    EXPECT_EQ(table.getId("open"), 2u);
    EXPECT_EQ(table.getId("close"), 1u);
    EXPECT_EQ(table.getId("Close"), 3u);
    EXPECT_EQ(table.getString(2), "open");
    EXPECT_EQ(table.getString(99), "");
}

TEST(CtAtom, GlobalAtomsRoundTripTheirText)
{
    CtAtom empty(wxString(""));
    EXPECT_TRUE(empty.isNull());
    EXPECT_TRUE(CtAtom::nullAtom().isNull());
    CtAtom a(wxString::FromUTF8("Müller SMA"));
    CtAtom b("Müller SMA");
    EXPECT_EQ(unsigned(a), unsigned(b));
    EXPECT_EQ(wxString(a), wxString::FromUTF8("Müller SMA"));
    EXPECT_EQ(std::string(CtAtom(0xFFFFFFF0u)), "");
}

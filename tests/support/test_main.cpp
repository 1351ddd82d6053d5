// Test main without a display: the toolkit's base and the stock GDI lists only.
#include "test_support.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/init.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    setenv("TZ", "UTC", 1);
    tzset();
    tvltest::ProcessHome home;
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    wxInitializeStockLists();
    tvltest::installAssertHandler();
    int rc = RUN_ALL_TESTS();
    wxDeleteStockLists();
    return rc;
}

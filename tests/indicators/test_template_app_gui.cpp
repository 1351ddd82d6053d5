// Templates read through the application's own indicator registry.
#include "../gui/app_fixture.h"
#include "ct_errors.h"
#include "ct_indicator_registry.h"
#include "ct_talib_indicator.h"
#include "ct_template.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <fstream>

// The inner block ends the application before the last check, so the registry is seen both with
// the indicators in it and after the application has gone.
TEST(TemplateInApplication, NamesAreLookedUpInTheApplicationsRegistry)
{
    {
        tvltest::ScopedCtApp app;
        for (const auto& prototype : createTaLibIndicators()) app->addIndicator(prototype.get());
        const std::string file = app.folder().file("t.tvlt");
        // RSI comes first here but has Index 1, so SMA must land at position 0. The temporary
        // stream closes at the semicolon, before the load.
        std::ofstream(file) << "<TavelorTemplate Version=\"1\"><RSI Index=\"1\"/><SMA Index=\"0\"/></TavelorTemplate>";
        CtTemplate t;
        EXPECT_EQ(eNoError, t.loadFromFile(wxFileName(wxString::FromUTF8(file))));
        EXPECT_EQ(2u, t.numIndics());
        if (t.numIndics() == 2) EXPECT_EQ("SMA(30)", t.indicAt(0)->getLabel().ToStdString());
    }
    EXPECT_EQ(nullptr, appIndicatorRegistry()) << "forgotten when the application goes";
}

// The whole program as a user meets it: the first start (the data selector answered with OK,
// which creates the database at the default location), a first security in that database, and
// the quit.
#pragma once

#include "app_fixture.h"
#include "ct_data_interfaces.h"
#include "ct_data_selector_dlg.h"
#include "program_driver.h"
#include "wnd_top_frame.h"

#include <gtest/gtest.h>
#include <wx/artprov.h>

namespace tvltest {

/// Starts the program with the driver answering the data selector with OK, and gives its main
/// window the size; null (a failure recorded) when it does not start or has no main window.
inline WndTopFrame* startFirstTime(ScopedCtApp& app, DialogDriver& driver, const wxSize& size)
{
    driver.expect([](wxDialog& dlg) {
        if (!dynamic_cast<CtDataSelectorDlg*>(&dlg))
            return false;
        press(dlg, wxID_OK);
        return true;
    });
    if (!app->startUp()) {
        ADD_FAILURE() << "the program did not start";
        return nullptr;
    }
    auto* frame = dynamic_cast<WndTopFrame*>(app->topFrame());
    EXPECT_NE(frame, nullptr) << "no main window";
    if (frame)
        frame->SetSize(size);
    return frame;
}

/// Adds the category, new to the database, with one security of the bars.
inline void addSecurityInNewCategory(CtDatabase* db, const char* category, const char* ticker, const char* name,
                                     const CtPriceHistory* bars)
{
    ASSERT_EQ(db->addCategory(category), 0);
    CtObjectSmartPtr<CtCategory> added(db->getCategory(category));
    ASSERT_EQ(added->addSecurity(ticker, name), 0);
    CtObjectSmartPtr<CtSecurity> security(added->getSecurity(ticker));
    ASSERT_EQ(security->storePriceHistory(bars), 0);
}

/// Quits as the user does (the main window's close), then the exit steps the toolkit runs.
inline void quitProgram(CtApplication& app)
{
    if (wxFrame* frame = app.topFrame())
        frame->Close();
    settle();
    app.OnExit();
    wxArtProvider::Pop();
}

} // namespace tvltest

// Shared set-up of the dialog tests: an application object with the real data plug-ins
// loaded, a current database opened through them, and a way to act inside a modal loop.
#pragma once

#include "../gui/app_fixture.h"
#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_message_box.h"
#include "screenshot.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <functional>
#include <string>
#include <vector>

namespace dlgtest {

const char* const kTvldbId = "com.Corvanta.Tavelor.tvldb";
const char* const kMsId = "com.Corvanta.Tavelor.msformat";

/// A fresh application with tvldb.tvlx and msformat.tvlx loaded; message boxes are answered
/// with OK and recorded.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(app->loadPlugin(TVL_PLUGIN_DIR "/tvldb.tvlx"), 0);
        ASSERT_EQ(app->loadPlugin(TVL_PLUGIN_DIR "/msformat.tvlx"), 0);
        setMessageBoxHook([this](const wxString& text, const wxString& caption, long style) {
            boxes.push_back({text, caption, style});
            return wxOK;
        });
    }
    void TearDown() override { setMessageBoxHook({}); }

    static const CtDataProvider* provider(const char* id)
    {
        return CtDataProviderRepository::instance()->getObj(CtAtom(id));
    }

    /// Opens (or creates) a database through the provider and makes it the current one.
    CtDatabase* useDatabase(const char* providerId, const wxString& location)
    {
        int err = -1;
        CtObjectSmartPtr<CtDatabase> db(provider(providerId)->openDatabase(location, nullptr, &err));
        EXPECT_TRUE(db) << "open failed: " << err;
        if (!db)
            return nullptr;
        app->changeDatabase(db);
        return app->currentDatabase();
    }

    /// A history database in the temp folder, current, with these categories of securities.
    CtDatabase* historyDatabase(const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>>&
                                    categories)
    {
        CtDatabase* db = useDatabase(kTvldbId, wxString::FromUTF8(app.folder().file("hist.tvldb")));
        if (!db)
            return nullptr;
        for (const auto& [name, securities] : categories) {
            EXPECT_EQ(db->addCategory(name), 0);
            CtObjectSmartPtr<CtCategory> category(db->getCategory(name));
            for (const auto& [ticker, longName] : securities)
                EXPECT_EQ(category->addSecurity(ticker, longName), 0);
        }
        return db;
    }

    struct Box {
        wxString text, caption;
        long style;
    };

    tvltest::ScopedCtApp app;
    std::vector<Box> boxes;
};

/// Shows the dialog modally and runs act inside its loop. Returns the dialog's return code,
/// or -1 when act left the dialog open (it is then closed).
inline int runModal(wxDialog& dlg, const std::function<void(wxDialog&)>& act)
{
    bool leftOpen = false;
    dlg.CallAfter([&] {
        act(dlg);
        if (dlg.IsModal()) {
            leftOpen = true;
            dlg.EndModal(wxID_CANCEL);
        }
    });
    const int rc = dlg.ShowModal();
    return leftOpen ? -1 : rc;
}

/// Clicks a button of the dialog as the user would.
inline void press(wxWindow& dlg, int id)
{
    auto* button = dynamic_cast<wxButton*>(dlg.FindWindow(id));
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

/// Saves a picture of the window under the build folder's screenshots/ once it has been painted.
inline bool saveScreenshot(wxWindow& window, const wxString& name)
{
    return tvltest::saveWindowShot(&window, TVL_BINARY_DIR "/screenshots/" + name);
}

/// The same picture, returned to be looked at (invalid, and a test failure, when not taken).
inline wxImage screenshot(wxWindow& window, const wxString& name)
{
    const wxImage image = tvltest::windowShot(&window, TVL_BINARY_DIR "/screenshots/" + name);
    EXPECT_TRUE(image.IsOk()) << name;
    return image;
}

} // namespace dlgtest

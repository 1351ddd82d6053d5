// The start-up data selector against the real history database plug-in.
#include "dialog_test_support.h"

#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_data_selector_dlg.h"
#include "ct_file_dialog.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include <fstream>
#include <iterator>

using namespace tvltest;

namespace {

// Runs the data selector dialog inside its own modal loop and checks the database it returns, the
// settings it leaves and the message boxes it raises. A test writes any settings it needs, builds
// the dialog, arms a WhenModal handler and only then calls getDatabase, which blocks while the
// dialog is up. The handler works the controls through click and findChild and copies what it sees
// into locals, which are checked once getDatabase has returned. The id below ties the stored
// settings to the plug-in, because the provider repository is searched with the same string.
const char* const kTvldb = "com.Corvanta.Tavelor.tvldb";

// Sends the button event synchronously, so the dialog's reaction is complete when this returns and
// the caller can test its state on the next line. ASSERT_NE needs a function returning void, and a
// failure leaves only this function, not the calling test.
void click(wxDialog& dlg, int id)
{
    wxWindow* button = dlg.FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    // Starting at the button lets an unhandled command event climb to the dialog, so handlers
    // bound on either one are reached.
    button->GetEventHandler()->ProcessEvent(event);
}

// Looks at direct children only and gives the first match in child order, or null. Classes derived
// from T match as well, so this suits a control that the dialog has once; the Browse button is
// picked out by its label instead.
template <class T>
T* findChild(wxWindow& parent)
{
    for (wxWindow* child : parent.GetChildren())
        if (auto* t = dynamic_cast<T*>(child))
            return t;
    return nullptr;
}

// Seeds the settings the selector starts from. The file at path need not exist, and dontShow
// matters only when getDatabase is called with false: with true the dialog appears whatever the
// flag says.
void remember(wxConfigBase& store, const wxString& path, bool dontShow)
{
    store.Write("app/db/default_data_provider", wxString(kTvldb));
    store.Write("app/db/default_data_path", path);
    store.Write("app/dont_show_startup_dlg", dontShow);
}

} // namespace

TEST(DataSelector, FirstRunProposesDocumentsFolderAndOkCreatesTheDatabase)
{
    AppWithPlugins app;
    // The static call gives the expected path before any dialog exists, so it can be compared with
    // what the dialog shows on its own.
    const wxFileName expected = CtDataSelectorDlg::defaultLocation();
    wxFileName docs = wxFileName::DirName(wxStandardPaths::Get().GetDocumentsDir());
    EXPECT_EQ(expected.GetPath(), docs.GetPath() + "/Corvanta/Tavelor");
    EXPECT_EQ(expected.GetFullName(), "hist.tvldb");
    // The home folder is fresh, so the whole chain of folders is missing.
    ASSERT_FALSE(wxFileName::DirExists(docs.GetPath() + "/Corvanta"));

    // Filled in by the handler and checked later, because the controls are gone once the dialog is
    // destroyed.
    wxString shownFormat, shownLocation;
    bool okEnabled = false;
    CtObjectSmartPtr<CtDatabase> db;
    {
        // The inner scope destroys the dialog and the handler before the checks below, so they
        // also show that the returned database outlives the dialog.
        CtDataSelectorDlg dlg(app->topFrame());
        WhenModal answer([&](wxDialog& shown) {
            auto* choice = findChild<wxChoice>(shown);
            auto* location = findChild<wxTextCtrl>(shown);
            ASSERT_TRUE(choice && location);
            shownFormat = choice->GetStringSelection();
            shownLocation = location->GetValue();
            okEnabled = shown.FindWindow(wxID_OK)->IsEnabled();
            if (!shotFile("data_selector").empty())
                tvltest::saveWindowShot(&shown, shotFile("data_selector"));
            // Ticked before OK is pressed, because OK is the step after which the flag is expected
            // in the settings.
            findChild<wxCheckBox>(shown)->SetValue(true);
            click(shown, wxID_OK);
        });
        // With false the selector may open a remembered database silently. Nothing is remembered
        // here, so the dialog has to appear exactly once.
        db = dlg.getDatabase(false);
        EXPECT_EQ(answer.times, 1);
    }
    const CtDataProvider* tvldb = CtDataProviderRepository::instance()->getObj(CtAtom(kTvldb));
    ASSERT_NE(tvldb, nullptr);
    // Compared with the plug-in's own name rather than a literal, so renaming the format does not
    // break the test.
    EXPECT_EQ(shownFormat, tvldb->getName());
    EXPECT_EQ(shownLocation, expected.GetFullPath());
    EXPECT_TRUE(okEnabled);
    ASSERT_NE(db.get(), nullptr);
    EXPECT_TRUE(expected.FileExists());
    EXPECT_EQ(wxString(db->getLocation()), expected.GetFullPath());

    wxConfigBase& store = app->getConfig();
    // The fallback values, an empty string here and false below, differ from the expected ones, so
    // a key that was not written fails the check.
    EXPECT_EQ(store.Read("app/db/default_data_path", wxString()), expected.GetFullPath());
    EXPECT_EQ(store.Read("app/db/default_data_provider", wxString()), kTvldb);
    EXPECT_TRUE(store.ReadBool("app/dont_show_startup_dlg", false));
}

// Both blocks use the same settings with the skip flag set, so the argument of getDatabase alone
// makes the difference: false opens silently, true asks.
TEST(DataSelector, RememberedDatabaseOpensWithoutAskingUnlessAlwaysAsked)
{
    AppWithPlugins app;
    // The test does not create this file itself, so the silent open in the first block also covers
    // a remembered path with no database behind it yet.
    const wxString path = app.folder().file("kept.tvldb");
    remember(app->getConfig(), path, true);
    {
        MessageBoxes boxes;
        CtDataSelectorDlg dlg(app->topFrame());
        // A safety net: if the dialog did appear, it would be closed at once and the count below
        // would fail, instead of the test waiting for input.
        WhenModal answer([&](wxDialog& shown) { shown.EndModal(wxID_CANCEL); });
        CtObjectSmartPtr<CtDatabase> db = dlg.getDatabase(false);
        ASSERT_NE(db.get(), nullptr);
        EXPECT_EQ(wxString(db->getLocation()), path);
        EXPECT_EQ(answer.times, 0) << "no dialog";
        EXPECT_TRUE(boxes.shown.empty());
    }
    {
        // Change Database always asks, and a cancelled dialog gives nothing.
        CtDataSelectorDlg dlg(app->topFrame());
        wxString shownLocation;
        WhenModal answer([&](wxDialog& shown) {
            shownLocation = findChild<wxTextCtrl>(shown)->GetValue();
            shown.EndModal(wxCANCEL);
        });
        EXPECT_EQ(dlg.getDatabase(true).get(), nullptr);
        EXPECT_EQ(answer.times, 1);
        // Even when the dialog is forced, it starts from the remembered path.
        EXPECT_EQ(shownLocation, path);
    }
}

TEST(DataSelector, RememberedDatabaseThatFailsIsReportedAndTheDialogAsks)
{
    AppWithPlugins app;
    // A folder that cannot exist: its parent is a file.
    const std::string blocker = app.folder().file("not-a-folder");
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the path below it is tried. A regular file as parent makes folder creation fail whatever
    // rights the user has.
    std::ofstream(blocker) << "x";
    const wxString path = wxString(blocker) + "/hist.tvldb";
    remember(app->getConfig(), path, true);

    MessageBoxes boxes;
    CtDataSelectorDlg dlg(app->topFrame());
    bool okLeftItOpen = false;
    WhenModal answer([&](wxDialog& shown) {
        // OK cannot create the folder either: the dialog stays without a word.
        click(shown, wxID_OK);
        // Read before the handler ends the dialog itself, so true can only mean that OK did not
        // close it.
        okLeftItOpen = shown.IsModal();
        shown.EndModal(wxCANCEL);
    });
    EXPECT_EQ(dlg.getDatabase(false).get(), nullptr);
    EXPECT_EQ(answer.times, 1);
    EXPECT_TRUE(okLeftItOpen);
    // Two attempts fail but only one box is expected: the silent open reports, the failed OK does
    // not. ASSERT stops here on an empty list, since element 0 is read next.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Tavelor failed to open default database.\nPlease provide valid database information.");
    EXPECT_EQ(boxes.shown[0].caption, "Corvanta Tavelor Evra 2010");
    EXPECT_TRUE(boxes.shown[0].style & wxICON_ERROR);
    EXPECT_TRUE(app->getConfig().ReadBool("app/dont_show_startup_dlg", false)) << "nothing rewritten";
}

// One handler takes the dialog through three steps: Cancel answered with No, OK on the open
// database, then Cancel answered with Yes. The recorded boxes must come in that order.
TEST(DataSelector, CancelAsksFirstAndOkRefusesTheDatabaseInUse)
{
    AppWithPlugins app;
    const wxString path = app.folder().file("in-use.tvldb");
    remember(app->getConfig(), path, false);
    {
        const CtDataProvider* tvldb = CtDataProviderRepository::instance()->getObj(CtAtom(kTvldb));
        ASSERT_NE(tvldb, nullptr);
        // Making the database current is what puts its path in use. The remembered path is the
        // same one, so the dialog already shows it and OK can be pressed without choosing
        // anything.
        app->changeDatabase(tvldb->openDatabase(path, nullptr, nullptr));
        ASSERT_NE(app->currentDatabase(), nullptr);
    }
    MessageBoxes boxes(wxNO);
    CtDataSelectorDlg dlg(app->topFrame());
    bool stayedAfterNo = false, stayedAfterInUse = false;
    WhenModal answer([&](wxDialog& shown) {
        click(shown, wxID_CANCEL);
        stayedAfterNo = shown.IsModal();
        click(shown, wxID_OK);
        stayedAfterInUse = shown.IsModal();
        // Must change before the last click. With No still in place the dialog would stay open,
        // and nothing else in this handler ends it.
        boxes.answer = wxYES;
        click(shown, wxID_CANCEL);
    });
    EXPECT_EQ(dlg.getDatabase(true).get(), nullptr);
    EXPECT_TRUE(stayedAfterNo);
    EXPECT_TRUE(stayedAfterInUse);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "Are you sure you want to cancel?");
    EXPECT_TRUE(boxes.shown[0].style & wxYES_NO);
    EXPECT_EQ(boxes.shown[1].text, "Selected database is already in use.");
    EXPECT_EQ(boxes.shown[2].text, "Are you sure you want to cancel?");
}

// An id that no plug-in registered yields a null provider, so there is nothing to select, confirm
// or browse with, and the stored path cannot be opened silently in spite of the flag.
TEST(DataSelector, UnregisteredProviderShowsNoFormatAndNoLocation)
{
    AppWithPlugins app;
    app->getConfig().Write("app/db/default_data_provider", wxString("com.example.missing"));
    app->getConfig().Write("app/db/default_data_path", wxString("/somewhere/x.db"));
    app->getConfig().Write("app/dont_show_startup_dlg", true);
    CtDataSelectorDlg dlg(app->topFrame());
    EXPECT_EQ(dlg.getProvider(), nullptr);
    // These start as the opposite of what is expected, so the checks fail if the handler does not
    // run.
    int selection = 0;
    bool okEnabled = true, browseEnabled = true;
    WhenModal answer([&](wxDialog& shown) {
        selection = findChild<wxChoice>(shown)->GetSelection();
        okEnabled = shown.FindWindow(wxID_OK)->IsEnabled();
        browseEnabled = false;
        for (wxWindow* w : shown.GetChildren())
            if (auto* b = dynamic_cast<wxButton*>(w); b && b->GetLabel() == "&Browse ...")
                browseEnabled = b->IsEnabled();
        shown.EndModal(wxCANCEL);
    });
    EXPECT_EQ(dlg.getDatabase(false).get(), nullptr);
    EXPECT_EQ(answer.times, 1) << "the flag does not help without the provider";
    EXPECT_EQ(selection, wxNOT_FOUND);
    EXPECT_FALSE(okEnabled);
    EXPECT_FALSE(browseEnabled);
}

TEST(DataSelector, ChoosingAnotherFormatEmptiesTheLocationUntilBrowsed)
{
    AppWithPlugins app;
    // The test switches to a different entry of the choice, which takes at least two registered
    // providers.
    ASSERT_GE(CtDataProviderRepository::instance()->getObjNames().size(), 2u) << "both provider plug-ins";
    const wxString path = app.folder().file("kept.tvldb");
    remember(app->getConfig(), path, false);
    CtDataSelectorDlg dlg(app->topFrame());
    struct Seen {
        wxString location;
        bool ok, browse;
    };
    std::vector<Seen> seen;
    WhenModal answer([&](wxDialog& shown) {
        auto* choice = findChild<wxChoice>(shown);
        auto* location = findChild<wxTextCtrl>(shown);
        wxWindow* browse = nullptr;
        for (wxWindow* w : shown.GetChildren())
            if (auto* b = dynamic_cast<wxButton*>(w); b && b->GetLabel() == "&Browse ...")
                browse = b;
        ASSERT_TRUE(choice && location && browse);
        auto choose = [&](int index) {
            // SetSelection changes the control without sending an event, so the event a user's
            // pick would cause is built by hand. The state is recorded straight after it has been
            // handled.
            choice->SetSelection(index);
            wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
            event.SetEventObject(choice);
            event.SetInt(index);
            choice->GetEventHandler()->ProcessEvent(event);
            seen.push_back({location->GetValue(), shown.FindWindow(wxID_OK)->IsEnabled(), browse->IsEnabled()});
        };
        const int current = choice->GetSelection();
        // Picking the current entry again raises the event without a change of format, so the
        // location must survive.
        choose(current);
        // Gives a valid index that differs from the current one: 0 leads to 1, and 1 leads to 0.
        choose(current == 0 ? 1 : 0);
        shown.EndModal(wxCANCEL);
    });
    dlg.getDatabase(true);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].location, path) << "the same format keeps the location";
    EXPECT_TRUE(seen[0].ok);
    EXPECT_EQ(seen[1].location, "");
    EXPECT_FALSE(seen[1].ok);
    EXPECT_TRUE(seen[1].browse);
    // The dialog object outlives its modal run, so this shows that its own location was emptied
    // and not just the text field.
    EXPECT_TRUE(dlg.getLocation().GetFullPath().empty());
}

TEST(DataSelector, AFileThatIsNoDatabaseIsReportedAndTheDialogStays)
{
    AppWithPlugins app;
    const std::string junk = app.folder().file("junk.tvldb");
    // A block of one repeated byte is easy to compare in full at the end. Binary mode for both
    // writing and reading keeps newline translation out of that comparison.
    std::ofstream(junk, std::ios::binary) << std::string(4096, '\x5a');
    remember(app->getConfig(), wxString(junk), false);
    MessageBoxes boxes;
    CtDataSelectorDlg dlg(app->topFrame());
    bool stayed = false;
    WhenModal answer([&](wxDialog& shown) {
        click(shown, wxID_OK);
        stayed = shown.IsModal();
        shown.EndModal(wxCANCEL);
    });
    EXPECT_EQ(dlg.getDatabase(true).get(), nullptr);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Only the opening sentence is fixed. The detail after it depends on the failure, so the
    // length check just requires that there is some.
    EXPECT_TRUE(boxes.shown[0].text.StartsWith("There was an error while trying to open database:\n"))
        << boxes.shown[0].text;
    EXPECT_GT(boxes.shown[0].text.length(), wxString("There was an error while trying to open database:\n").length());
    EXPECT_TRUE(boxes.shown[0].style & wxICON_ERROR);
    std::ifstream in(junk, std::ios::binary);
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, std::string(4096, '\x5a')) << "the file is left as it was";
}

TEST(DataSelector, BrowseTakesATypedNewNameAndOpensAnExistingFileAsItIs)
{
    AppWithPlugins app;
    const CtDataProvider* tvldb = CtDataProviderRepository::instance()->getObj(CtAtom(kTvldb));
    ASSERT_NE(tvldb, nullptr);
    // An existing database with a category in it.
    const wxString existing = app.folder().file("old.tvldb");
    {
        int err = 0;
        // This reference is dropped at the end of the block, before the dialog works with the same
        // file. The category is the marker that later proves the content was kept.
        CtObjectSmartPtr<CtDatabase> db(tvldb->openDatabase(existing, nullptr, &err));
        ASSERT_NE(db.get(), nullptr) << err;
        ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
    }
    remember(app->getConfig(), existing, false);
    // The chooser answers a name typed without its extension, then the existing file.
    const wxString typed = app.folder().file("new");
    std::vector<CtFileRequest> asked;
    std::vector<wxString> answers{typed, existing};
    setFileDialogHook([&](const CtFileRequest& request) {
        asked.push_back(request);
        // The request is stored first, so size minus one is the index of the current answer: the
        // first call sees size 1 and takes answers[0]. A third call would get an empty string and
        // fail the count below.
        return asked.size() <= answers.size() ? answers[asked.size() - 1] : wxString();
    });
    // Should the toolkit's own chooser come up instead, it is cancelled rather than waited for.
    struct CancelChoosers : wxTimer {
        // Timers go on firing inside a chooser's modal loop, so a check every 50 ms can reach it
        // while the test itself is blocked.
        CancelChoosers() { Start(50); }
        void Notify() override
        {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* chooser = dynamic_cast<wxFileDialog*>(w); chooser && chooser->IsModal())
                    chooser->EndModal(wxID_CANCEL);
        }
    } cancel;
    std::vector<wxString> shown;
    CtDataSelectorDlg dlg(app->topFrame());
    WhenModal answer([&](wxDialog& dialog) {
        auto* location = findChild<wxTextCtrl>(dialog);
        ASSERT_NE(location, nullptr);
        // Round one browses to the typed name, round two to the existing file, so OK acts on the
        // second and the first is checked only as text.
        for (int i = 0; i < 2; ++i) {
            for (wxWindow* w : dialog.GetChildren())
                if (auto* b = dynamic_cast<wxButton*>(w); b && b->GetLabel() == "&Browse ...")
                    click(dialog, b->GetId());
            shown.push_back(location->GetValue());
        }
        click(dialog, wxID_OK);
    });
    CtObjectSmartPtr<CtDatabase> db = dlg.getDatabase(true);
    // The hook refers to locals of this test, so it is removed before they go out of scope.
    setFileDialogHook({});

    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].style & wxFD_SAVE) << "a chooser with a name field";
    EXPECT_FALSE(asked[0].style & wxFD_OVERWRITE_PROMPT) << "an existing file is opened, not replaced";
    EXPECT_EQ(asked[0].message, "Please select Tavelor History Database");
    EXPECT_EQ(asked[0].wildcard, "Tavelor History Database files (*.tvldb)|*.tvldb");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], typed + ".tvldb") << "the new name with the extension the chooser's filter shows";
    EXPECT_EQ(shown[1], existing);
    ASSERT_NE(db.get(), nullptr);
    EXPECT_EQ(wxString(db->getLocation()), existing);
    CtObjectSmartPtr<CtCategory> kept(db->getCategory("US.NYSE.STOCK"));
    EXPECT_NE(kept.get(), nullptr) << "the chosen database keeps what it held";
}

// The database information dialog names the format and the location of the current database.
#include "ct_database_info_dlg.h"
#include "dialog_fixture.h"
#include "../plugins/msformat/ms_fixture.h"

#include "ct_command_ids.h"
#include "wnd_top_frame.h"

#include <wx/stattext.h>
#include <wx/timer.h>

namespace {

using DatabaseInfo = dlgtest::DialogTest;

// Compares the format and location texts of the database information dialog with the application's
// current database: a history file, a folder, or none. The dialog receives only a parent window,
// so useDatabase has to succeed before it is built. The last test opens it through the menu
// command and lets a timer answer it from within the modal loop.
TEST_F(DatabaseInfo, HistoryDatabaseShowsItsFormatAndFile)
{
    const wxString file = wxString::FromUTF8(app.folder().file("hist.tvldb"));
    ASSERT_TRUE(useDatabase(dlgtest::kTvldbId, file));
    CtDatabaseInfoDlg dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Database Info");
    EXPECT_EQ(dlg.getFormatText(), provider(dlgtest::kTvldbId)->getName());
    EXPECT_FALSE(dlg.getFormatText().empty());
    EXPECT_EQ(dlg.getLocationText(), file);
    EXPECT_GE(dlg.GetSize().GetWidth(), 579);
    EXPECT_GE(dlg.GetSize().GetHeight(), 154);

    // Read-only fields, and the controls fit inside the dialog.
    for (wxWindow* child : dlg.GetChildren()) {
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            EXPECT_FALSE(text->IsEditable());
        const wxRect r = child->GetRect();
        // GetBottom and GetRight name the last pixel inside a rectangle: a control at top 80 with
        // height 20 has its bottom at 99, which fits a client height of 100.
        EXPECT_LE(r.GetBottom(), dlg.GetClientSize().GetHeight()) << child->GetLabel();
        EXPECT_LE(r.GetRight(), dlg.GetClientSize().GetWidth()) << child->GetLabel();
    }

    const int rc = dlgtest::runModal(dlg, [&](wxDialog& d) {
        EXPECT_TRUE(dlgtest::saveScreenshot(d, "database_info.png"));
        dlgtest::press(d, wxID_OK);
    });
    EXPECT_EQ(rc, wxID_OK);
}

TEST_F(DatabaseInfo, MetaStockFolderShowsItsFormatAndFolder)
{
    const std::filesystem::path folder = app.folder().path() / "ms";
    std::filesystem::create_directories(folder);
    // A single index file listing one security is all this folder needs to open as a database.
    msfixture::writeFile(folder / "EMASTER", msfixture::emaster({{"ABC", "Abc Corp", 1}}));
    ASSERT_TRUE(useDatabase(dlgtest::kMsId, wxString(folder.string())));
    CtDatabaseInfoDlg dlg(nullptr);
    EXPECT_EQ(dlg.getFormatText(), "MetaStock Format");
    EXPECT_EQ(dlg.getLocationText(), wxString(folder.string()));
}

TEST_F(DatabaseInfo, WithoutADatabaseBothFieldsStayEmpty)
{
    CtDatabaseInfoDlg dlg(nullptr);
    EXPECT_TRUE(dlg.getFormatText().empty());
    EXPECT_TRUE(dlg.getLocationText().empty());
}

// Answers the first modal dialog of type D from inside its loop.
template <class D>
class AnswerModal : public wxTimer {
public:
    // Polling starts on construction, every 20 ms, so the object must exist before the call that
    // blocks in the modal loop.
    explicit AnswerModal(std::function<void(D&)> act) : act(std::move(act)) { Start(20); }
    void Notify() override
    {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dlg = dynamic_cast<D*>(w);
            if (dlg && dlg->IsModal() && act) {
                // The timer is stopped and act emptied before the callback runs, so events handled
                // during the callback cannot answer a second time. The local copy keeps the
                // callable alive meanwhile.
                Stop();
                auto run = std::move(act);
                act = nullptr;
                run(*dlg);
                return;
            }
        }
    }

private:
    std::function<void(D&)> act;
};

TEST_F(DatabaseInfo, DataMenuCommandShowsTheDialogOverTheMainWindow)
{
    const wxString file = wxString::FromUTF8(app.folder().file("hist.tvldb"));
    ASSERT_TRUE(useDatabase(dlgtest::kTvldbId, file));
    auto* frame = new WndTopFrame("Corvanta Tavelor Evra 2010", wxDefaultPosition, wxSize(900, 600));
    frame->Show();
    wxWindow* parent = nullptr;
    wxString location;
    AnswerModal<CtDatabaseInfoDlg> answer([&](CtDatabaseInfoDlg& dlg) {
        parent = dlg.GetParent();
        location = dlg.getLocationText();
        dlgtest::press(dlg, wxID_OK);
    });
    wxCommandEvent command(wxEVT_MENU, ID_DATABASE_INFO);
    command.SetEventObject(frame);
    // Returns only after the modal dialog has been closed by the timer, so parent and location are
    // filled in by the checks below.
    frame->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(parent, frame);
    EXPECT_EQ(location, file);
    frame->Destroy();
    // Destroy only schedules the frame for deletion; this call carries it out now rather than
    // during a later test.
    wxTheApp->ProcessPendingEvents();
}

} // namespace

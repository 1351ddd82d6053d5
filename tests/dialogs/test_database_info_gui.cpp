// The database information dialog names the format and the location of the current database.
#include "ct_database_info_dlg.h"
#include "dialog_fixture.h"
#include "../plugins/msformat/ms_fixture.h"

#include <wx/stattext.h>

namespace {

using DatabaseInfo = dlgtest::DialogTest;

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

} // namespace

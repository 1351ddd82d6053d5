// The symbol selector over real databases: what it lists, how it filters and sorts, what it
// returns, and how long one instance lives.
#include "ct_help.h"
#include "ct_symbol_selector_dlg.h"
#include "dialog_fixture.h"
#include "../plugins/msformat/ms_fixture.h"

#include <wx/choice.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/listctrl.h>
#include <wx/weakref.h>

namespace {

using dlgtest::press;
using dlgtest::runModal;
using Rows = std::vector<std::string>;

// The background expectBanded wants on even rows; odd rows must be white.
const wxColour kBand(255, 225, 185);

// Fixture for both ways of getting the dialog: built on the stack, where several rows may be
// selected, or taken from instance(), where one may. The helpers take the dialog as a parameter so
// that they serve either kind.
class SymbolSelector : public dlgtest::DialogTest {
protected:
    // The shared dialog is dropped before the base class tears down, so a dialog that one test got
    // from instance() is not handed to the next with its old rows and sort order.
    void TearDown() override
    {
        CtSymbolSelectorDlg::discardInstance();
        DialogTest::TearDown();
    }

    /// The securities of the usual fixture: symbols and names sort differently.
    CtDatabase* twoCategories()
    {
        // Tests address rows by number, so changing this data moves them. In symbol order "All"
        // reads aapl, BIDU, IBM, KO, msft, ZION, as rows 0 to 5. The second category has opposite
        // orders by symbol and by name, which makes an unwanted reload visible.
        return historyDatabase({{"US.NYSE.STOCK", {{"msft", "Microsoft"}, {"IBM", "International Business Machines"},
                                                   {"aapl", "Apple"}, {"KO", "Coca-Cola"}}},
                                {"US.NASDAQ.STOCK", {{"ZION", "Bancorp"}, {"BIDU", "Zeta"}}}});
    }

    /// "symbol|name" of every row, in list order.
    static Rows rows(const CtSymbolSelectorDlg& dlg)
    {
        Rows out;
        wxListCtrl* list = dlg.getList();
        for (long r = 0; r < list->GetItemCount(); ++r)
            out.push_back((list->GetItemText(r, 0) + "|" + list->GetItemText(r, 1)).ToStdString());
        return out;
    }

    // The search starts at -1, before the first row, and continues after each hit until -1 comes
    // back, so the row numbers come out ascending and an empty selection gives an empty vector.
    static std::vector<long> selected(const CtSymbolSelectorDlg& dlg)
    {
        std::vector<long> out;
        wxListCtrl* list = dlg.getList();
        for (long r = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); r != -1;
             r = list->GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            out.push_back(r);
        return out;
    }

    // The colour depends on the row's position, not on the security in it. After a sort or a
    // filter, row 0 must be banded again whichever security has moved there.
    static void expectBanded(const CtSymbolSelectorDlg& dlg)
    {
        wxListCtrl* list = dlg.getList();
        for (long r = 0; r < list->GetItemCount(); ++r)
            EXPECT_EQ(list->GetItemBackgroundColour(r), r % 2 == 0 ? kBand : *wxWHITE) << "row " << r;
    }

    // ProcessEvent runs the handler before it returns, so callers can check the new order at once,
    // without an event loop.
    static void clickColumn(CtSymbolSelectorDlg& dlg, int column)
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, dlg.getList()->GetId());
        click.SetEventObject(dlg.getList());
        click.m_col = column;
        dlg.getList()->GetEventHandler()->ProcessEvent(click);
    }

    // SetSelection sends no event of its own, hence the one made by hand. The control is changed
    // first so that the control and the event name the same entry when the handler runs.
    static void chooseCategory(CtSymbolSelectorDlg& dlg, int entry)
    {
        wxChoice* choice = dlg.getCategoryChoice();
        choice->SetSelection(entry);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(entry);
        choice->GetEventHandler()->ProcessEvent(event);
    }

    // The key goes to the list's target window, the inner area that takes the keyboard, not to the
    // outer control. Just the key-down is sent; no character or key-up event follows.
    static void key(CtSymbolSelectorDlg& dlg, int code, bool ctrl = false)
    {
        wxWindow* area = dlg.getList()->GetTargetWindow();
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = code;
        down.SetControlDown(ctrl);
        down.SetEventObject(area);
        area->GetEventHandler()->ProcessEvent(down);
    }

    // The point lies 4 pixels in from the left of the row's rectangle and halfway down its height.
    // No single click comes first, so the caller selects the row beforehand.
    static void doubleClick(CtSymbolSelectorDlg& dlg, long row)
    {
        wxRect rect;
        dlg.getList()->GetItemRect(row, rect);
        wxWindow* area = dlg.getList()->GetTargetWindow();
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        click.SetPosition(rect.GetPosition() + wxPoint(4, rect.height / 2));
        click.SetEventObject(area);
        area->GetEventHandler()->ProcessEvent(click);
    }
};

TEST_F(SymbolSelector, OneCategoryIsListedAtOnceInSymbolOrderWithoutAll)
{
    // The symbols go in unsorted and in mixed case. Plain byte order would put both upper-case
    // symbols ahead of aapl, so the rows expected below need a sort that ignores case.
    historyDatabase({{"US.NYSE.STOCK", {{"msft", "Microsoft"}, {"IBM", "International Business Machines"},
                                        {"aapl", "Apple"}, {"KO", "Coca-Cola"}}}});
    // InitDialog runs the dialog's initialisation without showing it, which is enough to check the
    // contents outside a modal loop.
    CtSymbolSelectorDlg dlg(nullptr);
    dlg.InitDialog();

    EXPECT_EQ(dlg.GetTitle(), "Select Security");
    ASSERT_EQ(dlg.getCategoryChoice()->GetCount(), 1u);
    EXPECT_EQ(dlg.getCategoryChoice()->GetString(0), "US.NYSE.STOCK");
    // With a single category there is no "All" entry, so entry 0 is the category itself.
    EXPECT_EQ(dlg.getCategoryChoice()->GetSelection(), 0);
    // Case does not order the symbols.
    EXPECT_EQ(rows(dlg), (Rows{"aapl|Apple", "IBM|International Business Machines", "KO|Coca-Cola", "msft|Microsoft"}));
    expectBanded(dlg);
    EXPECT_TRUE(dlg.isSortedBySymbol());
    EXPECT_TRUE(dlg.isSortedAscending());

    wxListCtrl* list = dlg.getList();
    ASSERT_EQ(list->GetColumnCount(), 2);
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(0, heading);
    EXPECT_EQ(heading.GetText(), "Symbol");
    list->GetColumn(1, heading);
    EXPECT_EQ(heading.GetText(), "Name");
    const int w = list->GetColumnWidth(0) + list->GetColumnWidth(1);
    // Without this lower bound, two columns of width zero would satisfy the check below, since 0
    // == 0 / 3. The division is integral: a total of 400 gives a symbol column of 133.
    EXPECT_GT(w, 300);
    EXPECT_EQ(list->GetColumnWidth(0), w / 3);

    EXPECT_TRUE(list->IsShown());
    // The list and the HTML message take turns: with securities the list shows, and with an empty
    // database the message does and OK is disabled.
    EXPECT_FALSE(dlg.getHtmlWindow()->IsShown());
    EXPECT_TRUE(dlg.FindWindow(wxID_OK)->IsEnabled());
    EXPECT_EQ(dlg.GetSize(), wxSize(538, 428));
}

TEST_F(SymbolSelector, SeveralCategoriesStartWithAllAndFilterByCategory)
{
    CtDatabase* db = twoCategories();
    CtSymbolSelectorDlg dlg(nullptr);
    dlg.InitDialog();

    wxChoice* choice = dlg.getCategoryChoice();
    ASSERT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetString(0), "All");
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(rows(dlg), (Rows{"aapl|Apple", "BIDU|Zeta", "IBM|International Business Machines", "KO|Coca-Cola",
                               "msft|Microsoft", "ZION|Bancorp"}));

    // The entry is looked up by name because nothing here fixes the order of the categories after
    // "All".
    const int nasdaq = choice->FindString("US.NASDAQ.STOCK");
    ASSERT_NE(nasdaq, wxNOT_FOUND);
    chooseCategory(dlg, nasdaq);
    EXPECT_EQ(rows(dlg), (Rows{"BIDU|Zeta", "ZION|Bancorp"}));
    expectBanded(dlg);
    // Every row carries a security of the chosen category.
    CtObjectSmartPtr<CtCategory> category(db->getCategory("US.NASDAQ.STOCK"));
    // A row's item data is a pointer to its security, and the bits of the security's id above the
    // low 16 are the id of its category.
    for (long r = 0; r < dlg.getList()->GetItemCount(); ++r)
        EXPECT_EQ(reinterpret_cast<CtSecurity*>(dlg.getList()->GetItemData(r))->getId() >> 16, category->getId());

    // Choosing the entry already shown keeps the list as it is, order included.
    clickColumn(dlg, 1);
    chooseCategory(dlg, nasdaq);
    // Name order puts Bancorp before Zeta, the reverse of symbol order, so a reload would show
    // here as swapped rows.
    EXPECT_EQ(rows(dlg), (Rows{"ZION|Bancorp", "BIDU|Zeta"}));
    EXPECT_FALSE(dlg.isSortedBySymbol());

    // Another entry reloads in symbol order.
    chooseCategory(dlg, 0);
    EXPECT_EQ(rows(dlg).size(), 6u);
    EXPECT_TRUE(dlg.isSortedBySymbol());
    EXPECT_TRUE(dlg.isSortedAscending());
}

TEST_F(SymbolSelector, ColumnClicksSortAndASecondClickReverses)
{
    // One name starts in lower case on purpose. Byte order would put it last, after every
    // capitalised name; the expected name order has it third, so names are compared without regard
    // to case too.
    historyDatabase({{"US.NYSE.STOCK", {{"msft", "Microsoft"}, {"IBM", "international Business Machines"},
                                        {"aapl", "Apple"}, {"KO", "Coca-Cola"}}}});
    CtSymbolSelectorDlg dlg(nullptr);
    dlg.InitDialog();

    const Rows bySymbol{"aapl|Apple", "IBM|international Business Machines", "KO|Coca-Cola", "msft|Microsoft"};
    const Rows byName{"aapl|Apple", "KO|Coca-Cola", "IBM|international Business Machines", "msft|Microsoft"};
    // No two symbols or names are equal, so descending order is exactly the ascending one
    // reversed.
    const Rows bySymbolDown(bySymbol.rbegin(), bySymbol.rend());
    const Rows byNameDown(byName.rbegin(), byName.rend());
    struct Case {
        int column;
        Rows expected;
        bool symbol, ascending;
    } cases[] = {
        {0, bySymbolDown, true, false},  // right after a load the list is already ascending by symbol
        {1, byName, false, true},
        {1, byNameDown, false, false},
        {1, byName, false, true},
        {0, bySymbol, true, true},
        {0, bySymbolDown, true, false},
    };
    // The cases build on each other: every click acts on the order the previous one left, so they
    // cannot be rearranged freely. The second case follows a descending symbol sort and still
    // expects ascending names: a new column starts ascending and does not inherit the direction.
    for (const Case& c : cases) {
        clickColumn(dlg, c.column);
        EXPECT_EQ(rows(dlg), c.expected);
        EXPECT_EQ(dlg.isSortedBySymbol(), c.symbol);
        EXPECT_EQ(dlg.isSortedAscending(), c.ascending);
        expectBanded(dlg);
    }
}

TEST_F(SymbolSelector, OkReturnsTheFullIdOfTheSelectedSecurity)
{
    CtDatabase* db = twoCategories();
    CtSymbolSelectorDlg* dlg = CtSymbolSelectorDlg::instance();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->getList()->HasFlag(wxLC_SINGLE_SEL));

    // Row 2 of "All" is IBM.
    const int rc = runModal(*dlg, [&](wxDialog&) {
        // The step runs inside the modal loop, after the dialog has loaded its rows; a row
        // selected before that could be lost to the load.
        dlg->selectRow(2);
        press(*dlg, wxID_OK);
    });
    EXPECT_EQ(rc, wxID_OK);
    ASSERT_EQ(dlg->getSelectedIds().size(), 1u);
    // Looking the id up again shows that it identifies the security on its own. The shift further
    // down shows that it carries the category as well, not just a number within the category.
    CtObjectSmartPtr<CtSecurity> security(db->getSecurityById(dlg->getSelectedIds()[0]));
    ASSERT_TRUE(security);
    EXPECT_EQ(security->getTicker(), "IBM");
    CtObjectSmartPtr<CtCategory> nyse(db->getCategory("US.NYSE.STOCK"));
    EXPECT_EQ(dlg->getSelectedIds()[0] >> 16, nyse->getId());
    EXPECT_TRUE(boxes.empty());

    // Selecting another row leaves one selected.
    dlg->selectRow(4);
    EXPECT_EQ(selected(*dlg), (std::vector<long>{4}));

    // Shown again, the last result is gone until OK is accepted again; cancelling keeps it empty.
    EXPECT_EQ(runModal(*dlg, [&](wxDialog& d) { d.EndModal(wxID_CANCEL); }), wxID_CANCEL);
    EXPECT_TRUE(dlg->getSelectedIds().empty());
}

TEST_F(SymbolSelector, EnterAndDoubleClickAcceptTheSelectedRow)
{
    CtDatabase* db = twoCategories();
    CtSymbolSelectorDlg* dlg = CtSymbolSelectorDlg::instance();
    struct Case {
        const char* how;
        // Rows 0 and 5 are the two ends of the six-row list.
        long row;
        const char* ticker;
    } cases[] = {{"enter", 0, "aapl"}, {"enter", 5, "ZION"}, {"double-click", 3, "KO"}};
    // One dialog serves all cases, so a single id after each run also shows that results are
    // replaced, not accumulated.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const int rc = runModal(*dlg, [&](wxDialog&) {
            dlg->selectRow(c.row);
            if (std::string(c.how) == "enter")
                key(*dlg, WXK_RETURN);
            else
                doubleClick(*dlg, c.row);
        });
        EXPECT_EQ(rc, wxID_OK);
        ASSERT_EQ(dlg->getSelectedIds().size(), 1u);
        CtObjectSmartPtr<CtSecurity> security(db->getSecurityById(dlg->getSelectedIds()[0]));
        ASSERT_TRUE(security);
        EXPECT_EQ(security->getTicker(), c.ticker);
    }
}

TEST_F(SymbolSelector, WithoutASelectionOkComplainsAndEnterDoesNothing)
{
    twoCategories();
    CtSymbolSelectorDlg* dlg = CtSymbolSelectorDlg::instance();
    // Loading without showing lets the test establish first that a freshly filled list has no row
    // selected.
    dlg->InitDialog();
    ASSERT_TRUE(selected(*dlg).empty());

    // The result must not be wxID_OK: Enter without a selection neither accepts the dialog nor
    // raises a message.
    EXPECT_EQ(runModal(*dlg, [&](wxDialog&) { key(*dlg, WXK_RETURN); }), -1);
    EXPECT_TRUE(boxes.empty());

    // OK is stricter than Enter: it reports the missing selection in one error box, and still
    // returns no ids.
    EXPECT_EQ(runModal(*dlg, [&](wxDialog&) { press(*dlg, wxID_OK); }), -1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Please select at-least one symbol.");
    EXPECT_EQ(boxes[0].caption, "Corvanta Tavelor Evra 2010");
    EXPECT_TRUE(boxes[0].style & wxICON_ERROR);
    EXPECT_TRUE(dlg->getSelectedIds().empty());
}

TEST_F(SymbolSelector, CtrlASelectsEveryRowOnlyWhereSeveralMayBeSelected)
{
    twoCategories();
    {
        // These dialogs are built directly, not through instance(), and so allow several selected
        // rows. The block destroys them before the shared dialog is created.
        CtSymbolSelectorDlg multi(nullptr);
        multi.InitDialog();
        key(multi, 'A', true);
        EXPECT_EQ(selected(multi).size(), 6u);
        // A plain 'a' selects nothing more.
        CtSymbolSelectorDlg other(nullptr);
        // A second dialog is needed because every row of the first is already selected, which
        // would hide any effect of the plain key.
        other.InitDialog();
        key(other, 'a');
        EXPECT_TRUE(selected(other).empty());
    }
    CtSymbolSelectorDlg* single = CtSymbolSelectorDlg::instance();
    single->InitDialog();
    single->selectRow(1);
    key(*single, 'a', true);
    // In single-selection mode Ctrl+A must neither extend the selection nor clear it.
    EXPECT_EQ(selected(*single), (std::vector<long>{1}));
}

TEST_F(SymbolSelector, OneInstanceLivesUntilTheDatabaseChanges)
{
    CtDatabase* db = twoCategories();
    CtSymbolSelectorDlg* first = CtSymbolSelectorDlg::instance();
    // The weak reference turns null when the dialog is destroyed, so its lifetime can be checked
    // without touching a dangling pointer. Comparing addresses would not do, as a new dialog may
    // be given the memory of the old one.
    wxWeakRef<CtSymbolSelectorDlg> kept(first);
    EXPECT_EQ(runModal(*first, [&](wxDialog& d) {
        clickColumn(*first, 1);
        d.EndModal(wxID_CANCEL);
    }), wxID_CANCEL);

    // Shown again: the same dialog, still in name order.
    EXPECT_EQ(CtSymbolSelectorDlg::instance(), first);
    // Showing a dialog modally initialises it again, so this run checks that initialisation does
    // not reload the list and lose the name order.
    EXPECT_EQ(runModal(*first, [&](wxDialog& d) { d.EndModal(wxID_CANCEL); }), wxID_CANCEL);
    EXPECT_FALSE(first->isSortedBySymbol());
    EXPECT_EQ(rows(*first).front(), "aapl|Apple");

    // A new security (as a download adds one) makes the next request build a new dialog.
    CtObjectSmartPtr<CtCategory> nyse(db->getCategory("US.NYSE.STOCK"));
    // A return value of 0 means the security was added.
    ASSERT_EQ(nyse->addSecurity("GE", "General Electric"), 0);
    EXPECT_TRUE(kept) << "the stale dialog stays until it is asked for";
    // This call destroys the stale dialog, so first must not be used from here on.
    CtSymbolSelectorDlg* second = CtSymbolSelectorDlg::instance();
    EXPECT_FALSE(kept);
    second->InitDialog();
    // The sort order is not carried over: the old dialog was sorted by name, the new one starts by
    // symbol.
    EXPECT_TRUE(second->isSortedBySymbol());
    const Rows listed = rows(*second);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "GE|General Electric"), listed.end());

    // A list left with several selected rows keeps only the first row when handed out again.
    second->getList()->SetSingleStyle(wxLC_SINGLE_SEL, false);
    for (long r : {2, 3})
        second->getList()->SetItemState(r, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    ASSERT_EQ(selected(*second).size(), 2u);
    EXPECT_EQ(CtSymbolSelectorDlg::instance(), second);
    EXPECT_TRUE(second->getList()->HasFlag(wxLC_SINGLE_SEL));
    // The row kept is the first of the list, not the first of those selected: rows 2 and 3 were
    // selected and the result is row 0.
    EXPECT_EQ(selected(*second), (std::vector<long>{0}));

    // Change Database discards it; nothing is stale afterwards.
    wxWeakRef<CtSymbolSelectorDlg> keptSecond(second);
    CtSymbolSelectorDlg::discardInstance();
    EXPECT_FALSE(keptSecond);
    CtSymbolSelectorDlg* third = CtSymbolSelectorDlg::instance();
    wxWeakRef<CtSymbolSelectorDlg> keptThird(third);
    // A second request must return the same dialog. If the discard left the change pending, this
    // call would build another one and keptThird would be null.
    EXPECT_EQ(CtSymbolSelectorDlg::instance(), third);
    EXPECT_TRUE(keptThird);
}

TEST_F(SymbolSelector, EmptyDatabaseShowsTheMessageInPlaceOfTheList)
{
    historyDatabase({});
    CtSymbolSelectorDlg* dlg = CtSymbolSelectorDlg::instance();
    EXPECT_EQ(runModal(*dlg, [&](wxDialog& d) {
        EXPECT_TRUE(dlgtest::saveScreenshot(d, "symbol_selector_empty.png"));
        d.EndModal(wxID_CANCEL);
    }), wxID_CANCEL);
    // IsShown reports a control's own flag and ignores its parents, so these checks still hold
    // after the dialog has closed.
    EXPECT_FALSE(dlg->getList()->IsShown());
    EXPECT_FALSE(dlg->getCategoryChoice()->IsShown());
    EXPECT_TRUE(dlg->getHtmlWindow()->IsShown());
    EXPECT_EQ(dlg->getHtmlWindow()->GetName(), "htmlWindow");
    EXPECT_EQ(dlg->getHtmlWindow()->ToText(),
              "There is no price history data available.You can download free data from Yahoo! by selecting: "
              "Data->Download from top menu.");
    EXPECT_FALSE(dlg->FindWindow(wxID_OK)->IsEnabled());
    EXPECT_TRUE(dlg->FindWindow(wxID_CANCEL)->IsShown());
    EXPECT_TRUE(dlg->FindWindow(wxID_HELP)->IsShown());
}

TEST_F(SymbolSelector, ReadOnlyFolderIsListedAndItsMessageSaysSo)
{
    using namespace msfixture;
    const std::filesystem::path folder = app.folder().path() / "ms";
    std::filesystem::create_directories(folder);
    // The index file has to exist before the folder is opened as a database. It names the
    // securities against symbol order, so the rows expected below also show that they were sorted.
    // No price files are written; listing needs just the index.
    writeFile(folder / "EMASTER", emaster({{"XYZ", "Xyz Inc", 1}, {"ABC", "Abc Corp", 2}}));
    CtDatabase* db = useDatabase(dlgtest::kMsId, wxString(folder.string()));
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->isReadOnly());

    CtSymbolSelectorDlg dlg(nullptr);
    dlg.InitDialog();
    EXPECT_EQ(dlg.getCategoryChoice()->GetCount(), 1u);
    EXPECT_EQ(rows(dlg), (Rows{"ABC|Abc Corp", "XYZ|Xyz Inc"}));
    // The text is checked, not whether the window is shown: the list has rows here.
    EXPECT_TRUE(dlg.getHtmlWindow()->ToText().Contains("is not editable"));
}

TEST_F(SymbolSelector, ShownWithSecuritiesItLooksLikeAFinishedDialog)
{
    twoCategories();
    CtSymbolSelectorDlg* dlg = CtSymbolSelectorDlg::instance();
    EXPECT_EQ(runModal(*dlg, [&](wxDialog& d) {
        // A row is selected so that the picture includes the highlight. The test checks that the
        // picture was saved, not what it looks like.
        dlg->selectRow(1);
        EXPECT_TRUE(dlgtest::saveScreenshot(d, "symbol_selector.png"));
        d.EndModal(wxID_CANCEL);
    }), wxID_CANCEL);
}

TEST_F(SymbolSelector, HelpOpensTheSymbolSelectionTopic)
{
    twoCategories();
    // The help folder is global to the program, so it is set for this test and emptied again at
    // the end.
    CtUtils::setHelpFolder(TVL_BINARY_DIR "/help");
    CtSymbolSelectorDlg* dlg = CtSymbolSelectorDlg::instance();
    dlg->InitDialog();
    press(*dlg, wxID_HELP);
    wxHtmlHelpController* help = CtUtils::manualController();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->GetHelpWindow(), nullptr);
    wxHtmlWindow* page = help->GetHelpWindow()->GetHtmlWindow();
    // Just the end of the path is compared, since the start depends on the build folder. The
    // anchor is reported separately from the page and is checked on its own.
    EXPECT_TRUE(page->GetOpenedPage().EndsWith("topics/creating_charts.htm")) << page->GetOpenedPage();
    EXPECT_EQ(page->GetOpenedAnchor(), "symbol_selection_dlg");
    CtUtils::setHelpFolder(wxEmptyString);
}

} // namespace

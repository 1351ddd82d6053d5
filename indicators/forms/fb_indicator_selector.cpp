/*
 * Builds a dialog with a notebook and a button row, and a page holding one list that can serve as
 * a notebook tab. Both constructors lay out their controls first and connect events last, with the
 * object itself as receiver. The page takes selection events from the list control but keys and
 * double clicks from its inner window, where they arise. The destructors remove the same links
 * before wxWidgets deletes the child windows. Neither class adds tabs, columns or rows here.
 */
#include "fb_indicator_selector.h"

#include <wx/intl.h>

FBDlgIndicatorSelector::FBDlgIndicatorSelector(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    // Lets the tabs wrap into several rows on platforms that support this style, instead of
    // scrolling.
    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_MULTILINE);
    bSizerMain->Add(m_notebook, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* bSizerButtons = new wxBoxSizer(wxHORIZONTAL);
    m_buttonExplain = new wxButton(this, wxID_ANY, _("E&xplain"));
    // Starts disabled, so onExplain cannot be reached by a click until the button is enabled.
    m_buttonExplain->Enable(false);
    bSizerButtons->Add(m_buttonExplain, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // Takes the spare width, so Explain stays at the left edge and the standard buttons at the
    // right.
    bSizerButtons->AddStretchSpacer(1);
    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizer->AddButton(m_sdbSizerCancel);
    m_sdbSizerHelp = new wxButton(this, wxID_HELP);
    m_sdbSizer->AddButton(m_sdbSizerHelp);
    // Has to follow the last AddButton(), as it orders the buttons for the platform.
    m_sdbSizer->Realize();
    bSizerButtons->Add(m_sdbSizer, 0, wxALL, 5);
    bSizerMain->Add(bSizerButtons, 0, wxEXPAND | wxALL, 5);

    SetSizer(bSizerMain);
    Layout();
    // Overrides the position given by pos; the size stays as passed in.
    Centre(wxBOTH);

    // wxDialog raises this when it is shown, by which time derived constructors have finished, so
    // a handler can use their members.
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgIndicatorSelector::onInitDialog));
    m_notebook->Connect(wxEVT_NOTEBOOK_PAGE_CHANGED, wxNotebookEventHandler(FBDlgIndicatorSelector::onPageChanged),
                        nullptr, this);
    m_buttonExplain->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicatorSelector::onExplain), nullptr, this);
    // Cancel is routed too, so the handler also sees the Esc key, which wxDialog turns into a
    // click of the wxID_CANCEL button.
    m_sdbSizerCancel->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicatorSelector::onCancel), nullptr, this);
    m_sdbSizerHelp->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicatorSelector::onHelp), nullptr, this);
    m_sdbSizerOK->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicatorSelector::onOK), nullptr, this);
}

FBDlgIndicatorSelector::~FBDlgIndicatorSelector()
{
    // Each call repeats the event type, handler and receiver of its Connect(), since a link is
    // found only by a match of all of them.
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgIndicatorSelector::onInitDialog));
    m_notebook->Disconnect(wxEVT_NOTEBOOK_PAGE_CHANGED,
                           wxNotebookEventHandler(FBDlgIndicatorSelector::onPageChanged), nullptr, this);
    m_buttonExplain->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicatorSelector::onExplain), nullptr,
                                this);
    m_sdbSizerCancel->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicatorSelector::onCancel), nullptr,
                                 this);
    m_sdbSizerHelp->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicatorSelector::onHelp), nullptr, this);
    m_sdbSizerOK->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicatorSelector::onOK), nullptr, this);
}

FBIndicatorSelectionPanel::FBIndicatorSelectionPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    // Rows are kept in ascending order of the first column by the page's own sorted insertion:
    // the generic list control of this toolkit does not sort on insertion.
    m_list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    bSizerMain->Add(m_list, 1, wxALL | wxEXPAND, 5);
    SetSizer(bSizerMain);
    Layout();

    // The generic list control receives mouse and keys in its inner window, not in itself.
    wxWindow* listArea = m_list->GetTargetWindow();
    // The event reaches the panel only when sent to it directly; showing the dialog around it does
    // not pass it on.
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBIndicatorSelectionPanel::onInitDialog));
    listArea->Connect(wxEVT_KEY_DOWN, wxKeyEventHandler(FBIndicatorSelectionPanel::onListKeyDown), nullptr, this);
    // This is a plain mouse event with no row index, and it also comes from the empty area below
    // the rows, so the handler has to find out whether a row was hit.
    listArea->Connect(wxEVT_LEFT_DCLICK, wxMouseEventHandler(FBIndicatorSelectionPanel::onListDoubleClick), nullptr,
                      this);
    // Going from one row to another can raise both this event and the selected one, so state
    // cleared here may be set again at once.
    m_list->Connect(wxEVT_LIST_ITEM_DESELECTED, wxListEventHandler(FBIndicatorSelectionPanel::onItemDeselected),
                    nullptr, this);
    m_list->Connect(wxEVT_LIST_ITEM_SELECTED, wxListEventHandler(FBIndicatorSelectionPanel::onItemSelected), nullptr,
                    this);
}

FBIndicatorSelectionPanel::~FBIndicatorSelectionPanel()
{
    // The key and mouse links sit on the inner window, so it is fetched again to remove them. The
    // list is still alive at this point.
    wxWindow* listArea = m_list->GetTargetWindow();
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBIndicatorSelectionPanel::onInitDialog));
    listArea->Disconnect(wxEVT_KEY_DOWN, wxKeyEventHandler(FBIndicatorSelectionPanel::onListKeyDown), nullptr, this);
    listArea->Disconnect(wxEVT_LEFT_DCLICK, wxMouseEventHandler(FBIndicatorSelectionPanel::onListDoubleClick),
                         nullptr, this);
    m_list->Disconnect(wxEVT_LIST_ITEM_DESELECTED, wxListEventHandler(FBIndicatorSelectionPanel::onItemDeselected),
                       nullptr, this);
    m_list->Disconnect(wxEVT_LIST_ITEM_SELECTED, wxListEventHandler(FBIndicatorSelectionPanel::onItemSelected),
                       nullptr, this);
}

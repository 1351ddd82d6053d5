/*
 * Shows the chart preferences in a notebook page and writes them back when the user confirms. The
 * panel's constructor fills the controls from the current settings; its Validate() checks the
 * controls, loads a new template if needed, and only then changes any setting. The dialog's OK
 * handler closes the window only if that succeeds, so a refusal leaves every setting as it was and
 * the dialog open.
 */
#include "ct_preferences_dlg.h"

#include "ct_application.h"
#include "ct_chart_pref_rules.h"
#include "ct_window_placement.h"
#include "ct_errors.h"
#include "ct_help.h"
#include "ct_message_box.h"
#include "ct_preferences.h"
#include "ct_template.h"

#include <wx/artprov.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/notebook.h>

namespace rules = CtChartPrefRules;

CtChartPrefPanel::CtChartPrefPanel(wxNotebook* parent) : FBChartPrefPanel(parent)
{
    const wxBitmap info = wxArtProvider::GetBitmap("wxART_INFORMATION", "wxART_OTHER_C");
    if (info.IsOk())
        m_bitmapInfo->SetBitmap(info);
    m_radioCandle->SetValue(priceObjType == 3);
    m_radioBar->SetValue(priceObjType == 2);
    m_radioLine->SetValue(priceObjType == 1);
    // A GTK radio group always has one button on: with a stored style outside 1 to 3 the
    // first one shows, and OK keeps the stored style unless the user picks one.
    styleUnset = priceObjType < 1 || priceObjType > 3;
    // Bound after the initial SetValue calls, which send no such event anyway, so only a pick by
    // the user clears the flag. Skip() lets other handlers see the event too.
    for (wxRadioButton* radio : {m_radioCandle, m_radioBar, m_radioLine})
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) {
            styleUnset = false;
            event.Skip();
        });
    m_spinPriceZone->SetValue(int(mainZoneHeight));
    m_spinVolumeZone->SetValue(int(volmZoneHeight));
    m_spinIndicatorZone->SetValue(int(indcZoneHeight));
    m_textTemplate->SetValue(defaultTemplateFileName);
}

// The message box is modal, so the focus moves to the field only after the user has closed it.
void CtChartPrefPanel::refuse(const wxString& message, wxWindow* focus)
{
    ctMessageBox(message, CT_PRODUCT_TITLE, wxOK | wxICON_ERROR | wxCENTRE, this);
    focus->SetFocus();
}

// Does more than check: on success it also stores the values. Every return of false must therefore
// stay above the first assignment to a setting.
bool CtChartPrefPanel::Validate()
{
    rules::CtChartPrefValues values;
    values.mainZoneHeight = m_spinPriceZone->GetValue();
    values.volmZoneHeight = m_spinVolumeZone->GetValue();
    values.indcZoneHeight = m_spinIndicatorZone->GetValue();
    values.templateText = m_textTemplate->GetValue();

    // Indexed by the CtPrefField that firstFailedCheck returns, so the order here must match that
    // enum. A new field needs its entry at the same position.
    wxWindow* const fields[] = {m_spinPriceZone, m_spinVolumeZone, m_spinIndicatorZone, m_textTemplate};
    if (const rules::CtPrefField failed = rules::firstFailedCheck(values); failed != rules::eNoField) {
        refuse(rules::checkMessage(failed, values), fields[failed]);
        return false;
    }

    // A new template is read before anything is written: one that fails to load is refused
    // like a wrong field instead of becoming an empty default that looks loaded.
    // A named file that did not load at start-up is read again, so a mended file can be taken.
    const rules::CtTemplateAction action =
        rules::templateAction(values.templateText, gDefaultTemplate ? defaultTemplateFileName : wxString());
    // Declared outside the if because the template is loaded here but installed only in the switch
    // below, once nothing can be refused any more.
    CtObjectSmartPtr<CtTemplate> loaded;
    const wxFileName file(values.templateText);
    if (action == rules::eLoadTemplate) {
        loaded = new CtTemplate;
        if (const int rc = loaded->loadFromFile(file); rc != eNoError) {
            refuse(wxString::Format(_("The template file '%s' cannot be loaded.\n%s%s"), values.templateText,
                                    _("Error description: "), ctErrorDesc(rc)),
                   m_textTemplate);
            return false;
        }
    }

    // With no pick made, the button that is on may only be the toolkit's choice, and reading it
    // would overwrite the stored style.
    if (!styleUnset) {
        if (m_radioCandle->GetValue())
            priceObjType = 3;
        else if (m_radioBar->GetValue())
            priceObjType = 2;
        else if (m_radioLine->GetValue())
            priceObjType = 1;
    }
    mainZoneHeight = values.mainZoneHeight;
    volmZoneHeight = values.volmZoneHeight;
    indcZoneHeight = values.indcZoneHeight;

    switch (action) {
    case rules::eDropTemplate:
        setDefaultTemplate(nullptr);
        defaultTemplateFileName = wxFileName().GetFullPath();
        break;
    case rules::eLoadTemplate:
        // The full path is stored rather than the typed text, and the control keeps what was
        // typed.
        defaultTemplateFileName = file.GetFullPath();
        setDefaultTemplate(loaded.get());
        useDefaultTemplate = true;
        break;
    case rules::eKeepTemplate:
        break;
    }
    return true;
}

// Only fills in the text; the file is read when Validate() runs. An empty path leaves the field
// alone.
void CtChartPrefPanel::onBrowse(wxCommandEvent&)
{
    const wxString path = chooseTemplateToOpen(this);
    if (!path.empty())
        m_textTemplate->SetValue(path);
}

CtPreferencesDlg::CtPreferencesDlg(wxWindow* parent) : FBPreferencesDlg(parent, wxID_ANY, _("Tavelor Preferences"))
{
    m_sdbSizerOK->SetDefault();
    // The notebook, as parent window, owns the panel and destroys it, so chart is a plain
    // observer.
    chart = new CtChartPrefPanel(m_notebook);
    m_notebook->AddPage(chart, _("Chart"));
    // Measured after AddPage, so that the page's own needs count towards the size.
    SetSize(GetSizer()->ComputeFittingWindowSize(this));
    ctCentreOnParent(*this);
}

bool CtPreferencesDlg::Validate()
{
    const bool ok = chart->Validate();
    // Brings the page with the refused field to the front, so that the focused control is visible.
    if (!ok)
        m_notebook->SetSelection(std::size_t(m_notebook->FindPage(chart)));
    return ok;
}

void CtPreferencesDlg::onHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/preference_dialog.htm");
}

// The event is not skipped, so wxDialog's own OK handling does not validate, and thereby store, a
// second time.
void CtPreferencesDlg::onOk(wxCommandEvent&)
{
    if (Validate())
        EndModal(wxID_OK);
}

/*
 * Fills two choices from the country and asset-class tables, then on OK checks country, class and
 * exchange in that order and joins them into the category name. The first failed check shows a
 * message, puts the focus on its field and leaves the name as it was. Callers read the name after
 * OK.
 */
#include "dlg_category.h"

#include "ct_window_placement.h"

#include "ct_asset_class.h"
#include "ct_country_info.h"
#include "ct_message_box.h"
#include "ct_symbol_list.h"
#include "ct_utils.h"
#include "ct_help.h"

#include <wx/intl.h>

DlgCategory::DlgCategory(wxWindow* parent) : FBDlgCategoryBase(parent, wxID_ANY, _("Category Detail"))
{
    // OnOK uses the selected position as an index into this same table, so the entries must stay
    // in table order; the class choice below follows the same rule.
    for (unsigned i = 0; i < CtCountryInfoTable::getNumCountry(); ++i)
        m_choiceCountry->Append(CtCountryInfoTable::getCountryInfoAt(i).name);
    CtAssetClassTable classes;
    for (unsigned i = 0; i < classes.numAssetClass(); ++i)
        m_choiceClass->Append(classes.assetClassAt(i).name);
    ctGrowToFit(*this);
    ctCentreOnParent(*this);
}

void DlgCategory::OnHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/yahoo_download.htm#adding_category");
}

void DlgCategory::OnOK(wxCommandEvent& event)
{
    const int country = m_choiceCountry->GetSelection();
    if (country == wxNOT_FOUND) {
        ctMessageBox(_("No country selected.\nPlease select a country to add a category."), _("Error"),
                     wxOK | wxICON_ERROR | wxCENTRE, this);
        m_choiceCountry->SetFocus();
        return;
    }
    const int assetClass = m_choiceClass->GetSelection();
    if (assetClass == wxNOT_FOUND) {
        ctMessageBox(_("No security class selected.\nPlease select a security class to add a category."), _("Error"),
                     wxOK | wxICON_ERROR | wxCENTRE, this);
        m_choiceClass->SetFocus();
        return;
    }
    const wxString exchange = m_textExchange->GetValue();
    if (!CtSymbolList::isValidName(exchange)) {
        ctMessageBox(wxString::Format(_("'%s' does not look like a valid name of exchange."), exchange), _("Error"),
                     wxOK | wxICON_ERROR | wxCENTRE, this);
        m_textExchange->SetFocus();
        return;
    }
    CtAssetClassTable classes;
    // With country code AA, exchange X and class code BB the name is "AA.X.BB". The download run
    // files symbols under names of this form.
    categoryName = wxString(CtCountryInfoTable::getCountryInfoAt(unsigned(country)).code) + "." + exchange + "." +
                   classes.assetClassAt(unsigned(assetClass)).code;
    // Skip passes the event on to the standard OK handling, which closes the dialog; the returns
    // above omit it, so the dialog stays open.
    event.Skip();
}

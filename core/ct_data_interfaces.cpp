/*
 * Supplies what the data interfaces do when an implementation leaves an operation out, plus the
 * shared handling of a view's frame. Database and category writes report success without storing
 * anything, while a security's quote and write operations report that they are not implemented.
 * The view methods return an error before touching a frame that does not exist.
 */
#include "ct_data_interfaces.h"

#include "ct_errors.h"

#include <wx/mdi.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <limits>

int CtDataProvider::editExtraParam(wxWindow*, CtCab*) const
{
    return eNoError;
}

int CtDatabase::addCategory(const wxString&)
{
    return eNoError;
}

int CtDatabase::setClientData(const char*, const void*, unsigned)
{
    return eNoError;
}

int CtDatabase::getClientData(const char*, char**, unsigned*) const
{
    return eNoError;
}

int CtDatabase::beginTransaction()
{
    return 0;
}

int CtDatabase::commitTransaction(int)
{
    return eNoError;
}

int CtDatabase::rollbackTransaction(int)
{
    return eNoError;
}

int CtCategory::addSecurity(const wxString&, const wxString&)
{
    return eNoError;
}

int CtCategory::setUpdateTimestamp(int64)
{
    return eNoError;
}

int64 CtCategory::getUpdateTimestamp() const
{
    return std::numeric_limits<int64>::max();
}

int CtSecurity::getQuote(const int64&, CtQuote&) const
{
    return eNotImplemented;
}

int CtSecurity::storePriceHistory(const CtPriceHistory*)
{
    return eNotImplemented;
}

int CtSecurity::deleteQuotes(const int64&, const int64&)
{
    return eNotImplemented;
}

// Cannot tell a failed read from an empty one: a null from getPriceHistory comes back as success
// with a null out. An implementation that knows the difference overrides this.
int CtSecurity::readPriceHistory(Ct::CtPeriod period, const int64& from, const int64& to,
                                 CtPriceHistory*& out) const
{
    out = getPriceHistory(period, from, to);
    return eNoError;
}

int CtView::activate()
{
    if (!isValid())
        return eWindowDoesNotExists;
    // A chart frame is an MDI child; GTK's tabbed MDI only switches tabs through Activate.
    if (wxMDIChildFrame* child = dynamic_cast<wxMDIChildFrame*>(window))
        child->Activate();
    else
        window->Raise();
    return eNoError;
}

int CtView::showWindow(bool show)
{
    if (!isValid())
        return eWindowDoesNotExists;
    window->Show(show);
    return eNoError;
}

int CtView::setTitle(const wxString& title)
{
    // Tests the pointer itself, not the virtual isValid, so an override of isValid has no
    // influence here.
    if (!window)
        return eWindowDoesNotExists;
    if (wxTopLevelWindow* top = dynamic_cast<wxTopLevelWindow*>(window))
        top->SetTitle(title);
    else if (wxMDIChildFrame* child = dynamic_cast<wxMDIChildFrame*>(window))
        child->SetTitle(title);
    else
        window->SetLabel(title);
    return eNoError;
}

int CtView::closeWindow() const
{
    if (!isValid())
        return eWindowDoesNotExists;
    // The false argument lets the close handlers veto; Close then returns false, which becomes
    // code 18.
    return window->Close(false) ? eNoError : eFailedToCloseWindow;
}

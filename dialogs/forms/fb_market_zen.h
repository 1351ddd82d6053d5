// Form of the larger-edition notice: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>

// Gives a notice dialog its event hooks: each protected handler is virtual and just calls Skip(),
// so a derived class overrides only the events it acts on and the others go on to the toolkit.
class CT_API FBMarketZen : public wxDialog {
public:
    FBMarketZen(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(590, 256),
                long style = wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER);
    ~FBMarketZen() override;

protected:
    wxHtmlWindow* m_htmlWindow;
    wxButton* m_buttonFeatureHelp;
    wxButton* m_buttonLearn;
    wxButton* m_buttonUpgrade;

    // Skipping leaves the link to wxHtmlWindow, which then loads the target itself; an override
    // that handles the link leaves out Skip().
    virtual void onLinkClicked(wxHtmlLinkEvent& event) { event.Skip(); }
    virtual void onFeatureHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void onLearnAboutZen(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpgrade(wxCommandEvent& event) { event.Skip(); }
};

// Entry point of the program.
#include <wx/app.h>
#include <wx/frame.h>

namespace {

// Until the application object lands, the program opens its bare main window.
class TavelorApp : public wxApp {
public:
    bool OnInit() override
    {
        SetVendorName("Corvanta");
        SetAppName("Tavelor");
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Corvanta Tavelor Evra 2010", wxDefaultPosition,
                                  wxSize(500, 400));
        frame->Show();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(TavelorApp);

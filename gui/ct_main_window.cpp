// A plain MDI parent frame with a Help menu: the program's first window. It keeps its size
// between runs and holds the downloaders handed to it.
#include "ct_main_window.h"

#include "ct_application.h"
#include "ct_data_interfaces.h"
#include "ct_object.h"
#include "wx_config_ex.h"

#include <wx/image.h>
#include <wx/mdi.h>

#include <vector>

namespace {

class StandInFrame : public wxMDIParentFrame {
public:
    StandInFrame(const wxString& title, const wxSize& size)
        : wxMDIParentFrame(nullptr, wxID_ANY, title, wxDefaultPosition, size)
    {
        Bind(wxEVT_CLOSE_WINDOW, &StandInFrame::onClose, this);
    }

    std::vector<CtObjectSmartPtr<CtDataDownloader>> downloaders;

private:
    void onClose(wxCloseEvent& event)
    {
        if (CtApplication* app = CtApplication::getApp()) {
            wxConfigBase& store = app->getConfig();
            store.Write("frame/maximized", IsMaximized() ? 1L : 0L);
            if (!IsMaximized() && !IsIconized()) {
                const wxSize size = GetSize();
                store.Write("frame/width", long(size.GetWidth()));
                store.Write("frame/height", long(size.GetHeight()));
            }
        }
        downloaders.clear();
        event.Skip();
    }
};

} // namespace

namespace CtMainWindow {

wxFrame* create(const wxString& title, const wxSize& size)
{
    return new StandInFrame(title, size);
}

bool restoreAndShow(wxFrame* frame)
{
    if (!frame)
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM))
        wxImage::AddHandler(new wxXPMHandler);
    long maximized = 1;
    if (CtApplication* app = CtApplication::getApp())
        app->getConfig().Read("frame/maximized", &maximized, 1L);
    if (maximized != 0)
        frame->Maximize(true);
    frame->Show(true);
    return true;
}

void addDataDownloader(wxFrame* frame, CtDataDownloader* downloader)
{
    if (auto* f = dynamic_cast<StandInFrame*>(frame); f && downloader)
        f->downloaders.emplace_back(downloader);
}

wxWindow* activeChild(wxFrame* frame)
{
    auto* parent = dynamic_cast<wxMDIParentFrame*>(frame);
    return parent ? parent->GetActiveChild() : nullptr;
}

} // namespace CtMainWindow

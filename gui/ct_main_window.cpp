// The main window as the application object reaches it.
#include "ct_main_window.h"

#include "wnd_top_frame.h"

namespace CtMainWindow {

wxFrame* create(const wxString& title, const wxSize& size)
{
    return new WndTopFrame(title, wxDefaultPosition, size);
}

bool restoreAndShow(wxFrame* frame)
{
    // The cast yields null for a null frame or one that is not a WndTopFrame, and the answer is
    // then false.
    auto* top = dynamic_cast<WndTopFrame*>(frame);
    return top && top->restoreAndShow();
}

void addDataDownloader(wxFrame* frame, CtDataDownloader* downloader)
{
    // With any other frame the call does nothing and the downloader is not added.
    if (auto* top = dynamic_cast<WndTopFrame*>(frame))
        top->addDataDownloader(downloader);
}

wxWindow* activeChild(wxFrame* frame)
{
    auto* top = dynamic_cast<WndTopFrame*>(frame);
    return top ? top->GetActiveChild() : nullptr;
}

} // namespace CtMainWindow

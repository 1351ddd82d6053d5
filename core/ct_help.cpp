#include "ct_help.h"

#include "ct_indicator.h"
#include "ct_window_placement.h"
#include "wxe_standard_paths.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/sysopt.h>

#include <algorithm>
#include <memory>

namespace {

// The viewer at the place it remembered, when that place is on this screen; else centred on
// the screen of the program's window. Left to the window manager, it went to a free corner,
// partly off the screen.
void placeOnScreen(wxHtmlHelpFrame& frame)
{
    const wxWindow* anchor = nullptr;
    for (const wxWindow* w : wxTopLevelWindows)
        if (w != &frame && w->IsShown() && !dynamic_cast<const wxHtmlHelpFrame*>(w)) {
            anchor = w;
            break;
        }
    const int display = wxDisplay::GetFromWindow(anchor ? anchor : &frame);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    wxSize size = frame.GetSize();
    // Room for the manager's frame around it.
    size.DecTo(area.GetSize() - wxSize(16, 48));
    // The toolkit keeps the viewer's place in the program's configuration once it was closed.
    const wxConfigBase* config = wxConfigBase::Get(false);
    const bool remembered = config && config->HasEntry("hcX") && config->HasEntry("hcY");
    wxRect at(frame.GetPosition(), size);
    if (!remembered || !area.Contains(at))
        at = wxRect(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y);
    frame.SetSize(at);
    ctShowWithoutWaitingForFrame(frame);
}

class CtHelpController : public wxHtmlHelpController {
public:
    CtHelpController() : wxHtmlHelpController(wxHF_DEFAULT_STYLE, nullptr) {}

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override
    {
        wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
        if (frame)
            placeOnScreen(*frame);
        return frame;
    }
};

struct HelpBook {
    const char* file;
    std::unique_ptr<wxHtmlHelpController> controller;
    bool ready = false;
    // The viewer window last placed; a new one is made when the user closed it.
    wxFrame* placed = nullptr;
};

HelpBook& manual()
{
    static HelpBook book{"tavelor_manual.htb", nullptr, false};
    return book;
}

HelpBook& indicatorReference()
{
    static HelpBook book{"tavelor_indicators.htb", nullptr, false};
    return book;
}

// Both viewers open at the toolkit's one remembered place, the second exactly over the first:
// a new viewer steps down and right of the other book's open one, as windows cascade.
void placeBesideTheOther(HelpBook& book)
{
    wxFrame* frame = book.controller->GetFrame();
    if (!frame || frame == book.placed)
        return;
    book.placed = frame;
    HelpBook& other = &book == &manual() ? indicatorReference() : manual();
    wxFrame* shown = other.controller ? other.controller->GetFrame() : nullptr;
    if (!shown || !shown->IsShown())
        return;
    constexpr int kStep = 48;
    const wxRect area = wxDisplay(wxDisplay::GetFromWindow(shown) == wxNOT_FOUND
                                      ? 0u
                                      : unsigned(wxDisplay::GetFromWindow(shown)))
                            .GetClientArea();
    wxPoint at = shown->GetPosition() + wxPoint(kStep, kStep);
    const wxSize size = frame->GetSize();
    if (at.x + size.x > area.GetRight())
        at.x = std::max(area.x, area.GetRight() - size.x);
    if (at.y + size.y > area.GetBottom())
        at.y = std::max(area.y, area.GetBottom() - size.y);
    frame->Move(at);
}

wxString& folderOverride()
{
    static wxString folder;
    return folder;
}

bool ensureReady(HelpBook& book)
{
    if (book.ready)
        return true;
    wxFileName path = wxFileName::DirName(CtUtils::helpFolder());
    path.SetFullName(book.file);
    if (!path.FileExists())
        return false;
    // The books are zip files, read through the toolkit's virtual file system. The desktop's
    // type database may call .htm pages XHTML, which the viewer shows as plain text; the
    // file system's own table types them as HTML.
    static bool fileSystemReady = false;
    if (!fileSystemReady) {
        wxFileSystem::AddHandler(new wxZipFSHandler);
        wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
        fileSystemReady = true;
    }
    if (!book.controller)
        book.controller = std::make_unique<CtHelpController>();
    // A damaged book is as quiet as a missing one.
    wxLogNull quiet;
    book.ready = book.controller->AddBook(path, false);
    return book.ready;
}

// The viewer is a window of its own, not a child of the main window: the application's top
// window is taken away while it opens and given back afterwards.
class TopWindowAside {
public:
    TopWindowAside() : saved(wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
    {
        if (wxTheApp)
            wxTheApp->SetTopWindow(nullptr);
    }
    ~TopWindowAside()
    {
        if (wxTheApp)
            wxTheApp->SetTopWindow(saved);
    }

private:
    wxWindow* saved;
};

void show(HelpBook& book, const wxString* section)
{
    if (!ensureReady(book))
        return;
    TopWindowAside aside;
    if (!section) {
        book.controller->DisplayContents();
        placeBesideTheOther(book);
        return;
    }
    // The toolkit finds the page of a section but drops its anchor: the page is shown first
    // and then scrolled to the anchor.
    const wxString page = section->BeforeFirst('#');
    const wxString anchor = section->AfterFirst('#');
    const bool shown = book.controller->Display(page);
    placeBesideTheOther(book);
    if (!shown || anchor.empty())
        return;
    wxHtmlHelpWindow* window = book.controller->GetHelpWindow();
    if (window && window->GetHtmlWindow())
        window->GetHtmlWindow()->LoadPage("#" + anchor);
}

} // namespace

namespace CtUtils {

void showHelp(const char* section)
{
    if (section) {
        const wxString s = wxString::FromUTF8(section);
        show(manual(), &s);
    } else {
        show(manual(), nullptr);
    }
}

void showIndicatorHelp(const CtIndicator* indicator)
{
    if (!indicator) {
        show(indicatorReference(), nullptr);
        return;
    }
    const wxString s = indicatorHelpSection(*indicator);
    show(indicatorReference(), &s);
}

wxString indicatorHelpSection(const CtIndicator& indicator)
{
    wxString group = wxString(indicator.getGroup()).Lower();
    group.Replace(" ", "_");
    const wxString name = wxString(indicator.getName()).Lower();
    const wxString sep = wxFileName::GetPathSeparator();
    return "topics" + sep + group + sep + name + ".htm";
}

wxString helpFolder()
{
    if (!folderOverride().empty())
        return folderOverride();
    return wxeStandardPaths().besideExecutable("help");
}

void setHelpFolder(const wxString& folder)
{
    closeHelp();
    folderOverride() = folder;
}

void closeHelp()
{
    for (HelpBook* book : {&manual(), &indicatorReference()}) {
        if (book->controller && book->controller->GetFrame())
            book->controller->GetFrame()->Destroy();
        book->controller.reset();
        book->ready = false;
        book->placed = nullptr;
    }
}

wxHtmlHelpController* manualController()
{
    return manual().ready ? manual().controller.get() : nullptr;
}

wxHtmlHelpController* indicatorController()
{
    return indicatorReference().ready ? indicatorReference().controller.get() : nullptr;
}

} // namespace CtUtils

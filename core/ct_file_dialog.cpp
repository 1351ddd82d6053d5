/*
 * Gets file paths from the wxWidgets dialog, or from an installed hook that answers in its place,
 * and completes save names with an extension. An empty path means no choice and passes through the
 * extension helpers unchanged.
 */
#include "ct_file_dialog.h"

#include "ct_application.h"
#include "ct_message_box.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {
CtFileDialogHook& hook()
{
    static CtFileDialogHook h;
    return h;
}
} // namespace

wxString ctChooseFile(const CtFileRequest& request)
{
    if (hook())
        return hook()(request);
    wxFileDialog dialog(request.parent, request.message, request.defaultDir, request.defaultFile, request.wildcard,
                        request.style);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetPath();
}

void setFileDialogHook(CtFileDialogHook h)
{
    hook() = std::move(h);
}

wxString ctWithExtension(const wxString& path, const wxString& ext)
{
    // With ext "csv", "a.CSV" stays as it is and "a.b" becomes "a.b.csv"; ext is given without its
    // dot.
    if (path.empty() || wxFileName(path).GetExt().CmpNoCase(ext) == 0)
        return path;
    return path + "." + ext;
}

wxString ctSavePathWithExtension(const wxString& chosen, const wxString& ext)
{
    const wxString path = ctWithExtension(chosen, ext);
    if (path != chosen && wxFileName::FileExists(path) &&
        ctMessageBox(wxString::Format(_("%s already exists.\nDo you want to replace it?"), path),
                     CT_PRODUCT_TITLE, wxYES_NO | wxICON_QUESTION) != wxYES)
        return wxString();
    return path;
}

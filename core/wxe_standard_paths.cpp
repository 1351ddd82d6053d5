/*
 * Derives folders from the executable's path and configures the per-user ones.
 */
#include "wxe_standard_paths.h"

#include <wx/filename.h>

wxeStandardPaths::wxeStandardPaths()
{
    UseAppInfo(AppInfo_AppName | AppInfo_VendorName);
}

wxString wxeStandardPaths::executableFolder() const
{
    return wxFileName(GetExecutablePath()).GetPath();
}

wxString wxeStandardPaths::besideExecutable(const wxString& name) const
{
    // DirName keeps the last component a folder, not a file name.
    wxFileName dir = wxFileName::DirName(executableFolder());
    dir.AppendDir(name);
    return dir.GetPath();
}

// The downloader the plug-in hands to the program: the Download submenu's "From Yahoo!".
#pragma once

#include "ct_data_interfaces.h"

class CtYahooDataDownloader : public CtDataDownloader {
public:
    wxString getLabel() const override;
    /// True when the current database can be written.
    bool isEnabled() const override;
    /// Opens the download dialog, unless the database was filled by another downloader.
    void execute() override;

    /// True when a stored "DOWNLOADER" value (length bytes) lets this downloader fill the database.
    static bool acceptsMark(const char* value, unsigned length);
};

// The symbol-list files of the downloader: one text file per category, "<category>.txt", each
// line a symbol, blanks or tabs, and the security's full name.
#pragma once

#include "ct_yahoo_request.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>
#include <vector>

namespace CtSymbolList {

/// A list file larger than this is not read (such a file is no list a user keeps).
constexpr unsigned long long kMaxFileBytes = 8ull << 20;

/// True when text matches [_A-Za-z0-9][_A-Za-z0-9.-]* as a whole.
bool isValidName(const wxString& text);
/// A symbol a user may add: a valid name, optionally after one leading "^".
bool isValidSymbol(const wxString& symbol);
/// A category name as the category dialog builds it: a country code of the country table, ".",
/// a valid exchange name, ".", an asset-class code of the table.
bool isValidCategoryName(const wxString& name);

/// Reads one line (without its "\n"): false for a line that gives no row. Control characters
/// (a "\r" among them) are dropped and both fields are trimmed of blanks.
bool parseLine(const std::string& line, CtSymbolRecord& out);
/// Every row of a file's text, in file order.
std::vector<CtSymbolRecord> parseText(const std::string& text);
/// The rows of the file at path: empty for a missing, empty, unreadable or oversized file.
std::vector<CtSymbolRecord> readFile(const wxString& path);

/// Appends "symbol<TAB>name\n" to the file (created, with its folder, when absent), first
/// ending a last line that lacks its "\n"; false when it cannot be written.
bool appendSymbol(const wxString& path, const wxString& symbol, const wxString& fullName);
/// Makes sure the file exists (its folder created), keeping what it holds; false on failure.
bool touchFile(const wxString& path);

/// Names of the list files in folder (pattern "??.*.*.txt"), sorted. A name that is no valid
/// category name still lists: its page is shown, and a download from it says why it cannot run.
wxArrayString listFiles(const wxString& folder);
/// When the cache folder holds no list file, copies the seed folder's list files into it
/// (creating it); true when it copied anything.
bool seed(const wxString& cacheFolder, const wxString& seedFolder);

/// The per-user folder of the lists.
wxString cacheFolder();
/// The folder of the shipped lists beside the executable.
wxString seedFolder();

} // namespace CtSymbolList

/*
 * Reads, extends and seeds the text files that hold the symbols of each category. readFile loads a
 * file whole and hands it to parseText, which cuts it into lines for parseLine and skips those
 * that give no row. appendSymbol calls touchFile first, so folder and file exist before it opens
 * the file for reading and writing. seed runs listFiles on both folders, so one name pattern
 * decides whether the cache counts as filled and what is copied. Nothing is kept in memory between
 * calls.
 */
#include "ct_symbol_list.h"

#include "ct_asset_class.h"
#include "ct_country_info.h"
#include "wxe_standard_paths.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>

namespace CtSymbolList {

namespace {

bool isFirstNameChar(wxUniChar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isNameChar(wxUniChar c)
{
    return isFirstNameChar(c) || c == '.' || c == '-';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string trimBlanks(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    // A non-blank character exists here, so find_last_not_of cannot return npos.
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Lists are 8-bit text: UTF-8 as the program writes it, else read byte for byte as Latin-1.
wxString fromFileBytes(const std::string& bytes)
{
    // FromUTF8 returns an empty string for malformed input, which is how failure is told from an
    // empty field. Symbol and name are converted separately, so one can fall back to Latin-1 while
    // the other stays UTF-8.
    wxString s = wxString::FromUTF8(bytes.data(), bytes.size());
    if (s.empty() && !bytes.empty())
        s = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return s;
}

} // namespace

bool isValidName(const wxString& text)
{
    if (text.empty() || !isFirstNameChar(text[0]))
        return false;
    return std::all_of(text.begin(), text.end(), [](wxUniChar c) { return isNameChar(c); });
}

bool isValidSymbol(const wxString& symbol)
{
    // Just one "^" is taken off: "^ABC" passes, "^" and "^^ABC" do not.
    return isValidName(symbol.StartsWith("^") ? symbol.Mid(1) : symbol);
}

bool isValidCategoryName(const wxString& name)
{
    const int first = name.Find('.');
    const int last = name.Find('.', true);
    // Rejects a country part that is not two characters, a name with a single dot and an empty
    // exchange. The exchange may hold dots itself: "US.A.B.X" has dots at 2 and 6, giving exchange
    // "A.B" and class "X".
    if (first != 2 || last <= first + 1)
        return false;
    const wxString country = name.Left(2);
    const wxString exchange = name.Mid(first + 1, last - first - 1);
    const wxString assetClass = name.Mid(last + 1);
    bool knownCountry = false;
    for (unsigned i = 0; i < CtCountryInfoTable::getNumCountry() && !knownCountry; ++i)
        knownCountry = country == CtCountryInfoTable::getCountryInfoAt(i).code;
    // An unknown code looks up the table's fallback row, whose code then differs.
    return knownCountry && isValidName(exchange) &&
           CtAssetClassTable().getAssestClassFromCode(assetClass).code == assetClass;
}

bool parseLine(const std::string& raw, CtSymbolRecord& out)
{
    // A line may carry a "\r" from another system, or stray control bytes: none belongs to a
    // symbol or a name, and a "\r" kept in a symbol would be sent to the service.
    std::string line;
    line.reserve(raw.size());
    // The cast keeps bytes from 0x80 up, which are negative where char is signed and would
    // otherwise be dropped, breaking UTF-8 names.
    for (char c : raw)
        if (c == '\t' || static_cast<unsigned char>(c) >= 0x20) {
            if (c != 0x7f)
                line += c;
        }
    if (line.empty() || isBlank(line[0]))
        return false;
    // Without a blank, gap is npos: the whole line is the symbol and the name stays empty.
    const auto gap = line.find_first_of(" \t");
    const std::string symbol = line.substr(0, gap);
    const std::string name = gap == std::string::npos ? std::string() : trimBlanks(line.substr(gap));
    const wxString sym = fromFileBytes(symbol);
    // A symbol needs at least one letter, digit or underscore.
    if (std::none_of(sym.begin(), sym.end(), [](wxUniChar c) { return isFirstNameChar(c); }))
        return false;
    // out is written only once the line is accepted; a rejected line leaves it as it was.
    out.symbol = sym;
    out.fullName = fromFileBytes(name);
    return true;
}

std::vector<CtSymbolRecord> parseText(const std::string& text)
{
    std::vector<CtSymbolRecord> rows;
    std::size_t begin = 0;
    while (begin < text.size()) {
        // Lists saved on older systems end their lines with a lone "\r"; "\r\n" is one line end.
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string::npos)
            end = text.size();
        CtSymbolRecord r;
        if (parseLine(text.substr(begin, end - begin), r))
            rows.push_back(r);
        // For "A\r\nB" end is 1 and begin becomes 3. When no line end is left, end equals the
        // size, compare sees an empty range, and begin passes the size, ending the loop.
        begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return rows;
}

std::vector<CtSymbolRecord> readFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return {};
    wxFile file(path, wxFile::read);
    if (!file.IsOpened())
        return {};
    const wxFileOffset length = file.Length();
    // Length gives a negative value on failure, so the sign is tested before the cast to unsigned.
    if (length <= 0 || static_cast<unsigned long long>(length) > kMaxFileBytes)
        return {};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    // A short read gives no rows at all rather than a list cut in mid-line.
    if (file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return {};
    return parseText(bytes);
}

bool touchFile(const wxString& path)
{
    const wxFileName name(path);
    if (!name.DirExists() && !wxFileName::Mkdir(name.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    wxFile file;
    // write_append creates a missing file and does not truncate an existing one.
    return file.Open(path, wxFile::write_append) && file.Close();
}

bool appendSymbol(const wxString& path, const wxString& symbol, const wxString& fullName)
{
    if (!touchFile(path))
        return false;
    wxFile file;
    // This mode does not create the file, hence touchFile above; reading is needed to look at the
    // last byte.
    if (!file.Open(path, wxFile::read_write))
        return false;
    const wxFileOffset length = file.Length();
    std::string text;
    if (length > 0) {
        char last = '\n';
        if (file.Seek(length - 1) == wxInvalidOffset || file.Read(&last, 1) != 1)
            return false;
        // A lone "\r" counts as a line end here because parseText takes it as one.
        if (last != '\n' && last != '\r')
            text += '\n';
    }
    if (file.SeekEnd() == wxInvalidOffset)
        return false;
    text += symbol.utf8_string() + "\t" + fullName.utf8_string() + "\n";
    return file.Write(text.data(), text.size()) == text.size() && file.Close();
}

wxArrayString listFiles(const wxString& folder)
{
    wxArrayString names;
    if (!wxDir::Exists(folder))
        return names;
    wxDir dir(folder);
    wxString file;
    for (bool more = dir.GetFirst(&file, "??.*.*.txt", wxDIR_FILES); more; more = dir.GetNext(&file))
        names.push_back(file);
    // The directory is read in no guaranteed order.
    names.Sort();
    return names;
}

bool seed(const wxString& cacheFolder, const wxString& seedFolder)
{
    // A single list file in the cache is enough to prevent seeding, so existing lists are not
    // overwritten.
    if (!listFiles(cacheFolder).empty())
        return false;
    const wxArrayString seeds = listFiles(seedFolder);
    if (seeds.empty())
        return false;
    if (!wxDir::Exists(cacheFolder) && !wxFileName::Mkdir(cacheFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    bool copied = false;
    // A failed copy does not stop the loop; one success makes the result true.
    for (const wxString& name : seeds)
        copied |= wxCopyFile(wxFileName(seedFolder, name).GetFullPath(), wxFileName(cacheFolder, name).GetFullPath(),
                             true);
    return copied;
}

wxString cacheFolder()
{
    // DirName takes the whole path as a folder, so its last component is not mistaken for a file
    // name. The path is only built here, not created.
    wxFileName dir = wxFileName::DirName(wxeStandardPaths().GetUserDataDir());
    dir.AppendDir("quotefetch_store");
    dir.AppendDir("cache");
    dir.AppendDir("yahoo_index");
    return dir.GetPath();
}

wxString seedFolder()
{
    wxFileName dir = wxFileName::DirName(wxeStandardPaths().besideExecutable("data"));
    dir.AppendDir("quotefetch");
    return dir.GetPath();
}

} // namespace CtSymbolList

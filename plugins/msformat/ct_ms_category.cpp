#include "ct_ms_category.h"

#include "ct_ms_files.h"
#include "ct_ms_name_registry.h"
#include "ct_ms_security.h"

#include <set>
#include <string>

std::filesystem::path ctMsFilePath(const wxString& path)
{
    const wxCharBuffer bytes = path.fn_str();
    return bytes.data() ? std::filesystem::path(bytes.data()) : std::filesystem::path();
}

namespace {

// Entries without a ticker would all share the registry's id 0 and replace one another; each
// is listed under its data file's name instead ("F12", or "F12.DAT" when a ticker has that).
std::wstring tickerForFile(unsigned fileNumber, const std::set<std::wstring>& tickers)
{
    const std::string file = CtMsFiles::dataFileName(fileNumber);
    const std::wstring full(file.begin(), file.end());
    const std::wstring stem = full.substr(0, full.find(L'.'));
    return tickers.count(stem) ? full : stem;
}

} // namespace

CtMsCategory::CtMsCategory() = default;

CtMsCategory::~CtMsCategory() = default;

int CtMsCategory::getSecurities(Corv_vector<CtObjectSmartPtr<CtSecurity>>& securities) const
{
    for (const auto& [key, security] : data.securities)
        securities.push_back(CtObjectSmartPtr<CtSecurity>(security.get()));
    return eNoError;
}

CtSecurity* CtMsCategory::getSecurity(const wxString& ticker) const
{
    const unsigned id = CtMsNameRegistry::find(ticker);
    return id == 0 ? nullptr : getSecurityById(id);
}

CtSecurity* CtMsCategory::getSecurityById(unsigned id) const
{
    auto it = data.securities.find(id & 0xFFFF);
    return it == data.securities.end() ? nullptr : it->second.get();
}

int CtMsCategory::readFolder(const wxString& folder)
{
    const std::filesystem::path path = ctMsFilePath(folder);
    CtMsFiles::FolderIndex index;
    const int rc = CtMsFiles::readFolder(path, index);
    if (rc != eNoError)
        return rc;
    data.name = wxString(index.name.c_str(), *wxConvFileName);
    // A folder name that is not valid in the file-name encoding still needs a name to be found by.
    if (data.name.empty() && !index.name.empty())
        data.name = wxString(index.name.c_str(), wxConvISO8859_1);
    // Real tickers first, so that a name made for an entry without one never takes theirs.
    std::set<std::wstring> tickers;
    for (const CtMsFiles::IndexEntry& e : index.entries)
        if (!e.ticker.empty())
            tickers.insert(e.ticker);
    for (const CtMsFiles::IndexEntry& e : index.entries) {
        CtMsSecurityData s;
        s.ticker = wxString(e.ticker.empty() ? tickerForFile(e.fileNumber, tickers) : e.ticker);
        s.name = wxString(e.name.c_str());
        s.fileNumber = int(e.fileNumber);
        s.period = CtMsFiles::periodFromLetter(e.periodLetter);
        s.fieldMask = e.fieldMask;
        s.tickerId = CtMsNameRegistry::getId(s.ticker);
        s.category = this;
        const unsigned key = s.tickerId;
        // A ticker listed again (XMASTER after EMASTER) replaces the earlier entry.
        data.securities[key] = new CtMsSecurity(std::move(s));
    }
    if (data.securities.empty())
        return eUnknownError;
    data.folder = folder;
    return eNoError;
}

bool CtMsCategory::idsFit() const
{
    if (data.id > CtMsNameRegistry::kMaxId)
        return false;
    // Keys are ordered: the last one is the largest.
    return data.securities.empty() || data.securities.rbegin()->first <= CtMsNameRegistry::kMaxId;
}

void CtMsCategory::clearSecurities()
{
    // A security held elsewhere (by a chart) keeps its category alive and still reads its
    // prices; the others die here and release their reference to the category.
    auto securities = std::move(data.securities);
    data.securities.clear();
}

#include "ct_chart_file.h"

#include "ct_application.h"
#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_data_interfaces.h"
#include "ct_file_dialog.h"
#include "ct_message_box.h"
#include "ct_talib_indicator.h"
#include "ct_xml_file.h"
#include "wnd_chart_frame.h"

#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <memory>
#include <vector>

namespace {

const char* const kEntryName = "chart.xml";

void showError(const wxString& text)
{
    ctMessageBox(text, CT_PRODUCT_TITLE, wxOK | wxICON_ERROR);
}

wxString corruptMessage()
{
    return _("Could not open because file supplied appears to be corrupt.");
}

unsigned readLe(const std::string& b, std::size_t at, unsigned bytes)
{
    unsigned v = 0;
    for (unsigned i = 0; i < bytes; ++i)
        v |= unsigned(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

// The entry names as the archive's central directory spells them. The toolkit hands names
// out only in its normalised form, in which "./chart.xml" and "/chart.xml" are "chart.xml";
// empty when there is no directory to read (the toolkit then refuses the archive itself).
std::vector<std::string> rawEntryNames(const std::string& b)
{
    std::vector<std::string> names;
    constexpr std::size_t kEndRecord = 22, kCentralHeader = 46;
    if (b.size() < kEndRecord)
        return names;
    // The end record sits behind a comment of at most 64 KiB.
    const std::size_t lowest = b.size() - kEndRecord > 0xffff ? b.size() - kEndRecord - 0xffff : 0;
    for (std::size_t at = b.size() - kEndRecord + 1; at-- > lowest;) {
        if (readLe(b, at, 4) != 0x06054b50u)
            continue;
        const unsigned count = readLe(b, at + 10, 2);
        std::size_t p = readLe(b, at + 16, 4);
        for (unsigned i = 0; i < count; ++i) {
            if (p > b.size() || b.size() - p < kCentralHeader || readLe(b, p, 4) != 0x02014b50u)
                return {};
            const std::size_t nameLength = readLe(b, p + 28, 2);
            const std::size_t rest = nameLength + readLe(b, p + 30, 2) + readLe(b, p + 32, 2);
            if (b.size() - p - kCentralHeader < rest)
                return {};
            names.push_back(b.substr(p + kCentralHeader, nameLength));
            p += kCentralHeader + rest;
        }
        return names;
    }
    return names;
}

// The entry's text, read no further than the cap: the size a zip announces is the writer's
// word, not a limit.
CtChartFileStatus readChartEntry(const std::string& bytes, std::string& xml)
{
    const wxString wanted = wxZipEntry::GetInternalName(kEntryName);
    // The file holds one entry named exactly "chart.xml": a name that only the toolkit's
    // normalising makes into it is another entry, and two candidates leave it unclear which
    // one is the chart.
    for (const std::string& raw : rawEntryNames(bytes))
        if (raw != kEntryName && wxZipEntry::GetInternalName(wxString(raw.c_str(), wxConvLocal)) == wanted)
            return CtChartFileStatus::eNoChartEntry;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxZipInputStream zip(in, wxConvLocal);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        if (entry->GetInternalName() != wanted)
            continue;
        char buffer[65536];
        for (;;) {
            const std::size_t got = zip.Read(buffer, sizeof buffer).LastRead();
            if (got == 0)
                break;
            if (xml.size() + got > kMaxChartFileBytes)
                return CtChartFileStatus::eTooLarge;
            xml.append(buffer, got);
        }
        // A damaged entry (bad data or checksum) ends in an error, not at its end.
        return zip.GetLastError() == wxSTREAM_EOF || zip.GetLastError() == wxSTREAM_NO_ERROR
                   ? CtChartFileStatus::eOk
                   : CtChartFileStatus::eNoChartEntry;
    }
    return CtChartFileStatus::eNoChartEntry;
}

bool readWholeFile(const wxString& path, std::string& bytes, bool& tooLarge)
{
    wxFFile file;
    if (!file.Open(path, "rb"))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    if (std::size_t(length) > kMaxChartFileBytes) {
        tooLarge = true;
        return true;
    }
    bytes.resize(std::size_t(length));
    return bytes.empty() || file.Read(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

std::string chartFileXml(const CtChartFileContent& content)
{
    wxXmlDocument doc;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "TavelorChart");
    root->AddAttribute("Version", "1");
    doc.SetRoot(root);
    auto* chart = new wxXmlNode(root, wxXML_ELEMENT_NODE, "CHART");
    chart->AddAttribute("CATEGORY", content.category);
    chart->AddAttribute("SYMBOL", content.symbol);
    chart->AddAttribute("STYLE", WndChartFrame::priceStyleName(content.style));
    chart->AddAttribute("PERIODICITY", WndChartFrame::periodName(content.period));
    chart->AddAttribute("VOLUMES", content.volumesShown ? "Shown" : "Hidden");
    if (!content.indicators.empty())
        writeIndicatorsXml(new wxXmlNode(chart, wxXML_ELEMENT_NODE, "Indicators"), content.indicators);
    wxMemoryOutputStream out;
    doc.Save(out, 2);
    std::string text(out.GetLength(), '\0');
    out.CopyTo(text.data(), text.size());
    return text;
}

std::string encodeChartFile(const CtChartFileContent& content)
{
    const std::string xml = chartFileXml(content);
    wxMemoryOutputStream out;
    {
        wxZipOutputStream zip(out, -1, wxConvLocal);
        zip.PutNextEntry(kEntryName, wxDateTime::Now());
        zip.Write(xml.data(), xml.size());
        zip.Close();
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

CtChartFileStatus decodeChartFile(const std::string& bytes, CtChartFileContent& out,
                                  const CtIndicatorRegistry* registry)
{
    if (bytes.size() > kMaxChartFileBytes)
        return CtChartFileStatus::eTooLarge;
    // The toolkit's own complaints about a damaged archive or document only repeat our answer.
    wxLogNull quiet;
    std::string xml;
    if (const CtChartFileStatus status = readChartEntry(bytes, xml); status != CtChartFileStatus::eOk)
        return status;

    // A chart is a few levels deep and its values are short: a document past the limits is
    // not a chart the program wrote, and would take the parser down or freeze it.
    CtXmlLimits limits;
    limits.maxBytes = kMaxChartFileBytes;
    limits.maxDepth = kMaxChartXmlDepth;
    wxXmlDocument doc;
    const CtXmlParse parsed = ctParseXml(xml.data(), xml.size(), doc, limits);
    if (parsed == CtXmlParse::eOutsideLimits)
        return CtChartFileStatus::eTooLarge;
    if (parsed != CtXmlParse::eOk)
        return CtChartFileStatus::eNoChart;
    const wxXmlNode* chart = findXmlChild(doc.GetRoot(), "CHART");
    if (!chart || !chart->HasAttribute("CATEGORY") || !chart->HasAttribute("SYMBOL"))
        return CtChartFileStatus::eNoChart;

    out.category = chart->GetAttribute("CATEGORY");
    out.symbol = chart->GetAttribute("SYMBOL");
    out.style = WndChartFrame::parsePriceStyle(chart->GetAttribute("STYLE"));
    out.period = WndChartFrame::parsePeriod(chart->GetAttribute("PERIODICITY"));
    out.volumesShown = chart->GetAttribute("VOLUMES").CmpNoCase("Shown") == 0;
    out.indicators.clear();
    // A list the reader refuses as a whole (two indicators under one Index) would open as a
    // chart without indicators, which the next save would make permanent.
    if (const wxXmlNode* indicators = findXmlChild(chart, "Indicators"))
        if (readIndicatorsXml(indicators, out.indicators, registry) != 0)
            return CtChartFileStatus::eNoChart;
    return CtChartFileStatus::eOk;
}

CtChartFileRead readChartFile(const wxString& path, const CtDatabase* db, const CtIndicatorRegistry* registry)
{
    CtChartFileRead read;
    const wxFileName name(path);
    if (!name.FileExists()) {
        read.error = _("File does not exist.\nPlease select an existing file.");
        return read;
    }
    if (name.GetExt().CmpNoCase("tvlc") != 0) {
        read.error = _("Invalid format.");
        return read;
    }
    std::string bytes;
    bool tooLarge = false;
    {
        wxLogNull quiet;
        if (!readWholeFile(path, bytes, tooLarge)) {
            read.error = wxString::Format(_("Could not open the file %s."), path);
            return read;
        }
    }
    // Unreadable documents and documents without a usable chart are damaged files to the
    // user alike: each gets the corrupt-file message rather than silence.
    if (tooLarge || decodeChartFile(bytes, read.content, registry) != CtChartFileStatus::eOk) {
        read.error = corruptMessage();
        return read;
    }
    CtObjectSmartPtr<CtCategory> category(db ? db->getCategory(read.content.category) : nullptr);
    if (!category) {
        read.error = wxString::Format(_("Category %s could not be found."), read.content.category);
        return read;
    }
    read.security = CtObjectSmartPtr<CtSecurity>(category->getSecurity(read.content.symbol));
    if (!read.security)
        read.error = wxString::Format(_("Security %s could not be found."), read.content.symbol);
    return read;
}

bool chartFileContentOf(WndChartFrame* frame, CtChartFileContent& out)
{
    CtChartist* chartist = frame ? frame->getChartist() : nullptr;
    CtChart* chart = chartist ? chartist->getChart() : nullptr;
    CtCalculator* calc = chart ? chart->getCalc() : nullptr;
    CtSecurity* security = calc ? calc->getSecurity() : nullptr;
    if (!security)
        return false;
    CtObjectSmartPtr<CtCategory> category(security->getCategory());
    out.category = category ? category->getName() : wxString();
    out.symbol = security->getTicker();
    out.style = int(chartist->getPriceObjType());
    out.period = calc->currentTimeframe();
    out.volumesShown = chart->isVolZoneVisible();
    out.indicators.clear();
    chartist->getDisplayedIndicators(out.indicators);
    return true;
}

wxString chartFileNameOf(const wxString& ticker)
{
    wxString name = ticker;
    // Both separators: a ticker may come from a folder written on either system.
    for (wxUniChar separator : {wxUniChar('/'), wxUniChar('\\')})
        name.Replace(wxString(separator), "_");
    return name;
}

bool saveChartFileTo(WndChartFrame* frame, const wxString& path)
{
    CtChartFileContent content;
    if (!chartFileContentOf(frame, content))
        return false;
    const std::string bytes = encodeChartFile(content);
    bool written = false;
    {
        wxLogNull quiet;
        // Beside the target and renamed over it: a failed save leaves an earlier file whole.
        wxTempFileOutputStream out(path);
        written = out.IsOk() && out.WriteAll(bytes.data(), bytes.size()) && out.Commit();
        if (!written)
            out.Discard();
    }
    if (!written)
        showError(wxString::Format(_("Could not save the chart as %s."), path));
    return written;
}

CtChartView* openChartFileAt(const wxString& path)
{
    CtApplication* app = CtApplication::getApp();
    CtChartFileRead read = readChartFile(path, app ? app->currentDatabase() : nullptr);
    if (!read.error.empty()) {
        showError(read.error);
        return nullptr;
    }
    // An opened chart is the file's chart: the default template is never applied to it.
    CtChartView* view = CtChartView::createChartView(read.security.get(), read.content.period,
                                                     Ct::CtPriceObjType(read.content.style), nullptr);
    if (!view) {
        showError(_("Failed to create child window for chart"));
        return nullptr;
    }
    CtChartist* chartist = view->getChartist();
    if (CtChart* chart = view->getChart())
        chart->showVolumeZone(read.content.volumesShown);
    std::vector<const CtIndicator*> added;
    for (const CtObjectSmartPtr<CtIndicator>& indicator : read.content.indicators) {
        chartist->addIndicator(indicator.get());
        added.push_back(indicator.get());
    }
    view->refreshChart();
    warnOfIndicatorsDrawingNothing(added);
    return view;
}

void saveChartFile(WndChartFrame* frame)
{
    CtChartFileContent content;
    if (!chartFileContentOf(frame, content))
        return;
    CtFileRequest request;
    request.parent = frame;
    request.message = _("Save chart as");
    request.defaultFile = chartFileNameOf(content.symbol) + ".tvlc";
    request.wildcard = _("Tavelor Chart (*.tvlc)|*.tvlc");
    request.style = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    const wxString path = ctChooseFile(request);
    const wxString target = ctSavePathWithExtension(path, "tvlc");
    if (!target.empty())
        saveChartFileTo(frame, target);
}

void openChartFile(wxWindow* mainWindow)
{
    CtFileRequest request;
    request.parent = mainWindow;
    request.message = _("Open Tavelor Chart");
    request.wildcard = _("Tavelor Chart (*.tvlc)|*.tvlc");
    request.style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    const wxString path = ctChooseFile(request);
    if (!path.empty())
        openChartFileAt(path);
}

// Chart files (*.tvlc): a zip holding "chart.xml", which names the security, the period, the
// price style, the volume zone's state and the chart's indicators. The codec works on bytes;
// the commands around it choose the file, talk to the user and make the chart window.
#pragma once

#include "ct_indicator_xml.h"
#include "ct_object.h"
#include "ct_price_history.h"

#include <wx/string.h>

#include <string>

class CtChartView;
class CtDatabase;
class CtIndicatorRegistry;
class CtSecurity;
class WndChartFrame;
class wxWindow;

/// What a chart file records.
struct CT_API CtChartFileContent {
    wxString category;
    wxString symbol;
    int style = 3; ///< 1 line, 2 bar, 3 candle
    Ct::CtPeriod period = Ct::eDaily;
    bool volumesShown = false;
    CtIndicatorVector indicators;
};

/// How decoding a chart file's bytes ended.
enum class CtChartFileStatus {
    eOk,
    eNoChartEntry, ///< not a zip, no entry named exactly "chart.xml", or an entry that does not read
    eNoChart,      ///< no XML document, no "CHART" element, one without CATEGORY or SYMBOL, or an
                   ///< indicator list the indicator reader refuses
    eTooLarge,     ///< the file or its entry is larger, nested deeper or holds a longer value than any
                   ///< chart file can (the bounds of ctXmlWithinLimits)
};

/// The largest chart file, and the largest "chart.xml" in it, that is read at all.
constexpr std::size_t kMaxChartFileBytes = 8u << 20;
/// The deepest nesting of elements in a "chart.xml" that is parsed at all.
constexpr unsigned kMaxChartXmlDepth = 64;

/// The "chart.xml" document of the content, indented by 2 (UTF-8 text).
CT_API std::string chartFileXml(const CtChartFileContent& content);
/// The whole chart file: a zip whose single entry "chart.xml" holds chartFileXml.
CT_API std::string encodeChartFile(const CtChartFileContent& content);
/// Reads a chart file's bytes into out; indicators named in the registry (null: the
/// application's). Out is complete only for eOk.
CT_API CtChartFileStatus decodeChartFile(const std::string& bytes, CtChartFileContent& out,
                                         const CtIndicatorRegistry* registry = nullptr);

/// A chart file read from disk and matched against a database.
struct CT_API CtChartFileRead {
    CtChartFileContent content;
    CtObjectSmartPtr<CtSecurity> security; ///< set exactly when error is empty
    wxString error;                        ///< the message for the user (translated), or empty
};

/// Reads the file at path and finds its security in db; a failure carries the user's message.
CT_API CtChartFileRead readChartFile(const wxString& path, const CtDatabase* db,
                                     const CtIndicatorRegistry* registry = nullptr);

/// What saving the frame's chart would write; false when the frame shows no chart.
CT_API bool chartFileContentOf(WndChartFrame* frame, CtChartFileContent& out);
/// A ticker as a file name: path separators become underscores.
CT_API wxString chartFileNameOf(const wxString& ticker);
/// Writes the frame's chart to path through a temporary file renamed over it; an error box and
/// false when it cannot be written.
CT_API bool saveChartFileTo(WndChartFrame* frame, const wxString& path);
/// Opens the chart file at path in a new chart frame; an error box and null on failure.
CT_API CtChartView* openChartFileAt(const wxString& path);

/// Asks for a file and saves the frame's chart in it.
CT_API void saveChartFile(WndChartFrame* frame);
/// Asks for a chart file (chooser parented to mainWindow) and opens it.
CT_API void openChartFile(wxWindow* mainWindow);

/*
 * Fills the main window's toolbars from static tables and carries out the zoom commands. The
 * constructors hand their table to addTools, and the update handlers look up the active chart
 * frame anew at every event, so no toolbar stores a chart pointer that could outlive its frame.
 * Tool clicks leave the bars as menu events; of these, CtChartZoomEvtHandler takes the zoom ids,
 * walks from the active frame through view and chartist to the chart, sets the new width and
 * refreshes the view.
 */
#include "ct_toolbars.h"

#include "ct_command_ids.h"
#include "wnd_chart_frame.h"

#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/mdi.h>

#include <algorithm>
#include <memory>

#include "ct_chart.h"

#include "ct_chart_view.h"
#include "ct_chartist.h"

namespace {

// The texts stay untranslated here and pass through wxGetTranslation when a bar is built, so the
// language must be set before that. For a separator row addTools reads the kind alone.
struct ToolRow {
    int id;
    const char* label;
    const char* tooltip;
    const char* artId;
    wxItemKind kind;
    /// The toolkit's own art, shown when the program's art has no image for the tool.
    const char* stockArt;
};

// Tools and separators (id 0) of each toolbar, in order.
const ToolRow kGeneral[] = {
    {wxID_NEW, "New", "Create New chart", "CTART_new_chart", wxITEM_NORMAL, wxART_NEW},
    {wxID_OPEN, "Open", "Open saved chart", "CTART_open", wxITEM_NORMAL, wxART_FILE_OPEN},
    {wxID_SAVE, "Save", "Save chart", "CTART_save", wxITEM_NORMAL, wxART_FILE_SAVE},
};

// Adjacent radio rows act as one exclusive group in wxAuiToolBar, so a row of another kind must
// not come between the three styles.
const ToolRow kOptions[] = {
    {ID_CHART_CANDLE, "Candle", "Candle chart style", "CTART_price_candle", wxITEM_RADIO, nullptr},
    {ID_CHART_BAR, "Bar", "Bar chart style", "CTART_price_bar", wxITEM_RADIO, nullptr},
    {ID_CHART_LINE, "Line", "Line chart style", "CTART_price_line", wxITEM_RADIO, nullptr},
    {0, nullptr, nullptr, nullptr, wxITEM_SEPARATOR, nullptr},
    {ID_LOG_SCALE, "Log Scale", "Use log scale in main zone", "CTART_log_scale", wxITEM_CHECK, nullptr},
    {0, nullptr, nullptr, nullptr, wxITEM_SEPARATOR, nullptr},
    {ID_VOLUME_BARS, "Volume Bars", "Show/Hide volume bars below main zone\nF6", "CTART_volume_bars",
     wxITEM_CHECK, nullptr},
};

const ToolRow kPeriods[] = {
    {ID_PERIOD_DAILY, "Daily", "Daily chart periodicity\nCtrl+D", "CTART_daily", wxITEM_RADIO, nullptr},
    {ID_PERIOD_WEEKLY, "Weekly", "Weekly chart periodicity\nCtrl+W", "CTART_weekly", wxITEM_RADIO, nullptr},
    {ID_PERIOD_MONTHLY, "Monthly", "Monthly chart periodicity\nCtrl+M", "CTART_monthly", wxITEM_RADIO, nullptr},
    {ID_PERIOD_QUARTERLY, "Quarterly", "Quarterly chart periodicity\nCtrl+Q", "CTART_quarterly", wxITEM_RADIO,
     nullptr},
    {ID_PERIOD_YEARLY, "Yearly", "Yearly chart periodicity\nCtrl+Y", "CTART_yearly", wxITEM_RADIO, nullptr},
};

const ToolRow kZoom[] = {
    {ID_ZOOM_OUT, "Zoom -", "Zoom out\nCtrl+-", "CTART_zoom_out_width", wxITEM_NORMAL, wxART_MINUS},
    {ID_ZOOM_IN, "Zoom +", "Zoom in\nCtrl++", "CTART_zoom_in_width", wxITEM_NORMAL, wxART_PLUS},
};

const ToolRow kOperations[] = {
    {ID_ADD_INDICATOR, "Add Indicator", "Add Indicator\nCtrl+1", "CtART_indicator", wxITEM_NORMAL, nullptr},
    {ID_ADD_TEMPLATE_INDICATORS, "Add Indicators from Template", "Add Indicators from Template\nCtrl+2",
     "CtART_template", wxITEM_NORMAL, nullptr},
    {ID_SAVE_AS_TEMPLATE, "Save Indicators as Template", "Save Indicators as Template\nCtrl+3",
     "CtART_save_template", wxITEM_NORMAL, nullptr},
    {ID_COPY_CHART, "Copy Chart", "Copy Chart\nCtrl+Shift+C", "CtART_copy_chart", wxITEM_NORMAL, wxART_COPY},
    {ID_EXPORT_CHART, "Export Chart", "Export Chart\nF8", "CtART_export_chart", wxITEM_NORMAL, nullptr},
};

// Tries the program's art, then the stock art, then the missing-image mark. Candle, for example,
// has a null stockArt, so without an image for its artId it goes straight to the mark.
wxBitmap toolBitmap(const ToolRow& row, const wxSize& size)
{
    wxBitmap own = wxArtProvider::GetBitmap(row.artId, wxART_OTHER, size);
    if (own.IsOk())
        return own;
    wxBitmap stock = wxArtProvider::GetBitmap(row.stockArt ? row.stockArt : wxART_MISSING_IMAGE, wxART_TOOLBAR, size);
    if (stock.IsOk())
        return stock;
    return wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_TOOLBAR, size);
}

// Taking the table as an array reference lets N come from its type, so no row count has to be kept
// in step. The bar is not realized here: wxAuiToolBar lays its tools out in Realize, which has to
// follow the last AddTool, and TbZoomHorz adds one more tool after this returns.
template <std::size_t N>
void addTools(wxAuiToolBar* bar, const wxSize& size, const ToolRow (&rows)[N])
{
    // Only a bar made with the default size is set to 16 by 16 tools; otherwise the bar's present
    // tool size stands. It is read back below so that the art is requested at the size the bar
    // will use.
    if (size == wxDefaultSize)
        bar->SetToolBitmapSize(wxSize(16, 16));
    const wxSize bitmapSize = bar->GetToolBitmapSize();
    for (const ToolRow& row : rows) {
        if (row.kind == wxITEM_SEPARATOR) {
            bar->AddSeparator();
            continue;
        }
        bar->AddTool(row.id, wxGetTranslation(row.label), toolBitmap(row, bitmapSize), wxGetTranslation(row.tooltip),
                     row.kind);
    }
}

} // namespace

TbChartGeneral::TbChartGeneral(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxAuiToolBar(parent, wxID_ANY, pos, size, 0)
{
    addTools(this, size, kGeneral);
    // Only Save depends on an open chart; New and Open get no update handler from this class.
    Bind(wxEVT_UPDATE_UI, &TbChartGeneral::onUpdateSave, this, wxID_SAVE);
}

void TbChartGeneral::onUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(ctCommandBuilt(wxID_SAVE) && activeChartFrame(GetParent()) != nullptr);
}

TbChartOptions::TbChartOptions(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxAuiToolBar(parent, wxID_ANY, pos, size, 0)
{
    addTools(this, size, kOptions);
    // The loop relies on the option ids lying between these two values. An id moved outside the
    // range would lose its update handler; an unrelated one inside it would reach the default case
    // of onUpdateTool and merely be enabled or disabled.
    for (int id = ID_CHART_CANDLE; id <= ID_VOLUME_BARS; ++id)
        Bind(wxEVT_UPDATE_UI, &TbChartOptions::onUpdateTool, this, id);
}

void TbChartOptions::onUpdateTool(wxUpdateUIEvent& event)
{
    WndChartFrame* frame = activeChartFrame(GetParent());
    // Enabling comes first, so the frame's handler called below has the last word on the event.
    // With no frame the tools turn grey and their check marks are left alone.
    event.Enable(frame != nullptr);
    if (!frame)
        return;
    switch (event.GetId()) {
    case ID_CHART_CANDLE:
        frame->onUpdateCandle(event);
        break;
    case ID_CHART_BAR:
        frame->onUpdateBar(event);
        break;
    case ID_CHART_LINE:
        frame->onUpdateLine(event);
        break;
    case ID_LOG_SCALE:
        frame->onUpdateLogScale(event);
        break;
    case ID_VOLUME_BARS:
        frame->onUpdateVolumeBars(event);
        break;
    default:
        break;
    }
}

TbPeriodicity::TbPeriodicity(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxAuiToolBar(parent, wxID_ANY, pos, size, 0)
{
    // No update handler is bound here, so update events for these ids travel on up the parent
    // windows.
    addTools(this, size, kPeriods);
}

wxBEGIN_EVENT_TABLE(TbZoomHorz, wxAuiToolBar)
    EVT_AUITOOLBAR_TOOL_DROPDOWN(ID_ZOOM_DROPDOWN, TbZoomHorz::onZoomDropDown)
wxEND_EVENT_TABLE()

TbZoomHorz::TbZoomHorz(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxAuiToolBar(parent, wxID_ANY, pos, size, 0)
{
    addTools(this, size, kZoom);
    // The arrow alone: the presets have no icon of their own.
    wxImage blank(1, GetToolBitmapSize().GetHeight());
    // GetAlpha returns null until an alpha channel exists, and InitAlpha creates one that is
    // opaque. The fill then clears one byte per pixel, 1 * 16 = 16 bytes for a tool height of 16,
    // which makes the image fully transparent.
    blank.InitAlpha();
    std::fill_n(blank.GetAlpha(), blank.GetWidth() * blank.GetHeight(), 0);
    AddTool(ID_ZOOM_DROPDOWN, wxString(), wxBitmap(blank), wxString(), wxITEM_NORMAL);
    SetToolDropDown(ID_ZOOM_DROPDOWN, true);
}

// Every call creates a new menu that the caller owns. The shortcuts are joined on after
// translation, so a catalogue entry holds only the words.
wxMenu* TbZoomHorz::buildZoomMenu()
{
    auto* menu = new wxMenu;
    menu->Append(ID_ZOOM_NORMAL, _("Normal") + "\tCtrl+0");
    menu->Append(ID_ZOOM_MAX_OUT, _("Maximum Zoom Out") + "\tCtrl+Shift+-");
    menu->Append(ID_ZOOM_MAX_IN, _("Maximum Zoom In") + "\tCtrl+Shift++");
    menu->AppendSeparator();
    return menu;
}

void TbZoomHorz::onZoomDropDown(wxAuiToolBarEvent& event)
{
    auto* bar = wxDynamicCast(event.GetEventObject(), wxAuiToolBar);
    if (!bar)
        bar = this;
    // Sticky keeps the tool drawn as pressed while its menu is open. PopupMenu returns only after
    // the menu closes, so the flag can be cleared right after it and the unique_ptr can then
    // delete the menu.
    bar->SetToolSticky(event.GetId(), true);
    const wxRect rect = bar->GetToolRect(event.GetId());
    // The menu opens on the tool's last pixel row: for a tool at y 2 with height 22 that is 2 + 22
    // - 1 = 23.
    const wxPoint screen = bar->ClientToScreen(wxPoint(rect.x, rect.y + rect.height - 1));
    std::unique_ptr<wxMenu> menu(buildZoomMenu());
    bar->PopupMenu(menu.get(), bar->ScreenToClient(screen));
    bar->SetToolSticky(event.GetId(), false);
}

TbChartOperations::TbChartOperations(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxAuiToolBar(parent, wxID_ANY, pos, size, 0)
{
    addTools(this, size, kOperations);
    for (int id : {ID_ADD_INDICATOR, ID_ADD_TEMPLATE_INDICATORS, ID_SAVE_AS_TEMPLATE, ID_COPY_CHART, ID_EXPORT_CHART})
        Bind(wxEVT_UPDATE_UI, &TbChartOperations::onUpdateTool, this, id);
}

void TbChartOperations::onUpdateTool(wxUpdateUIEvent& event)
{
    WndChartFrame* frame = activeChartFrame(GetParent());
    // Saving a template depends on more than an open chart, so the frame decides. Without a frame
    // this id falls through to the general rule below and is disabled.
    if (frame && event.GetId() == ID_SAVE_AS_TEMPLATE) {
        frame->onUpdateSaveAsTemplate(event);
        return;
    }
    event.Enable(frame != nullptr && ctCommandBuilt(event.GetId()));
}

// --- zoom

wxBEGIN_EVENT_TABLE(CtChartZoomEvtHandler, wxEvtHandler)
    EVT_MENU(ID_ZOOM_MAX_IN, CtChartZoomEvtHandler::onZoomPreset)
    EVT_MENU(ID_ZOOM_NORMAL, CtChartZoomEvtHandler::onZoomPreset)
    EVT_MENU(ID_ZOOM_MAX_OUT, CtChartZoomEvtHandler::onZoomPreset)
    EVT_MENU(ID_ZOOM_OUT, CtChartZoomEvtHandler::onZoomOut)
    EVT_MENU(ID_ZOOM_IN, CtChartZoomEvtHandler::onZoomIn)
    EVT_UPDATE_UI(ID_ZOOM_OUT, CtChartZoomEvtHandler::onUpdateZoomOut)
    EVT_UPDATE_UI(ID_ZOOM_IN, CtChartZoomEvtHandler::onUpdateZoomIn)
wxEND_EVENT_TABLE()

CtChartZoomEvtHandler::CtChartZoomEvtHandler(wxMDIParentFrame* mainWindow) : mainWindow(mainWindow) {}

// Null when no chart frame is active; the update handlers test for that before they ask the chart
// anything.
CtChart* CtChartZoomEvtHandler::activeChart() const
{
    WndChartFrame* frame = activeChartFrame(mainWindow);
    return frame ? frame->getChart() : nullptr;
}

// A null at any link of the chain ends the call with neither a zoom nor a refresh, so a command
// that arrives with no chart open does nothing. The smart pointers last until the function
// returns, past refreshChart.
void CtChartZoomEvtHandler::zoomActiveChart(unsigned code)
{
    WndChartFrame* frame = activeChartFrame(mainWindow);
    CtChartView* view = frame ? frame->getChartView() : nullptr;
    if (!view)
        return;
    CtObjectSmartPtr<CtChartView> holdView(view);
    CtObjectSmartPtr<CtChartist> chartist(view->getChartist());
    if (!chartist)
        return;
    CtObjectSmartPtr<CtChart> chart(chartist->getChart());
    if (!chart)
        return;
    chart->setZoomWidth(code);
    view->refreshChart();
}

void CtChartZoomEvtHandler::onZoomPreset(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_ZOOM_MAX_OUT:
        zoomActiveChart(Ct::eZoomMaxOut);
        break;
    case ID_ZOOM_MAX_IN:
        zoomActiveChart(Ct::eZoomMaxIn);
        break;
    // The event table sends three ids here, so this case means ID_ZOOM_NORMAL. A preset added to
    // the table without a case of its own would act as Normal.
    default:
        zoomActiveChart(Ct::eZoomNormal);
        break;
    }
}

// The event is not skipped, so the command ends here and is not offered to later handlers, even
// when no chart was zoomed.
void CtChartZoomEvtHandler::onZoomOut(wxCommandEvent&)
{
    zoomActiveChart(Ct::eZoomOut);
}

void CtChartZoomEvtHandler::onZoomIn(wxCommandEvent&)
{
    zoomActiveChart(Ct::eZoomIn);
}

// Grey without a chart or when the chart can go no further. The presets have no such handler in
// this class and rely on the null checks in zoomActiveChart.
void CtChartZoomEvtHandler::onUpdateZoomOut(wxUpdateUIEvent& event)
{
    CtChart* chart = activeChart();
    event.Enable(chart && chart->canZoomOut());
}

void CtChartZoomEvtHandler::onUpdateZoomIn(wxUpdateUIEvent& event)
{
    CtChart* chart = activeChart();
    event.Enable(chart && chart->canZoomIn());
}

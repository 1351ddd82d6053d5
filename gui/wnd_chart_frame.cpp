/*
 * Carries out the commands of one chart window. Most handlers look up the view, its chartist or
 * its chart anew on each call, and do nothing when that link is missing, so a frame without a view
 * is a normal state. Commands change the chartist or chart and then repaint through refresh, while
 * the update handlers read the state back to set ticks and enabled states. The periodicity
 * handlers also serve the main window, which forwards its own events to the active chart frame.
 */
#include "wnd_chart_frame.h"

#include "ct_command_ids.h"
#include "dlg_chart_configuration.h"
#include "dlg_export.h"
#include "ct_errors.h"
#include "ct_file_dialog.h"
#include "ct_indicator_selector_dlg.h"
#include "ct_market_zen.h"
#include "ct_message_box.h"
#include "ct_preferences.h"
#include "ct_talib_indicator.h"
#include "ct_template.h"
#include "dlg_price_history.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_zone.h"

// Creation by class name needs a default constructor, which the null default of the parent
// argument supplies. The class information also lets wxDynamicCast in activeChartFrame recognise
// this class.
wxIMPLEMENT_DYNAMIC_CLASS(WndChartFrame, wxMDIChildFrame);

namespace {

const char* const kProductTitle = "Corvanta Tavelor Evra 2010";

// Links a menu command, a period and its name, so that the three lookups below cannot disagree.
struct PeriodRow {
    int id;
    Ct::CtPeriod period;
    const char* name;
};

// The names are left untranslated, so that what periodName returns can be read back by
// parsePeriod: eWeekly gives "Weekly", which gives eWeekly. The command ids must lie between
// ID_PERIOD_DAILY and ID_PERIOD_YEARLY, the range the constructor binds.
const PeriodRow kPeriods[] = {
    {ID_PERIOD_DAILY, Ct::eDaily, "Daily"},
    {ID_PERIOD_WEEKLY, Ct::eWeekly, "Weekly"},
    {ID_PERIOD_MONTHLY, Ct::eMonthly, "Monthly"},
    {ID_PERIOD_QUARTERLY, Ct::eQuarterly, "Quarterly"},
    {ID_PERIOD_YEARLY, Ct::eYearly, "Yearly"},
};

// True when the chart can take count more indicators; tells the user otherwise.
bool roomForIndicators(const CtChartist& chartist, unsigned count)
{
    // The first test keeps the unsigned subtraction from wrapping round to a huge number when the
    // chart already holds more than the limit. Were the limit 10, 8 held and 2 wanted would pass
    // (2 <= 2), and 3 wanted would be refused.
    const unsigned held = chartist.numIndicators();
    if (held <= kMaxChartIndicators && count <= kMaxChartIndicators - held)
        return true;
    ctMessageBox(wxString::Format(_("A chart shows at most %u indicators, and this one has %u.\n"
                                    "Please remove indicators before adding more."),
                                  kMaxChartIndicators, held),
                 kProductTitle, wxOK | wxICON_ERROR);
    return false;
}

// A chart frame is a child of the main window; without one there is nowhere to open it.
wxFrame* newChartFrame()
{
    // The application object may not exist yet, and its top window may be of another kind; both
    // cases give null, and no frame is made.
    wxMDIParentFrame* parent = wxTheApp ? wxDynamicCast(wxTheApp->GetTopWindow(), wxMDIParentFrame) : nullptr;
    return parent ? new WndChartFrame(parent) : nullptr;
}

// Every program links the whole app library, so new chart views find their frames from the start.
[[maybe_unused]] const bool kFrameMakerGiven = (CtChartView::setFrameMaker(&newChartFrame), true);

} // namespace

WndChartFrame::WndChartFrame(wxMDIParentFrame* parent) : FBChartFrame(parent)
{
    // Menu text colours and checked-state bitmaps do not exist on GTK; the art is set as the
    // form appends the items.
    menuChart->Check(ID_SHOW_TOOLTIP, showTooltip);
    menuChart->Check(ID_SHOW_LEGENDS, showLegends);
    // One binding covers the whole run of period ids, ends included. These handlers are not
    // virtuals of the form, so they are bound here and unbound with the same arguments in the
    // destructor.
    Bind(wxEVT_MENU, &WndChartFrame::onPeriodicity, this, ID_PERIOD_DAILY, ID_PERIOD_YEARLY);
    Bind(wxEVT_UPDATE_UI, &WndChartFrame::onUpdatePeriodicity, this, ID_PERIOD_DAILY, ID_PERIOD_YEARLY);
    Bind(ctEVT_CHART_VIEW_REQUEST, &WndChartFrame::onViewRequest, this);
}

WndChartFrame::~WndChartFrame()
{
    // The menu leaves the main window's bar before anything of this frame goes.
    leaveParent();
    Unbind(wxEVT_MENU, &WndChartFrame::onPeriodicity, this, ID_PERIOD_DAILY, ID_PERIOD_YEARLY);
    Unbind(wxEVT_UPDATE_UI, &WndChartFrame::onUpdatePeriodicity, this, ID_PERIOD_DAILY, ID_PERIOD_YEARLY);
    Unbind(ctEVT_CHART_VIEW_REQUEST, &WndChartFrame::onViewRequest, this);
}

CtChartView* WndChartFrame::getChartView() const
{
    const wxWindowList& children = GetChildren();
    if (children.empty())
        return nullptr;
    // Any other window created in the frame before the view would become the first child, and the
    // frame would then look empty to its commands.
    return dynamic_cast<CtChartView*>(children.front());
}

CtChartist* WndChartFrame::getChartist() const
{
    CtChartView* view = getChartView();
    return view ? view->getChartist() : nullptr;
}

CtChart* WndChartFrame::getChart() const
{
    CtChartist* chartist = getChartist();
    return chartist ? chartist->getChart() : nullptr;
}

void WndChartFrame::refresh()
{
    if (CtChartView* view = getChartView())
        view->refreshChart();
}

int WndChartFrame::currentPriceStyle() const
{
    if (CtChartist* chartist = getChartist())
        return int(chartist->getPriceObjType());
    // Zero matches none of the styles 1 to 3, so a view without a chartist shows all three style
    // entries unticked.
    return 0;
}

// The number is cast without a range check, so callers pass 1, 2 or 3, as the three style handlers
// do.
void WndChartFrame::setPriceStyle(int type)
{
    CtChartist* chartist = getChartist();
    if (!chartist)
        return;
    chartist->setPriceObjType(Ct::CtPriceObjType(type));
    refresh();
}

// Pairs with parsePriceStyle. Known styles survive the round trip, while an unknown 7 becomes
// "Candle" and comes back as 3.
wxString WndChartFrame::priceStyleName(int type)
{
    switch (type) {
    case 1:
        return "Line";
    case 2:
        return "Bar";
    default:
        return "Candle";
    }
}

int WndChartFrame::parsePriceStyle(const wxString& name)
{
    if (name.CmpNoCase("Line") == 0)
        return 1;
    if (name.CmpNoCase("Bar") == 0)
        return 2;
    return 3;
}

wxString WndChartFrame::periodName(Ct::CtPeriod period)
{
    for (const PeriodRow& row : kPeriods)
        if (row.period == period)
            return row.name;
    return "Daily";
}

Ct::CtPeriod WndChartFrame::parsePeriod(const wxString& name)
{
    // The whole name must match, apart from case: "weekly" is found, but "Week" falls through to
    // daily.
    for (const PeriodRow& row : kPeriods)
        if (name.CmpNoCase(row.name) == 0)
            return row.period;
    return Ct::eDaily;
}

// An unknown id cannot be told from the daily command by the result, which is why
// onUpdatePeriodicity tests the range first.
Ct::CtPeriod WndChartFrame::periodOfCommand(int id)
{
    for (const PeriodRow& row : kPeriods)
        if (row.id == id)
            return row.period;
    return Ct::eDaily;
}

void WndChartFrame::showOperationError(const wxString& message, int code)
{
    const wxString text = message.empty() ? _("Operation Failed.") : message;
    // The message is passed as an argument and not as the format, so a percent sign in it is
    // printed as it stands. An empty message gives "Operation Failed." on the first line and the
    // description of the code on the second.
    ctMessageBox(wxString::Format(_("%s\n%s%s"), text, _("Error description: "), ctErrorDesc(code)),
                 kProductTitle, wxOK | wxICON_ERROR);
}

void WndChartFrame::onCandle(wxCommandEvent&)
{
    setPriceStyle(3);
}

void WndChartFrame::onBar(wxCommandEvent&)
{
    setPriceStyle(2);
}

void WndChartFrame::onLine(wxCommandEvent&)
{
    setPriceStyle(1);
}

void WndChartFrame::onUpdateCandle(wxUpdateUIEvent& event)
{
    // Without a view no tick is set on the event, and the toolkit leaves the item as it was.
    if (getChartView())
        event.Check(currentPriceStyle() == 3);
}

void WndChartFrame::onUpdateBar(wxUpdateUIEvent& event)
{
    if (getChartView())
        event.Check(currentPriceStyle() == 2);
}

void WndChartFrame::onUpdateLine(wxUpdateUIEvent& event)
{
    if (getChartView())
        event.Check(currentPriceStyle() == 1);
}

void WndChartFrame::onLogScale(wxCommandEvent& event)
{
    CtChart* chart = getChart();
    if (!chart || !chart->getMainZone())
        return;
    // The event carries the state after the click, so the scale is set to it and not flipped. Only
    // the main zone is changed.
    chart->getMainZone()->setLogScale(event.IsChecked());
    refresh();
}

void WndChartFrame::onUpdateLogScale(wxUpdateUIEvent& event)
{
    CtChart* chart = getChart();
    if (chart && chart->getMainZone())
        event.Check(chart->getMainZone()->getLogScale());
}

void WndChartFrame::onVolumeBars(wxCommandEvent& event)
{
    CtChart* chart = getChart();
    if (!chart)
        return;
    chart->showVolumeZone(event.IsChecked());
    refresh();
}

void WndChartFrame::onUpdateVolumeBars(wxUpdateUIEvent& event)
{
    if (CtChart* chart = getChart())
        event.Check(chart->isVolZoneVisible());
}

void WndChartFrame::onPeriodicity(wxCommandEvent& event)
{
    // Reached from this frame's own menu and from WndTopFrame::onPeriodicity, which skips its
    // event only when no chart frame is active.
    CtChartist* chartist = getChartist();
    if (!chartist)
        return;
    chartist->setPeriod(periodOfCommand(event.GetId()));
    refresh();
}

void WndChartFrame::onUpdatePeriodicity(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    // This method is public and may be handed other events; without the test, a foreign id would
    // be taken for daily and ticked on a daily chart.
    if (id < ID_PERIOD_DAILY || id > ID_PERIOD_YEARLY)
        return;
    // Stays daily when there is no chart or calculator yet, so the Daily entry is ticked.
    Ct::CtPeriod period = Ct::eDaily;
    if (CtChart* chart = getChart(); chart && chart->getCalc())
        period = chart->getCalc()->currentTimeframe();
    // This handler answers before the main window's whenever a chart frame is active, so it
    // also gives the enabled state the main window would.
    event.Enable(true);
    event.Check(periodOfCommand(id) == period);
}

void WndChartFrame::onAddIndicator(wxCommandEvent&)
{
    CtChartist* chartist = getChartist();
    // Room is checked before the selector opens, so nobody picks an indicator that the chart must
    // then refuse.
    if (!chartist || !roomForIndicators(*chartist, 1))
        return;
    // The smart pointer keeps the indicator alive across the call to addIndicator. An empty one
    // means nothing was chosen, and the chart stays as it is.
    const CtObjectSmartPtr<CtIndicator> indicator = DlgIndicatorSelector::selectIndicator();
    if (!indicator)
        return;
    chartist->addIndicator(indicator.get());
    refresh();
}

void WndChartFrame::onAddTemplateIndicators(wxCommandEvent&)
{
    CtChartist* chartist = getChartist();
    if (!chartist)
        return;
    const wxString path = chooseTemplateToOpen(this);
    if (path.empty())
        return;
    CtObjectSmartPtr<CtTemplate> tmpl(new CtTemplate);
    // The template is read in full before the chart is touched, so a failed load changes nothing.
    if (const int rc = tmpl->loadFromFile(wxFileName(path)); rc != eNoError) {
        showOperationError(_("Failed to open template"), rc);
        return;
    }
    // The count is known only after loading, hence the late check. A template goes in whole or not
    // at all: if it brings 3 indicators and there is room for 2, none is added.
    if (!roomForIndicators(*chartist, tmpl->numIndics()))
        return;
    chartist->addIndicsFromTemplate(tmpl.get());
    refresh();
    warnOfIndicatorsDrawingNothing(indicatorsOf(*tmpl));
}

void WndChartFrame::onSaveAsTemplate(wxCommandEvent&)
{
    CtChartist* chartist = getChartist();
    if (!chartist)
        return;
    Corv_vector<CtObjectSmartPtr<CtIndicator>> indicators;
    // Fills the list and returns its size. Asking before the file dialog spares the user from
    // naming a file for an empty template.
    if (chartist->getDisplayedIndicators(indicators) == 0) {
        ctMessageBox(_("This chart does not contain any indicator."), kProductTitle, wxOK | wxICON_ERROR);
        return;
    }
    CtFileRequest request;
    request.parent = this;
    request.message = _("Save Template");
    request.wildcard = _("Tavelor Template (*.tvlt)|*.tvlt");
    request.style = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    const wxString path = ctSavePathWithExtension(ctChooseFile(request), "tvlt");
    // An empty path means there is no file to write to, so the command ends without a message.
    if (path.empty())
        return;
    CtObjectSmartPtr<CtTemplate> tmpl(new CtTemplate);
    tmpl->addIndicators(indicators);
    if (const int rc = tmpl->saveToFile(wxFileName(path)); rc != eNoError)
        showOperationError(_("Failed to add template"), rc);
}

void WndChartFrame::onUpdateSaveAsTemplate(wxUpdateUIEvent& event)
{
    // The entry is enabled even for a view without indicators; onSaveAsTemplate answers that case
    // with a message.
    event.Enable(ctCommandBuilt(ID_SAVE_AS_TEMPLATE) && getChartView() != nullptr);
}

void WndChartFrame::onSignalMarkers(wxCommandEvent&)
{
    CtMarketZen notice(this, _("Add Buy/Sell Signal Markers"), "topics/signal_marker.htm");
    notice.ShowModal();
}

void WndChartFrame::onCopyChart(wxCommandEvent&)
{
    CtChartView* view = getChartView();
    if (!view)
        return;
    // The copy gets a window of its own, and this frame's view is left alone. A failed clone ends
    // the command quietly.
    CtObjectSmartPtr<CtChartView> copy(view->clone());
    if (!copy)
        return;
    // The window comes first, so that the title and the repaint have something to act on.
    copy->createWindow();
    copy->setTitle(GetTitle());
    copy->refreshChart();
}

void WndChartFrame::onShowTooltip(wxCommandEvent&)
{
    showTooltip = !showTooltip;
    menuChart->Check(ID_SHOW_TOOLTIP, showTooltip);
    // Switching off also removes a tooltip that is on screen now; switching on needs no such step.
    if (!showTooltip)
        if (CtChartView* view = getChartView())
            view->hideTooltip();
}

void WndChartFrame::onUpdateShowTooltip(wxUpdateUIEvent& event)
{
    event.Check(showTooltip);
}

void WndChartFrame::onShowLegends(wxCommandEvent&)
{
    // The setting and the menu tick change even when the frame has no chartist; only the steps
    // after that need one.
    showLegends = !showLegends;
    menuChart->Check(ID_SHOW_LEGENDS, showLegends);
    if (CtChartist* chartist = getChartist()) {
        chartist->showLegend(showLegends);
        refresh();
    }
}

void WndChartFrame::onUpdateShowLegends(wxUpdateUIEvent& event)
{
    // The tick follows the chartist's own legend state and not the showLegends setting, unlike the
    // tooltip entry, which follows its setting.
    if (CtChartist* chartist = getChartist())
        event.Check(chartist->showLegend());
}

void WndChartFrame::onExportChart(wxCommandEvent&)
{
    CtChartist* chartist = getChartist();
    if (!chartist)
        return;
    // Tested before the dialog is built, so DlgExport opens only for a chartist that has bars.
    if (!DlgExport::hasBars(chartist)) {
        ctMessageBox(_("The chart has no price bars to export."), kProductTitle, wxOK | wxICON_ERROR, this);
        return;
    }
    DlgExport dialog(chartist, this);
    dialog.ShowModal();
}

void WndChartFrame::onConfigureChart(wxCommandEvent&)
{
    CtChartView* view = getChartView();
    if (!view)
        return;
    DlgChartConfiguration dialog(view, this);
    // The view is repainted only when the dialog ends with OK; any other ending leaves the picture
    // as it is.
    if (dialog.ShowModal() == wxID_OK)
        view->refreshChart();
}

void WndChartFrame::onViewRequest(wxCommandEvent& event)
{
    // The view that sent the request is used, not the one getChartView would find, and the dialogs
    // below take it as their parent. A sender of another type is ignored.
    auto* view = dynamic_cast<CtChartView*>(event.GetEventObject());
    if (!view)
        return;
    // The event's id selects the dialog, and any other id does nothing. For the quote editor the
    // extra long carries the id of the security to edit.
    if (event.GetId() == ID_CONFIGURE_CHART) {
        DlgChartConfiguration dialog(view, view);
        if (dialog.ShowModal() == wxID_OK)
            view->refreshChart();
    } else if (event.GetId() == ID_OPEN_QUOTE_EDITOR) {
        // Saved edits come back as a change notification, which repaints the view.
        DlgPriceHistory editor(unsigned(event.GetExtraLong()), view);
        editor.ShowModal();
    }
}

WndChartFrame* activeChartFrame(wxWindow* mainWindow)
{
    // A null window also gives null here, so callers need no test of their own.
    auto* frame = wxDynamicCast(mainWindow, wxMDIParentFrame);
    if (!frame)
        return nullptr;
    // Goes through the adapter so that plain MDI parents are served as well as WndTopFrame, whose
    // GetActiveChild already asks it. No active child, or one of another class, gives null.
    return wxDynamicCast(CtMdiAdapter::shownChild(frame, frame->GetActiveChild()), WndChartFrame);
}

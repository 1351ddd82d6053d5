/*
 * Renders a date range of a chart into a preview bitmap and saves that bitmap as an image file.
 * onInitDialog() restores the window size, sets a default range and calls updatePreview(), which
 * replaces the bitmap only when rendering succeeds. save() writes the bitmap the preview holds and
 * renders nothing itself, so the file shows the last successful preview. The window size is stored
 * again on destruction.
 */
#include "dlg_export.h"

#include "ct_window_placement.h"

#include "ct_application.h"
#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_chart_image.h"
#include "ct_chartist.h"
#include "ct_data_interfaces.h"
#include "ct_export_rules.h"
#include "ct_file_dialog.h"
#include "ct_help.h"
#include "ct_message_box.h"
#include "wnd_bitmap_view.h"
#include "wx_config_ex.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/wupdlock.h>

#include <algorithm>

namespace {

const char* const kWidthKey = "dlg/export/width";
const char* const kHeightKey = "dlg/export/height";

// Null when there is no application object; callers then neither read nor write the size.
wxConfigBase* store()
{
    CtApplication* app = CtApplication::getApp();
    return app ? static_cast<wxConfigBase*>(&app->getConfig()) : nullptr;
}

// Follows chartist, chart and calculator to the prices and gives null as soon as one link is
// missing, so callers need a single test.
const CtPriceHistory* historyOf(const CtChartist* chartist)
{
    const CtChart* chart = chartist ? chartist->getChart() : nullptr;
    const CtCalculator* calc = chart ? chart->getCalc() : nullptr;
    return calc ? calc->prices() : nullptr;
}

// wxDateTime counts months from 0 and CtCalendarDate from 1: March is 3 here and 2 there.
// fromPicker() adds the 1 back.
wxDateTime toPicker(const CtCalendarDate& d)
{
    return wxDateTime(wxDateTime::wxDateTime_t(d.day), wxDateTime::Month(d.month - 1), d.year);
}

CtCalendarDate fromPicker(const wxDatePickerCtrl* picker)
{
    const wxDateTime t = picker->GetValue();
    return CtCalendarDate{t.GetYear(), int(t.GetMonth()) + 1, int(t.GetDay())};
}

} // namespace

DlgExport::DlgExport(CtChartist* source, wxWindow* parent)
    : FBDlgExportBase(parent, wxID_ANY, _("Export Chart as Image"), wxDefaultPosition, wxSize(756, 512))
{
    // The dialog renders from its own copy of the chartist. For a null source the member stays
    // null, and historyOf() then reports no history.
    if (source)
        chartist = new CtChartist(*source);
    preview = new WndBitmapView(this);
    m_sizerMain->Add(preview, 1, wxEXPAND | wxALL, 5);

    wxStdDialogButtonSizer* buttons = new wxStdDialogButtonSizer();
    saveButton = new wxButton(this, wxID_SAVE, _("&Save..."));
    buttons->AddButton(saveButton);
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    helpButton = new wxButton(this, wxID_HELP);
    buttons->AddButton(helpButton);
    // Realize() arranges the buttons added so far in the platform's order, so it has to follow the
    // last AddButton().
    buttons->Realize();
    m_sizerMain->Add(buttons, 0, wxEXPAND | wxALL, 5);
    Layout();

    saveButton->Bind(wxEVT_BUTTON, &DlgExport::onSave, this);
    helpButton->Bind(wxEVT_BUTTON, &DlgExport::onHelp, this);
    ctCentreOnParent(*this);
}

// The buttons are child windows, destroyed later by the base class, so they can still be unbound
// here. The size is stored however the dialog was closed, Cancel included.
DlgExport::~DlgExport()
{
    saveButton->Unbind(wxEVT_BUTTON, &DlgExport::onSave, this);
    helpButton->Unbind(wxEVT_BUTTON, &DlgExport::onHelp, this);
    if (wxConfigBase* config = store()) {
        const wxSize size = GetSize();
        config->Write(kWidthKey, long(size.x));
        config->Write(kHeightKey, long(size.y));
    }
}

bool DlgExport::hasBars(const CtChartist* chartist)
{
    const CtPriceHistory* history = historyOf(chartist);
    return history && history->numBars() > 0;
}

wxBitmapType DlgExport::imageTypeFromExtension(const wxString& extension)
{
    return CtExportRules::imageTypeFromExtension(extension);
}

const wxBitmap* DlgExport::previewBitmap() const
{
    return preview->getBitmap();
}

void DlgExport::onInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    // The size built by the constructor serves as the default for keys that the store lacks.
    wxSize size = GetSize();
    if (wxConfigBase* config = store()) {
        // A hand-edited store must not make a dialog too small to use or larger than any screen.
        size = wxSize(int(readClampedLong(config, kWidthKey, size.x, 200L, 10000L)),
                      int(readClampedLong(config, kHeightKey, size.y, 150L, 10000L)));
    }
    SetSize(size);
    // A chart without bars has no range to offer (the chart frame refuses it before).
    const CtPriceHistory* history = historyOf(chartist.get());
    if (!history || history->numBars() == 0)
        return;
    CtCalendarDate start, end;
    // The default range is derived from the stamp of the last bar, which is why an empty history
    // had to return above.
    CtExportRules::defaultRange(history->timestamp()[history->numBars() - 1], start, end);
    m_dateEnd->SetValue(toPicker(end));
    m_dateStart->SetValue(toPicker(start));
    updatePreview();
}

void DlgExport::onUpdatePreview(wxCommandEvent&)
{
    updatePreview();
}

void DlgExport::updatePreview()
{
    // Both pickers are turned into stamps before comparing. Equal dates pass, so a range of one
    // day is accepted.
    const int64 start = CtExportRules::timeOfDate(fromPicker(m_dateStart));
    const int64 end = CtExportRules::timeOfDate(fromPicker(m_dateEnd));
    if (start > end) {
        // Not while frozen: the controls the message box uncovers would stay unpainted (black).
        ctMessageBox(_("Invalid date range."), CT_PRODUCT_TITLE, wxOK | wxICON_ERROR);
        return;
    }
    // Unfreezes in its destructor, so each early return below also releases the window.
    wxWindowUpdateLocker frozen(this);
    const CtPriceHistory* history = historyOf(chartist.get());
    unsigned first = 0, last = 0;
    // When no range of bars is found, the previous image stays in the preview and remains what
    // save() would write.
    if (!history || !CtExportRules::findBarRange(history->timestamp(), history->numBars(), start, end, first, last))
        return;
    wxBitmap image;
    // Any result but 0 counts as failure and likewise keeps the previous image.
    if (CtChartImage::render(*chartist, first, last, image) != 0)
        return;
    // The preview gets the new bitmap before the old one is deleted, so it is not left pointing at
    // freed memory. On the first run the old pointer is null and the delete does nothing.
    wxBitmap* previous = const_cast<wxBitmap*>(preview->getBitmap());
    preview->setBitmap(new wxBitmap(image));
    delete previous;
    // A small image shrinks the dialog; a large one never grows it past its current size.
    const wxSize current = GetSize();
    const wxSize fitting = GetSizer()->ComputeFittingWindowSize(this);
    // Each side is limited separately: a 756 by 512 dialog whose content fits 600 by 700 becomes
    // 600 by 512.
    SetSize(std::min(current.x, fitting.x), std::min(current.y, fitting.y));
}

void DlgExport::save()
{
    const wxBitmap* bitmap = preview->getBitmap();
    if (!bitmap) {
        ctMessageBox(_("There is no chart image to save."), CT_PRODUCT_TITLE, wxOK | wxICON_ERROR);
        return;
    }
    const CtChart* chart = chartist ? chartist->getChart() : nullptr;
    const CtSecurity* security = chart && chart->getCalc() ? chart->getCalc()->getSecurity() : nullptr;
    CtFileRequest request;
    request.parent = this;
    request.message = _("Export chart as");
    // The ticker is offered as the file name; without a chart, calculator or security the name is
    // left empty.
    request.defaultFile = security ? security->getTicker() : wxString();
    request.wildcard = _("PNG Image (*.png)|*.png|PCX Image (*.pcx)|*.pcx|JPG Image (*.jpg)|*.jpg|BMP Image "
                         "(*.bmp)|*.bmp|TIF Image (*.tif)|*.tif");
    request.style = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    const wxString path = ctChooseFile(request);
    if (path.empty())
        return;
    // The extension of the returned path decides the format, not the filter picked in the file
    // dialog. One that is not recognised gives wxBITMAP_TYPE_ANY, and nothing is written.
    const wxBitmapType type = imageTypeFromExtension(wxFileName(path).GetExt());
    if (type == wxBITMAP_TYPE_ANY) {
        ctMessageBox(_("Failed to recognise image type"), CT_PRODUCT_TITLE, wxOK | wxICON_ERROR);
        return;
    }
    if (!CtChartImage::save(*bitmap, path, type))
        ctMessageBox(wxString::Format(_("Failed to save the image file '%s'."), path), CT_PRODUCT_TITLE,
                     wxOK | wxICON_ERROR);
}

void DlgExport::onSave(wxCommandEvent&)
{
    save();
}

void DlgExport::onHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/export_chart.htm");
}

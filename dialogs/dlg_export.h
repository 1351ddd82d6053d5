// The dialog that exports a chart as an image: a date range, a preview, and saving in the
// image formats of the toolkit.
#pragma once

#include "ct_defs.h"
#include "ct_object.h"
#include "forms/fb_dlg_export.h"

#include <wx/bitmap.h>

class CtChartist;
class WndBitmapView;

/// "Export Chart as Image": draws its own copy of the chart over the chosen dates; "&Save..."
/// writes the preview to a file and leaves the dialog open.
class CT_API DlgExport : public FBDlgExportBase {
public:
    /// Copies the chartist (the chart on screen stays untouched) and adds preview and buttons.
    DlgExport(CtChartist* chartist, wxWindow* parent);
    /// Stores the dialog's size for the next opening.
    ~DlgExport() override;

    /// True when the chartist's chart has bars to draw at its period.
    static bool hasBars(const CtChartist* chartist);
    /// The image type of an extension (any case), its handler registered on first use;
    /// wxBITMAP_TYPE_ANY for an extension the dialog does not write.
    static wxBitmapType imageTypeFromExtension(const wxString& extension);

    /// Draws the copy for the pickers' range into a new preview.
    void updatePreview();
    /// Asks for a file and writes the preview into it.
    void save();

    wxDatePickerCtrl* startPicker() const { return m_dateStart; }
    wxDatePickerCtrl* endPicker() const { return m_dateEnd; }
    /// The bitmap the preview shows, null before the first drawing.
    const wxBitmap* previewBitmap() const;
    CtChartist* chartistCopy() const { return chartist.get(); }

protected:
    void onInitDialog(wxInitDialogEvent& event) override;
    void onUpdatePreview(wxCommandEvent& event) override;

private:
    void onSave(wxCommandEvent& event);
    void onHelp(wxCommandEvent& event);

    CtObjectSmartPtr<CtChartist> chartist;
    WndBitmapView* preview;
    wxButton* saveButton;
    wxButton* helpButton;
};

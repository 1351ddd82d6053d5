// Chart export on a real chart: the default range, the preview, saving in the image formats,
// and the refusals.
#include "chart_dialog_fixture.h"
#include "ct_calculator.h"
#include "ct_chart_image.h"
#include "ct_command_ids.h"
#include "ct_export_rules.h"
#include "ct_file_dialog.h"
#include "dlg_export.h"
#include "wnd_bitmap_view.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/image.h>

#include <cstdlib>
#include <utility>

namespace {

using dlgtest::ChartDialogTest;
using dlgtest::countColour;
using dlgtest::whenShown;

class ExportTest : public ChartDialogTest {
protected:
    void SetUp() override
    {
        ChartDialogTest::SetUp();
        // Loading the written files needs the readers the export registers as it writes.
        for (const char* ext : {"png", "jpg", "bmp", "tif", "pcx"})
            CtExportRules::imageTypeFromExtension(ext);
    }
    void TearDown() override
    {
        setFileDialogHook({});
        ChartDialogTest::TearDown();
    }
    /// The next file dialogs answer with these paths, one each.
    void answerFiles(std::vector<wxString> paths)
    {
        setFileDialogHook([this, paths, i = std::size_t(0)](const CtFileRequest& request) mutable {
            prompts.push_back({request.message, request.defaultFile, request.wildcard, request.style});
            return i < paths.size() ? paths[i++] : wxString();
        });
    }
    wxString file(const char* name) const { return wxString::FromUTF8(app.folder().file(name)); }

    struct Prompt {
        wxString message, name, wildcard;
        long style;
    };
    std::vector<Prompt> prompts;
};

wxImage load(const wxString& path)
{
    wxImage image;
    EXPECT_TRUE(image.LoadFile(path)) << path;
    return image;
}

// The colour type of a PNG file's header: 2 is RGB, 6 RGB with an alpha channel.
int pngColourType(const wxString& path)
{
    wxFile f(path);
    unsigned char header[26] = {};
    return f.IsOpened() && f.Read(header, sizeof header) == sizeof header ? header[25] : -1;
}

bool opaque(const wxImage& image)
{
    if (!image.HasAlpha())
        return true;
    const unsigned char* a = image.GetAlpha();
    for (int i = 0, n = image.GetWidth() * image.GetHeight(); i < n; ++i)
        if (a[i] != 255)
            return false;
    return true;
}

// Mean difference per channel between two pictures of one size.
double meanDifference(const wxImage& a, const wxImage& b)
{
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    const long n = long(a.GetWidth()) * a.GetHeight() * 3;
    double sum = 0;
    for (long i = 0; i < n; ++i)
        sum += std::abs(int(p[i]) - int(q[i]));
    return sum / double(n);
}

} // namespace

TEST_F(ExportTest, ThirtyBarsToPngAndJpeg)
{
    storeBars(30);
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    const CtPriceHistory* history = view->getChart()->getCalc()->prices();
    ASSERT_EQ(history->numBars(), 30u);
    answerFiles({file("IBM.png"), file("IBM.JPG"), file("IBM.gif"), file("missing/IBM.png")});

    wxSize previewSize;
    wxImage preview;
    whenShown<DlgExport>([&](DlgExport& dlg) {
        EXPECT_EQ(dlg.GetTitle(), "Export Chart as Image");
        const wxDateTime end = dlg.endPicker()->GetValue();
        const wxDateTime start = dlg.startPicker()->GetValue();
        EXPECT_EQ(end.Format("%Y-%m-%d"), "2024-02-09") << "the date of the newest bar";
        EXPECT_EQ(start.Format("%Y-%m-%d"), "2023-02-09");
        ASSERT_NE(dlg.previewBitmap(), nullptr);
        previewSize = dlg.previewBitmap()->GetSize();
        preview = dlg.previewBitmap()->ConvertToImage();
        CtChart* copy = dlg.chartistCopy()->getChart();
        EXPECT_NE(copy, view->getChart()) << "the dialog draws its own copy";
        EXPECT_EQ(copy->numVisibleBars(), 30u);
        EXPECT_EQ(previewSize.x, copy->calcWidth(0, 29));
        EXPECT_EQ(previewSize.y, copy->chartHeight());
        tvltest::settleForShot();
        const wxImage dialogShot = tvltest::windowShot(&dlg, shot("export_dialog.png"));
        // The preview shows in the dialog: its up and down candles.
        for (const wxColour& c : {wxColour(0, 160, 0), wxColour(160, 0, 0)})
            EXPECT_GT(tvltest::pixelsOfColour(dialogShot, c), 100) << c.GetAsString();

        for (int i = 0; i < 4; ++i)
            dlgtest::press(dlg, wxID_SAVE);
        EXPECT_TRUE(dlg.IsModal()) << "saving leaves the dialog open";
        dlg.EndModal(wxID_CANCEL);
    });
    command(frameOf(view), ID_EXPORT_CHART);
    ASSERT_EQ(prompts.size(), 4u);
    EXPECT_EQ(prompts[0].message, "Export chart as");
    EXPECT_EQ(prompts[0].name, "IBM");
    EXPECT_EQ(prompts[0].wildcard, "PNG Image (*.png)|*.png|PCX Image (*.pcx)|*.pcx|JPG Image (*.jpg)|*.jpg|"
                                   "BMP Image (*.bmp)|*.bmp|TIF Image (*.tif)|*.tif");
    EXPECT_TRUE(prompts[0].style & wxFD_OVERWRITE_PROMPT);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Failed to recognise image type");
    EXPECT_TRUE(boxes[0].style & wxICON_ERROR);
    EXPECT_EQ(boxes[1].text, "Failed to save the image file '" + file("missing/IBM.png") + "'.");
    EXPECT_FALSE(wxFileExists(file("IBM.gif")));

    // The PNG is the preview, pixel for pixel, fully opaque.
    const wxImage png = load(file("IBM.png"));
    ASSERT_TRUE(png.IsOk());
    EXPECT_EQ(png.GetSize(), previewSize);
    EXPECT_EQ(pngColourType(file("IBM.png")), 2) << "RGB rows, without an alpha channel that is all opaque";
    EXPECT_TRUE(opaque(png));
    EXPECT_EQ(meanDifference(png, preview), 0.0);
    wxCopyFile(file("IBM.png"), shot("export_IBM.png"));
    // It shows what the screen shows: the 30 bars at the same bar width and zone heights give
    // as many up and down pixels as the chart on screen.
    const wxBitmap& screen = view->chartBitmap();
    ASSERT_EQ(view->getChart()->numVisibleBars(), 30u);
    const wxBitmap pngBitmap(png);
    for (const wxColour& c : {wxColour(0, 160, 0), wxColour(160, 0, 0)}) {
        EXPECT_GT(countColour(pngBitmap, c), 200);
        EXPECT_EQ(countColour(pngBitmap, c), countColour(screen, c)) << c.GetAsString();
    }
    const wxImage shown = tvltest::partOfShot(tvltest::windowShot(mainWindow, shot("export_screen.png")), view,
                                              mainWindow, view->chartAreaSize());
    for (const wxColour& c : {wxColour(0, 160, 0), wxColour(160, 0, 0)})
        EXPECT_EQ(tvltest::pixelsOfColour(shown, c), countColour(screen, c)) << "on the display " << c.GetAsString();

    const wxImage jpeg = load(file("IBM.JPG"));
    ASSERT_TRUE(jpeg.IsOk());
    EXPECT_EQ(jpeg.GetSize(), previewSize);
    EXPECT_TRUE(opaque(jpeg));
    EXPECT_LT(meanDifference(jpeg, preview), 6.0) << "the same picture, give or take the compression";

    // The dialog reopens at the size it was closed with.
    long width = 0;
    EXPECT_TRUE(app->getConfig().Read("dlg/export/width", &width));
    EXPECT_GT(width, 0);
}

TEST_F(ExportTest, EveryFormatOfTheTableIsWritten)
{
    storeBars(30);
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    const char* names[] = {"a.bmp", "a.Png", "a.tif", "a.tiff", "a.pcx", "a.jpeg"};
    std::vector<wxString> paths;
    for (const char* n : names)
        paths.push_back(file(n));
    answerFiles(paths);
    DlgExport dlg(view->getChartist(), frameOf(view));
    wxSize size;
    dlgtest::runModal(dlg, [&](wxDialog&) {
        ASSERT_NE(dlg.previewBitmap(), nullptr);
        size = dlg.previewBitmap()->GetSize();
        for (std::size_t i = 0; i < paths.size(); ++i)
            dlg.save();
    });
    EXPECT_TRUE(boxes.empty());
    for (const wxString& p : paths) {
        const wxImage image = load(p);
        EXPECT_EQ(image.GetSize(), size) << p;
        EXPECT_TRUE(opaque(image)) << p;
    }
}

TEST_F(ExportTest, RangesThatDrawNothingKeepThePreview)
{
    storeBars(30);
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    DlgExport dlg(view->getChartist(), frameOf(view));
    dlgtest::runModal(dlg, [&](wxDialog&) {
        const wxBitmap* first = dlg.previewBitmap();
        ASSERT_NE(first, nullptr);
        // Start after end: refused with a message.
        dlg.startPicker()->SetValue(wxDateTime(5, wxDateTime::Feb, 2024));
        dlg.endPicker()->SetValue(wxDateTime(1, wxDateTime::Feb, 2024));
        // The box runs its own loop: a frozen dialog behind it leaves what it uncovers black.
        bool frozenBehindTheBox = false;
        setMessageBoxHook([&](const wxString& text, const wxString& caption, long style) {
            boxes.push_back({text, caption, style});
            frozenBehindTheBox = dlg.IsFrozen();
            return wxOK;
        });
        dlg.updatePreview();
        EXPECT_FALSE(frozenBehindTheBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Invalid date range.");
        EXPECT_EQ(dlg.previewBitmap(), first);
        // One trading day, and a range after the history: nothing is drawn, nothing is said.
        dlg.startPicker()->SetValue(wxDateTime(5, wxDateTime::Feb, 2024));
        dlg.endPicker()->SetValue(wxDateTime(5, wxDateTime::Feb, 2024));
        dlg.updatePreview();
        dlg.startPicker()->SetValue(wxDateTime(1, wxDateTime::Mar, 2024));
        dlg.endPicker()->SetValue(wxDateTime(1, wxDateTime::Apr, 2024));
        dlg.updatePreview();
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(dlg.previewBitmap(), first);
        // Monday to Friday of one week: Monday to Thursday and the bar of the end date.
        dlg.startPicker()->SetValue(wxDateTime(29, wxDateTime::Jan, 2024));
        dlg.endPicker()->SetValue(wxDateTime(2, wxDateTime::Feb, 2024));
        dlg.updatePreview();
        ASSERT_NE(dlg.previewBitmap(), first);
        EXPECT_EQ(dlg.previewBitmap()->GetWidth(), dlg.chartistCopy()->getChart()->calcWidth(20, 24));
    });
    EXPECT_EQ(view->getChart()->numVisibleBars(), 30u) << "the chart on screen is not touched";
}

TEST_F(ExportTest, ThePreviewShowsTheWholeImageScaledToFit)
{
    // A year of bars is far wider than the dialog.
    storeBars(260);
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    DlgExport dlg(view->getChartist(), frameOf(view));
    dlgtest::runModal(dlg, [&](wxDialog&) {
        WndBitmapView* preview = nullptr;
        for (wxWindow* child : dlg.GetChildren())
            if (auto* view = dynamic_cast<WndBitmapView*>(child))
                preview = view;
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(dlg.previewBitmap(), nullptr);
        const wxImage image = dlg.previewBitmap()->ConvertToImage();
        const wxSize client = preview->GetClientSize();
        ASSERT_GT(image.GetWidth(), client.x) << "the case of a wide image";
        const wxRect at = preview->shownRect();
        EXPECT_TRUE(wxRect(client).Contains(at)) << "whole, inside the window";
        EXPECT_TRUE(at.width == client.x || at.height == client.y) << "as large as fits";
        EXPECT_NEAR(double(at.width) / at.height, double(image.GetWidth()) / image.GetHeight(), 0.02);

        tvltest::settleForShot();
        const wxString path = shot("export_preview_scaled.png");
        ASSERT_TRUE(tvltest::saveWindowShot(preview, path));
        const wxImage shown = load(path);
        const wxPoint origin = preview->ClientToScreen(wxPoint(0, 0)) - preview->GetScreenPosition();
        const wxImage drawn = shown.GetSubImage(wxRect(at.GetTopLeft() + origin, at.GetSize()));
        EXPECT_LT(meanDifference(drawn, image.Scale(at.width, at.height, wxIMAGE_QUALITY_HIGH)), 3.0)
            << "the picture in the window is the image, scaled";
    });
}

TEST_F(ExportTest, AChartWithoutBarsIsRefusedWithAMessage)
{
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    const CtPriceHistory* none = view->getChart()->getCalc()->prices();
    ASSERT_TRUE(!none || none->numBars() == 0);
    command(frameOf(view), ID_EXPORT_CHART);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The chart has no price bars to export.");
    // The dialog itself survives such a chart too.
    DlgExport dlg(view->getChartist(), frameOf(view));
    answerFiles({file("none.png")});
    dlgtest::runModal(dlg, [&](wxDialog&) {
        EXPECT_EQ(dlg.previewBitmap(), nullptr);
        dlg.save();
    });
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(boxes.back().text, "There is no chart image to save.");
}

TEST_F(ExportTest, AnImageWiderThanTheToolkitCanDrawKeepsTheNewestBars)
{
    storeBars(5000);
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    CtObjectSmartPtr<CtChartist> copy(new CtChartist(*view->getChartist()));
    wxBitmap image;
    ASSERT_EQ(CtChartImage::render(*copy, 0, 4999, image), 0);
    EXPECT_EQ(image.GetWidth(), CtExportRules::kMaxImageSide);
    EXPECT_EQ(image.GetHeight(), copy->getChart()->chartHeight());
    EXPECT_EQ(copy->getChart()->lastVisibleBar(), 4999u);
    EXPECT_LT(copy->getChart()->numVisibleBars(), 5000u);
}

// A PNG holds the bitmap's pixels as opaque RGB rows, whether the bitmap keeps them as the
// surface it was painted into or with an alpha channel of its own.
TEST_F(ExportTest, APngHoldsTheBitmapsPixelsAsRgbRows)
{
    // Rows are turned into RGB a few pixels at a time and the rest one by one: widths of a
    // single step and of many steps with a rest.
    for (const auto& [depth, width] : {std::pair{24, 37}, std::pair{24, 6}, std::pair{32, 37}}) {
        SCOPED_TRACE(testing::Message() << depth << " bits, " << width << " pixels wide");
        wxBitmap bitmap(width, 21, depth);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(10, 120, 230)));
            dc.DrawRectangle(3, 2, 11, 7);
            dc.SetBrush(wxBrush(wxColour(250, 5, 60)));
            dc.DrawRectangle(width - 1, 20, 1, 1);
        }
        const wxString path = file("pixels.png");
        ASSERT_TRUE(CtChartImage::save(bitmap, path, wxBITMAP_TYPE_PNG));
        EXPECT_EQ(pngColourType(path), 2);
        const wxImage back = load(path);
        ASSERT_EQ(back.GetSize(), wxSize(width, 21));
        EXPECT_FALSE(back.HasAlpha());
        EXPECT_EQ(meanDifference(back, bitmap.ConvertToImage()), 0.0);
        EXPECT_EQ(wxColour(back.GetRed(5, 4), back.GetGreen(5, 4), back.GetBlue(5, 4)), wxColour(10, 120, 230));
        EXPECT_EQ(wxColour(back.GetRed(1, 15), back.GetGreen(1, 15), back.GetBlue(1, 15)), *wxWHITE);
        const int x = width - 1;
        EXPECT_EQ(wxColour(back.GetRed(x, 20), back.GetGreen(x, 20), back.GetBlue(x, 20)), wxColour(250, 5, 60));
        // A file that cannot be written is no success.
        EXPECT_FALSE(CtChartImage::save(bitmap, file("missing/pixels.png"), wxBITMAP_TYPE_PNG));
    }
}

#include "ct_data_interfaces.h"
#include "ct_errors.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {

// A view whose frame may refuse to close, as a chart frame with unsaved changes would.
class FrameView : public CtView {
public:
    int createWindow() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "untitled");
        frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
            if (veto && event.CanVeto())
                event.Veto();
            else
                frame->Destroy();
        });
        window = frame;
        return eNoError;
    }
    wxFrame* frame = nullptr;
    bool veto = false;
};

} // namespace

TEST(ViewWindow, TitleShowAndCloseActOnTheFrame)
{
    CtObjectSmartPtr<FrameView> view(new FrameView);
    ASSERT_EQ(view->createWindow(), eNoError);
    EXPECT_TRUE(view->isValid());

    EXPECT_EQ(view->setTitle("IBM - Daily"), eNoError);
    EXPECT_EQ(view->frame->GetTitle(), "IBM - Daily");
    EXPECT_EQ(view->showWindow(true), eNoError);
    EXPECT_TRUE(view->frame->IsShown());
    EXPECT_EQ(view->activate(), eNoError);
    EXPECT_EQ(view->showWindow(false), eNoError);
    EXPECT_FALSE(view->frame->IsShown());

    // A copy (Create Copy of a chart) has no frame until it makes its own.
    CtObjectSmartPtr<FrameView> copy(new FrameView(*view));
    EXPECT_FALSE(copy->isValid());
    EXPECT_EQ(copy->setTitle("copy"), eWindowDoesNotExists);
    EXPECT_EQ(view->frame->GetTitle(), "IBM - Daily");

    view->veto = true;
    EXPECT_EQ(view->closeWindow(), eFailedToCloseWindow);
    view->veto = false;
    EXPECT_EQ(view->closeWindow(), eNoError);
}

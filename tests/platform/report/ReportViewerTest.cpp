/*
 * Drives ReportViewer over documents built in memory and checks page moves, drawing on demand,
 * zoom and keys. ViewerTest shows a 500-page document in an 800 by 600 window before each test,
 * and ViewerKeys reuses that set-up for a table of key presses. Page numbers start at 1, and 0
 * means that there is no page. numberedPages fills the documents directly, so no data set or
 * report layout is involved.
 */
#include "platform/report/Document.h"
#include "platform/report/ReportViewer.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kv::report;

namespace {

// A document of `pages` pages, each with its number as its only text.
std::shared_ptr<Document> numberedPages(int pages)
{
    auto doc = std::make_shared<Document>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    // Text operations refer to their font by its index in the document, so the font has to be
    // entered there before any operation uses it.
    const quint16 f = quint16(doc->fontIndex(font));
    for (int p = 1; p <= pages; ++p) {
        PageOp op;
        op.font = f;
        op.rect = QRectF(10, 10, 50, 6);
        op.text = QString::number(p);
        doc->pages.push_back(Page{{op}});
    }
    return doc;
}

class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        viewer.resize(800, 600);
        viewer.setDocument(numberedPages(500));
        viewer.show();
        // Lets the pending show and paint events run now, so that a first drawing does not fall
        // into the middle of a test's counting.
        QApplication::processEvents();
    }
    ReportViewer viewer;
};

TEST_F(ViewerTest, OnlyThePageOnScreenIsDrawn)
{
    // Given a 500-page report on screen
    const int drawnAtOpen = viewer.renderCount();
    // At most one: the first page may or may not have been painted by now, so later counts are
    // taken relative to this one.
    EXPECT_LE(drawnAtOpen, 1);
    EXPECT_EQ(viewer.statusText(), QStringLiteral("Página 1 de 500"));

    // When the user goes to the last page, that page alone is drawn
    viewer.lastPage();
    // Asking for the image forces the drawing without waiting for a paint event. The second
    // request below must be met from the image already drawn.
    viewer.pageImage();
    EXPECT_EQ(viewer.renderCount(), drawnAtOpen + 1);
    EXPECT_EQ(viewer.currentPage(), 500);
    // and asking again draws nothing more
    viewer.pageImage();
    EXPECT_EQ(viewer.renderCount(), drawnAtOpen + 1);
}

TEST_F(ViewerTest, PageMovesClampAndAreSignalled)
{
    QSignalSpy pages(&viewer, &ReportViewer::pageChanged);
    QSignalSpy status(&viewer, &ReportViewer::statusChanged);
    viewer.gotoPage(3);
    viewer.gotoPage(9999);
    viewer.gotoPage(-4);
    viewer.priorPage(); // already first: nothing
    // Four moves give three signals: 3 stays 3, 9999 becomes 500, -4 becomes 1, and going back
    // from page 1 changes nothing.
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages[0][0].toInt(), 3);
    EXPECT_EQ(pages[1][0].toInt(), 500);
    EXPECT_EQ(pages[2][0].toInt(), 1);
    EXPECT_EQ(status.last()[0].toString(), QStringLiteral("Página 1 de 500"));
}

TEST_F(ViewerTest, ZoomModesSetTheScale)
{
    viewer.setZoomPercentage(50);
    EXPECT_DOUBLE_EQ(viewer.zoom(), 0.5);
    viewer.setZoomMode(ReportViewer::ZoomMode::PageWidth);
    const double width = viewer.zoom();
    viewer.setZoomMode(ReportViewer::ZoomMode::WholePage);
    const double whole = viewer.zoom();
    // A portrait page in a landscape window: the whole page is smaller than the page width
    EXPECT_LT(whole, width);
    // The dead space is left free on both sides, hence twice. The viewport is measured in
    // WholePage mode but also checked against the PageWidth scale, so its width must be the same
    // in both modes, within the one pixel allowed.
    const int area = viewer.viewport()->width() - 2 * viewer.deadSpace();
    EXPECT_NEAR(width * mmToPixels(210), area, 1.0);
    EXPECT_NEAR(whole * mmToPixels(297), viewer.viewport()->height() - 2 * viewer.deadSpace(), 1.0);
}

// One key press: where the viewer stands before it and where it must stand after it. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct KeyCase
{
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int startPage;
    bool startAtBottom;
    int page;          // after the key
    const char *where; // "top", "bottom" or "middle"
};

class ViewerKeys : public ViewerTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(ViewerKeys, MoveAsTheViewerKeysDo)
{
    const KeyCase &c = GetParam();
    viewer.setZoomPercentage(100); // taller than the window, so it scrolls
    viewer.gotoPage(c.startPage);
    if (c.startAtBottom)
        viewer.scrollToBottom();
    else
        viewer.scrollToTop();

    // The key counts as handled even when nothing moves, as with PageUp at the top of page 1.
    EXPECT_TRUE(viewer.handleKey(c.key, c.modifiers));

    EXPECT_EQ(viewer.currentPage(), c.page);
    // The top is asked first, so a page short enough to be at both ends would be reported as
    // "top".
    const QString where = viewer.atTop() ? QStringLiteral("top")
        : viewer.atBottom()              ? QStringLiteral("bottom")
                                         : QStringLiteral("middle");
    EXPECT_EQ(where, QString::fromLatin1(c.where));
}

// PageDown and PageUp turn the page only from its edge, and land on the edge that continues the
// reading. Ctrl+Home and Ctrl+End change the page but keep the scroll position: from the bottom of
// page 7, Ctrl+Home ends at the bottom of page 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, ViewerKeys,
    ::testing::Values(
        KeyCase{"PageDownScrollsInsideThePage", Qt::Key_PageDown, {}, 2, false, 2, "middle"},
        KeyCase{"PageDownAtTheBottomTurnsToTheNextTop", Qt::Key_PageDown, {}, 2, true, 3, "top"},
        KeyCase{"PageUpAtTheTopTurnsToThePriorBottom", Qt::Key_PageUp, {}, 2, false, 1, "bottom"},
        KeyCase{"PageUpOnTheFirstPageStays", Qt::Key_PageUp, {}, 1, false, 1, "top"},
        KeyCase{"CtrlHomeGoesToTheFirstPage", Qt::Key_Home, Qt::ControlModifier, 7, true, 1, "bottom"},
        KeyCase{"CtrlEndGoesToTheLastPage", Qt::Key_End, Qt::ControlModifier, 7, false, 500, "top"},
        KeyCase{"HomeScrollsToTheTop", Qt::Key_Home, {}, 7, true, 7, "top"},
        KeyCase{"EndScrollsToTheBottom", Qt::Key_End, {}, 7, false, 7, "bottom"},
        KeyCase{"DownScrollsOneStep", Qt::Key_Down, {}, 7, false, 7, "middle"}),
    [](const ::testing::TestParamInfo<KeyCase> &c) { return std::string(c.param.name); });

// With no pages the current page is 0 rather than 1, and lastPage() must leave it there instead of
// clamping into an empty range.
TEST(ViewerEmpty, AReportWithoutPagesShowsNoPage)
{
    ReportViewer viewer;
    viewer.setDocument(std::make_shared<Document>());
    EXPECT_EQ(viewer.currentPage(), 0);
    EXPECT_TRUE(viewer.pageImage().isNull());
    viewer.lastPage();
    EXPECT_EQ(viewer.currentPage(), 0);
}

} // namespace

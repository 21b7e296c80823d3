/*
 * Shows a report on screen and lets the user page, zoom and print. Execute stores the report and
 * opens the window modally; the pages are generated only when the page box NumEdit1 receives the
 * focus, and Executed stops a second generation during the same showing. The viewer and the print
 * button share the resulting document. The page box is the centre of keyboard use: its key presses
 * pass through an event filter to the viewer, and the focus returns to it after a zoom change.
 */
#include "framework/reports/U_Preview.h"

#include "platform/report/ReportOutput.h"
#include "platform/ui/Guarded.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

using namespace kv::ui;
using kv::report::ReportViewer;

namespace {

// The percentage counts only in Percentage mode; the other two modes leave it at 0.
struct Zoom
{
    const char *texto;
    ReportViewer::ZoomMode modo;
    int percentual;
};

// The position in this table is the index in the combo box, so both follow one order: index 4 is
// "25%" and sets 25. Page width must stay first, because FormShow selects index 0 together with
// that mode.
const Zoom kZooms[] = {
    {"Largura da Página", ReportViewer::ZoomMode::PageWidth, 0},
    {"Página Inteira", ReportViewer::ZoomMode::WholePage, 0},
    {"Tamanho Normal", ReportViewer::ZoomMode::Percentage, 100},
    {"10%", ReportViewer::ZoomMode::Percentage, 10},
    {"25%", ReportViewer::ZoomMode::Percentage, 25},
    {"50%", ReportViewer::ZoomMode::Percentage, 50},
    {"75%", ReportViewer::ZoomMode::Percentage, 75},
    {"100%", ReportViewer::ZoomMode::Percentage, 100},
    {"150%", ReportViewer::ZoomMode::Percentage, 150},
};

// The bar must already have its layout, since the button is added through barra->layout(). Buttons
// appear in the order of the calls.
SpeedButton *botao(Panel *barra, const QString &nome, const QString &texto, const QString &dica)
{
    auto *b = new SpeedButton(barra, nome, texto);
    b->SetHint(dica);
    barra->layout()->addWidget(b);
    return b;
}

} // namespace

TF_Preview::TF_Preview(QWidget *owner)
    : Window(owner, QStringLiteral("F_Preview"))
{
    SetCaption(QStringLiteral("Visualização"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new Panel(this, QStringLiteral("Panel1"));
    auto *barra = new QHBoxLayout(Panel1);
    barra->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(Panel1);
    B_Sair = botao(Panel1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                   QStringLiteral("Fechar a janela"));
    B_Imprime = botao(Panel1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                      QStringLiteral("Imprimir o relatório"));
    SpeedButton3 = botao(Panel1, QStringLiteral("SpeedButton3"), QStringLiteral("|<"),
                         QStringLiteral("Primeira página"));
    SpeedButton4 = botao(Panel1, QStringLiteral("SpeedButton4"), QStringLiteral("<"),
                         QStringLiteral("Página anterior"));
    SpeedButton5 = botao(Panel1, QStringLiteral("SpeedButton5"), QStringLiteral(">"),
                         QStringLiteral("Próxima página"));
    SpeedButton6 = botao(Panel1, QStringLiteral("SpeedButton6"), QStringLiteral(">|"),
                         QStringLiteral("Última página"));
    Label1 = new Label(Panel1, QStringLiteral("Label1"), QStringLiteral("Paginação"));
    barra->addWidget(Label1);
    NumEdit1 = new TNumEdit(Panel1, QStringLiteral("NumEdit1"));
    NumEdit1->SetHint(QStringLiteral("Ir para a página ..."));
    NumEdit1->SetAlignment(Qt::AlignHCenter);
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(true);
    NumEdit1->SetValue(1);
    NumEdit1->setFixedWidth(60);
    barra->addWidget(NumEdit1);
    Label2 = new Label(Panel1, QStringLiteral("Label2"), QStringLiteral("Zoom"));
    barra->addWidget(Label2);
    AdrockComboBox1 = new ComboBox(Panel1, QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->SetHint(QStringLiteral("Zoom"));
    QStringList textos;
    // Filled from the same table that AdrockComboBox1Change reads, so texts and modes cannot drift
    // apart.
    for (const Zoom &z : kZooms)
        textos << QString::fromUtf8(z.texto);
    AdrockComboBox1->SetItems(textos);
    barra->addWidget(AdrockComboBox1);
    barra->addStretch(1);

    ppViewer1 = new ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setDeadSpace(30);
    ppViewer1->setPageColor(palette().color(QPalette::Base));
    ppViewer1->setZoomMode(ReportViewer::ZoomMode::PageWidth);
    ppViewer1->setFocusPolicy(Qt::ClickFocus);
    layout->addWidget(ppViewer1, 1);
    L_Status = new Label(this, QStringLiteral("L_Status"));
    layout->addWidget(L_Status);

    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Imprime1 = new MenuItem(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("Imprime"),
                            QKeySequence(Qt::CTRL | Qt::Key_P));
    IrParaPagina1 = new MenuItem(PopupMenu1, QStringLiteral("IrParaPagina1"),
                                 QStringLiteral("Ir para página ..."),
                                 QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = new MenuItem(PopupMenu1, QStringLiteral("Zoom1"), QStringLiteral("Zoom"),
                         QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = new MenuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("Sair"),
                         QKeySequence(Qt::Key_Escape));
    // These two entries are tied to the buttons instead of having handlers of their own, so
    // printing and closing are coded once.
    Imprime1->clicks(*B_Imprime);
    Sair1->clicks(*B_Sair);
    IrParaPagina1->OnClick = [this] { IrParaPagina1Click(); };
    Zoom1->OnClick = [this] { Zoom1Click(); };
    // With this policy Qt emits a signal instead of showing a menu itself. The point arrives in
    // window coordinates, hence mapToGlobal before the popup.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });

    B_Sair->OnClick = [this] { B_SairClick(); };
    B_Imprime->OnClick = [this] { B_ImprimeClick(); };
    SpeedButton3->OnClick = [this] { ppViewer1->firstPage(); };
    SpeedButton4->OnClick = [this] { ppViewer1->priorPage(); };
    SpeedButton5->OnClick = [this] { ppViewer1->nextPage(); };
    SpeedButton6->OnClick = [this] { ppViewer1->lastPage(); };
    NumEdit1->OnEnter = [this] { NumEdit1Enter(); };
    NumEdit1->OnExit = [this] { NumEdit1Exit(); };
    // The filter sees the box's key presses before the box does, which is how Enter and the
    // viewer's keys can be taken from it.
    NumEdit1->installEventFilter(this);
    AdrockComboBox1->OnChange = [this] { AdrockComboBox1Change(); };
    // Keeps the box in step when the page changes by other means, such as the four navigation
    // buttons.
    connect(ppViewer1, &ReportViewer::pageChanged, this,
            [this](int pagina) { NumEdit1->SetValue(pagina); });
    connect(ppViewer1, &ReportViewer::statusChanged, this,
            [this](const QString &texto) { L_Status->SetCaption(texto); });
    OnShow = [this] { FormShow(); };

    setWindowState(Qt::WindowMaximized);
    resize(1000, 700);
}

TF_Preview::~TF_Preview() = default;

// Only the address is kept, so the report must live until this modal call returns. Nothing is
// generated here.
int TF_Preview::Execute(kv::report::Report &Report)
{
    m_report = &Report;
    return ShowModal();
}

void TF_Preview::FormShow()
{
    // Cleared before the focus moves, so each showing generates its report afresh, even if the
    // window still holds a document from the last one.
    Executed = false;
    // Entry 0 of the combo and the viewer's mode are set side by side, so that they agree at the
    // start.
    AdrockComboBox1->SetItemIndex(0);
    ppViewer1->setZoomMode(ReportViewer::ZoomMode::PageWidth);
    // The page box is the first control that takes the focus: entering it generates. Shown
    // again, it may still be the active control and get no new entry.
    if (ActiveControl() == NumEdit1)
        NumEdit1Enter();
    else
        SetActiveControl(NumEdit1);
}

void TF_Preview::B_SairClick()
{
    Close();
}

void TF_Preview::B_ImprimeClick()
{
    // Covers a print request made before the page box was ever entered. With no report set,
    // nothing is generated and the second test skips the printing.
    if (!m_documento)
        NumEdit1Enter();
    if (m_documento)
        kv::report::printDocument(*m_documento);
}

void TF_Preview::NumEdit1Enter()
{
    // Entering the box happens many times in one showing, for instance after each zoom change;
    // only the first entry does the work.
    if (Executed || !m_report)
        return;
    // The document goes to the viewer before the current page is asked for. Executed is set last,
    // so if the generation throws, the next entry tries again.
    m_documento = m_report->generate();
    ppViewer1->setDocument(m_documento);
    NumEdit1->SetValue(ppViewer1->currentPage());
    Executed = true;
}

void TF_Preview::vaiParaPaginaDigitada()
{
    // The page viewer counts whole pages, so any fraction in the box's value is cut off.
    ppViewer1->gotoPage(int(NumEdit1->Value()));
    // A number past the last page lands on the last one: the box says where the viewer is.
    NumEdit1->SetValue(ppViewer1->currentPage());
}

// Leaving the box counts as confirming the number, so a typed page is applied without Enter too.
void TF_Preview::NumEdit1Exit()
{
    vaiParaPaginaDigitada();
}

// Setting key to 0 tells eventFilter that the press was used. Both the main and the keypad Enter
// go to the typed page; other keys are offered to the viewer with the state of Ctrl, and those it
// does not take remain for the box, digits among them if the viewer leaves them.
void TF_Preview::NumEdit1KeyDown(int &key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        vaiParaPaginaDigitada();
        key = 0;
        return;
    }
    if (ppViewer1->handleKey(key, shift & Qt::ControlModifier))
        key = 0;
}

void TF_Preview::AdrockComboBox1Change()
{
    const int i = AdrockComboBox1->ItemIndex();
    // Rules out an index of -1, as when nothing is selected, before it is used on the table.
    if (i < 0 || i >= int(std::size(kZooms)))
        return;
    if (kZooms[i].modo == ReportViewer::ZoomMode::Percentage)
        ppViewer1->setZoomPercentage(kZooms[i].percentual);
    else
        ppViewer1->setZoomMode(kZooms[i].modo);
    // Gives the focus back to the page box, because the event filter passes keys to the viewer
    // only from there.
    SetActiveControl(NumEdit1);
}

// Only moves the focus; the page changes when the user confirms a number with Enter or leaves the
// box.
void TF_Preview::IrParaPagina1Click()
{
    SetActiveControl(NumEdit1);
}

// Moves the focus to the zoom list; choosing an entry there sends it back to the page box.
void TF_Preview::Zoom1Click()
{
    SetActiveControl(AdrockComboBox1);
}

bool TF_Preview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // A local copy, so the handler can mark the key as used without touching the Qt event.
        int key = k->key();
        runGuarded([&] { NumEdit1KeyDown(key, k->modifiers()); });
        // Returning true ends the event here, so the box never sees a key already used. Everything
        // else continues to the base class.
        if (key == 0)
            return true;
    }
    return Window::eventFilter(watched, event);
}

/*
 * Switches a window's controls between usable and blocked, lines up a tool bar and exports a grid
 * to a workbook. Both walks get a container's direct children from its window, recurse into nested
 * containers and choose an action by inherited kind. HabilitaEdicaoControles leaves editors to
 * HabilitaEdicaoControle, which looks them up in a table by exact kind. The export settles the
 * file name first and derives the format from its extension.
 */
#include "framework/U_Funcoes_Interface.h"

#include "platform/core/Errors.h"
#include "platform/grid/GridExport.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Window.h"

#include <QFileInfo>

#include <array>

using namespace kv::ui;

namespace {

std::vector<Control *> filhos(const Control &container)
{
    // The window keeps the list of controls: a window is asked about itself, another control
    // through its owner. With no window the list is empty, so the walks do nothing.
    const Window *janela = dynamic_cast<const Window *>(&container);
    if (!janela)
        janela = container.owner();
    if (!janela)
        return {};
    return janela->controlsOf(container.object());
}

bool algumDe(const Control &c, std::initializer_list<const ControlKind *> kinds)
{
    for (const ControlKind *k : kinds) {
        if (c.inheritsKind(*k))
            return true;
    }
    return false;
}

// What HabilitaEdicaoControle does per exact class.
struct RegraEdicao
{
    const ControlKind *kind;
    bool mexeEmEnabledETabStop; // the pack's data-aware memo keeps both
    bool tabStopQuandoBloqueado; // memos keep their tab stop when read-only
};

const std::array<RegraEdicao, 11> &regrasEdicao()
{
    // An editor kind without a row is left untouched, even when the walk passes it on by
    // inheritance: TNumEdit descends from CustomEdit but has no row of its own.
    static const std::array<RegraEdicao, 11> regras{{
        {&kinds::Edit, true, false},
        {&kinds::DBEdit, true, false},
        {&kinds::Memo, true, true},
        {&kinds::DBMemo, true, true},
        {&kinds::PackDateEdit, true, false},
        {&kinds::PackDBDateEdit, true, false},
        {&kinds::DBLookupComboBox, true, false},
        {&kinds::RxDateEdit, true, false},
        {&kinds::PackDBCalcEdit, true, false},
        {&kinds::DBComboBox, true, false},
        {&kinds::PackDBMemo, false, false},
    }};
    return regras;
}

} // namespace

void HabilitaControles(Control &container, bool habilita)
{
    for (Control *c : filhos(container)) {
        // The children are set first and the container's own kind is tested afterwards, so a radio
        // group that holds controls is itself enabled or disabled as well.
        if (c->inheritsKind(kinds::WinControl) && !filhos(*c).empty())
            HabilitaControles(*c, habilita);
        // Tested before the broader CustomEdit, so that a kind matching both becomes read-only and
        // is not disabled.
        if (algumDe(*c, {&kinds::Edit, &kinds::DBEdit}))
            c->SetReadOnly(!habilita);
        else if (algumDe(*c, {&kinds::CustomEdit, &kinds::Button, &kinds::SpeedButton,
                              &kinds::CustomRadioGroup, &kinds::CustomCheckBox,
                              &kinds::PackRadioGroup, &kinds::PackDBRadioGroup,
                              &kinds::PackDateEdit, &kinds::PackDBDateEdit,
                              &kinds::DBLookupComboBox, &kinds::PackGrid,
                              &kinds::PackDBCheckBox}))
            c->SetEnabled(habilita);
    }
}

void HabilitaEdicaoControles(Control &container, int habilita)
{
    // Every value other than 1 blocks the controls, not just 0.
    const bool edita = habilita == 1;
    for (Control *c : filhos(container)) {
        // With two or more children the container's own kind is not tested. With exactly one, the
        // container is tested and that child is not visited.
        if (c->inheritsKind(kinds::WinControl) && filhos(*c).size() > 1) {
            HabilitaEdicaoControles(*c, habilita);
            continue;
        }
        if (algumDe(*c, {&kinds::CustomEdit, &kinds::PackDateEdit, &kinds::PackDBDateEdit,
                         &kinds::DBLookupComboBox, &kinds::PackDBCalcEdit, &kinds::DBComboBox}))
            HabilitaEdicaoControle(*c, edita);
        else if (algumDe(*c, {&kinds::Button, &kinds::SpeedButton, &kinds::CustomRadioGroup,
                              &kinds::CustomCheckBox, &kinds::PackRadioGroup}))
            c->SetEnabled(edita);
        else if (c->inheritsKind(kinds::PackDBRadioGroup))
            c->SetReadOnly(!edita);
    }
}

void HabilitaEdicaoControle(Control &controle, bool habilita)
{
    for (const RegraEdicao &regra : regrasEdicao()) {
        if (!controle.isKind(*regra.kind))
            continue;
        if (habilita) {
            if (regra.mexeEmEnabledETabStop) {
                controle.SetEnabled(true);
                controle.SetTabStop(true);
            }
            controle.SetReadOnly(false);
            controle.SetColor(colors::white());
        } else {
            // Read-only editors stay enabled so that their text can still be selected.
            controle.SetReadOnly(true);
            if (regra.mexeEmEnabledETabStop)
                controle.SetTabStop(regra.tabStopQuandoBloqueado);
            controle.SetColor(colors::menu());
        }
        return;
    }
}

void OrganizaToolBar(Control &toolBar)
{
    const std::vector<Control *> controles = filhos(toolBar);
    const int n = int(controles.size());
    int x = 0;
    // Each pass places the first control that carries the current Tag. Tags 1, 0, 2 with widths
    // 30, 20, 40 end up at x 20, 0 and 50. An invisible control uses up its Tag without taking
    // width; a repeated Tag, or one outside 0 to n-1, leaves its control where it was.
    for (int tag = 0; tag < n; ++tag) {
        for (Control *c : controles) {
            if (c->Tag != tag)
                continue;
            if (c->Visible() && c->widget()) {
                QWidget *w = c->widget();
                w->move(x, w->y());
                x += w->width();
            }
            break;
        }
    }
}

QString EscolheArquivoExcel()
{
    FileRequest pedido;
    pedido.mode = FileRequest::Mode::Save;
    pedido.filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    pedido.title = QStringLiteral("Exportar dados do grid");
    pedido.defaultExt = QStringLiteral("Null");
    const QString arquivo = Dialogs::saveFileName(pedido);
    if (arquivo.isEmpty())
        return {};
    if (QFileInfo::exists(arquivo)
        && !Dialogs::confirm(QStringLiteral("Arquivo já existe. Deseja substituí-lo?")))
        return {};
    return arquivo;
}

void ExportaGridExcel(const kv::grid::GridView &grid)
{
    const QString arquivo = EscolheArquivoExcel();
    if (arquivo.isEmpty())
        return;
    // Upper-cased so that "xls" and "XLS" choose the same format. Any other extension, or none,
    // throws before the export starts.
    const QString extensao = QFileInfo(arquivo).suffix().toUpper();
    kv::grid::WorkbookFormat formato;
    if (extensao == QLatin1String("XLS"))
        formato = kv::grid::WorkbookFormat::Xls;
    else if (extensao == QLatin1String("XLSX"))
        formato = kv::grid::WorkbookFormat::Xlsx;
    else
        throw kv::Error(QStringLiteral("Extensão de arquivo não suportada!"));
    kv::grid::exportGrid(grid, arquivo, formato);
    Dialogs::information(QStringLiteral("Exportação do grid concluída."));
}

/*
 * Prints the inconsistency list straight from the window's own query, with a layout of its own
 * instead of the shared frame. The constructor places every band and item; company and period stay
 * blank until BeforePrint copies them from the window. The report keeps a reference to the window
 * and a pointer to its query, so the window must outlive it.
 */
#include "framework/reports/RelatorioInconsistencias.h"

#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

using namespace kv::report;

namespace {

// One printed column, in millimetres. The header captions and the detail fields are both built
// from this table, so they stay aligned when a position changes. Columns are 2 mm apart (Chave
// ends at 36 + 22 = 58, Espécie starts at 60) and the last ends at 104 + 86 = 190, the full width
// used by the lines. The captions hold accents and are read as UTF-8; the field names are plain
// ASCII.
struct Coluna
{
    const char *titulo;
    const char *campo;
    double left;
    double width;
};

// DESCRICAO_ERRO prints whole as a memo: the grid only shows its first 250 characters.
constexpr Coluna kColunas[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 14},   {"Data", "DATA", 16, 18},
    {"Chave", "CHAVE", 36, 22},             {"Espécie", "ESPECIE", 60, 16},
    {"Documento", "DOCUMENTO", 78, 24},     {"Descrição", "DESCRICAO_ERRO", 104, 86},
};

// Adds a label with a fixed height of 5 and returns it, so a caller can keep its address or adjust
// it further.
Label &rotulo(Band &band, const QString &nome, const QString &texto, double left, double top,
              double width, bool negrito = false)
{
    auto &l = band.add<Label>(nome);
    l.setCaption(texto);
    l.setGeometry(left, top, width, 5);
    if (negrito) {
        QFont f = l.font();
        f.setBold(true);
        l.setFont(f);
    }
    return l;
}

} // namespace

RelatorioInconsistencias::RelatorioInconsistencias(TF_ProcessarContabilizacaoInconsistencia &janela)
    : Report(QStringLiteral("Relatorio"))
    , m_janela(janela)
{
    setTitle(QStringLiteral("Relação Inconsistências Contabilização"));
    kv::db::DataSet *ds = &janela.Q_Inconsistencia;
    setDataSet(ds);

    // The 30 mm are shared out from the top: title 0 to 8, company from 10, period from 16, column
    // captions 24 to 29, and the line in the last millimetre.
    Band &cabecalho = addBand(BandType::PageHeader, QStringLiteral("ppHeaderBand1"), 30);
    Label &titulo = rotulo(cabecalho, QStringLiteral("ppLabel1"),
                           QStringLiteral("Relação Inconsistências Contabilização"), 0, 0, 190);
    titulo.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont grande = titulo.font();
    grande.setPointSizeF(12);
    grande.setBold(true);
    titulo.setFont(grande);
    // Replaces the height of 5 that rotulo gives, to make room for the 12-point title.
    titulo.setHeight(8);
    rotulo(cabecalho, QStringLiteral("ppLabel2"), QStringLiteral("Empresa:"), 0, 10, 18, true);
    // Created empty; RelatorioBeforePrint fills this label and pplbPeriodo through the stored
    // pointers.
    pplbEmpresa = &rotulo(cabecalho, QStringLiteral("pplbEmpresa"), {}, 19, 10, 120);
    rotulo(cabecalho, QStringLiteral("ppLabel3"), QStringLiteral("Período:"), 0, 16, 18, true);
    pplbPeriodo = &rotulo(cabecalho, QStringLiteral("pplbPeriodo"), {}, 19, 16, 120);
    int n = 0;
    for (const Coluna &c : kColunas)
        rotulo(cabecalho, QStringLiteral("ppTitulo%1").arg(++n), QString::fromUtf8(c.titulo), c.left, 24,
               c.width, true);
    auto &linha = cabecalho.add<Shape>(QStringLiteral("ppLine1"));
    linha.setGeometry(0, 29, 190, 1);

    Band &detalhe = addBand(BandType::Detail, QStringLiteral("ppDetailBand1"), 5);
    n = 0;
    for (const Coluna &c : kColunas) {
        const QString nome = QStringLiteral("ppDBText%1").arg(++n);
        // The string_view makes this compare the characters; two plain char pointers would compare
        // addresses. The casts give both branches one type, so the shared settings below apply to
        // memo and text alike.
        DataItem *item = c.campo == std::string_view("DESCRICAO_ERRO")
            ? static_cast<DataItem *>(&detalhe.add<DBMemo>(nome))
            : static_cast<DataItem *>(&detalhe.add<DBText>(nome));
        item->setDataSet(ds);
        item->setFieldName(QString::fromLatin1(c.campo));
        // 0.5 + 4.5 fills the 5 mm band exactly; the memo may grow beyond that for a long error
        // text.
        item->setGeometry(c.left, 0.5, c.width, 4.5);
    }

    Band &rodape = addBand(BandType::PageFooter, QStringLiteral("ppFooterBand1"), 7);
    auto &linhaRodape = rodape.add<Shape>(QStringLiteral("ppLine2"));
    linhaRodape.setGeometry(0, 0, 190, 1);
    rotulo(rodape, QStringLiteral("ppLabel4"), QStringLiteral("KALVO - Sistemas Corporativos"), 0, 1.5, 70);
    rotulo(rodape, QStringLiteral("ppLabel5"), QStringLiteral("Emissão:"), 100, 1.5, 14);
    auto &data = rodape.add<SysData>(QStringLiteral("ppSystemVariable1"));
    data.setGeometry(114, 1.5, 34, 5);
    rotulo(rodape, QStringLiteral("ppLabel6"), QStringLiteral("Pag.:"), 160, 1.5, 10);
    auto &pagina = rodape.add<SysData>(QStringLiteral("ppSystemVariable2"));
    pagina.setData(SysDataKind::PageNumber);
    pagina.setGeometry(170, 1.5, 20, 5);
    pagina.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The lambda holds this object's address, so the report must stay where it is until printing
    // is over.
    BeforePrint = [this](Report &) { RelatorioBeforePrint(); };
}

// Reads the window's values when printing starts, so changes made to them after construction still
// reach the header.
void RelatorioInconsistencias::RelatorioBeforePrint()
{
    pplbEmpresa->setCaption(m_janela.sEmpresaContabil);
    pplbPeriodo->setCaption(m_janela.sPeriodoContabil);
}

// The report lives only for this call, which keeps it within the lifetime of the window it refers
// to.
void ImprimeRelatorioInconsistencias(TF_ProcessarContabilizacaoInconsistencia &janela)
{
    RelatorioInconsistencias relatorio(janela);
    relatorio.print();
}

/*
 * Builds the printed list of payable titles and fills in its totals at print time. The constructor
 * lays out the bands from one column table, which drives the headings, the detail fields and the
 * summary alike, and copies in the boxes, company and user given. What depends on the data waits
 * for the BeforePrint handler, which loads the logo, completes the number formats and adds up the
 * value columns. The data set is shared with the caller, not copied.
 */
#include "payables/RelatorioTitulosPagar.h"

#include "framework/reports/MolduraRelatorio.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Money.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/report/ReportItems.h"

using namespace kv::report;

namespace {

// One printed column. The flag marks an amount, which is aligned right, gets a default number
// format and has a total in the summary.
struct Coluna
{
    const char *titulo;
    const char *campo;
    double left;
    double width;
    bool valor;
};

// Each column starts one unit after the one before it ends, and the last ends at 175 + 15 = 190,
// the width of the lines drawn across the page. Widening a column means moving those to its right.
// The field names must exist in the data set, as they are looked up by name before printing.
constexpr Coluna kColunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 0, 8, false},
    {"Chave", "SEQUENCIAL_TITULO_PAGAR", 9, 11, false},
    {"Esp.", "CODIGO_ESPECIE", 21, 8, false},
    {"Número", "NUMERO_TITULO", 30, 18, false},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 49, 36, false},
    {"Emissão", "DATA_EMISSAO", 86, 14, false},
    {"Vencimento", "DATA_VENCIMENTO", 101, 17, false},
    {"Vr. Original", "VALOR", 119, 17, true},
    {"Vr. Aberto", "VALOR_ABERTO", 137, 16, true},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 154, 20, true},
    {"Vr.Pago", "VALOR_PAGO", 175, 15, true},
};

// Gives the labels one height and font size; the reference returned lets the caller change the
// alignment or keep the label for later.
Label &rotulo(Band &band, const QString &nome, const QString &texto, double left, double top,
              double width, bool negrito = false)
{
    auto &l = band.add<Label>(nome);
    l.setCaption(texto);
    l.setGeometry(left, top, width, 4.5);
    QFont f = l.font();
    f.setPointSizeF(7);
    f.setBold(negrito);
    l.setFont(f);
    return l;
}

class RelatorioTitulosPagar : public Report
{
public:
    // The data set is held by reference and must outlive the report. The other data is read here
    // and not needed afterwards.
    RelatorioTitulosPagar(kv::db::DataSet &titulos, const DadosListagemTitulos &dados)
        : Report(QStringLiteral("ppRelatorio"))
        , m_titulos(titulos)
    {
        setTitle(QStringLiteral("Listagem de Títulos a Pagar"));
        setDataSet(&titulos);
        const MolduraRelatorio m = MolduraRelatorio::monta(
            *this, QStringLiteral("KALVO - Sistemas Corporativos"), QStringLiteral("ppLine1"),
            QStringLiteral("ppLine2"));
        m.QRLabel1->setCaption(QStringLiteral("Listagem de Títulos a Pagar"));
        // Kept because the picture is loaded at print time, after the local frame object is gone.
        m_logo = m.QRImage1;
        m.QRSysData1->setFormat(QStringLiteral("MM/dd/yyyy h:mm:ss"));
        rotulo(*m.QRBand4, QStringLiteral("ppLabelUsuario"), QStringLiteral("Usuário: ") + dados.usuario,
               62, 1.5, 40);

        Band &filtro = addBand(BandType::ColumnHeader, QStringLiteral("ppColumnHeader"), 14);
        const std::pair<const char *, bool> caixas[] = {{"Abertos", dados.abertos},
                                                        {"Liquidados", dados.liquidados},
                                                        {"Vencidos", dados.vencidos},
                                                        {"PagFor", dados.pagFor}};
        double x = 0;
        int n = 0;
        // The boxes stand 25 apart, each with its label 5 to the right. After four of them x is
        // 100, so the company's name starts at 116 and has 190 - 116 = 74 left.
        for (const auto &[legenda, marcada] : caixas) {
            auto &c = filtro.add<CheckBox>(QStringLiteral("ppCheckBox%1").arg(++n));
            c.setChecked(marcada);
            c.setGeometry(x, 0, 4, 4);
            rotulo(filtro, QStringLiteral("ppLabelCaixa%1").arg(n), QString::fromUtf8(legenda), x + 5, 0, 18);
            x += 25;
        }
        rotulo(filtro, QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"), x + 2, 0, 14, true);
        rotulo(filtro, QStringLiteral("ppEmpresa"), dados.empresa, x + 16, 0, 190 - x - 16);
        // The counter restarts for each band, so a heading and its detail field carry the same
        // number, as ppTitulo3 and ppDBText3 do.
        n = 0;
        for (const Coluna &c : kColunas) {
            // The headings hold accented letters and are read as UTF-8; the field names are plain
            // ASCII, for which Latin-1 is enough.
            Label &t = rotulo(filtro, QStringLiteral("ppTitulo%1").arg(++n), QString::fromUtf8(c.titulo),
                              c.left, 7, c.width, true);
            if (c.valor)
                t.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        filtro.add<Shape>(QStringLiteral("ppLine3")).setGeometry(0, 12, 190, 1);

        Band &detalhe = addBand(BandType::Detail, QStringLiteral("ppDetailBand1"), 4.5);
        n = 0;
        for (const Coluna &c : kColunas) {
            auto &t = detalhe.add<DBText>(QStringLiteral("ppDBText%1").arg(++n));
            t.setDataSet(&titulos);
            t.setFieldName(QString::fromLatin1(c.campo));
            t.setGeometry(c.left, 0, c.width, 4.5);
            QFont f = t.font();
            f.setPointSizeF(7);
            t.setFont(f);
            if (c.valor)
                t.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }

        Band &resumo = addBand(BandType::Summary, QStringLiteral("ppSummaryBand1"), 7);
        resumo.add<Shape>(QStringLiteral("ppLine4")).setGeometry(0, 0, 190, 1);
        rotulo(resumo, QStringLiteral("ppLabelTotal"), QStringLiteral("Total"), 0, 1.5, 20, true);
        for (const Coluna &c : kColunas) {
            if (!c.valor)
                continue;
            // The total gets 6 more units to the left for its extra digits and keeps the column's
            // right edge: the original value's runs from 113 to 136, its column from 119 to 136.
            // The caption stays empty until printing.
            Label &s = rotulo(resumo, QStringLiteral("ppSoma_") + QString::fromLatin1(c.campo), {},
                              c.left - 6, 1.5, c.width + 6, true);
            s.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_somas.push_back({QString::fromLatin1(c.campo), &s});
        }
        // The handler captures this report, whose label pointers and data set it uses when
        // printing starts.
        BeforePrint = [this](Report &) { antesDeImprimir(); };
    }

private:
    void antesDeImprimir()
    {
        // The flag is a member, so it carries over from one print of this report to the next.
        CarregaLogotipoUmaVez(*m_logo, m_logoCarregado);
        // The open value has no format of its own in the list; it prints as the other values.
        if (m_titulos.Active()) {
            // The format is set on the data set's own field and remains there after printing. A
            // field that already has one keeps it.
            for (const Coluna &c : kColunas) {
                kv::db::Field &f = m_titulos.FieldByName(QString::fromLatin1(c.campo));
                if (c.valor && f.DisplayFormat().isEmpty())
                    f.setDisplayFormat(QStringLiteral(",0.00"));
            }
        }
        // Each total starts from zero, so printing twice does not double it. Rows are read by
        // number, nulls are skipped, and a data set that is not active gives a total of zero.
        for (auto &[campo, rotuloSoma] : m_somas) {
            kv::Money total;
            if (m_titulos.Active()) {
                const int indice = m_titulos.FieldByName(campo).Index();
                for (int i = 0; i < m_titulos.RecordCount(); ++i) {
                    const QVariant v = m_titulos.valueAt(i, indice);
                    if (!v.isNull())
                        total += v.value<kv::Money>();
                }
            }
            rotuloSoma->setCaption(
                kv::DisplayFormat(QStringLiteral("##,###,##0.00")).formatDecimal(total.toMachineString()));
        }
    }

    kv::db::DataSet &m_titulos;
    Image *m_logo = nullptr;
    bool m_logoCarregado = false;
    // Field name and summary label of each amount column, filled by the constructor and read
    // before printing.
    std::vector<std::pair<QString, Label *>> m_somas;
};

} // namespace

std::unique_ptr<Report> CriaRelatorioTitulosPagar(kv::db::DataSet &titulos,
                                                  const DadosListagemTitulos &dados)
{
    return std::make_unique<RelatorioTitulosPagar>(titulos, dados);
}

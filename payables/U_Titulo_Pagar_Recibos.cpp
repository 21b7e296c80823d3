// The six receipt layouts of TF_Titulo_Pagar_DataPagamento, built in code on the report engine.

#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include "payables/FolhaRecibo.h"

#include "platform/db/Field.h"
#include "platform/report/Band.h"
#include "platform/report/ReportItems.h"
#include "shell/U_Funcoes_Banco.h"

#include <QFont>

using namespace kv::report;

// Defined here because destroying m_folhas deletes FolhaRecibo objects, which needs the complete
// type that FolhaRecibo.h brings into this unit.
TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() = default;

namespace {

const QString kTextoQuitacaoGeral = QStringLiteral("referente ao pagamento do(s):");
// LAYOUT_F uses this full discharge only for a settled payment and the simple closing otherwise.
// The other layouts of the shared loop always print it.
const QString kFechamentoQuitacao =
    QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, "
                   "nada mais tendo a receber. ");
const QString kFechamentoSimples = QStringLiteral("Por ser verdade, firmo o presente recibo. ");

// Width of a full line. The split rows add up to it: 95 + 95 for the signature half, 45 + 145 for
// the observations of LAYOUT_C.
constexpr double kLargura = 190.0;
// Height of one text line, and also the limit in linha: anything taller wraps.
constexpr double kLinha = 4.0;

QFont fonte(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

// The payment lines are padded into columns: a fixed-pitch face keeps them lined up.
QFont fonteColunas(int pontos)
{
    QFont f(QStringLiteral("Courier New"));
    // The hint makes Qt fall back to another typewriter face when the named font is not installed,
    // so the columns still line up.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(pontos);
    return f;
}

// Gives an empty string for a closed or empty query, so a label then prints just its fixed prefix.
// Column names are decoded as UTF-8 because some of them carry accents, such as Endereço.
QString texto(const kv::db::Query &q, const char *campo)
{
    if (!q.Active() || q.IsEmpty())
        return {};
    return q.FieldByName(QString::fromUtf8(campo)).AsString();
}

// Places the items of a receipt on a band from top to bottom.
class Montador
{
public:
    // Holds references only, and y and the growing labels belong to one band. Each band therefore
    // needs its own builder, and the sheet must outlive the labels' functions.
    Montador(FolhaRecibo &folha, Band &band) : m_folha(folha), m_band(band) {}

    // Top of the next free line. linha, fixo and traco move it down; em and logo do not, so
    // callers that place items side by side advance it themselves.
    double y = 0;

    // Places a label at a fixed spot and registers fn with the sheet. The text is not worked out
    // here: fn runs when the sheet is filled, against the row being printed at that moment.
    Label &em(double x, double top, double largura, double altura, std::function<QString()> fn,
              const QFont &f = fonte(9), Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
    {
        // The number is the count of items already on the band, shared by labels, lines and logos.
        // Since items are only added, names do not repeat: L0 may be followed by S1.
        Label &l = m_band.add<Label>(QStringLiteral("L%1").arg(m_band.items().size()));
        l.setGeometry(x, top, largura, altura);
        l.setFont(f);
        l.setAlignment(alinhamento);
        m_folha.campos.emplace_back(&l, std::move(fn));
        return l;
    }
    // A line across the band (wrapped inside its height when longer), moving down.
    Label &linha(std::function<QString()> fn, double altura = kLinha, const QFont &f = fonte(9),
                 Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
    {
        // The alignment passed in counts only for single lines. A height above kLinha switches to
        // top left with wrapping, as for the titles at height 8.
        Label &l = em(0, y, kLargura, altura, std::move(fn), f,
                      altura > kLinha ? Qt::AlignLeft | Qt::AlignTop : alinhamento);
        l.setWordWrap(altura > kLinha);
        y += altura;
        return l;
    }
    void fixo(const QString &t, double altura = kLinha, const QFont &f = fonte(9))
    {
        linha([t]() -> QString { return t; }, altura, f);
    }
    void traco(double x, double largura)
    {
        auto &s = m_band.add<Shape>(QStringLiteral("S%1").arg(m_band.items().size()));
        s.setShape(ShapeKind::HorizontalLine);
        s.setGeometry(x, y, largura, 1);
        y += 1;
    }
    // Only reserves the place and registers the image with the sheet. The picture comes from
    // carregaLogo, which each report calls before printing.
    Image &logo(double x, double top, double largura, double altura)
    {
        auto &i = m_band.add<Image>(QStringLiteral("Logo%1").arg(m_band.items().size()));
        i.setGeometry(x, top, largura, altura);
        i.setStretch(false);
        m_folha.logos.push_back(&i);
        return i;
    }
    // The text just placed grows with its lines; what is placed below it moves down.
    void cresce(Label &l) { m_crescentes.push_back(&l); }
    // Must be the last call on a band: it fixes the height and records, for each growing label,
    // the designed sizes and the items below it. Anything placed later would be missing from those
    // lists and would not move.
    void fim(double espaco)
    {
        m_band.setHeight(y + espaco);
        for (Label *l : m_crescentes) {
            TextoCrescente c;
            c.texto = l;
            c.altura = l->height();
            c.band = &m_band;
            c.alturaBanda = m_band.height();
            for (const auto &item : m_band.items()) {
                // The tolerance absorbs rounding in the summed positions, so an item starting
                // exactly where the label ends counts as below it. The declaration starts at 33
                // with height 10, and the next line at 43 passes, since 43 >= 42.999.
                if (item.get() != l && item->top() >= l->top() + l->height() - 0.001)
                    c.abaixo.emplace_back(item.get(), item->top());
            }
            m_folha.crescentes.push_back(std::move(c));
        }
    }

private:
    FolhaRecibo &m_folha;
    Band &m_band;
    std::vector<Label *> m_crescentes;
};

} // namespace

// Builds five layouts in one loop over a common structure and the default layout separately. Only
// geometry and functions are set up here; the data is read while printing, so this object and its
// queries must still exist then. A second call would add bands and sheets again.
void TF_Titulo_Pagar_DataPagamento::montaRelatorios()
{
    struct Definicao
    {
        Report *relatorio;
        QString layout;
    };
    // ppReport4 is absent because it has its own query and structure, built after the loop.
    const Definicao definicoes[] = {
        {&ppReport1, QStringLiteral("LAYOUT_B")}, {&ppReport2, QStringLiteral("LAYOUT_C")},
        {&ppReport3, QStringLiteral("LAYOUT_D")}, {&ppReport5, QStringLiteral("LAYOUT_E")},
        {&ppRLayout_F, QStringLiteral("LAYOUT_F")},
    };

    for (const Definicao &d : definicoes) {
        Report &r = *d.relatorio;
        const QString layout = d.layout;
        const bool porData = LayoutComData(layout);
        const bool layoutF = layout == QStringLiteral("LAYOUT_F");
        r.setTitle(QStringLiteral("Recibo"));
        // Two copies share an A4 sheet.
        r.page().topMm = 7;
        r.page().bottomMm = 7;
        r.setDataSet(&Q_Recibo);
        r.setPrintIfEmpty(false);
        // Each sheet is allocated on its own so that its address holds when the vector grows. The
        // functions below keep references to it long after this loop has ended.
        m_folhas.push_back(std::make_unique<FolhaRecibo>());
        FolhaRecibo &folha = *m_folhas.back();
        // Runs once per print, before any band, so both copies share one loaded logo.
        r.BeforePrint = [&folha](Report &) { folha.carregaLogo(); };

        // What the receipt of the current row states, worked out before its first copy.
        const auto calcula = [this, &folha, layout, porData, layoutF] {
            const QVariant fornecedor = Q_Recibo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
            const QVariant baixa = Q_Recibo.FieldByName(QStringLiteral("BAIXA_LIQUIDADA")).Value();
            const QVariant empresa = Q_Recibo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
            // The sheet is reused for every row, and formas is appended to. Without clearing, the
            // lines of one supplier would carry over to the next receipt.
            folha.descricoes.clear();
            folha.observacoes.clear();
            folha.titulosObservacao.clear();
            folha.formas.clear();
            if (porData) {
                // One copy per supplier in "LAYOUT_D" covers every settlement state.
                const bool layoutC = layout == QStringLiteral("LAYOUT_C");
                // LAYOUT_C restricts the history to the settlement state of the current row. The
                // other dated layout passes a null value instead.
                AbreHistoricoPagamento(m_dataConsulta, fornecedor, layoutC ? baixa : QVariant());
                const Quitacao q = LeQuitacao(layoutC ? 4 : -1, layoutC ? 4 : 0);
                folha.valor = v_valor_titulo;
                folha.quitacao = q.texto;
                folha.descricoes = q.descricoes;
                folha.observacoes = q.observacoes;
                folha.titulosObservacao = q.titulosObservacao;
            } else {
                AbrePagamento(fornecedor, baixa, empresa);
                folha.valor = Q_Pagamento.FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency();
                folha.quitacao = kTextoQuitacaoGeral;
                // Only LAYOUT_F lists payment forms on this path, one text line per row. For the
                // other layouts here the list stays empty and no label reads it.
                if (layoutF) {
                    AbreFormaPagamento(fornecedor, baixa, empresa);
                    for (Q_FormaPagamento.First(); !Q_FormaPagamento.Eof(); Q_FormaPagamento.Next())
                        folha.formas << Q_FormaPagamento.FieldByName(QStringLiteral("LINHA")).AsString();
                }
            }
            // One amount per receipt: the words say the figures.
            folha.extenso = Extenso1.Texto(folha.valor);
        };

        // LAYOUT_D prints a single copy as a group header, so it appears once per supplier code.
        // The other layouts get two detail bands for the same row.
        const int vias = layout == QStringLiteral("LAYOUT_D") ? 1 : 2;
        for (int via = 1; via <= vias; ++via) {
            Band &b = layout == QStringLiteral("LAYOUT_D")
                ? r.addBand(BandType::GroupHeader, QStringLiteral("Fornecedor"), 10)
                : r.addBand(BandType::Detail, QStringLiteral("Via%1").arg(via), 10);
            if (b.type() == BandType::GroupHeader)
                b.setGroupField(QStringLiteral("CODIGO_FORNECEDOR"));
            // Only the first copy runs the queries; the second reprints what the sheet already
            // holds. This relies on Via1 being printed before Via2. calcula is captured by value
            // since the local one is gone by print time.
            b.BeforePrint = [&folha, calcula, via](Band &, bool &) {
                if (via == 1)
                    calcula();
                folha.preenche();
            };

            Montador m(folha, b);
            m.logo(0, 0, 30, 12);
            m.em(40, 0, 110, 8, []() -> QString { return QStringLiteral("  Recibo"); }, fonte(14, true),
                 Qt::AlignCenter);
            const QString textoVia = QString::number(via) + QStringLiteral("ª Via");
            m.em(150, 0, 40, 5, [textoVia]() -> QString { return textoVia; }, fonte(8), Qt::AlignRight | Qt::AlignVCenter);
            m.em(140, 6, 50, kLinha, []() -> QString { return QStringLiteral("Valor Recebido"); }, fonte(8),
                 Qt::AlignRight | Qt::AlignVCenter);
            m.em(120, 10.5, 70, 5.5, [&folha]() -> QString { return QStringLiteral("R$ ") + folha.valor.toBrazilian(); },
                 fonte(11, true), Qt::AlignRight | Qt::AlignVCenter);
            // The heading is placed at fixed spots and its lowest item ends at 10.5 + 5.5 = 16, so
            // the running lines start just below it.
            m.y = 17;

            // The company block.
            const kv::db::Query &emp = Q_Empresa_Report;
            m.linha([&emp]() -> QString { return QStringLiteral("Empresa: ") + texto(emp, "RAZAO_SOCIAL"); });
            if (layoutF) {
                m.linha([&emp]() -> QString {
                    return QStringLiteral("Endereço: ") + texto(emp, "Filial") + QStringLiteral(" - ") +
                        texto(emp, "Endereço");
                });
                m.linha([&emp]() -> QString {
                    return QStringLiteral("Fone/Fax: ") + texto(emp, "FAX") + QStringLiteral("    CNPJ: ") +
                        texto(emp, "CGC_FORMATADO") + QStringLiteral("    Inscrição Estadual: ") +
                        texto(emp, "INSCRICAO_ESTADUAL_FORMATADO");
                });
            } else {
                m.linha([&emp]() -> QString {
                    return QStringLiteral("Filial: ") + texto(emp, "Filial") + QStringLiteral("    ") +
                        texto(emp, "Endereço");
                });
                m.linha([&emp]() -> QString {
                    return QStringLiteral("Fone/Fax: ") + texto(emp, "FAX") + QStringLiteral("    CNPJ: ") +
                        texto(emp, "CGC") + QStringLiteral("    Inscr. Est.: ") + texto(emp, "INSCRICAO_ESTADUAL");
                });
            }
            m.y += 1;
            m.traco(0, kLargura);
            m.y += 2;

            const QString declaracao = layoutF
                ? QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa ")
                : QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma ");
            // The amount in words has no fixed length, so this text may outgrow its 10 units and
            // push down everything placed below it.
            m.cresce(m.linha(
                [this, &folha, declaracao]() -> QString {
                    return declaracao + texto(Q_Firma, "RAZAO_SOCIAL") +
                        QStringLiteral(" a importância líquida de R$ ") + folha.valor.toBrazilian() +
                        QStringLiteral(" (") + folha.extenso + QStringLiteral(")");
                },
                10));
            m.linha([&folha]() -> QString { return folha.quitacao; });
            m.cresce(m.linha([this]() -> QString { return QStringLiteral("Título(s): ") + texto(Q_Recibo, "NUMERO_TITULO"); }, 8));
            m.cresce(m.linha([this]() -> QString { return QStringLiteral("Emissão(ões): ") + texto(Q_Recibo, "EMISSAO"); }, 8));
            if (layout == QStringLiteral("LAYOUT_E"))
                m.cresce(m.linha([this]() -> QString { return QStringLiteral("Vencimento(s): ") + texto(Q_Recibo, "VENCIMENTO"); }, 8));
            if (layoutF) {
                m.linha([this]() -> QString { return QStringLiteral("Data de Emissão: ") + texto(Q_Recibo, "ATUAL_EMISSAO"); });
                m.cresce(m.linha([this]() -> QString { return QStringLiteral("Observação: ") + texto(Q_Recibo, "OBSERVACAO"); }, 8));
                m.fixo(QStringLiteral("Através das formas de Pagamento:"));
                // One line per payment form, in the fixed-pitch font because the columns are
                // padded with spaces. More forms than fit in 13 make the label grow.
                m.cresce(m.linha([&folha]() -> QString { return folha.formas.join(u'\n'); }, 13, fonteColunas(7)));
            }
            if (layout == QStringLiteral("LAYOUT_C")) {
                m.fixo(QStringLiteral("Através das formas de pagamento:"));
                m.linha([&folha]() -> QString { return folha.descricoes.join(u'\n'); }, 14, fonte(8));
                m.fixo(QStringLiteral("Observações:"));
                // The two labels stand side by side from the same top. em leaves y alone, so it is
                // moved past both by hand afterwards, by their common height of 14.
                const double topo = m.y;
                m.em(0, topo, 45, 14, [&folha]() -> QString { return folha.titulosObservacao.join(u'\n'); }, fonte(8),
                     Qt::AlignLeft | Qt::AlignTop)
                    .setWordWrap(true);
                m.em(45, topo, kLargura - 45, 14, [&folha]() -> QString { return folha.observacoes.join(u'\n'); }, fonte(8),
                     Qt::AlignLeft | Qt::AlignTop)
                    .setWordWrap(true);
                m.y = topo + 14;
            }
            if (layout == QStringLiteral("LAYOUT_D")) {
                m.fixo(QStringLiteral("Através das formas de pagamento:"));
                // One receipt covers all of the supplier's settlement states here, so the list
                // starts with a height of 60 and can still grow.
                m.cresce(m.linha([&folha]() -> QString { return folha.descricoes.join(u'\n'); }, 60, fonte(8)));
            }
            m.y += 1;
            // Only this layout looks at the settlement flag, and does so at print time: "0" gives
            // the simple closing, another value the full discharge.
            if (layoutF)
                m.linha(
                    [this]() -> QString {
                        return texto(Q_Recibo, "BAIXA_LIQUIDADA") != QStringLiteral("0") ? kFechamentoQuitacao
                                                                                        : kFechamentoSimples;
                    },
                    8);
            else
                m.fixo(kFechamentoQuitacao, 8);
            m.linha(
                [this]() -> QString { return texto(Q_Recibo, "CIDADE_EMPRESA") + QStringLiteral(", ") + texto(Q_Recibo, "ATUAL_EMISSAO"); },
                kLinha, fonte(9), Qt::AlignRight | Qt::AlignVCenter);
            m.y += 6;
            m.traco(95, 95);
            // Placed with em because it starts at mid-page under the signature line; the next
            // statement then moves y past it.
            m.em(95, m.y, 95, kLinha, []() -> QString { return QStringLiteral("Assinatura"); }, fonte(8), Qt::AlignCenter);
            m.y += kLinha;
            m.linha([this]() -> QString { return QStringLiteral("Nome: ") + texto(Q_Recibo, "RAZAO_SOCIAL_FORNECEDOR"); });
            m.linha([this]() -> QString { return QStringLiteral("Endereço: ") + texto(Q_Recibo, "ENDERECO_FORNECEDOR"); });
            m.linha([this]() -> QString {
                return QStringLiteral("Cidade: ") + texto(Q_Recibo, "CIDADE_FORNECEDOR") + QStringLiteral(" - ") +
                    texto(Q_Recibo, "UF");
            });
            m.linha([this]() -> QString { return QStringLiteral("CPF/CNPJ: ") + texto(Q_Recibo, "CGC"); });
            m.y += 2;
            m.traco(0, kLargura);
            // In LAYOUT_B y is 106 here, which gives a designed band height of 109 before any text
            // grows.
            m.fim(3);
        }
    }

    // The default layout: one receipt per title.
    Report &a = ppReport4;
    a.setTitle(QStringLiteral("Recibo"));
    a.setDataSet(&Q_Recibo_layoutA);
    a.setPrintIfEmpty(false);
    m_folhas.push_back(std::make_unique<FolhaRecibo>());
    FolhaRecibo &folhaA = *m_folhas.back();
    // One receipt per row, so two suppliers' titles that share a number get one each.
    Band &b = a.addBand(BandType::Detail, QStringLiteral("Titulo"), 10);
    // No calculation step is needed: the labels read the current row of Q_Recibo_layoutA directly,
    // and the sheet only has to be refilled for each title.
    b.BeforePrint = [&folhaA](Band &, bool &) { folhaA.preenche(); };
    Montador m(folhaA, b);
    const kv::db::Query &qa = Q_Recibo_layoutA;
    // Makes one text function per amount column. The column name is kept as a bare pointer, which
    // stays valid only because the callers pass string literals.
    const auto valor = [&qa](const char *campo) {
        return [&qa, campo]() -> QString {
            return QStringLiteral("R$ ") +
                qa.FieldByName(QString::fromUtf8(campo)).AsCurrency().format(QStringLiteral("#,0.00;-#,0.00"));
        };
    };
    m.linha([]() -> QString { return QStringLiteral("R E C I B O"); }, 9, fonte(16, true), Qt::AlignCenter);
    m.y += 2;
    const std::pair<const char *, const char *> linhasValor[] = {
        {"VALOR .....................", "VALOR"},
        {"ACRÉSCIMOS..........", "ACRESCIMOS"},
        {"DESCONTOS...........", "DESCONTOS"},
        {"LÍQUIDO...................", "VALOR_LIQUIDO"},
    };
    for (const auto &[rotulo, campo] : linhasValor) {
        // The caption is copied into a QString for the lambda to hold, as capturing a structured
        // binding directly is not allowed before C++20.
        const QString r = QString::fromUtf8(rotulo);
        m.em(110, m.y, 40, kLinha, [r]() -> QString { return r; });
        m.em(150, m.y, 40, kLinha, valor(campo), fonte(9, true), Qt::AlignRight | Qt::AlignVCenter);
        // Caption and amount share a line, so y advances once per pair: four pairs take it from 11
        // to 27.
        m.y += kLinha;
    }
    m.y += 3;
    // The words are taken from the VALOR column, not from VALOR_LIQUIDO, and are worked out anew
    // for each title.
    m.cresce(m.linha(
        [this, &qa]() -> QString {
            return QStringLiteral("A Importância de : (") +
                Extenso1.Texto(qa.FieldByName(QStringLiteral("VALOR")).AsCurrency()) + QStringLiteral(")");
        },
        9));
    m.linha([&qa]() -> QString { return QStringLiteral("Referente a: ") + texto(qa, "NUMERO_TITULO"); });
    m.linha([&qa]() -> QString {
        return QStringLiteral("BANCO: ") + texto(qa, "CODIGO_BANCO") + QStringLiteral("    AGENCIA: ") +
            texto(qa, "CODIGO_AGENCIA") + QStringLiteral("    C/ CORRENTE: ") +
            texto(qa, "CONTA_CORRENTE_FORNECEDOR");
    });
    m.y += 2;
    m.linha([&qa]() -> QString { return texto(qa, "RAZAO_SOCIAL"); }, kLinha, fonte(9, true));
    m.linha([&qa]() -> QString { return texto(qa, "ENDERECO"); });
    m.linha([&qa]() -> QString { return texto(qa, "CIDADE") + QStringLiteral(" - ") + texto(qa, "UF"); });
    m.linha([&qa]() -> QString {
        return QStringLiteral("CNPJ/CPF: ") + texto(qa, "CGC") + QStringLiteral("    FONE: ") + texto(qa, "FONE");
    });
    m.y += 3;
    m.linha([&qa]() -> QString { return texto(qa, "RECEBEMOS_DE"); });
    m.linha([&qa]() -> QString { return texto(qa, "DATA_VENCIMENTO_DESC"); }, kLinha, fonte(9), Qt::AlignRight | Qt::AlignVCenter);
    m.y += 8;
    m.traco(95, 95);
    m.em(95, m.y, 95, kLinha, []() -> QString { return QStringLiteral("Assinatura"); }, fonte(8), Qt::AlignCenter);
    m.y += kLinha + 2;
    m.traco(0, kLargura);
    // y has reached 92, so the band is designed 97 high. The amount in words is the only growing
    // text here; all that follows it moves down with it.
    m.fim(5);
}

/*
 * Cuts a boleto code into the columns of a payment line and shows those columns in an editable
 * grid whose rows are bound parameters of a generated select. On leaving the bank edit,
 * SaiBancoFornecedor settles the bar-code type and passes on to SaiTipoCodBar, which rebuilds the
 * grid; SetarCodBarraBoleto cuts a code first and then rebuilds it. Edits travel back through the
 * grid's scroll events into SetaValorCampoBoleto. The methods of CamposBoleto share the line given
 * by setLinha and do nothing while it is null.
 */
#include "modality/CamposBoleto.h"

#include "banks/CorteCodigoBoleto.h"
#include "banks/LayoutBoletoBanco.h"
#include "modality/CodigoBarraBoleto.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <algorithm>
#include <utility>

using kv::db::DataSetState;
using kv::db::FieldType;

namespace {

const QString Tag = QStringLiteral("/*PRG #6018 */");
const QString FormatoDecimal = QStringLiteral("0.##");

// Edits reach the line only in these two states; while it is merely browsed, the grid and the type
// default leave it alone.
bool editando(const kv::db::DataSet &ds)
{
    return ds.State() == DataSetState::Edit || ds.State() == DataSetState::Insert;
}

// Takes the value apart from the field because the split has to format a value that is worked out
// but not yet stored in the column.
QString textoDecimal(const kv::db::Field &campo, const QVariant &valor)
{
    if (valor.isNull())
        return QStringLiteral("0");
    // Currency values are formatted as kv::Money, without a detour through double.
    if (campo.DataType() == FieldType::Currency)
        return valor.value<kv::Money>().format(FormatoDecimal);
    return kv::DisplayFormat(FormatoDecimal).formatDouble(valor.toDouble());
}

// A VALOR_DOCUMENTO piece counts cents.
kv::Money valorDaPeca(const QString &peca)
{
    if (const auto centavos = CorteCodigoBoleto::valorEmCentavos(peca))
        return *centavos;
    // Fallback for text the cents reader does not take: it is read as a whole amount and then
    // scaled down, so "1234" parsed as 1234 becomes 12.34.
    const auto valor = kv::Money::parse(peca.trimmed());
    if (!valor)
        throw kv::db::EDatabaseError(
            QStringLiteral("'%1' não é um valor válido para o campo 'VALOR_DOCUMENTO'").arg(peca));
    return kv::Money::fromRaw(valor->raw() / 100);
}

// Thrown when a layout row names a column the line does not have.
class ECampoBoletoInexistente : public kv::Error
{
public:
    using kv::Error::Error;
};

} // namespace

// Each marker is a quoted literal, so the model is a valid select by itself. SQLGridBoleto finds
// the markers by their exact spelling, quotes included, so the two functions must change together.
QString SQLBoletoModelo()
{
    return Tag
           + QStringLiteral(" SELECT '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' VALOR_CAMPO, "
                            "'/*NOME_CAMPO*/' NOME_CAMPO FROM DUAL");
}

QString SQLGridBoleto(const QString &modelo, int linhas)
{
    QStringList copias;
    // Counts from 1 because MontaGridCamposBoleto binds the names with suffixes _1, _2 and so on.
    // With no rows the result is an empty statement, which is why that caller returns earlier on
    // an empty layout.
    for (int i = 1; i <= linhas; ++i) {
        QString copia = modelo;
        // The server needs a type for a parameter in a select list; text is every row's type.
        for (const char *nome : {"DESCRICAO_CAMPO", "VALOR_CAMPO", "NOME_CAMPO"}) {
            const QString n = QString::fromLatin1(nome);
            copia.replace(QStringLiteral("'/*") + n + QStringLiteral("*/'"),
                          QStringLiteral("CAST(:") + n + QLatin1Char('_') + QString::number(i)
                              + QStringLiteral(" AS VARCHAR(4000))"));
        }
        copias << copia;
    }
    return copias.join(QStringLiteral(" UNION ALL "));
}

// Integer columns are not counted here, so the grid shows them by their own text and not by the
// decimal format.
bool CampoDecimalBoleto(const kv::db::Field &campo)
{
    return campo.DataType() == FieldType::Float || campo.DataType() == FieldType::Currency;
}

QString TextoDecimalBoleto(const kv::db::Field &campo)
{
    return textoDecimal(campo, campo.Value());
}

// SetaValorCampoBoleto compares against this same text to tell whether the user changed a row. A
// grid filled by any other formatting would make untouched rows look edited.
QString TextoGridBoleto(const kv::db::Field &campo)
{
    if (CampoDecimalBoleto(campo))
        return TextoDecimalBoleto(campo);
    const QString valor = campo.AsString();
    return valor.isEmpty() ? QStringLiteral(" ") : valor;
}

QList<LinhaGridBoleto> LinhasGridBoleto(const kv::db::DataSet &linha, const QList<ParCampoBoleto> &pares)
{
    QList<LinhaGridBoleto> linhas;
    linhas.reserve(pares.size());
    for (const ParCampoBoleto &par : pares)
        linhas.append({par.descricao, TextoGridBoleto(linha.FieldByName(par.nomeCampo)), par.nomeCampo});
    return linhas;
}

// Looks columns up with FindField, which yields null instead of throwing, so MontaGridCamposBoleto
// can run it before LinhasGridBoleto and report the layout row in its own words.
QString CampoGridInexistente(const kv::db::DataSet &linha, const QList<ParCampoBoleto> &pares)
{
    for (const ParCampoBoleto &par : pares)
        if (!linha.FindField(par.nomeCampo))
            return QStringLiteral("Atenção! O campo \"%1\" da parametrização do boleto (linha \"%2\") não existe "
                                  "na modalidade de pagamento!\rOs campos do boleto não serão mostrados. Verifique "
                                  "a configuração do boleto do banco.")
                .arg(par.nomeCampo, par.descricao);
    return {};
}

// Works in three passes: find the target column of each piece, build and convert the values, then
// store them. An exception in the first two passes leaves the line untouched.
void CortaCodigoBoletoNaLinha(kv::db::DataSet &linha, const QList<CampoLayoutBoleto> &campos,
                              const QString &codigo)
{
    const QList<PecaCodigoBoleto> pecas = CorteCodigoBoleto(campos).pecas(codigo);

    // Every value is worked out before the first column changes, so a refused piece leaves
    // the line as it was.
    struct Alvo
    {
        kv::db::Field *campo;
        QVariant valor;
    };
    // One entry per distinct column, with alvoDaPeca holding the entry's index for each piece:
    // pieces for columns A, B, A give two entries and the indexes 0, 1, 0. Indexes are kept
    // because push_back may move the entries in memory.
    std::vector<Alvo> alvos;
    std::vector<std::size_t> alvoDaPeca;
    alvoDaPeca.reserve(std::size_t(pecas.size()));
    for (const PecaCodigoBoleto &p : pecas) {
        kv::db::Field *campo = linha.FindField(p.nomeCampo);
        if (!campo)
            throw ECampoBoletoInexistente(
                QStringLiteral("Atenção! O campo \"%1\" da parametrização do boleto não existe na "
                               "modalidade de pagamento!\rVerifique a configuração do boleto do banco.")
                    .arg(p.nomeCampo));
        // Compares the field found, not the name, so names that resolve to the same field share
        // one entry.
        auto it = std::find_if(alvos.begin(), alvos.end(),
                               [&](const Alvo &a) { return a.campo == campo; });
        if (it == alvos.end()) {
            alvos.push_back({campo, QVariant()});
            alvoDaPeca.push_back(alvos.size() - 1);
        } else {
            alvoDaPeca.push_back(std::size_t(it - alvos.begin()));
        }
    }
    for (qsizetype i = 0; i < pecas.size(); ++i) {
        const PecaCodigoBoleto &p = pecas.at(i);
        Alvo &a = alvos[alvoDaPeca[std::size_t(i)]];
        // A null value means nothing has been gathered for this column yet. What the line held
        // before is never read, so a new code replaces the old text instead of growing it.
        if (a.valor.isNull()) {
            a.valor = p.nomeCampo == u"VALOR_DOCUMENTO"
                          ? a.campo->convert(QVariant::fromValue(valorDaPeca(p.texto)))
                          : a.campo->convert(QVariant(p.texto));
        } else {
            // Joining happens on text and the result is converted again. In a decimal column a
            // first piece "0012" is held as 12, so a following "34" gives "1234"; the leading
            // zeros are gone by then.
            const QString atual = CampoDecimalBoleto(*a.campo)
                                      ? textoDecimal(*a.campo, a.valor)
                                      : a.campo->formatValue(a.valor, false);
            a.valor = a.campo->convert(QVariant(atual + p.texto));
        }
    }
    // Reached only after every piece was accepted by its column's conversion.
    for (const Alvo &a : alvos)
        a.campo->setValue(a.valor);
}

// The bank code arrives as a double and loses any fraction before the lookup. A result of 0 tells
// SaiBancoFornecedor to keep the type the line has.
double TipoCodBarPadrao(double codigoBanco)
{
    const QVariant tipo = BuscaValorCampo(QStringLiteral("KALVO_FIN.TIPO_CODBAR"),
                                          QStringLiteral("ID_TIPO_CODBAR"),
                                          QStringLiteral("CODIGO_BANCO"),
                                          QStringLiteral("CODIGO_BARRA_PADRAO = 1"),
                                          QVariant(qint64(codigoBanco)));
    return tipo.isNull() ? 0.0 : tipo.toDouble();
}

// The event handlers capture this and the grid is held by reference, so this object must stay at
// its address for as long as the grid can fire them, and the grid must outlive it.
CamposBoleto::CamposBoleto(kv::db::Query &grid, QString sqlBoleto)
    : m_grid(grid)
    , m_sqlBoleto(std::move(sqlBoleto))
{
    m_grid.Close();
    // The rows come from parameters, with no table behind them, so edits have to stay in the
    // grid's cache.
    m_grid.setCachedUpdates(true);
    m_grid.BeforeInsert = [](kv::db::DataSet &) { kv::Abort(); };
    // Before a scroll the current row is the one being left, and after it the one arrived at; a
    // row whose text still matches the line is not written either time.
    const auto escreveLinha = [this](kv::db::DataSet &) { SetaValorCampoBoleto(false); };
    m_grid.BeforeScroll = escreveLinha;
    m_grid.AfterScroll = escreveLinha;
}

void CamposBoleto::SetarCodBarraBoleto(const QString &codigo, int tipoLayout)
{
    if (!m_linha || !CodigoBoletoInformado(codigo))
        return;
    const kv::db::Field &tipo = m_linha->FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    // A line without a type asks for the layout of type 0.
    const qint64 idTipo = tipo.IsNull() ? 0 : tipo.AsInteger();
    try {
        const QList<CampoLayoutBoleto> campos = LayoutBoletoBanco::camposDoTipo(
            *m_grid.database(), idTipo, TipoCodigoBoleto(tipoLayout));
        // A type without layout rows cuts nothing, and the line keeps its values; the grid is
        // still rebuilt below.
        if (!campos.isEmpty())
            CortaCodigoBoletoNaLinha(*m_linha, campos, codigo);
    } catch (const ECodigoBoletoCurto &e) {
        kv::ui::Dialogs::error(e.message());
        // The rebuild has to come before Abort, which leaves the method by an exception.
        MontaGridCamposBoleto(tipoLayout);
        kv::Abort();
    } catch (const ECampoBoletoInexistente &e) {
        // The grid would name the same column: it stays closed, the message said it all.
        kv::ui::Dialogs::error(e.message());
        m_grid.Close();
        kv::Abort();
    } catch (...) {
        // The grid is brought back in step with the unchanged line before the original error goes
        // on to the caller.
        MontaGridCamposBoleto(tipoLayout);
        throw;
    }
    MontaGridCamposBoleto(tipoLayout);
}

void CamposBoleto::MontaGridCamposBoleto(int tipoLayout)
{
    if (!m_linha)
        return;
    const kv::db::Field &tipo = m_linha->FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    // Without a type the grid is left as it stands; it is not closed here.
    if (tipo.IsNull() || tipo.AsString().isEmpty())
        return;

    QList<ParCampoBoleto> pares;
    {
        kv::db::Query q(*m_grid.database());
        q.SQL().Add(Tag);
        q.SQL().Add(QStringLiteral(" select descricao, nome_campo "));
        q.SQL().Add(QStringLiteral("   from kalvo_fin.v_config_boleto "));
        // Layout rows without a type count as type 0.
        q.SQL().Add(QStringLiteral("  where coalesce(id_tipo_codbar, 0) = :id_tipo_codbar "));
        q.SQL().Add(QStringLiteral("    and tipo = :tipo "));
        // The layout's own order reads best; the distinct pairs carry none.
        q.SQL().Add(QStringLiteral("  group by descricao, nome_campo "));
        // A column cut in several pieces under one caption is listed once, at its earliest place:
        // pieces with ordem 2 and 5 give one row sorted as 2.
        q.SQL().Add(QStringLiteral("  order by min(ordem), nome_campo, descricao "));
        q.ParamByName(QStringLiteral("id_tipo_codbar")).setAsInteger(tipo.AsInteger());
        q.ParamByName(QStringLiteral("tipo")).setAsInteger(tipoLayout);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            pares.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    }

    // Closed before any of the early returns below, so rows of a former type or choice do not stay
    // on show.
    m_grid.Close();
    if (pares.isEmpty())
        return;
    // A layout row naming a column the line does not have: the grid stays closed and says which
    // row, once for the type and layout choice, so that a saved line still opens.
    const QString inexistente = CampoGridInexistente(*m_linha, pares);
    // Type 7 with the typed line gives "7/1"; another type or choice makes another key, and its
    // message is shown again.
    const QString aviso = QString::number(tipo.AsInteger()) + QLatin1Char('/') + QString::number(tipoLayout);
    if (!inexistente.isEmpty()) {
        if (m_avisoGrid != aviso)
            kv::ui::Dialogs::error(inexistente);
        m_avisoGrid = aviso;
        return;
    }
    m_avisoGrid.clear();
    const QList<LinhaGridBoleto> linhas = LinhasGridBoleto(*m_linha, pares);
    m_grid.SQL().Clear();
    // The statement goes in before the binding loop because its text is what declares the
    // parameters.
    m_grid.SQL().Add(SQLGridBoleto(m_sqlBoleto, int(linhas.size())));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString n = QLatin1Char('_') + QString::number(i + 1);
        const LinhaGridBoleto &l = linhas.at(i);
        m_grid.ParamByName(QStringLiteral("DESCRICAO_CAMPO") + n).setAsString(l.descricao);
        m_grid.ParamByName(QStringLiteral("VALOR_CAMPO") + n).setAsString(l.valor);
        m_grid.ParamByName(QStringLiteral("NOME_CAMPO") + n).setAsString(l.nomeCampo);
    }
    m_grid.Open();
}

// Needs an open, non-empty grid and a line in edit or insert state; otherwise it returns silently,
// which lets the scroll events call it at any moment.
void CamposBoleto::SetaValorCampoBoleto(bool todosCampos)
{
    if (!m_linha || !editando(*m_linha) || !m_grid.Active() || m_grid.IsEmpty())
        return;
    // Showing the grid is no edit of the line: a row that still shows the line's value as the
    // grid writes it (a blank for an empty text, "0" for an empty number) is left alone, so only
    // what the user changed in the grid reaches the line.
    const auto escreve = [this] {
        const QString nome = m_grid.FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
        if (nome.isEmpty())
            return;
        kv::db::Field &campo = m_linha->FieldByName(nome);
        const QString valor = m_grid.FieldByName(QStringLiteral("VALOR_CAMPO")).AsString();
        // If the column holds 12.5 and the row shows "12.5", nothing is written; a row changed to
        // "13" is.
        if (valor != TextoGridBoleto(campo))
            campo.setAsString(valor);
    };
    if (!todosCampos) {
        escreve();
        return;
    }
    // The walk writes every row itself; its own moves need not write again.
    const auto antes = std::exchange(m_grid.BeforeScroll, nullptr);
    const auto depois = std::exchange(m_grid.AfterScroll, nullptr);
    const int posicao = m_grid.RecNo();
    try {
        for (m_grid.First(); !m_grid.Eof(); m_grid.Next())
            escreve();
        // The user's row is restored while the events are still off, so this move writes nothing
        // either.
        m_grid.setRecNo(posicao);
    } catch (...) {
        // The events must come back on failure too, or later row moves would no longer write to
        // the line.
        m_grid.BeforeScroll = antes;
        m_grid.AfterScroll = depois;
        throw;
    }
    m_grid.BeforeScroll = antes;
    m_grid.AfterScroll = depois;
}

QString CamposBoleto::SaiBancoFornecedor(bool editBancoVazio, int tipoLayout,
                                         const std::function<void()> &focaBanco)
{
    if (!m_linha)
        return QString();
    const kv::db::Field &banco = m_linha->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    kv::db::Field &tipo = m_linha->FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    const double codigoBanco = banco.IsNull() ? 0.0 : banco.AsFloat();
    // The comparison is with the bank last used to derive a type, not with an earlier value of the
    // line. NovoCodBanco starts at 0, so a first bank 10 counts as changed, and leaving the edit
    // again with 10 does not.
    const bool bancoMudou = !editBancoVazio && codigoBanco != NovoCodBanco;
    if (bancoMudou || tipo.IsNull() || tipo.AsString().isEmpty()) {
        const double padrao = TipoCodBarPadrao(codigoBanco);
        // Remembered even when no default is found or the line is not being edited, so a type the
        // user then picks is kept on the next exit with the same bank.
        NovoCodBanco = codigoBanco;
        if (padrao > 0 && editando(*m_linha))
            tipo.setAsInteger(qint64(padrao));
    }
    // Runs for an empty bank as well; the warning for that case is given there.
    return SaiTipoCodBar(tipoLayout, focaBanco);
}

QString CamposBoleto::SaiTipoCodBar(int tipoLayout, const std::function<void()> &focaBanco)
{
    if (!m_linha)
        return QString();
    const kv::db::Field &banco = m_linha->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    if (banco.IsNull() || banco.AsString().isEmpty()) {
        kv::ui::Dialogs::warning(AvisoBancoFornecedor, TituloAdvertencia);
        // Focus moves before Abort because nothing after Abort runs. An empty callback is allowed.
        if (focaBanco)
            focaBanco();
        kv::Abort();
    }
    QString descricao;
    const kv::db::Field &tipo = m_linha->FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    if (!tipo.IsNull()) {
        kv::db::Query q(*m_grid.database());
        q.SQL().Add(Tag);
        q.SQL().Add(QStringLiteral(" select descricao from kalvo_fin.tipo_codbar "));
        q.SQL().Add(QStringLiteral("  where id_tipo_codbar = :id_tipo_codbar "));
        // Type and bank must both match, so a type registered under another bank gives an empty
        // label.
        q.SQL().Add(QStringLiteral("    and codigo_banco = :codigo_banco "));
        q.ParamByName(QStringLiteral("id_tipo_codbar")).setAsInteger(tipo.AsInteger());
        q.ParamByName(QStringLiteral("codigo_banco")).setAsInteger(banco.AsInteger());
        q.Open();
        if (!q.IsEmpty())
            descricao = q.Fields(0).AsString();
    }
    MontaGridCamposBoleto(tipoLayout);
    return descricao;
}

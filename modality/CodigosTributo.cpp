/*
 * Resolves tax payment codes and writes what they stand for into the fields of a payment line. For
 * an INSS code, AplicaCodigoPesquisado writes the code alone, and one of the two exit functions
 * must follow to read the parameter table and fill or clear the id and description. GPS codes need
 * no table: CodigosGPS holds them, SQLTipoDocUnb turns them into a query of constant rows, and two
 * Aplica functions copy the chosen columns. Results live in the line's fields; between calls
 * nothing else is kept but the constant list.
 */
#include "modality/CodigosTributo.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <exception>

namespace codigos_tributo {

// Stored as UTF-8 bytes, so it must be read with fromUtf8; the \r breaks the message into two
// lines.
const char *const MensagemCodigoNaoLocalizado = "Atenção! \rCódigo de Pagamento não localizado!";

namespace {

// Opens the text of both look-up queries built here; to the database it is a plain comment.
const char *const tagPrograma = "/*PRG #6018 */";

// The code as an integer; 0 for an empty or unreadable one, which asks for no look-up.
qint64 codigoDigitado(const LinhaModalidade &linha)
{
    return linha.numero("CODIGO_PARAMETRO_PAG_INSS");
}

// The id and the description go together, so that a line never shows one without the other. The
// typed code is left for the user to correct.
void limpaReferencia(const LinhaModalidade &linha)
{
    linha.limpa({"ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_PARAMETRO_PAG_INSS"});
}

} // namespace

QString SQLPesquisaCodigoPagamento()
{
    // The text holds a :WordSearch parameter that whoever opens the query must fill. As the column
    // is raised to upper case, a bound text in lower case would match nothing. CODIGO has to stay
    // the first column, since ColunaResultadoCodigoPagamento is 1.
    return QString::fromLatin1(tagPrograma)
           + QStringLiteral("\nSELECT CODIGO \"Código\", substr(DESCRICAO, 1, 250) \"Descrição\"\n"
                            "  FROM KALVO_RH.PARAMETRO_PAGAMENTO_INSS\n"
                            " WHERE UPPER(DESCRICAO) LIKE :WordSearch\n"
                            " ORDER BY CODIGO");
}

bool AplicaCodigoPesquisado(const LinhaModalidade &linha, const QVariant &valor)
{
    if (valor.isNull())
        return false;
    bool ok = false;
    // Blanks around the number are dropped, so " 2100 " is written as the integer 2100. A value
    // that does not parse goes to the field as it came, and the function still returns true
    // because something was chosen.
    const qint64 codigo = valor.toString().trimmed().toLongLong(&ok);
    if (ok)
        linha.escreve("CODIGO_PARAMETRO_PAG_INSS", codigo);
    else
        linha.campo("CODIGO_PARAMETRO_PAG_INSS").setValue(valor);
    return true;
}

void SaidaCodigoPagamento(const LinhaModalidade &linha)
{
    // An absent code and a zero both end here, before the query: no message appears and the
    // reference fields are not touched.
    if (linha.nulo("CODIGO_PARAMETRO_PAG_INSS") || codigoDigitado(linha) == 0)
        return;
    try {
        // The query is created inside the try, so a failed connection, like a failed Open, ends
        // the exit quietly and leaves the two reference fields as they were.
        kv::db::Query q(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral(
            "SELECT ID_PARAMETRO_PAGAMENTO_INSS, substr(DESCRICAO, 1, 250) DESCRICAO\n"
            "  FROM KALVO_RH.PARAMETRO_PAGAMENTO_INSS\n"
            " WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS"));
        // Bound as an integer through codigoDigitado, the same reading that the guard above has
        // already found to be other than zero.
        q.ParamByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setAsInteger(codigoDigitado(linha));
        q.Open();
        if (!q.IsEmpty()) {
            // Fields are read by position: 0 is the id and 1 the description, in the order of the
            // SELECT. If several rows share the code, the first one is used.
            linha.campo("ID_PARAMETRO_PAGAMENTO_INSS").setValue(q.Fields(0).Value());
            linha.campo("DESCRICAO_PARAMETRO_PAG_INSS").setValue(q.Fields(1).Value());
            return;
        }
        // Reached just when the query ran and found no row. A database failure takes the catch
        // instead, so the user is never told that a code is unknown because the look-up broke.
        kv::ui::Dialogs::error(QString::fromUtf8(MensagemCodigoNaoLocalizado));
        limpaReferencia(linha);
    } catch (const std::exception &) { // NOLINT(bugprone-empty-catch): the exit never reports a failed look-up
    }
}

void SaidaCodigoPagamentoHSBC(const LinhaModalidade &linha)
{
    if (linha.nulo("CODIGO_PARAMETRO_PAG_INSS") || codigoDigitado(linha) == 0)
        return;
    try {
        const QString tabela = QStringLiteral("KALVO_RH.PARAMETRO_PAGAMENTO_INSS");
        const QString chave = QStringLiteral("CODIGO");
        const QVariant codigo = codigoDigitado(linha);
        // The id is fetched first and alone decides whether the code is known. A null id clears
        // the reference and ends the exit without asking for the description.
        const QVariant id =
            BuscaValorCampo(tabela, QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"), chave, {}, codigo);
        if (id.isNull()) {
            limpaReferencia(linha);
            return;
        }
        // Read before either field is written: if this second look-up throws, the line keeps its
        // former id and description as a pair.
        const QVariant descricao =
            BuscaValorCampo(tabela, QStringLiteral("DESCRICAO"), chave, {}, codigo);
        // Cut to 250 characters here, as substr does in the query of SaidaCodigoPagamento, so both
        // exits store the same length.
        linha.escreve("DESCRICAO_PARAMETRO_PAG_INSS", descricao.toString().left(250));
        linha.campo("ID_PARAMETRO_PAGAMENTO_INSS").setValue(id);
    } catch (const std::exception &) { // NOLINT(bugprone-empty-catch): the exit never reports a failed look-up
    }
}

const std::vector<CodigoGPS> &CodigosGPS()
{
    // Built at the first call and then shared by reference. The descriptions are UTF-8 and go into
    // SQL between single quotes without escaping, so a new one must not contain a single quote.
    // The type is one character, not a number.
    static const std::vector<CodigoGPS> codigos{
        {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
        {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
        {1120, "Contribuinte Individual - Recolhimento Mensal com dedução de 45% - NIT/PIS/PASEP", '7'},
        {1147, "Contribuinte Individual - Recolhimento Trimestral com dedução de 45% - NIT/PIS/PASEP", '7'},
        {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
        {1406, "Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
        {1457, "Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
        {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
        {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
        {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
        {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
        {1708, "Reclamatória Trabalhista - NIT/PIS/PASEP", '7'},
        {2003, "Simples - CNPJ", '3'},
        {2011, "Simples - Reclamatória Trabalhista - CNPJ", '3'},
        {2020, "Simples - Contribuição retida sobre NF/Fatura da Prestadora de Serviço - CNPJ", '3'},
        {2100, "Empresas em Geral CNPJ", '3'},
        {2119, "Empresas em Geral - Recolhimento exclusivo para Outras Entidades - CNPJ", '3'},
        {2208, "Empresas em Geral CEI", '6'},
        {2216, "Empresas em Geral - Recolhimento exclusivo para Outras Entidades - CEI", '6'},
        {2305, "Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ", '3'},
        {2321, "Entidades Filantrópicas com Isenção Total ou Parcial - CEI", '6'},
        {2402, "Órgãos do Poder Público - CNPJ", '3'},
        {2429, "Órgãos do Poder Público - CEI", '6'},
        {2437, "Órgãos do Poder Público - Aquisição de Produção Rural de Pessoa Física - CNPJ", '3'},
        {2445, "Órgãos do Poder Público - Contribuição retida sobre NF/Fatura - CNPJ", '3'},
        {2500, "Receita Bruta de Espetáculos Desportivos - CNPJ", '3'},
        {2607, "Comercialização da Produção Rural - CNPJ", '3'},
        {2615, "Comercialização da Produção Rural - Recolhimento exclusivo para o SENAR - CNPJ", '3'},
        {2631, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", '3'},
        {2640, "Contribuição retida sobre NF/Fatura - Uso exclusivo do Órgão do Poder Público - CNPJ", '3'},
        {2658, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CEI", '6'},
        {2682, "Contribuição retida sobre NF/Fatura - Uso exclusivo do Órgão do Poder Público - CEI", '6'},
        {2704, "Comercialização da Produção Rural - CEI", '6'},
        {2712, "Comercialização da Produção Rural - Recolhimento exclusivo para o SENAR - CEI", '6'},
        {2801, "Reclamatória Trabalhista - CEI", '6'},
        {2810, "Reclamatória Trabalhista - Recolhimento exclusivo para Outras Entidades - CEI", '6'},
        {2909, "Reclamatória Trabalhista - CNPJ", '3'},
        {2917, "Reclamatória Trabalhista - Recolhimento exclusivo para Outras Entidades - CNPJ", '3'},
        {3000, "Arrecadação de Contribuições por Acordo - CNPJ", '3'},
        {3107, "Arrecadação de Contribuições por Acordo - CEI", '6'},
        {3204, "GRC Pessoa Jurídica - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
        {4006, "Pagamento de Parcelamento - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
        {4103, "Pagamento de Parcelamento - CNPJ", '3'},
        {4200, "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)", '9'},
        {4308, "Pagamento de Parcelamento Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)", '9'},
        {4316, "Pagamento de Parcelamento Administrativo - CNPJ", '3'},
        {5037, "Parcelamento Simplificado - Empresas em Geral - CNPJ", '3'},
        {5045, "Parcelamento Simplificado - Órgãos do Poder Público - CNPJ", '3'},
        {5053, "Parcelamento Simplificado - Entidades Filantrópicas - CNPJ", '3'},
        {5061, "Parcelamento Simplificado - Simples - CNPJ", '3'},
        {5088, "Parcelamento Especial - Empresas em Geral - CNPJ", '3'},
        {5096, "Parcelamento Especial - Órgãos do Poder Público - CNPJ", '3'},
        {5100, "Parcelamento Especial - Entidades Filantrópicas - CNPJ", '3'},
        {5118, "Parcelamento Especial - Simples - CNPJ", '3'},
        {5126, "Parcelamento Excepcional - Empresas em Geral - CNPJ", '3'},
        {5134, "Parcelamento Excepcional - Simples - CNPJ", '3'},
        {6009, "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {6106, "Pagamento de Dívida Ativa Parcelamento - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {6203, "Pagamento de Dívida Ativa Acordo Judicial - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {6300, "Pagamento de Dívida Ativa Parcelamento Judicial - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {6408, "Pagamento de Dívida Ativa Débito - CNPJ", '3'},
        {6432, "Pagamento de Dívida Ativa Débito - CEI", '6'},
        {6440, "Pagamento de Dívida Ativa Débito - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
        {6459, "Pagamento de Dívida Ativa Débito - NB (Preenchimento exclusivo pelo INSS)", '8'},
        {6467, "Pagamento de Dívida Ativa Débito - NIT/PIS/PASEP", '7'},
        {8001, "Pagamento de Dívida Ativa Cobrança Amigável - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {8109, "Pagamento de Dívida Ativa Parcelamento Amigável - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {8133, "Pagamento de Dívida Ativa Parcelamento Simplificado - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {8141, "Pagamento de Dívida Ativa Parcelamento Especial - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {8150, "Pagamento de Dívida Ativa Parcelamento Excepcional - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {8168, "Pagamento de Dívida Ativa Reparcelamento - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {8176, "Pagamento de Dívida Ativa Órgãos do Poder Público - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {8206, "Pagamento de Dívida Ativa Execução Fiscal - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {8257, "Pagamento de Dívida Ativa Depósito Judicial - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)", '8'},
        {9016, "Devolução de Benefício Parcelamento NB (Preenchimento exclusivo pelo INSS)", '8'},
    };
    return codigos;
}

QString SQLTipoDocUnb()
{
    QStringList linhas;
    // One row per code: 2100 gives SELECT 2100, 'Empresas em Geral CNPJ', '3' FROM DUAL, with the
    // column names. The arg calls are chained, so each one searches the text already filled in.
    // "45% - NIT" passes because no digit follows the percent sign; a description with "%1" would
    // be taken for a place to fill.
    for (const CodigoGPS &c : CodigosGPS())
        linhas << QStringLiteral("SELECT %1 \"Código\", '%2' \"Descrição\", '%3' \"Tipo documento\" FROM DUAL")
                      .arg(c.codigo)
                      .arg(QString::fromUtf8(c.descricao))
                      .arg(QLatin1Char(c.tipoDocumento));
    // The union is wrapped in an outer SELECT so that ORDER BY can use the column names on the
    // whole result. Type comes before code, so 1201, the lowest code of type '1', is listed ahead
    // of 1007, which has type '7'.
    return QString::fromLatin1(tagPrograma) + QStringLiteral("\nSELECT * FROM (\n")
           + linhas.join(QStringLiteral("\nUNION ALL\n"))
           + QStringLiteral("\n) X\n ORDER BY \"Tipo documento\", \"Código\"");
}

bool AplicaCodigoGPS(const LinhaModalidade &linha, const QVariant &codigo)
{
    if (codigo.isNull())
        return false;
    // Writes the code alone. The document type of the same row has to be passed to
    // AplicaTipoDocumentoGPS, or the line keeps the type of its former code.
    linha.escreve("CODIGO_RECEITA_TRIBUTO", codigo.toString());
    return true;
}

bool AplicaTipoDocumentoGPS(const LinhaModalidade &linha, const QVariant &tipo)
{
    if (tipo.isNull())
        return false;
    // Stored as text, like the quoted type in the query; a null type is refused above, so an
    // earlier one is not wiped out.
    linha.escreve("TIPO_DOCUMENTO", tipo.toString());
    return true;
}

} // namespace codigos_tributo

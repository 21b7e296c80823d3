#include "dda/ItensImportacaoDDA.h"

#include "dda/RegistrosDDA.h"
#include "platform/db/Database.h"
#include "platform/db/Param.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/core/Errors.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The document columns in the order each copied row carries them, after its place in the file
// and its CNPJ root.
const QStringList ColunasDocumento = {
    QStringLiteral("TIPO_INSCRICAO_FORNECEDOR"), QStringLiteral("CNPJ_FORNECEDOR"),
    QStringLiteral("NOME_FORNECEDOR"), QStringLiteral("CNPJ_FILIAL"),
    QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("AGENCIA_FORNECEDOR"),
    QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("NUMERO_CONTA_FORNECEDOR"),
    QStringLiteral("DIGITO_CONTA_FORNECEDOR"), QStringLiteral("NUMERO_PAGAMENTO"),
    QStringLiteral("CARTEIRA"), QStringLiteral("NOSSO_NUMERO"), QStringLiteral("SEU_NUMERO"),
    QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("DATA_EMISSAO_DOC"),
    QStringLiteral("VALOR_DOC"), QStringLiteral("VALOR_PAGAMENTO"),
    QStringLiteral("VALOR_DESCONTO"), QStringLiteral("VALOR_ACRESCIMO"),
    QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("NUMERO_NOTA_FISCAL"),
    QStringLiteral("SERIE_NOTA_FISCAL"), QStringLiteral("MODALIDADE_PAGAMENTO"),
    QStringLiteral("DATA_EFETIVACAO_PAG"), QStringLiteral("MOEDA"),
    QStringLiteral("SITUACAO_AGENDAMENTO"), QStringLiteral("TIPO_MOVIMENTO"),
    QStringLiteral("CODIGO_MOVIMENTO"), QStringLiteral("FINALIDADE_DOC"),
    QStringLiteral("TIPO_CONTA"), QStringLiteral("RECONHECIMENTO_DIVIDA"),
    QStringLiteral("CODIGO_MOTIVO_ALEGACAO"), QStringLiteral("DIGITO_CODIGO_BARRA"),
    QStringLiteral("CAMPO_LIVRE"), QStringLiteral("CODIGO_BARRA_BOLETO"),
    QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("FATOR_VENCIMENTO")};

// What one COPY message carries: large enough to keep round trips few, small enough that the
// import's memory does not grow with the file.
constexpr qsizetype TamanhoParte = 64 * 1024;

// An integer's digits straight into the row: the import writes hundreds of thousands of them.
void inteiro(QByteArray &linha, std::int64_t valor)
{
    char digitos[24];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, valor).ptr;
    linha.append(digitos, fim - digitos);
}

void campoTexto(QByteArray &linha, const QString &valor)
{
    // The texts are bound trimmed; an empty one is stored as null, as the ERP's database does.
    if (valor.isEmpty())
        kv::db::appendCopyNull(linha);
    else
        kv::db::appendCopyText(linha, valor, false);
    linha += '\t';
}

void campoNumero(QByteArray &linha, const std::optional<qint64> &valor)
{
    if (valor)
        inteiro(linha, *valor);
    else
        kv::db::appendCopyNull(linha);
    linha += '\t';
}

void campoValor(QByteArray &linha, const std::optional<kv::Money> &valor)
{
    if (!valor) {
        kv::db::appendCopyNull(linha);
    } else {
        // Written from the raw count: the import formats hundreds of thousands of these.
        const std::int64_t bruto = valor->raw();
        if (bruto < 0)
            linha += '-';
        const std::uint64_t absoluto =
            bruto < 0 ? std::uint64_t(0) - std::uint64_t(bruto) : std::uint64_t(bruto);
        inteiro(linha, std::int64_t(absoluto / std::uint64_t(kv::Money::One)));
        const auto fracao = int(absoluto % std::uint64_t(kv::Money::One));
        const char casas[] = {'.', char('0' + fracao / 1000), char('0' + fracao / 100 % 10),
                              char('0' + fracao / 10 % 10), char('0' + fracao % 10)};
        linha.append(casas, sizeof casas);
    }
    linha += '\t';
}

void campoData(QByteArray &linha, const QDate &valor)
{
    if (!valor.isValid()) {
        kv::db::appendCopyNull(linha);
    } else {
        int ano = 0, mes = 0, dia = 0;
        valor.getDate(&ano, &mes, &dia);
        const char data[] = {char('0' + ano / 1000 % 10), char('0' + ano / 100 % 10),
                             char('0' + ano / 10 % 10),   char('0' + ano % 10),
                             '-',                         char('0' + mes / 10),
                             char('0' + mes % 10),        '-',
                             char('0' + dia / 10),        char('0' + dia % 10)};
        linha.append(data, sizeof data);
    }
    linha += '\t';
}

// A document's columns in the order of ColunasDocumento.
void acrescentaDocumento(QByteArray &linha, const ItemDDA &d)
{
    campoNumero(linha, d.tipoInscricaoFornecedor);
    campoTexto(linha, d.cnpjFornecedor);
    campoTexto(linha, d.nomeFornecedor);
    campoTexto(linha, d.cnpjFilial);
    campoNumero(linha, d.codigoBancoFornecedor);
    campoTexto(linha, d.agenciaFornecedor);
    campoTexto(linha, d.digitoAgenciaFornecedor);
    campoNumero(linha, d.numeroContaFornecedor);
    campoTexto(linha, d.digitoContaFornecedor);
    campoTexto(linha, d.numeroPagamento);
    campoTexto(linha, d.carteira);
    campoTexto(linha, d.nossoNumero);
    campoTexto(linha, d.seuNumero);
    campoData(linha, d.dataVencimento);
    campoData(linha, d.dataEmissaoDoc);
    campoValor(linha, d.valorDoc);
    campoValor(linha, d.valorPagamento);
    campoValor(linha, d.valorDesconto);
    campoValor(linha, d.valorAcrescimo);
    campoTexto(linha, d.tipoDocumento);
    campoNumero(linha, d.numeroNotaFiscal);
    campoTexto(linha, d.serieNotaFiscal);
    campoTexto(linha, d.modalidadePagamento);
    campoData(linha, d.dataEfetivacaoPag);
    campoTexto(linha, d.moeda);
    campoTexto(linha, d.situacaoAgendamento);
    campoNumero(linha, d.tipoMovimento);
    campoTexto(linha, d.codigoMovimento);
    campoNumero(linha, d.finalidadeDoc);
    campoNumero(linha, d.tipoConta);
    campoNumero(linha, d.reconhecimentoDivida);
    campoNumero(linha, d.codigoMotivoAlegacao);
    campoNumero(linha, d.digitoCodigoBarra);
    campoTexto(linha, d.campoLivre);
    campoTexto(linha, d.codigoBarraBoleto);
    campoNumero(linha, d.idTipoCodbar);
    campoTexto(linha, d.fatorVencimento);
    linha[linha.size() - 1] = '\n';
}

// The integer columns of a row that COPY hands back, in order; null for \N.
class ColunasInteiras
{
public:
    explicit ColunasInteiras(QByteArrayView linha) : m_linha(linha) {}

    std::optional<std::int64_t> proxima()
    {
        const qsizetype fim = m_posicao < m_linha.size() ? m_linha.indexOf('\t', m_posicao) : -1;
        const QByteArrayView campo =
            m_linha.sliced(m_posicao, (fim < 0 ? m_linha.size() : fim) - m_posicao);
        m_posicao = fim < 0 ? m_linha.size() : fim + 1;
        if (campo == QByteArrayView("\\N"))
            return std::nullopt;
        std::int64_t valor = 0;
        const auto [ptr, erro] = std::from_chars(campo.data(), campo.data() + campo.size(), valor);
        if (erro != std::errc() || ptr != campo.data() + campo.size())
            throw kv::Error(QStringLiteral("Valor inesperado do servidor: %1")
                                .arg(QString::fromUtf8(campo)));
        return valor;
    }

private:
    QByteArrayView m_linha;
    qsizetype m_posicao = 0;
};

QString junta(const QStringList &linhas)
{
    return linhas.join(QLatin1Char('\n'));
}

// A CNPJ root as a number, for the import's hash tables: its characters, up to eight of them
// from U+0001 to U+00FF, one per byte. Any other root is kept as its text.
std::optional<quint64> raizCompacta(const QString &raiz)
{
    if (raiz.size() > 8)
        return std::nullopt;
    quint64 compacta = 0;
    for (qsizetype i = 0; i < raiz.size(); ++i) {
        const char16_t c = raiz[i].unicode();
        if (c == 0 || c > 0xFF)
            return std::nullopt;
        compacta |= quint64(c) << (8 * i);
    }
    return compacta;
}

struct ChaveGrupo
{
    qint32 raiz;
    std::int64_t valor;
    bool operator==(const ChaveGrupo &) const = default;
};

size_t qHash(const ChaveGrupo &chave, size_t semente = 0)
{
    return qHashMulti(semente, chave.raiz, chave.valor);
}

// The number of a key in a hash table; a new key gets the next number.
template<typename Chave>
qint32 numera(QHash<Chave, qint32> &tabela, const Chave &chave, qint32 &proximo, bool &novo)
{
    auto i = tabela.constFind(chave);
    novo = i == tabela.cend();
    if (novo)
        i = tabela.insert(chave, proximo++);
    return *i;
}

} // namespace

ItensImportacaoDDA::ItensImportacaoDDA(kv::db::Database &db, qint64 importacao,
                                       qint64 empresaFiltro)
    : m_db(db)
    , m_importacao(importacao)
    , m_empresaFiltro(empresaFiltro)
{
}

void ItensImportacaoDDA::copia(LeitorDDA &leitor)
{
    // One row per root (RAIZ, TEXTO) and one per group (RAIZ, GRUPO, VALOR_DOC), each the first
    // time a document has it; the documents themselves stay here.
    m_db.Execute(QStringLiteral("CREATE TEMPORARY TABLE KV_DDA_CHAVE (RAIZ integer, TEXTO varchar(20), "
                                "GRUPO integer, VALOR_DOC numeric(17,2)) ON COMMIT DROP"));

    QHash<quint64, qint32> raizes;
    QHash<QString, qint32> raizesTexto;
    QHash<quint64, qint32> gruposCompactos;
    QHash<ChaveGrupo, qint32> grupos;
    m_raizDocumento.clear();
    m_grupoDocumento.clear();
    ChaveDDA documento;
    bool fim = false;
    m_quantidade = 0;
    m_db.copyIn(
        QStringLiteral("COPY KV_DDA_CHAVE (RAIZ, TEXTO, GRUPO, VALOR_DOC) FROM STDIN"),
        [&](QByteArray &parte) {
            parte.reserve(TamanhoParte + 1024);
            while (!fim && parte.size() < TamanhoParte) {
                fim = !leitor.proximaChave(documento);
                if (fim)
                    break;
                ++m_quantidade;
                qint32 raiz = -1;
                qint32 grupo = -1;
                if (!documento.raizCnpj.isEmpty()) {
                    const auto compacta = raizCompacta(documento.raizCnpj);
                    bool nova = false;
                    raiz = compacta ? numera(raizes, *compacta, m_raizes, nova)
                                    : numera(raizesTexto, documento.raizCnpj, m_raizes, nova);
                    if (nova) {
                        inteiro(parte, raiz);
                        parte += '\t';
                        campoTexto(parte, documento.raizCnpj);
                        parte += "\\N\t\\N\n";
                    }
                    if (documento.valorDoc) {
                        bool novo = false;
                        const std::int64_t valor = documento.valorDoc->raw();
                        // Root and amount in one number where they fit, nearly always: half the
                        // table's memory.
                        grupo = raiz < (1 << 23) && valor >= 0 && valor < (std::int64_t(1) << 40)
                            ? numera(gruposCompactos, (quint64(raiz) << 40) | quint64(valor), m_grupos, novo)
                            : numera(grupos, ChaveGrupo{raiz, valor}, m_grupos, novo);
                        if (novo) {
                            inteiro(parte, raiz);
                            parte += "\t\\N\t";
                            inteiro(parte, grupo);
                            parte += '\t';
                            campoValor(parte, documento.valorDoc);
                            parte[parte.size() - 1] = '\n';
                        }
                    }
                }
                m_raizDocumento.push_back(raiz);
                m_grupoDocumento.push_back(grupo);
                m_ultimaRaiz = raiz;
            }
            return !fim;
        });
}

QString ItensImportacaoDDA::sqlFornecedores()
{
    // Per CNPJ root of the file, the suppliers whose own CNPJ has it (order 1) or whose head
    // office's has it (order 2). The subquery (OFFSET 0 keeps it one) runs once per root, as two
    // probes of the root indexes.
    return junta({
        QStringLiteral("SELECT R.RAIZ, F.CODIGO_FORNECEDOR, MIN(F.ORDEM) ORDEM"),
        QStringLiteral("  FROM KV_DDA_CHAVE R"),
        QStringLiteral(" CROSS JOIN LATERAL ("),
        QStringLiteral("       SELECT F.CODIGO_FORNECEDOR, 1 ORDEM FROM KALVO_MAT.FORNECEDOR F"),
        QStringLiteral("        WHERE SUBSTR(KALVO.SO_NUMERO(F.CGC),1,8) = R.TEXTO"),
        QStringLiteral("       UNION ALL"),
        QStringLiteral("       SELECT F.CODIGO_FORNECEDOR, 2 ORDEM FROM KALVO_MAT.FORNECEDOR F"),
        QStringLiteral("        WHERE SUBSTR(KALVO.SO_NUMERO(F.CGC_MATRIZ),1,8) = R.TEXTO"),
        QStringLiteral("       OFFSET 0) F"),
        QStringLiteral(" WHERE R.TEXTO IS NOT NULL"),
        QStringLiteral(" GROUP BY R.RAIZ, F.CODIGO_FORNECEDOR"),
    });
}

QString ItensImportacaoDDA::sqlCandidatos()
{
    // In one result: the suppliers of each root (kind 0: root, supplier, order), then per group
    // the open titles of its root's suppliers with its value that no DDA document points at yet
    // (kind 1: group, title, supplier, first due date in days from 2000-01-01, local company),
    // in the order the rule takes them: current due date (none last), then key. The title
    // subquery (OFFSET 0 keeps it one) runs once per group and supplier as a probe of the
    // supplier-and-value index; the "already linked" check is a scalar subquery with LIMIT,
    // which the planner cannot turn into a join: one probe of the item table's title index per
    // title found.
    return junta({
        QStringLiteral("WITH F AS MATERIALIZED ("),
        sqlFornecedores(),
        QStringLiteral(")"),
        QStringLiteral("SELECT TIPO, A, B, C, D, E FROM ("),
        QStringLiteral("  SELECT 0 TIPO, F.RAIZ A, F.CODIGO_FORNECEDOR B, F.ORDEM C, NULL D, NULL E,"),
        QStringLiteral("         CAST(NULL AS date) VENCIMENTO"),
        QStringLiteral("    FROM F"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT 1, G.GRUPO, T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR,"),
        // A first due date with a time of day is no document's date (theirs have none): it goes
        // as none, which only a document without a date takes.
        QStringLiteral("         CASE WHEN T.DATA_VENCIMENTO_ORIGINAL = TRUNC(T.DATA_VENCIMENTO_ORIGINAL)"),
        QStringLiteral("              THEN CAST(T.DATA_VENCIMENTO_ORIGINAL AS pg_catalog.date)"),
        QStringLiteral("                   - CAST('2000-01-01' AS pg_catalog.date) END,"),
        QStringLiteral("         T.CODIGO_EMPRESA_LOCAL,"),
        QStringLiteral("         T.DATA_VENCIMENTO"),
        QStringLiteral("    FROM KV_DDA_CHAVE G"),
        QStringLiteral("    JOIN F ON F.RAIZ = G.RAIZ"),
        QStringLiteral("   CROSS JOIN LATERAL ("),
        QStringLiteral("         SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.DATA_VENCIMENTO,"),
        QStringLiteral("                T.DATA_VENCIMENTO_ORIGINAL, T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("           FROM KALVO_FIN.TITULO_PAGAR T"),
        QStringLiteral("          WHERE T.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR"),
        QStringLiteral("            AND T.VALOR = G.VALOR_DOC"),
        QStringLiteral("            AND T.DATA_BAIXA IS NULL"),
        QStringLiteral("            AND (SELECT 1 FROM KALVO_FIN.IMPORTACAO_DDA_ITEM II"),
        QStringLiteral("                  WHERE II.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("                  LIMIT 1) IS NULL"),
        QStringLiteral("         OFFSET 0) T"),
        QStringLiteral("   WHERE G.GRUPO IS NOT NULL) U"),
        QStringLiteral(" ORDER BY TIPO, A, VENCIMENTO, B"),
    });
}

void ItensImportacaoDDA::casa()
{
    // Joins between the import's own tables go by hashing whatever the planner thinks of their
    // sizes (a nested loop over two large inputs would be quadratic), and the probes into the
    // ERP's tables go through their indexes whatever their statistics say. What those switches
    // add to a plan's cost would otherwise pass every threshold of the just-in-time compiler,
    // which then spends far longer compiling than these statements run. The import's sorts and
    // hash tables hold a few narrow columns per group: let those of a large file stay in memory.
    // Key list 0 is cleared as each document's processing starts; it ends with the suppliers of
    // the last document's root, and a file without documents leaves it as it was.
    m_db.Execute(QStringLiteral("SET LOCAL enable_nestloop = off; SET LOCAL enable_mergejoin = off; "
                                "SET LOCAL enable_seqscan = off; SET LOCAL jit = off; "
                                "SET LOCAL work_mem = '64MB'")
                 + (m_quantidade > 0 ? QStringLiteral("; DELETE FROM KALVO.CLAUSULA_IN WHERE CHAVE = 0")
                                     : QString()));

    m_fornecedorRaiz.assign(size_t(m_raizes), 0);
    m_raizTemFornecedor.assign(size_t(m_raizes), false);
    std::vector<qint32> ordemRaiz(size_t(m_raizes), 0);
    QStringList fornecedoresUltimaRaiz;
    m_candidatos.clear();
    m_candidatos.reserve(size_t(m_grupos));
    m_inicioGrupo.assign(1, 0);
    m_db.copyOut(QStringLiteral("COPY (") + sqlCandidatos() + QStringLiteral(") TO STDOUT"),
                 [&](QByteArrayView linha) {
                     ColunasInteiras c(linha);
                     const auto tipo = c.proxima();
                     const auto chave = c.proxima();
                     const auto b = c.proxima();
                     const auto cc = c.proxima();
                     if (tipo == 0) {
                         // The root's first supplier: own CNPJ before head office, then the lowest
                         // code (the rows come by code).
                         if (!chave || *chave < 0 || *chave >= m_raizes || !b || !cc)
                             throw kv::Error(QStringLiteral("Fornecedor inesperado do servidor."));
                         const auto raiz = size_t(*chave);
                         if (!m_raizTemFornecedor[raiz] || *cc < ordemRaiz[raiz]) {
                             m_raizTemFornecedor[raiz] = true;
                             m_fornecedorRaiz[raiz] = *b;
                             ordemRaiz[raiz] = qint32(*cc);
                         }
                         if (*chave == m_ultimaRaiz)
                             fornecedoresUltimaRaiz << QString::number(*b);
                         return;
                     }
                     const auto vencimento = c.proxima();
                     const auto empresa = c.proxima();
                     if (tipo != 1 || !chave || *chave < 0 || *chave >= m_grupos
                         || *chave + 1 < qint64(m_inicioGrupo.size()) || !b)
                         throw kv::Error(QStringLiteral("Título inesperado do servidor."));
                     // Titles of another local company than the window's are not taken.
                     if (m_empresaFiltro != 0 && empresa != m_empresaFiltro)
                         return;
                     Candidato candidato;
                     candidato.titulo = *b;
                     candidato.fornecedor = cc.value_or(0);
                     candidato.vencimentoOriginal = qint32(vencimento.value_or(SemData));
                     // Groups without candidates start and end where the next one starts.
                     while (qint64(m_inicioGrupo.size()) <= *chave)
                         m_inicioGrupo.push_back(qint32(m_candidatos.size()));
                     m_candidatos.push_back(candidato);
                 });
    while (qint64(m_inicioGrupo.size()) <= m_grupos)
        m_inicioGrupo.push_back(qint32(m_candidatos.size()));
    encadeiaMesmoTitulo();

    if (!fornecedoresUltimaRaiz.isEmpty()) {
        kv::db::Query chaves(m_db);
        chaves.SQL().Add(QStringLiteral("INSERT INTO KALVO.CLAUSULA_IN (CHAVE, NUMERO)"));
        chaves.SQL().Add(QStringLiteral("SELECT 0, UNNEST(CAST(:FORNECEDORES AS numeric[]))"));
        chaves.ParamByName(QStringLiteral("FORNECEDORES"))
            .setAsString(QLatin1Char('{') + fornecedoresUltimaRaiz.join(QLatin1Char(',')) + QLatin1Char('}'));
        chaves.ExecSQL();
    }
}

void ItensImportacaoDDA::encadeiaMesmoTitulo()
{
    // A title found for two groups (a supplier that two roots find): its candidates are chained.
    m_tomado.assign(m_candidatos.size(), false);
    std::vector<qint32> porTitulo(m_candidatos.size());
    for (size_t i = 0; i < porTitulo.size(); ++i)
        porTitulo[i] = qint32(i);
    const auto titulo = [&](qint32 i) { return m_candidatos[size_t(i)].titulo; };
    std::sort(porTitulo.begin(), porTitulo.end(), [&](qint32 a, qint32 b) {
        return titulo(a) != titulo(b) ? titulo(a) < titulo(b) : a < b;
    });
    for (size_t i = 0; i < porTitulo.size();) {
        size_t fim = i + 1;
        while (fim < porTitulo.size() && titulo(porTitulo[fim]) == titulo(porTitulo[i]))
            ++fim;
        if (fim - i > 1) {
            for (size_t k = i; k < fim; ++k)
                m_candidatos[size_t(porTitulo[k])].mesmoTitulo = porTitulo[k + 1 < fim ? k + 1 : i];
        }
        i = fim;
    }
}

qint32 ItensImportacaoDDA::tomaTitulo(qint32 grupo, const ItemDDA &documento)
{
    if (grupo < 0)
        return -1;
    const qint32 vencimento = documento.dataVencimento.isValid()
        ? qint32(documento.dataVencimento.toJulianDay() - QDate(2000, 1, 1).toJulianDay())
        : SemData;
    // The first free title of the group, with the document's due date when it has one.
    for (qint32 i = m_inicioGrupo[size_t(grupo)]; i < m_inicioGrupo[size_t(grupo) + 1]; ++i) {
        const Candidato &candidato = m_candidatos[size_t(i)];
        if (m_tomado[size_t(i)] || (vencimento != SemData && candidato.vencimentoOriginal != vencimento))
            continue;
        m_tomado[size_t(i)] = true;
        for (qint32 k = candidato.mesmoTitulo; k >= 0 && k != i; k = m_candidatos[size_t(k)].mesmoTitulo)
            m_tomado[size_t(k)] = true;
        return i;
    }
    return -1;
}

void ItensImportacaoDDA::insere(LeitorDDA &leitor)
{
    if (m_quantidade == 0)
        return;
    // Keys for every document, in file order: one statement takes them from the sequence
    // (nextval runs in the order of the series), and hands back where each run of consecutive
    // keys starts; another session drawing from the sequence meanwhile only breaks the runs.
    std::vector<std::pair<qint64, qint64>> series; // (first document, its key), 0-based
    {
        kv::db::Query chaves(m_db);
        chaves.SQL().Add(QStringLiteral("SELECT N, K FROM ("));
        chaves.SQL().Add(QStringLiteral("  SELECT K, ROW_NUMBER() OVER () - 1 N, LAG(K) OVER () ANTERIOR"));
        chaves.SQL().Add(QStringLiteral("    FROM (SELECT NEXTVAL('KALVO_FIN.SQ_IMPORTACAO_DDA_ITEM') K"));
        chaves.SQL().Add(QStringLiteral("            FROM GENERATE_SERIES(1, CAST(:QUANTIDADE AS integer))) S) S"));
        chaves.SQL().Add(QStringLiteral(" WHERE ANTERIOR IS NULL OR K <> ANTERIOR + 1"));
        chaves.ParamByName(QStringLiteral("QUANTIDADE")).setAsInteger(m_quantidade);
        chaves.Open();
        for (chaves.First(); !chaves.Eof(); chaves.Next())
            series.emplace_back(chaves.Fields(0).AsInteger(), chaves.Fields(1).AsInteger());
    }
    if (series.empty() || series.front().first != 0)
        throw kv::Error(QStringLiteral("A sequência das chaves não deu valores."));

    // Per document, in file order: its key, its title, and its supplier, the linked title's or
    // else the root's first.
    leitor.reinicia();
    const QString colunas = ColunasDocumento.join(QStringLiteral(", "));
    ItemDDA documento;
    qint64 indice = 0;
    size_t serie = 0;
    bool fim = false;
    const qint64 copiados = m_db.copyIn(
        QStringLiteral("COPY KALVO_FIN.IMPORTACAO_DDA_ITEM (ID_IMPORTACAO_DDA_ITEM, ID_IMPORTACAO_DDA, "
                       "SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, ")
            + colunas + QStringLiteral(") FROM STDIN"),
        [&](QByteArray &parte) {
            parte.reserve(TamanhoParte + 8192);
            while (!fim && parte.size() < TamanhoParte) {
                fim = !leitor.proximoDocumento(documento);
                if (fim)
                    break;
                if (indice >= m_quantidade)
                    throw kv::Error(QStringLiteral("O arquivo mudou durante a importação."));
                while (serie + 1 < series.size() && series[serie + 1].first <= indice)
                    ++serie;
                inteiro(parte, series[serie].second + (indice - series[serie].first));
                parte += '\t';
                inteiro(parte, m_importacao);
                parte += '\t';
                const qint32 candidato = tomaTitulo(m_grupoDocumento[size_t(indice)], documento);
                if (candidato >= 0) {
                    inteiro(parte, m_candidatos[size_t(candidato)].titulo);
                    parte += '\t';
                    inteiro(parte, m_candidatos[size_t(candidato)].fornecedor);
                    parte += '\t';
                } else {
                    kv::db::appendCopyNull(parte);
                    parte += '\t';
                    const qint32 raiz = m_raizDocumento[size_t(indice)];
                    campoNumero(parte, raiz >= 0 && m_raizTemFornecedor[size_t(raiz)]
                                           ? std::optional<qint64>(m_fornecedorRaiz[size_t(raiz)])
                                           : std::nullopt);
                }
                acrescentaDocumento(parte, documento);
                ++indice;
            }
            return !fim;
        });
    if (copiados != m_quantidade)
        throw kv::Error(QStringLiteral("O arquivo mudou durante a importação."));
}

#include "dda/ImportacaoDDA.h"

#include "dda/ArquivoDDA.h"
#include "dda/ItensImportacaoDDA.h"
#include "dda/LeitorCNAB240.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

using kv::ui::Dialogs::confirm;
using kv::ui::Dialogs::error;
using kv::ui::Dialogs::information;
using kv::ui::Dialogs::warning;

namespace {

void setaTexto(kv::db::Query &q, const char *nome, const QString &valor)
{
    q.ParamByName(QLatin1String(nome)).setAsString(valor);
}

void setaData(kv::db::Param &p, const QDate &valor)
{
    p.setAsDate(valor);
}

void setaData(kv::db::Query &q, const char *nome, const QDate &valor)
{
    setaData(q.ParamByName(QLatin1String(nome)), valor);
}

void chama(const std::function<void()> &gancho)
{
    if (gancho)
        gancho();
}

} // namespace

ImportadorDDA::ImportadorDDA(JanelaImportacaoDDA &janela, const ArquivoDDA &arquivo,
                             LeitorDDA &leitor, Reimportacao reimportacao)
    : m_janela(janela)
    , m_arquivo(arquivo)
    , m_leitor(leitor)
    , m_reimportacao(reimportacao)
{
}

void ImportadorDDA::executa()
{
    if (!m_leitor.estruturaValida()) {
        error(QStringLiteral("Estrutura do arquivo inválida!"));
        kv::Abort();
    }
    chama(m_janela.repinta);
    const CabecalhoDDA cabecalho = m_leitor.cabecalho();

    if (cabecalho.remessa) {
        warning(QStringLiteral("Atenção! Arquivo não pode ser importado porque não é um arquivo "
                               "de Retorno! Por favor, verifique! "));
        kv::Abort();
    }

    // The question and the company check come before the lock: a user who leaves the question
    // open keeps no other importer waiting.
    std::optional<qint64> anterior = importacaoAnterior(cabecalho);
    if (anterior && !perguntaSobrepor())
        kv::Abort();
    const qint64 empresa = empresaDoArquivo(cabecalho);

    kv::db::Database &db = m_janela.database;
    for (;;) {
        const bool propria = !db.InTransaction();
        if (propria)
            db.StartTransaction();
        bool gravando = false;
        try {
            // One import at a time: another import waits here until this one ends, and then
            // finds what this one stored (its header for the re-import test, its links for the
            // matching).
            kv::db::Query trava(db);
            trava.SQL().Add(QStringLiteral("SELECT PG_ADVISORY_XACT_LOCK(HASHTEXT('KALVO_FIN.IMPORTACAO_DDA'))"));
            trava.Open();

            // Tested again under the lock: another user may have imported or replaced the file
            // while this one was answering.
            const std::optional<qint64> atual = importacaoAnterior(cabecalho);
            if (atual && atual != anterior) {
                if (propria) {
                    // The lock goes before the question is asked again.
                    db.Rollback();
                    anterior = atual;
                    if (!perguntaSobrepor())
                        kv::Abort();
                    continue;
                }
                if (!perguntaSobrepor())
                    kv::Abort();
            }
            gravando = true;
            grava(cabecalho, empresa, atual);
            db.Commit();
        } catch (...) {
            if (db.InTransaction())
                db.Rollback();
            if (gravando) {
                try {
                    chama(m_janela.editaLinhaAtual);
                } catch (...) {
                    // The import's own failure is what the user must see.
                }
            }
            throw;
        }
        break;
    }
    information(QStringLiteral("Importação do Arquivo Concluída."));
}

void ImportadorDDA::gravaArquivo(kv::db::Database &db, qint64 importacao)
{
    // A bank file is large and plain: the fast compression, where the server has it, stores it
    // in a fraction of the time.
    {
        kv::db::Query compressao(db);
        compressao.SQL().Add(QStringLiteral(
            "SELECT SET_CONFIG('default_toast_compression', 'lz4', TRUE) FROM PG_SETTINGS "
            " WHERE NAME = 'default_toast_compression' AND 'lz4' = ANY(ENUMVALS)"));
        compressao.Open();
    }

    // The text reaches the server as one value of a temporary table, compressed once as it is
    // stored there; the header row then takes it as it is. It travels in pieces, in COPY's binary
    // form (its size first, then its bytes): the import never holds the whole text beside the file
    // it read, and neither side escapes or unescapes the file's line breaks.
    const qsizetype tamanho = m_arquivo.tamanhoTextoUtf8();
    if (tamanho > 0x3FFFFFFF)
        throw kv::Error(QStringLiteral("O arquivo é grande demais para ser armazenado."));
    db.Execute(QStringLiteral("CREATE TEMPORARY TABLE KV_DDA_ARQUIVO (ARQUIVO text) ON COMMIT DROP"));
    ArquivoDDA::PartesUtf8 partes(m_arquivo);
    bool inicio = true;
    bool fim = false;
    const auto inteiro = [](QByteArray &out, qint32 v) {
        const char bytes[] = {char(quint32(v) >> 24), char(quint32(v) >> 16), char(quint32(v) >> 8),
                              char(quint32(v))};
        out.append(bytes, sizeof bytes);
    };
    db.copyIn(QStringLiteral("COPY KV_DDA_ARQUIVO (ARQUIVO) FROM STDIN (FORMAT binary)"), [&](QByteArray &linhas) {
        if (fim)
            return false;
        if (inicio) {
            // Signature, flags and header extension length; the one row's one field and its size.
            linhas.append("PGCOPY\n\xff\r\n\0", 11);
            inteiro(linhas, 0);
            inteiro(linhas, 0);
            linhas.append("\0\1", 2);
            inteiro(linhas, qint32(tamanho));
            inicio = false;
            return true;
        }
        if (!partes.proxima(linhas, ParteArquivo)) {
            // The trailer: a tuple of -1 fields.
            linhas.append("\xff\xff", 2);
            fim = true;
        }
        return true;
    });

    kv::db::Query arquivo(db);
    arquivo.SQL().Add(QStringLiteral(" UPDATE KALVO_FIN.IMPORTACAO_DDA "));
    arquivo.SQL().Add(QStringLiteral("    SET ARQUIVO = (SELECT ARQUIVO FROM KV_DDA_ARQUIVO) "));
    arquivo.SQL().Add(QStringLiteral("  WHERE ID_IMPORTACAO_DDA = :ID_IMPORTACAO_DDA "));
    arquivo.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(importacao);
    arquivo.ExecSQL();
}

bool ImportadorDDA::perguntaSobrepor()
{
    return confirm(QStringLiteral("Atenção! Este Arquivo já foi importado anteriormente! "
                                  "Deseja sobrepor as informações? "),
                   kv::ui::ModalResult::No);
}

std::optional<qint64> ImportadorDDA::importacaoAnterior(const CabecalhoDDA &cabecalho)
{
    kv::db::Query q(m_janela.database);
    q.SQL().Add(QStringLiteral(" SELECT ID_IMPORTACAO_DDA FROM KALVO_FIN.IMPORTACAO_DDA "));
    q.SQL().Add(QStringLiteral("  WHERE CODIGO_BANCO = :CODIGO_BANCO "));
    if (m_reimportacao == Reimportacao::Comunicacao) {
        q.SQL().Add(QStringLiteral("    AND CODIGO_COMUNICACAO = :CODIGO_COMUNICACAO "));
        setaTexto(q, "CODIGO_COMUNICACAO", cabecalho.codigoComunicacao);
    } else {
        // Trimmed on both sides: the header row stores the code trimmed. A file without a code
        // is the same file as an import without one (oracle-ok: '' and NULL meet on purpose).
        q.SQL().Add(QStringLiteral("    AND COALESCE(BTRIM(CODIGO_CONVENIO_BANCO), '') = "
                                   "COALESCE(BTRIM(CAST(:CODIGO_CONVENIO_BANCO AS varchar)), '') "));
        setaTexto(q, "CODIGO_CONVENIO_BANCO", cabecalho.codigoConvenioBanco);
    }
    q.SQL().Add(QStringLiteral("    AND NUMERO_RETORNO_BANCO = :NUMERO_RETORNO_BANCO "));
    q.SQL().Add(QStringLiteral("    AND DATA_ARQUIVO = :DATA_ARQUIVO "));
    q.SQL().Add(QStringLiteral("  ORDER BY ID_IMPORTACAO_DDA "));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(cabecalho.codigoBanco);
    q.ParamByName(QStringLiteral("NUMERO_RETORNO_BANCO")).setAsInteger(cabecalho.numeroRetornoBanco);
    setaData(q, "DATA_ARQUIVO", cabecalho.dataArquivo);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA")).AsInteger();
}

qint64 ImportadorDDA::empresaDoArquivo(const CabecalhoDDA &cabecalho)
{
    kv::db::Query q(m_janela.database);
    q.SQL().Add(QStringLiteral(" select codigo_empresa, kalvo.formata_cnpj(cgc) cgc from kalvo_fis.empresa "));
    // oracle-ok: so_numero leaves digits only, never a decimal mark.
    q.SQL().Add(QStringLiteral(" where TO_CHAR(CAST(kalvo.so_numero(cgc) AS numeric),'FM000000000000000') = "
                               "TO_CHAR(CAST(kalvo.so_numero(CAST(:cgc AS varchar)) AS numeric),'FM000000000000000') "));
    q.SQL().Add(QStringLiteral(" order by codigo_empresa "));
    setaTexto(q, "cgc", cabecalho.cnpjEmpresa);
    q.Open();
    if (q.IsEmpty()) {
        warning(QStringLiteral("O CNPJ da empresa do arquivo selecionado não pertence a nenhuma "
                               "empresa cadastrada no Sistema! Por favor, verifique! "));
        kv::Abort();
    }
    const qint64 empresa = q.FieldByName(QStringLiteral("codigo_empresa")).AsInteger();
    if (m_janela.empresaFiltro != 0 && m_janela.empresaFiltro != empresa) {
        warning(QStringLiteral("A empresa do arquivo selecionado não é a mesma selecionada na tela! "
                               "Por favor, verifique! "));
        kv::Abort();
    }
    return empresa;
}

void ImportadorDDA::grava(const CabecalhoDDA &cabecalho, qint64 empresa,
                          std::optional<qint64> importacaoDesfeita)
{
    kv::db::Database &db = m_janela.database;
    // Any failure below rolls the whole import back, so a savepoint per statement buys nothing.
    const kv::db::NoStatementSavepoints semSavepoints(db);
    // The earlier import goes inside this transaction: a failure below keeps it.
    if (importacaoDesfeita) {
        kv::db::Query desfaz(db);
        desfaz.SQL().Add(QStringLiteral(
            "CALL PKG_IMPORTACAO_DDA_ITEM.DESFAZER_IMPORTACAO_DDA(:ID_IMPORTACAO_DDA)"));
        desfaz.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(*importacaoDesfeita);
        desfaz.ExecSQL();
    }

    const qint64 id = ProximoValorSequencia(db, QStringLiteral("KALVO_FIN.SQ_IMPORTACAO_DDA"));
    kv::db::Query cab(db);
    cab.SQL().Add(QStringLiteral("INSERT INTO KALVO_FIN.IMPORTACAO_DDA"));
    cab.SQL().Add(QStringLiteral("  (ID_IMPORTACAO_DDA, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_COMUNICACAO,"));
    cab.SQL().Add(QStringLiteral("   NUMERO_RETORNO_BANCO, DATA_IMPORTACAO, DATA_ARQUIVO, CODIGO_CONVENIO_BANCO)"));
    cab.SQL().Add(QStringLiteral("VALUES (:ID_IMPORTACAO_DDA, :CODIGO_EMPRESA, :CODIGO_BANCO, :CODIGO_COMUNICACAO,"));
    cab.SQL().Add(QStringLiteral("   :NUMERO_RETORNO_BANCO, ORACLE.SYSDATE(), :DATA_ARQUIVO, :CODIGO_CONVENIO_BANCO)"));
    cab.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(id);
    cab.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    cab.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(cabecalho.codigoBanco);
    setaTexto(cab, "CODIGO_COMUNICACAO", cabecalho.codigoComunicacao);
    cab.ParamByName(QStringLiteral("NUMERO_RETORNO_BANCO")).setAsInteger(cabecalho.numeroRetornoBanco);
    setaData(cab, "DATA_ARQUIVO", cabecalho.dataArquivo);
    setaTexto(cab, "CODIGO_CONVENIO_BANCO", cabecalho.codigoConvenioBanco);
    cab.ExecSQL();

    {
        // What the items needed goes before the file is sent.
        ItensImportacaoDDA itens(db, id, m_janela.empresaFiltro);
        itens.copia(m_leitor);
        itens.casa();
        itens.insere(m_leitor);
    }

    gravaArquivo(db, id);

    chama(m_janela.aplicaAtualizacoes);
}

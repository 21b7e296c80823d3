#pragma once

#include "dda/RegistrosDDA.h"

#include <QString>

#include <functional>

namespace kv::db {
class Database;
}

class ArquivoDDA;

// What the importers take from the DDA window: the chosen file, the window's DDA parameters and
// company filter, the shared database, and the hooks onto its listing.
struct JanelaImportacaoDDA
{
    explicit JanelaImportacaoDDA(kv::db::Database &db) : database(db) {}

    kv::db::Database &database;
    QString nomeArquivo;      // OpenDialog1
    QString tipoBanco;        // TIPO_BANCO: "BR" or "SA"
    QString layout;           // LAYOUT: "CNAB500" or "CNAB240"
    qint64 empresaFiltro = 0; // Q_Empresa's CODIGO_EMPRESA; 0 = every company

    std::function<void()> limpaAlteracoes;    // clears the listing's change log
    std::function<void()> repinta;            // repaints the window during a long import
    std::function<void()> aplicaAtualizacoes; // applies the listing's cached updates
    std::function<void()> editaLinhaAtual;    // puts the listing's current row into editing
    std::function<void()> localiza;           // B_Localiza
};

// The steps the three importers share: checks, re-import question, company, and the one
// transaction that writes the header row, the documents and the stored file.
class ImportadorDDA
{
public:
    // How a layout recognises an earlier import of the same file.
    enum class Reimportacao { Comunicacao, Convenio };

    ImportadorDDA(JanelaImportacaoDDA &janela, const ArquivoDDA &arquivo, LeitorDDA &leitor,
                  Reimportacao reimportacao);

    // Completes and commits, or stops (EAbort after a message, or an error) having changed
    // nothing: an earlier import that the user chose to replace stays as it was. Imports run
    // one at a time: from the re-import test to the commit, in one transaction, under a lock
    // that another import waits for; the user's question is never asked while it is held.
    void executa();

private:
    std::optional<qint64> importacaoAnterior(const CabecalhoDDA &cabecalho);
    // "Deseja sobrepor...": true for "Sim".
    bool perguntaSobrepor();
    qint64 empresaDoArquivo(const CabecalhoDDA &cabecalho);
    // Undoes the earlier import and writes the new one, inside the caller's transaction.
    void grava(const CabecalhoDDA &cabecalho, qint64 empresa,
               std::optional<qint64> importacaoDesfeita);
    void gravaArquivo(kv::db::Database &db, qint64 importacao);

    static constexpr qsizetype ParteArquivo = 1 << 20;

    JanelaImportacaoDDA &m_janela;
    const ArquivoDDA &m_arquivo;
    LeitorDDA &m_leitor;
    Reimportacao m_reimportacao;
};

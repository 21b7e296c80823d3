#pragma once

#include <QString>

namespace kv::db {
class Database;
}

class LeitorDDA;

// Writes the documents of one import. The documents are copied to the server as the reader
// gives them (COPY into a temporary table), matched there set-wise, and inserted from there into
// KALVO_FIN.IMPORTACAO_DDA_ITEM in file order, beside their results: the file is read once and
// each document crosses the connection once. The cost does not
// depend on the planner's guesses about the item table: every look-up into the ERP's tables is
// an index probe that the statements' shape leaves no other way to run, and everything else
// joins the import's own temporary tables by hashing.
//
// The result is the one the per-document rule gives: each document, in file order, gets the
// supplier found by its CNPJ root and the first free open title (by due date, then key) of those
// suppliers with its value and, when it has one, its due date; a title linked before, by an
// earlier import or an earlier document of the file, is not linked again.
//
// Runs inside the caller's transaction; the temporary tables go with it.
class ItensImportacaoDDA
{
public:
    ItensImportacaoDDA(kv::db::Database &db, qint64 importacao, qint64 empresaFiltro);

    // Copies every document the reader gives. A document the reader cannot read stops it with
    // the reader's error; nothing is kept of the copy.
    void copia(LeitorDDA &leitor);
    // Finds the suppliers and titles of the copied documents.
    void casa();
    // Inserts the items, in file order.
    void insere();

    // The statements whose plans keep the import linear, for the tests that look at them. They
    // read the temporary tables that copia and casa make.
    static QString sqlFornecedores();
    static QString sqlCandidatos();

private:
    kv::db::Database &m_db;
    qint64 m_importacao;
    qint64 m_empresaFiltro;
    qint64 m_quantidade = 0;
};

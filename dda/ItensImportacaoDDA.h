#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace kv::db {
class Database;
}

class LeitorDDA;
struct ItemDDA;

// Writes the documents of one import. A first reading of the file sorts the documents into the
// groups that compete for the same titles (same CNPJ root and value) and sends the server only
// each root and each group once; the server finds the suppliers and the candidate titles
// set-wise and hands them back. A second reading then gives titles to the documents in file
// order and copies the items straight into KALVO_FIN.IMPORTACAO_DDA_ITEM: each document crosses
// the connection once, and is written once. The cost does not depend on the planner's guesses
// about the item table: every look-up into the ERP's tables is an index probe that the
// statements' shape leaves no other way to run, and everything else joins the import's own
// temporary tables by hashing.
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

    // Reads the matching fields of every document the reader gives, and copies its root and
    // group to the server when they are new. A document the reader cannot read stops the import
    // with the reader's error, here or on the second reading; nothing is kept of the copy.
    void copia(LeitorDDA &leitor);
    // Finds the suppliers and candidate titles of the copied roots and groups, in one statement.
    void casa();
    // Reads the documents again from the start, gives each its title and supplier, and inserts
    // the items in file order.
    void insere(LeitorDDA &leitor);

    // The statements whose plans keep the import linear, for the tests that look at them. They
    // read the temporary tables that copia and casa make.
    static QString sqlFornecedores();
    static QString sqlCandidatos();

private:
    // An open title that a group of documents may take.
    struct Candidato
    {
        qint64 titulo = 0;
        qint64 fornecedor = 0;
        qint32 vencimentoOriginal = 0; // days from 2000-01-01; SemData when none
        // The next candidate of the same title in another group (a supplier two roots find),
        // -1 when none: taking a title takes it for every group.
        qint32 mesmoTitulo = -1;
    };
    static constexpr qint32 SemData = INT32_MIN;

    void encadeiaMesmoTitulo();
    // The title the document takes by the rule, or -1; marks it taken.
    qint32 tomaTitulo(qint32 grupo, const ItemDDA &documento);

    kv::db::Database &m_db;
    qint64 m_importacao;
    qint64 m_empresaFiltro;
    qint64 m_quantidade = 0;
    qint32 m_raizes = 0;
    qint32 m_grupos = 0;
    qint32 m_ultimaRaiz = -1; // of the file's last document: key list 0 ends with its suppliers

    // Per document, in file order: its root and its group (-1: none).
    std::vector<qint32> m_raizDocumento;
    std::vector<qint32> m_grupoDocumento;
    // Per root: the supplier its documents get when they take no title.
    std::vector<qint64> m_fornecedorRaiz;
    std::vector<bool> m_raizTemFornecedor;
    // By group, then due date and key; group g's start at m_inicioGrupo[g].
    std::vector<Candidato> m_candidatos;
    std::vector<bool> m_tomado; // per candidate: a document took its title
    std::vector<qint32> m_inicioGrupo;
};

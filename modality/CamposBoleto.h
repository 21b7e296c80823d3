#pragma once

// A boleto payment line's own columns, cut from its bar code or typed line by the bank's boleto
// field layout, and the field grid that shows and edits them. The line is the modality window's
// MainTable; the grid is its local query Q_Grid, whose edits reach the line and are never
// written by the grid itself.

#include "banks/LayoutBoleto.h"

#include <QList>
#include <QString>

#include <functional>

namespace kv::db {
class DataSet;
class Field;
class Query;
} // namespace kv::db

// One row of the field grid.
struct LinhaGridBoleto
{
    QString descricao; // DESCRICAO_CAMPO: the caption
    QString valor;     // VALOR_CAMPO: the line's value as text
    QString nomeCampo; // NOME_CAMPO: the line's column
    friend bool operator==(const LinhaGridBoleto &, const LinhaGridBoleto &) = default;
};

// A caption and the column it shows, as the layout names them.
struct ParCampoBoleto
{
    QString descricao;
    QString nomeCampo;
};

// The one-row select of a grid row, with a quoted marker in place of each of its three values.
QString SQLBoletoModelo();
// The grid's statement for `linhas` rows: one copy of the model per row joined by UNION ALL,
// each marker replaced by a parameter of that copy (DESCRICAO_CAMPO_1, VALOR_CAMPO_1, ...).
QString SQLGridBoleto(const QString &modelo, int linhas);

// The text of a number column as the grid shows it and the split joins it: "0.##".
QString TextoDecimalBoleto(const kv::db::Field &campo);
// True for the columns that hold fractions (floating-point and decimal columns).
bool CampoDecimalBoleto(const kv::db::Field &campo);

// A column's value as the grid shows it: a decimal column by "0.##" (a null one shows "0"), any
// other its text, or a single blank when it is empty.
QString TextoGridBoleto(const kv::db::Field &campo);
// The grid rows of `pares` with the line's current values (TextoGridBoleto). Throws the
// dataset's field-not-found error for a column the line does not have.
QList<LinhaGridBoleto> LinhasGridBoleto(const kv::db::DataSet &linha, const QList<ParCampoBoleto> &pares);
// The message naming the first layout row whose column the line does not have; empty when the
// line has them all.
QString CampoGridInexistente(const kv::db::DataSet &linha, const QList<ParCampoBoleto> &pares);

// Cuts `codigo` by the layout rows into the line's columns: every named column is cleared, then
// each row's piece is written in ORDEM order (VALOR_DOCUMENTO read as cents; a further piece of
// a column joined after its current text). All or nothing: a code too short for the layout
// (ECodigoBoletoCurto), a column the line does not have (kv::Error naming it) or a piece the
// column cannot take (the conversion error) leaves the line as it was.
void CortaCodigoBoletoNaLinha(kv::db::DataSet &linha, const QList<CampoLayoutBoleto> &campos,
                              const QString &codigo);

// The bank's default bar-code type (CODIGO_BARRA_PADRAO = 1), 0 when it has none.
double TipoCodBarPadrao(double codigoBanco);

// The shared boleto handling of the modality window's pages, on the window's line and grid.
class CamposBoleto
{
public:
    // Installs the grid's events: a row move and the value edit's exit write the row back,
    // inserting a row is refused silently. The grid keeps its cached updates to itself.
    CamposBoleto(kv::db::Query &grid, QString sqlBoleto);

    void setLinha(kv::db::DataSet *linha) { m_linha = linha; }
    kv::db::DataSet *linha() const { return m_linha; }
    kv::db::Query &grid() const { return m_grid; }

    // The supplier bank for which the default type was last derived.
    double NovoCodBanco = 0;

    // Cuts a page's code (layout choice 0 bar code, 1 typed line) into the line and rebuilds
    // the grid. An empty code or "!" does nothing. A code too short for the layout shows its
    // error box and ends silently, the grid rebuilt all the same.
    void SetarCodBarraBoleto(const QString &codigo, int tipoLayout);
    // Rebuilds the grid for the line's bar-code type and the layout choice. A layout row naming
    // a column the line does not have leaves the grid closed with a message naming the row
    // (once for that type and choice until a grid is built or EsqueceAvisos).
    void MontaGridCamposBoleto(int tipoLayout);
    void EsqueceAvisos() { m_avisoGrid.clear(); }
    // Writes the grid values the user changed into the line: every row, or the current one.
    void SetaValorCampoBoleto(bool todosCampos);

    // Leaving a boleto page's supplier-bank edit (after its name is shown): a changed bank
    // gets its default type, then the type exit runs. Returns the type label's text.
    QString SaiBancoFornecedor(bool editBancoVazio, int tipoLayout,
                               const std::function<void()> &focaBanco);
    // Leaving the bar-code-type edit: without a supplier bank the warning, focus to the bank
    // edit and a silent end; else the type's description (the label's text), grid rebuilt.
    QString SaiTipoCodBar(int tipoLayout, const std::function<void()> &focaBanco);

private:
    kv::db::Query &m_grid;
    QString m_sqlBoleto;
    kv::db::DataSet *m_linha = nullptr;
    QString m_avisoGrid; // "type/choice" whose missing column was last reported
};

#pragma once

#include "dda/LayoutBoleto.h"

#include <QHash>
#include <QPair>

namespace kv::db {
class Database;
}

// The boleto field layout as KALVO_FIN.CONFIG_BOLETO holds it (the window's Q_Banco). Rows are
// read once per bank and column within one import: the layout does not change under it.
class LayoutBoletoBanco : public LayoutBoleto
{
public:
    explicit LayoutBoletoBanco(kv::db::Database &db) : m_db(db) {}

    std::optional<CampoLayoutBoleto> campo(int codigoBanco, const QString &nomeCampo) override;

    // Reads every bank's bar-code rows at once, so that no later look-up goes to the database
    // (the import reads documents while it streams them to the server).
    void carregaCodigoBarras();

private:
    kv::db::Database &m_db;
    QHash<QPair<int, QString>, std::optional<CampoLayoutBoleto>> m_lidos;
    bool m_completo = false;
};

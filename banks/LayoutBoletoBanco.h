#pragma once

#include "banks/LayoutBoleto.h"

#include <QHash>
#include <QPair>

namespace kv::db {
class Database;
}

// The boleto field layout as KALVO_FIN.CONFIG_BOLETO holds it. A bank's rows are read once per
// reader: the layout does not change under an import.
class LayoutBoletoBanco : public LayoutBoleto
{
public:
    explicit LayoutBoletoBanco(kv::db::Database &db) : m_db(db) {}

    QList<CampoLayoutBoleto> campos(int codigoBanco, TipoCodigoBoleto tipo) override;

    // The rows of one bar-code type and kind of code, as the payment lines read them (through
    // the view, the type compared exactly), in ORDEM order.
    static QList<CampoLayoutBoleto> camposDoTipo(kv::db::Database &db, qint64 idTipoCodbar,
                                                 TipoCodigoBoleto tipo);

private:
    kv::db::Database &m_db;
    QHash<QPair<int, int>, QList<CampoLayoutBoleto>> m_lidos;
};

#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"

#include <QObject>
#include <QString>

#include <functional>

namespace kv::db {
class DataSet;
}

class GridControl;

// The advance balance of a title (parameter CHAVE): per distinct advance value, what was
// compensated, what was reimbursed and the balance; the row of the smallest advance value
// first.
QString SQLTotalAdiantamento();

// The tab "Conversão" of the title detail window: the conversion the title took part in, its
// origin titles and its destination titles, the current title in bold navy. The page shows
// only while the conversion has destination titles.
class ConversaoTitulo : public QObject
{
    Q_OBJECT

public:
    explicit ConversaoTitulo(kv::ui::TabSheet *aba);
    ~ConversaoTitulo() override;

    kv::db::Query Q_ConversaoOrigem{QStringLiteral("Data_Base")};
    kv::db::Query Q_ConversaoDestino{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_ConversaoOrigem;
    kv::db::DataSource DS_ConversaoDestino;
    GridControl *dbg_Origem;
    GridControl *dbg_Destino;
    kv::ui::DBText *DBTextConversao;
    kv::ui::DBText *DBTextData;
    kv::ui::DBText *DBTextValor;

    // The first conversion of the title (as origin or destination; 0 when none), both grids
    // opened on it, the page visible when it has destination titles.
    void Abre(qint64 sequencialTituloPagar);
    qint64 Conversao() const { return m_conversao; }

private:
    kv::ui::TabSheet *m_aba;
    qint64 m_titulo = 0;
    qint64 m_conversao = 0;
};

// The tab "Títulos de Adiantamento": the advance titles that paid the current title, with the
// total paid. The page shows only while there are such titles.
class TitulosAdiantamentoTitulo : public QObject
{
    Q_OBJECT

public:
    explicit TitulosAdiantamentoTitulo(kv::ui::TabSheet *aba);
    ~TitulosAdiantamentoTitulo() override;

    kv::db::Query Q_TitulosAdiantamento{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_TitulosAdiantamento;
    GridControl *DBGrid7;
    kv::ui::DBText *DBTextTotalPago;

    void Abre(qint64 sequencialTituloPagar);

private:
    kv::ui::TabSheet *m_aba;
};

// The day's quotation that the value rules read after the value is typed: VALOR_CAMBIO (the
// title's own exchange value for contract titles, else the currency's value on the issue
// date) and COTACAO_HOJE. Before opening it takes the origin from the detail window's origin
// choice and the rest from the title.
class CotacaoTitulo
{
public:
    CotacaoTitulo(kv::db::DataSet &titulo, std::function<QString()> origem);
    ~CotacaoTitulo();
    CotacaoTitulo(const CotacaoTitulo &) = delete;
    CotacaoTitulo &operator=(const CotacaoTitulo &) = delete;

    kv::db::Query Q_Cotacao{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_Cotacao;

    void Abre();
    void Q_CotacaoBeforeOpen();

private:
    kv::db::DataSet &m_titulo;
    std::function<QString()> m_origem;
};

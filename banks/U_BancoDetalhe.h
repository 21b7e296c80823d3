#pragma once

#include "framework/C_DetailGrid5.h"
#include "framework/GridControl.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBControls.h"

#include <QPointer>

class TF_Banco;
class TF_BancoConfigBoleto;

// The layout of the bank record window: only its controls.
class TCF_BancoDetalhe : public TF_DetailGrid5
{
    Q_OBJECT

public:
    explicit TCF_BancoDetalhe(QWidget *owner = nullptr);

    kv::ui::DBEdit *DBEdit1;
    kv::ui::DBEdit *DBEdit2;
    kv::ui::DBEdit *DBEdit3;
    kv::ui::DBEdit *DBEdit4;
    kv::ui::SpeedButton *b_conta;
    kv::ui::DBText *DBText3;
    kv::ui::PageControl *PageControl1;
    kv::ui::TabSheet *TabSheet1;
    kv::ui::TabSheet *TabSheet2;
    kv::ui::SpeedButton *SpeedButton2;
    kv::ui::SpeedButton *SpeedButton3;
    kv::ui::SpeedButton *SpeedButton4;
    kv::ui::SpeedButton *SpeedButton6;
    GridControl *DBGrid1;
    kv::ui::Button *B_Cheque;
    kv::ui::Button *B_Boleto;
};

// "Banco Detalhe": one bank of the list's MainTable, its boleto field layout (the grid of
// Q_Config_Boleto and the line, copy and procedure dialogs) and its cheque print positions.
class TF_BancoDetalhe : public TCF_BancoDetalhe
{
    Q_OBJECT

public:
    // The controls show the list's current bank (F_Banco's when no list is given).
    explicit TF_BancoDetalhe(TF_Banco *lista = nullptr);
    ~TF_BancoDetalhe() override;

    kv::db::DataSource *DS_Banco;
    kv::db::Query Q_Config_Boleto{QStringLiteral("Data_Base")};
    kv::db::UpdateSQL Upd_Config_Boleto;
    kv::db::DataSource DS_Config_Boleto;

    // Lists the layout rows of the bank being shown.
    void ListaConfigBoleto();
    // The bank's default bar-code type (CODIGO_BARRA_PADRAO = 1), null when it has none.
    static QVariant TipoCodBarPadrao(const QVariant &codigoBanco);

    void FormCreate();
    void FormShow();
    void FormDestroy();
    void B_GravaClick();
    void b_contaClick();
    void DBEdit4Exit();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void B_BoletoClick();
    void Q_Config_BoletoAfterInsert();

private:
    // The layout buttons write rows of a stored bank: a bank being edited is saved first and
    // goes back into edit.
    void gravaBancoEmEdicao();
};

inline QPointer<TF_BancoConfigBoleto> F_BancoConfigBoleto;

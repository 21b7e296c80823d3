#pragma once

#include "banks/DBSpinEdit.h"
#include "framework/C_Form5.h"
#include "framework/C_Global_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBControls.h"

// The layout of the six cheque item dialogs: a line and a column editor bound to the bank,
// Ok and Cancela.
class TCF_BancoDetalheChequeValores : public TF_Global_Form5
{
    Q_OBJECT

public:
    // The cheque item a dialog positions.
    enum class Item { Valor, Extenso1, Extenso2, Nominal, Data, Ano };

    TCF_BancoDetalheChequeValores(QWidget *owner, Item item, kv::db::DataSource *banco);

    DBSpinEdit *AdrockDBSpinEdit1;
    DBSpinEdit *AdrockDBSpinEdit2;
    kv::ui::Button *B_Ok;
    kv::ui::Button *B_Cancel;

    void FormShow();
};

// The editors write into the bank as the user types: Ok and Cancela only end the dialog.
class TF_BancoDetalheChequeValores : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeValores(QWidget *owner = nullptr, kv::db::DataSource *banco = nullptr);
};

class TF_BancoDetalheChequeExtenso1 : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeExtenso1(QWidget *owner = nullptr, kv::db::DataSource *banco = nullptr);
};

class TF_BancoDetalheChequeExtenso2 : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeExtenso2(QWidget *owner = nullptr, kv::db::DataSource *banco = nullptr);
};

class TF_BancoDetalheChequeNominal : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeNominal(QWidget *owner = nullptr, kv::db::DataSource *banco = nullptr);
};

class TF_BancoDetalheChequeData : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeData(QWidget *owner = nullptr, kv::db::DataSource *banco = nullptr);
};

class TF_BancoDetalheChequeAno : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeAno(QWidget *owner = nullptr, kv::db::DataSource *banco = nullptr);
};

// The layout of the cheque window: the drawing of a cheque whose items are buttons.
class TCF_BancoDetalheCheque : public TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TCF_BancoDetalheCheque(QWidget *owner = nullptr);

    kv::ui::GroupBox *GroupBox1;
    kv::ui::SpeedButton *SpeedButton1;
    kv::ui::SpeedButton *SpeedButton2;
    kv::ui::SpeedButton *SpeedButton3;
    kv::ui::SpeedButton *SpeedButton4;
    kv::ui::SpeedButton *SpeedButton5;
    kv::ui::Button *Button1;
    kv::ui::DBEdit *DBEdit1;
    kv::ui::DBEdit *DBEdit2;
};

// "Cheque": where the items of the bank's pre-printed cheque are printed. Everything is edited
// in the bank record; the record window's save stores it.
class TF_BancoDetalheCheque : public TCF_BancoDetalheCheque
{
    Q_OBJECT

public:
    // banco: the bank being edited (F_Banco's current bank when not given).
    explicit TF_BancoDetalheCheque(QWidget *owner = nullptr, kv::db::DataSource *banco = nullptr);

    void B_SairClick();

private:
    template <class Dialogo>
    void mostraItem();

    kv::db::DataSource *m_banco;
};

#pragma once

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"

// The layout of the boleto layout line dialog: only its controls.
class TCF_BancoConfigBoleto : public TF_DetailGrid5
{
    Q_OBJECT

public:
    explicit TCF_BancoConfigBoleto(QWidget *owner = nullptr);

    kv::ui::DBEdit *DBEdit1;
    kv::ui::DBEdit *DBEdit2;
    kv::ui::SpeedButton *B_Campo;
    kv::ui::DBEdit *DBEdit3;
    kv::ui::DBEdit *DBEdit4;
    kv::ui::DBEdit *DBEdit5;
    kv::ui::DBRadioGroup *DBRadioGroup1;
    kv::ui::DBLookupComboBox *DBLookupComboBox1;
};

// "Detalhes Pagamento Eletrônico": one row of a bank's boleto field layout, on the record
// window's Q_Config_Boleto. The column must be a column of the payable title.
class TF_BancoConfigBoleto : public TCF_BancoConfigBoleto
{
    Q_OBJECT

public:
    explicit TF_BancoConfigBoleto(QWidget *owner = nullptr);
    ~TF_BancoConfigBoleto() override;

    // The bar-code types of the row's bank, for the type choice.
    kv::db::Query Q_TipoCodbar{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_TipoCodbar;
    // The row being edited: the query the dialog was opened on.
    kv::db::DataSource DS_Linha;

    static inline const QString MensagemCampoInvalido = QStringLiteral("Nome de Campo Inválido!");
    // True when the name is a column of KALVO_FIN.TITULO_PAGAR, exactly as the catalogue spells it.
    static bool CampoDoTitulo(const QString &nome);

    void FormShow();
    void FormClose(kv::ui::CloseAction &action);
    void B_CampoClick();
    void DBEdit2Exit();

protected:
    void gravaDaGeracao() override;

private:
    // The message, the focus back into the column edit, and a silent end.
    [[noreturn]] void recusaCampo();
};

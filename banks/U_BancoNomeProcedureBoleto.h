#pragma once

#include "platform/db/DataSource.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Window.h"

// "Impressão de Boletos": the name of the database procedure that prints the bank's boletos,
// typed into the bank being edited.
class TF_BancoNomeProcedureBoleto : public kv::ui::Window
{
    Q_OBJECT

public:
    // banco: the registry's bank (F_Banco's current bank when not given).
    explicit TF_BancoNomeProcedureBoleto(QWidget *owner = nullptr, kv::db::DataSource *banco = nullptr);

    kv::ui::Label *Label1;
    kv::ui::DBEdit *DBEdit1;
    kv::ui::Button *B_Ok;
    kv::ui::Button *B_Cancel;

    void B_OkClick();

private:
    kv::db::DataSource *m_banco;
};

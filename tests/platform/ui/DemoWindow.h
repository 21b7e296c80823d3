#pragma once

// The example window for the next engineers: a small record window over a real query, written
// the way the module's windows are (see platform/ui/README.md).

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/lang/Translator.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

class TF_DemoBanco : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_DemoBanco(QWidget *owner = nullptr);

    // Controls, named as the window's rules address them.
    kv::ui::Panel *Panel_ToolBar;
    kv::ui::SpeedButton *B_Localiza;
    kv::ui::SpeedButton *B_Sair;
    kv::ui::Label *L_Codigo;
    kv::ui::Edit *E_Codigo;
    kv::ui::SpeedButton *B_PesquisaCodigo;
    kv::ui::DBEdit *E_Nome;
    kv::ui::DBCheckBox *CB_Ativo;
    kv::ui::DBDateEdit *E_DataCadastro;
    kv::ui::PopupMenu *PopupMenu3;
    kv::ui::MenuItem *Localiza1;
    kv::ui::MenuItem *Sair1;
    kv::lang::Translator *siLang;

    kv::db::Query Q_Banco;
    kv::db::UpdateSQL U_Banco;
    kv::db::DataSource DS_Banco;

    // Handlers, bound in the constructor.
    void FormCreate();
    void FormShow();
    void FormKeyPress(QChar &key);
    void FormClose(kv::ui::CloseAction &action);
    void B_LocalizaClick();
    void B_PesquisaCodigoClick();
    void B_SairClick();
    void E_NomeExit();
};

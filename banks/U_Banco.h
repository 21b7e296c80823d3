#pragma once

#include "framework/C_EntryGrid5.h"
#include "framework/GridControl.h"

#include <QPointer>
#include <QStringList>

class TF_BancoDetalhe;

// The layout of the bank list: only its controls.
class TCF_Banco : public TF_EntryGrid5
{
    Q_OBJECT

public:
    explicit TCF_Banco(QWidget *owner = nullptr);

    GridControl *DBGrid1;
};

// The bank registry's list ("Banco"): new, change and delete through the record window on the
// list's MainTable, which every window of the registry edits.
class TF_Banco : public TCF_Banco
{
    Q_OBJECT

public:
    explicit TF_Banco(QWidget *owner = nullptr);
    ~TF_Banco() override;

    // The cheque layout columns of KALVO_FIN.BANCO, in the order the statements write them.
    static const QStringList &ColunasCheque();

    void B_NovoClick();
    void B_AlteraClick();
    void B_ExcluiClick();
    void B_LocalizaClick();
    void DBGrid1DblClick() { B_Altera->Click(); }
    void MainTableBeforePost();
    void FormCreate();
    void FormDestroy();
};

inline QPointer<TF_Banco> F_Banco;
inline QPointer<TF_BancoDetalhe> F_BancoDetalhe;

// The data source every window of the registry edits: the given list's, else F_Banco's.
kv::db::DataSource *DadosDoBanco(TF_Banco *lista = nullptr);

// Opens the registry modally from another window and frees it afterwards; nothing goes in or
// comes back.
void AbreCadastroBancos(QWidget *owner);

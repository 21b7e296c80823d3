#pragma once

// The record and list windows of the framework tests, over the table fw2_banco, and the
// fixture that fills it and opens a cached query on it.

#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_EntryGrid5.h"
#include "platform/db/Errors.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QTest>

namespace kvtest {

using namespace kv::ui;
using kv::ui::testing::TestDialogs;

// A small record window over fw2_banco, of either generation: code and name edits and a grid
// of lines.
template <class Base>
class TF_BancoJanela : public Base
{
public:
    TF_BancoJanela()
    {
        E_Codigo = new DBEdit(this, "E_Codigo");
        E_Nome = new DBEdit(this, "E_Nome");
        Grade = new GridControl(this, "DBGrid1");
        this->clientLayout()->addWidget(E_Codigo);
        this->clientLayout()->addWidget(E_Nome);
        this->clientLayout()->addWidget(Grade);
        this->Create();
    }
    void liga(kv::db::DataSource &ds)
    {
        E_Codigo->bind(&ds, "CODIGO");
        E_Nome->bind(&ds, "NOME");
    }
    DBEdit *E_Codigo;
    DBEdit *E_Nome;
    GridControl *Grade;
};
using TF_BancoTeste = TF_BancoJanela<TF_DetailGrid5>;

// fw2_banco holds 1 ACME and 2 BETA; q is a cached query on it bound to the window's edits,
// and every right is granted.
template <class Janela>
class RegistroBase : public kvtest::BancoTeste
{
protected:
    static void SetUpTestSuite()
    {
        kvtest::execSql("create table if not exists fw2_banco (codigo integer primary key,"
                        " nome varchar(40), cadastro date)");
    }
    void SetUp() override
    {
        BancoTeste::SetUp();
        exec("delete from fw2_banco");
        exec("insert into fw2_banco values (1, 'ACME', '2024-01-10'), (2, 'BETA', '2024-02-20')");
        direitos(0, 0, 0);
        q.SQL().SetText("select codigo, nome from fw2_banco order by codigo");
        upd.InsertSQL().SetText("insert into fw2_banco (codigo, nome) values (:CODIGO, :NOME)");
        upd.ModifySQL().SetText("update fw2_banco set nome = :NOME where codigo = :OLD_CODIGO");
        upd.DeleteSQL().SetText("delete from fw2_banco where codigo = :OLD_CODIGO");
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        ds.setDataSet(&q);
        q.Open();
        janela.liga(ds);
    }
    void TearDown() override { ds.setDataSet(nullptr); }
    void direitos(int insert, int update, int del)
    {
        exec(QString("select set_config('pkg_kalvo.no_insert', '%1', false),"
                     " set_config('pkg_kalvo.no_update', '%2', false),"
                     " set_config('pkg_kalvo.no_delete', '%3', false)")
                 .arg(insert)
                 .arg(update)
                 .arg(del));
    }
    QString banco() { return valor("select string_agg(codigo || ' ' || nome, ', ' order by codigo) from fw2_banco"); }

    TestDialogs dialogs;
    kv::db::Query q{QStringLiteral("Data_Base")};
    kv::db::UpdateSQL upd;
    kv::db::DataSource ds;
    Janela janela;
};
using RegistroTest = RegistroBase<TF_BancoTeste>;

// A list of each generation over the same table.
class TF_Lista2 : public TF_EntryGrid2
{
public:
    TF_Lista2()
    {
        MainTable = &tabela;
        tabela.SQL().SetText("select codigo, nome, cadastro from fw2_banco order by codigo");
        Create();
    }
    kv::db::Query tabela{QStringLiteral("Data_Base")};
};

class TF_Lista5 : public TF_EntryGrid5
{
public:
    TF_Lista5()
    {
        MainTable.SQL().SetText("select codigo, nome from fw2_banco where codigo > :MINIMO");
        MainTable.ParamByName("MINIMO").setAsInteger(0);
        UPD_MainTable.InsertSQL().SetText("insert into fw2_banco values (:CODIGO, :NOME)");
        Create();
    }
};

} // namespace kvtest

#pragma once

#include "framework/C_Form.h"
#include "platform/core/Money.h"

#include <QDate>
#include <QPointer>
#include <QVariant>

class CustoTituloPagar;
class EditData;
class TNumEdit;

// Generates further titles from a payable title (the source): how many, how their due dates
// run (on the base date, on the same day of each following month, or every so many days) and
// whether they keep the source's origin or become forecasts. Each installment is a copy of the
// source row inserted and committed on its own, with a copy of the source's allocation.
class TF_GerarParcelasContasPagar : public TF_Single_Form
{
    Q_OBJECT

public:
    enum Vencimento { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

    explicit TF_GerarParcelasContasPagar(QWidget *owner = nullptr);

    kv::ui::SpeedButton *B_OK;
    kv::ui::Edit *Edit1;
    kv::ui::Label *Label4;
    kv::ui::Label *Label7;
    kv::ui::RadioGroup *AdrockRadioGroup1;
    EditData *cxDateEdit1;
    kv::ui::Edit *Edit2;
    TNumEdit *edtDiaFixo;
    kv::ui::RadioGroup *cxRadioGroup1;
    kv::ui::Panel *Panel2;
    kv::ui::Edit *EditEmpresaLocal;
    kv::ui::SpeedButton *B_Local;
    kv::ui::Label *Label10;
    EditData *cxDateEdit2;
    kv::ui::Label *Label5;
    kv::ui::Label *Label6;
    kv::ui::Label *Label8;
    kv::ui::Label *DBText1;

    // The number of the installment being generated and the key of the last title inserted.
    QString v_numero_titulo;
    qint64 v_new_sequencial = 0;

    // The title's allocation, through which the window reaches the title and its window.
    QPointer<CustoTituloPagar> Custo;

    void FormShow();
    void AdrockRadioGroup1Click();
    void cxRadioGroup1Click();
    void B_LocalClick();
    void EditEmpresaLocalExit();
    void Edit1Exit();
    void B_OKClick();

private:
    // The source as stored, read when the generation starts.
    struct Fonte
    {
        qint64 chave = 0;
        kv::Money valor;
        QString origem;
        QString numero;
        QVariant empresa;
        QVariant especie;
        QVariant fornecedor;
        QVariant nota;
    };
    void leFonte(qint64 chave);
    // Refuses, before anything is written, installments that would take the titles of the
    // source's invoice past the invoice's total.
    void verificaTotalNota(int parcelas);
    bool numeroRepetido() const;
    kv::Money valorDaParcela(int parcela, int total, bool previsao);

    Fonte m_fonte;

    // One installment: false when the duplicate number stopped the generation.
    bool geraParcela(int parcela, int total, QDate &vencimento, QDate &ancora);
    QDate proximoVencimento(int parcela, const QDate &vencimento, QDate &ancora) const;
    void insereTitulo(
        qint64 chave, const QDate &vencimento, const kv::Money &valor, const QString &origem);
    void copiaCustos(qint64 chave, const kv::Money &valor);
};

// The creation point: the window of a title's allocation, created once by the detail window
// (owned by no window, freed with the allocation); the allocation's sum check then reaches it.
TF_GerarParcelasContasPagar *CriaGerarParcelas(CustoTituloPagar &custo);

// "G&erar Parcelas" (b_parcela) of the detail window: saves the title, shows the window on it
// and continues on the last installment generated (or the title itself).
void b_parcelaClick(CustoTituloPagar &custo, TF_GerarParcelasContasPagar &janela);

#pragma once

#include "framework/C_Consult_Form5.h"
#include "framework/C_PesquisaBase.h"
#include "platform/core/Money.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <QVariant>

class GridControl;

// The picker of a DDA document's title: the open titles of the document's supplier group not
// yet linked to any document nor prepared for payment, those owing exactly the document's value
// above ("Correspondentes") and those within the similar-value margin below ("Similares").
// Result is the chosen "Chave Título", or null after "&Cancela".
class TF_PesquisaTitulosComSimilaridade : public TF_Consult_Form5
{
    Q_OBJECT

public:
    explicit TF_PesquisaTitulosComSimilaridade(QWidget *owner = nullptr);
    ~TF_PesquisaTitulosComSimilaridade() override;

    kv::ui::Panel *Panel_Pesquisa;
    kv::ui::ComboBox *ComboBox1;
    kv::ui::ComboBox *ComboBox2;
    kv::ui::Edit *Word_Search;
    RadioButton *RadioMaiuscula;
    RadioButton *RadioMinuscula;
    kv::ui::GroupBox *gbCorrespondentes;
    kv::ui::GroupBox *gbSimilares;
    GridControl *grd_Correspondente; // with its view view_Correspondente
    GridControl *grd_Similares;      // with its view view_Similares

    kv::db::Query Q_Correspondentes{QStringLiteral("Data_Base")};
    kv::db::Query Q_Similares{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_Correspondentes;
    kv::db::DataSource DS_Similares;

    QVariant Result;
    QStringList SQL_Correspondentes_Original;
    QStringList SQL_Similares_Original;

    // The caller's part: both queries for a document worth `valor` in a company (0 = all), the
    // similar range from `minimo` to `maximo`; key list 10 already holds the supplier group.
    void Prepara(qint64 empresa, kv::Money valor, kv::Money minimo, kv::Money maximo);

    void FormShow();
    void B_LocalizaClick();
    void B_SairClick();
    void b_detalheClick();
    void view_CorrespondenteDblClick();
    void Word_SearchKeyDown(int &key);
    void RadioMaiusculaClick();
    void RadioMinusculaClick();
    // The condition for an operator, with the value as it is bound (":VALOR_PESQUISA").
    QString Predicado(const QString &operador, const QString &valor, QString &valorLigado) const;

private:
    void reabre(kv::db::Query &q, const QStringList &original, const QString &linha,
                const QString &valor);
};

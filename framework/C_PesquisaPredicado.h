#pragma once

#include "framework/C_PesquisaBase.h"

// How the dialog is shown: only the grid, or the grid and the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The look-up dialogs that wrap the caller's query and add a search predicate on a column and
// with an operator the user picks (TF_PesquisaGlobal2, TF_PesquisaGlobal5). The caller's text
// becomes a sub-select, so the predicate and the ordering name any output column in quotes;
// the search value is always a bound parameter.
class TF_PesquisaPredicado : public TF_PesquisaBase
{
    Q_OBJECT

public:
    // The generations differ in exactly these points.
    struct Geracao
    {
        QStringList operadores;
        bool escondeRowid;         // ROWID can be neither searched nor seen
        bool fechaComUmaLinha;     // a search with one hit chooses it
        bool buscaSoComTexto;      // the search button needs a search text
        QString nomeBotaoBusca;    // B_Pesquisa or B_Localiza
        QString legendaBotaoBusca; // "&Pesquisar" or "&Localizar"
        QString nomeMenuEnter;     // the item Enter in the search field clicks
    };

    TF_PesquisaPredicado(QWidget *owner, const QString &name, const Geracao &geracao);

    kv::ui::Panel *Panel1;
    kv::ui::ComboBox *ComboBox1;
    kv::ui::ComboBox *ComboBox2;
    kv::ui::Edit *Word_Search;
    RadioButton *RadioMaiuscula;
    RadioButton *RadioMinuscula;
    RadioButton *RadioIdentico;
    kv::ui::Button *BotaoBusca;
    kv::ui::MenuItem *Pesquisar1;
    kv::ui::MenuItem *MenuEnter;

    // The comparison for one operator with the parameter that carries the value; the value
    // (trimmed, with the operator's "%") is kept for binding.
    QString Predicado(const QString &operador, const QString &valor);
    // The value Predicado left for binding.
    QString ValorLigado() const { return m_valorLigado; }

    // Replaces the predicate between the markers and opens the query.
    void Pesquisa();
    void CliqueTitulo(kv::grid::GridColumn *Column) override;

    // The bound parameter of the search value.
    static inline const QString ParametroPesquisa = QStringLiteral("VALOR_PESQUISA");

protected:
    // The searched column as the case mode compares it; valor takes the same case.
    QString ExpressaoColuna(const QString &operador, QString &valor) const;
    QVariant abre(const QString &sql, int resultField, int defaultField, int defaultOperator,
                  pgStyle style, const QString &orderField);
    void pesquisaPeloCampo() override;
    kv::ui::Edit *campoPesquisa() const override { return Word_Search; }
    void FormShow();
    void aposAbrir();

    Geracao m_geracao;
    bool m_painelEmUso = false;

private:
    QString m_valorLigado;
};

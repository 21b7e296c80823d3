#pragma once

#include "framework/C_PesquisaBase.h"

#include <QVariant>

#include <vector>

// The look-up dialog on a query the caller writes itself, with a :WordSearch parameter that the
// dialog fills from the search field. One shared instance, F_PesquisaGlobal.
class TF_PesquisaGlobal : public TF_PesquisaBase
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget *owner = nullptr);

    // 1-based column of the value Open returns.
    int ResultField = 1;
    // Show the search panel and allow searching.
    bool WordSearch = false;

    kv::ui::Panel *Panel1;
    kv::ui::Label *Label1;
    kv::ui::Edit *Word_Search;
    kv::ui::Button *B_Pesquisa;
    RadioButton *RadioButton1;
    RadioButton *RadioButton2;
    RadioButton *RadioButton3;
    kv::ui::MenuItem *Pesquisar1;
    kv::ui::MenuItem *Pesquisar2;

    // The caller has filled Query's text (and set ResultField and WordSearch). Returns column
    // ResultField of the chosen row, or null when the user cancels; the query is closed after.
    QVariant Open();
    // Column `index` (1-based) of the row chosen by the last Open.
    QVariant GetResults(int index) const;

    void FormShow();
    void B_PesquisaClick();
    // Ascending on the first click of a title, descending on the next.
    void CliqueTitulo(kv::grid::GridColumn *Column) override;

protected:
    void pesquisaPeloCampo() override;
    kv::ui::Edit *campoPesquisa() const override { return Word_Search; }

private:
    void ligaPalavra();
    std::vector<QVariant> Results;
};

inline QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;

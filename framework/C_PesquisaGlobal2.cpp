/*
 * Configures the two look-up dialogs that filter by field and operator, both on top of the same
 * predicate dialog. Each constructor passes a settings record to the base and then gives the
 * base's search button and menu item the names used by its own generation; both Open methods
 * forward to abre.
 */
#include "framework/C_PesquisaGlobal2.h"

#include "framework/C_PesquisaGlobal5.h"

namespace {

// Appended after three text operators in both lists, so "=" sits at index 3 in each.
QStringList comparacoes()
{
    return {QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
            QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
}

TF_PesquisaPredicado::Geracao geracao2()
{
    return {QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                        QStringLiteral("Finalizado")}
                + comparacoes(),
            false, false, false, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"),
            QStringLiteral("Localizar1")};
}

// Here index 0 is "Iniciado", while in geracao2 it is "Contendo"; a position in one list cannot be
// carried over to the other.
TF_PesquisaPredicado::Geracao geracao5()
{
    return {QStringList{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                        QStringLiteral("Contendo")}
                + comparacoes(),
            true, true, true, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
            QStringLiteral("Localizar1")};
}

} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *owner)
    : TF_PesquisaPredicado(owner, QStringLiteral("F_PesquisaGlobal2"), geracao2())
    , B_Pesquisa(BotaoBusca)
    , Localizar1(MenuEnter)
{
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style)
{
    // This generation has no order field to offer and passes an empty one.
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, QString());
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *owner)
    : TF_PesquisaPredicado(owner, QStringLiteral("F_PesquisaGlobal5"), geracao5())
    , B_Localiza(BotaoBusca)
    , Localizar1(MenuEnter)
{
    B_Localiza->SetHint(QStringLiteral("Localiza um registro"));
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString &OrderField)
{
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

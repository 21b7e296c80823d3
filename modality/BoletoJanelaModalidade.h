#pragma once

// The boleto and collection-code controls of the payment-modality window and their handlers:
// on each bank's boleto sub-page the supplier bank, the bar-code type, the code with its layout
// choice and the field grid; on the collection sub-pages the bar code, its four blocks, value
// and due date; the "Pagamento de FGTS" ticks. The window hands over its line (MainTable), its
// data source, its file layout and its screen set-up; the pages find their controls by name,
// creating the ones the window has not made itself.

#include "modality/CamposBoleto.h"
#include "modality/CodigoBarraBoleto.h"
#include "modality/ContasTributos.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QDate>

#include <functional>

class QWidget;

namespace kv::ui {
class Control;
class Window;
} // namespace kv::ui

// Puts the named controls of `pai` side by side on one row of its column, where the first of
// them stood: a caption beside its edit, a look-up button beside its field. Names that are not
// controls of `pai` are passed over.
void PoeEmLinha(kv::ui::Window &janela, QWidget *pai, const QStringList &nomes);

class BoletoJanelaModalidade
{
public:
    struct Ligacao
    {
        kv::ui::Window *janela = nullptr;
        kv::db::DataSource *dsLinha = nullptr;
        std::function<kv::db::DataSet *()> linha;  // MainTable
        std::function<QString()> leiaute;           // leiaute_pagfor
        std::function<QDate()> dataEmissao;         // DATA_EMISSAO of the title
        std::function<void()> configuraTela;        // the screen set-up
        std::function<void()> cadastraBancos;       // the bank registry, modally
    };

    // SQL_Boleto: the one-row template of the field grid.
    BoletoJanelaModalidade(Ligacao ligacao, const QString &sqlBoleto);

    kv::db::Query Q_Grid{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_Grid;

    // Creates what the window lacks on the sub-pages it has, then connects every handler.
    void criaControles();

    double &NovoCodBanco() { return m_campos.NovoCodBanco; }
    CamposBoleto &campos() { return m_campos; }

    // The page of the line's bank (nullptr without one) and what it shows.
    const PaginaBoleto *paginaAtual() const;
    void SetarCodBarraBoleto();
    void MontaGridCamposBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    void ConfiguraContasTributos(const QString &modo);

    // Handlers of a boleto page.
    void codigoKeyDown(const PaginaBoleto &p, int &key);
    void codigoExit(const PaginaBoleto &p);
    void bancoFornecedorExit(const PaginaBoleto &p);
    void tipoCodBarExit(const PaginaBoleto &p);
    void layoutClick(const PaginaBoleto &p);
    void pesquisaBancoClick(const PaginaBoleto &p);
    void pesquisaTipoClick(const PaginaBoleto &p);
    void limpaCodigoClick(const PaginaBoleto &p);

    // Handlers of a collection sub-page.
    void codigoArrecadacaoExit(const PaginaContasTributos &p);
    void blocoExit(const PaginaContasTributos &p, int indice);
    void limpaCodigoArrecadacaoClick(const PaginaContasTributos &p);
    void limpaBlocosClick(const PaginaContasTributos &p);
    void layoutArrecadacaoClick(const PaginaContasTributos &p);
    void fgtsChange();

    // The DDA tracking page of the Bradesco PAGFOR tab.
    void bancoDDAExit();
    void pesquisaBancoDDAClick();
    void tipoContaDDAExit();

private:
    kv::ui::Control &c(const QString &nome) const;
    kv::ui::Control *acha(const QString &nome) const;
    kv::db::DataSet &linha() const;
    int indiceLayout(const PaginaBoleto &p) const;
    void criaPagina(const PaginaBoleto &p);
    void ligaPagina(const PaginaBoleto &p);
    void criaContasTributos(const PaginaContasTributos &p);
    void ligaContasTributos(const PaginaContasTributos &p);
    void criaRastreamentoDDA();
    // A decomposed collection code into the line: blocks, value, due date and the due-date
    // edit's read-only state.
    void gravaArrecadacao(const PaginaContasTributos &p, const TCodBarFEBRABAN &codigo);
    QString pesquisaBanco();
    void foca(const QString &nome);
    // A code is to be cut: without a bar-code type the warning names what is missing, the focus
    // goes to the type edit and the action ends silently (the line unchanged).
    void exigeTipoCodBar(const PaginaBoleto &p);

    Ligacao m_ligacao;
    CamposBoleto m_campos;
    bool m_marcandoFGTS = false;
};

#pragma once

// The field mapping between the ERP's dataset columns and the JSON of a boleto-registration
// service: which column feeds which field of the service's payload, and as which JSON kind.
// The five lists are built when the module loads and freed when it unloads; the module keeps
// them ready and calls no service.

#include <QString>

#include <memory>
#include <utility>
#include <vector>

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One mapping entry.
class TDeDadosParaJSON
{
public:
    TDeDadosParaJSON(const QString &ANomeColunaDataSet, const QString &ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon);

    const QString &NomeColunaDataSet() const { return FNomeColunaDataSet; }
    const QString &NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetNomeColunaDataSet(const QString &valor) { FNomeColunaDataSet = valor; }
    void SetNomeColunaAPI(const QString &valor) { FNomeColunaAPI = valor; }
    void SetTipoDoCampoJSON(TJSONTipoCampo valor) { FTipoDoCampoJSON = valor; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// A list of keyed entries in the order added: duplicates allowed, keys compared ignoring case.
class ListaDeDadosParaJSON
{
public:
    void Add(const QString &chave, std::unique_ptr<TDeDadosParaJSON> entrada);
    int Count() const { return int(m_linhas.size()); }
    const QString &Strings(int indice) const { return m_linhas.at(size_t(indice)).first; }
    TDeDadosParaJSON *Objects(int indice) const { return m_linhas.at(size_t(indice)).second.get(); }
    // The first line whose key matches, or -1.
    int IndexOf(const QString &chave) const;
    // Frees every entry (a failure on one does not stop the others) and empties the list.
    void LiberaEntradas();

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> m_linhas;
};

// The title, printing, transferor, account and agreement fields.
inline std::unique_ptr<ListaDeDadosParaJSON> CamposTituloJSON;
inline std::unique_ptr<ListaDeDadosParaJSON> CamposImpressaoJSON;
inline std::unique_ptr<ListaDeDadosParaJSON> CamposCedenteJSON;
inline std::unique_ptr<ListaDeDadosParaJSON> CamposContaJSON;
inline std::unique_ptr<ListaDeDadosParaJSON> CamposConvenioJSON;

// The unit's start-up and shut-down: the five lists created and filled in order, and freed.
void InicializaUDeDadosParaJSON();
void FinalizaUDeDadosParaJSON();

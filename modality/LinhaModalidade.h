#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <QVariant>

#include <initializer_list>

// The modality line as the rules of the modality lists read and write it: the current row of
// the title's modality query, in insert or edit state while the window is open. Columns are
// named as the query names them; a text value is written as text and a number as a number, so
// the dataset converts each to its column.
class LinhaModalidade
{
public:
    explicit LinhaModalidade(kv::db::DataSet &dados)
        : m_dados(dados)
    {
    }

    kv::db::DataSet &dados() const { return m_dados; }
    kv::db::Field &campo(const char *nome) const;

    bool inserindo() const { return m_dados.State() == kv::db::DataSetState::Insert; }
    bool editando() const { return m_dados.State() == kv::db::DataSetState::Edit; }
    bool emEdicao() const { return inserindo() || editando(); }

    QString texto(const char *nome) const;
    bool nulo(const char *nome) const;
    // Null or blank text.
    bool vazio(const char *nome) const;
    // The column read as a number (0 when null or not a number).
    qint64 numero(const char *nome) const;

    void escreve(const char *nome, const QString &valor) const;
    void escreve(const char *nome, const char *valor) const { escreve(nome, QString::fromUtf8(valor)); }
    void escreve(const char *nome, qint64 valor) const;
    void escreve(const char *nome, int valor) const { escreve(nome, qint64(valor)); }
    void limpa(const char *nome) const;
    void limpa(std::initializer_list<const char *> nomes) const;

private:
    kv::db::DataSet &m_dados;
};

// Column groups the modality rules clear together.
namespace grupos {
inline constexpr std::initializer_list<const char *> contaFornecedor{
    "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
    "DIGITO_CONTA_FORNECEDOR"};
inline constexpr std::initializer_list<const char *> codigoINSS{"CODIGO_PARAMETRO_PAG_INSS",
                                                                "ID_PARAMETRO_PAGAMENTO_INSS"};
inline constexpr std::initializer_list<const char *> contribuinte{"TIPO_CONTRIBUINTE",
                                                                  "ID_CONTRIBUINTE"};
} // namespace grupos

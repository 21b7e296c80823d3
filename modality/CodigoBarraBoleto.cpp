#include "modality/CodigoBarraBoleto.h"

#include "shell/U_Funcoes_Texto.h"

namespace {

PaginaBoleto pagina(int banco, const char *edit, const char *grupo, QStringList modalidades)
{
    PaginaBoleto p;
    p.banco = banco;
    p.editCodigo = QString::fromLatin1(edit);
    p.grupoLayout = QString::fromLatin1(grupo);
    p.modalidadesValidadas = std::move(modalidades);
    return p;
}

QList<PaginaBoleto> montaPaginas()
{
    QList<PaginaBoleto> r;
    r << pagina(1, "edtCodBarBB", "rgTipoLayoutBB", {"30", "31"});
    PaginaBoleto santander = pagina(33, "edtCodBarSantander", "rgTipoLayoutSantander", {"11", "30", "31"});
    santander.gravaCodigoBarra = true;
    r << santander;
    PaginaBoleto banrisul = pagina(41, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", {"30, 31"});
    banrisul.porConteudo = banrisul.geracaoNova = true;
    r << banrisul;
    r << pagina(237, "ed_Codigo_Barra", "rg_Linha_Barra", {"31"});
    PaginaBoleto bradesco240 = pagina(237, "edtCodBarBradesco", "rgTipoLayoutBradesco", {"19", "30", "31"});
    bradesco240.cnab240 = true;
    r << bradesco240;
    r << pagina(341, "edtCodBarItau", "rgTipoLayoutItau", {"13", "19", "28", "30", "31"});
    r << pagina(356, "edtCodBarReal", "rgTipoLayoutReal", {"30", "31"});
    r << pagina(399, "edtCodBarHSBC", "rgTipoLayoutHSBC", {"31"});
    r << pagina(409, "edtCodBarUnb", "rgTipoLayoutUnb", {"30", "31"});
    PaginaBoleto safra = pagina(422, "edtSafraCodBarraTT", "rgpSafraTipoLayout", {"CAB, COB"});
    safra.porConteudo = safra.geracaoNova = true;
    r << safra;
    PaginaBoleto sofisa = pagina(637, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", {"30, 31"});
    sofisa.porConteudo = sofisa.geracaoNova = true;
    r << sofisa;
    PaginaBoleto citibank = pagina(745, "edtCodBarCtb", "rgTipoLayoutCtb", {"081"});
    citibank.aparaNoEnter = true;
    r << citibank;
    PaginaBoleto sicoob = pagina(756, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", {"30, 31"});
    sicoob.porConteudo = sicoob.geracaoNova = true;
    r << sicoob;
    return r;
}

} // namespace

const QList<PaginaBoleto> &PaginasBoleto()
{
    static const QList<PaginaBoleto> paginas = montaPaginas();
    return paginas;
}

const PaginaBoleto *PaginaBoletoDoBanco(qint64 codigoBancoModalidade, const QString &leiautePagfor)
{
    const bool cnab240 = leiautePagfor == u"CNAB 240";
    for (const PaginaBoleto &p : PaginasBoleto()) {
        if (p.banco == codigoBancoModalidade && (p.banco != 237 || p.cnab240 == cnab240))
            return &p;
    }
    return nullptr;
}

bool ValidaModalidadeNaPagina(const PaginaBoleto &pagina, const QString &modalidade)
{
    if (!pagina.porConteudo)
        return pagina.modalidadesValidadas.contains(modalidade);
    // An empty code is in every text but names no modality.
    return !modalidade.isEmpty() && pagina.modalidadesValidadas.value(0).contains(modalidade);
}

bool CodigoBoletoInformado(const QString &texto)
{
    return !texto.isEmpty() && texto != u"!";
}

QString LinhaDigitavelParaCodBarra(const QString &linhaDigitavel)
{
    const QString &l = linhaDigitavel;
    return l.mid(0, 3) + l.mid(3, 1) + l.mid(32, 1) + l.mid(33, 14) + l.mid(4, 5) + l.mid(10, 10)
           + l.mid(21, 10);
}

QString ChecaCodigoBoleto(const QString &codigo, TipoCodigoBoleto tipo)
{
    if (tipo == TipoCodigoBoleto::LinhaDigitavel) {
        if (codigo.size() != 47)
            return QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
        if (!ValidaLinhaDigitavelBoleto(codigo)
            || !ValidaCodBarraBoleto(LinhaDigitavelParaCodBarra(codigo)))
            return QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável "
                                  "não conferem!");
        return QString();
    }
    if (codigo.size() != 44)
        return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    if (!ValidaCodBarraBoleto(codigo))
        return QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código "
                              "de Barras não confere!");
    return QString();
}

SaidaCodigoBoleto SaiCodigoBoleto(const PaginaBoleto &pagina, const QString &modalidade,
                                  const QString &codigo, TipoCodigoBoleto tipo,
                                  const QString &textoBancoFornecedor)
{
    SaidaCodigoBoleto r;
    if (pagina.geracaoNova && RemoveEspacos(textoBancoFornecedor).isEmpty()
        && !RemoveEspacos(codigo).isEmpty()) {
        r.acao = SaidaCodigoBoleto::Acao::AvisaBanco;
        r.mensagem = AvisoBancoFornecedor;
        return r;
    }
    if (ValidaModalidadeNaPagina(pagina, modalidade) && !codigo.isEmpty()) {
        r.mensagem = ChecaCodigoBoleto(codigo, tipo);
        if (!r.mensagem.isEmpty()) {
            r.acao = SaidaCodigoBoleto::Acao::RecusaCodigo;
            return r;
        }
        if (pagina.gravaCodigoBarra)
            r.codigoBarraBoleto = tipo == TipoCodigoBoleto::LinhaDigitavel
                                      ? LinhaDigitavelParaCodBarra(codigo)
                                      : codigo;
    }
    r.corta = tipo == TipoCodigoBoleto::LinhaDigitavel && CodigoParaCorte(pagina, codigo).has_value();
    return r;
}

std::optional<QString> CodigoParaCorte(const PaginaBoleto &pagina, const QString &codigo)
{
    const QString texto = pagina.aparaNoEnter ? RemoveEspacos(codigo) : codigo;
    if (!CodigoBoletoInformado(texto))
        return std::nullopt;
    return texto;
}

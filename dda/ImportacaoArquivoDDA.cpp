#include "dda/ImportacaoArquivoDDA.h"

#include "dda/ImportacaoDDA.h"
#include "dda/U_ImportacaoDDABradesco.h"
#include "dda/U_ImportacaoDDABradescoCNAB240.h"
#include "dda/U_ImportacaoDDASantander.h"
#include "framework/RegistroAlterado.h"
#include "platform/core/Errors.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>

namespace {

struct Importador
{
    const char *tipoBanco;
    const char *layout; // nullptr: any other layout of that bank
    void (*importa)(JanelaImportacaoDDA &);
    const char *mensagem; // when there is no importer
};

const Importador Importadores[] = {
    {"BR", "CNAB500", &ImportacaoDDABradesco, nullptr},
    {"BR", "CNAB240", &ImportacaoDDABradescoCNAB240, nullptr},
    {"BR", nullptr, nullptr, "Layout Não Disponivel para o Bradesco! Por favor, verifique!"},
    {"SA", "CNAB240", &ImportacaoDDASantander, nullptr},
    {"SA", nullptr, nullptr, "Layout Não Disponivel para o Banco Santander! Por favor, verifique!"},
    {nullptr, nullptr, nullptr,
     "Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!"},
};

const Importador &escolhe(const QString &tipoBanco, const QString &layout)
{
    for (const Importador &i : Importadores) {
        if (i.tipoBanco && tipoBanco != QLatin1String(i.tipoBanco))
            continue;
        if (i.layout && layout != QLatin1String(i.layout))
            continue;
        return i;
    }
    return Importadores[std::size(Importadores) - 1];
}

} // namespace

void ImportaArquivoDDA(JanelaImportacaoDDA &janela)
{
    kv::ui::FileRequest pedido;
    pedido.title = QStringLiteral("Selecione o arquivo a ser importado");
    pedido.defaultExt = QStringLiteral("ret");
    pedido.filter = QStringLiteral("Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|"
                                   "Arquivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*");
    // The name as typed: a blank one must not become ".ret" before it is checked.
    const kv::ui::FileAnswer resposta = kv::ui::dialogResponder().file(pedido);
    if (resposta.fileName.isEmpty())
        kv::Abort();
    if (resposta.fileName.trimmed().isEmpty()) {
        kv::ui::Dialogs::error(QStringLiteral("É necessário informar um arquivo para ser importado !"));
        kv::Abort();
    }
    janela.nomeArquivo = kv::ui::applyDefaultExtension(pedido, resposta);
    if (!QFileInfo(janela.nomeArquivo).isFile()) {
        kv::ui::Dialogs::error(QStringLiteral("Arquivo Inexistente !"));
        kv::Abort();
    }

    if (janela.limpaAlteracoes)
        janela.limpaAlteracoes();

    const Importador &importador = escolhe(janela.tipoBanco, janela.layout);
    try {
        if (importador.importa)
            importador.importa(janela);
        else
            kv::ui::Dialogs::error(QString::fromUtf8(importador.mensagem));
    } catch (const kv::db::ERecordChanged &) {
        // A document of the listing saved with the import was changed by another user since it
        // was listed: the import was undone whole, and the listing shows what is stored again,
        // as after any save refused for that.
        RegistroAlterado(janela.database, janela.localiza);
    }

    if (janela.localiza)
        janela.localiza();
}

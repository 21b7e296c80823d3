#include "dda/ImportacaoCNAB240.h"

#include "banks/LayoutBoletoBanco.h"
#include "dda/ArquivoDDA.h"
#include "dda/ImportacaoDDA.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

void ImportaCNAB240(JanelaImportacaoDDA &janela, LeitorCNAB240::Banco banco)
{
    const ArquivoDDA arquivo = ArquivoDDA::carrega(janela.nomeArquivo);
    LayoutBoletoBanco layout(janela.database);
    LeitorCNAB240 leitor(arquivo, banco, layout);
    // The documents are read while they stream to the server, when no other statement can run.
    leitor.carregaLayouts();
    try {
        ImportadorDDA(janela, arquivo, leitor, ImportadorDDA::Reimportacao::Convenio).executa();
    } catch (const EBoletoNaoConfigurado &e) {
        // The import was rolled back; the warning is the whole message.
        kv::ui::Dialogs::warning(e.message());
        kv::Abort();
    }
}

/*
 * Joins the framework's windows to the concrete reports. InstalaImpressaoRelatorios hands over the
 * printing functions as callbacks, and a list window's request then passes through
 * ImprimeListagem, which picks the listing class, to previa, which builds and shows it.
 */
#include "framework/reports/ImpressaoRelatorios.h"

#include "framework/ImpressaoListagem.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/reports/RelatorioInconsistencias.h"
#include "framework/reports/U_Listagem.h"
#include "framework/reports/U_Listagem5.h"

namespace {

// A template because it only needs CriaRelatorio, QRLabel1 and Preview from either listing class.
// The listing is a local object, so each call starts with empty bands and nothing remains after
// the preview.
template <class Listagem>
void previa(kv::grid::GridView &grade, const QString &titulo)
{
    Listagem listagem;
    listagem.CriaRelatorio(grade);
    listagem.QRLabel1->setCaption(titulo);
    listagem.Preview();
}

} // namespace

void ImprimeListagem(GeracaoListagem geracao, kv::grid::GridView *Grid,
                     kv::grid::GridView *cxGridTV, kv::grid::GridView *cxGridBandTV,
                     const QString &titulo)
{
    // The generation matters only in this branch; both view branches use TF_Listagem5 whatever was
    // asked.
    if (Grid) {
        if (geracao == GeracaoListagem::Base2)
            previa<TF_Listagem>(*Grid, titulo);
        else
            previa<TF_Listagem5>(*Grid, titulo);
    } else if (cxGridTV) {
        previa<TF_Listagem5>(*cxGridTV, titulo);
    } else if (cxGridBandTV) {
        previa<TF_Listagem5>(*cxGridBandTV, titulo);
    }
}

void InstalaImpressaoRelatorios()
{
    DefineImpressaoInconsistencias(ImprimeRelatorioInconsistencias);
    // The list windows already know which listing their grid takes.
    DefineImpressaoListagem(
        [](ModeloListagem modelo, kv::grid::GridView &grade, const QString &titulo) {
            // The grid goes in the first slot whatever its kind, because only that slot looks at
            // the generation. ModeloListagem::Listagem thus ends in TF_Listagem and any other
            // model in TF_Listagem5.
            ImprimeListagem(modelo == ModeloListagem::Listagem ? GeracaoListagem::Base2
                                                               : GeracaoListagem::Base5,
                            &grade, nullptr, nullptr, titulo);
        });
}

/*
 * Creates both tab objects with the same title link and returns plain pointers, which the pages
 * free, not the caller.
 */
#include "payables/AbasOcorrenciaAnexos.h"

AbasOcorrenciaAnexos CriaAbasOcorrenciaAnexos(QWidget *abaOcorrencias, QWidget *abaAnexos,
                                              const LigacaoTitulo &ligacao)
{
    AbasOcorrenciaAnexos abas;
    abas.ocorrencias = new OcorrenciasTitulo(abaOcorrencias, ligacao);
    abas.anexos = new AnexosTitulo(abaAnexos, ligacao);
    return abas;
}

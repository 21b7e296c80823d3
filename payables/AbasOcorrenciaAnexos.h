#pragma once

#include "payables/AnexosTitulo.h"
#include "payables/LigacaoTitulo.h"
#include "payables/OcorrenciasTitulo.h"

class QWidget;

// The occurrence and attachment tabs of the title detail window. Each lives on its page (a
// child of it, freed with the window) and owns its sub-window, created here once.
struct AbasOcorrenciaAnexos
{
    OcorrenciasTitulo *ocorrencias = nullptr;
    AnexosTitulo *anexos = nullptr;
};

// Builds both tabs on their pages ("Ocorrências" and "Anexos"), the occurrence window first.
AbasOcorrenciaAnexos CriaAbasOcorrenciaAnexos(QWidget *abaOcorrencias, QWidget *abaAnexos,
                                              const LigacaoTitulo &ligacao);

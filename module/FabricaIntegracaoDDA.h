#pragma once

#include <QDialog>

#include <memory>

class TF_IntegracaoDDA;

// The window Ex_F_IntegracaoDDA opens: a new TF_IntegracaoDDA that opens its titles through the
// payable-title windows.
std::unique_ptr<QDialog> CriaF_IntegracaoDDA();

// Gives the DDA window the payable title's read-only road: its "&Título" then opens titles
// through it.
void InstalaAberturaTitulo(TF_IntegracaoDDA &janela);

#pragma once

#include <QDialog>

#include <memory>

// The window Ex_F_IntegracaoDDA opens: a new TF_IntegracaoDDA that opens its titles through the
// payable-title windows.
std::unique_ptr<QDialog> CriaF_IntegracaoDDA();

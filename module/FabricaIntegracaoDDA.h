#pragma once

#include <QDialog>

#include <memory>

// The window Ex_F_IntegracaoDDA opens. The DDA window's issue replaces the body with its
// TF_IntegracaoDDA; until then a plain stand-in window shows where it will be.
std::unique_ptr<QDialog> CriaF_IntegracaoDDA();

#pragma once

#include "platform/core/Money.h"
#include "platform/report/Band.h"
#include "platform/report/ReportItems.h"
#include "shell/U_Funcoes_Banco.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <algorithm>

#include <functional>
#include <map>
#include <utility>
#include <vector>

// A text of a receipt whose lines vary in number (titles, observations, payment lines): it grows
// to hold them all, and what lies below it on its band moves down as much.
struct TextoCrescente
{
    kv::report::Label *texto = nullptr;
    double altura = 0;
    kv::report::Band *band = nullptr;
    double alturaBanda = 0;
    std::vector<std::pair<kv::report::Item *, double>> abaixo; // with their own top

    // Millimetres the text needs at its width, measured as the report engine measures.
    static double alturaNecessaria(const QFont &fonte, double largura, const QString &texto)
    {
        constexpr double dpi = 1200.0;
        static const QImage medida = [] {
            QImage i(1, 1, QImage::Format_RGB32);
            i.setDotsPerMeterX(qRound(dpi / 0.0254));
            i.setDotsPerMeterY(qRound(dpi / 0.0254));
            return i;
        }();
        if (texto.isEmpty())
            return 0;
        const QFontMetricsF m(fonte, &medida);
        const QRectF r = m.boundingRect(QRectF(0, 0, largura / 25.4 * dpi, 1e9),
                                        int(Qt::AlignLeft | Qt::TextWordWrap), texto);
        return r.height() * 25.4 / dpi;
    }
    // Grows the text to its lines; returns by how much.
    double cresce() const
    {
        const double mais =
            std::max(0.0, alturaNecessaria(texto->font(), texto->width(), texto->caption()) - altura);
        texto->setHeight(altura + mais);
        return mais;
    }
};

// The items of one report whose texts are made per receipt, the logos it fills once, and what
// the receipt being printed states.
struct FolhaRecibo
{
    std::vector<std::pair<kv::report::Label *, std::function<QString()>>> campos;
    std::vector<TextoCrescente> crescentes;
    std::vector<kv::report::Image *> logos;
    bool logoCarregado = false;

    kv::Money valor;
    QString extenso;
    QString quitacao;
    QStringList descricoes;
    QStringList observacoes;
    QStringList titulosObservacao;
    QStringList formas;

    void preenche()
    {
        for (auto &[label, texto] : campos)
            label->setCaption(texto());
        ajustaCrescentes();
    }
    // Each growing text takes its lines; an item below several moves by all they grew.
    void ajustaCrescentes()
    {
        std::map<kv::report::Item *, double> desce;
        std::map<kv::report::Band *, double> cresceu;
        for (const TextoCrescente &c : crescentes) {
            const double mais = c.cresce();
            cresceu[c.band] += mais;
            for (const auto &item : c.abaixo)
                desce[item.first] += mais;
        }
        for (const TextoCrescente &c : crescentes) {
            for (const auto &[item, topo] : c.abaixo)
                item->setTop(topo + desce[item]);
            c.band->setHeight(c.alturaBanda + cresceu[c.band]);
        }
    }
    void carregaLogo()
    {
        if (logoCarregado)
            return;
        logoCarregado = true;
        const QImage logo = LogotipoEmpresa();
        for (kv::report::Image *imagem : logos)
            imagem->setPicture(logo);
    }
};

